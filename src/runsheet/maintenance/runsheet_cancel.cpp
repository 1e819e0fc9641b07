#include "runsheet/maintenance/runsheet_cancel.h"

#include "common/deletion_log.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kListOfBranch =
    "SELECT m.RunsheetNo, a.AreaName FROM RunsheetMaster m INNER JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "WHERE m.BranchCode = ? AND m.RunsheetDate = ? ORDER BY m.RunsheetNo";
constexpr std::string_view kOfBranch =
    "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND BranchCode = ?";
constexpr std::string_view kActiveAreas =
    "SELECT AreaName, AreaCode FROM Run_AreaMaster WHERE ActiveStatus = 1 ORDER BY AreaName";
constexpr std::string_view kFirstLine =
    "SELECT Origin, ConsignmentNo FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? "
    "ORDER BY SerialNo, LineId";
constexpr std::string_view kDeleteLines = "DELETE FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ?";
constexpr std::string_view kDeleteHeader = "DELETE FROM RunsheetMaster WHERE RunsheetDate = ? AND RunsheetNo = ?";
constexpr std::string_view kHeldOnDay =
    "SELECT (SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetDate = ? AND RunsheetNo = ?) + "
    "(SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ?)";
constexpr std::string_view kMoveLines =
    "UPDATE RunsheetDetails SET RunsheetDate = ?, AreaCode = ?, StaffCode = ?, ModiUser = ?, ModiDate = SERVER_NOW() "
    "WHERE RunsheetDate = ? AND RunsheetNo = ?";
constexpr std::string_view kMoveHeader =
    "UPDATE RunsheetMaster SET RunsheetDate = ?, AreaCode = ?, StaffCode = ?, ModiUser = ?, ModiDate = SERVER_NOW() "
    "WHERE RunsheetDate = ? AND RunsheetNo = ?";

} // namespace

std::vector<RunsheetOfDay> RunsheetsOfBranch(db::Connection& month, const db::DateTime& day, const std::string& branch) {
    std::vector<RunsheetOfDay> list;
    for (db::Recordset rows = month.query(kListOfBranch, {branch, day.dateOnly()}); !rows.eof(); rows.moveNext())
        list.push_back({rows.field(0).asInteger(), rows.field(1).asText()});
    return list;
}

bool RunsheetOfBranchExists(db::Connection& month, std::int64_t number, const db::DateTime& day,
                            const std::string& branch) {
    return month.query(kOfBranch, {static_cast<long long>(number), day.dateOnly(), branch}).field(0).asInteger() > 0;
}

std::vector<ActiveArea> ActiveAreas(db::Connection& month) {
    std::vector<ActiveArea> areas;
    for (db::Recordset rows = month.query(kActiveAreas); !rows.eof(); rows.moveNext())
        areas.push_back({rows.field(0).asText(), rows.field(1).asText()});
    return areas;
}

bool CancelRunsheet(db::Connection& month, std::int64_t number, const db::DateTime& day, const std::string& entryType) {
    const db::Params key = {day.dateOnly(), static_cast<long long>(number)};
    db::Transaction transaction(month);
    // The log row goes with the deletes: a failed delete leaves no row.
    if (db::Recordset first = month.query(kFirstLine, key); !first.eof())
        common::LogDeletedConsignment(day.dateOnly(), first.field(0).asText(),
                                      static_cast<double>(first.field(1).asInteger()),
                                      "RunsheetNo " + std::to_string(number), entryType);
    const long long deleted = month.execute(kDeleteLines, key) + month.execute(kDeleteHeader, key);
    transaction.commit();
    return deleted > 0;
}

MoveResult MoveRunsheet(db::Connection& month, const RunsheetMove& move) {
    const long long number = move.number;
    const db::DateTime from = move.from.dateOnly(), to = move.to.dateOnly();
    auto held = [&](const db::DateTime& day) {
        return month.query(kHeldOnDay, {day, number, day, number}).field(0).asInteger() > 0;
    };
    db::Transaction transaction(month);
    if (!held(from))
        return MoveResult::NotFound;
    if (!(from == to) && held(to))
        return MoveResult::Clash;
    const db::Params values = {to, move.areaCode, move.staffCode, move.user, from, number};
    month.execute(kMoveLines, values);
    month.execute(kMoveHeader, values);
    transaction.commit();
    return MoveResult::Moved;
}

} // namespace despatchly::runsheet
