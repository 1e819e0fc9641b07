#include "runsheet/maintenance/runsheet_line_delete.h"

#include "common/deletion_log.h"
#include "runsheet/maintenance/saved_line_checks.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kLoadsOfDay =
    "SELECT DISTINCT LoadDetails FROM RunsheetDetails WHERE RunsheetDate = ? ORDER BY LoadDetails";
constexpr std::string_view kFindLine =
    "SELECT RunsheetNo, StaffCode, ReturnPODDate, BranchCode, AreaName, DRSNo FROM RunsheetDetails "
    "WHERE ConsignmentNo = ? AND Origin = ? AND LoadDetails = ? AND RunsheetDate = ? ORDER BY LineId";
constexpr std::string_view kDeleteLines =
    "DELETE FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? "
    "AND LoadDetails = ? AND RunsheetNo = ?";
constexpr std::string_view kLowerCount =
    "UPDATE RunsheetMaster SET DocumentsCount = DocumentsCount - ? WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr const char* kNone = "-";

std::string textOrNone(const db::Value& value) {
    const std::string text = value.isNull() ? std::string() : value.asText();
    return text.empty() ? kNone : text;
}

} // namespace

std::vector<std::string> LoadsOfDay(db::Connection& month, const db::DateTime& day) {
    std::vector<std::string> loads;
    for (db::Recordset rows = month.query(kLoadsOfDay, {day.dateOnly()}); !rows.eof(); rows.moveNext())
        loads.push_back(rows.field(0).asText());
    return loads;
}

std::optional<SavedLine> FindSavedLine(db::Connection& month, const SavedLineKey& key) {
    db::Recordset row = month.query(kFindLine, {static_cast<long long>(key.number), key.origin,
                                                static_cast<long long>(key.load), key.day.dateOnly()});
    if (row.eof())
        return std::nullopt;
    SavedLine line;
    line.runsheetNo = row.field(0).asInteger();
    line.staff = textOrNone(row.field(1));
    line.returnPodDate = row.field(2).isNull() ? kNone : FormatDay(row.field(2).asDateTime(), "dd-MM-yyyy");
    line.branch = textOrNone(row.field(3));
    line.areaName = textOrNone(row.field(4));
    line.drsNo = textOrNone(row.field(5));
    return line;
}

int DeleteRunsheetLines(db::Connection& month, const SavedLineKey& key, std::int64_t runsheetNo,
                        const std::string& entryType) {
    db::Transaction transaction(month);
    const long long runsheet = runsheetNo;
    const int deleted = static_cast<int>(month.execute(
        kDeleteLines, {key.day.dateOnly(), key.origin, static_cast<long long>(key.number),
                       static_cast<long long>(key.load), runsheet}));
    for (int i = 0; i < deleted; ++i)
        common::LogDeletedConsignment(key.day.dateOnly(), key.origin, static_cast<double>(key.number),
                                      std::to_string(runsheetNo), entryType);
    if (deleted > 0)
        month.execute(kLowerCount, {deleted, runsheet, key.day.dateOnly()});
    transaction.commit();
    return deleted;
}

} // namespace despatchly::runsheet
