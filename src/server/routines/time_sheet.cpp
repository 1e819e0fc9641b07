// Run_Time_sheet: the time sheet of one date, one row per branch with the
// first and last local manifest line entered ("PTP"), run sheet line entered
// ("PTPR") and DRS return scan ("DRS") of that date, as "hh:mm:ss", into
// Run_Timesheet_Temp. It replaces the rows of the run of the program that
// runs it only (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "Run_Time_sheet";

constexpr std::string_view kTable = "Run_Timesheet_Temp";
// Each stage's first and last moment of the date by branch; the branch of
// a run sheet line and of a scan is its run sheet's.
constexpr std::string_view kLocalManifests =
    "SELECT trim(BranchCode), MIN(CreateDate), MAX(CreateDate) FROM Run_LocalManifest "
    "WHERE ManifestDate = ? AND CreateDate IS NOT NULL AND trim(COALESCE(BranchCode, '')) <> '' "
    "GROUP BY trim(BranchCode)";
constexpr std::string_view kRunsheetLines =
    "SELECT trim(RM.BranchCode), MIN(RD.EntryTime), MAX(RD.EntryTime) FROM RunsheetDetails RD "
    "JOIN RunsheetMaster RM ON RM.RunsheetDate = RD.RunsheetDate AND RM.RunsheetNo = RD.RunsheetNo "
    "WHERE RD.RunsheetDate = ? AND RD.EntryTime IS NOT NULL AND trim(COALESCE(RM.BranchCode, '')) <> '' "
    "GROUP BY trim(RM.BranchCode)";
constexpr std::string_view kReturnScans =
    "SELECT trim(RM.BranchCode), MIN(E.DRS_ScanTime), MAX(E.DRS_ScanTime) FROM tbl_DRS_Entry E "
    "JOIN RunsheetMaster RM ON RM.RunsheetDate = E.RunsheetDate AND RM.RunsheetNo = E.RunsheetNo "
    "WHERE E.RunsheetDate = ? AND E.DRS_ScanTime IS NOT NULL AND trim(COALESCE(RM.BranchCode, '')) <> '' "
    "GROUP BY trim(RM.BranchCode)";
constexpr std::string_view kInsert =
    "INSERT INTO Run_Timesheet_Temp (MachineName, RunKey, FilledAt, Branch_Code, TimeSheetDate, LM_StartTime, "
    "LM_EndTime, Run_StartTime, Run_EndTime, Rtn_StartTime, Rtn_EndTime) "
    "VALUES (CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), ?, ?, ?, ?, ?, ?, ?, ?)";

// A moment as "hh:mm:ss": a date and time (an aggregate may give it as its
// text), or an entry time kept as text "hh:mm:ss:mmm", whose first eight
// characters are that already.
db::Value clockText(const db::Value& moment) {
    std::optional<db::DateTime> at;
    if (moment.kind() != db::Value::Kind::Text)
        at = moment.asDateTime();
    else if (!(at = db::DateTime::parse(moment.asText())))
        return moment.asText().substr(0, 8);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", at->hour, at->minute, at->second);
    return std::string(text);
}

// The first and last time of each stage, by branch.
using Stages = std::array<db::Value, 6>;

void collect(db::Connection& connection, std::string_view query, const db::DateTime& day, std::size_t stage,
             std::map<std::string, Stages>& branches) {
    for (db::Recordset rows = connection.query(query, {day}); !rows.eof(); rows.moveNext()) {
        Stages& times = branches[rows.field(0).asText()];
        times[2 * stage] = clockText(rows.field(1));
        times[2 * stage + 1] = clockText(rows.field(2));
    }
}

db::Recordset timeSheet(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 1);
    const db::DateTime day = dateInput(kRoutine, p, 0).dateOnly();
    RefillRunRows(connection, kTable, [&] {
        std::map<std::string, Stages> branches;
        collect(connection, kLocalManifests, day, 0, branches);
        collect(connection, kRunsheetLines, day, 1, branches);
        collect(connection, kReturnScans, day, 2, branches);
        for (const auto& [branch, times] : branches)
            connection.execute(kInsert, {branch, day, times[0], times[1], times[2], times[3], times[4], times[5]});
    });
    return {};
}

} // namespace

void installTimeSheetRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, timeSheet); }

} // namespace despatchly::server
