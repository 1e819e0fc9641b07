// Times the run sheet monthly report's Show and Print over a month of
// 200 000 run sheet lines of five branches, and the daily report's fill of
// the busiest day, each through the screen opened from the menu, against one
// equivalent grouped query through the engine's own API; then the user-wise
// report's fill and print of the month's run sheets of one user, against its
// statements sent bare; prints the ratios.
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
// At most 10 with the masters filled below: run sheet r uses area A<r> and staff 4000 + r, and ten
// of each are stored.
constexpr int kRunsheetsPerBranch = 10;
constexpr int kUsers = 4;

using bench::JanuaryDate;

// Lines spread over the days, the 15th the busiest; each branch day has its
// run sheets, made by four users on four PCs in ten areas, and a share of
// repeated consignments and reason codes.
void fill(db::Connection& c, int lines) {
    // The month is cut into 35 shares per branch: 30 ordinary days of one share and the 15th with
    // five. With 200 000 lines a share is 200000 / 175 = 1142, so the 15th has 5710 lines per
    // branch and the month 199 850 in all, the remainder being dropped.
    const int perBranchDay = lines / (kBranches * (kDays + 4));
    for (int a = 1; a <= 10; ++a)
        c.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES (?, ?)",
                  {"A" + std::to_string(a), "AREA " + std::to_string(a)});
    // The code is bound as a number here but as text in the run sheet header, which is why
    // kUserRunsheets casts it before comparing.
    for (int s = 1; s <= 10; ++s)
        c.execute("INSERT INTO Run_StaffMaster (StaffCode, StaffName) VALUES (?, ?)",
                  {4000 + s, "STAFF " + std::to_string(s)});
    c.BeginTrans();
    // Runs on across branches and days, so that two branch days don't share consignment numbers.
    long long base = 1;
    for (int day = 1; day <= kDays; ++day)
        for (int b = 0; b < kBranches; ++b) {
            const std::string branch = "BR" + std::to_string(b + 1);
            const int count = day == 15 ? perBranchDay * 5 : perBranchDay;
            for (int r = 1; r <= kRunsheetsPerBranch; ++r) {
                // Users rotate with branch and run sheet: USER1 gets run sheets 4 and 8 of BR1 but
                // 2, 6 and 10 of BR3. Over the five branches that makes 12 a day, or 372 in the
                // month.
                const int user = (b + r) % kUsers + 1;
                // Numbers are b * 100 + r, so BR3 has 201 to 210 on every day. A number is
                // therefore unique only together with its date, and queries must match both.
                c.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, StaffCode, "
                          "RunsheetMode, DocumentsCount, CreateUser, MachineId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {b * 100 + r, JanuaryDate(day), branch, "A" + std::to_string(r), std::to_string(4000 + r),
                           r % 2 ? "Scanner" : "Computer", count / kRunsheetsPerBranch,
                           "USER" + std::to_string(user), "PC" + std::to_string(user)});
            }
            // One statement makes all lines of a branch day from the series 1 to count. The number
            // i % 10 + 1 spreads them over the ten headers stored above, so the 10 must agree with
            // kRunsheetsPerBranch. The term i % 17 / 16 is 1 only when the remainder is 16, giving
            // that line its predecessor's number: i = 50 repeats 49, both from BLR. At i = 16 the
            // number repeats too, but 15 came from TRZ, so origin and number together still
            // differ.
            c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                      "LoadDetails, DeliveryStatus, ReasonCode, BranchCode) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT ? + i % 10 + 1, ?, CASE WHEN i % 3 = 0 THEN 'TRZ' ELSE 'BLR' END, "
                      "? + i - i % 17 / 16, i, CASE WHEN i % 5 = 0 THEN 2 ELSE 1 END, "
                      "CASE WHEN i % 4 < 2 THEN 'D' ELSE 'N' END, "
                      "CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'DEL' WHEN 2 THEN 'RF' ELSE NULL END, ? FROM n",
                      {count, b * 100, JanuaryDate(day), base, branch});
            base += count;
        }
    c.CommitTrans();
}

// Origin and number are joined into one text so that DISTINCT counts a consignment once per day
// and group. Lines without a reason code fall in neither sum, because NOT IN on a null is not
// true. EXISTS picks the branch through the header without multiplying lines, as a join could.
constexpr const char* kMonthlyGrouped =
    "SELECT d.RunsheetDate, CASE WHEN d.Origin = 'TRZ' THEN 1 ELSE 0 END AS Local, "
    "COUNT(DISTINCT d.Origin || CAST(d.ConsignmentNo AS VARCHAR(15))), "
    "SUM(CASE WHEN d.ReasonCode IN ('DE', 'DEL') THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN d.ReasonCode NOT IN ('DE', 'DEL') THEN 1 ELSE 0 END) "
    "FROM RunsheetDetails d WHERE d.RunsheetDate >= '2025-01-01' AND d.RunsheetDate <= '2025-01-31' "
    "AND EXISTS (SELECT 1 FROM RunsheetMaster m WHERE m.BranchCode = 'BR3' AND m.RunsheetDate = d.RunsheetDate "
    "AND m.RunsheetNo = d.RunsheetNo) GROUP BY d.RunsheetDate, CASE WHEN d.Origin = 'TRZ' THEN 1 ELSE 0 END";
