// The branch and reason codes of the non-delivery entry and the bulk
// reminder entry: each narrows its pick list as keys are typed and takes its
// code and name from the list.

#include "nondelivery/reason_code_entry_form.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/action_days.h"
#include "nondelivery/pick_lines.h"
#include "nondelivery/pick_list_keys.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
namespace key = ui::key;

// Ties the two code fields to their lists. The branch list follows the text of its box on each
// change, while the reason list follows a pattern kept in mReason that is updated key by key.
void ReasonCodeEntryForm::WirePickLists() {
    txtBranchCode.onLostFocus = [this] { UnhighlightText(txtBranchCode); };
    txtBranchCode.onChange = [this] { ListBranchesLike(Trim(txtBranchCode.text())); };
    // Nothing happens until PickCodeKey answers true. Then a code that chkBranchName accepts moves
    // on through BranchMatched, and otherwise the list opens for the user to choose.
    txtBranchCode.onKeyPress = [this](int& keyAscii) {
        if (!PickCodeKey(keyAscii)) return;
        if (chkBranchName()) {
            BranchMatched();
        } else {
            lstBranchName.setVisible(true);
            lstBranchName.setFocus();
        }
    };
    lstBranchName.onKeyDown = [this](int& keyCode, int) {
        // The index is negative while no line is chosen; Return then does nothing and the list
        // stays open.
        if (keyCode == key::Return && lstBranchName.listIndex() >= 0) {
            TakeBranchLine(lstBranchName.list(lstBranchName.listIndex()));
            lstBranchName.setVisible(false);
            AfterBranch().setFocus();
        } else if (keyCode == key::Escape) {
            ResetTypeAhead();
            txtBranchCode.setFocus();
        }
    };

    txtReasonCode.onGotFocus = [this] { HighlightText(txtReasonCode); };
    txtReasonCode.onLostFocus = [this] { UnhighlightText(txtReasonCode); };
    txtReasonCode.onKeyDown = [this](int& keyCode, int) {
        // A key that changes the pattern only lists again; the keys below are looked at when the
        // pattern was left alone.
        if (TypeAheadKey(keyCode, mReason.pattern, mReason.reentry) != PatternChange::None) {
            ListReasonsByPattern();
        } else if (keyCode == key::Return) {
            // With no code typed, Return offers all reasons; otherwise the list stays as the
            // typing narrowed it. An empty list is not opened.
            if (Blank(txtReasonCode)) ListEveryReason();
            if (lstReasonCode.listCount() > 0) {
                lstReasonCode.setVisible(true);
                lstReasonCode.setEnabled(true);
                lstReasonCode.setFocus();
            }
        } else if (keyCode == key::Up) {
            // Marks that the field was left by going back, as BranchCodeMoveKey does for the
            // branch.
            mReason.reentry = true;
            lstReasonCode.setVisible(false);
            BeforeReason().setFocus();
        } else if (keyCode == key::Escape) {
            LeaveFromCodeField();
            lstReasonCode.setVisible(false);
        }
    };
    // The answer is not needed here, since Return is dealt with in onKeyDown.
    txtReasonCode.onKeyPress = [](int& keyAscii) { PickCodeKey(keyAscii); };
}

void ReasonCodeEntryForm::ResetTypeAhead() {
    mBranch.reentry = false;
    mReason.reentry = false;
    mBranch.pattern.clear();
    mReason.pattern.clear();
}

// Fills in the top line only while both code and name are blank, so an entry already begun is not
// overwritten. False means nothing was changed.
bool ReasonCodeEntryForm::TakeFirstBranch() {
    if (!Blank(txtBranchCode) || !Blank(txtBranchName) || lstBranchName.listCount() == 0) return false;
    TakeBranchLine(lstBranchName.list(0));
    return true;
}

// Keeps mBranch and the two boxes in step; RestoreBranch later writes the boxes back from it.
void ReasonCodeEntryForm::TakeBranchLine(const std::string& line) {
    mBranch.code = CodeOfLine(line);
    mBranch.name = NameOfLine(line);
    txtBranchCode.setText(mBranch.code);
    txtBranchName.setText(mBranch.name);
}

// True tells the caller that the key was used up here; any other key is left to it.
bool ReasonCodeEntryForm::BranchCodeMoveKey(int keyCode) {
    if (keyCode == key::Up) {
        mBranch.reentry = true;
        lstBranchName.setVisible(false);
        dtpDate.setFocus();
    } else if (keyCode == key::Escape) {
        LeaveFromCodeField();
        lstBranchName.setVisible(false);
    } else {
        return false;
    }
    return true;
}

// Needs a chosen line, as the index is used unchecked. The pattern is rebuilt from the code taken,
// so that later typing does not go on from the old one.
void ReasonCodeEntryForm::TakeReasonLine() {
    const std::string line = lstReasonCode.list(lstReasonCode.listIndex());
    mReason.code = CodeOfLine(line);
    mReason.name = NameOfLine(line);
    mReason.pattern = SearchPattern(mReason.code);
    txtReasonCode.setText(mReason.code);
    txtReasonName.setText(mReason.name);
    txtReasonName.setEnabled(false);
    lstReasonCode.setVisible(false);
}

void ReasonCodeEntryForm::RestoreBranch() {
    mBranch.pattern = SearchPattern(mBranch.code);
    txtBranchCode.setText(mBranch.code);
    txtBranchName.setText(mBranch.name);
}

// A first entry starts with an empty pattern and the full list; a return after Up keeps the
// pattern and its narrowed list. Either way the booking date is set anew from dtpDate, replacing
// what stood there.
void ReasonCodeEntryForm::EnterBranchCode() {
    if (!mBranch.reentry) {
        mBranch.pattern.clear();
        ListBranchesLike("");
    } else {
        ListBranchesByPattern();
    }
    dtpBookingDate.setValue(std::chrono::local_seconds{DefaultBookingDay(dtpDate.date())});
    txtBranchCode.setFocus();
}

void ReasonCodeEntryForm::ListBranchesLike(const std::string& start) {
    if (!FillBranchesLike(lstBranchName, start)) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        // The focus goes back only to an enabled box, as the list may be filled while the field is
        // locked.
        if (txtBranchCode.enabled()) txtBranchCode.setFocus();
    }
}

void ReasonCodeEntryForm::ListBranchesByPattern() { ShowBranchesOfPattern(lstBranchName, mBranch.pattern); }

void ReasonCodeEntryForm::ListReasonsByPattern() { ShowReasonsOfPattern(lstReasonCode, mReason.pattern); }

} // namespace despatchly::nondelivery
