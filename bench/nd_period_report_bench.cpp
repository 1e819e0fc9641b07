// Times the non-delivery period report over a month of 60 000 actions in
// its three kinds, each through the screen opened from the menu (Show runs
// the NonDelivery routine and fills the grid from this PC's rows; Print
// prints the grid), against the routine's statements and the grid's read
// sent bare through the engine's own API in one transaction; prints the
// ratios and the memory the printout takes.
//
//   DESPATCHLY_TEST_DB=sqlite   nd_period_report_bench [--actions N]
//   DESPATCHLY_TEST_DB=postgres nd_period_report_bench  (with the test server's variables)

#include "bench_common.h"
#include "process_memory.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/nondelivery/nondelivery_report_screens.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

// Fills January with invented actions, then for each report kind drives the screen and sends the
// matching SQL bare, and prints the two times and their ratios. kinds builds the SQL as data, and
// main walks that list, so a new kind needs only another entry there. Each entry holds three
// statements, clear, fill and read, in that order, because main prints their times by position.
// The bare rows are kept under the run key 'BENCH'. The administration connection must be open
// before fill, which writes company and branches to it and the rest to the month's connection.
constexpr int kBranches = 20;
constexpr int kReasons = 10;
// These three counts appear again as the plain numbers 20, 10 and 30 in the SQL that inserts the
// actions. Lower one here alone and some actions point to a branch, reason or city that has no
// master row.
constexpr int kCities = 30;

// The actions spread over January's days, branches, reasons and cities; one
// city in thirty is the company's own.
void fill(db::Connection& month, db::Connection& admin, int actions) {
    // The same 'CITY 0' is the first value of the summary statements in kinds, where it decides
    // what counts as local.
    admin.execute("INSERT INTO CompanyMaster (CompanyName, city) VALUES ('Zenpur Express', 'CITY 0')");
    // Starting at 10 gives B10 to B29, all two digits, so sorting the codes as text also sorts
    // them by number.
    for (int b = 0; b < kBranches; ++b)
        admin.execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                      {"B" + std::to_string(b + 10), "BRANCH " + std::to_string(b + 10)});
    // Covers the month's connection only; the company and branch rows above went through the other
    // one.
    month.BeginTrans();
    for (int r = 0; r < kReasons; ++r)
        month.execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)",
                      {"R" + std::to_string(r), "REASON " + std::to_string(r)});
    for (int c = 0; c < kCities; ++c)
        month.execute("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)",
                      {"C" + std::to_string(c), "CITY " + std::to_string(c)});
    // i % 31 adds 0 to 30 days to the 1st, so every action falls in January. Action 30, for
    // example, is dated the 31st and gets consignment 900030, CITY 0, branch B20, reason R0 and
    // status Normal.
    month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, ReasonCode, "
                  "Status) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "SELECT 100000 + i, ADD_DAYS(?, i % 31), 900000 + i, 'CITY ' || CAST(i % 30 AS TEXT), "
                  "'B' || CAST(10 + i % 20 AS TEXT), 'R' || CAST(i % 10 AS TEXT), "
                  "CASE i % 4 WHEN 0 THEN 'Return' WHEN 1 THEN 'Misroute' ELSE 'Normal' END FROM n",
                  {actions, db::DateTime::date(2025, 1, 1)});
    month.CommitTrans();
}

// A statement sent bare with its values for $1, $2, ...
struct Bare {
    std::string sql;
    std::vector<std::string> params;
};

// What the routine and the screen send for one kind, with this PC's name
// written out and the administration tables named for the raw engine.
struct Kind {
    const char* item;
    const char* name;
    // Run in this order: the clearing must come before the fill, and the read needs the rows that
    // the fill has put in.
    std::vector<Bare> statements;
};

// The month's actions, the dates taken as $`first` and the one after.
std::string periodFrom(int first) {
    // Both days are included, and actions without a consignment number are left out. The summaries
    // pass 2, since their $1 is the company's city; the consignment list passes 1.
    return "WHERE n.NDDate >= $" + std::to_string(first) + " AND n.NDDate <= $" + std::to_string(first + 1) +
           " AND n.ConsignNo IS NOT NULL";
}

