// The branch and reason codes of the non-delivery entry screen: each narrows
// its pick list as keys are typed and takes its code and name from the list.

#include "nondelivery/frm_normal_non_del.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/pick_lines.h"
#include "nondelivery/pick_list_keys.h"

namespace despatchly::nondelivery {

using namespace common;
namespace key = ui::key;

namespace {

bool Blank(const ui::TextBox& box) { return Trim(box.text()).empty(); }

} // namespace

// Esc in a code field: the fields are disabled and keep their texts.
void frmNormalNonDel::CancelFromField() {
    ResetListSearch();
    EnableEntryFields(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdExit.setFocus();
}

void frmNormalNonDel::WireBranch() {
    txtBranchCode.onGotFocus = [this] {
        HighlightText(txtBranchCode);
        if (Blank(txtBranchCode) && Blank(txtBranchName) && lstBranchName.listCount() > 0) {
            const std::string first = lstBranchName.list(0);
            mBranchCode = CodeOfLine(first);
            mBranchName = NameOfLine(first);
            txtBranchCode.setText(mBranchCode);
            txtBranchName.setText(mBranchName);
            txtConsign.setFocus();
        }
    };
    txtBranchCode.onLostFocus = [this] { UnhighlightText(txtBranchCode); };
    txtBranchCode.onChange = [this] { LoadBranchList(Trim(txtBranchCode.text())); };
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        if (TypeAheadKey(keyCode, mBranchPattern, mBranchReentry) != PatternChange::None) {
            LoadBranchListByPattern();
        } else if (keyCode == key::Up) {
            mBranchReentry = true;
            lstBranchName.setVisible(false);
            dtpDate.setFocus();
        } else if (keyCode == key::Escape) {
            CancelFromField();
            lstBranchName.setVisible(false);
        }
    };
    txtBranchCode.onKeyPress = [this](int& keyAscii) {
        UpperCaseKey(keyAscii);
        keyAscii = FilterUpperAlphaNumericKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (chkBranchName()) {
            lstBranchName.setVisible(false);
            txtConsign.setFocus();
        } else {
            lstBranchName.setVisible(true);
            lstBranchName.setFocus();
        }
    };
    lstBranchName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Return && lstBranchName.listIndex() >= 0) {
            const std::string line = lstBranchName.list(lstBranchName.listIndex());
            mBranchCode = CodeOfLine(line);
            mBranchName = NameOfLine(line);
            txtBranchCode.setText(mBranchCode);
            txtBranchName.setText(mBranchName);
            lstBranchName.setVisible(false);
            txtConsign.setFocus();
        } else if (keyCode == key::Escape) {
            ResetListSearch();
            txtBranchCode.setFocus();
        }
    };
}

void frmNormalNonDel::WireOrigin() {
    WireOriginCode(dtpBookingDate);
    WireOriginName(txtConsign);
    txtDestCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Up) {
            mBranchReentry = true;
            LoadBranchListByPattern();
            txtBranchCode.setFocus();
        } else if (keyCode == key::F2) {
            OpenFindFrame(true);
        } else if (keyCode == key::Escape) {
            CancelFromField();
        }
    };
    txtDestination.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Up)
            txtDestCode.setFocus();
        else if (keyCode == key::Escape)
            CancelFromField();
    };
}

void frmNormalNonDel::WireReason() {
    txtReasonCode.onGotFocus = [this] { HighlightText(txtReasonCode); };
    txtReasonCode.onLostFocus = [this] { UnhighlightText(txtReasonCode); };
    txtReasonCode.onKeyDown = [this](int& keyCode, int) {
        if (TypeAheadKey(keyCode, mReasonPattern, mReasonReentry) != PatternChange::None) {
            LoadReasonListByPattern();
        } else if (keyCode == key::Return) {
            if (Blank(txtReasonCode)) LoadReasonList();
            if (lstReasonCode.listCount() > 0) {
                lstReasonCode.setVisible(true);
                lstReasonCode.setFocus();
            }
        } else if (keyCode == key::Up) {
            mReasonReentry = true;
            lstReasonCode.setVisible(false);
            ui::TextBox* to = &txtToAddr1;
            for (ui::TextBox* line : {&txtToAddr2, &txtToAddr3, &txtToAddr4})
                if (!Blank(*line)) to = line;
            to->setFocus();
        } else if (keyCode == key::Escape) {
            CancelFromField();
            lstReasonCode.setVisible(false);
        }
    };
    txtReasonCode.onKeyPress = [](int& keyAscii) {
        UpperCaseKey(keyAscii);
        keyAscii = FilterUpperAlphaNumericKey(keyAscii);
        if (keyAscii == ui::ascii::Return) keyAscii = 0;
    };
    lstReasonCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Return && lstReasonCode.listIndex() >= 0) {
            const std::string line = lstReasonCode.list(lstReasonCode.listIndex());
            mReasonCode = CodeOfLine(line);
            mReasonName = NameOfLine(line);
            txtReasonCode.setText(mReasonCode);
            txtReasonName.setText(mReasonName);
            mReasonPattern = SearchPattern(mReasonCode);
            txtReasonName.setEnabled(false);
            lstReasonCode.setVisible(false);
            if (gNDAction == "Remainder")
                txtRNo.setFocus();
            else
                txtMessage1.setFocus();
        } else if (keyCode == key::Escape) {
            ResetListSearch();
            txtReasonCode.setFocus();
        }
    };
}

// Into the reason code from the addresses: a new search unless the operator
// came back up out of it.
void frmNormalNonDel::EnterReasonCode() {
    if (!mReasonReentry) {
        mReasonPattern.clear();
        LoadReasonList();
    } else {
        LoadReasonListByPattern();
    }
    txtReasonCode.setFocus();
}

void frmNormalNonDel::LoadBranchList(const std::string& prefix) {
    if (!FillBranchesLike(lstBranchName, prefix)) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        if (txtBranchCode.enabled()) txtBranchCode.setFocus();
    }
}

void frmNormalNonDel::LoadBranchListByPattern() { ShowBranchesOfPattern(lstBranchName, mBranchPattern); }

void frmNormalNonDel::LoadReasonList() {
    if (!FillReasonsLike(lstReasonCode, Trim(txtReasonCode.text()))) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        txtReasonCode.setFocus();
    }
}

void frmNormalNonDel::LoadReasonListByPattern() { ShowReasonsOfPattern(lstReasonCode, mReasonPattern); }

} // namespace despatchly::nondelivery
