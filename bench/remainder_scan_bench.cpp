// Times the scans of the bulk reminder entry, opened through its menu
// command: each Enter checks the code, looks up the previous working day's
// action, runs SP_NON_DELIVERY_DETAILS, draws a reference number, inserts
// the reminder and marks its run sheet line, on a month of 200 000 run sheet
// lines and 30 000 register rows; then the same statements run bare on the
// connections, and prints the ratio.
//
//   remainder_scan_bench [--scans N]   (the engine of DESPATCHLY_TEST_DB)

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "nondelivery/reference_number.h"
#include "platform/db/command.h"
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
// delivered; register rows of other consignments on every day.
void fill(db::Connection& month) {
    db::Transaction transaction(month);
    for (int i = 0; i < kLines; ++i) {
        const int day = 1 + i % 31;
        month.execute("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                      "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, ?, ?, 'MAA', ?, ?, ?, 1)",
                      {dayOfMarch(day), 6000 + i / 50, 1 + i % 50, kFirstConsignment + i,
                       i % 10 == 0 ? "N" : "D", "DL"});
    }
    for (int i = 0; i < kActions; ++i)
        month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, "
                      "RemainderNo) VALUES (?, ?, ?, 'CHENNAI', 'Remainder', 1)",
                      {500000 + i, dayOfMarch(1 + i % 31), kFirstConsignment + kLines + i});
    transaction.commit();
}

// A consignment with a line on 12 March, scanned by the screen (0) or bare (1).
std::int64_t consignment(int scan, int pass) { return kFirstConsignment + 11 + 31 * (2 * std::int64_t(scan) + pass); }

double screenScans(BenchStation& station, int scans) {
    double seconds = 0;
    station.OpenScreen<nondelivery::frmNonDelRemainder>(
        "mnuNonDelRem", "frmNonDelRemainder", [&](nondelivery::frmNonDelRemainder& screen) {
            station.StartEntry(despatchly::testing::kWednesday);
            station.driver.press(ui::key::Return);
            station.driver.press(ui::key::Return);
            const auto start = Clock::now();
            for (int i = 0; i < scans; ++i) {
                station.Scan("MAA" + std::to_string(consignment(i, 0)));
                if (!screen.RunsheetLineFound()) throw std::runtime_error("a scan found no run sheet line");
            }
            seconds = secondsSince(start);
            if (!station.driver.messages().empty())
                throw std::runtime_error("a scan was answered with: " + station.driver.prompts().front());
        });
    return seconds;
}

// The scan's statements, one after the other, on the connections.
double bareScans(int scans) {
    db::Connection& month = *gMainConnection;
    const db::DateTime nd = dayOfMarch(12);
    const auto start = Clock::now();
    for (int i = 0; i < scans; ++i) {
        const std::int64_t number = consignment(i, 1);
        month.query("SELECT 1 FROM CityMaster WHERE CityCode = ?", {"MAA"});
        month.query("SELECT * FROM CityMaster WHERE CityCode = ?", {"MAA"});
        month.query("SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?",
                    {nd, number, "CHENNAI"});
        for (int back : {11, 10})
            month.query("SELECT * FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?",
                        {dayOfMarch(back), number, "CHENNAI"});
        db::Recordset line = month.query("SELECT RunsheetNo, SerialNo FROM RunsheetDetails WHERE RunsheetDate = ? "
                                         "AND Origin = ? AND ConsignmentNo = ? LIMIT 1",
                                         {nd, "MAA", number});
        db::Command details(month, "SP_NON_DELIVERY_DETAILS");
        details.addInput("Origin", db::Value::Kind::Text, "MAA")
            .addInput("ConsignNo", db::Value::Kind::Text, std::to_string(number));
        details.execute();
        const std::string reference = nondelivery::GetReferenceNo();
        db::Transaction transaction(month);
        month.execute("INSERT INTO tab_NonDeliveryLock (LockName, Taken) VALUES ('Remainder', 1) "
                      "ON CONFLICT (LockName) DO UPDATE SET Taken = tab_NonDeliveryLock.Taken + 1");
        month.query("SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ? LIMIT 1",
                    {nd, number, "CHENNAI"});
        month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, "
                      "BookingDate, FromAddr1, ToAddr1, ReasonCode, Status, RemainderNo, CreateUser, CreateDate) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW())",
                      {std::stoll(reference), nd, number, "CHENNAI", "MO", dayOfMarch(11), "CHENNAI", "ORVANTA",
                       "DL", "Remainder", 1, "OPER1"});
        month.execute("UPDATE RunsheetDetails SET ModiUser = ?, ModiDate = ?, DeliveryStatus = 'N', ReasonCode = ? "
                      "WHERE SerialNo = ? AND RunsheetNo = ? AND RunsheetDate = ?",
                      {"OPER1", nd, "DL", line["SerialNo"].asInteger(), line["RunsheetNo"].asInteger(), nd});
        transaction.commit();
    }
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 2000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scans") == 0) scans = std::atoi(argv[i + 1]);
    try {
        BenchStation station;
        const auto filling = Clock::now();
        fill(*gMainConnection);
        std::printf("month filled: %d run sheet lines, %d register rows (%.1f s)\n", kLines, kActions,
                    secondsSince(filling));
        const double screen = screenScans(station, scans);
        const double bare = bareScans(scans);
        std::printf("screen: %d scans in %.3f s (%.2f ms a scan)\n", scans, screen, 1000 * screen / scans);
        std::printf("bare statements: %.3f s (%.2f ms a scan)\n", bare, 1000 * bare / scans);
        std::printf("ratio screen / bare: %.2f\n", screen / bare);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "remainder_scan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
