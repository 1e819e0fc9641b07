// The return and misroute action screen: its controls, its loading, the
// buttons New and Exit, the clock and the two date pickers.

#include "nondelivery/frm_non_del.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/action_days.h"
#include "nondelivery/back_screen.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/letters/frm_destination_wise.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "nondelivery/frm_normal_non_del.h"
#include "nondelivery/non_delivery_screens.h"
#include "platform/ui/error.h"
#include "shell/screen_registry.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;

// Runs the shared set-up under the form name "frmNonDel" with the letter switched off.
frmNonDel::frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : frmNonDel(app, printers, std::move(programFolder), "frmNonDel", false) {}

// The empty WithLetter tag does no more than pick this overload. The twin gets the same controls
// and handlers, but its own form name and withLetter set to true.
frmNonDel::frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder, WithLetter)
    : frmNonDel(app, printers, std::move(programFolder), "frmNonDelPrint", true) {}

// Both other constructors end here. The base class is handed a lambda that adds this screen's own
// three controls, so they must exist by the time the get<> calls below bind the references to
// them. withLetter also decides modifiedAtPcTime, so the two variants differ in more than what
// they print.
frmNonDel::frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                     const char* formName, bool withLetter)
    : NonDelEntryForm(app, formName,
                      {.dateCaption = "NDDate",
                       .originCaption = "Origin",
                       .firstColumnCaption = "Ref.No",
                       .everyStatusButMisroute = false,
                       .reminderNumbers = false,
                       .modifiedAtPcTime = withLetter,
                       .ownReferenceClashes = false,
                       .clearedReason = ClearedReason::OneBlank},
                      [](ui::Form& form) {
                          // These names must stay equal to the ones in the get<> calls below,
                          // which find the controls by name.
                          form.add<ui::Label>("lblCosignNo");
                          form.add<ui::TextBox>("txtConsignNo");
                          form.add<ui::ComboBox>("cmbReason");
                      }),
      lblCosignNo(get<ui::Label>("lblCosignNo")),
      txtConsignNo(get<ui::TextBox>("txtConsignNo")),
      cmbReason(get<ui::ComboBox>("cmbReason")),
      printers_(printers),
      programFolder_(std::move(programFolder)),
      withLetter_(withLetter) {
    LayOut();
    LayOutFindFrame();
    WireScreen();
    WireFindFrame();
    WireGrid();
    WireConsignment();
    WireBranch();
    WireOrigin();
    WireReasonAndForward();
    WireAddresses();
    WireRemarks();
    // Date, reasons and mode are read when the screen loads, not when it is built, so gNDAction
    // has to be set before the load.
    onLoad = [this] { Loading(); };
    onActivate = [this] {
        lstBranchName.setVisible(false);
        cmdNew.setFocus();
    };
}

// The consignment and reason rows in the shared entry layout; the reason
// row is where the forward destination goes in "Misroute".
void frmNonDel::LayOut() {
    // The shared layout has to run first: the rows below are measured from the tops of
    // txtBranchCode and lblReason, which it places.
    LayOutEntry(1500);
    constexpr int kLabel = 480, kField = 2400, kBox = 330, kRow = 420;
    const int consignTop = txtBranchCode.top() + kRow;
    lblCosignNo.setCaption("Consign No :");
    lblCosignNo.move(kLabel, consignTop + 30, 1860, kBox);
    txtConsignNo.move(kField, consignTop, 2790, kBox);
    txtConsignNo.setMaxLength(20);
    // The label sits 30 lower than its box in each row, so taking 30 off the label's top gives the
    // top of the boxes.
    const int reasonTop = lblReason.top() - 30;
    cmbReason.move(kField, reasonTop, 4500, kBox);
    cmbReason.setStyle(ui::ComboStyle::DropDownList);
    lblRemainderNo.move(kLabel, reasonTop + 30, 1860, kBox);
    // The number box shares the reason row: the combo runs from 2400 to 6900, and this box starts
    // at 7020, a gap of 120.
    txtRNo.move(kField + 4620, reasonTop, 600, kBox);
}