// admin is pasted straight in front of BranchMaster, so it has to bring its own separator if it
// isn't empty.
std::vector<Kind> kinds(const std::string& admin) {
    const std::vector<std::string> month = {"2025-01-01", "2025-01-31"};
    // LIMIT 1 keeps this to a single name even if a code is entered twice, and the ordering makes
    // the choice repeatable. It refers to g.Code, so it works only inside the summary statement,
    // where g is the grouped subquery.
    const std::string branchName = "(SELECT b.BranchName FROM " + admin +
                                   "BranchMaster b WHERE b.BranchCode = g.Code ORDER BY b.BranchName LIMIT 1)";
    // Groups first and looks up the name afterwards, once for each group and not for each action.
    // Others is the total less the locals. With 60 000 actions, reason R0 has 6000, of which the
    // 2000 with i divisible by 30 go to CITY 0, so its row reads 2000 locals, 4000 others, 6000 in
    // all.
    const auto summary = [&](const std::string& column, const std::string& name) {
        // Actions with no code are gathered in one group under an empty code. The same expression
        // must stand in the SELECT and the GROUP BY.
        const std::string code = "COALESCE(n." + column + ", '')";
        return std::vector<Bare>{
            {"DELETE FROM NonDelivery_temp WHERE RunKey = 'BENCH'", {}},
            {"INSERT INTO NonDelivery_temp (PCName, RunKey, FilledAt, Code, Name, Locals, Others, NonDelivery) "
             "SELECT 'BENCH', 'BENCH', CURRENT_TIMESTAMP, g.Code, "
             "COALESCE(" + name + ", ''), g.Locals, g.Total - g.Locals, g.Total FROM (SELECT " + code +
                 " AS Code, SUM(CASE WHEN n.Destination = $1 THEN 1 ELSE 0 END) AS Locals, COUNT(*) AS Total " +
                 "FROM tab_NonDelivery n " + periodFrom(2) + " GROUP BY " + code + ") g",
             {"CITY 0", month[0], month[1]}},
            {"SELECT Code, Name, Locals, Others, NonDelivery FROM NonDelivery_temp WHERE RunKey = 'BENCH' "
             "ORDER BY Code",
             {}}};
    };
    // In the consignment-wise fill, cities are grouped by name with the lowest code, so a name
    // listed twice doesn't double an action. The read sorts consignments as numbers: as text,
    // 1000000 would come before 900001.
    return {
        {"mnuNonDeliveryReportReasonwise", "reason-wise",
         summary("ReasonCode", "(SELECT r.ReasonName FROM Run_ReasonMaster r WHERE r.ReasonCode = g.Code "
                               "ORDER BY r.ReasonName LIMIT 1)")},
        {"mnuNonDeliveryReportBranchwise", "branch-wise", summary("BranchCode", branchName)},
        {"mnuNonDeliveryReportConsignmentwise",
         "consignment-wise",
         {{"DELETE FROM NonDeliveryCosignment_temp WHERE RunKey = 'BENCH'", {}},
          {"INSERT INTO NonDeliveryCosignment_temp (PCName, RunKey, FilledAt, Code, Name, Orgin, Consignment, Reason) "
           "SELECT 'BENCH', 'BENCH', CURRENT_TIMESTAMP, "
           "COALESCE(n.BranchCode, ''), COALESCE(b.BranchName, ''), COALESCE(c.CityCode, ''), "
           "CAST(n.ConsignNo AS TEXT), COALESCE(n.ReasonCode, '') FROM tab_NonDelivery n LEFT JOIN " + admin +
               "BranchMaster b ON b.BranchCode = n.BranchCode LEFT JOIN (SELECT CityName, MIN(CityCode) AS CityCode "
               "FROM CityMaster GROUP BY CityName) c ON c.CityName = n.Destination " + periodFrom(1),
           month},
          {"SELECT ROW_NUMBER() OVER (ORDER BY t.Code, t.Orgin, CAST(t.Consignment AS BIGINT)) AS SNo, t.Code, "
           "t.Name, t.Orgin, t.Consignment, TRIM(COALESCE(r.ReasonName, '')) AS Reason FROM "
           "NonDeliveryCosignment_temp t LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = t.Reason "
           "WHERE t.RunKey = 'BENCH' ORDER BY SNo",
           {}}}},
    };
}

} // namespace

