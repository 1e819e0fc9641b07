// Times two register lists of the busiest day of a month of actions: the
// non-delivery daily report and the reminder daily report, each its Screen
// (the day's actions on the register grid) and its Print, through the screen
// opened from the menu, against the statements they send run bare through
// the engine's own API with every row read: for the Screen the day's check
// and its actions, each cell read as stored; for the Print the same and, on
// the daily report, the summary's four counts, each cell read as text (the
// anchor), and also as stored. One action in three has more address lines, so its
// block takes more grid rows. Prints the ratios and the memory the Screen
// and the Print take. Under scripts/bench-instructions.sh each part's
// instructions are counted, with each Print's ratio to its anchor.
//
// The first Print of the process pays what a station pays once a session,
// on the first print that needs it: the master connection of the
// register's summary opens, and the print kit loads the font database and
// the fonts. After both lists, each list's screen is opened again and
// printed once more ("Print again"): a station's steady print, everything
// already open, as after any earlier print of the session. Each Print's
// job is told by its digest, so two builds can be shown to print alike.
//
//   DESPATCHLY_TEST_DB=sqlite   nd_register_bench [--day-actions N] [--actions N]
//   DESPATCHLY_TEST_DB=postgres nd_register_bench  (with the test server's variables)

#include "bench_common.h"
#include "job_digest.h"
#include "nd_report_station.h"
#include "process_memory.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::NDReportStation;

constexpr int kBusyDay = 15;

// `dayActions` actions on the busy day, the rest of `actions` spread over
// the month's days, the busy day among them (one in thirty), over 20
// branches; one in three with its second to fourth address lines, one in
// five a reminder.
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
const std::vector<Bare> kDailyScreen = {
    {"SELECT 1 FROM tab_NonDelivery WHERE NDDate = $1 LIMIT 1", {kDay}},
    {"SELECT * FROM tab_NonDelivery WHERE NDDate = $1 ORDER BY BranchCode,ReferenceNo", {kDay}}};
const std::vector<Bare> kCounts = {
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1", {kDay}},
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1 AND Destination = $2 AND Status = $3",
     {kDay, "ZENPUR", "Return"}},
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1 AND Status = $2", {kDay, "Return"}},
    {"SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = $1 AND Status = $2", {kDay, "Remainder"}}};
const std::vector<Bare> kRemindersScreen = {
    {"SELECT 1 FROM tab_NonDelivery WHERE NDDate = $1 AND Status = $2 LIMIT 1", {kDay, "Remainder"}},
    {"SELECT * FROM tab_NonDelivery WHERE NDDate = $1 AND Status = $2 ORDER BY Destination,ReferenceNo",
     {kDay, "Remainder"}}};

// A register list's screen and the statements its Screen and Print send.
struct ListScreen {
    const char* name;
    const char* item;
    const char* form;
    const std::vector<Bare>& screen;
    const std::vector<Bare>& printsToo;
};
const std::vector<Bare> kNone;
// The daily report first, in a process that has shown nothing yet (the
// reminder report's memory then comes mostly from what the first one freed).
const ListScreen kLists[] = {
    {"daily report", despatchly::testing::kNDDailyItem, despatchly::testing::kNDDailyForm, kDailyScreen, kCounts},
    {"reminder daily report", "MNU_REMAINDER_DAILY_REPORT", "frmDailyReport", kRemindersScreen, kNone}};

} // namespace

