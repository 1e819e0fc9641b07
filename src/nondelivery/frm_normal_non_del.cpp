// The non-delivery entry screen: its controls, its loading, the buttons New
// and Exit, the clock and the two date pickers.

#include "nondelivery/frm_normal_non_del.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "nondelivery/action_days.h"
#include "nondelivery/back_screen.h"
#include "nondelivery/reference_number.h"
#include "platform/ui/date_format.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;

frmNormalNonDel::frmNormalNonDel(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmNormalNonDel"),
      lblTitle(add<ui::Label>("lbltitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranchCode(add<ui::TextBox>("txtBranchCode")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
      lblConsign(add<ui::Label>("lblConsign")),
      txtConsign(add<ui::TextBox>("txtConsign")),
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
      txtReasonCode(add<ui::TextBox>("txtReasonCode")),
      txtReasonName(add<ui::TextBox>("txtReasonName")),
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
      fraDateChange(add<ui::Frame>("fraDateChange")),
      dtpChangeDate(add<ui::DatePicker>("dtpChangeDate")),
      lstBranchName(add<ui::ListBox>("lstBranchName")),
      lstReasonCode(add<ui::ListBox>("lstReasonCode")),
      programFolder_(std::move(programFolder)) {
    setCaption("The Tarvolan  - Non Delivery");
    LayOut();
    WireScreen();
    WireConsignment();
    WireBranch();
    WireOrigin();
    WireReason();
    WireAddresses();
    onLoad = [this] { Loading(); };
    onActivate = [this] { cmdNew.setFocus(); };
}

// One column of labelled fields in the order the entry walks them; the
// remarks take the forward destination's row once the menu hides it.
void frmNormalNonDel::LayOut() {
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
    row(lblDate, "Non Del Date", top);
    dtpDate.move(kField, top, 1800, kBox);
    top += kRow;
    row(lblBranch, "Branch", top);
    txtBranchCode.move(kField, top, 1200, kBox);
    txtBranchName.move(kField + 1290, top, 4500, kBox);
    lstBranchName.move(kField, top + kBox, 6600, 2400);
    top += kRow;
    row(lblConsign, "Consignment No", top);
    txtConsign.move(kField, top, 2790, kBox);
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
    txtReasonCode.move(kField, top, 1200, kBox);
    txtReasonName.move(kField + 1290, top, 3500, kBox);
    lstReasonCode.move(kField, top + kBox, 6600, 1800);
    lblRemainderNo.setCaption("Remainder No");
    lblRemainderNo.move(kField + 4920, top + 30, 1500, kBox);
    txtRNo.move(kField + 6480, top, 600, kBox);
    top += kRow + 90;
    row(lblFDestination, "F.Destination", top);
    txtFDestCode.move(kField, top, 1200, kBox);
    txtFDestination.move(kField + 1290, top, 3500, kBox);
    row(lblRemarks, "Remarks", top + kRow + 90);
    txtMessage1.move(kField, top + kRow + 90, 4500, kBox);
    txtMessage2.move(kField, top + kRow + 480, 4500, kBox);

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
    cmdSave.move(kLabel + 2670, buttons, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(kLabel + 4005, buttons, 1215, 450);
    fraEdit.move(kLabel, 720, 10200, 6900);
    fraDateChange.setCaption("Date Change");
    fraDateChange.move(3600, 3000, 3600, 1500);
    dtpChangeDate.setContainer(&fraDateChange);
    dtpChangeDate.move(240, 360, 1800, kBox);

    txtConsign.setMaxLength(20);
    txtBranchCode.setMaxLength(10);
    txtBranchName.setMaxLength(40);
    txtDestCode.setMaxLength(10);
    txtDestination.setMaxLength(25);
    txtReasonCode.setMaxLength(10);
    txtReasonName.setMaxLength(40);
    txtFDestCode.setMaxLength(10);
    txtFDestination.setMaxLength(25);
    txtRNo.setMaxLength(1);
    for (ui::TextBox* line : {&txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2,
                              &txtToAddr3, &txtToAddr4, &txtMessage1, &txtMessage2})
        line->setMaxLength(30);
    for (ui::DatePicker* picker : {&dtpDate, &dtpBookingDate, &dtpChangeDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    Timer1.setInterval(100);
}

void frmNormalNonDel::WireScreen() {
    cmdNew.onClick = [this] { NewEntry(); };
    cmdExit.onClick = [this] { unload(); };
    Timer1.onTimer = [this] { lblTime.setCaption(ui::formatDateTime(floor<seconds>(app().clock().now()), "hh:mm:ss tt")); };
    dtpDate.onKeyDown = [this](int& keyCode, int) { NDDateKeyDown(keyCode); };
    dtpBookingDate.onKeyDown = [this](int& keyCode, int) { BookingDateKeyDown(keyCode); };
}

void frmNormalNonDel::Say(const std::string& prompt) { app().msgBox(prompt, ui::MsgIcon::Information, "Kimbrelo"); }

void frmNormalNonDel::Loading() {
    LoadBackScreen(*this, programFolder_);
    const auto today = local_seconds{floor<days>(app().clock().now())};
    dtpDate.setValue(today);
    dtpChangeDate.setValue(today);
    lblDateChange.setVisible(false);
    fraDateChange.setVisible(false);
    gNDReasonCode.clear();
    mContinueEntry = false;
    EnableEntryFields(false);
    cmdSave.setEnabled(false);
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lblStatus, &lstBranchName, &lstReasonCode,
                                                                   &fraEdit, &lblStat, &lblEsc, &lblDelete})
        hidden->setVisible(false);
    if (gNDAction == "Remainder") lblDate.setCaption("Reminder Date");
}

void frmNormalNonDel::ClearEntryFields() {
    for (ui::TextBox* box : {&txtBranchCode, &txtBranchName, &txtDestCode, &txtDestination, &txtFromAddr1,
                             &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2, &txtToAddr3,
                             &txtToAddr4, &txtReasonCode, &txtReasonName, &txtFDestCode, &txtFDestination,
                             &txtMessage1, &txtMessage2, &txtConsign, &txtRNo})
        box->setText({});
}

void frmNormalNonDel::EnableEntryFields(bool on) {
    for (ui::Control* field : std::initializer_list<ui::Control*>{
             &dtpDate, &txtBranchCode, &txtBranchName, &txtConsign, &txtDestCode, &txtDestination,
             &dtpBookingDate, &txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1,
             &txtToAddr2, &txtToAddr3, &txtToAddr4, &txtReasonCode, &txtReasonName, &txtFDestCode,
             &txtFDestination, &txtRNo, &txtMessage1, &txtMessage2})
        field->setEnabled(on);
}

void frmNormalNonDel::ResetListSearch() {
    mBranchReentry = false;
    mReasonReentry = false;
    mBranchPattern.clear();
    mReasonPattern.clear();
}

// The entry ended and emptied.
void frmNormalNonDel::CancelEntry() {
    ClearEntryFields();
    EnableEntryFields(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdSave.setEnabled(false);
    cmdExit.setFocus();
    ResetListSearch();
}

void frmNormalNonDel::NewEntry() {
    EnableEntryFields(true);
    ClearEntryFields();
    ForgetConsignment();
    mReasonPattern.clear();
    mReasonReentry = false;
    cmdNew.setEnabled(false);
    cmdEdit.setEnabled(false);
    dtpDate.setFocus();
}

void frmNormalNonDel::NDDateKeyDown(int keyCode) {
    if (keyCode == Escape) {
        ResetListSearch();
        CancelEntry();
        return;
    }
    if (keyCode != Return) return;
    // A date outside the working month moves into it; the next Enter goes on.
    if (MoveIntoWorkingMonth(dtpDate)) return;
    if (!mBranchReentry) {
        mBranchPattern.clear();
        LoadBranchList("");
    } else {
        LoadBranchListByPattern();
    }
    dtpBookingDate.setValue(local_seconds{DefaultBookingDay(dtpDate.date())});
    txtBranchCode.setFocus();
}

void frmNormalNonDel::BookingDateKeyDown(int keyCode) {
    if (keyCode == ui::key::PageUp) {
        txtConsign.setFocus();
    } else if (keyCode == Return) {
        txtFromAddr1.setFocus();
    } else if (keyCode == Escape) {
        ResetListSearch();
        EnableEntryFields(false);
        cmdNew.setEnabled(true);
        cmdEdit.setEnabled(true);
        cmdNew.setFocus();
    }
}

std::string frmNormalNonDel::GetReferenceNo() const { return nondelivery::GetReferenceNo(); }

} // namespace despatchly::nondelivery
