// Times 2 000 document scans from the scanner's Enter to the stored line,
// through the document manifest screen's own path (tests, manifest, serial,
// duplicate test, insert, grid), against the same inserts made
// straight through SQLite's API, and prints the ratio.
//
//   manifest_scan_bench [--scans N] [--day-lines N] [--month-lines N] [--engine sqlite|postgres]
//
// --day-lines fills the day with that many lines of the branch, on other
// manifests, before the timed scans, so the cost per scan can be compared
// between a quiet and a busy day; --month-lines spreads that many more over
// the month's other days. --engine postgres scans on the test
// server (scripts/pg-test-server.sh) and compares with the same statements
// sent bare in two pipelined trips.

#include "manifests/frm_inc_manifest_scanner.h"

#include "manifest_station.h"
#include "platform/sys/date_time.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <algorithm>
#include <strings.h>

namespace {

using namespace despatchly;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// `lines` lines of branch BR01 on the fixture's day, 100 to a manifest of
// station DEL, the table then as the engine keeps a busy one.
void fillDay(despatchly::testing::ManifestStation& fixture, int lines) {
    db::Connection& month = fixture.month();
    db::Transaction transaction(month);
    for (int i = 0; i < lines; ++i)
        month.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
                      "SerialNo, Status, BranchCode) VALUES (?, ?, 0.25, 'DEL', 'DEL', ?, ?, 'NORMAL', 'BR01')",
                      {fixture.today(), 900000 + i / 100, 500000 + i, i % 100 + 1});
    transaction.commit();
    // A server has vacuumed and weighed a table that busy long before
    // (autovacuum); the embedded engine is told to weigh it too.
    month.execute(month.engine() == db::Engine::Postgres ? "VACUUM ANALYZE Run_Manifest" : "ANALYZE Run_Manifest");
}

// `lines` lines of the branch spread over the other days of the fixture's
// month, as a month's table holds them before the day's scans.
void fillMonth(despatchly::testing::ManifestStation& fixture, int lines) {
    const db::DateTime today = fixture.today();
    const int days = sys::daysInMonth(today.year, today.month);
    const int perDay = lines / (days - 1) + 1;
    db::Connection& month = fixture.month();
    db::Transaction transaction(month);
    for (int day = 1, filled = 0; day <= days && filled < lines; ++day) {
        if (day == today.day)
            continue;
        const int count = std::min(lines - filled, perDay);
        month.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
                      "SerialNo, Status, BranchCode) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i + 1 < ?) SELECT ?, 800000 + i / 100, 0.25, 'DEL', 'DEL', ? + i, i % 100 + 1, 'NORMAL', "
                      "'BR01' FROM n",
                      {count, db::DateTime::date(today.year, today.month, day), 700000 + filled});
        filled += count;
    }
    transaction.commit();
}

