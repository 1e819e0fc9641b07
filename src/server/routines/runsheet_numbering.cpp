// Run sheet numbering: sp_RunsheetMaster turns a PC's pending lines into a
// numbered run sheet with its header; sp_ManualRunsheet writes the header of
// a run sheet whose number was typed.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/routines/routines.h"

namespace despatchly::server {

namespace {

constexpr std::string_view kNumbered = "sp_RunsheetMaster";
constexpr std::string_view kManual = "sp_ManualRunsheet";

constexpr std::string_view kCountPendingLines =
    "SELECT COUNT(*) FROM RunsheetDetails "
    "WHERE MachineId = ? AND RunsheetNo = 0 AND RunsheetPrintStatus = 0 AND RunsheetDate = ? AND RunsheetMode = ?";
constexpr std::string_view kEnsureCounter =
    "INSERT INTO VERURORAZIRIRE..RunsheetNoCounter (CounterId, LastRunsheetNo) VALUES (1, 0) "
    "ON CONFLICT (CounterId) DO NOTHING";
// The counter is shared by every PC and every month, so a number is never
// handed out twice; the UPDATE holds the row (PostgreSQL) or the write lock
// (SQLite) until the transaction ends. A range used up changes nothing.
constexpr std::string_view kTakeRunsheetNo =
    "UPDATE VERURORAZIRIRE..RunsheetNoCounter "
    "SET LastRunsheetNo = CASE WHEN LastRunsheetNo >= ? THEN LastRunsheetNo + 1 ELSE ? END "
    "WHERE CounterId = 1 AND (CASE WHEN LastRunsheetNo >= ? THEN LastRunsheetNo + 1 ELSE ? END) <= ? "
    "RETURNING LastRunsheetNo";
constexpr std::string_view kInsertHeader =
    "INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, DocumentsCount, "
    "LoadDetails, BranchCode, CreateUser, CreateDate, MachineId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr std::string_view kNumberPendingLines =
    "UPDATE RunsheetDetails SET RunsheetNo = ? "
    "WHERE MachineId = ? AND RunsheetNo = 0 AND RunsheetPrintStatus = 0 AND RunsheetDate = ? AND RunsheetMode = ?";
// A second save of the same number updates its header.
constexpr std::string_view kUpsertManualHeader =
    "INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, DocumentsCount, "
    "LoadDetails, BranchCode, CreateUser, CreateDate, MachineId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (RunsheetNo, RunsheetDate) DO UPDATE SET DocumentsCount = excluded.DocumentsCount, "
    "ModiUser = excluded.CreateUser, ModiDate = excluded.CreateDate, MachineId = excluded.MachineId";

// The header fields both routines take, in the order after the number.
struct Header {
    db::DateTime date;
    std::string area, staff, mode;
    std::int64_t count = 0, load = 1;
    std::string branch, user;
    db::DateTime created;
    std::string machine;

    db::Params params(std::int64_t number) const {
        return {number, date, area, staff, mode, count, load, branch, user, created, machine};
    }
};

// Parameters from position 1 on; withLoad says whether LoadDetails is among
// them (a call without it means the first delivery trip).
Header readHeader(std::string_view routine, const std::vector<db::Parameter>& p, bool withLoad) {
    Header h;
    std::size_t i = 1;
    h.date = dateInput(routine, p, i++).dateOnly();
    h.area = textInput(routine, p, i++);
    h.staff = textInput(routine, p, i++);
    h.mode = textInput(routine, p, i++);
    h.count = integerInput(routine, p, i++);
    if (withLoad)
        h.load = integerInput(routine, p, i++);
    h.branch = optionalTextInput(p, i++);
    h.user = textInput(routine, p, i++);
    h.created = dateInput(routine, p, i++);
    h.machine = textInput(routine, p, i++);
    return h;
}

// Out: the next free number of [Start No, End No] given to this machine's
// pending lines of that mode and date, with their header; 0 when there is no
// pending line or no number left (nothing changes then). The number is
// committed first (TakeSeriesNumber), so a crash before the header is
// written leaves it unused, never handed out again.
db::Recordset numberRunsheet(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kNumbered, p, 13);
    Header h = readHeader(kNumbered, p, true);
    std::int64_t start = integerInput(kNumbered, p, 11);
    std::int64_t end = integerInput(kNumbered, p, 12);
    p[0].value = std::int64_t(0);
    db::Recordset pending = connection.query(kCountPendingLines, {h.machine, h.date, h.mode});
    if (start <= 0 || end < start || pending.field(0).asInteger() == 0)
        return {};
    const std::int64_t number = TakeSeriesNumber(kNumbered, connection, [&] {
        connection.execute(kEnsureCounter);
        db::Recordset taken = connection.query(kTakeRunsheetNo, {start, start, start, start, end});
        return taken.eof() ? std::int64_t(0) : taken.field(0).asInteger();
    });
    if (number == 0)
        return {};
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kInsertHeader, h.params(number));
    connection.execute(kNumberPendingLines, {number, h.machine, h.date, h.mode});
    transaction.commit();
    p[0].value = number;
    return {};
}

// 11 parameters, or 10 without LoadDetails (the seventh).
db::Recordset saveManualRunsheet(db::Connection& connection, std::vector<db::Parameter>& p) {
    if (p.size() != 10)
        requireParameterCount(kManual, p, 11);
    std::int64_t number = integerInput(kManual, p, 0);
    Header h = readHeader(kManual, p, p.size() == 11);
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kUpsertManualHeader, h.params(number));
    transaction.commit();
    return {};
}

} // namespace

void installRunsheetNumberingRoutines(db::RoutineRegistry& registry) {
    registry.add(kNumbered, numberRunsheet);
    // Also called as sp_ManualRunSheet: names compare without regard to case.
    registry.add(kManual, saveManualRunsheet);
}

} // namespace despatchly::server
