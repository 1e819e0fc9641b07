// Times one key release in the From-address box of the return and misroute
// screen's find frame (the search and the grid's reload) on a date of 2 000
// actions in a month of 30 000, opened through the menu command; then the
// same statement run bare and read through, and prints the ratio.
//
//   find_address_bench [--keys N]   (the engine of DESPATCHLY_TEST_DB)

#include "bench_common.h"
#include "non_del_station.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;
using common::gMainConnection;

constexpr int kActions = 30000;
constexpr int kOnTheDay = 2000;

using BenchStation = bench::FixtureBench<despatchly::testing::NonDelStation>;

// 2 000 returns on 12 March, the rest over the other days of the month.
void fill(db::Connection& month) {
    db::Transaction transaction(month);
    for (int i = 0; i < kActions; ++i) {
        const int day = i < kOnTheDay ? 12 : 1 + (i % 30 < 11 ? i % 30 : i % 30 + 1);
        month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, "
                      "BookingDate, FromAddr1, FromAddr2, ToAddr1, ReasonCode, Status) "
                      "VALUES (?, ?, ?, 'CHENNAI', 'MO', ?, ?, 'MAIN ROAD', 'ABC TRADERS', 'DL', 'Return')",
                      {100000 + i, db::DateTime::date(2025, 3, day), 2000000 + i, db::DateTime::date(2025, 3, day),
                       "RAVI KUMAR " + std::to_string(i)});
    }
    transaction.commit();
}

double screenKeys(BenchStation& station, int keys) {
    double seconds = 0;
    station.Open("MNU_RETURN_ENTRY", [&](nondelivery::frmNonDel& screen) {
        station.driver.click("cmdEdit");
        station.driver.setDate("dtpfraDate",
                               std::chrono::local_seconds{std::chrono::local_days{despatchly::testing::kWednesday}});
        station.driver.press(ui::key::Return);
        station.driver.focus("txtfraFAdd");
        station.driver.type("R");
        if (screen.Dbg1.rowCount() != kOnTheDay) throw std::runtime_error("the date's actions are not all shown");
        const auto start = Clock::now();
        for (int i = 0; i < keys; ++i) station.driver.press(ui::key::Right);
        seconds = SecondsSince(start);
        if (!station.driver.messages().empty())
            throw std::runtime_error("a key was answered with: " + station.driver.prompts().front());
    });
    return seconds;
}

// The search's statement, each row read through.
double bareStatement(int keys) {
    const std::string sql =
        "SELECT ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, FromAddr1, FromAddr2, "
        "FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, FDestination, Remarks1, Remarks2 "
        "FROM tab_NonDelivery WHERE Status = ? AND NDDate = ? AND FromAddr1 LIKE ? ORDER BY ReferenceNo, ConsignNo";
    std::size_t read = 0;
    const auto start = Clock::now();
    for (int i = 0; i < keys; ++i)
        for (db::Recordset rows = gMainConnection->query(sql, {"Return", db::DateTime::date(2025, 3, 12), "R%"});
             !rows.eof(); rows.moveNext())
            for (std::size_t col = 0; col < 18; ++col) read += rows.field(col).isNull() ? 0 : 1;
    const double seconds = SecondsSince(start);
    if (read == 0) throw std::runtime_error("the bare statement read nothing");
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    int keys = 50;
    bench::ParseSizes(argc, argv, {{"--keys", &keys}});
    return bench::RunBenchmark("find_address_bench", [&] {
        BenchStation station;
        const auto filling = Clock::now();
        fill(*gMainConnection);
        std::printf("month filled: %d actions, %d on the date (%.1f s)\n", kActions, kOnTheDay,
                    SecondsSince(filling));
        const double screen = screenKeys(station, keys);
        const double bare = bareStatement(keys);
        bench::PrintScreenAgainstBare("key releases", "a key", keys, screen, "bare statement", bare);
    });
}
