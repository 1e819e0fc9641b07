// Times the run sheet log's Show of the busiest day (10 000 lines) of a
// month of 200 000 and its workbook export, each through the screen opened
// from the menu, against the Show's statement run through the engine's own
// API and the same cells written by the workbook export alone; prints the
// ratios and the memory each step takes.
//
//   DESPATCHLY_TEST_DB=sqlite   runsheet_log_bench [--lines N] [--day-lines N]
//   DESPATCHLY_TEST_DB=postgres runsheet_log_bench [--round-trip-us N]  (with the test server's variables;
//   N microseconds added to every round trip through a relay)

#include "bench_common.h"
#include "process_memory.h"
#include "network_relay.h"
#include "raw_engines.h"
#include "common/flex_grid_export.h"
#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/delivery/delivery_report_screens.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

constexpr int kDays = 31;
constexpr int kBusiestDay = 15;
constexpr int kRunsheetLines = 50;

using bench::JanuaryDate;

// The month's lines in run sheets of 50, the busiest day holding its share
// and the other days the rest; every log column filled.
void fill(db::Connection& c, int lines, int dayLines) {
    c.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES ('A01', 'KORAMANGALA'), "
              "('A02', 'HSR LAYOUT')");
    c.BeginTrans();
    long long base = 1;
    int runsheet = 1;
    for (int day = 1; day <= kDays; ++day) {
        int left = day == kBusiestDay ? dayLines : (lines - dayLines) / (kDays - 1);
        for (; left > 0; left -= kRunsheetLines, ++runsheet) {
            const int count = std::min(left, kRunsheetLines);
            c.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                      {runsheet, JanuaryDate(day), runsheet % 2 ? "ZNP" : "HSR"});
            c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "SerialNo, LoadDetails, ReasonCode, RunsheetMode, EntryTime, BranchCode, PODScanTime, "
                      "CreateUser, CreateDate, MachineId, Weight, PageNo, Bar_RSNo, Mobile_No) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT ?, ?, CASE WHEN i % 2 = 0 THEN 'A01' ELSE 'A02' END, "
                      "CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, ? + i, i, 1, "
                      "CASE WHEN i % 4 = 0 THEN NULL ELSE 'DE' END, 'Scanner', '10:15:30:125', 'ZNP', '17:05:00', "
                      "'RAVI', ?, 'COUNTER-1', 1.25, i / 20 + 1, ? + i, '9845012345' FROM n",
                      {count, runsheet, JanuaryDate(day), base, JanuaryDate(day), 700000 + base});
            base += count;
        }
    }
    c.CommitTrans();
}

// The Show's statement for the day with no filter, in its first order.
constexpr const char* kShow =
    "SELECT AM.AreaName, RD.Origin, RD.ConsignmentNo, RD.RunsheetNo, RD.SerialNo, RD.LoadDetails, RD.ReasonCode, "
    "RD.RunsheetMode, RD.EntryTime, RD.BranchCode, RD.PODScanTime, RD.CreateUser, RD.CreateDate, RD.MachineId, "
    "RD.Weight, RD.PageNo, RD.Bar_RSNo, RD.Mobile_No FROM RunsheetDetails RD "
    "JOIN Run_AreaMaster AM ON AM.AreaCode = RD.AreaCode WHERE RD.RunsheetDate = '2025-01-15' "
    "ORDER BY RD.RunsheetNo, COALESCE(RD.SerialNo, 0), RD.LineId";

struct Step {
    double seconds = 0;
    std::size_t peak = 0;  // bytes above the resident size before it
};

template <typename Work>
Step measure(Work&& work) {
    bench::ResetPeakMemory();
    const bench::ResidentMemory before = bench::ReadResidentMemory();
    Step step;
    step.seconds = bench::TimedSeconds(work);
    const bench::ResidentMemory after = bench::ReadResidentMemory();
    step.peak = after.peak > before.now ? after.peak - before.now : 0;
    return step;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 200000;
    int dayLines = 10000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--day-lines", &dayLines}});
    ReportStation station;
    const auto network = bench::NetworkFromCommandLine(station.station, argc, argv);
    reports::RegisterDeliveryReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines, %d on 15 Jan\n", postgres ? "postgres" : "sqlite", lines, dayLines);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, lines, dayLines); }));
    const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
    raw->run(kShow);  // warm both caches alike

    auto& driver = station.driver;
    Step show, exported, bareExport;
    int listed = 0;
    common::GridTexts cells;
    station.openFromMenu("mnu_RS_log", "frmRSLog_Rpt", [&](ui::Form& form) {
        driver.setDate("dtpDate", ReportStation::At(local_days{year{2025} / 1 / kBusiestDay}));
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        show = measure([&] { driver.click("cmdShow"); });
        auto& grid = form.get<ui::FlexGrid>("msgManifest");
        listed = grid.rows() - 1;
        for (int r = 0; r < grid.rows(); ++r) {
            cells.emplace_back();
            for (int c = 0; c < grid.cols(); ++c) cells.back().push_back(grid.textMatrix(r, c));
        }
        driver.focus("msgManifest");
        driver.press(ui::key::Return);
        driver.answerDefault();
        exported = measure([&] { driver.click("cmdExcel"); });
        driver.clearMessages();
    });
    const Step bareShow = measure([&] { raw->run(kShow); });
    // The same statement through the program's database layer, rows read
    // into values: what the Show costs before its grid.
    const Step layer = measure([&] {
        common::gMainConnection->query(kShow);
    });
    bareExport = measure([&] {
        common::ExportGridToExcel("RUNSHEET_LOG_BARE", cells, "RUNSHEET ENTRIES REPORT", "RUNSHEET DATE:15-01-2025");
    });
    std::printf("Show: %d lines in %.3f s, statement %.3f s: %.2fx; peak %.1f MiB above before, statement %.1f MiB\n",
                listed, show.seconds, bareShow.seconds, show.seconds / bareShow.seconds, bench::MiB(show.peak),
                bench::MiB(bareShow.peak));
    std::printf("  of which the statement through the database layer %.3f s (%.2fx the bare one)\n", layer.seconds,
                layer.seconds / bareShow.seconds);
    std::printf("Excel: %.3f s, the cells written alone %.3f s: %.2fx; peak %.1f MiB above before, alone %.1f MiB\n",
                exported.seconds, bareExport.seconds, exported.seconds / bareExport.seconds,
                bench::MiB(exported.peak), bench::MiB(bareExport.peak));
    return 0;
}
