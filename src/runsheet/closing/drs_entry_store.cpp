/*
 * Writes the results of a returned run sheet to the month's database. WriteDrsLineOutcome records
 * one consignment, its DrsLineWrite choosing between the short update, the full update, and the
 * full update plus a return scan and the settling of its scan row; CloseDeliveredLines fills in
 * the lines left without a reason. Both functions commit their statements as one transaction, and
 * an argument list has to keep the order of the question marks in its statement.
 */
#include "runsheet/closing/drs_entry_store.h"

#include <string_view>

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kWriteOutcome =
    "UPDATE RunsheetDetails SET DeliveryStatus = ?, ReasonCode = ?, RCode = ?, COD_AMOUNT = ?, "
    "ND_Transfer_Status = 0, BranchCode = ?, ReturnPODDate = ?, PODScanTime = ?, Mobile_No = ?, SMS_STATUS = ?, "
    "SMS_SENT = 0 WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetNo = ? AND RunsheetDate = ?";
// Leaves the branch, return date, scan time, mobile number and SMS fields as an earlier write
// stored them.
constexpr std::string_view kWriteReason =
    "UPDATE RunsheetDetails SET DeliveryStatus = ?, ReasonCode = ?, RCode = ?, COD_AMOUNT = ?, "
    "ND_Transfer_Status = 0 WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetNo = ? AND RunsheetDate = ?";
// The first return scan of a consignment on its run sheet date stays.
constexpr std::string_view kReturnScan =
    "INSERT INTO tbl_DRS_Entry (EntryDate, RunsheetDate, RunsheetNo, Origin, ConsignmentNo, Received_By, TotNoDocs, "
    "Reason, DRS_ScanTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW()) ON CONFLICT DO NOTHING";
constexpr std::string_view kScanDealtWith =
    "UPDATE tbl_DRS_TIME_NON_DELVY_CONNO SET SCAN_STATUS = 1, MODIUSER = ?, MODIDATE = SERVER_NOW(), "
    "MODIMACHINE = CLIENT_HOST() WHERE DRS_DATE = ? AND RS_NO = ? AND CONSIGNMENTNO = ?";
// Null and empty reasons both count as open. Lines that already carry a reason are not touched, so
// a second close of the same run sheet changes nothing.
constexpr std::string_view kCloseLines =
    "UPDATE RunsheetDetails SET ReturnPODDate = ?, PODScanTime = ?, DRS_ReceivedBy = ?, ReasonCode = 'DE', "
    "BranchCode = ? WHERE RunsheetNo = ? AND RunsheetDate = ? AND (ReasonCode IS NULL OR ReasonCode = '')";

} // namespace

void WriteDrsLineOutcome(db::Connection& month, const DrsLineOutcome& o, DrsLineWrite write) {
    db::Transaction transaction(month);
    if (write == DrsLineWrite::ReasonOnly) {
        // The reason is bound twice, for ReasonCode and for RCode.
        month.execute(kWriteReason, {o.status, o.reason, o.reason, o.codAmount, o.consignmentNo, o.origin,
                                     o.runsheetNo, o.runsheetDate});
    } else {
        month.execute(kWriteOutcome, {o.status, o.reason, o.reason, o.codAmount, o.branch, o.drsDate, o.scanTime,
                                      o.mobile, o.hasMobile ? 1 : 0, o.consignmentNo, o.origin, o.runsheetNo,
                                      o.runsheetDate});
    }
    if (write == DrsLineWrite::OutcomeAndReturnScan) {
        month.execute(kReturnScan, {o.drsDate, o.runsheetDate, o.runsheetNo, o.origin, o.consignmentNo, o.receivedBy,
                                    o.documents, o.reason});
        // Matches on the code as typed, because that table's rows hold it unsplit.
        month.execute(kScanDealtWith, {o.user, o.runsheetDate, o.runsheetNo, o.scannedCode});
    }
    transaction.commit();
}

void CloseDeliveredLines(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                         const db::DateTime& drsDate, const std::string& scanTime, const std::string& receivedBy,
                         const std::string& branch) {
    db::Transaction transaction(month);
    month.execute(kCloseLines, {drsDate, scanTime, receivedBy, branch, runsheetNo, runsheetDate});
    transaction.commit();
}

} // namespace despatchly::runsheet
