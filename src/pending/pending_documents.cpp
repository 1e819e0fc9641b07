/*
 * Reads and changes the numbered documents of one date in whichever table the caller names.
 * Adding, editing and deleting follow one pattern: open a transaction, take the date's lock,
 * check, write and commit. A return before the commit leaves the data as it was. Adding takes the
 * next serial, and deleting moves the later ones down to close the gap.
 */
#include "pending/pending_documents.h"

#include "common/deletion_log.h"
#include "local/local_manifest_lines.h"
#include "platform/db/recordset.h"

namespace despatchly::pending {

namespace {

// The table name in the prefix keeps the locks of the two tables apart for the same date.
std::string lockPrefix(const DocumentTable& table) { return table.name + " "; }

// A table name cannot be a bound parameter, so it is joined in as text and must be one of the
// known names. The head has to end with a space and the tail to begin with one.
std::string sql(const DocumentTable& table, std::string_view head, std::string_view tail) {
    return std::string(head) + table.name + std::string(tail);
}

} // namespace

int HighestSerialNo(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                    const std::string& branch) {
    db::Recordset rows = month.query(sql(table, "SELECT MAX(SerialNo) FROM ", " WHERE PendingDate = ? AND BranchCode = ?"),
                                     {date.dateOnly(), branch});
    // MAX over no rows still yields one row, holding null; that becomes 0, so the first document
    // gets serial 1.
    return rows.eof() || rows.field(0).isNull() ? 0 : static_cast<int>(rows.field(0).asInteger());
}

bool DocumentEntered(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                     const std::string& origin, std::int64_t consignmentNo) {
    // COUNT yields a row even when nothing matches, so the field is read without an eof test.
    return month
               .query(sql(table, "SELECT COUNT(*) FROM ", " WHERE ConsignmentNo = ? AND Origin = ? AND PendingDate = ?"),
                      {consignmentNo, origin, date.dateOnly()})
               .field(0)
               .asInteger() > 0;
}

std::vector<PendingDocument> DocumentsOf(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                                         const std::string& branch) {
    std::vector<PendingDocument> documents;
    for (db::Recordset rows = month.query(sql(table, "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Remarks FROM ",
                                              " WHERE PendingDate = ? AND BranchCode = ? ORDER BY SerialNo"),
                                          {date.dateOnly(), branch});
         !rows.eof(); rows.moveNext())
        documents.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                             rows.field(2).asInteger(), rows.field(3).asText(), rows.field(4).asText()});
    return documents;
}

int AddDocument(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                const PendingDocument& document, const std::string& machineId, const std::string& user) {
    db::Transaction transaction(month);
    // The lock comes before the duplicate test and the serial. Without it, two PCs could both read
    // 4 as the highest serial and both store 5.
    local::LockLocalDate(month, lockPrefix(table), date);
    if (DocumentEntered(table, month, date, document.origin, document.consignmentNo))
        return 0;
    const int serial = HighestSerialNo(table, month, date, document.branch) + 1;
    month.execute(sql(table, "INSERT INTO ",
                      " (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, Remarks, MachineId, CreateUser, "
                      "CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW())"),
                  {date.dateOnly(), document.origin, document.consignmentNo, document.branch, serial, document.remarks,
                   machineId, user});
    transaction.commit();
    return serial;
}

bool EditDocument(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                  const PendingDocument& picked, const PendingDocument& values, bool codeChanged,
                  const std::string& user) {
    db::Transaction transaction(month);
    local::LockLocalDate(month, lockPrefix(table), date);
    // `codeChanged` must be false when origin and number are unchanged, or the test would find the
    // picked document itself and refuse the edit.
    if (codeChanged && DocumentEntered(table, month, date, values.origin, values.consignmentNo))
        return false;
    // The new values are set, while the row is found by the picked ones. If it no longer matches
    // them, no row is rewritten and the answer is false.
    const long long rewritten = month.execute(
        sql(table, "UPDATE ",
            " SET Origin = ?, ConsignmentNo = ?, BranchCode = ?, Remarks = ?, ModiUser = ?, "
            "ModiDate = SERVER_NOW() WHERE PendingDate = ? AND BranchCode = ? AND SerialNo = ? AND Origin = ? "
            "AND ConsignmentNo = ?"),
        {values.origin, values.consignmentNo, values.branch, values.remarks, user, date.dateOnly(), picked.branch,
         picked.serialNo, picked.origin, picked.consignmentNo});
    transaction.commit();
    return rewritten > 0;
}

void DeleteDocument(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                    const PendingDocument& document, const std::string& entryType) {
    db::Transaction transaction(month);
    local::LockLocalDate(month, lockPrefix(table), date);
    // Only while the serial still holds the document the list showed: after
    // another PC's delete it names the next document.
    if (month.execute(sql(table, "DELETE FROM ",
                          " WHERE PendingDate = ? AND BranchCode = ? AND SerialNo = ? AND Origin = ? "
                          "AND ConsignmentNo = ?"),
                      {date.dateOnly(), document.branch, document.serialNo, document.origin,
                       document.consignmentNo}) == 0)
        return;
    // Logged only once the delete has hit a row, so a document already gone leaves no log entry.
    common::LogDeletedConsignment(date.dateOnly(), document.origin, static_cast<double>(document.consignmentNo), "",
                                  entryType);
    // After serial 3 of 5 is deleted, 4 becomes 3 and 5 becomes 4, and the next document added
    // gets 5. The delete must come first, so that the serial is free.
    month.execute(sql(table, "UPDATE ",
                      " SET SerialNo = SerialNo - 1 WHERE PendingDate = ? AND BranchCode = ? AND SerialNo > ?"),
                  {date.dateOnly(), document.branch, document.serialNo});
    transaction.commit();
}

} // namespace despatchly::pending
