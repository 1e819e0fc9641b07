// Times the reason-wise non-delivery report over a month of 200 000 run
// sheet lines: Process (the server's counts of the month, this PC's rows
// replaced) and Show (the grid of one row per branch and one column per
// reason), each through the screen opened from the menu, against the same
// statements run through the engine's own API, each the best of three runs;
// prints the ratios.
//
//   DESPATCHLY_TEST_DB=sqlite   reason_wise_report_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres reason_wise_report_bench  (with the test server's variables)

#include "bench_common.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/delivery/delivery_report_screens.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

constexpr int kBranches = 20;
constexpr int kDays = 31;
// Each figure is the best of this many runs.
constexpr int kRounds = 3;

using bench::JanuaryDate;
std::string branchCode(int b) { return "B" + std::to_string(b + 10); }

// Each day one run sheet a branch; of its lines half delivered, one in
// eight still open, the rest closed with one of eight reasons.
void fill(db::Connection& c, int lines) {
    const int perRunsheet = lines / (kBranches * kDays);
    c.BeginTrans();
    long long base = 1;
    int runsheet = 1;
    for (int day = 1; day <= kDays; ++day)
        for (int b = 0; b < kBranches; ++b, ++runsheet) {
            c.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, DocumentsCount) "
                      "VALUES (?, ?, ?, ?)",
                      {runsheet, JanuaryDate(day), branchCode(b), perRunsheet});
            c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                      "ReasonCode) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT ?, ?, 'BLR', ? + i, i, CASE i % 16 WHEN 0 THEN 'NA' WHEN 1 THEN 'RF' WHEN 2 THEN 'MR' "
                      "WHEN 3 THEN 'CL' WHEN 4 THEN 'AD' WHEN 5 THEN 'DL' WHEN 6 THEN 'NS' WHEN 7 THEN 'A' "
                      "WHEN 8 THEN NULL WHEN 9 THEN '' WHEN 10 THEN 'DEL' ELSE 'DE' END FROM n",
                      {perRunsheet, runsheet, JanuaryDate(day), base});
            base += perRunsheet;
        }
    c.CommitTrans();
    c.execute("ANALYZE");  // the statistics a month's database has
}

// The routine's and Show's statements, this PC named as a value.
constexpr const char* kFill =
    "INSERT INTO tbl_Runsheet_Reason_Temp2 (MachineName, FromDate, ToDate, BranchCode, Reason, "
    "Total_NonDelvd_Docs) "
    "WITH g AS (SELECT m.BranchCode AS BranchCode, RTRIM(d.ReasonCode) AS Reason, COUNT(d.RunsheetDate) AS Docs "
    "FROM RunsheetMaster m LEFT JOIN RunsheetDetails d ON d.RunsheetDate = m.RunsheetDate "
    "AND d.RunsheetNo = m.RunsheetNo WHERE m.RunsheetDate >= '2025-01-01' AND m.RunsheetDate <= '2025-01-31' "
    "GROUP BY m.BranchCode, RTRIM(d.ReasonCode)), "
    "s AS (SELECT BranchCode, SUM(Docs) AS Total, "
    "SUM(CASE WHEN Reason IN ('DE', 'DEL') THEN Docs ELSE 0 END) AS Delivered, "
    "SUM(CASE WHEN Reason NOT IN ('', 'DE', 'DEL') THEN Docs ELSE 0 END) AS NotDelivered FROM g GROUP BY BranchCode) "
    "SELECT 'BENCH-PC', {FROM}, {TO}, s.BranchCode, n.Reason, CASE n.Reason WHEN 'A0Total_Docs' "
    "THEN s.Total WHEN 'A1Tot_Delvy_Docs' THEN s.Delivered WHEN 'A2Tot_NonDelvy_Docs' THEN s.NotDelivered "
    "ELSE s.Total - s.Delivered - s.NotDelivered END FROM s CROSS JOIN (SELECT 'A0Total_Docs' AS Reason "
    "UNION ALL SELECT 'A1Tot_Delvy_Docs' UNION ALL SELECT 'A2Tot_NonDelvy_Docs' UNION ALL SELECT 'A3Difference') n "
    "UNION ALL SELECT 'BENCH-PC', {FROM}, {TO}, BranchCode, Reason, Docs FROM g "
    "WHERE Reason NOT IN ('', 'DE', 'DEL')";
