// Times the return POD report's Show and Print over a month of 200 000 run
// sheet lines, and the branch-wise delivery report's Show of that month's
// busiest day with 20 branches, each through the screen opened from the menu,
// against the same statements run through the engine's own API; prints the
// ratios, and the memory the Show takes against the texts its grid holds.
//
//   DESPATCHLY_TEST_DB=sqlite   delivery_reports_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres delivery_reports_bench [--round-trip-us N]  (with the test server's variables;
//   N microseconds added to every round trip through a relay)

#include "bench_common.h"
#include "grid_texts.h"
#include "process_memory.h"
#include "network_relay.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/db/statement_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/pod/pod_report_screens.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

// Fills a month of run sheets, runs two report screens from the menu, then sends the statements
// written out here through a raw connection, so that each screen time can be divided by a bare
// one. The return POD report is shown and printed for the whole of January, with memory read
// around its Show; the branch-wise report is shown for the busiest day. The return POD statement
// runs once untimed before the screens, and the timed raw runs come last. The dates and branch
// codes in the SQL must agree with what fill writes and what the screens are given.
constexpr int kBranches = 20;
constexpr int kDays = 31;
// The branch statements have 2025-01-15 written in, and so has the printed label, so another day
// here means changing them as well.
constexpr int kBusiestDay = 15;
constexpr int kManifestLinesPerBranch = 400;

using bench::JanuaryDate;
// Gives B10 to B29 for 0 to 19, the number matching the one in the branch name, such as BRANCH 10.
std::string branchCode(int b) { return "B" + std::to_string(b + 10); }

// Lines spread over the month's days and branches, the busiest day taking
// five days' share; every line has its return POD recorded, a reason for
// three in four, half of them delivered. On the busiest day each branch
// also has its manifests of every kind.
void fill(db::Connection& c, db::Connection& admin, int lines) {
    for (int b = 0; b < kBranches; ++b)
        admin.execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                      {branchCode(b), "BRANCH " + std::to_string(b + 10)});
    // The 30 ordinary days count once and the busiest day five times, hence kDays + 4 = 35 shares
    // for each branch. 200 000 / (20 * 35) gives 285 lines, or 1425 on the busiest day, and 199
    // 500 in all. It takes at least 700 lines to make a share of one.
    const int perBranchDay = lines / (kBranches * (kDays + 4));
    c.BeginTrans();
    long long base = 1;
    int runsheet = 1;
    for (int day = 1; day <= kDays; ++day)
        for (int b = 0; b < kBranches; ++b) {
            const int count = day == kBusiestDay ? perBranchDay * 5 : perBranchDay;
            c.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, DocumentsCount) "
                      "VALUES (?, ?, ?, ?)",
                      {runsheet, JanuaryDate(day), branchCode(b), count});
            // The reason follows i % 4: 0 is DE, 1 is DEL, 2 is RF and 3 stays null. `base` is the
            // number just before the batch's first consignment, so the first batch of 285 runs
            // from 2 to 286.
            c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                      "StaffCode, BranchCode, AreaName, DRSNo, ReturnPODDate, ReasonCode) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT ?, ?, CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, ? + i, i, '4001', ?, "
                      "CASE WHEN i % 2 = 0 THEN 'AREA EAST' ELSE 'AREA WEST' END, i % 40 + 1, ?, "
                      "CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'DEL' WHEN 2 THEN 'RF' ELSE NULL END FROM n",
                      {count, runsheet, JanuaryDate(day), base, branchCode(b), JanuaryDate(day)});
            // Moves past the numbers just used, so the next batch starts at 287 and no consignment
            // repeats. The run sheet number likewise goes up by one for each branch and day.
            base += count;
            ++runsheet;
        }
    // Rows go into Run_Manifest and Run_HOTCManifest; the two local manifest tables counted below
    // get none here. Each branch has a block of 1000 numbers from 900000 and uses 400 of it, so
    // kManifestLinesPerBranch must not exceed 1000. The table name is joined into the text because
    // a parameter cannot stand for one.
    for (int b = 0; b < kBranches; ++b)
        for (const char* table : {"Run_Manifest", "Run_HOTCManifest"})
            c.execute(std::string("INSERT INTO ") + table +
                          " (ManifestDate, ConsignmentNo, SerialNo, BranchCode, ManifestNo, Destination, Origin) "
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "SELECT ?, ? + i, i, ?, ?, 'TRZ', 'MAA' FROM n",
                      {kManifestLinesPerBranch, JanuaryDate(kBusiestDay), 900000 + b * 1000, branchCode(b), b + 1});
    c.CommitTrans();
}

