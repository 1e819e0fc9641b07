// The scanner manual run sheet screen's scans: Enter in the consignment box
// checks the header and the code, weighs the consignment's earlier lines and
// stores it under the typed number; F6 leads through the contact frame to
// the save, which registers the number.

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/frm_scanner_manual_runsheet.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/scan_checks.h"

#include <algorithm>
#include <chrono>

namespace despatchly::runsheet {

using namespace common;

namespace {

// The widest origin the lines hold.
constexpr std::size_t kOriginColumn = 10;

// Turns scans into stored lines and, at the end, the stored lines into a saved run sheet.
// ConsignmentEntered checks the header, splits the code and hands both to ScanManualConsignment;
// Weigh then shows the new line, refuses the scan or offers to correct an earlier line's status. A
// number must have been checked first, because scanning and saving work on checked_ and not on the
// number box. Between the steps, scanned_ keeps the split code and editSerial_ the line being
// edited.
std::string PCTime(ui::Application& app) {
    return ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app.clock().now()), "HH:mm:ss");
}

} // namespace

// F1, F6 and Escape hand keyCode back as 0 to mark the key as used up; Up moves the focus but
// leaves the value alone.
void frmScannerManualRunSheet::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case ui::key::F1:
        keyCode = 0;
        SelectGrid();
        break;
    case ui::key::F6:
        keyCode = 0;
        contact_.Start("");
        break;
    case ui::key::Escape:
        keyCode = 0;
        EndEntry(true, true);
        break;
    case ui::key::Up: Focus(txtWeight); break;
    default: break;
    }
}

// The header in the order the operator is sent back to it; false after the
// message of the first that is missing or wrong.
bool frmScannerManualRunSheet::HeaderReady() {
    // Returns false so that each test below can show its message, move to its box and leave in one
    // statement.
    auto fails = [this](const char* message, ui::Control& box) {
        Say(message);
        Aim(box);
        return false;
    };
    // Lines go under the number as it was checked, on the date it was
    // checked with.
    if (TrimBlanks(txtRunSheetNoValue.text()).empty() || !checked_ || checked_->number != TypedNumber() ||
        checked_->date != Sheet().date)
        return fails("Enter Runsheet No", txtRunSheetNoValue);
    if (TrimBlanks(txtAreaCode.text()).empty())
        return fails("Enter Area Code", txtAreaCode);
    if (Branch().empty())
        return fails("Select Branch Code", cboBranchCode);
    if (TrimBlanks(cboReason.text()).empty())
        return fails("Select Reason Code", cboReason);
    if (TrimBlanks(txtStaffCode.text()).empty())
        return fails("Enter Staff Code", txtStaffCode);
    // A weight of exactly kMaxLineWeight passes. This has to be tested before ConsignmentEntered
    // converts the weight, since a weight that BoxDecimal can't give would be stored as 0.000.
    if (BoxNumber(txtWeight.text()) > kMaxLineWeight)
        return fails("Weight is Greater than 2000 kg. Enter Correct Weight.", txtWeight);
    return true;
}

void frmScannerManualRunSheet::ConsignmentEntered() {
    if (!HeaderReady())
        return;
    // Without a code the scan ends before scanned_ is changed or a request is made.
    const std::optional<CheckedCode> code = SplitScan(TrimBlanks(txtConsignmentNo.text()));
    if (!code)
        return;
    // An origin of 10 characters still fits; 11 are refused before they can reach the database.
    if (code->origin.size() > kOriginColumn) {
        Say("Enter Correct Origin");
        Focus(txtConsignmentNo);
        return;
    }
    // The area has to belong to the selected branch at every scan. Reopening is more lenient, as
    // AreaNameOf takes an area of any branch, so a reopened run sheet can still be stopped here.
    if (!FindEntryArea(TrimBlanks(txtAreaCode.text()), Branch(), true)) {
        Say("Area Code Not Found. Select Correct Branch Code");
        txtAreaCode.setText("");
        Aim(txtAreaCode);
        return;
    }
    scanned_ = *code;
    ManualScanRequest request;
    request.sheet = *checked_;
    request.origin = code->origin;
    request.consignmentNo = code->consignmentNo;
    request.loadNo = gLoadNo;
    request.area = TrimBlanks(txtAreaCode.text());
    request.staff = TrimBlanks(txtStaffCode.text());
    request.remarks = TrimBlanks(txtRemarks.text());
    // HeaderReady held the weight to the line's limit.
    request.weight = BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits).value_or(db::Decimal(0, 3));
    request.reason = ReasonCode();
    request.branch = Branch();
    request.entryTime = PCTime(app());
    request.user = gUserName;
    request.machine = gMachineId;
    request.version = gAppVersion;
    request.editSerial = editSerial_;
    Weigh(ScanManualConsignment(*gMainConnection, request));
}

