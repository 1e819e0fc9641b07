// Times the non-delivery daily report's Screen (the day's actions on the
// register grid) and Print of the busiest day of a month of actions, through
// the screen opened from the menu, against the statements they send run bare
// through the engine's own API with every row read: for the Screen the
// day's check and its actions; for the Print the same and the summary's four
// counts. One action in three has more address lines, so its block takes
// more grid rows. Prints the ratios and the memory the Screen takes.
//
//   DESPATCHLY_TEST_DB=sqlite   nd_register_bench [--day-actions N] [--actions N]
//   DESPATCHLY_TEST_DB=postgres nd_register_bench  (with the test server's variables)

#include "bench_common.h"
#include "nd_report_station.h"
#include "process_memory.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::NDReportStation;

constexpr int kBusyDay = 15;

// `dayActions` actions on the busy day, the rest of `actions` spread over
// the month's other days, over 20 branches; one in three with its second to
// fourth address lines, one in five a reminder.
void fill(db::Connection& month, int dayActions, int actions) {
    db::Transaction transaction(month);
    month.execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
        "FromAddr1, FromAddr2, FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, Status, "
        "RemainderNo, FDestination) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "SELECT 100000 + i, CASE WHEN i <= ? THEN ? ELSE ADD_DAYS(?, i % 30) END, 900000 + i, 'MADURAI', "
        "'B' || CAST(10 + i % 20 AS TEXT), ?, 'SENDER ' || CAST(i AS TEXT), "
        "CASE WHEN i % 3 = 0 THEN 'SENDER STREET' END, CASE WHEN i % 3 = 0 THEN 'SENDER TOWN' END, NULL, "
        "'RECEIVER ' || CAST(i AS TEXT), CASE WHEN i % 3 = 0 THEN 'RECEIVER STREET' END, NULL, NULL, 'DL', "
        "CASE WHEN i % 5 = 0 THEN 'Remainder' ELSE 'Normal' END, CASE WHEN i % 5 = 0 THEN 1 ELSE 0 END, "
        "CASE WHEN i % 7 = 0 THEN 'SALEM' END FROM n",
        {actions, dayActions, bench::JanuaryDate(kBusyDay), bench::JanuaryDate(1), bench::JanuaryDate(10)});
    transaction.commit();
}

struct Bare {
    std::string sql;
    std::vector<std::string> params;
};

const std::string kDay = "2025-01-15";
const std::vector<Bare> kScreen = {
    {"SELECT 1 FROM tab_NonDelivery WHERE NDDate = $1 LIMIT 1", {kDay}},
    {"SELECT * FROM tab_NonDelivery WHERE NDDate = $1 ORDER BY BranchCode,ReferenceNo", {kDay}}};
const std::vector<Bare> kCounts = {
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1", {kDay}},
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1 AND Destination = $2 AND Status = $3",
     {kDay, "ZENPUR", "Return"}},
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1 AND Status = $2", {kDay, "Return"}},
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1 AND Status = $2", {kDay, "Remainder"}}};

} // namespace

int main(int argc, char** argv) {
    int dayActions = 8570, actions = 60000;
    bench::ParseSizes(argc, argv, {{"--day-actions", &dayActions}, {"--actions", &actions}});
    return bench::RunBenchmark("nd_register_bench", [&] {
        NDReportStation station;
        const bool postgres = station.station.engine() == db::Engine::Postgres;
        std::printf("engine %s, %d actions on the busiest day of %d in January\n", postgres ? "postgres" : "sqlite",
                    dayActions, actions);
        std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, dayActions, actions); }));
        const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
        const auto bare = [&](const std::vector<Bare>& statements) {
            return bench::TimedSeconds([&] {
                for (const Bare& b : statements) raw->run(b.sql, b.params);
            });
        };
        bare(kScreen);  // warm both caches alike
        double screen = 0, print = 0;
        int rows = 0;
        std::size_t sheets = 0;
        bench::ResidentMemory before, after;
        station.openFromMenu(despatchly::testing::kNDDailyItem, despatchly::testing::kNDDailyForm, [&](ui::Form& form) {
            station.driver.setDate("dtpDate", NDReportStation::At(local_days{year{2025} / 1 / kBusyDay}));
            station.driver.press(ui::key::Return);
            bench::ResetPeakMemory();
            before = bench::ReadResidentMemory();
            screen = bench::TimedSeconds([&] { station.driver.click("cmdScreen"); });
            after = bench::ReadResidentMemory();
            rows = form.get<ui::FlexGrid>("msgScreen").rows();
            print = bench::TimedSeconds([&] { station.clickPrint(false); });
            sheets = station.pages().size();
        });
        const double screenBare = bare(kScreen);
        const double printBare = screenBare + bare(kCounts);
        std::printf("daily report: %d grid rows; Screen %.3f s, bare %.3f s: %.2fx; Print %.3f s (%zu sheets), "
                    "bare %.3f s: %.2fx\n",
                    rows, screen, screenBare, screen / screenBare, print, sheets, printBare, print / printBare);
        std::printf("Screen memory: peak %.1f MiB above the %.1f MiB before it\n", bench::MiB(after.peak - before.now),
                    bench::MiB(before.now));
    });
}
