// The bulk reminder entry: its controls, its loading, the buttons New and
// Exit, the clock and the two date pickers of the header.

#include "nondelivery/frm_non_del_remainder.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "shell/screen_registry.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
namespace key = ui::key;

namespace {

// The full English name of a day, by its number in the week.
const char* WeekdayName(local_days day) {
    // The order must follow c_encoding, which counts from Sunday as 0 to Saturday as 6: a
    // Wednesday gives 3 and so the fourth name.
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    return kNames[weekday{day}.c_encoding()];
}

} // namespace

// The base is constructed before lblDay is bound, so this screen's extra controls are added
// through the callback; in the constructor body they would come too late for get.
frmNonDelRemainder::frmNonDelRemainder(ui::Application& app, std::filesystem::path programFolder)
    : ReasonCodeEntryForm(app, "frmNonDelRemainder", "NDDate", "Origin",
                          [](ui::Form& form) {
                              form.add<ui::Label>("lblDay");
                              form.add<ui::Label>("lblConsign");
                              form.add<ui::TextBox>("txtConsign");
                              form.add<ui::TextBox>("txtReasonCode");
                              form.add<ui::TextBox>("txtReasonName");
                          },
                          std::move(programFolder)),
      lblDay(get<ui::Label>("lblDay")) {
    LayOut();
    LayOutFindFrame(&lblfraBCode, &cboBCode);
    WireScreen();
    WireFindFrame();
    WireGrid();
    WirePickLists();
    WireBranch();
    WireReason();
    WireConsignment();
    WireOrigin();
    WireRemainderNo();
    onLoad = [this] { Loading(); };
    // Loading leaves the entry fields disabled, so the focus starts on New, which enables them.
    onActivate = [this] { cmdNew.setFocus(); };
}

// The header, then the scan rows; the shared address, forward destination
// and remarks rows and Save are not part of this screen.
void frmNonDelRemainder::LayOut() {
    LayOutEntry(1215);
    setCaption("Non Delivery-Remainder Entry");
    for (ui::Control* unused : std::initializer_list<ui::Control*>{
             &lblFromAddr, &txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &lblToAddr, &txtToAddr1,
             &txtToAddr2, &txtToAddr3, &txtToAddr4, &lblFDestination, &txtFDestCode, &txtFDestination, &lblRemarks,
             &txtMessage1, &txtMessage2, &cmdSave}) {
        unused->setVisible(false);
        unused->setEnabled(false);
    }
    // Rows start 480 apart and boxes are 330 high, which leaves a gap of 150.
    constexpr int kLabel = 480, kField = 2400, kBox = 330, kRow = 480;
    // Places only the label, 30 lower than its box; the caller moves the box itself. A label ends
    // at 480 + 1860 = 2340, just short of the field column at 2400.
    auto row = [&](ui::Label& label, const char* caption, int top) {
        label.setCaption(caption);
        label.move(kLabel, top + 30, 1860, kBox);
    };
    int top = 720;
    row(lblDate, "Non Del Date", top);
    dtpDate.move(kField, top, 1800, kBox);
    lblDay.setCaption("Day");
    lblDay.move(kField + 1950, top + 30, 1800, kBox);
    top += kRow;
    row(lblBranch, "Branch", top);
    txtBranchCode.move(kField, top, 1200, kBox);
    txtBranchName.move(kField + 1290, top, 4500, kBox);
    // The list opens directly under its code box and spans the rows below it, from 1530 to 3930,
    // so it must stay hidden while not in use.
    lstBranchName.move(kField, top + kBox, 6600, 2400);
    top += kRow;
    row(lblBookingDate, "Booking Date", top);
    dtpBookingDate.move(kField, top, 1800, kBox);
    top += kRow;
    // The shared destination controls carry the origin on this screen, so code that reads
    // txtDestCode here reads an origin code.
    row(lblDestination, "Origin", top);
    txtDestCode.move(kField, top, 1200, kBox);
    txtDestination.move(kField + 1290, top, 3500, kBox);
    top += kRow;
    row(lblConsign, "Consignment No", top);
    txtConsign.move(kField, top, 2790, kBox);
    txtConsign.setMaxLength(20);
    top += kRow;
    row(lblReason, "Reason ", top);
    txtReasonCode.move(kField, top, 1200, kBox);
    txtReasonName.move(kField + 1290, top, 3500, kBox);
    lstReasonCode.move(kField, top + kBox, 6600, 1800);
    txtReasonCode.setMaxLength(10);
    txtReasonName.setMaxLength(40);
    top += kRow;
    row(lblRemainderNo, "Remainder No", top);
    txtRNo.move(kField, top, 600, kBox);

    // The seven rows run from 720 to 3600, which puts the buttons at 4560.
    const int buttons = top + 2 * kRow;
    cmdNew.move(kLabel, buttons, 1215, 450);
    cmdEdit.move(kLabel + 1335, buttons, 1215, 450);
    cmdExit.move(kLabel + 2670, buttons, 1215, 450);
}

