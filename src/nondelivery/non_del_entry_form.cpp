// The controls both non-delivery entry screens share and the rows of the
// entry they lay out alike.

#include "nondelivery/non_del_entry_form.h"

#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/consignment_lookups.h"
#include "nondelivery/pick_lines.h"
#include "nondelivery/reference_number.h"
#include "platform/db/error.h"
#include "runsheet/entry/consignment_code.h"
#include "platform/ui/date_format.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace std::chrono;

namespace {

// Wraps the call in a bool result so that it can run inside the constructor's initializer list. At
// that point the ui::Form base is built but the derived form is not, so `make` must use nothing
// beyond ui::Form.
bool Made(ui::Form& form, void (*make)(ui::Form&)) {
    make(form);
    return true;
}

} // namespace

// The controls are created in the order in which the header declares the members, since C++
// initializes members in declaration order and not in the order written here. Moving a declaration
// therefore changes the order of creation, and with it which control is drawn over which.
NonDelEntryForm::NonDelEntryForm(ui::Application& app, const char* formName, FindFrameRules rules,
                                 void (*makeOwnFields)(ui::Form&))
    : Form(app, formName),
      lblTitle(add<ui::Label>("lbltitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranchCode(add<ui::TextBox>("txtBranchCode")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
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
      ownFieldsMade_(Made(*this, makeOwnFields)),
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
      rules_(rules) {
    setCaption("The Tarvolan  - Non Delivery");
    cmdExit.onClick = [this] { unload(); };
    Timer1.onTimer = [this] {
        // `this->app()` is needed because plain `app` would name the constructor's parameter,
        // which the lambda does not capture.
        lblTime.setCaption(ui::formatDateTime(floor<seconds>(this->app().clock().now()), "hh:mm:ss tt"));
    };
}

// One column of labelled fields in the order the entry walks them, with the
// consignment row left free under the branch and the reason row under the
// To address; the remarks sit under the forward destination.
void NonDelEntryForm::LayOutEntry(int saveWidth) {
    move(0, 0, 11400, 8520);
    lblTitle.setCaption("Non Delivery Entry");
    lblTitle.move(3600, 120, 4200, 420);
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    constexpr int kLabel = 480, kField = 2400, kBox = 330, kRow = 420;
    // Places a row's label 30 units below the row's top, while the fields of that row are placed
    // at the top itself.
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
    // Placed directly under the branch boxes and 2400 high, so while visible it covers the rows
    // below them.
    lstBranchName.move(kField, top + kBox, 6600, 2400);
    // Two steps instead of one leave the consignment row free: the branch is at 1140, the free row
    // at 1560 and the origin at 1980.
    top += 2 * kRow;
    row(lblDestination, "Origin", top);
    txtDestCode.move(kField, top, 1200, kBox);
    txtDestination.move(kField + 1290, top, 3500, kBox);
    top += kRow;
    row(lblBookingDate, "Booking Date", top);
    dtpBookingDate.move(kField, top, 1800, kBox);
    top += kRow;
    row(lblFromAddr, "From Address", top);
    // Address lines are packed closer than the other rows, 360 apart instead of 420. Four of them
    // take the top from 2820 to 4260, where the To address starts.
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
    // Only the labels are set here, and lblRemainderNo gets a caption but no position. The rest of
    // the row, at 5760, is for the screen to lay out.
    row(lblReason, "Reason ", top);
    lblRemainderNo.setCaption("Remainder No");
    top += kRow + 90;
    row(lblFDestination, "F.Destination", top);
    txtFDestCode.move(kField, top, 1200, kBox);
    txtFDestination.move(kField + 1290, top, 3500, kBox);
    top += kRow + 90;
    row(lblRemarks, "Remarks", top);
    txtMessage1.move(kField, top, 4500, kBox);
    // The second remarks line starts at 7170 and ends at 7500, which leaves 300 units above the
    // buttons at 7800. A row added higher up has to fit into that gap.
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
    cmdSave.move(kLabel + 2670, buttons, saveWidth, 450);
    cmdExit.setCaption("E&xit");
    // Exit starts 120 units after the right edge of Save whatever the width, the same gap as
    // between the other buttons. A Save of 1215 runs from 3150 to 4365 and puts Exit at 4485.
    cmdExit.move(kLabel + 2790 + saveWidth, buttons, 1215, 450);

    txtBranchCode.setMaxLength(10);
    txtBranchName.setMaxLength(40);
    txtDestCode.setMaxLength(10);
    txtDestination.setMaxLength(25);
    txtFDestCode.setMaxLength(10);
    txtFDestination.setMaxLength(25);
    txtRNo.setMaxLength(1);
    // The address and remarks boxes share one limit of 30 characters, so a longer field needs its
    // box taken out of this list.
    for (ui::TextBox* line : {&txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4, &txtToAddr1, &txtToAddr2,
                              &txtToAddr3, &txtToAddr4, &txtMessage1, &txtMessage2})
        line->setMaxLength(30);
    for (ui::DatePicker* picker : {&dtpDate, &dtpBookingDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    Timer1.setInterval(100);
}

// The namespace qualifier picks the free function. Without it the name would resolve to this
// method, which would call itself without end.
std::string NonDelEntryForm::GetReferenceNo() const { return nondelivery::GetReferenceNo(); }

std::optional<std::string> NonDelEntryForm::TakeReferenceNo() {
    try {
        return GetReferenceNo();
    } catch (const db::DbError& error) {
        Say(error.what());
        return std::nullopt;
    }
}

// Overwrites txtDestCode whatever the code turns out to be, since nothing is checked yet. The
// number kept here is provisional: AcceptConsignmentCode replaces it with the checked one or
// clears it.
void NonDelEntryForm::SeparateFunction(const ui::TextBox& box) {
    const runsheet::CodeParts parts = runsheet::SeparateFunction(box.text());
    mOrigin = parts.origin;
    mConsignmentNo = parts.number;
    txtDestCode.setText(mOrigin);
}

std::optional<runsheet::CheckedCode> NonDelEntryForm::AcceptConsignmentCode(ui::TextBox& box) {
    // The split comes first because the city lookup below reads the origin from txtDestCode, which
    // the split fills.
    SeparateFunction(box);
    const runsheet::CheckedCode checked = runsheet::CheckConsignmentCode(box.text(), runsheet::kManualCodeRules);
    if (checked.verdict != runsheet::CodeVerdict::Accepted) {
        // Clears the number the split has just stored. The origin part stays in mOrigin and
        // txtDestCode, as ForgetConsignment does not touch them.
        ForgetConsignment();
        box.setText({});
        return std::nullopt;
    }
    // From here on the number as the check returned it is used, not the piece cut from the typed
    // text.
    mConsignmentNo = checked.number;
    const std::string origin = common::Trim(txtDestCode.text());
    if (!gMaster().IsDataExists("CityMaster", "CityCode", origin)) {
        Say("There is No Such Code.");
        // Unlike a refused code, an unknown origin leaves the typed text in `box` and empties
        // txtDestCode instead.
        ForgetConsignment();
        txtDestCode.setText({});
        return std::nullopt;
    }
    ShowOriginCity(origin);
    return checked;
}

// Code and name must match on the same line of the list, so the code of one branch beside the name
// of another is refused. The comparison is exact after trimming, and an empty list answers false.
bool NonDelEntryForm::chkBranchName() const {
    const std::string code = common::Trim(txtBranchCode.text());
    const std::string name = common::Trim(txtBranchName.text());
    for (const ui::ListItem& item : lstBranchName.items())
        if (CodeOfLine(item.text) == code && NameOfLine(item.text) == name) return true;
    return false;
}

// Resets the number, the run sheet position and the acceptance together, so that no run sheet line
// of an earlier consignment stays paired with a new number. mOrigin, the remarks values and the
// visible fields are left alone.
void NonDelEntryForm::ForgetConsignment() {
    mConsignmentNo.clear();
    mRunsheetLineFound = false;
    mRunsheetNo = 0;
    mRunsheetSerialNo = 0;
    consignmentAccepted_ = false;
}

void NonDelEntryForm::Say(const std::string& prompt, const std::string& title) {
    app().msgBox(prompt, ui::MsgIcon::Information, title);
}

void NonDelEntryForm::UpperCaseKey(int& keyAscii) {
    // The two ASCII cases are 32 apart, so 'b' (98) becomes 'B' (66). Digits, control keys and
    // capitals pass unchanged.
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
}

bool Blank(const ui::TextBox& box) { return common::Trim(box.text()).empty(); }

bool NonDelEntryForm::PickCodeKey(int& keyAscii) {
    // Upper-casing has to come before the filter, which is meant for capitals and would otherwise
    // be handed the lower-case letter.
    UpperCaseKey(keyAscii);
    keyAscii = common::FilterUpperAlphaNumericKey(keyAscii);
    if (keyAscii != ui::ascii::Return) return false;
    // Enter is taken off here, so the caller learns of it from the return value and must not look
    // for Return in the key.
    keyAscii = 0;
    return true;
}

void NonDelEntryForm::CodeKey(int& keyAscii) {
    UpperCaseKey(keyAscii);
    // A key the filter refuses becomes 0. Enter is not reported or taken off as in PickCodeKey: a
    // caller tests the key for Return itself, as the consignment field does.
    if (!common::FilterAlphaNumericKey(keyAscii)) keyAscii = 0;
}

} // namespace despatchly::nondelivery
