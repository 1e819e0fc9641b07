#include "runsheet/maintenance/saved_runsheet.h"

#include "common/deletion_log.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/maintenance/saved_line_checks.h"
#include "runsheet/maintenance/saved_runsheet_statements.h"

namespace despatchly::runsheet {

namespace {

using namespace saved_statements;

// A run sheet whose area has left the area table still shows its header.
constexpr std::string_view kHeader =
    "SELECT m.AreaCode, a.AreaName, m.StaffCode, m.RunsheetMode, m.LoadDetails FROM RunsheetMaster m "
    "LEFT JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode WHERE m.RunsheetNo = ? AND m.RunsheetDate = ?";
constexpr std::string_view kOrigins =
    "SELECT Origin FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND ConsignmentNo = ? "
    "ORDER BY SerialNo, LineId";
constexpr std::string_view kDeleteLines =
    "DELETE FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ?";
constexpr std::string_view kLowerCount =
    "UPDATE RunsheetMaster SET DocumentsCount = DocumentsCount - ? WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kDeleteEmptyHeader =
    "DELETE FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND DocumentsCount <= 0";

db::Params keyParams(const SavedRunsheetKey& key) {
    return {static_cast<long long>(key.number), key.date.dateOnly()};
}

db::Value textOrNull(const std::optional<std::string>& text) {
    return text ? db::Value(*text) : db::Value();
}

} // namespace

std::optional<SavedRunsheet> LoadSavedRunsheet(db::Connection& month, const SavedRunsheetKey& key) {
    db::Recordset row = month.query(kHeader, keyParams(key));
    if (row.eof())
        return std::nullopt;
    auto text = [&](std::size_t col) { return row.field(col).isNull() ? std::string() : row.field(col).asText(); };
    SavedRunsheet runsheet{key, text(0), text(1), text(2), text(3), 1};
    const long long load = row.field(4).isNull() ? 0 : row.field(4).asInteger();
    runsheet.load = load == 0 ? 1 : static_cast<int>(load);
    return runsheet;
}

std::shared_ptr<LineRows> SavedRunsheetRows(db::Connection& month, const SavedRunsheetKey& key) {
    return std::make_shared<LineRows>(
        month, std::string(kLines), keyParams(key),
        std::vector<std::string>{"Origin", "ConsignmentNo", "ConsigneeName", "ConsigneeAddress1", "ConsigneeAddress2",
                                 "Weight"},
        kSavedNumber);
}

long long SavedLineCount(db::Connection& month, const SavedRunsheetKey& key) {
    return month.query(kCount, keyParams(key)).field(0).asInteger();
}

std::vector<std::string> OriginsOnRunsheet(db::Connection& month, const SavedRunsheetKey& key, std::int64_t number) {
    std::vector<std::string> origins;
    db::Params params = keyParams(key);
    params.emplace_back(static_cast<long long>(number));
    for (db::Recordset rows = month.query(kOrigins, params); !rows.eof(); rows.moveNext())
        origins.push_back(rows.field(0).asText());
    return origins;
}

AddVerdict AddSavedLine(db::Connection& month, const SavedRunsheet& runsheet, const NewSavedLine& line,
                        bool localManifestCheck, const AddRules& rules) {
    db::Transaction transaction(month);
    TakeScanLock(month);
    switch (CheckMovedConsignment(month, line.origin, line.number, runsheet.key.date, localManifestCheck)) {
    case MoveCheck::NotOnLocalManifest:
        return AddVerdict::NotOnLocalManifest;
    case MoveCheck::AlreadyOnDay:
        return AddVerdict::AlreadyOnDay;
    case MoveCheck::Allowed:
        break;
    }
    db::Recordset next = month.query(kNextNumbers, keyParams(runsheet.key));
    const long long serial = next.field(0).asInteger();
    const long long group = next.field(rules.groupFromCount ? 2 : 1).asInteger();
    const long long number = runsheet.key.number;
    month.execute(kInsert, {number, runsheet.key.date.dateOnly(), runsheet.areaCode, runsheet.staffCode, line.origin,
                            static_cast<long long>(line.number), textOrNull(line.name), textOrNull(line.address1),
                            textOrNull(line.address2), group, serial, runsheet.load, runsheet.mode, line.entryTime,
                            line.user, line.machine, line.weight, line.version, db::Value(), db::Value()});
    if (rules.pcDateOnHeader)
        month.execute(kCountOnPcDate, {1, line.user, line.pcDate.dateOnly(), number, runsheet.key.date.dateOnly()});
    else
        month.execute(kCountBy, {1, line.user, number, runsheet.key.date.dateOnly()});
    transaction.commit();
    return AddVerdict::Added;
}

int DeleteSavedLines(db::Connection& month, const SavedRunsheetKey& key, const std::string& origin,
                     std::int64_t number, const std::string& user, const DeleteRules& rules) {
    db::Transaction transaction(month);
    // Under the scan lock, as the adds, so a line and its count change
    // together while another PC adds to the run sheet.
    TakeScanLock(month);
    const long long runsheet = key.number;
    const int deleted = static_cast<int>(
        month.execute(kDeleteLines, {runsheet, key.date.dateOnly(), origin, static_cast<long long>(number)}));
    if (rules.logEntryType)
        for (int i = 0; i < deleted; ++i)
            common::LogDeletedConsignment(key.date.dateOnly(), origin, static_cast<double>(number),
                                          "RunsheetNo " + std::to_string(key.number), *rules.logEntryType);
    if (deleted > 0) {
        if (rules.stampHeader)
            month.execute(kCountBy, {-deleted, user, runsheet, key.date.dateOnly()});
        else
            month.execute(kLowerCount, {deleted, runsheet, key.date.dateOnly()});
        month.execute(kDeleteEmptyHeader, keyParams(key));
    }
    transaction.commit();
    return deleted;
}

} // namespace despatchly::runsheet
