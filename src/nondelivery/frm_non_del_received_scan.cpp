// The scans of the receiving window: the checks, the SMS label, the
// document status and the run sheet's reason and mobile number, then the
// new row or the correction of the row taken up with F2; and F5.

#include "nondelivery/frm_non_del_received.h"

#include "common/shared_state.h"
#include "nondelivery/non_del_received_store.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using runsheet::TrimBlanks;

namespace {

// A row counts only with SENT_STATUS 1, and of several the one with the highest TRAN_ID wins. No
// row at all is a normal answer, which ShowSmsStatus leaves as the "*" that Scan has set.
constexpr const char* kSmsSent =
    "SELECT SENT_DATETIME FROM VERURORAZIRIRE.dbo.TBL_SMS_CONSIGNMENT_DETAILS WHERE SOFT_TYPE = 'RUNSHEET' "
    "AND SENT_STATUS = 1 AND ORIGIN = ? AND CONSIGNMENTNO = ? ORDER BY TRAN_ID DESC LIMIT 1";
// The run sheet dates of the month on which the document was closed as not
// delivered.
constexpr const char* kNonDeliveryDays =
    "SELECT COUNT(DISTINCT RunsheetDate) FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? "
    "AND ReasonCode <> '' AND ReasonCode NOT IN ('DE', 'DEL')";
// The lowest count of non-delivery days that gives "Return": 0, 1 or 2 days give "To Branch", 3 or
// more "Return".
constexpr int kReturnAfterDays = 3;
constexpr const char* kReasonAndMobile = "SELECT DISTINCT ReasonCode, Mobile_No FROM RunsheetDetails "
                                         "WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?";

// Reads a caption or grid cell as a whole number. Empty text, a sign or any other non-digit gives
// 0, so "0012" is 12 but "-5" is 0. The limit of 18 digits keeps the value within 64 bits, so
// std::stoll can't throw.
std::int64_t labelNumber(const std::string& caption) {
    const std::string text = TrimBlanks(caption);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return 0;
    return std::stoll(text);
}

} // namespace

// The common ending of a scan, stored or not: only the consignment box is emptied, so received by,
// remarks and reason stand for the next document.
void frmBranchNonDelvyEntry::EndScan() {
    txtConsignmentNo.setText("");
    txtConsignmentNo.setFocus();
}

