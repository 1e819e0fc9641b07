#include "runsheet/maintenance/consignment_lines.h"

#include "runsheet/entry/box_values.h"
#include "runsheet/entry/pending_line_edits.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/maintenance/saved_line_checks.h"

#include <algorithm>
#include <array>

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kLoads =
    "SELECT LoadDetails FROM RunsheetDetails WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? "
    "ORDER BY LineId";
constexpr std::string_view kHeader =
    "SELECT RunsheetDate, RunsheetNo, AreaCode, StaffCode, RunsheetMode, LoadDetails FROM RunsheetDetails "
    "WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? AND LoadDetails = ? ORDER BY LineId";
constexpr std::string_view kReadLines =
    "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, LineId "
    "FROM RunsheetDetails WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? AND LoadDetails = ? "
    "ORDER BY LineId";
// An origin or number moves the consignment's lines of the day, whatever their load.
constexpr std::string_view kMoveOrigin =
    "UPDATE RunsheetDetails SET Origin = ? WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ?";
constexpr std::string_view kMoveNumber =
    "UPDATE RunsheetDetails SET ConsignmentNo = ? WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ?";
constexpr std::array<std::string_view, kLineColumns> kSetConsignee = {
    "", "",
    "UPDATE RunsheetDetails SET ConsigneeName = ? "
    "WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? AND LoadDetails = ?",
    "UPDATE RunsheetDetails SET ConsigneeAddress1 = ? "
    "WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? AND LoadDetails = ?",
    "UPDATE RunsheetDetails SET ConsigneeAddress2 = ? "
    "WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? AND LoadDetails = ?"};

constexpr std::array<const char*, kLineColumns> kColumnNames = {"Origin", "ConsignmentNo", "ConsigneeName",
                                                                "ConsigneeAddress1", "ConsigneeAddress2"};

// The widest texts RunsheetDetails keeps.
constexpr std::size_t kOriginWidth = 10;
constexpr std::size_t kConsigneeWidth = 60;

db::Params selectionParams(const ConsignmentLines& lines) {
    return {lines.day.dateOnly(), static_cast<long long>(lines.number), lines.origin,
            static_cast<long long>(lines.load)};
}

} // namespace

std::vector<std::string> LoadsOfConsignment(db::Connection& month, const ConsignmentLines& lines) {
    std::vector<std::string> loads;
    for (db::Recordset rows =
             month.query(kLoads, {lines.day.dateOnly(), static_cast<long long>(lines.number), lines.origin});
         !rows.eof(); rows.moveNext())
        loads.push_back(rows.field(0).asText());
    return loads;
}

std::optional<LineHeader> FindLineHeader(db::Connection& month, const ConsignmentLines& lines) {
    db::Recordset row = month.query(kHeader, selectionParams(lines));
    if (row.eof())
        return std::nullopt;
    return LineHeader{row.field(0).asDateTime().dateOnly(), row.field(1).asText(), row.field(2).asText(),
                      row.field(3).asText(), row.field(4).asText(), row.field(5).asText()};
}

ConsignmentLineRows::ConsignmentLineRows(db::Connection& month, const ConsignmentLines& lines)
    : LineRows(month, std::string(kReadLines), selectionParams(lines),
               {kColumnNames.begin(), kColumnNames.end()}, kLineNumber) {}

ChangeOutcome ChangeConsignmentLines(db::Connection& month, const CellChange& change, bool localManifestCheck) {
    ChangeOutcome outcome;
    const std::string rowOrigin = TrimBlanks(change.rowOrigin);
    const std::int64_t rowNumber = CellConsignmentNo(change.rowNumber).value_or(0);
    outcome.reload = {change.day, rowOrigin, rowNumber, change.load};
    const std::string text = TrimBlanks(change.text);
    if (text.empty())
        return outcome;

    db::Transaction transaction(month);
    TakeScanLock(month);
    auto move = [&](const std::string& origin, std::int64_t number) {
        outcome.number = number;
        switch (CheckMovedConsignment(month, origin, number, change.day, localManifestCheck)) {
        case MoveCheck::NotOnLocalManifest:
            outcome.result = ChangeResult::NotOnLocalManifest;
            return false;
        case MoveCheck::AlreadyOnDay:
            outcome.result = ChangeResult::AlreadyExists;
            return false;
        case MoveCheck::Allowed:
            break;
        }
        outcome.reload.origin = origin;
        outcome.reload.number = number;
        return true;
    };
    switch (change.column) {
    case kLineOrigin:
        if (text.size() > kOriginWidth || !move(text, rowNumber))
            return outcome;
        month.execute(kMoveOrigin, {text, change.day.dateOnly(), change.previous, static_cast<long long>(rowNumber)});
        break;
    case kLineNumber: {
        const std::int64_t number = CellConsignmentNo(text).value_or(0);
        const std::int64_t previous = CellConsignmentNo(change.previous).value_or(0);
        if (number == 0 || !move(rowOrigin, number))
            return outcome;
        month.execute(kMoveNumber, {static_cast<long long>(number), change.day.dateOnly(), change.rowOrigin,
                                    static_cast<long long>(previous)});
        break;
    }
    case kLineName:
    case kLineAddress1:
    case kLineAddress2:
        if (change.text.size() > kConsigneeWidth)
            return outcome;
        month.execute(kSetConsignee.at(static_cast<std::size_t>(change.column)),
                      {change.text, change.day.dateOnly(), change.rowOrigin, static_cast<long long>(rowNumber),
                       static_cast<long long>(change.load)});
        break;
    default:
        return outcome;
    }
    transaction.commit();
    outcome.result = ChangeResult::Stored;
    return outcome;
}

} // namespace despatchly::runsheet
