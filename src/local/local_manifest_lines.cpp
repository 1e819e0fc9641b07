/*
 * Stores, numbers and lists the lines of the local registers, with one set of functions serving
 * each table through its LineTable. Serials count up within a date and branch, and a new line
 * takes the highest plus one. That number and the duplicate test hold only under the date's lock,
 * so AddLocalLine opens a transaction, locks, tests, numbers, inserts and then commits. The
 * closing up, the highest serial and the lock are also what corrections of stored lines are built
 * on.
 */
#include "local/local_manifest_lines.h"

#include "platform/db/lost_commit.h"
#include "platform/db/recordset.h"

#include <cstdio>

namespace despatchly::local {

namespace {

// The first taker of a name inserts its row and later ones raise the count. Either way the row is
// written, so a second transaction taking the same name waits until the first one ends.
constexpr std::string_view kTakeLock =
    "INSERT INTO Run_LocalManifestLock (LockName, Taken) VALUES (?, 1) "
    "ON CONFLICT (LockName) DO UPDATE SET Taken = Run_LocalManifestLock.Taken + 1";

// The prefix followed by the date, as in 2024-03-07. The time of day is left out, so every moment
// of a day gives the same name.
std::string lockName(std::string_view prefix, const db::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return std::string(prefix) + text;
}

// The statement text with the register's table named after `head`.
std::string on(const LineTable& table, std::string_view head, std::string_view tail) {
    std::string sql(head);
    sql += table.name;
    sql += tail;
    return sql;
}

// The lines of the consignment on the date outside `branch`, highest serial
// first, so closing one branch up leaves the serials still to move intact.
struct Placed {
    std::string branch;
    int serialNo;
};
std::vector<Placed> linesElsewhere(const LineTable& table, db::Connection& month, const LocalManifestLine& line) {
    std::vector<Placed> lines;
    for (db::Recordset rows = month.query(on(table, "SELECT BranchCode, SerialNo FROM ",
                                             " WHERE ManifestDate = ? AND Origin = ? AND ConsignmentNo = ? "
                                             "AND BranchCode <> ? ORDER BY SerialNo DESC"),
                                          {line.date.dateOnly(), line.origin, line.consignmentNo, line.branch});
         !rows.eof(); rows.moveNext())
        lines.push_back({rows.field(0).asText(), static_cast<int>(rows.field(1).asInteger())});
    return lines;
}

// The incoming document's lines of the date, in every branch, into the
// receiving one.
void gatherIncoming(const LineTable& table, db::Connection& month, const LocalManifestLine& line,
                    const std::string& user, const db::DateTime& now) {
    for (const Placed& other : linesElsewhere(table, month, line)) {
        // The new line is already in the receiving branch, so gathered lines are numbered after
        // it. If it was stored as 5, the first gathered line becomes 6.
        const int serial = HighestSerialNo(table, month, line.date, line.branch) + 1;
        month.execute(on(table, "UPDATE ", " SET BranchCode = ?, SerialNo = ? WHERE ManifestDate = ? "
                                           "AND BranchCode = ? AND SerialNo = ?"),
                      {line.branch, serial, line.date.dateOnly(), other.branch, other.serialNo});
        // Runs once the line has left the branch; otherwise its follower would slide onto the same
        // serial and the update above would take both.
        CloseUpSerials(table, month, line.date, other.branch, other.serialNo);
    }
    // Stamps every line of the document on the date, the newly inserted one included, not just
    // those that moved.
    month.execute(on(table, "UPDATE ", " SET ModiUser = ?, ModiDate = ? WHERE ManifestDate = ? AND Origin = ? "
                                       "AND ConsignmentNo = ?"),
                  {user, now, line.date.dateOnly(), line.origin, line.consignmentNo});
}

} // namespace

// Needs an open transaction around it, as the lock lasts only as long as the transaction that
// wrote the row.
void LockLocalDate(db::Connection& month, std::string_view prefix, const db::DateTime& date) {
    month.execute(kTakeLock, {lockName(prefix, date)});
}

// One lock covers all branches of the register's date, because duplicate tests and moves reach
// across branches.
void LockRegisterDate(const LineTable& table, db::Connection& month, const db::DateTime& date) {
    LockLocalDate(month, table.lockPrefix, date);
}

void CloseUpSerials(const LineTable& table, db::Connection& month, const db::DateTime& date,
                    const std::string& branch, int serialNo) {
    month.execute(on(table, "UPDATE ", " SET SerialNo = SerialNo - 1 WHERE ManifestDate = ? AND BranchCode = ? "
                                       "AND SerialNo > ?"),
                  {date.dateOnly(), branch, serialNo});
}

bool OnLocalManifest(db::Connection& month, const db::DateTime& date, const std::string& origin,
                     std::int64_t consignmentNo) {
    db::Recordset rows =
        month.query("SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?",
                    {consignmentNo, origin, date.dateOnly()});
    return rows.field(0).asInteger() > 0;
}

// The two kinds of register differ in scope. On the manifest a consignment counts as listed when
// any branch has it that date, and `branch` is ignored; on a misroute register only the given
// branch counts, so the same document may be entered for another one.
bool AlreadyListed(const LineTable& table, db::Connection& month, const db::DateTime& date, const std::string& branch,
                   const std::string& origin, std::int64_t consignmentNo) {
    if (!table.misroute)
        return OnLocalManifest(month, date, origin, consignmentNo);
    db::Recordset rows = month.query(on(table, "SELECT COUNT(*) FROM ",
                                        " WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ? AND BranchCode = ?"),
                                     {consignmentNo, origin, date.dateOnly(), branch});
    return rows.field(0).asInteger() > 0;
}

// MAX over no lines still yields a row, holding null. That becomes 0, so the first line of a
// branch gets serial 1.
int HighestSerialNo(const LineTable& table, db::Connection& month, const db::DateTime& date,
                    const std::string& branch) {
    db::Recordset rows = month.query(on(table, "SELECT MAX(SerialNo) FROM ", " WHERE ManifestDate = ? AND BranchCode = ?"),
                                     {date.dateOnly(), branch});
    return rows.eof() || rows.field(0).isNull() ? 0 : static_cast<int>(rows.field(0).asInteger());
}

long long CountLines(const LineTable& table, db::Connection& month, const db::DateTime& date,
                     const std::string& branch) {
    db::Recordset rows = month.query(on(table, "SELECT COUNT(*) FROM ", " WHERE ManifestDate = ? AND BranchCode = ?"),
                                     {date.dateOnly(), branch});
    return rows.field(0).asInteger();
}

// Unlike HighestSerialNo, this looks only at the machine's own lines and tells "none" apart as
// nullopt. If the machine stored 4 and another one 5, the result is 4.
std::optional<int> NewestSerialOfMachine(const LineTable& table, db::Connection& month, const db::DateTime& date,
                                         const std::string& branch, const std::string& machineId) {
    db::Recordset rows = month.query(
        on(table, "SELECT MAX(SerialNo) FROM ", " WHERE ManifestDate = ? AND BranchCode = ? AND MachineId = ?"),
        {date.dateOnly(), branch, machineId});
    if (rows.eof() || rows.field(0).isNull())
        return std::nullopt;
    return static_cast<int>(rows.field(0).asInteger());
}

// Newest first by serial. A `limit` of 0 or less lists all the lines. MisrouteType is the eighth
// column and is selected only for a misroute register, so field 7 may be read only there;
// elsewhere the type stays empty. A null weight is listed as 0.
std::vector<ListedLine> MachineLines(const LineTable& table, db::Connection& month, const db::DateTime& date,
                                     const std::string& branch, const std::string& machineId, int limit) {
    std::string sql = on(table,
                         table.misroute ? "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Weight, Remarks, "
                                          "DOC_STATUS, MisrouteType FROM "
                                        : "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Weight, Remarks, "
                                          "DOC_STATUS FROM ",
                         " WHERE ManifestDate = ? AND BranchCode = ? AND MachineId = ? ORDER BY SerialNo DESC");
    db::Params params{date.dateOnly(), branch, machineId};
    if (limit > 0) {
        sql += " LIMIT ?";
        params.emplace_back(limit);
    }
    std::vector<ListedLine> lines;
    for (db::Recordset rows = month.query(sql, params); !rows.eof(); rows.moveNext())
        lines.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                         rows.field(2).asInteger(), rows.field(3).asText(),
                         rows.field(4).isNull() ? 0.0 : rows.field(4).asDouble(), rows.field(5).asText(),
                         rows.field(6).asText(), table.misroute ? rows.field(7).asText() : std::string()});
    return lines;
}

