// sp_Runsheet_Reasonwise: how the run sheet lines of a period ended, per
// branch of their run sheet. For each branch four summary rows, whose names
// sort before every reason code: the lines (A0Total_Docs), those delivered
// with "DE" or "DEL" (A1Tot_Delvy_Docs), those closed with any other reason
// (A2Tot_NonDelvy_Docs) and those still open (A3Difference); then one row
// per other reason with its lines. A branch whose run sheets of the period
// have no lines counts 0 throughout; lines not yet saved under a run sheet
// number belong to no branch and are left out. It replaces the rows of the
// run of the program that runs it only (work_rows.h), each row marked with
// its period.

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"


namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "sp_Runsheet_Reasonwise";

constexpr std::string_view kTable = "tbl_Runsheet_Reason_Temp2";

// One pass over the period's lines: the lines per branch and reason (the
// run sheets of the period with their lines; a run sheet whose lines are
// all gone still counts its branch), the branch's summaries added up from
// them, then the summary rows and the rows of the reasons not delivered.
constexpr std::string_view kFill =
    "INSERT INTO tbl_Runsheet_Reason_Temp2 (MachineName, RunKey, FilledAt, FromDate, ToDate, BranchCode, Reason, "
    "Total_NonDelvd_Docs) "
    "WITH g AS (SELECT m.BranchCode AS BranchCode, RTRIM(d.ReasonCode) AS Reason, COUNT(d.RunsheetDate) AS Docs "
    "FROM RunsheetMaster m LEFT JOIN RunsheetDetails d ON d.RunsheetDate = m.RunsheetDate "
    "AND d.RunsheetNo = m.RunsheetNo WHERE m.RunsheetDate >= ? AND m.RunsheetDate <= ? "
    "GROUP BY m.BranchCode, RTRIM(d.ReasonCode)), "
    "s AS (SELECT BranchCode, SUM(Docs) AS Total, "
    "SUM(CASE WHEN Reason IN ('DE', 'DEL') THEN Docs ELSE 0 END) AS Delivered, "
    "SUM(CASE WHEN Reason NOT IN ('', 'DE', 'DEL') THEN Docs ELSE 0 END) AS NotDelivered FROM g GROUP BY BranchCode) "
    "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), ?, ?, s.BranchCode, n.Reason, "
    "CASE n.Reason WHEN 'A0Total_Docs' THEN s.Total "
    "WHEN 'A1Tot_Delvy_Docs' THEN s.Delivered WHEN 'A2Tot_NonDelvy_Docs' THEN s.NotDelivered "
    "ELSE s.Total - s.Delivered - s.NotDelivered END FROM s CROSS JOIN (SELECT 'A0Total_Docs' AS Reason "
    "UNION ALL SELECT 'A1Tot_Delvy_Docs' UNION ALL SELECT 'A2Tot_NonDelvy_Docs' UNION ALL SELECT 'A3Difference') n "
    "UNION ALL SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), ?, ?, BranchCode, Reason, Docs FROM g "
    "WHERE Reason NOT IN ('', 'DE', 'DEL')";

db::Recordset reasonwiseCounts(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    const db::Params period{from, to, from, to, from, to};
    RefillRunRows(connection, kTable, [&] { connection.execute(kFill, period); });
    return {};
}

} // namespace

void installReasonwiseRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, reasonwiseCounts); }

} // namespace despatchly::server