void frmNonDelRemainder::WireScreen() {
    cmdNew.onClick = [this] { NewEntry(); };
    cmdEdit.onClick = [this] { OpenFindFrame(false); };
    dtpDate.onKeyDown = [this](int& keyCode, int) { NDDateKeyDown(keyCode); };
    dtpBookingDate.onKeyDown = [this](int& keyCode, int) { BookingDateKeyDown(keyCode); };
}

// Brings the screen to its idle state: fields disabled until New, lists and find frame hidden.
// blnSaved starts false so that the first New doesn't try to restore a branch.
void frmNonDelRemainder::Loading() {
    StartLoading();
    blnSaved = false;
    EnableEntryFields(false);
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lblStatus, &lstBranchName, &lstReasonCode,
                                                                   &fraEdit, &Dbg1, &lblStat, &lblEsc, &lblDelete})
        hidden->setVisible(false);
}

// Empties the text boxes only; both date pickers keep their dates, so a new entry starts from the
// last ones used.
void frmNonDelRemainder::ClearEntryFields() {
    for (ui::TextBox* box : {&txtBranchCode, &txtBranchName, &txtDestCode, &txtDestination, &txtReasonCode,
                             &txtReasonName, &txtConsign, &txtRNo})
        box->setText({});
}

// The branch and reason lists aren't in this set, so code that needs them enabled must do it
// itself, as BookingDateKeyDown does.
void frmNonDelRemainder::EnableEntryFields(bool on) {
    for (ui::Control* field : std::initializer_list<ui::Control*>{
             &dtpDate, &txtBranchCode, &txtBranchName, &txtConsign, &txtDestCode, &txtDestination, &dtpBookingDate,
             &txtReasonCode, &txtReasonName, &txtRNo})
        field->setEnabled(on);
}

void frmNonDelRemainder::CancelEntry() {
    ClearEntryFields();
    LeaveEntry();
}

// Ends the entry but leaves the typed text in the boxes; CancelEntry is the variant that clears
// them first. New and Edit are enabled again because NewEntry may have disabled them, and the
// focus moves to Exit as the fields can no longer hold it.
void frmNonDelRemainder::LeaveEntry(bool resetTypeAhead) {
    if (resetTypeAhead) ResetTypeAhead();
    EnableEntryFields(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdExit.setFocus();
}

// Right after a save the last branch is filled in again, its pattern
// rebuilt, and New and Edit stay enabled.
void frmNonDelRemainder::NewEntry() {
    // Enabling comes first because the focus goes to the date picker below, and clearing comes
    // before RestoreBranch, which would otherwise lose what it filled in.
    EnableEntryFields(true);
    ClearEntryFields();
    mReason.reentry = false;
    mReason.pattern.clear();
    if (blnSaved) {
        RestoreBranch();
        dtpDate.setFocus();
        // The restored branch is offered once per save: a second New without another save takes
        // the ordinary path and starts with an empty branch.
        blnSaved = false;
        return;
    }
    // Both stay disabled until LeaveEntry, so a running entry can't be restarted or switched to
    // the find frame.
    cmdNew.setEnabled(false);
    cmdEdit.setEnabled(false);
    dtpDate.setFocus();
}

// Escape here drops the whole entry, text included. Enter names the day and goes on to the branch;
// other keys are left to the picker.
void frmNonDelRemainder::NDDateKeyDown(int keyCode) {
    if (keyCode == key::Escape) {
        CancelEntry();
        return;
    }
    if (keyCode != key::Return) return;
    // Set before the month check, so it names the day as entered; if the date is moved, the Enter
    // that follows sets it again.
    lblDay.setCaption(WeekdayName(dtpDate.date()));
    // A date outside the working month moves into it; the next Enter goes on.
    if (MoveIntoWorkingMonth(dtpDate)) return;
    EnterBranchCode();
}

// Enter goes straight to the consignment number, past the origin boxes. Escape, unlike on the
// first date, leaves the typed text standing.
void frmNonDelRemainder::BookingDateKeyDown(int keyCode) {
    if (keyCode == key::Return) {
        txtConsign.setFocus();
        lstBranchName.setVisible(false);
    } else if (keyCode == key::Up) {
        // Going back up to the branch enables its boxes and list first, since a disabled box can't
        // take the focus.
        for (ui::Control* branch : std::initializer_list<ui::Control*>{&txtBranchCode, &txtBranchName, &lstBranchName})
            branch->setEnabled(true);
        txtBranchCode.setFocus();
    } else if (keyCode == key::Escape) {
        LeaveEntry();
    }
}

// Must run before the screen is opened by name. The registry gets a factory, so a new form is
// built from the context at each call.
void RegisterReminderScreens() {
    shell::ScreenRegistry::Register("frmNonDelRemainder", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDelRemainder>(context.app, context.programFolder);
    });
}

} // namespace despatchly::nondelivery
