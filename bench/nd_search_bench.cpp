// Times the non-delivery query's search as the From address is typed, key
// by key, over a month of 60 000 actions, opened through the menu command;
// then the same statements run bare and read through, and prints the ratio.
//
//   nd_search_bench [--actions N]   (the engine of DESPATCHLY_TEST_DB)

#include "bench_common.h"
#include "query_station.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "queries/nd_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;
using common::gMainConnection;
using despatchly::testing::NDReportStation;

// What the operator types: each key narrows the consignors "RAVIKUMAR<n>".
const std::string kTyped = "RAVIKUMAR1234";

struct Station : ::testing::Test, despatchly::testing::QueryStation {};
using BenchStation = bench::FixtureBench<Station>;

// The actions spread evenly over the 31 days of January.
void fill(db::Connection& month, int actions) {
    for (int day = 1; day <= 31; ++day)
        month.execute("WITH RECURSIVE n(i) AS (SELECT CAST(? AS INTEGER) UNION ALL SELECT i + 31 FROM n WHERE i + 31 <= ?) "
                      "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, "
                      "BookingDate, FromAddr1, FromAddr2, ToAddr1, ReasonCode, Status) "
                      "SELECT i, ?, 3000000 + i, 'MUMBAI', 'B01', ?, 'RAVIKUMAR' || i, 'MAIN ROAD', 'ABC TRADERS', "
                      "'DA', 'Normal' FROM n",
                      {day, actions, db::DateTime::date(2025, 1, day), db::DateTime::date(2025, 1, day)});
}

double screenKeys(BenchStation& station) {
    double seconds = 0;
    station.openFromMenu("MNU_NONDELIVERY_QUERY", "frmNDSearch", [&](ui::Form&) {
        station.driver.setDate("dtpFromDate", NDReportStation::At(NDReportStation::Jan(1)));
        station.driver.press(ui::key::Return);
        station.driver.setDate("dtpToDate", NDReportStation::At(NDReportStation::Jan(31)));
        station.driver.press(ui::key::Return);
        station.driver.focus("txtName");
        const auto start = Clock::now();
        station.driver.type(kTyped);
        seconds = SecondsSince(start);
        if (!station.driver.messages().empty())
            throw std::runtime_error("a key was answered with: " + station.driver.prompts().front());
    });
    return seconds;
}

// The search's statement for every prefix typed, each row read through.
double bareStatements() {
    std::size_t read = 0;
    const auto start = Clock::now();
    for (std::size_t keys = 1; keys <= kTyped.size(); ++keys) {
        queries::NDSearchFilters filters{db::DateTime::date(2025, 1, 1), db::DateTime::date(2025, 1, 31)};
        filters.fromAddress = kTyped.substr(0, keys);
        const queries::NDSearchStatement statement = queries::SearchStatement(filters);
        for (db::Recordset rows = gMainConnection->query(statement.sql, statement.params); !rows.eof();
             rows.moveNext())
            for (std::size_t col = 0; col < rows.fieldCount(); ++col) read += rows.field(col).isNull() ? 0 : 1;
    }
    const double seconds = SecondsSince(start);
    if (read == 0) throw std::runtime_error("the bare statements read nothing");
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    int actions = 60000;
    bench::ParseSizes(argc, argv, {{"--actions", &actions}});
    return bench::RunBenchmark("nd_search_bench", [&] {
        BenchStation station;
        const auto filling = Clock::now();
        fill(*gMainConnection, actions);
        std::printf("month filled: %d actions (%.1f s)\n", actions, SecondsSince(filling));
        const double screen = screenKeys(station);
        const double bare = bareStatements();
        bench::PrintScreenAgainstBare("keys typed", "a key", static_cast<int>(kTyped.size()), screen,
                                      "bare statements", bare);
    });
}
