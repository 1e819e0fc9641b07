// The scanner manual run sheet screen's number: Enter in the number box
// decides whether the typed number starts a run sheet, reopens a saved one,
// resumes or drops stored lines, or is refused.

#include "common/decimal_fields.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/frm_scanner_manual_runsheet.h"
#include "runsheet/entry/manual_sheet.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

// Decides what a typed run sheet number may be used for and sets the screen up to match.
// RunsheetNoEntered cuts the text down to a number, has CheckManualNumber judge it with the date
// and mode, and branches on the verdict. The state the scans and the save rely on is checked_: it
// is emptied first and set only when a run sheet is started or reopened, so a refused or declined
// number leaves nothing to scan under.
constexpr const char* kContinueQuestion = "There Are Some Documents, Do you want to continue with it ?";

} // namespace

void frmScannerManualRunSheet::RunsheetNoEntered() {
    txtStaffCode.setEnabled(true);
    txtAreaCode.setEnabled(true);
    checked_.reset();
    const std::string typed = TrimBlanks(txtRunSheetNoValue.text());
    // Positions count from 1 and 0 means no digit: "RS0123" gives 3, so the text from index 2,
    // "0123", is what gets tested and kept.
    const int digit = FindFirstDigit(1, typed);
    // A number reading 0 would take in the other screens' pending lines.
    if (typed.empty() || digit == 0 || LeadingNumber(typed.substr(digit - 1)) == 0) {
        Say("Enter Runsheet No.");
        txtRunSheetNoValue.setText("");
        Focus(txtRunSheetNoValue);
        return;
    }
    txtRunSheetNoValue.setText(typed.substr(digit - 1));
    // The box takes more digits than the run sheet's column keeps.
    if (TypedNumber() > kLargestRunsheetNo) {
        Say(WholeTooLargeText("Run Sheet No", kLargestRunsheetNo));
        txtRunSheetNoValue.setText("");
        Focus(txtRunSheetNoValue);
        return;
    }
    // The very value that is checked becomes checked_, so HeaderReady can tell when the number or
    // date has been changed afterwards.
    const ManualRunsheet sheet = Sheet();
    const NumberCheck check = CheckManualNumber(*gMainConnection, sheet);
    switch (check.verdict) {
    case NumberCheck::Verdict::OtherDate:
    case NumberCheck::Verdict::OtherMode: RefuseNumber(check); return;
    case NumberCheck::Verdict::New:
        checked_ = sheet;
        Grid_Format();
        documentCount_ = 0;
        Aim(txtAreaCode);
        return;
    case NumberCheck::Verdict::Saved:
        if (app().msgBox(kContinueQuestion, ui::MsgIcon::None, gCompanyName, ui::MsgButtons::YesNo) ==
            ui::MsgResult::Yes) {
            checked_ = sheet;
            ReopenRunsheet(check);
            return;
        }
        // Declining a saved run sheet only empties the boxes; the offer to delete is made for
        // unsaved lines alone.
        for (ui::TextBox* box : {&txtRunSheetNoValue, &txtAreaCode, &txtStaffCode})
            box->setText("");
        Focus(txtRunSheetNoValue);
        return;
    case NumberCheck::Verdict::Stored:
        if (app().msgBox(kContinueQuestion, ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo) ==
            ui::MsgResult::Yes) {
            checked_ = sheet;
            ReopenRunsheet(check);
            return;
        }
        // Only a second Yes deletes the lines. Either way checked_ stays empty, so the number has
        // to be entered again before anything can be scanned.
        if (app().msgBox("Are You Sure To Delete All Documents For RunSheet No: " + txtRunSheetNoValue.text(),
                         ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes)
            DropManualLines(*gMainConnection, sheet);
        txtRunSheetNoValue.setText("");
        Focus(txtRunSheetNoValue);
        return;
    }
}

// A number used on another date ("Already Exists for RunSheetNo ...") or on
// this date in another mode ("Already Exist RunsheetNo... Other than ...").
void frmScannerManualRunSheet::RefuseNumber(const NumberCheck& check) {
    // The number and date shown are those of the row that refuses. Every verdict except OtherDate
    // gets the mode text, so call this only with the two refusing verdicts.
    const std::string number = std::to_string(check.rowNumber);
    const std::string date = DayText(check.rowDate, "dd-MMM-yyyy");
    const std::string text = check.verdict == NumberCheck::Verdict::OtherDate
                                 ? "Already Exists for RunSheetNo " + number + " On Date " + date
                                 : "Already Exist RunsheetNo" + number + " On Date " + date + " Other than " +
                                       gRunsheetMode + " Mode ";
    app().msgBox(text, ui::MsgIcon::None);
    txtRunSheetNoValue.setText("");
    Focus(txtRunSheetNoValue);
}

// Puts back the area and staff of the row the check found and locks them, so that further scans go
// under the same header. RunsheetNoEntered unlocks both again at its start.
void frmScannerManualRunSheet::ReopenRunsheet(const NumberCheck& check) {
    txtAreaCode.setText(check.area);
    txtStaffCode.setText(check.staff);
    for (ui::TextBox* box : {&txtAreaCode, &txtStaffCode, &txtRunSheetNoValue})
        box->setEnabled(false);
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    ResumeRunsheetLines();
}

// Needs checked_ to be set already, which is why RunsheetNoEntered assigns it before reopening. An
// area without a name leaves the caption as it was.
void frmScannerManualRunSheet::ResumeRunsheetLines() {
    if (const std::optional<std::string> name = AreaNameOf(*gMainConnection, TrimBlanks(txtAreaCode.text())))
        lblAreaNameValue.setCaption(*name);
    Aim(txtConsignmentNo);
    const std::vector<ManualLine> lines = ReadManualLines(*gMainConnection, *checked_);
    if (!lines.empty()) {
        Grid_Format();
        int row = 0;
        for (const ManualLine& line : lines) {
            ShowLine(++row, {line.serial, line.origin, line.consignmentNo, line.weight});
            // A row is added behind each line, ready for the next; LoadRunsheetLines sizes the
            // grid once instead.
            msgGrid.setRows(msgGrid.rows() + 1);
        }
        msgGrid.setRows(msgGrid.rows() + 1);
    }
    documentCount_ = static_cast<int>(lines.size());
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
}

} // namespace despatchly::runsheet