std::optional<int> AddLocalLine(const LineTable& table, db::Connection& month, const LocalManifestLine& line,
                                const std::string& machineId, const std::string& user, const db::DateTime& now) {
    db::Transaction transaction(month);
    LockRegisterDate(table, month, line.date);
    // Leaves before anything is inserted, so a refused document uses up no serial.
    if (AlreadyListed(table, month, line.date, line.branch, line.origin, line.consignmentNo))
        return std::nullopt;
    const int serial = HighestSerialNo(table, month, line.date, line.branch) + 1;
    // The order follows the column lists below. MisrouteType stands last there so that it can
    // simply be appended.
    db::Params values{line.date.dateOnly(), line.origin, line.consignmentNo, line.branch, serial,
                      db::Decimal::fromDouble(line.weight, 3), line.remarks, machineId, user, now, line.status};
    if (table.misroute)
        values.push_back(line.type);
    month.execute(on(table, "INSERT INTO ",
                     table.misroute ? " (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, Remarks, "
                                      "MachineId, CreateUser, CreateDate, DOC_STATUS, MisrouteType) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                    : " (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, Remarks, "
                                      "MachineId, CreateUser, CreateDate, DOC_STATUS) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  values);
    // Runs after the insert and in the same transaction, so the document is never seen stored here
    // with its other lines still elsewhere. Only other branches are closed up, so `serial` still
    // names the new line for the read-back and the return value.
    if (table.misroute && line.type == kIncoming)
        gatherIncoming(table, month, line, user, now);
    // A commit whose answer was lost is made once this PC's line is there.
    const std::string stored = on(table, "SELECT 1 FROM ",
                                  " WHERE ManifestDate = ? AND BranchCode = ? AND Origin = ? AND ConsignmentNo = ? "
                                  "AND SerialNo = ? AND MachineId = ?");
    db::CommitOrReadBack(month, {stored, {line.date.dateOnly(), line.branch, line.origin, line.consignmentNo, serial,
                                          machineId}},
                         [&] { transaction.commit(); });
    return serial;
}

} // namespace despatchly::local
