// sp_Non_Delivery_Cumulative_Report: the per-branch counts of the received
// documents of each run sheet date from the first to the second date, as
// the completion lists count them. It replaces the rows of the run of the
// program that runs it only (work_rows.h), each row marked with its date.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/routines/received_sets.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <chrono>
#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "sp_Non_Delivery_Cumulative_Report";
// A longer range is no report date: refused before anything is replaced.
constexpr int kMostDays = 31;

constexpr std::string_view kTable = "tbl_Non_Delivery_Cum_Temp2";

std::string receivedCount(const std::string& condition) {
    return "(SELECT COUNT(*) FROM Run_NonDel_Received_Details r WHERE r.Received_Date = ? "
           "AND r.BranchCode = b.BranchCode" +
           condition + ")";
}

// Every count's subquery takes the date once, and the branch list twice.
const std::string& fill() {
    using namespace received;
    static const std::string lines = std::string("(SELECT COUNT(*) ") + kLinesWithHeader +
                                     "WHERE d.RunsheetDate = ? AND m.BranchCode = b.BranchCode";
    static const std::string sql =
        "INSERT INTO tbl_Non_Delivery_Cum_Temp2 (MachineName, RunKey, FilledAt, ReportDate, BranchCode, "
        "Tot_Non_Delvy_Docs, Tot_Recd_Docs, Pending_Docs, Excess_Docs, Branch_Docs, Return_Docs, Misroute_Docs) "
        "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), ?, b.BranchCode, " +
        lines + " AND " + NonDeliveryLine("d") + "), " + receivedCount("") + ", " + lines + NotReceivedConditions() +
        "), " + receivedCount(ExcessConditions()) + ", " + receivedCount(" AND r.Doc_Status = 'To Branch'") + ", " +
        receivedCount(" AND r.Doc_Status = 'Return'") + ", " + receivedCount(" AND r.Doc_Status = 'MISROUTE'") +
        " FROM (SELECT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ? UNION "
        "SELECT BranchCode FROM Run_NonDel_Received_Details WHERE Received_Date = ?) b";
    return sql;
}

constexpr int kDateParameters = 10;

db::DateTime nextDay(const db::DateTime& date) {
    using namespace std::chrono;
    const year_month_day day{sys_days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                                      std::chrono::day{static_cast<unsigned>(date.day)}} +
                             days{1}};
    return db::DateTime::date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day())));
}

int dayNumber(const db::DateTime& date) { return date.year * 10000 + date.month * 100 + date.day; }

db::Recordset cumulativeCounts(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    RefillRunRows(connection, kTable, [&] {
        int count = 0;
        for (db::DateTime day = from; dayNumber(day) <= dayNumber(to); day = nextDay(day)) {
            if (++count > kMostDays)
                throw db::DbError(db::DbError::Code::Usage, std::string(kRoutine) + " counts at most " +
                                                                std::to_string(kMostDays) + " days");
            db::Params dates(kDateParameters, day);
            connection.execute(fill(), dates);
        }
    });
    return {};
}

} // namespace

void installReceivingRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, cumulativeCounts); }

} // namespace despatchly::server