// Answers the outcome of a scan. The earlier line in scan.line has a meaning only for outcomes
// that name one; its run sheet number goes into the Delivered, NotUpdated and OnRunsheet texts.
void frmScannerManualRunSheet::Weigh(const ManualScan& scan) {
    const EarlierLine& line = scan.line;
    const std::string number = std::to_string(line.runsheetNo);
    auto refuse = [this](const std::string& text) {
        app().msgBox(text, ui::MsgIcon::None);
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
    };
    auto asked = [this](const std::string& text, const char* question) {
        app().msgBox(text, ui::MsgIcon::None);
        return app().msgBox(question, ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes;
    };
    // Every outcome but the question on a delivered line ends an edit.
    const bool edited = editSerial_ != 0;
    if (scan.outcome != ManualScan::Outcome::Delivered)
        editSerial_ = 0;
    switch (scan.outcome) {
    case ManualScan::Outcome::Stored: StorePendingLine(scan, edited); return;
    case ManualScan::Outcome::NotOnFirstLoad:
        refuse("Consignment Number : " + scanned_.number + " Not Found in I Load");
        return;
    case ManualScan::Outcome::SameRunsheet:
        // The page number is optional; without one the text simply ends after "Page No.".
        refuse("This Consignment No. is Already Exist in Same Runsheet. Serial No.: " + std::to_string(line.serial) +
               " Page No." + (line.pageNo ? std::to_string(*line.pageNo) : std::string()));
        return;
    case ManualScan::Outcome::Delivered:
        // A No keeps the scanned code in the box, whereas a No to the NotUpdated question empties
        // it and restores the default weight.
        if (asked("This Consignment No. is Already Delivered in Runsheet No.:" + number + " RS Date: " +
                      DayText(line.date, "yyyy-MM-dd") + " - DRS Status: " + line.reason,
                  "Do You Want To Change the Previsious Delivery Status"))
            OpenStatusUpdate(line);
        return;
    case ManualScan::Outcome::NotUpdated:
        if (asked("This Consignment No. is Already Exist, But Delivery Status Not Updated. DRS No.:" + number +
                      " DRS Date: " + DayText(line.date, "yyyy-MM-dd") + " - DRS Status: " + line.reason,
                  "Do You Want To Update Delivery Status?")) {
            OpenStatusUpdate(line);
            return;
        }
        txtWeight.setText(Fixed(gDefaultWeight, 3));
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    case ManualScan::Outcome::OnRunsheet:
        refuse("This Consignment No. is Already Exist in Runsheet No.:" + number + " DRS Date: " +
               DayText(line.date, "dd-MMM-yyyy"));
        return;
    case ManualScan::Outcome::WrongAreaOrStaff:
        // The scanned code stays in its box, but with area and staff emptied HeaderReady holds
        // back the next Enter until both are filled in.
        app().msgBox("Select Correct AreaCode/StaffCode", ui::MsgIcon::Information, "Kimbrelo");
        txtAreaCode.setText("");
        txtStaffCode.setText("");
        return;
    }
}

// Only brings the screen up to date: ScanManualConsignment has already written the line by the
// time this runs.
void frmScannerManualRunSheet::StorePendingLine(const ManualScan& scan, bool edited) {
    if (edited) {
        // The edited row shows its line's new values; the count, weight and
        // remarks stay.
        PendingLine shown{scan.serial, scanned_.origin, scanned_.consignmentNo, Fixed(BoxNumber(txtWeight.text()), 3)};
        shown.reason = ReasonCode();
        // One row is enough, because an edit changes its line in place and the other lines keep
        // their serial numbers.
        ShowLine(editRow_, shown);
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        legend_.ShowEntry();
        return;
    }
    LoadRunsheetLines(ReadManualLines(*gMainConnection, *checked_));
    // New serial numbers follow the existing lines and deletions close the gaps, so the new serial
    // is also the count: after 7 lines the next is 8. The grid then has 9 rows, and row 8 is
    // scrolled to the top.
    documentCount_ = scan.serial;
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    msgGrid.setTopRow(std::min(documentCount_, msgGrid.rows() - 1));
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    txtConsignmentNo.setText("");
    txtRemarks.setText("");
    Focus(txtConsignmentNo);
}

// The run sheet's lines, one grid row each.
void frmScannerManualRunSheet::LoadRunsheetLines(const std::vector<ManualLine>& lines) {
    if (!lines.empty()) {
        Grid_Format();
        // Lines start at row 1, hence one row more than there are lines: 3 lines need 4 rows.
        msgGrid.setRows(static_cast<int>(lines.size()) + 1);
        int row = 0;
        for (const ManualLine& line : lines) {
            PendingLine shown{line.serial, line.origin, line.consignmentNo, line.weight};
            shown.reason = line.reason;
            ShowLine(++row, shown);
        }
    }
    documentCount_ = static_cast<int>(lines.size());
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
}

// Before a number has been checked there is no run sheet to read, and the grid stays as it is.
void frmScannerManualRunSheet::ShowStoredLines() {
    if (checked_)
        LoadRunsheetLines(ReadManualLines(*gMainConnection, *checked_));
}

// Registers the lines already stored under checked_. The request carries the contact and the run
// sheet's key but no lines, so what the grid shows has no influence on what is saved.
void frmScannerManualRunSheet::SaveManualRunsheet() {
    // The emptied flag is for the contact boxes: a box holding only blanks is cleared, and the
    // contact frame is shown before Aim goes to it.
    auto fails = [this](const char* message, ui::TextBox& box, bool emptied) {
        Say(message);
        if (emptied) {
            box.setText("");
            fraContact.setVisible(true);
        }
        Aim(box);
    };
    if (TrimBlanks(txtRunSheetNoValue.text()).empty() || !checked_)
        return fails("Enter Runsheet No", txtRunSheetNoValue, false);
    if (TrimBlanks(txtAreaCode.text()).empty())
        return fails("Enter Area Code", txtAreaCode, false);
    if (TrimBlanks(txtStaffCode.text()).empty())
        return fails("Enter Staff Code", txtStaffCode, false);
    if (TrimBlanks(txtContact.text()).empty())
        return fails("Enter Contact Name", txtContact, true);
    if (TrimBlanks(txtMobile.text()).empty())
        return fails("Enter Mobile No", txtMobile, true);
    LoadRunsheetLines(ReadManualLines(*gMainConnection, *checked_));
    ManualSaveRequest request;
    request.sheet = *checked_;
    request.contactName = contact_.contactName();
    request.contactNo = contact_.contactNo();
    request.user = gUserName;
    request.machine = gMachineId;
    request.branchWithoutArea = gBranchCode;
    // Cut to whole seconds, as PCTime does for the lines' entry time.
    request.now = FromLocal(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    int saved = 0;
    try {
        // The namespace has to be written out: inside this method the bare name finds the method
        // itself, which takes no request.
        saved = runsheet::SaveManualRunsheet(*gMainConnection, request);
    } catch (const db::DbError& error) {
        app().msgBox(db::FailedSaveText("The run sheet could not be saved: ", error,
                                        "\nIts lines are kept; saving again saves them."),
                     ui::MsgIcon::Critical);
        // Leaving here keeps checked_ set and the controls enabled, so F6 can start the same save
        // again.
        Focus(txtConsignmentNo);
        return;
    }
    lblNoOfDocumentsValue.setCaption(std::to_string(saved));
    // A count of 0 means the run sheet had no lines and nothing was written, so the screen stays
    // open for scanning.
    if (saved == 0) {
        app().msgBox("No Records Found", ui::MsgIcon::Information, gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    // A saved run sheet takes no more scans from this screen. The New button is enabled after
    // EnableControls(false), so that call can't switch it off again, and it gets the focus as the
    // way on.
    EnableControls(false);
    dtpRunSheetDateValue.setEnabled(false);
    msgGrid.setEnabled(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

} // namespace despatchly::runsheet
