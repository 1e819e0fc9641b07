// The branch and reason pickers of the bulk reminder entry: the branch list
// follows the code typed, the reason list the reason's type-ahead pattern,
// and each list gives its code and name to the fields.

#include "nondelivery/frm_non_del_remainder.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/pick_lines.h"
#include "nondelivery/pick_list_keys.h"

namespace despatchly::nondelivery {

using namespace common;
namespace key = ui::key;

namespace {

bool Blank(const ui::TextBox& box) { return Trim(box.text()).empty(); }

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
        if (Blank(txtBranchCode) && Blank(txtBranchName) && lstBranchName.listCount() > 0) {
            const std::string first = lstBranchName.list(0);
            strBranchCode = CodeOfLine(first);
            strBranchName = NameOfLine(first);
            txtBranchCode.setText(strBranchCode);
            txtBranchName.setText(strBranchName);
        }
    };
    txtBranchCode.onLostFocus = [this] { UnhighlightText(txtBranchCode); };
    txtBranchCode.onChange = [this] { ListBranchesLike(Trim(txtBranchCode.text())); };
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        // Letters follow the text through Change; the edits list the pattern.
        if (TypeAheadKey(keyCode, strBranchPattern, blnBranchRestart) == PatternChange::Edited) {
            ListBranchesByPattern();
        } else if (keyCode == key::Return) {
            if (Blank(txtBranchCode)) {
                ListBranchesByPattern();
                if (lstBranchName.listCount() > 0) ShowAndFocus(lstBranchName);
            } else if (chkBranchName()) {
                // A code and name that match a line take it, as the list's
                // Enter would.
                TakeBranchFields();
            } else {
                ShowAndFocus(lstBranchName);
            }
        } else if (keyCode == key::Up) {
            blnBranchRestart = true;
            lstBranchName.setVisible(false);
            dtpDate.setFocus();
        } else if (keyCode == key::Escape) {
            LeaveEntry();
            lstBranchName.setVisible(false);
        }
    };
    txtBranchCode.onKeyPress = [this](int& keyAscii) {
        UpperCaseKey(keyAscii);
        keyAscii = FilterUpperAlphaNumericKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (chkBranchName()) {
            TakeBranchFields();
        } else {
            lstBranchName.setVisible(true);
            lstBranchName.setFocus();
        }
    };
    lstBranchName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Return && lstBranchName.listIndex() >= 0) {
            TakeBranchLine();
        } else if (keyCode == key::Escape) {
            ResetTypeAhead();
            txtBranchCode.setFocus();
        }
    };
}

void frmNonDelRemainder::TakeBranchLine() {
    const std::string line = lstBranchName.list(lstBranchName.listIndex());
    strBranchCode = CodeOfLine(line);
    strBranchName = NameOfLine(line);
    txtBranchCode.setText(strBranchCode);
    txtBranchName.setText(strBranchName);
    lstBranchName.setVisible(false);
    dtpBookingDate.setFocus();
}

void frmNonDelRemainder::TakeBranchFields() {
    strBranchCode = Trim(txtBranchCode.text());
    strBranchName = Trim(txtBranchName.text());
    lstBranchName.setVisible(false);
    dtpBookingDate.setFocus();
}

void frmNonDelRemainder::WireReason() {
    txtReasonCode.onGotFocus = [this] { HighlightText(txtReasonCode); };
    txtReasonCode.onLostFocus = [this] { UnhighlightText(txtReasonCode); };
    txtReasonCode.onKeyDown = [this](int& keyCode, int) {
        if (TypeAheadKey(keyCode, strReasonPattern, blnReasonRestart) != PatternChange::None) {
            ListReasonsByPattern();
        } else if (keyCode == key::Return) {
            if (Blank(txtReasonCode)) ListAllReasons();
            if (lstReasonCode.listCount() > 0) {
                lstReasonCode.setVisible(true);
                lstReasonCode.setEnabled(true);
                lstReasonCode.setFocus();
            }
        } else if (keyCode == key::Up) {
            dtpBookingDate.setFocus();
            blnReasonRestart = true;
            lstReasonCode.setVisible(false);
        } else if (keyCode == key::Escape) {
            LeaveEntry();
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
            strReasonCode = CodeOfLine(line);
            strReasonName = NameOfLine(line);
            strReasonPattern = SearchPattern(strReasonCode);
            txtReasonCode.setText(strReasonCode);
            txtReasonName.setText(strReasonName);
            txtReasonName.setEnabled(false);
            lstReasonCode.setVisible(false);
            txtConsign.setFocus();
        } else if (keyCode == key::Escape) {
            ResetTypeAhead();
        }
    };
}

// No branch begins so: told, and the list keeps its lines.
void frmNonDelRemainder::ListBranchesLike(const std::string& start) {
    if (!FillBranchesLike(lstBranchName, start)) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        if (txtBranchCode.enabled()) txtBranchCode.setFocus();
    }
}

void frmNonDelRemainder::ListBranchesByPattern() { ShowBranchesOfPattern(lstBranchName, strBranchPattern); }

void frmNonDelRemainder::ListAllReasons() {
    if (!FillReasonsLike(lstReasonCode, {})) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        dtpBookingDate.setEnabled(true);
        dtpBookingDate.setFocus();
    }
}

void frmNonDelRemainder::ListReasonsByPattern() { ShowReasonsOfPattern(lstReasonCode, strReasonPattern); }

} // namespace despatchly::nondelivery
