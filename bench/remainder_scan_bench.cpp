// Times the scans of the bulk reminder entry, opened through its menu
// command: each Enter checks the code, looks up the previous working day's
// action, runs SP_NON_DELIVERY_DETAILS, draws a reference number, inserts
// the reminder and marks its run sheet line, on a month of 200 000 run sheet
// lines and 30 000 register rows; then the same statements run bare on the
// connections and, on SQLite, through SQLite's own API, and prints the
// ratios.
//
//   remainder_scan_bench [--scans N]   (the engine of DESPATCHLY_TEST_DB)

#include "non_del_month.h"
#include "non_del_station.h"
#include "raw_sqlite.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "nondelivery/reference_number.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::dayOfMarch;
using bench::kNonDelFirstConsignment;
using bench::SecondsSince;
namespace fs = std::filesystem;
using common::gMainConnection;

using BenchStation = bench::FixtureBench<despatchly::testing::NonDelStation>;

// A consignment with a line on 12 March, scanned by the screen (0), bare (1)
// or raw (2).
std::int64_t consignment(int scan, int pass) {
    // Scans lie 93 numbers apart and passes 31 apart: scan 0 takes offsets 11, 42 and 73, and scan
    // 1 starts at 104. The offset keeps remainder 11 modulo 31, which holds each number on the
    // same day, and no two passes share a consignment, so one pass's insert is not another's
    // duplicate.
    return kNonDelFirstConsignment + 11 + 31 * (3 * std::int64_t(scan) + pass);
}

// The clock runs inside the callback, so opening the screen and closing it stay out of the result;
// the time comes back through the captured variable.
double screenScans(BenchStation& station, int scans) {
    double seconds = 0;
    station.OpenScreen<nondelivery::frmNonDelRemainder>(
        "mnuNonDelRem", "frmNonDelRemainder", [&](nondelivery::frmNonDelRemainder& screen) {
            station.StartEntry(despatchly::testing::kWednesday);
            // Both presses come before the clock is read, so the way to the consignment field is
            // not charged to the scans.
            station.driver.press(ui::key::Return);
            station.driver.press(ui::key::Return);
            const auto start = Clock::now();
            for (int i = 0; i < scans; ++i) {
                station.Scan("MAA" + std::to_string(consignment(i, 0)));
                // Tested after each scan, because the bare passes update a run sheet line every
                // time and a scan without one would not compare with them.
                if (!screen.RunsheetLineFound()) throw std::runtime_error("a scan found no run sheet line");
            }
            seconds = SecondsSince(start);
            // Looked at once, after the time is taken; a single message from any scan makes the
            // whole measurement void.
            if (!station.driver.messages().empty())
                throw std::runtime_error("a scan was answered with: " + station.driver.prompts().front());
        });
    return seconds;
}

// The statements of one scan, as both bare passes run them.
constexpr const char* kCityExists = "SELECT 1 FROM CityMaster WHERE CityCode = ?";
constexpr const char* kCity = "SELECT * FROM CityMaster WHERE CityCode = ?";
// Shares its condition with kPrevious and kDuplicate. This one only asks whether a row exists,
// while kPrevious brings back the whole row for an earlier date.
constexpr const char* kActionOfDay =
    "SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?";
constexpr const char* kPrevious =
    "SELECT * FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?";
// The column order matters: rawScans reads the run sheet number as column 0 and the serial as
// column 1.
constexpr const char* kLineOfDay = "SELECT RunsheetNo, SerialNo FROM RunsheetDetails WHERE RunsheetDate = ? "
                                   "AND Origin = ? AND ConsignmentNo = ? LIMIT 1";
// The first scan inserts the row with Taken = 1 and later ones raise it to 2, 3 and so on. Since
// it writes the same row each time, a second transaction has to wait here until the first one
// ends.
constexpr const char* kLock = "INSERT INTO tab_NonDeliveryLock (LockName, Taken) VALUES ('Remainder', 1) "
                              "ON CONFLICT (LockName) DO UPDATE SET Taken = tab_NonDeliveryLock.Taken + 1";
constexpr const char* kDuplicate =
    "SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ? LIMIT 1";
// Thirteen columns but twelve placeholders, as CreateDate is filled by SERVER_NOW(). That function
// is not built into SQLite, so the connection preparing this must supply it.
constexpr const char* kInsert =
    "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
    "FromAddr1, ToAddr1, ReasonCode, Status, RemainderNo, CreateUser, CreateDate) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW())";