// Covers all branches on the 15th, the day fill makes the largest. LoadDetails is 2 on every fifth
// line and 1 on the rest, so two rows come back.
constexpr const char* kDailyGrouped =
    "SELECT LoadDetails, COUNT(*), SUM(CASE WHEN DeliveryStatus = 'D' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN DeliveryStatus = 'N' THEN 1 ELSE 0 END), COUNT(DISTINCT Origin || CAST(ConsignmentNo AS "
    "VARCHAR(15))) FROM RunsheetDetails WHERE RunsheetDate = '2025-01-15' GROUP BY LoadDetails";

// The user-wise report's statements for the month and USER1: the users of
// the range, then the user's run sheets.
constexpr const char* kUsersOfMonth =
    "SELECT DISTINCT CreateUser FROM RunsheetMaster WHERE RunsheetDate >= '2025-01-01' AND RunsheetDate <= "
    "'2025-01-31' AND CreateUser IS NOT NULL AND CreateUser <> '' ORDER BY CreateUser";
// Both joins are inner, so a run sheet whose area or staff code has no master row would be missing
// from the result.
constexpr const char* kUserRunsheets =
    "SELECT m.RunsheetNo, m.RunsheetDate, m.RunsheetMode, m.DocumentsCount, m.StaffCode, a.AreaName, s.StaffName "
    "FROM RunsheetMaster m JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "JOIN Run_StaffMaster s ON CAST(s.StaffCode AS VARCHAR(30)) = m.StaffCode "
    "WHERE m.RunsheetDate >= '2025-01-01' AND m.RunsheetDate <= '2025-01-31' AND m.CreateUser = 'USER1' "
    "ORDER BY m.RunsheetNo, m.RunsheetDate";

} // namespace

int main(int argc, char** argv) {
    int lines = 200000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    ReportStation station;
    // Done before any timing, so that loading the fonts is not charged to a report.
    bench::LoadFontDatabase();
    // Must be the origin that kMonthlyGrouped counts as local, and be set before the screens open.
    common::gStationCode = "TRZ";
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines\n", postgres ? "postgres" : "sqlite", lines);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, lines); }));
    // Opens a new engine connection on each call, outside the timed part, so only the statement
    // itself is measured.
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
        // Only the click is timed; the dates and the branch were entered before it.
        show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        const auto& grid = form.get<ui::FlexGrid>("msgGrid");
        // The totals are taken from the grid's last row, after the clock has stopped.
        monthTotal = grid.textMatrix(grid.rows() - 1, 3) + " other, " + grid.textMatrix(grid.rows() - 1, 4) + " local";
        driver.press(ui::key::Return);
        print = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
    });
    station.openFromMenu("mnu_RunsheetDailyReport", "frmRunSheetDailyReport", [&](ui::Form& form) {
        driver.setDate("dtpDate", ReportStation::At(local_days{year{2025} / 1 / 15}));
        // No button is clicked on this screen: Return on the date is the step timed as the fill.
        daily = bench::TimedSeconds([&] { driver.press(ui::key::Return); });
        dayTotal = form.get<ui::FlexGrid>("msgParticulars").textMatrix(3, 1);
    });
    double userShow = 0, userFirstPrint = 0, userPrint = 0;
    int userRunsheets = 0;
    std::size_t userPages = 0;
    station.openFromMenu("mnuUserWise", "frmUserWiseReport", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 1 / 31}));
        // The two Returns are timed with the click because the list of users belongs to this step;
        // its bare counterpart runs kUsersOfMonth as well as kUserRunsheets. No user is typed,
        // while the bare statement names USER1, the first in sorted order.
        userShow = bench::TimedSeconds([&] {
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            driver.click("cmdShow");
        });
        // Three of the grid's rows are left out of the count of run sheets.
        userRunsheets = form.get<ui::FlexGrid>("msgGrid").rows() - 3;
        driver.press(ui::key::Return);
        userFirstPrint = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
        // Again, the printer's fonts now loaded at the sizes the page fit
        // tries.
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 1 / 31}));
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        // The range is entered again outside the clock, so this time holds the print alone and is
        // the one used in the ratio; the first print is only reported beside it.
        userPrint = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
        userPages = station.pages().size();
    });
    const double monthlyRaw = raw(kMonthlyGrouped), dailyRaw = raw(kDailyGrouped);
    // One connection serves both user-wise measurements and is opened before either is timed.
    const std::unique_ptr<bench::RawEngine> engine = bench::OpenRawEngine(station.station);
    const double userShowRaw = bench::TimedSeconds([&] {
        engine->run(kUsersOfMonth);
        engine->run(kUserRunsheets);
    });
    // Set against the print, which is compared with the run sheets statement only, not with the
    // list of users.
    const double userPrintRaw = bench::TimedSeconds([&] { engine->run(kUserRunsheets); });
    // The second ratio sets Show and Print together against a single run of the grouped query.
    std::printf("monthly Show %.3f s, Print %.3f s, grouped query %.3f s: Show %.1fx, Show+Print %.1fx\n", show,
                print, monthlyRaw, show / monthlyRaw, (show + print) / monthlyRaw);
    std::printf("BR3's month: %s incoming; the 15th: %s lines\n", monthTotal.c_str(), dayTotal.c_str());
    std::printf("daily fill %.3f s, grouped query %.3f s: %.1fx\n", daily, dailyRaw, daily / dailyRaw);
    std::printf("user-wise, USER1's month: %d run sheets; list and Show %.4f s against their statements %.4f s: "
                "%.2fx; Print of %zu pages %.4f s (first %.4f s) against its statement %.4f s: %.2fx\n",
                userRunsheets, userShow, userShowRaw, userShow / userShowRaw, userPages, userPrint, userFirstPrint,
                userPrintRaw, userPrint / userPrintRaw);
    return 0;
}
