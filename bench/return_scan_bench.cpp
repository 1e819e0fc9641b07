// Times Enter on the consignment field of the return and misroute screen,
// opened through its menu command, with every look-up the scan makes, on a
// month of 200 000 run sheet lines and 30 000 register rows; then the same
// look-ups run bare on the month's connection, and prints the ratio.
//
//   return_scan_bench [--scans N]   (the engine of DESPATCHLY_TEST_DB)

#include "non_del_month.h"
#include "non_del_station.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"

#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::dayOfMarch;
using bench::kNonDelFirstConsignment;
using bench::SecondsSince;
using common::gMainConnection;

using BenchStation = bench::FixtureBench<despatchly::testing::NonDelStation>;

// A consignment with a line on 12 March and no action yet.
std::int64_t consignment(int scan) { return kNonDelFirstConsignment + 11 + 31 * std::int64_t(scan); }

double screenScans(BenchStation& station, int scans) {
    double seconds = 0;
    station.Open("MNU_RETURN_ENTRY", [&](nondelivery::frmNonDel& screen) {
        station.StartEntry(despatchly::testing::kWednesday);
        const auto start = Clock::now();
        for (int i = 0; i < scans; ++i) {
            station.driver.focus("txtConsignNo");
            station.Scan("MAA" + std::to_string(consignment(i)));
            if (!screen.RunsheetLineFound()) throw std::runtime_error("a scan found no run sheet line");
        }
        seconds = SecondsSince(start);
        if (!station.driver.messages().empty())
            throw std::runtime_error("a scan was answered with: " + station.driver.prompts().front());
    });
    return seconds;
}

// The scan's look-ups, one after the other, on the month's connection.
double bareLookups(int scans) {
    db::Connection& month = *gMainConnection;
    const db::DateTime nd = dayOfMarch(12);
    const auto start = Clock::now();
    for (int i = 0; i < scans; ++i) {
        const std::int64_t number = consignment(i);
        month.query("SELECT 1 FROM CityMaster WHERE CityCode = ?", {"MAA"});
        month.query("SELECT * FROM CityMaster WHERE CityCode = ?", {"MAA"});
        month.query("SELECT ReasonCode FROM RunsheetDetails WHERE Origin = ? AND ConsignmentNo = ? AND "
                    "DeliveryStatus = 'N' ORDER BY RunsheetDate DESC, RunsheetNo DESC LIMIT 1",
                    {"MAA", number});
        month.query("SELECT * FROM Run_ReasonMaster WHERE ReasonCode = ?", {"DL"});
        month.query("SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?",
                    {nd, number, "CHENNAI"});
        for (int back : {11, 10})
            month.query("SELECT * FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Status = ? AND "
                        "Destination = ?",
                        {dayOfMarch(back), number, "Remainder", "CHENNAI"});
        month.query("SELECT RunsheetNo, SerialNo FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = ? AND "
                    "ConsignmentNo = ? LIMIT 1",
                    {nd, "MAA", number});
    }
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 500;
    bench::ParseSizes(argc, argv, {{"--scans", &scans}});
    return bench::RunBenchmark("return_scan_bench", [&] {
        BenchStation station;
        bench::FillNonDelMonth(*gMainConnection, "DE");
        const double screen = screenScans(station, scans);
        const double bare = bareLookups(scans);
        bench::PrintScreenAgainstBare("scans", "a scan", scans, screen, "bare look-ups", bare);
    });
}