constexpr const char* kMark = "UPDATE RunsheetDetails SET ModiUser = ?, ModiDate = ?, DeliveryStatus = 'N', "
                              "ReasonCode = ? WHERE SerialNo = ? AND RunsheetNo = ? AND RunsheetDate = ?";
// What SP_NON_DELIVERY_DETAILS and the reference number routines run.
constexpr const char* kDetails =
    "SELECT COALESCE(d.ReasonCode, '') AS ReasonCode, COALESCE(r.ReasonName, '') AS ReasonName "
    "FROM RunsheetDetails d LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = d.ReasonCode "
    "WHERE d.Origin = ? AND d.ConsignmentNo = ? ORDER BY d.RunsheetDate DESC, d.RunsheetNo DESC, d.LineId DESC";
constexpr const char* kLimit =
    "SELECT ReferenceStartNo, ReferenceEndNo FROM VERURORAZIRIRE.ReferenceNoMaster ORDER BY ReferenceStartNo";
// Takes the next number and checks the range in one statement. For 100000 to 199999, an empty
// LastReferenceNo gives 100000 and 100000 gives 100001; after 199999 the candidate 200000 exceeds
// the end, so no row is updated and none is returned.
constexpr const char* kTake =
    "UPDATE VERURORAZIRIRE.ReferenceNoMaster "
    "SET LastReferenceNo = CASE WHEN COALESCE(LastReferenceNo, 0) >= ? THEN LastReferenceNo + 1 ELSE ? END "
    "WHERE ReferenceStartNo = ? AND ReferenceEndNo = ? "
    "AND (CASE WHEN COALESCE(LastReferenceNo, 0) >= ? THEN LastReferenceNo + 1 ELSE ? END) <= ? "
    "RETURNING LastReferenceNo";
constexpr const char* kInRegister = "SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ?";

// The scan's statements, one after the other, on the connections.
double bareScans(int scans) {
    db::Connection& month = *gMainConnection;
    const db::DateTime nd = dayOfMarch(12);
    const auto start = Clock::now();
    for (int i = 0; i < scans; ++i) {
        const std::int64_t number = consignment(i, 1);
        month.query(kCityExists, {"MAA"});
        month.query(kCity, {"MAA"});
        month.query(kActionOfDay, {nd, number, "CHENNAI"});
        // Two earlier dates are tried, so this statement runs twice in each scan.
        for (int back : {11, 10}) month.query(kPrevious, {dayOfMarch(back), number, "CHENNAI"});
        // Kept until the end of the scan, because kMark needs its serial and run sheet number.
        db::Recordset line = month.query(kLineOfDay, {nd, "MAA", number});
        db::Command details(month, "SP_NON_DELIVERY_DETAILS");
        details.addInput("Origin", db::Value::Kind::Text, "MAA")
            .addInput("ConsignNo", db::Value::Kind::Text, std::to_string(number));
        details.execute();
        // Drawn before the transaction below opens, in the order rawScans follows too.
        const std::string reference = nondelivery::GetReferenceNo();
        db::Transaction transaction(month);
        // The lock comes before the duplicate test, so that no other holder of it can insert
        // between the test and the insert.
        month.execute(kLock);
        month.query(kDuplicate, {nd, number, "CHENNAI"});
        month.execute(kInsert, {std::stoll(reference), nd, number, "CHENNAI", "MO", dayOfMarch(11), "CHENNAI",
                                "ORVANTA", "DL", "Remainder", 1, "OPER1"});
        month.execute(kMark, {"OPER1", nd, "DL", line["SerialNo"].asInteger(), line["RunsheetNo"].asInteger(), nd});
        transaction.commit();
    }
    return SecondsSince(start);
}