// The return POD report's statement over the whole month, filters blank.
constexpr const char* kReturnPod =
    "SELECT DISTINCT RunsheetDate, RunsheetNo, Origin, ConsignmentNo, BranchCode, AreaName, StaffCode, "
    "ReturnPODDate, ReasonCode, DRSNo FROM RunsheetDetails WHERE RunsheetDate >= '2025-01-01' "
    "AND RunsheetDate <= '2025-01-31' AND BranchCode IS NOT NULL AND AreaName IS NOT NULL AND DRSNo IS NOT NULL "
    "ORDER BY RunsheetDate, RunsheetNo, Origin, ConsignmentNo";

// The branch-wise report's statements of one branch on the busiest day, the
// branch list run once before them.
constexpr const char* kBranchList = "SELECT BranchCode, SUM(DocumentsCount) AS DocsLoad FROM RunsheetMaster "
                                    "WHERE RunsheetDate = '2025-01-15' GROUP BY BranchCode ORDER BY BranchCode";
// The last statement splits the day's lines into delivered and not delivered, leaving out those
// without a reason. With 1425 lines a branch that is 713 (356 DE and 357 DEL) against 356 RF. It
// accepts the branch under either of two texts, so $1 is the name and $2 the code there, while in
// the other statements $1 is the code.
const std::vector<std::string> kPerBranch = {
    "SELECT COUNT(ConsignmentNo) FROM Run_Manifest WHERE ManifestDate = '2025-01-15' AND BranchCode = $1",
    "SELECT COUNT(ConsignmentNo) FROM Run_HOTCManifest WHERE ManifestDate = '2025-01-15' AND BranchCode = $1",
    "SELECT COUNT(ConsignmentNo) FROM Run_LocalManifest WHERE ManifestDate = '2025-01-15' AND BranchCode = $1",
    "SELECT COUNT(ConsignmentNo) FROM Run_Branch_LocalManifest WHERE ManifestDate = '2025-01-15' AND BranchCode = $1",
    "SELECT SUM(CASE WHEN RTRIM(ReasonCode) IN ('DE', 'DEL') THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN ReasonCode IS NOT NULL AND RTRIM(ReasonCode) NOT IN ('DE', 'DEL') THEN 1 ELSE 0 END) "
    "FROM RunsheetDetails WHERE RunsheetDate = '2025-01-15' AND (BranchCode = $1 OR BranchCode = $2)",
};

} // namespace

