// The branch and reason pickers of the bulk reminder entry: Enter in the
// branch code opens its list, and a reason taken goes on to the next scan.

#include "nondelivery/frm_non_del_remainder.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/pick_list_keys.h"

namespace despatchly::nondelivery {

using namespace common;
namespace key = ui::key;

namespace {

void ShowAndFocus(ui::ListBox& list) {
    list.setVisible(true);
    list.setEnabled(true);
    if (list.listCount() > 0) list.setListIndex(0);
    list.setFocus();
}

} // namespace

void frmNonDelRemainder::WireBranch() {
    txtBranchCode.onGotFocus = [this] {
        HighlightText(txtBranchCode);
        TakeFirstBranch();
    };
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        // Letters follow the text through Change; the edits list the pattern.
        if (TypeAheadKey(keyCode, mBranch.pattern, mBranch.reentry) == PatternChange::Edited) {
            ListBranchesByPattern();
        } else if (keyCode == key::Return) {
            if (Blank(txtBranchCode)) {
                ListBranchesByPattern();
                if (lstBranchName.listCount() > 0) ShowAndFocus(lstBranchName);
            } else if (chkBranchName()) {
                // A code and name that match a line take it, as the list's
                // Enter would.
                BranchMatched();
            } else {
                ShowAndFocus(lstBranchName);
            }
        } else {
            BranchCodeMoveKey(keyCode);
        }
    };
}

// A code and name typed that match a line: taken as they stand.
void frmNonDelRemainder::BranchMatched() {
    mBranch.code = Trim(txtBranchCode.text());
    mBranch.name = Trim(txtBranchName.text());
    lstBranchName.setVisible(false);
    dtpBookingDate.setFocus();
}

ui::Control& frmNonDelRemainder::AfterBranch() { return dtpBookingDate; }

void frmNonDelRemainder::WireReason() {
    lstReasonCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Return && lstReasonCode.listIndex() >= 0) {
            TakeReasonLine();
            txtConsign.setFocus();
        } else if (keyCode == key::Escape) {
            ResetTypeAhead();
        }
    };
}

void frmNonDelRemainder::ListEveryReason() {
    if (!FillReasonsLike(lstReasonCode, {})) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        dtpBookingDate.setEnabled(true);
        dtpBookingDate.setFocus();
    }
}

} // namespace despatchly::nondelivery