int main(int argc, char** argv) {
    int actions = 60000;
    bench::ParseSizes(argc, argv, {{"--actions", &actions}});
    return bench::RunBenchmark("nd_period_report_bench", [&] {
        ReportStation station;
        // Loaded ahead of the timed parts, so that the first kind's Print doesn't bear that cost
        // alone.
        bench::LoadFontDatabase();
        common::gAdminConnection = station.station.openAdmin();
        reports::RegisterNonDeliveryReportScreens();
        const bool postgres = station.station.engine() == db::Engine::Postgres;
        std::printf("engine %s, %d actions in January\n", postgres ? "postgres" : "sqlite", actions);
        std::printf("fill: %.2f s\n",
                    bench::TimedSeconds([&] { fill(*common::gMainConnection, *common::gAdminConnection, actions); }));
        const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
        auto& driver = station.driver;
        for (const Kind& kind : kinds(raw->adminPrefix())) {
            // One slot for each statement, overwritten at every call of bare, so what is printed
            // at the end comes from the last run and not from the warming one.
            std::vector<double> each(kind.statements.size());
            const auto bare = [&] {
                raw->run("BEGIN");
                for (std::size_t i = 0; i < each.size(); ++i)
                    each[i] = bench::TimedSeconds(
                        [&] { raw->run(kind.statements[i].sql, kind.statements[i].params); });
                raw->run("COMMIT");
            };
            bare();  // warm both caches alike
            double show = 0, print = 0;
            int rows = 0;
            std::size_t pages = 0;
            bench::ResidentMemory beforePrint, afterPrint;
            station.openFromMenu(kind.item, "frmNonDelReport", [&](ui::Form& form) {
                driver.setDate("DTPFrom", ReportStation::At(local_days{year{2025} / 1 / 1}));
                driver.press(ui::key::Return);
                // The period runs to the 31st, the same as the bare statements' month, so both
                // sides cover all the actions.
                driver.setDate("DTPTo", ReportStation::At(local_days{year{2025} / 1 / 31}));
                for (int key = 0; key < 3; ++key) driver.press(ui::key::Return);
                show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
                rows = form.get<ui::FlexGrid>("msgArea").rows();
                driver.answerDefault();
                // Show has already filled the grid, so the grid's memory counts in the starting
                // size and not in Print's growth.
                bench::ResetPeakMemory();
                beforePrint = bench::ReadResidentMemory();
                print = bench::TimedSeconds([&] { driver.click("cmdPrint"); });
                afterPrint = bench::ReadResidentMemory();
                pages = station.pages().size();
            });
            // This time takes in BEGIN and COMMIT, which the separate times in each leave out, so
            // it comes to a little more than their sum.
            const double statements = bench::TimedSeconds(bare);
            // With no pages the time per page is printed as 0.0 in place of a division by zero; 2
            // s over 400 pages would print 5.00 ms.
            std::printf("%s: %d grid rows, %zu pages; Show %.3f s, Print %.3f s (%.2f ms a page), bare statements "
                        "%.3f s: Show %.2fx, Show+Print %.2fx; Print's peak %.1f MiB above the %.1f MiB before it\n",
                        kind.name, rows, pages, show, print, pages ? 1000 * print / static_cast<double>(pages) : 0.0,
                        statements, show / statements, (show + print) / statements,
                        bench::MiB(afterPrint.peak - beforePrint.now), bench::MiB(beforePrint.now));
            std::printf("  bare: clear %.3f s, fill %.3f s, read %.3f s\n", each[0], each[1], each[2]);
        }
    });
}
