// Times Enter on the consignment field of the return and misroute screen,
// opened through its menu command, with every look-up the scan makes, on a
// month of 200 000 run sheet lines and 30 000 register rows; then the same
// look-ups run bare on the month's connection, and prints the ratio.
//
//   return_scan_bench [--scans N]   (the engine of DESPATCHLY_TEST_DB)

#include "non_del_station.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using Clock = std::chrono::steady_clock;
using common::gMainConnection;

constexpr int kLines = 200000;
constexpr int kActions = 30000;
constexpr std::int64_t kFirstConsignment = 1000000;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class BenchStation : public despatchly::testing::NonDelStation {
    void TestBody() override {}
};

db::DateTime dayOfMarch(int day) { return db::DateTime::date(2025, 3, day); }

// The month: run sheet lines spread over March, every tenth closed not
// delivered; register rows for the first consignments of each day.
void fill(db::Connection& month) {
    db::Transaction transaction(month);
    for (int i = 0; i < kLines; ++i) {
        const int day = 1 + i % 31;
        month.execute("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                      "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, ?, ?, 'MAA', ?, ?, ?, 1)",
                      {dayOfMarch(day), 6000 + i / 50, 1 + i % 50, kFirstConsignment + i,
                       i % 10 == 0 ? "N" : "D", i % 10 == 0 ? "DL" : "DE"});
    }
    for (int i = 0; i < kActions; ++i)
        month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, "
                      "RemainderNo) VALUES (?, ?, ?, 'CHENNAI', 'Remainder', 1)",
                      {500000 + i, dayOfMarch(1 + i % 31), kFirstConsignment + kLines + i});
    transaction.commit();
}

// A consignment with a line on 12 March and no action yet.
std::int64_t consignment(int scan) { return kFirstConsignment + 11 + 31 * std::int64_t(scan); }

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
        seconds = secondsSince(start);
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
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 500;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scans") == 0) scans = std::atoi(argv[i + 1]);
    try {
        BenchStation station;
        const auto filling = Clock::now();
        fill(*gMainConnection);
        std::printf("month filled: %d run sheet lines, %d register rows (%.1f s)\n", kLines, kActions,
                    secondsSince(filling));
        const double screen = screenScans(station, scans);
        const double bare = bareLookups(scans);
        std::printf("screen: %d scans in %.3f s (%.2f ms a scan)\n", scans, screen, 1000 * screen / scans);
        std::printf("bare look-ups: %.3f s (%.2f ms a scan)\n", bare, 1000 * bare / scans);
        std::printf("ratio screen / bare: %.2f\n", screen / bare);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "return_scan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
