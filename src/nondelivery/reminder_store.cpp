/*
 * Stores a reminder in one transaction: take the lock row, look for a duplicate, insert the
 * register row, mark the run sheet line if there is one, commit. The SQL texts bind by position,
 * so the value lists in StoreReminder must keep the order of their question marks.
 */
#include "nondelivery/reminder_store.h"

#include "platform/db/lost_commit.h"

namespace despatchly::nondelivery {

namespace {

// Taking the row waits for any other PC storing a reminder to commit.
constexpr const char* kTakeLock =
    "INSERT INTO tab_NonDeliveryLock (LockName, Taken) VALUES ('Remainder', 1) "
    "ON CONFLICT (LockName) DO UPDATE SET Taken = tab_NonDeliveryLock.Taken + 1";
constexpr const char* kExists =
    "SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ? LIMIT 1";
// CreateDate comes from the server's clock, while the line's ModiDate is handed in by the caller.
constexpr const char* kInsert =
    "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, FromAddr1, "
    "ToAddr1, ReasonCode, Status, RemainderNo, CreateUser, CreateDate) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW())";
// The reminder once its commit was made.
constexpr const char* kStored = "SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ? AND NDDate = ? AND ConsignNo = ?";
constexpr const char* kMarkLine =
    "UPDATE RunsheetDetails SET ModiUser = ?, ModiDate = ?, DeliveryStatus = 'N', ReasonCode = ? "
    "WHERE SerialNo = ? AND RunsheetNo = ? AND RunsheetDate = ?";

} // namespace

ReminderStored StoreReminder(db::Connection& connection, const ReminderRow& row,
                             const std::optional<MarkedLine>& line) {
    db::Transaction transaction(connection);
    // The lock comes before the duplicate test; the other way round, two PCs could both find no
    // row and both insert.
    connection.execute(kTakeLock);
    if (!connection.query(kExists, {row.ndDate, row.consignNo, row.destination}).eof())
        return ReminderStored::AlreadyExists;
    connection.execute(kInsert, {row.referenceNo, row.ndDate, row.consignNo, row.destination, row.branchCode,
                                 row.bookingDate, row.fromAddr1, row.toAddr1, row.reasonCode, row.status,
                                 row.remainderNo, row.createUser});
    if (line)
        connection.execute(kMarkLine, {line->modiUser, line->modiDate, row.reasonCode, line->serialNo,
                                       line->runsheetNo, row.ndDate});
    // kStored also asks for the reference number, so another PC's row for the same consignment and
    // day is not taken for this one.
    db::CommitOrReadBack(connection, {kStored, {row.referenceNo, row.ndDate, row.consignNo}},
                         [&] { transaction.commit(); });
    return ReminderStored::Stored;
}

} // namespace despatchly::nondelivery
