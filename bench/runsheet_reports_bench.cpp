// Times the run sheet monthly report's Show and Print over a month of
// 200 000 run sheet lines of five branches, and the daily report's fill of
// the busiest day, each through the screen opened from the menu, against one
// equivalent grouped query through the engine's own API; prints the ratios.
//
//   DESPATCHLY_TEST_DB=sqlite   runsheet_reports_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres runsheet_reports_bench  (with the test server's variables)

#include "bench_common.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/db/statement_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

constexpr int kBranches = 5;
constexpr int kDays = 31;
constexpr int kRunsheetsPerBranch = 10;

db::DateTime dateOf(int day) { return db::DateTime::date(2025, 1, day); }

// Lines spread over the days, the 15th the busiest; each branch day has its
// run sheets and a share of repeated consignments and reason codes.
void fill(db::Connection& c, int lines) {
    const int perBranchDay = lines / (kBranches * (kDays + 4));
    c.BeginTrans();
    long long base = 1;
    for (int day = 1; day <= kDays; ++day)
        for (int b = 0; b < kBranches; ++b) {
            const std::string branch = "BR" + std::to_string(b + 1);
            for (int r = 1; r <= kRunsheetsPerBranch; ++r)
                c.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                          {b * 100 + r, dateOf(day), branch});
            const int count = day == 15 ? perBranchDay * 5 : perBranchDay;
            c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                      "LoadDetails, DeliveryStatus, ReasonCode, BranchCode) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT ? + i % 10 + 1, ?, CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, "
                      "? + i - i % 17 / 16, i, CASE WHEN i % 5 = 0 THEN 2 ELSE 1 END, "
                      "CASE WHEN i % 4 < 2 THEN 'D' ELSE 'N' END, "
                      "CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'DEL' WHEN 2 THEN 'RF' ELSE NULL END, ? FROM n",
                      {count, b * 100, dateOf(day), base, branch});
            base += count;
        }
    c.CommitTrans();
}

constexpr const char* kMonthlyGrouped =
    "SELECT d.RunsheetDate, CASE WHEN d.Origin = 'TRZ' THEN 1 ELSE 0 END AS Local, "
    "COUNT(DISTINCT d.Origin || CAST(d.ConsignmentNo AS VARCHAR(15))), "
    "SUM(CASE WHEN d.ReasonCode IN ('DE', 'DEL') THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN d.ReasonCode NOT IN ('DE', 'DEL') THEN 1 ELSE 0 END) "
    "FROM RunsheetDetails d WHERE d.RunsheetDate >= '2025-01-01' AND d.RunsheetDate <= '2025-01-31' "
    "AND EXISTS (SELECT 1 FROM RunsheetMaster m WHERE m.BranchCode = 'BR3' AND m.RunsheetDate = d.RunsheetDate "
    "AND m.RunsheetNo = d.RunsheetNo) GROUP BY d.RunsheetDate, CASE WHEN d.Origin = 'TRZ' THEN 1 ELSE 0 END";
constexpr const char* kDailyGrouped =
    "SELECT LoadDetails, COUNT(*), SUM(CASE WHEN DeliveryStatus = 'D' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN DeliveryStatus = 'N' THEN 1 ELSE 0 END), COUNT(DISTINCT Origin || CAST(ConsignmentNo AS "
    "VARCHAR(15))) FROM RunsheetDetails WHERE RunsheetDate = '2025-01-15' GROUP BY LoadDetails";

} // namespace

int main(int argc, char** argv) {
    int lines = 200000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    ReportStation station;
    common::gStationCode = "TRZ";
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines\n", postgres ? "postgres" : "sqlite", lines);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, lines); }));
    const auto raw = [&](const char* sql) {
        const std::unique_ptr<bench::RawEngine> engine = bench::OpenRawEngine(station.station);
        return bench::TimedSeconds([&] { engine->run(sql); });
    };
    raw(kMonthlyGrouped);  // warm both caches alike
    double show = 0, print = 0, daily = 0;
    std::string monthTotal, dayTotal;
    auto& driver = station.driver;
    station.openFromMenu("mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 1 / 31}));
        driver.press(ui::key::Return);
        driver.type("BR3");
        driver.press(ui::key::Return);
        show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        const auto& grid = form.get<ui::FlexGrid>("msgGrid");
        monthTotal = grid.textMatrix(grid.rows() - 1, 3) + " other, " + grid.textMatrix(grid.rows() - 1, 4) + " local";
        driver.press(ui::key::Return);
        print = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
    });
    station.openFromMenu("mnu_RunsheetDailyReport", "frmRunSheetDailyReport", [&](ui::Form& form) {
        driver.setDate("dtpDate", ReportStation::At(local_days{year{2025} / 1 / 15}));
        daily = bench::TimedSeconds([&] { driver.press(ui::key::Return); });
        dayTotal = form.get<ui::FlexGrid>("msgParticulars").textMatrix(3, 1);
    });
    const double monthlyRaw = raw(kMonthlyGrouped), dailyRaw = raw(kDailyGrouped);
    std::printf("monthly Show %.3f s, Print %.3f s, grouped query %.3f s: Show %.1fx, Show+Print %.1fx\n", show,
                print, monthlyRaw, show / monthlyRaw, (show + print) / monthlyRaw);
    std::printf("BR3's month: %s incoming; the 15th: %s lines\n", monthTotal.c_str(), dayTotal.c_str());
    std::printf("daily fill %.3f s, grouped query %.3f s: %.1fx\n", daily, dailyRaw, daily / dailyRaw);
    return 0;
}