int main(int argc, char** argv) {
    int dayActions = 8570, actions = 60000;
    bench::ParseSizes(argc, argv, {{"--day-actions", &dayActions}, {"--actions", &actions}});
    return bench::RunBenchmark("nd_register_bench", [&] {
        NDReportStation station;
        bench::LoadFontDatabase();
        const bool postgres = station.station.engine() == db::Engine::Postgres;
        std::printf("engine %s, %d actions put on the busiest day, the rest of %d spread over January's days, that "
                    "one among them\n",
                    postgres ? "postgres" : "sqlite", dayActions, actions);
        std::printf("fill: %.2f s\n", bench::TimedSeconds([&] { fill(*common::gMainConnection, dayActions, actions); }));
        const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
        // The statements of a part run bare, each cell read as stored or as
        // text.
        const auto bare = [&](const std::string& part, bool asText, std::initializer_list<const std::vector<Bare>*> sets) {
            return bench::PartSeconds(part, [&] {
                for (const std::vector<Bare>* statements : sets)
                    for (const Bare& b : *statements) asText ? raw->readAsText(b.sql, b.params) : raw->run(b.sql, b.params);
            });
        };
        const auto printBare = [&](const ListScreen& list, const std::string& part) {
            const double asStored = bare(part + " bare", false, {&list.screen, &list.printsToo});
            const double asText = bare(part + " anchor", true, {&list.screen, &list.printsToo});
            std::printf("%s: bare %.3f s, read as text (the anchor) %.3f s\n", part.c_str(), asStored, asText);
            return asText;
        };
        for (const ListScreen& list : kLists) {
            bare("warm", false, {&list.screen});  // warm both caches alike
            const std::string name = list.name;
            double screen = 0, print = 0;
            int rows = 0;
            std::size_t sheets = 0;
            bench::ResidentMemory before, afterScreen, beforePrint, afterPrint;
            station.openFromMenu(list.item, list.form, [&](ui::Form& form) {
                station.driver.setDate("dtpDate", NDReportStation::At(local_days{year{2025} / 1 / kBusyDay}));
                station.driver.press(ui::key::Return);
                bench::ResetPeakMemory();
                before = bench::ReadResidentMemory();
                screen = bench::PartSeconds(name + " Screen", [&] { station.driver.click("cmdScreen"); });
                afterScreen = bench::ReadResidentMemory();
                rows = form.get<ui::FlexGrid>("msgScreen").rows();
                bench::ResetPeakMemory();
                beforePrint = bench::ReadResidentMemory();
                print = bench::PartSeconds(name + " Print", [&] { station.clickPrint(false); });
                afterPrint = bench::ReadResidentMemory();
                sheets = station.pages().size();
            });
            const std::uint64_t digest = bench::JobDigest(station.printer->jobs().back());
            const double screenBare = bare(name + " Screen bare", false, {&list.screen});
            const double printAnchor = printBare(list, name + " Print");
            std::printf("%s: %d grid rows; Screen %.3f s, bare %.3f s: %.2fx; Print %.3f s (%zu sheets), "
                        "anchor %.3f s: %.2fx\n",
                        list.name, rows, screen, screenBare, screen / screenBare, print, sheets, printAnchor,
                        print / printAnchor);
            std::printf("%s: the job's digest %016llx\n", list.name, static_cast<unsigned long long>(digest));
            std::printf("%s memory: Screen peak %.1f MiB above the %.1f MiB before it; Print peak %.1f MiB above "
                        "the %.1f MiB before it\n",
                        list.name, bench::MiB(afterScreen.peak - before.now), bench::MiB(before.now),
                        bench::MiB(afterPrint.peak - beforePrint.now), bench::MiB(beforePrint.now));
        }
        for (const ListScreen& list : kLists) {
            const std::string part = list.name + std::string(" Print again");
            double again = 0;
            station.openFromMenu(list.item, list.form, [&](ui::Form&) {
                station.driver.setDate("dtpDate", NDReportStation::At(local_days{year{2025} / 1 / kBusyDay}));
                station.driver.press(ui::key::Return);
                again = bench::PartSeconds(part, [&] { station.clickPrint(false); });
            });
            const double printAnchor = printBare(list, part);
            std::printf("%s: Print again (steady: the master open, the fonts loaded) %.3f s, anchor %.3f s: %.2fx\n",
                        list.name, again, printAnchor, again / printAnchor);
        }
    });
}
