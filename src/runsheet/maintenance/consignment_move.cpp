#include "runsheet/maintenance/consignment_move.h"

#include "runsheet/entry/scan_checks.h"
#include "runsheet/maintenance/saved_runsheet_statements.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kFindLine =
    "SELECT d.RunsheetNo, a.AreaName, m.Contact_Name, m.Contact_No FROM RunsheetDetails d "
    "LEFT JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "LEFT JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate "
    "WHERE d.RunsheetDate = ? AND d.ConsignmentNo = ? AND d.Origin = ? AND d.RunsheetNo <> 0 ORDER BY d.LineId";
constexpr std::string_view kTargetHeader =
    "SELECT Contact_Name, Contact_No, AreaCode, StaffCode FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kMoveLine =
    "UPDATE RunsheetDetails SET RunsheetNo = ?, SerialNo = ?, GroupNo = ?, AreaCode = ?, StaffCode = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW() WHERE RunsheetNo = ? AND RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ?";

std::string text(const db::Recordset& row, std::size_t col) {
    return row.field(col).isNull() ? std::string() : row.field(col).asText();
}

} // namespace

std::optional<LineRunsheet> FindConsignmentRunsheet(db::Connection& month, const db::DateTime& day,
                                                    const std::string& origin, std::int64_t number) {
    db::Recordset row = month.query(kFindLine, {day.dateOnly(), static_cast<long long>(number), origin});
    if (row.eof())
        return std::nullopt;
    return LineRunsheet{row.field(0).asInteger(), text(row, 1), text(row, 2), text(row, 3)};
}

std::optional<TargetHeader> FindTargetHeader(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& day) {
    db::Recordset row = month.query(kTargetHeader, {static_cast<long long>(runsheetNo), day.dateOnly()});
    if (row.eof())
        return std::nullopt;
    return TargetHeader{text(row, 0), text(row, 1), text(row, 2), text(row, 3)};
}

bool MoveConsignment(db::Connection& month, const ConsignmentMove& move) {
    const long long from = move.from, to = move.to;
    const db::DateTime day = move.day.dateOnly();
    db::Transaction transaction(month);
    TakeScanLock(month);
    db::Recordset next = month.query(saved_statements::kNextNumbers, {to, day});
    const long long serial = next.field(0).asInteger();
    const long long group = next.field(1).asInteger();
    if (month.execute(kMoveLine, {to, serial, group, move.areaCode, move.staffCode, move.user, from, day, move.origin,
                                  static_cast<long long>(move.number)}) == 0)
        return false;
    month.execute(saved_statements::kCountBy, {1, move.user, to, day});
    month.execute(saved_statements::kCountBy, {-1, move.user, from, day});
    transaction.commit();
    return true;
}

} // namespace despatchly::runsheet