// The same statements through SQLite's own API on the month's file, the
// administration database attached under its schema name, each
// transaction as the layer begins it.
double rawScans(const BenchStation& station, int scans) {
    const fs::path data = station.station.settings().dataDir;
    bench::Raw raw(data / (std::string(despatchly::testing::kTestMonth) + ".db"));
    const std::string admin = (data / (station.station.settings().adminDatabase + ".db")).string();
    // Must run before the statements are prepared: SQLite resolves table names at that point, and
    // kLimit and kTake name this schema.
    raw.run(raw.prepare("ATTACH DATABASE ? AS VERURORAZIRIRE"), admin);
    sqlite3_stmt* cityExists = raw.prepare(kCityExists);
    sqlite3_stmt* city = raw.prepare(kCity);
    sqlite3_stmt* actionOfDay = raw.prepare(kActionOfDay);
    sqlite3_stmt* previous = raw.prepare(kPrevious);
    sqlite3_stmt* line = raw.prepare(kLineOfDay);
    sqlite3_stmt* details = raw.prepare(kDetails);
    sqlite3_stmt* limit = raw.prepare(kLimit);
    sqlite3_stmt* take = raw.prepare(kTake);
    sqlite3_stmt* inRegister = raw.prepare(kInRegister);
    sqlite3_stmt* lock = raw.prepare(kLock);
    sqlite3_stmt* duplicate = raw.prepare(kDuplicate);
    sqlite3_stmt* insert = raw.prepare(kInsert);
    sqlite3_stmt* mark = raw.prepare(kMark);
    const std::string nd = dayOfMarch(12).toIsoString();
    // kTake matches on both ends of the range, so these must equal a row of ReferenceNoMaster;
    // otherwise the step returns no row and the run stops.
    const long long start = 100000, end = 199999;
    const auto began = Clock::now();
    for (int i = 0; i < scans; ++i) {
        const long long number = consignment(i, 2);
        raw.run(cityExists, "MAA");
        raw.run(city, "MAA");
        raw.run(actionOfDay, nd, number, "CHENNAI");
        for (int back : {11, 10}) raw.run(previous, dayOfMarch(back).toIsoString(), number, "CHENNAI");
        // The line's run sheet and serial, read as the layer reads them.
        sqlite3_bind_text(line, 1, nd.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 2, "MAA", -1, SQLITE_STATIC);
        sqlite3_bind_int64(line, 3, number);
        if (sqlite3_step(line) != SQLITE_ROW) throw std::runtime_error("a raw scan found no run sheet line");
        // Both columns are copied out before the reset, after which the row can no longer be read.
        const long long runsheetNo = sqlite3_column_int64(line, 0), serialNo = sqlite3_column_int64(line, 1);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next scan depends on this.
        sqlite3_reset(line);
        raw.run(details, "MAA", number);
        raw.run(limit);
        raw.exec("BEGIN IMMEDIATE");
        // In the order of kTake's placeholders: the CASE's two, the range's start and end, the
        // second CASE's two, then the upper limit.
        const long long takeValues[] = {start, start, start, end, start, start, end};
        for (int k = 0; k < 7; ++k) sqlite3_bind_int64(take, k + 1, takeValues[k]);
        if (sqlite3_step(take) != SQLITE_ROW) throw std::runtime_error("no raw reference number");
        const long long reference = sqlite3_column_int64(take, 0);
        // The UPDATE has returned a row but not run to its end, and SQLite does not commit while a
        // writing statement is in progress.
        sqlite3_reset(take);
        raw.run(inRegister, reference);
        raw.exec("COMMIT");
        // The number's transaction is already committed, so each scan pays for two commits.
        raw.exec("BEGIN IMMEDIATE");
        raw.run(lock);
        raw.run(duplicate, nd, number, "CHENNAI");
        raw.run(insert, reference, nd, number, "CHENNAI", "MO", dayOfMarch(11).toIsoString(), "CHENNAI", "ORVANTA",
                "DL", "Remainder", 1, "OPER1");
        raw.run(mark, "OPER1", nd, "DL", serialNo, runsheetNo, nd);
        raw.exec("COMMIT");
    }
    return SecondsSince(began);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 2000;
    // With the default 2000 scans the highest offset is 11 + 31 * 5999 = 185 980, inside the
    // month's 200 000 lines; a larger count has to stay within them as well.
    bench::ParseSizes(argc, argv, {{"--scans", &scans}});
    return bench::RunBenchmark("remainder_scan_bench", [&] {
        BenchStation station;
        bench::FillNonDelMonth(*gMainConnection, "DL");
        const double screen = screenScans(station, scans);
        const double bare = bareScans(scans);
        bench::PrintScreenAgainstBare("scans", "a scan", scans, screen, "bare statements", bare);
        // rawScans opens the month as a file, which exists only on this engine.
        if (station.station.engine() == db::Engine::Sqlite) {
            const double raw = rawScans(station, scans);
            bench::PrintScreenAgainstRaw("a scan", scans, screen, raw);
        } else {
            std::printf("raw engine API: measured on SQLite only\n");
        }
    });
}