double screenScans(int scans, int dayLines, int monthLines) {
    despatchly::testing::ManifestStation fixture;
    fillMonth(fixture, monthLines);
    fillDay(fixture, dayLines);
    manifests::frmIncManifestScanner screen(fixture.app);
    auto& driver = fixture.driver;
    screen.show();
    driver.click("cmdNew");
    driver.pick("cboBranch", "BR01");
    driver.press(ui::key::Return);
    driver.type("RAVI");
    driver.press(ui::key::Return);
    driver.type("10");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.pick("cboStatus", "NORMAL");
    driver.press(ui::key::Return);
    const auto start = Clock::now();
    for (int i = 1; i <= scans; ++i) {
        driver.type("BLR" + std::to_string(100000 + i));
        driver.press(ui::key::Return);
    }
    const double seconds = secondsSince(start);
    if (fixture.count("Run_Manifest") != scans + dayLines + monthLines)
        throw std::runtime_error("the screen did not store every scan");
    return seconds;
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

double rawInserts(int scans) {
    despatchly::testing::TestStation station;
    const auto file = station.settings().dataDir / (std::string(despatchly::testing::kTestMonth) + ".db");
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    // The schema's text collation, as every connection of the program has it.
    check(sqlite3_create_collation(db, "DESPATCHLY_CI", SQLITE_UTF8, nullptr,
                                   [](void*, int na, const void* a, int nb, const void* b) {
                                       int n = std::min(na, nb);
                                       int c = ::strncasecmp(static_cast<const char*>(a),
                                                             static_cast<const char*>(b), std::size_t(n));
                                       return c != 0 ? c : na - nb;
                                   }),
          db);
    check(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                             "ConsignmentNo, SerialNo, Remarks, Status, TotalDocs, EntryTime, ManifestBy, MachineId, "
                             "CreateUser, CreateDate, NOOFPCS, BranchCode, LateArrival, IMF_HUB) VALUES ('2025-01-15', "
                             "5001, 0.25, 'BLR', 'BLR', ?, ?, '', 'NORMAL', 10, '10:00:00:000', 'RAVI', 'PC07', "
                             "'OPER1', '2025-01-15 10:00:00', 1, 'BR01', 0, 'BR01')",
                             -1, &insert, nullptr),
          db);
    const auto start = Clock::now();
    for (int i = 1; i <= scans; ++i) {
        check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
        sqlite3_bind_int64(insert, 1, 100000 + i);
        sqlite3_bind_int(insert, 2, i);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    const double seconds = secondsSince(start);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return seconds;
}

// The server's best: each scan's reads (clock, city, manifest, duplicate)
// in one pipelined trip of prepared statements, then the lock, the
// duplicate again, the branch's last serial and the insert with the commit
// in a second; the serial is known here, no grid is read.
double serverTwoTrips(int scans, int dayLines, int monthLines) {
    despatchly::testing::ManifestStation fixture;
    fillMonth(fixture, monthLines);
    fillDay(fixture, dayLines);
    db::Connection& month = fixture.month();
    const db::DateTime day = fixture.today();
    const auto start = Clock::now();
    for (int i = 1; i <= scans; ++i) {
        const std::int64_t number = 100000 + i;
        month.send({{"SELECT SERVER_NOW()", {}},
                    {"SELECT CityCode FROM CityMaster WHERE CityCode = ?", {"BLR"}},
                    {"SELECT ManifestNo FROM Run_Manifest WHERE ManifestDate = ? AND Destination = ? "
                     "AND ManifestNo IS NOT NULL",
                     {day, "BLR"}},
                    {"SELECT IMF_Type, ManifestNo, BranchCode FROM VW_IMF_DOC_HOTC_DETAILS "
                     "WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?",
                     {number, "BLR", day}}});
        db::Transaction transaction(month);
        transaction.commitWith(
            {{"INSERT INTO Run_ManifestLock (LockName, Taken) VALUES ('Run_Manifest', 1) "
              "ON CONFLICT (LockName) DO UPDATE SET Taken = Run_ManifestLock.Taken + 1",
              {},
              true},
             {"SELECT IMF_Type, ManifestNo, BranchCode FROM VW_IMF_DOC_HOTC_DETAILS "
              "WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?",
              {number, "BLR", day}},
             {"SELECT MAX(SerialNo) FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?", {day, "BR01"}},
             {"INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
              "SerialNo, Remarks, Status, TotalDocs, EntryTime, ManifestBy, MachineId, CreateUser, CreateDate, "
              "NOOFPCS, BranchCode, LateArrival, IMF_HUB) VALUES (?, 5001, 0.25, 'BLR', 'BLR', ?, ?, '', 'NORMAL', "
              "10, '10:00:00:000', 'RAVI', 'PC07', 'OPER1', SERVER_NOW(), 1, 'BR01', 0, 'BR01')",
              {day, number, i},
              true}});
    }
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 2000;
    int dayLines = 0;
    int monthLines = 0;
    std::string engine = "sqlite";
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--scans")
            scans = std::atoi(argv[i + 1]);
        else if (option == "--day-lines")
            dayLines = std::atoi(argv[i + 1]);
        else if (option == "--month-lines")
            monthLines = std::atoi(argv[i + 1]);
        else if (option == "--engine")
            engine = argv[i + 1];
    }
    if (engine != "sqlite" && engine != "postgres") {
        std::fprintf(stderr, "manifest_scan_bench: --engine is sqlite or postgres\n");
        return 2;
    }
    ::setenv("DESPATCHLY_TEST_DB", engine.c_str(), 1);
    try {
        const double screen = screenScans(scans, dayLines, monthLines);
        std::printf("%d document scans, %s, %d lines of the day and %d of the month's other days before them\n",
                    scans, engine.c_str(), dayLines, monthLines);
        std::printf("  scanning screen: %8.3f s  %8.3f ms per scan\n", screen, 1000 * screen / scans);
        if (engine == "sqlite") {
            const double raw = rawInserts(scans);
            std::printf("  raw inserts:     %8.3f s  %8.3f ms per insert\n", raw, 1000 * raw / scans);
            std::printf("  ratio screen / raw: %.2f\n", raw > 0 ? screen / raw : 0.0);
        } else {
            const double raw = serverTwoTrips(scans, dayLines, monthLines);
            std::printf("  two trips bare:  %8.3f s  %8.3f ms per scan\n", raw, 1000 * raw / scans);
            std::printf("  ratio screen / bare: %.2f\n", raw > 0 ? screen / raw : 0.0);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "manifest_scan_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
