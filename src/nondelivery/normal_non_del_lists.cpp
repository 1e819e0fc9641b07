// The branch and reason codes of the non-delivery entry screen: every key
// of the branch code narrows its list, and a reason taken goes on to the
// reminder number or the remarks.

#include "nondelivery/frm_normal_non_del.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/pick_list_keys.h"

namespace despatchly::nondelivery {

using namespace common;
namespace key = ui::key;

// Esc in a code field: the fields are disabled and keep their texts.
void frmNormalNonDel::LeaveFromCodeField() {
    ResetTypeAhead();
    EnableEntryFields(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdExit.setFocus();
}

void frmNormalNonDel::WireBranch() {
    txtBranchCode.onGotFocus = [this] {
        HighlightText(txtBranchCode);
        if (TakeFirstBranch()) txtConsign.setFocus();
    };
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        if (TypeAheadKey(keyCode, mBranch.pattern, mBranch.reentry) != PatternChange::None)
            ListBranchesByPattern();
        else
            BranchCodeMoveKey(keyCode);
    };
}

void frmNormalNonDel::BranchMatched() {
    lstBranchName.setVisible(false);
    txtConsign.setFocus();
}

ui::Control& frmNormalNonDel::AfterBranch() { return txtConsign; }

void frmNormalNonDel::WireReason() {
    lstReasonCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Return && lstReasonCode.listIndex() >= 0) {
            TakeReasonLine();
            if (gNDAction == "Remainder")
                txtRNo.setFocus();
            else
                txtMessage1.setFocus();
        } else if (keyCode == key::Escape) {
            ResetTypeAhead();
            txtReasonCode.setFocus();
        }
    };
}

// Into the reason code from the addresses: a new search unless the operator
// came back up out of it.
void frmNormalNonDel::EnterReasonCode() {
    if (!mReason.reentry) {
        mReason.pattern.clear();
        LoadReasonList();
    } else {
        ListReasonsByPattern();
    }
    txtReasonCode.setFocus();
}

void frmNormalNonDel::LoadReasonList() {
    if (!FillReasonsLike(lstReasonCode, Trim(txtReasonCode.text()))) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        txtReasonCode.setFocus();
    }
}

} // namespace despatchly::nondelivery
