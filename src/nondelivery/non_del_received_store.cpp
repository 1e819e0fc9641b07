/*
 * Adds, changes and deletes the received document rows while keeping their serials free of gaps.
 * Each write opens a transaction, takes the lock of the run sheet date, makes its checks and
 * changes under that lock, and commits last. A return before the commit means that nothing is
 * stored. The commit goes through CommitOrReadBack with a query that finds the rows as the write
 * leaves them, so each write statement has a matching read-back that must change along with it.
 */
#include "nondelivery/non_del_received_store.h"

#include "common/deletion_log.h"
#include "platform/db/lost_commit.h"
#include "platform/db/recordset.h"

#include <cstdio>

namespace despatchly::nondelivery {

namespace {

// The first use of a name inserts its row and later uses raise its counter. Either way the row is
// written, and that is what makes a second transaction on the same name wait. The count itself is
// not read here.
constexpr std::string_view kTakeLock =
    "INSERT INTO Run_NonDel_Received_Lock (LockName, Taken) VALUES (?, 1) "
    "ON CONFLICT (LockName) DO UPDATE SET Taken = Run_NonDel_Received_Lock.Taken + 1";
constexpr std::string_view kReceived = "SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo = ? "
                                       "AND Origin = ? AND Received_Date = ?";
constexpr std::string_view kHighestSerial =
    "SELECT MAX(SerialNo) FROM Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ?";
constexpr std::string_view kInsert =
    "INSERT INTO Run_NonDel_Received_Details (Received_Date, BranchCode, SerialNo, Origin, ConsignmentNo, ReceivedBy, "
    "Remarks, Machine_Id, Create_User, Create_Date, Total_Docs, Doc_Status, ReasonCode, Mobile_No) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), ?, ?, ?, ?)";
// BranchCode stands here twice: the new value in SET and the old key in WHERE. The origin is not
// changed.
constexpr std::string_view kReenter =
    "UPDATE Run_NonDel_Received_Details SET ConsignmentNo = ?, Remarks = ?, BranchCode = ?, ReasonCode = ? "
    "WHERE BranchCode = ? AND Received_Date = ? AND SerialNo = ?";
constexpr std::string_view kReplace =
    "UPDATE Run_NonDel_Received_Details SET Origin = ?, ConsignmentNo = ?, BranchCode = ?, ReceivedBy = ?, "
    "Remarks = ?, Doc_Status = ?, ReasonCode = ? WHERE BranchCode = ? AND Received_Date = ? AND SerialNo = ?";
constexpr std::string_view kDelete =
    "DELETE FROM Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ? AND SerialNo = ?";
constexpr std::string_view kRenumber = "UPDATE Run_NonDel_Received_Details SET SerialNo = ? "
                                       "WHERE BranchCode = ? AND Received_Date = ? AND SerialNo = ?";
// The rows as the writes above leave them, for a commit whose answer was
// lost: a row under its key holding what was written, or the document gone
// from the date.
constexpr std::string_view kAdded =
    "SELECT 1 FROM Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ? AND SerialNo = ? "
    "AND Origin = ? AND ConsignmentNo = ? AND Machine_Id = ?";
// Looks under the new branch, because the update may have moved the row away from the branch in
// its old key.
constexpr std::string_view kReentered =
    "SELECT 1 FROM Run_NonDel_Received_Details WHERE ConsignmentNo = ? AND Remarks = ? AND BranchCode = ? "
    "AND ReasonCode = ? AND Received_Date = ? AND SerialNo = ?";
constexpr std::string_view kReplaced =
    "SELECT 1 FROM Run_NonDel_Received_Details WHERE Origin = ? AND ConsignmentNo = ? AND BranchCode = ? "
    "AND ReceivedBy = ? AND Remarks = ? AND Doc_Status = ? AND ReasonCode = ? AND Received_Date = ? AND SerialNo = ?";
constexpr std::string_view kGone =
    "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Run_NonDel_Received_Details WHERE ConsignmentNo = ? AND Origin = ? "
    "AND Received_Date = ?)";
constexpr const char* kDeletionEntryType = "Branch NonDelvy Receiving";

// The lock of a run sheet date, taken for the rest of the open transaction.
void lockDate(db::Connection& month, const db::DateTime& date) {
    // The name holds the date without a branch, as a document may stand once a date over all
    // branches; a lock per branch would let two branches store the same one together.
    char text[24];
    std::snprintf(text, sizeof text, "NDR %04d-%02d-%02d", date.year, date.month, date.day);
    month.execute(kTakeLock, {std::string(text)});
}

} // namespace

bool IsReceived(db::Connection& month, const db::DateTime& date, const std::string& origin,
                std::int64_t consignmentNo) {
    // COUNT gives one row even when nothing matches, so the field is read without a test for the
    // end.
    return month.query(kReceived, {consignmentNo, origin, date.dateOnly()}).field(0).asInteger() > 0;
}

int HighestReceivedSerial(db::Connection& month, const db::DateTime& date, const std::string& branch) {
    db::Recordset rows = month.query(kHighestSerial, {date.dateOnly(), branch});
    // MAX over no rows gives a single row holding null, which becomes 0 here, so the first
    // document of a branch gets serial 1.
    return rows.eof() || rows.field(0).isNull() ? 0 : static_cast<int>(rows.field(0).asInteger());
}

std::optional<int> AddReceivedDocument(db::Connection& month, const ReceivedDocument& d, const std::string& machineId,
                                       const std::string& user) {
    db::Transaction transaction(month);
    // The lock comes before both reads below. Without it two PCs could each find the document
    // absent, read 4 as the highest serial and both write 5.
    lockDate(month, d.date);
    if (IsReceived(month, d.date, d.origin, d.consignmentNo))
        return std::nullopt;
    const int serial = HighestReceivedSerial(month, d.date, d.branch) + 1;
    month.execute(kInsert, {d.date.dateOnly(), d.branch, serial, d.origin, d.consignmentNo, d.receivedBy, d.remarks,
                            machineId, user, d.totalDocs, d.status, d.reasonCode, d.mobileNo});
    // The machine id is part of the read-back, so a row that another PC stored under this serial
    // is not taken for this one.
    db::CommitOrReadBack(month, {kAdded, {d.date.dateOnly(), d.branch, serial, d.origin, d.consignmentNo, machineId}},
                         [&] { transaction.commit(); });
    return serial;
}

// Date and old branch come from the row's key, the new values from d; d.date is not used. A key
// that matches no row updates nothing and gives false.
bool ReenterReceivedDocument(db::Connection& month, const ReceivedRowKey& row, const ReceivedDocument& d) {
    db::Transaction transaction(month);
    lockDate(month, row.date);
    if (month.execute(kReenter, {d.consignmentNo, d.remarks, d.branch, d.reasonCode, row.branch, row.date.dateOnly(),
                                 row.serialNo}) == 0)
        return false;
    db::CommitOrReadBack(month,
                         {kReentered, {d.consignmentNo, d.remarks, d.branch, d.reasonCode, row.date.dateOnly(),
                                       row.serialNo}},
                         [&] { transaction.commit(); });
    return true;
}

bool ReplaceReceivedDocument(db::Connection& month, const ReceivedRowKey& row, const ReceivedDocument& d) {
    db::Transaction transaction(month);
    lockDate(month, row.date);
    // The count includes the row about to be replaced, so giving the document that already stands
    // there is refused too; ReenterReceivedDocument is the way to retype it.
    if (IsReceived(month, row.date, d.origin, d.consignmentNo))
        return false;
    if (month.execute(kReplace, {d.origin, d.consignmentNo, d.branch, d.receivedBy, d.remarks, d.status, d.reasonCode,
                                 row.branch, row.date.dateOnly(), row.serialNo}) == 0)
        return false;
    // The read-back leaves out the old branch, since the row now stands under d.branch.
    db::CommitOrReadBack(month,
                         {kReplaced, {d.origin, d.consignmentNo, d.branch, d.receivedBy, d.remarks, d.status,
                                      d.reasonCode, row.date.dateOnly(), row.serialNo}},
                         [&] { transaction.commit(); });
    return true;
}

bool DeleteReceivedDocument(db::Connection& month, const ReceivedRowKey& row, const std::string& origin,
                            std::int64_t consignmentNo) {
    db::Transaction transaction(month);
    lockDate(month, row.date);
    // The delete runs before the log, so its row count decides whether there is anything to log.
    if (month.execute(kDelete, {row.date.dateOnly(), row.branch, row.serialNo}) == 0)
        return false;
    common::LogDeletedConsignment(row.date.dateOnly(), origin, static_cast<double>(consignmentNo), "",
                                  kDeletionEntryType);
    // One row at a time upwards, so the key never holds two rows of a serial.
    const int highest = HighestReceivedSerial(month, row.date, row.branch);
    // With serials 1 to 5 and 3 deleted, 4 becomes 3 and then 5 becomes 4. Going downwards, 5
    // would meet the 4 that is still there. When the last serial was deleted, highest is below the
    // start and the loop does not run.
    for (int serial = row.serialNo + 1; serial <= highest; ++serial)
        month.execute(kRenumber, {serial - 1, row.branch, row.date.dateOnly(), serial});
    // Asks for the document and not for the serial, because after the renumbering the deleted
    // serial may belong to the next document.
    db::CommitOrReadBack(month, {kGone, {consignmentNo, origin, row.date.dateOnly()}}, [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::nondelivery
