// Times "Branch Local Manifest Vs Runsheet" in the run-sheet direction over
// a busy month's first 18 days (200 000 run sheet lines, one in twenty also
// in a branch's local manifest, every one on an incoming manifest), through
// the screen opened from the menu, against its statement run bare through
// the engine's own API, the two in turn for a few rounds; prints each round,
// the medians' ratio, and the heap the filled grid holds against the bytes
// of its texts. The grid grows by a row per line listed, so this is the
// spreadsheet grid's growth at a month's size.
//
//   DESPATCHLY_TEST_DB=sqlite   local_mismatch_bench [--lines N] [--rounds N]
//   DESPATCHLY_TEST_DB=postgres local_mismatch_bench [--round-trip-us N]  (with the test server's variables;
//   N microseconds added to every round trip through a relay)

#include "bench_common.h"
#include "network_relay.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/spread_grid.h"
#include "report_station.h"
#include "reports/mismatch/mismatch_report_screens.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

constexpr int kDays = 18;

// `lines` run sheet lines over the first 18 days of January, twenty run
// sheets a day; every line's consignment on an incoming manifest, one in
// twenty in a branch's local manifest of the same day.
void fillMonth(db::Connection& c, int lines) {
    const int perDay = lines / kDays;
    c.BeginTrans();
    for (int day = 1; day <= kDays; ++day) {
        const db::Value date = db::DateTime::date(2025, 1, day);
        const long long base = static_cast<long long>(day) * 1000000;
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ";
        c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                  "RunsheetMode, BranchCode, DRSNo) " + numbers +
                      "SELECT ? + i % 20, ?, 'BLR', ? + i, i, 'Scanner', 'ZNP', 0 FROM n",
                  {perDay, day * 100, date, base});
        c.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) " + numbers +
                      "SELECT ? + i, ?, 'ZNP' FROM n",
                  {19, day * 100, date});
        c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                  "Status) " + numbers + "SELECT ?, 11, 'MAA', 'BLR', ? + i, i, 'OK' FROM n",
                  {perDay, date, base});
        c.execute("INSERT INTO Run_Branch_LocalManifest (ManifestDate, BranchCode, Origin, ConsignmentNo, Weight) " +
                      numbers + "SELECT ?, 'KRM', 'BLR', ? + i * 20, 0.5 FROM n",
                  {perDay / 20, date, base});
    }
    c.CommitTrans();
}

// The screen's statement of the run-sheet direction, no branch chosen.
const std::string kRunsheetLines =
    "SELECT r.RunsheetDate, r.Origin, r.ConsignmentNo, r.RunsheetNo, r.ReturnPODDate, p.StaffName, r.AreaName, "
    "r.DRSNo, m.ManifestDate AS MFDate, m.ManifestNo AS MFNo, m.Destination AS MFOrigin FROM RunsheetDetails r "
    "LEFT JOIN tab_ReturnPODMaster p ON p.RSNo = r.DRSNo LEFT JOIN RunsheetMaster s ON s.RunsheetNo = r.RunsheetNo "
    "LEFT JOIN Run_Manifest m ON m.ConsignmentNo = r.ConsignmentNo AND trim(m.Origin) = trim(r.Origin) "
    "WHERE r.RunsheetDate >= $1 AND r.RunsheetDate <= $2 AND NOT EXISTS (SELECT 1 FROM Run_Branch_LocalManifest x "
    "WHERE x.ManifestDate >= $3 AND x.ManifestDate <= $4 AND x.ConsignmentNo = r.ConsignmentNo AND trim(x.Origin) = "
    "trim(r.Origin)) ORDER BY r.RunsheetDate, r.Origin, r.ConsignmentNo";

// The bytes the heap has handed out and not taken back.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// The bytes of the texts of a grid's rows below the headings.
double TextBytes(const ui::SpreadGrid& grid) {
    double bytes = 0;
    for (int row = 1; row <= grid.maxRows(); ++row)
        for (int col = 1; col <= grid.maxCols(); ++col) bytes += static_cast<double>(grid.cellText(col, row).size());
    return bytes;
}

double Median(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int lines = 200000, rounds = 3;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--rounds", &rounds}});
    rounds = std::max(rounds, 1);
    ReportStation station;
    const auto network = bench::NetworkFromCommandLine(station.station, argc, argv);
    reports::RegisterMismatchReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d run sheet lines over %d days\n", postgres ? "postgres" : "sqlite", lines, kDays);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fillMonth(*common::gMainConnection, lines); }));
    const std::vector<std::string> period{"2025-01-01", "2025-01-18", "2025-01-01", "2025-01-18"};
    const auto raw = [&] {
        const auto month = bench::OpenRawEngine(station.station);
        return bench::TimedSeconds([&] { month->run(kRunsheetLines, period); });
    };
    raw();  // warm both caches alike
    std::vector<double> shows, bares;
    double held = 0, texts = 0;
    int listed = 0;
    auto& driver = station.driver;
    station.openFromMenu("mnu_LocalMismatch", "frmLocalMismatch", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", ReportStation::At(ReportStation::Jan(1)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", ReportStation::At(ReportStation::Jan(kDays)));
        driver.press(ui::key::Return);
        driver.focus("optRun");
        driver.press(ui::key::Return);
        const auto& grid = form.get<ui::SpreadGrid>("sp2");
        for (int round = 0; round < rounds; ++round) {
            const double before = HeapInUse();
            shows.push_back(bench::TimedSeconds([&] { driver.click("cmdShow"); }));
            if (round == 0) {
                held = HeapInUse() - before;
                texts = TextBytes(grid);
            }
            bares.push_back(raw());
            std::printf("round %d: Show %.3f s, statement bare %.3f s\n", round + 1, shows.back(), bares.back());
        }
        listed = grid.maxRows() - 1;
    });
    const double show = Median(shows), bare = Median(bares);
    std::printf("Show %.3f s (%d lines listed), statement bare %.3f s (medians): %.1fx\n", show, listed, bare,
                show / bare);
    std::printf("grid holds %.1f MiB for %.1f MiB of texts: %.1fx\n", held / (1 << 20), texts / (1 << 20), held / texts);
    return 0;
}