// Handles one typed or scanned document. The boxes are checked first, then the lookups fill the
// labels and scan fields, and only then is a row corrected, replaced or added. Up to the code
// check nothing is changed but the reason box, and each failed check puts the focus where the user
// must go on.
void frmBranchNonDelvyEntry::Scan() {
    if (TrimBlanks(txtReceivedBy.text()).empty()) {
        app().msgBox("Enter Received By", ui::MsgIcon::Information);
        txtReceivedBy.setFocus();
        return;
    }
    const std::string reason = TrimBlanks(txtReasonCode.text());
    if (reason.empty()) {
        app().msgBox("Select Reason Code", ui::MsgIcon::Information);
        txtReasonCode.setFocus();
        return;
    }
    if (reason == "DE") {
        app().msgBox("Select Correct Reason Code", ui::MsgIcon::Information);
        txtReasonCode.setText("");
        txtReasonCode.setFocus();
        return;
    }
    const std::string typed = TrimBlanks(txtConsignmentNo.text());
    if (typed.empty()) {
        txtConsignmentNo.setFocus();
        return;
    }
    // A code that isn't accepted ends the scan but leaves edited_ set, so a correction begun with
    // F2 still applies to the next code typed.
    const runsheet::CheckedCode code = runsheet::CheckConsignmentCode(typed, runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted)
        return EndScan();
    // GetDocStatus and GetRunsheetReasonAndMobile take no arguments and query by these two fields,
    // so they must be set before either is called.
    scanOrigin_ = code.origin;
    scanConsignmentNo_ = code.consignmentNo;
    // The lookups leave these untouched when they find no row. Without this reset the mobile
    // number of the previous document would be stored with this one.
    txtMobileNo.setText("");
    lblSmsStatus.setCaption("*");
    lblNoOfDays.setCaption("");
    ShowSmsStatus(code.origin, code.consignmentNo);

    db::Connection& month = *gMainConnection;
    const db::DateTime date = ReceivingDate();
    // This must come before the IsReceived test, since the row being corrected is itself stored
    // and would be turned away as a duplicate. The numbers are compared as text, so 1234 matches a
    // grid cell holding "1234".
    if (edited_ && edited_->origin == code.origin && edited_->number == std::to_string(code.consignmentNo)) {
        // The same document typed again: its remarks and reason change.
        const ReceivedRowKey row{date, edited_->branch, edited_->serialNo};
        // The key was copied out first because edited_ can't be read after the reset. Clearing it
        // makes the next scan an ordinary new one.
        edited_.reset();
        ReceivedDocument again;
        again.consignmentNo = code.consignmentNo;
        again.remarks = txtRemarks.text();
        again.branch = BranchCode();
        again.reasonCode = TrimBlanks(txtReasonCode.text());
        ReenterReceivedDocument(month, row, again);
        LoadReceivedDocs();
        return EndScan();
    }
    // A document already received on this date adds no second row. A correction in progress is
    // dropped too, so the next scan adds instead of replacing.
    if (IsReceived(month, date, code.origin, code.consignmentNo)) {
        edited_.reset();
        return EndScan();
    }
    // The order matters: GetDocStatus sets the status from the day count, then the run sheet
    // reason may override it. One day with reason "MR" goes from "To Branch" to "MISROUTE".
    scanStatus_.clear();
    GetDocStatus();
    GetRunsheetReasonAndMobile();
    ReceivedDocument document;
    document.date = date;
    document.branch = BranchCode();
    document.origin = code.origin;
    document.consignmentNo = code.consignmentNo;
    document.receivedBy = TrimBlanks(txtReceivedBy.text());
    document.remarks = txtRemarks.text();
    document.totalDocs = labelNumber(lblDocs.caption());
    document.status = scanStatus_;
    // Read from the box again, not from the reason checked above, because the run sheet lookup may
    // have replaced it.
    document.reasonCode = TrimBlanks(txtReasonCode.text());
    document.mobileNo = TrimBlanks(txtMobileNo.text());
    // F2 was used but a different document was typed: it takes the place of the row taken up,
    // under that row's branch and serial number as key.
    if (edited_) {
        const ReceivedRowKey row{date, edited_->branch, edited_->serialNo};
        edited_.reset();
        if (!ReplaceReceivedDocument(month, row, document))
            return EndScan();
    } else {
        LoadNextSerialNo();
        const std::optional<int> serial = AddReceivedDocument(month, document, gMachineId, gUserName);
        // Another PC stored the document since the test above.
        if (!serial)
            return EndScan();
        // Kept for SelectGrid, which looks for this row, and for DeleteGridRow, which shows the
        // number again.
        lastSerialSaved_ = *serial;
        lblSerialNoValue.setCaption(std::to_string(*serial));
    }
    lblStatus.setCaption(scanStatus_);
    LoadReceivedDocs();
    if (chkNonDel.checked())
        LoadPendingNonDeliveryDocs();
    EndScan();
}

// The label ends in one of three states: "*" when no sent message is found, blank when one is
// found without a time, otherwise the local time of sending.
void frmBranchNonDelvyEntry::ShowSmsStatus(const std::string& origin, std::int64_t consignmentNo) {
    db::Recordset rows = gMainConnection->query(kSmsSent, {origin, consignmentNo});
    if (rows.eof())
        return;
    const db::Value sent = rows.field(0);
    lblSmsStatus.setCaption(sent.isNull() ? ""
                                          : ui::formatDateTime(runsheet::ToLocal(sent.asDateTime()),
                                                               "dd-MMM-yyyy HH:mm:ss"));
}

void frmBranchNonDelvyEntry::GetDocStatus() {
    db::Recordset rows = gMainConnection->query(kNonDeliveryDays, {scanConsignmentNo_, scanOrigin_});
    scanDays_ = rows.eof() || rows.field(0).isNull() ? 0 : static_cast<int>(rows.field(0).asInteger());
    lblNoOfDays.setCaption(std::to_string(scanDays_));
    scanStatus_ = scanDays_ < kReturnAfterDays ? "To Branch" : "Return";
}