// The period's dates as the engine takes them in a union (a bare literal is
// text to PostgreSQL there).
std::string withDates(std::string sql, bool postgres) {
    const std::string prefix = postgres ? "DATE " : "";
    const std::pair<std::string_view, const char*> dates[] = {{"{FROM}", "'2025-01-01'"}, {"{TO}", "'2025-01-31'"}};
    for (const auto& [mark, date] : dates)
        for (std::size_t at; (at = sql.find(mark)) != std::string::npos;) sql.replace(at, mark.size(), prefix + date);
    return sql;
}

constexpr const char* kClear = "DELETE FROM tbl_Runsheet_Reason_Temp2 WHERE MachineName = 'BENCH-PC'";
constexpr const char* kShowReasons = "SELECT DISTINCT Reason FROM tbl_Runsheet_Reason_Temp2 WHERE MachineName = "
                                     "'BENCH-PC' AND COALESCE(Reason, '') <> '' ORDER BY Reason";
constexpr const char* kShowFigures =
    "SELECT BranchCode, Reason, SUM(Total_NonDelvd_Docs) AS Docs FROM tbl_Runsheet_Reason_Temp2 WHERE MachineName = "
    "'BENCH-PC' AND COALESCE(Reason, '') <> '' GROUP BY BranchCode, Reason ORDER BY BranchCode, Reason";

} // namespace

int main(int argc, char** argv) {
    int lines = 200000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    ReportStation station;
    reports::RegisterDeliveryReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines, %d branches\n", postgres ? "postgres" : "sqlite", lines, kBranches);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, lines); }));
    const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
    const std::string fillSql = withDates(kFill, postgres);
    raw->run(fillSql);  // warm both caches alike
    raw->run(kClear);

    auto& driver = station.driver;
    double process = 1e9, show = 1e9;
    int rows = 0, columns = 0;
    station.openFromMenu("mnu_reason_wise_rpt", "frmReasonWiseReport", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
        driver.press(ui::key::Return);
        for (int round = 0; round < kRounds; ++round) {
            driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 1 / kDays}));
            driver.press(ui::key::Return);  // enables Process again
            driver.answerDefault();         // "Process Completed"
            process = std::min(process, bench::TimedSeconds([&] { driver.click("cmdProcess"); }));
            show = std::min(show, bench::TimedSeconds([&] { driver.click("cmdShow"); }));
        }
        const auto& grid = form.get<ui::FlexGrid>("msgGrid");
        rows = grid.rows() - 2;
        columns = grid.cols();
    });

    double processRaw = 1e9, showRaw = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        processRaw = std::min(processRaw, bench::TimedSeconds([&] {
                                  raw->run("BEGIN");
                                  raw->run(kClear);
                                  raw->run(fillSql);
                                  raw->run("COMMIT");
                              }));
        showRaw = std::min(showRaw, bench::TimedSeconds([&] {
                               raw->run(kShowReasons);
                               raw->run(kShowFigures);
                           }));
    }
    std::printf("reason-wise, Jan 1 to 31: %d branches, %d columns\n", rows, columns);
    std::printf("  Process %.3f s, statements %.3f s: %.2fx\n", process, processRaw, process / processRaw);
    std::printf("  Show    %.4f s, statements %.4f s: %.2fx\n", show, showRaw, show / showRaw);
    std::printf("  Process+Show %.2fx\n", (process + show) / (processRaw + showRaw));
    return 0;
}
