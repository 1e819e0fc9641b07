/*
 * Shared base of the entry screens that have a consignment field and a reason code, built on
 * NonDelEntryForm. It passes that form its settings, sets the starting dates, and wires the
 * origin, destination and consignment fields. It also opens and closes the find frame, where
 * mEditFromEntry carries from opening to closing whether the operator came from a field of the
 * entry. frmNormalNonDel calls WireConsignmentFocus and then adds its own key handlers to the
 * consignment box.
 */
#include "nondelivery/reason_code_entry_form.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "nondelivery/back_screen.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;

// The base constructor, which receives makeOwnFields, runs before the controls below are looked up
// or added. The program folder is kept because StartLoading needs it later for the back screen.
ReasonCodeEntryForm::ReasonCodeEntryForm(ui::Application& app, const char* formName, const char* dateCaption,
                                         const char* originCaption, void (*makeOwnFields)(ui::Form&),
                                         std::filesystem::path programFolder)
    : NonDelEntryForm(app, formName,
                      {.dateCaption = dateCaption,
                       .originCaption = originCaption,
                       .firstColumnCaption = "Reference No",
                       .everyStatusButMisroute = true,
                       .reminderNumbers = true,
                       .modifiedAtPcTime = true,
                       .ownReferenceClashes = true,
                       .clearedReason = ClearedReason::Empty},
                      makeOwnFields),
      lblConsign(get<ui::Label>("lblConsign")),
      txtConsign(get<ui::TextBox>("txtConsign")),
      txtReasonCode(get<ui::TextBox>("txtReasonCode")),
      txtReasonName(get<ui::TextBox>("txtReasonName")),
      lstReasonCode(add<ui::ListBox>("lstReasonCode")),
      lblfraBCode(add<ui::Label>("lblfraBCode")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      programFolder_(std::move(programFolder)) {}

void ReasonCodeEntryForm::StartLoading() {
    LoadBackScreen(*this, programFolder_);
    // Cut to midnight, so the pickers hold a day without a time; both start from the same reading
    // of the clock.
    const auto today = local_seconds{floor<days>(app().clock().now())};
    dtpDate.setValue(today);
    dtpChangeDate.setValue(today);
    lblDateChange.setVisible(false);
    fraDateChange.setVisible(false);
    // The reason code is shared state that outlives the form, so a value left from earlier use is
    // dropped here.
    gNDReasonCode.clear();
}

// The branch list is hidden on focus, so it closes whichever way the operator reaches the box. The
// lblStat label shows only while the box has the focus.
void ReasonCodeEntryForm::WireConsignmentFocus() {
    txtConsign.onGotFocus = [this] {
        HighlightTextGreen(txtConsign);
        lstBranchName.setVisible(false);
        lblStat.setVisible(true);
    };
    txtConsign.onLostFocus = [this] {
        UnhighlightTextWhite(txtConsign);
        lblStat.setVisible(false);
    };
}

void ReasonCodeEntryForm::WireOrigin() {
    WireOriginCode(dtpBookingDate);
    WireOriginName(txtConsign);
    txtDestCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) {
            // Set before the focus moves, so that the list still shows the matches of the old
            // pattern while the next letter typed starts a new one.
            mBranch.reentry = true;
            lstBranchName.setVisible(true);
            ListBranchesByPattern();
            txtBranchCode.setFocus();
        } else if (keyCode == ui::key::F2) {
            OpenFindFrame(true);
        } else if (keyCode == ui::key::Escape) {
            LeaveFromCodeField();
        }
    };
    txtDestination.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up)
            txtDestCode.setFocus();
        else if (keyCode == ui::key::Escape)
            LeaveFromCodeField();
    };
}

// From the entry, the search starts at the ND date being entered; otherwise it starts at today and
// the lblDelete label is shown.
void ReasonCodeEntryForm::OpenFindFrame(bool fromEntry) {
    mEditFromEntry = fromEntry;
    fraEdit.setVisible(true);
    LoadByStatus();
    ClearFindFields();
    dtpfraDate.setValue(fromEntry ? dtpDate.value() : local_seconds{floor<days>(app().clock().now())});
    dtpfraDate.setFocus();
    if (!fromEntry) lblDelete.setVisible(true);
}

// Goes back to where the frame was opened from: the consignment box with the entry fields left as
// they are, or the Exit button with them disabled. The focus is moved before the frame is hidden.
void ReasonCodeEntryForm::CloseFindFrame() {
    if (mEditFromEntry) {
        txtConsign.setFocus();
    } else {
        EnableEntryFields(false);
        cmdExit.setFocus();
    }
    fraEdit.setVisible(false);
    lblDelete.setVisible(false);
}

void ReasonCodeEntryForm::ClearFindFields() {
    NonDelEntryForm::ClearFindFields();
    cboBCode.setListIndex(-1);
    cboBCode.setText({});
    // Zero rather than blank: RemainderNoOf accepts "0", while Enter on a blank reminder number
    // goes nowhere.
    txtRNo.setText("0");
}

std::optional<std::pair<const char*, int>> ReasonCodeEntryForm::SixteenthColumn() const {
    return std::pair{"R.No", 700};
}

} // namespace despatchly::nondelivery
