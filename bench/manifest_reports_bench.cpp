// Times the incoming manifest details report's Show and Print over a month
// of 300 000 document manifest lines, and the control sheet's of the
// month's middle day, each through the screen opened from the menu, against
// the same statements run through the engine's own API; prints the ratios,
// and the memory the details Show takes against the texts its grid holds.
//
//   DESPATCHLY_TEST_DB=sqlite   manifest_reports_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres manifest_reports_bench  (with the test server's variables)

#include "bench_common.h"
#include "grid_texts.h"
#include "manifest_month.h"
#include "process_memory.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/manifest/manifest_report_screens.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

// The control sheet's statements of one day: the statuses and the lines
// counted by manifest, origin and status.
constexpr const char* kStatuses = "SELECT StatusName FROM StatusMaster ORDER BY StatusName";
constexpr const char* kCounts =
    "SELECT Destination, ManifestNo, Origin, UPPER(TRIM(Status)) AS StatusKey, COUNT(*) AS Lines, "
    "MIN(ManifestBy) AS ManifestBy, MIN(TotalDocs) AS TotalDocs FROM Run_Manifest WHERE ManifestDate = '2025-01-15' "
    "GROUP BY Destination, ManifestNo, Origin, UPPER(TRIM(Status)) ORDER BY Destination, ManifestNo, Origin";

} // namespace

int main(int argc, char** argv) {
    int lines = 300000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    ReportStation station;
    bench::LoadFontDatabase();
    reports::RegisterManifestReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines\n", postgres ? "postgres" : "sqlite", lines);
    std::printf("fill: %.2f s\n",
                bench::TimedSeconds([&] { bench::FillManifestMonth(*common::gMainConnection, lines); }));
    const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
    raw->run(bench::kManifestMonthLines);  // warm both caches alike

    auto& driver = station.driver;
    double show = 0, print = 0;
    int listed = 0;
    std::size_t pages = 0;
    bench::ResidentMemory beforeShow, afterShow;
    bench::GridTexts texts;
    station.openFromMenu("mnu_IMF_Report", "frmIMFReport", [&](ui::Form& form) {
        bench::SetManifestDetailsToTheMonth(station);
        bench::ResetPeakMemory();
        beforeShow = bench::ReadResidentMemory();
        show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        afterShow = bench::ReadResidentMemory();
        const auto& grid = form.get<ui::FlexGrid>("msgManifest");
        listed = grid.rows() - 2;
        texts = bench::TextsOf(grid);
        driver.press(ui::key::Return);
        print = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
        pages = station.pages().size();
    });
    double sheetShow = 0, sheetPrint = 0;
    int sheetRows = 0;
    station.openFromMenu("mnuManifestDocsOriginReport", "frmManifestDocsReport", [&](ui::Form& form) {
        driver.setDate("dtpDate", ReportStation::At(local_days{year{2025} / 1 / 15}));
        driver.press(ui::key::Return);
        sheetShow = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        sheetRows = form.get<ui::FlexGrid>("msgManifest").rows() - 2;
        sheetPrint = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
    });
    const double sheetBare = bench::TimedSeconds([&] {
        raw->run(kStatuses);
        raw->run(kCounts);
    });
    const double bare = bench::TimedSeconds([&] { raw->run(bench::kManifestMonthLines); });
    // The same statement read whole through the program's database layer,
    // and streamed through it with every field read.
    const double layer = bench::TimedSeconds([&] { common::gMainConnection->query(bench::kManifestMonthLines); });
    const double streamed =
        bench::TimedSeconds([&] { bench::ReadThroughLayer(*common::gMainConnection, bench::kManifestMonthLines); });
    std::printf("details report: %d lines on %zu pages; Show %.3f s, Print %.3f s, statement %.3f s bare, %.3f s "
                "through the database layer: Show %.2fx, Print %.2fx (%.3f ms a page)\n",
                listed, pages, show, print, bare, layer, show / bare, print / bare,
                pages ? 1000 * print / static_cast<double>(pages) : 0.0);
    std::printf("details statement streamed through the database layer, every field read: %.3f s, %.2fx bare\n",
                streamed, streamed / bare);
    std::printf("details Show memory: peak %.1f MiB above the %.1f MiB before it; the grid's %zu cells hold %.1f MiB "
                "of text\n",
                bench::MiB(afterShow.peak - beforeShow.now), bench::MiB(beforeShow.now), texts.cells,
                bench::MiB(texts.bytes));
    std::printf("control sheet, 15 Jan: %d rows; Show %.3f s, Print %.3f s, statements %.3f s: Show %.2fx, "
                "Print %.2fx\n",
                sheetRows, sheetShow, sheetPrint, sheetBare, sheetShow / sheetBare, sheetPrint / sheetBare);
    return 0;
}