// Looks only at the run sheet of the receiving date. Without a row there, the status from the day
// count and the typed reason both stay.
void frmBranchNonDelvyEntry::GetRunsheetReasonAndMobile() {
    db::Recordset rows =
        gMainConnection->query(kReasonAndMobile, {scanConsignmentNo_, scanOrigin_, ReceivingDate()});
    if (rows.eof())
        return;
    const std::string reason = rows.field(0).asText();
    const std::string mobile = TrimBlanks(rows.field(1).asText());
    // A lone "-" on the run sheet is treated as no mobile number.
    txtMobileNo.setText(mobile == "-" ? "" : mobile);
    if (reason == "MR")
        scanStatus_ = "MISROUTE";
    else if (reason == "PR")
        scanStatus_ = "Return";
    // With the lock ticked the typed reason is kept and stored, though the run sheet reason has
    // still decided the status above.
    if (!chkReasonLock.checked())
        txtReasonCode.setText(reason);
}

// F3: the grid with the row of the last document saved current.
void frmBranchNonDelvyEntry::SelectGrid() {
    // Row 0 is skipped as the heading, and row 1 is the fallback when the last saved serial number
    // isn't in the grid.
    int current = 1;
    for (int row = 1; row < msgGrid.rows(); ++row) {
        if (msgGrid.textMatrix(row, 0) == std::to_string(lastSerialSaved_)) {
            current = row;
            break;
        }
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    msgGrid.setRow(current);
    msgGrid.setFocus();
    fraIndicator.setVisible(true);
    ShowKeyHelp(true);
}

// Takes the current row up for correction without storing anything: edited_ remembers its key and
// document, the boxes get its values, and the next Scan decides between correcting and replacing.
void frmBranchNonDelvyEntry::EditGridRow() {
    const int row = msgGrid.row();
    if (row < 1 || row >= msgGrid.rows() || TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    const std::string branch = msgGrid.textMatrix(row, 3);
    if (!getBranchName(branch)) {
        app().msgBox("Invalid Branch Code ......", ui::MsgIcon::Information);
        msgGrid.setFocus();
        return;
    }
    edited_ = EditedRow{static_cast<int>(labelNumber(msgGrid.textMatrix(row, 0))), TrimBlanks(msgGrid.textMatrix(row, 1)),
                        TrimBlanks(msgGrid.textMatrix(row, 2)), TrimBlanks(branch)};
    // Origin and number are joined as they would be typed, so pressing on without changing them
    // leads Scan to the same document and only its remarks, branch and reason are sent.
    txtConsignmentNo.setText(edited_->origin + edited_->number);
    lblBranchCode.setCaption(edited_->branch);
    txtRemarks.setText(msgGrid.textMatrix(row, 4));
    txtReasonCode.setText(msgGrid.textMatrix(row, 6));
    ShowKeyHelp(false);
    txtConsignmentNo.setFocus();
}

void frmBranchNonDelvyEntry::DeleteGridRow() {
    const int row = msgGrid.row();
    if (row < 1 || row >= msgGrid.rows() || TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    const ui::MsgResult answer = app().msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName,
                                              ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        ShowKeyHelp(false);
        msgGrid.setFocus();
        return;
    }
    // The stored row is addressed by date, branch and serial number, so the date picker must still
    // show the date the grid was loaded for.
    const ReceivedRowKey key{ReceivingDate(), TrimBlanks(msgGrid.textMatrix(row, 3)),
                             static_cast<int>(labelNumber(msgGrid.textMatrix(row, 0)))};
    DeleteReceivedDocument(*gMainConnection, key, TrimBlanks(msgGrid.textMatrix(row, 1)),
                           labelNumber(msgGrid.textMatrix(row, 2)));
    // Both lists are read again after the deletion, the pending one only while its box is ticked.
    LoadReceivedDocs();
    if (chkNonDel.checked())
        LoadPendingNonDeliveryDocs();
    lblSerialNoValue.setCaption(std::to_string(lastSerialSaved_));
    ShowKeyHelp(false);
    txtConsignmentNo.setFocus();
}

} // namespace despatchly::nondelivery