int main(int argc, char** argv) {
    int lines = 200000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    ReportStation station;
    // Held in a variable until main ends, so whatever it sets up lasts through all the timed runs.
    const auto network = bench::NetworkFromCommandLine(station.station, argc, argv);
    bench::LoadFontDatabase();
    common::gAdminConnection = station.station.openAdmin();
    reports::RegisterPodReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines, %d branches\n", postgres ? "postgres" : "sqlite", lines, kBranches);
    std::printf("fill: %.2f s\n",
                bench::TimedSeconds([&] { fill(*common::gMainConnection, *common::gAdminConnection, lines); }));
    const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
    raw->run(kReturnPod);  // warm both caches alike

    auto& driver = station.driver;
    double show = 0, print = 0, branchShow = 0;
    int listed = 0, branchRows = 0;
    std::size_t pages = 0;
    bench::ResidentMemory beforeShow, afterShow;
    std::size_t heapBefore = 0, heapAfter = 0;
    bench::GridTexts texts;
    station.openFromMenu("mnuRetPODReport", "frmReturnPODRpt", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 1 / 31}));
        driver.press(ui::key::Return);
        // Return is pressed only if the named list has the focus. A press for a list the screen
        // has passed over would land on some other control.
        for (const char* list : {"cboBranch", "cboAreaName", "cboRSNo"})
            if (driver.focusedName() == list) driver.press(ui::key::Return);
        // Resetting here keeps the memory peak of the fill out of the figure for Show. The two
        // readings that follow are the baseline it is compared with.
        bench::ResetPeakMemory();
        beforeShow = bench::ReadResidentMemory();
        heapBefore = bench::HeapInUse();
        show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        // Read straight after the click, before the grid's texts are gathered and before Print, so
        // that neither adds to Show's memory.
        afterShow = bench::ReadResidentMemory();
        heapAfter = bench::HeapInUse();
        const auto& grid = form.get<ui::FlexGrid>("msgReturn");
        // The heading row is not counted.
        listed = grid.rows() - 1;
        texts = bench::TextsOf(grid);
        driver.press(ui::key::Return);
        print = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
        pages = station.pages().size();
    });
    station.openFromMenu("mnuBranchWiseDelRpt", "frmBranchWiseNDRpt", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / kBusiestDay}));
        driver.press(ui::key::Return);
        branchShow = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        branchRows = form.get<ui::FlexGrid>("msgDel").rows() - 1;
    });

    const double podRaw = bench::TimedSeconds([&] { raw->run(kReturnPod); });
    // The same statement through the program's own database layer but without a screen, which
    // separates the layer's cost from that of the grid.
    const double podStreamed =
        bench::TimedSeconds([&] { bench::ReadThroughLayer(*common::gMainConnection, kReturnPod); });
    // One branch list and then five statements for each of 20 branches, 101 in all.
    const double branchRaw = bench::TimedSeconds([&] {
        raw->run(kBranchList);
        for (int b = 0; b < kBranches; ++b) {
            const std::string code = branchCode(b), name = "BRANCH " + std::to_string(b + 10);
            for (const auto& sql : kPerBranch)
                raw->run(sql, sql.find("$2") == std::string::npos ? std::vector{code} : std::vector{name, code});
        }
    });
    // Show and Print each send the statement, yet the sum is divided by a single run of it, so 2x
    // would already be the statements' time alone. With no pages the time per page prints as 0
    // instead of dividing by zero.
    std::printf("return POD: %d lines on %zu pages; Show %.3f s, Print %.3f s (%.3f ms a page), statement %.3f s: "
                "Show %.2fx, Print %.2fx (it sends the statement again), Show+Print %.2fx\n",
                listed, pages, show, print, pages ? 1000 * print / static_cast<double>(pages) : 0.0, podRaw,
                show / podRaw, print / podRaw, (show + print) / podRaw);
    std::printf("return POD statement streamed through the database layer, every field read: %.3f s, %.2fx bare\n",
                podStreamed, podStreamed / podRaw);
    // Zero when nothing was listed, so the bytes per row print as 0.
    const double perRow = listed > 0 ? 1.0 / listed : 0.0;
    std::printf("return POD Show memory: peak %.1f MiB above the %.1f MiB before it; the heap holds %.1f MiB more "
                "after it (%.0f bytes a row); the grid's %zu cells hold %.1f MiB of text (%.0f bytes a row)\n",
                bench::MiB(afterShow.peak - beforeShow.now), bench::MiB(beforeShow.now),
                bench::MiB(heapAfter - heapBefore), static_cast<double>(heapAfter - heapBefore) * perRow, texts.cells,
                bench::MiB(texts.bytes), static_cast<double>(texts.bytes) * perRow);
    std::printf("branch-wise, 15 Jan: %d rows; Show %.3f s, statements %.3f s: %.1fx\n", branchRows, branchShow,
                branchRaw, branchShow / branchRaw);
    return 0;
}
