// sp_Runsheet_Reasonwise: how the run sheet lines of a period ended, per
// branch of their run sheet. For each branch four summary rows, whose names
// sort before every reason code: the lines (A0Total_Docs), those delivered
// with "DE" or "DEL" (A1Tot_Delvy_Docs), those closed with any other reason
// (A2Tot_NonDelvy_Docs) and those still open (A3Difference); then one row
// per other reason with its lines. A branch whose run sheets of the period
// have no lines counts 0 throughout; lines not yet saved under a run sheet
// number belong to no branch and are left out. It replaces the rows of the
// PC that runs it only, each row marked with its PC and period.

#include "platform/db/connection.h"
#include "server/routines/routines.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "sp_Runsheet_Reasonwise";

constexpr std::string_view kClear = "DELETE FROM tbl_Runsheet_Reason_Temp2 WHERE MachineName = CLIENT_HOST()";

// The run sheets of the period with their lines; a run sheet whose lines
// are all gone still counts its branch.
constexpr std::string_view kPeriodLines =
    " FROM RunsheetMaster m LEFT JOIN RunsheetDetails d ON d.RunsheetDate = m.RunsheetDate "
    "AND d.RunsheetNo = m.RunsheetNo WHERE m.RunsheetDate >= ? AND m.RunsheetDate <= ?";
constexpr std::string_view kNotDelivered = "RTRIM(d.ReasonCode) NOT IN ('', 'DE', 'DEL')";
constexpr std::string_view kInsert = "INSERT INTO tbl_Runsheet_Reason_Temp2 (MachineName, FromDate, ToDate, "
                                     "BranchCode, Reason, Total_NonDelvd_Docs) SELECT CLIENT_HOST(), ?, ?, ";

std::string reasonRows() {
    return std::string(kInsert) + "m.BranchCode, RTRIM(d.ReasonCode), COUNT(*)" + std::string(kPeriodLines) +
           " AND " + std::string(kNotDelivered) + " GROUP BY m.BranchCode, RTRIM(d.ReasonCode)";
}

std::string summaryRows() {
    return std::string(kInsert) +
           "s.BranchCode, n.Reason, CASE n.Reason WHEN 'A0Total_Docs' THEN s.Total "
           "WHEN 'A1Tot_Delvy_Docs' THEN s.Delivered WHEN 'A2Tot_NonDelvy_Docs' THEN s.NotDelivered "
           "ELSE s.Total - s.Delivered - s.NotDelivered END "
           "FROM (SELECT m.BranchCode, COUNT(d.RunsheetDate) AS Total, "
           "SUM(CASE WHEN RTRIM(d.ReasonCode) IN ('DE', 'DEL') THEN 1 ELSE 0 END) AS Delivered, "
           "SUM(CASE WHEN " +
           std::string(kNotDelivered) + " THEN 1 ELSE 0 END) AS NotDelivered" + std::string(kPeriodLines) +
           " GROUP BY m.BranchCode) s CROSS JOIN (SELECT 'A0Total_Docs' AS Reason UNION ALL "
           "SELECT 'A1Tot_Delvy_Docs' UNION ALL SELECT 'A2Tot_NonDelvy_Docs' UNION ALL SELECT 'A3Difference') n";
}

db::Recordset reasonwiseCounts(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    const db::Params period{from, to, from, to};
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kClear);
    static const std::string summaries = summaryRows();
    static const std::string reasons = reasonRows();
    connection.execute(summaries, period);
    connection.execute(reasons, period);
    transaction.commit();
    return {};
}

} // namespace

void installReasonwiseRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, reasonwiseCounts); }

} // namespace despatchly::server