void frmNonDel::WireScreen() {
    cmdNew.onClick = [this] { NewEntry(); };
    cmdSave.onClick = [this] { SaveAction(); };
    // The false marks the frame as opened from the button, which CloseFindFrame uses to choose
    // where the focus returns.
    cmdEdit.onClick = [this] { OpenFindFrame(false); };
    dtpDate.onKeyDown = [this](int& keyCode, int) { NDDateKeyDown(keyCode); };
    dtpBookingDate.onKeyDown = [this](int& keyCode, int) { BookingDateKeyDown(keyCode); };
}

// Any value other than exactly "Misroute" counts as a return, an empty one included.
bool frmNonDel::ReturnMode() const { return gNDAction != "Misroute"; }

// Brings the screen to its idle state: today's date, the reason list filled, the fields and Save
// disabled until an entry begins, and the captions set for the mode.
void frmNonDel::Loading() {
    LoadBackScreen(*this, programFolder_);
    // Cutting the clock to whole days gives midnight, so the picker carries a date with no time of
    // day.
    const auto today = local_seconds{floor<days>(app().clock().now())};
    dtpDate.setValue(today);
    lblDateChange.setVisible(false);
    fraEdit.setVisible(false);
    fraDateChange.setVisible(false);
    cmbReason.clear();
    if (auto reasons = gMaster().GetRecordInfo("Run_ReasonMaster")) {
        // The list holds reason names without their codes.
        for (; !reasons->eof(); reasons->moveNext()) cmbReason.addItem(Trim((*reasons)["ReasonName"].asText()));
    }
    // Index 0 is selected only when the list has an entry; an empty list gets a message instead.
    if (cmbReason.listCount() == 0)
        Say("There is No Reason. Please Make Entry in Reason Master.");
    else
        cmbReason.setListIndex(0);
    gNDReasonCode.clear();
    mContinueEntry = false;
    EnableEntryFields(false);
    cmdSave.setEnabled(false);
    for (ui::Control* hidden : {static_cast<ui::Control*>(&lblStatus), static_cast<ui::Control*>(&lblStat),
                                static_cast<ui::Control*>(&lblEsc), static_cast<ui::Control*>(&lblDelete)})
        hidden->setVisible(false);
    // The mode is looked at here once per load, so the captions and the button width follow the
    // mode the screen was loaded in.
    if (ReturnMode()) {
        lblDate.setCaption("Return Date");
        cmdSave.setWidth(1500);
        cmdSave.setCaption("Save_Print");
    } else {
        lblDate.setCaption("Misroute Date");
        cmdSave.setWidth(915);
    }
}

// Branch, reason and both dates are left out of the clearing, so they carry over from one
// consignment to the next.
void frmNonDel::ClearEntryFields() {
    lstBranchName.setVisible(false);
    for (ui::TextBox* box : {&txtConsignNo, &txtDestCode, &txtDestination, &txtFromAddr1, &txtFromAddr2,
                             &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2, &txtToAddr3, &txtToAddr4,
                             &txtRNo, &txtFDestCode, &txtFDestination, &txtMessage1, &txtMessage2})
        box->setText({});
}

// Covers more than ClearEntryFields empties: the dates, the branch and the reason are switched
// too. The buttons are handled by the callers.
void frmNonDel::EnableEntryFields(bool on) {
    for (ui::Control* field : std::initializer_list<ui::Control*>{
             &dtpDate, &txtConsignNo, &txtBranchCode, &txtBranchName, &txtDestCode, &txtDestination,
             &dtpBookingDate, &txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1,
             &txtToAddr2, &txtToAddr3, &txtToAddr4, &cmbReason, &txtRNo, &txtFDestCode, &txtFDestination,
             &txtMessage1, &txtMessage2})
        field->setEnabled(on);
}

