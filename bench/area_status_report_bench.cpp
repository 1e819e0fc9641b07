// Times the area-wise run sheet status report's Show and Print of one day of
// 10 000 lines in a month of 200 000, each line with its incoming manifest
// line of the day (some with two), through the screen opened from the menu,
// against the same statements sent bare through the engine's own API;
// prints the ratios and the memory the print takes.
//
//   DESPATCHLY_TEST_DB=sqlite   area_status_report_bench [--lines N] [--day-lines N]
//   DESPATCHLY_TEST_DB=postgres area_status_report_bench [--round-trip-us N]  (with the test server's variables;
//   N microseconds added to every round trip through a relay)

#include "bench_common.h"
#include "process_memory.h"
#include "network_relay.h"
#include "raw_engines.h"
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
constexpr int kAreas = 20;
constexpr int kLinesPerRunsheet = 50;

using bench::JanuaryDate;

// The month's lines, `dayLines` of them on the 15th and the rest spread
// over the other days, in run sheets of 50 lines across 20 areas; each line
// has its manifest line of the day, every tenth consignment a second one.
void fill(db::Connection& c, int lines, int dayLines) {
    for (int a = 1; a <= kAreas; ++a)
        c.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES (?, ?)",
                  {"A" + std::to_string(10 + a), "AREA " + std::to_string(10 + a)});
    const int otherDay = (lines - dayLines) / (kDays - 1);
    c.BeginTrans();
    long long base = 1;
    for (int day = 1; day <= kDays; ++day) {
        const int count = day == kBusiestDay ? dayLines : otherDay;
        c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, AreaCode, "
                  "StaffCode, Remarks) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                  "SELECT ? + i / ?, ?, CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, ? + i, i % ? + 1, "
                  "'A' || CAST(11 + i / ? % ? AS VARCHAR(3)), '4001', CASE WHEN i % 7 = 0 THEN 'FRAGILE' END FROM n",
                  {count, day * 1000, kLinesPerRunsheet, JanuaryDate(day), base, kLinesPerRunsheet, kLinesPerRunsheet,
                   kAreas});
        c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                  "Status) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                  "SELECT ?, 1 + i / 500, 'MAA', CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, ? + i, i, "
                  "CASE WHEN i % 5 = 0 THEN 'MISROUTE' ELSE 'NORMAL' END FROM n",
                  {count, JanuaryDate(day), base});
        c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                  "Status) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 10 FROM n WHERE i + 10 < ?) "
                  "SELECT ?, 900, 'MAA', CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, ? + i, i, 'EXCESS' FROM n",
                  {count, JanuaryDate(day), base});
        base += count;
    }
    c.CommitTrans();
}

// The screen's statements for the 15th, all areas.
constexpr const char* kLines =
    "SELECT RD.SerialNo, RD.Origin, RD.ConsignmentNo, RD.RunsheetNo, RD.Remarks, RD.RunsheetDate, RD.AreaCode, "
    "RD.StaffCode, "
    "(SELECT M.ManifestNo FROM Run_Manifest M WHERE M.Origin = RD.Origin AND M.ConsignmentNo = RD.ConsignmentNo "
    "AND COALESCE(M.ManifestDate, M.ManifestDate) = '2025-01-15' ORDER BY COALESCE(M.ManifestNo, 0), M.Destination, M.SerialNo LIMIT 1) AS ManifestNo, "
    "(SELECT M.Status FROM Run_Manifest M WHERE M.Origin = RD.Origin AND M.ConsignmentNo = RD.ConsignmentNo "
    "AND COALESCE(M.ManifestDate, M.ManifestDate) = '2025-01-15' ORDER BY COALESCE(M.ManifestNo, 0), M.Destination, M.SerialNo LIMIT 1) AS Status, "
    "(SELECT M.SerialNo FROM Run_Manifest M WHERE M.Origin = RD.Origin AND M.ConsignmentNo = RD.ConsignmentNo "
    "AND COALESCE(M.ManifestDate, M.ManifestDate) = '2025-01-15' ORDER BY COALESCE(M.ManifestNo, 0), M.Destination, M.SerialNo LIMIT 1) AS Manifested "
    "FROM RunsheetDetails RD WHERE RD.RunsheetDate = '2025-01-15' ORDER BY RD.RunsheetNo, RD.SerialNo, RD.LineId";
constexpr const char* kPages =
    "SELECT COUNT(RD.ConsignmentNo) FROM RunsheetDetails RD WHERE RD.RunsheetDate = '2025-01-15'";

} // namespace

int main(int argc, char** argv) {
    int lines = 200000, dayLines = 10000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--day-lines", &dayLines}});
    ReportStation station;
    const auto network = bench::NetworkFromCommandLine(station.station, argc, argv);
    bench::LoadFontDatabase();
    reports::RegisterDeliveryReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines, %d on the day\n", postgres ? "postgres" : "sqlite", lines, dayLines);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, lines, dayLines); }));
    if (postgres) common::gMainConnection->execute("ANALYZE");
    const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
    raw->run(kLines);  // warm both caches alike

    auto& driver = station.driver;
    double show = 0, print = 0;
    int listed = 0;
    std::size_t pages = 0;
    bench::ResidentMemory beforePrint, afterPrint;
    station.openFromMenu("mnuSepRunAreaStatusWiseRpt", "frmRunSheetAreaStatusRpt", [&](ui::Form& form) {
        driver.setDate("dtpRunSheetDate", ReportStation::At(local_days{year{2025} / 1 / kBusiestDay}));
        driver.focus("dtpRunSheetDate");
        driver.press(ui::key::Return);
        show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        listed = form.get<ui::FlexGrid>("msgRunsheet").rows() - 3;
        bench::ResetPeakMemory();
        beforePrint = bench::ReadResidentMemory();
        print = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
        afterPrint = bench::ReadResidentMemory();
        pages = station.pages().size();
    });
    const double linesRaw = bench::TimedSeconds([&] { raw->run(kLines); });
    const double printRaw = bench::TimedSeconds([&] {
        raw->run(kPages);
        raw->run(kLines);
    });
    std::printf("area status, 15 Jan: %d lines; Show %.3f s against its statement %.3f s: %.2fx\n", listed, show,
                linesRaw, show / linesRaw);
    std::printf("area status print: %zu pages in %.3f s (%.3f ms a page) against its statements %.3f s: %.2fx\n",
                pages, print, pages ? 1000 * print / static_cast<double>(pages) : 0.0, printRaw, print / printRaw);
    std::printf("area status print memory: peak %.1f MiB above the %.1f MiB before it (the recorded job included)\n",
                bench::MiB(afterPrint.peak - beforePrint.now), bench::MiB(beforePrint.now));
    return 0;
}
