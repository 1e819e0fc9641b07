// The return and misroute action screen: its controls, its loading, the
// buttons New and Exit, the clock and the two date pickers.

#include "nondelivery/frm_non_del.h"

#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/action_days.h"
#include "nondelivery/back_screen.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/letters/frm_destination_wise.h"
#include "nondelivery/frm_normal_non_del.h"
#include "nondelivery/non_delivery_screens.h"
#include "nondelivery/reference_number.h"
#include "platform/ui/date_format.h"
#include "platform/ui/error.h"
#include "shell/screen_registry.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;

frmNonDel::frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : frmNonDel(app, printers, std::move(programFolder), "frmNonDel", false) {}

frmNonDel::frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder, WithLetter)
    : frmNonDel(app, printers, std::move(programFolder), "frmNonDelPrint", true) {}

frmNonDel::frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                     const char* formName, bool withLetter)
    : Form(app, formName),
      lblTitle(add<ui::Label>("lbltitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranchCode(add<ui::TextBox>("txtBranchCode")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
      lblCosignNo(add<ui::Label>("lblCosignNo")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      lblDestination(add<ui::Label>("lblDestination")),
      txtDestCode(add<ui::TextBox>("txtDestCode")),
      txtDestination(add<ui::TextBox>("txtDestination")),
      lblBookingDate(add<ui::Label>("lblBookingDate")),
      dtpBookingDate(add<ui::DatePicker>("dtpBookingDate")),
      lblFromAddr(add<ui::Label>("lblFromAddr")),
      txtFromAddr1(add<ui::TextBox>("txtFromAddr1")),
      txtFromAddr2(add<ui::TextBox>("txtFromAddr2")),
      txtFromAddr3(add<ui::TextBox>("txtFromAddr3")),
      txtFromAddr4(add<ui::TextBox>("txtFromAddr4")),
      lblToAddr(add<ui::Label>("lblToAddr")),
      txtToAddr1(add<ui::TextBox>("txtToAddr1")),
      txtToAddr2(add<ui::TextBox>("txtToAddr2")),
      txtToAddr3(add<ui::TextBox>("txtToAddr3")),
      txtToAddr4(add<ui::TextBox>("txtToAddr4")),
      lblReason(add<ui::Label>("lblReason")),
      cmbReason(add<ui::ComboBox>("cmbReason")),
      lblRemainderNo(add<ui::Label>("lblRemainderNo")),
      txtRNo(add<ui::TextBox>("txtRNo")),
      lblFDestination(add<ui::Label>("lblFDestination")),
      txtFDestCode(add<ui::TextBox>("txtFDestCode")),
      txtFDestination(add<ui::TextBox>("txtFDestination")),
      lblRemarks(add<ui::Label>("lblRemarks")),
      txtMessage1(add<ui::TextBox>("txtMessage1")),
      txtMessage2(add<ui::TextBox>("txtMessage2")),
      lblReference(add<ui::Label>("lblReference")),
      lblReferenceValue(add<ui::Label>("lblReferenceValue")),
      lblCTime(add<ui::Label>("lblCTime")),
      lblTime(add<ui::Label>("lblTime")),
      Timer1(add<ui::Timer>("Timer1")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lblStat(add<ui::Label>("lblStat")),
      lblEsc(add<ui::Label>("lblEsc")),
      lblStatus(add<ui::Label>("lblStatus")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblDateChange(add<ui::Label>("lblDateChange")),
      fraEdit(add<ui::Frame>("fraEdit")),
      lblfraDate(add<ui::Label>("lblfraDate")),
      dtpfraDate(add<ui::DatePicker>("dtpfraDate")),
      lblfraCNo(add<ui::Label>("lblfraCNo")),
      txtfraCNo(add<ui::TextBox>("txtfraCNo")),
      lblfraDest(add<ui::Label>("lblfraDest")),
      cboDest(add<ui::ComboBox>("cboDest")),
      lblfraFAdd(add<ui::Label>("lblfraFAdd")),
      txtfraFAdd(add<ui::TextBox>("txtfraFAdd")),
      Dbg1(add<ui::DataGrid>("Dbg1")),
      fraDateChange(add<ui::Frame>("fraDateChange")),
      dtpChangeDate(add<ui::DatePicker>("dtpChangeDate")),
      cmdDateOk(add<ui::CommandButton>("cmdDateOk")),
      cmdDateExit(add<ui::CommandButton>("cmdDateExit")),
      lstBranchName(add<ui::ListBox>("lstBranchName")),
      printers_(printers),
      programFolder_(std::move(programFolder)),
      withLetter_(withLetter) {
    setCaption("The Tarvolan  - Non Delivery");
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
    onLoad = [this] { Loading(); };
    onActivate = [this] {
        lstBranchName.setVisible(false);
        cmdNew.setFocus();
    };
}

// One column of labelled fields in the order the entry walks them; the
// reason row is where the forward destination goes in "Misroute".
void frmNonDel::LayOut() {
    move(0, 0, 11400, 8520);
    lblTitle.setCaption("Non Delivery Entry");
    lblTitle.move(3600, 120, 4200, 420);
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    constexpr int kLabel = 480, kField = 2400, kBox = 330, kRow = 420;
    auto row = [&](ui::Label& label, const char* caption, int top) {
        label.setCaption(caption);
        label.move(kLabel, top + 30, 1860, kBox);
    };
    int top = 720;
    row(lblDate, "Non Del Date  :", top);
    dtpDate.move(kField, top, 1800, kBox);
    top += kRow;
    row(lblBranch, "Branch", top);
    txtBranchCode.move(kField, top, 1200, kBox);
    txtBranchName.move(kField + 1290, top, 4500, kBox);
    lstBranchName.move(kField, top + kBox, 6600, 2400);
    top += kRow;
    row(lblCosignNo, "Consign No :", top);
    txtConsignNo.move(kField, top, 2790, kBox);
    top += kRow;
    row(lblDestination, "Origin", top);
    txtDestCode.move(kField, top, 1200, kBox);
    txtDestination.move(kField + 1290, top, 3500, kBox);
    top += kRow;
    row(lblBookingDate, "Booking Date", top);
    dtpBookingDate.move(kField, top, 1800, kBox);
    top += kRow;
    row(lblFromAddr, "From Address", top);
    for (ui::TextBox* line : {&txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4}) {
        line->move(kField, top, 3600, kBox);
        top += kBox + 30;
    }
    row(lblToAddr, "To Address", top);
    for (ui::TextBox* line : {&txtToAddr1, &txtToAddr2, &txtToAddr3, &txtToAddr4}) {
        line->move(kField, top, 3600, kBox);
        top += kBox + 30;
    }
    top += 60;
    row(lblReason, "Reason ", top);
    cmbReason.move(kField, top, 4500, kBox);
    row(lblRemainderNo, "Remainder No", top);
    txtRNo.move(kField + 4620, top, 600, kBox);
    top += kRow + 90;
    row(lblFDestination, "F.Destination", top);
    txtFDestCode.move(kField, top, 1200, kBox);
    txtFDestination.move(kField + 1290, top, 3500, kBox);
    top += kRow + 90;
    row(lblRemarks, "Remarks", top);
    txtMessage1.move(kField, top, 4500, kBox);
    txtMessage2.move(kField, top + 390, 4500, kBox);

    const int right = 8760;
    lblReference.setCaption("Reference No");
    lblReference.move(right, 720, 1500, 300);
    lblReferenceValue.setCaption("N");
    lblReferenceValue.move(right, 1050, 2000, 300);
    lblCTime.setCaption("Time");
    lblCTime.move(right, 1500, 1500, 300);
    lblTime.setCaption("T");
    lblTime.move(right, 1830, 2000, 300);
    lblStat.setCaption("F2 - Edit");
    lblStat.move(right, 2400, 2200, 300);
    lblEsc.setCaption("Esc - Cancel");
    lblEsc.move(right, 2760, 2200, 300);
    lblStatus.setCaption("Press PageUp - Move Up");
    lblStatus.move(right, 3120, 2500, 300);
    lblDelete.setCaption("F5 - Delete");
    lblDelete.move(right, 3480, 2200, 300);
    lblDateChange.setCaption("F2 - Date Change");
    lblDateChange.move(right, 3840, 2200, 300);

    const int buttons = 7800;
    cmdNew.setCaption("&New");
    cmdNew.move(kLabel, buttons, 1215, 450);
    cmdEdit.setCaption("&Edit");
    cmdEdit.move(kLabel + 1335, buttons, 1215, 450);
    cmdSave.setCaption("&Save");
    cmdSave.move(kLabel + 2670, buttons, 1500, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(kLabel + 4290, buttons, 1215, 450);

    cmbReason.setStyle(ui::ComboStyle::DropDownList);
    txtConsignNo.setMaxLength(20);
    txtBranchCode.setMaxLength(10);
    txtBranchName.setMaxLength(40);
    txtDestCode.setMaxLength(10);
    txtDestination.setMaxLength(25);
    txtFDestCode.setMaxLength(10);
    txtFDestination.setMaxLength(25);
    txtRNo.setMaxLength(1);
    for (ui::TextBox* line : {&txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2,
                              &txtToAddr3, &txtToAddr4, &txtMessage1, &txtMessage2})
        line->setMaxLength(30);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    dtpBookingDate.setFormat(ui::DateFormat::Custom);
    dtpBookingDate.setCustomFormat("dd-MMM-yyyy");
    Timer1.setInterval(100);
}

void frmNonDel::WireScreen() {
    cmdNew.onClick = [this] { NewEntry(); };
    cmdExit.onClick = [this] { unload(); };
    cmdSave.onClick = [this] { SaveAction(); };
    Timer1.onTimer = [this] { lblTime.setCaption(ui::formatDateTime(floor<seconds>(app().clock().now()), "hh:mm:ss tt")); };
    dtpDate.onKeyDown = [this](int& keyCode, int) { NDDateKeyDown(keyCode); };
    dtpBookingDate.onKeyDown = [this](int& keyCode, int) { BookingDateKeyDown(keyCode); };
}

bool frmNonDel::ReturnMode() const { return gNDAction != "Misroute"; }

void frmNonDel::Say(const std::string& prompt, const std::string& title) {
    app().msgBox(prompt, ui::MsgIcon::Information, title);
}

void frmNonDel::Loading() {
    LoadBackScreen(*this, programFolder_);
    const auto today = local_seconds{floor<days>(app().clock().now())};
    dtpDate.setValue(today);
    lblDateChange.setVisible(false);
    fraEdit.setVisible(false);
    fraDateChange.setVisible(false);
    cmbReason.clear();
    if (auto reasons = gMaster().GetRecordInfo("Run_ReasonMaster")) {
        for (; !reasons->eof(); reasons->moveNext()) cmbReason.addItem(Trim((*reasons)["ReasonName"].asText()));
    }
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
    if (ReturnMode()) {
        lblDate.setCaption("Return Date");
        cmdSave.setWidth(1500);
        cmdSave.setCaption("Save_Print");
    } else {
        lblDate.setCaption("Misroute Date");
        cmdSave.setWidth(915);
    }
}

void frmNonDel::ClearEntryFields() {
    lstBranchName.setVisible(false);
    for (ui::TextBox* box : {&txtConsignNo, &txtDestCode, &txtDestination, &txtFromAddr1, &txtFromAddr2,
                             &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2, &txtToAddr3, &txtToAddr4,
                             &txtRNo, &txtFDestCode, &txtFDestination, &txtMessage1, &txtMessage2})
        box->setText({});
}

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
    ClearEntryFields();
    cmdSave.setEnabled(false);
    CancelByKey();
}

void frmNonDel::NewEntry() {
    EnableEntryFields(true);
    ClearEntryFields();
    ForgetConsignment();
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
    LoadBranchList("");
    SetBookingDate();
    if (lstBranchName.listCount() == 0) {
        Say("Branch Names Not Found.....!", gCompanyName);
        CancelEntry();
        return;
    }
    if (ReturnMode())
        txtBranchCode.setFocus();
    else
        txtConsignNo.setFocus();
}

void frmNonDel::BookingDateKeyDown(int& keyCode) {
    if (keyCode == ui::key::PageUp) {
        txtConsignNo.setFocus();
    } else if (keyCode == Return) {
        if (!ReturnMode()) {
            txtFDestCode.setFocus();
        } else if (cmbReason.listCount() > 0) {
            cmbReason.setFocus();
        } else {
            Say("There is No Reasons. Please Make Entry in Reason Master.");
            CancelByKey();
        }
    } else if (keyCode == Escape) {
        CancelByKey();
    }
}

std::string frmNonDel::GetReferenceNo() const { return nondelivery::GetReferenceNo(); }

void RegisterNonDeliveryScreens() {
    shell::ScreenRegistry::Register("frmNonDel", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDel>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmNonDelPrint", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDelPrint>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmNormalNonDel", [](shell::ScreenContext& context) {
        return std::make_unique<frmNormalNonDel>(context.app, context.programFolder);
    });
    RegisterDestinationWiseScreens();
}

} // namespace despatchly::nondelivery