// Esc in an entry field: the fields are disabled and keep their texts.
void frmNonDel::CancelByKey() {
    EnableEntryFields(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdExit.setFocus();
}

// The entry ended and emptied.
void frmNonDel::CancelEntry() {
    // Does what Esc in a field does, and also empties the texts and turns Save off.
    ClearEntryFields();
    cmdSave.setEnabled(false);
    CancelByKey();
}

void frmNonDel::NewEntry() {
    // The fields are enabled before the focus moves, as each path below ends by putting it into
    // one of them.
    EnableEntryFields(true);
    ClearEntryFields();
    ForgetConsignment();
    // A continued entry skips the date and the branch and goes straight to the consignment number.
    // The flag is used up here, so the next New starts at the date unless it is set again.
    if (mContinueEntry) {
        txtConsignNo.setFocus();
        mContinueEntry = false;
        return;
    }
    cmdNew.setEnabled(false);
    cmdEdit.setEnabled(false);
    dtpDate.setFocus();
}

// The booking date: the Saturday before a Monday, else the day before.
void frmNonDel::SetBookingDate() {
    dtpBookingDate.setValue(local_seconds{DefaultBookingDay(dtpDate.date())});
}

void frmNonDel::NDDateKeyDown(int& keyCode) {
    if (keyCode == Escape) {
        CancelEntry();
        return;
    }
    if (keyCode != Return) return;
    // A date outside the working month moves into it; the next Enter goes on.
    if (MoveIntoWorkingMonth(dtpDate)) return;
    // The list is filled before its count is tested below; an empty list ends the entry, because
    // there is no branch to choose.
    LoadBranchList("");
    SetBookingDate();
    if (lstBranchName.listCount() == 0) {
        Say("Branch Names Not Found.....!", gCompanyName);
        CancelEntry();
        // The Enter is spent here, not on Exit, which now has the focus.
        keyCode = 0;
        return;
    }
    // A return asks for the branch first, while a misroute starts at the consignment number.
    if (ReturnMode())
        txtBranchCode.setFocus();
    else
        txtConsignNo.setFocus();
}

void frmNonDel::BookingDateKeyDown(int& keyCode) {
    // Page Up goes back to the consignment number and Enter goes on. In "Misroute" the next field
    // is the forward destination, which stands where the reason would be.
    if (keyCode == ui::key::PageUp) {
        txtConsignNo.setFocus();
    } else if (keyCode == Return) {
        if (!ReturnMode()) {
            txtFDestCode.setFocus();
        } else if (cmbReason.listCount() > 0) {
            cmbReason.setFocus();
        } else {
            // With no reason to choose, a return cannot go on, so the entry stops here and the
            // texts stay visible.
            Say("There is No Reasons. Please Make Entry in Reason Master.");
            CancelByKey();
        }
    } else if (keyCode == Escape) {
        CancelByKey();
    }
}

// Edit (from the buttons) or F2 in the origin code field (from an entry):
// the mode's actions, with the grid given the focus before the frame's date.
void frmNonDel::OpenFindFrame(bool fromEntry) {
    // Remembered for CloseFindFrame, which runs later and cannot tell otherwise how the frame was
    // opened.
    mEditFromEntry = fromEntry;
    LoadByStatus();
    Dbg1.setFocus();
    dtpfraDate.setValue(local_seconds{floor<days>(app().clock().now())});
    dtpfraDate.setFocus();
    // The delete hint is shown only when the frame is opened from the Edit button, not in the
    // middle of an entry.
    if (!fromEntry) lblDelete.setVisible(true);
}

void frmNonDel::CloseFindFrame() {
    // Closing goes back to where the frame was opened: into the entry, whose fields stay enabled,
    // or to the idle buttons with the fields disabled.
    if (mEditFromEntry) {
        txtDestCode.setFocus();
    } else {
        EnableEntryFields(false);
        cmdNew.setEnabled(true);
        cmdEdit.setEnabled(true);
        cmdExit.setFocus();
    }
    ClearFindFields();
    fraEdit.setVisible(false);
    lblDelete.setVisible(false);
}

// In "Return" the forward destination keeps its field name and width.
std::optional<std::pair<const char*, int>> frmNonDel::SixteenthColumn() const {
    // An empty result means that the column is not overridden; "Misroute" gives it a heading and a
    // width of 2500.
    if (ReturnMode()) return std::nullopt;
    return std::pair{"F.Destination", 2500};
}

// Must run before these screens can be opened by name. Each lambda builds its screen when it is
// called, from the context passed in, so nothing is created during registration.
void RegisterNonDeliveryScreens() {
    shell::ScreenRegistry::Register("frmNonDel", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDel>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmNonDelPrint", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDelPrint>(context.app, context.printers, context.programFolder);
    });
    // This screen takes no printers, unlike the two above.
    shell::ScreenRegistry::Register("frmNormalNonDel", [](shell::ScreenContext& context) {
        return std::make_unique<frmNormalNonDel>(context.app, context.programFolder);
    });
    RegisterDestinationWiseScreens();
    RegisterReminderScreens();
}

} // namespace despatchly::nondelivery
