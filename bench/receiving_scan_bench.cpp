// Times the scan of each returned document on the main-office receiving
// window, opened through its menu command, on a month of 200 000 run sheet
// lines (the scan's tests, SMS label, status, insert and grid loads); then
// the statements one scan makes run bare on the month's connection and, on
// SQLite, through SQLite's own API, and prints the ratios.
//
//   receiving_scan_bench [--scans N]   (N up to 200; the engine of DESPATCHLY_TEST_DB)

#include "raw_sqlite.h"
#include "received_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "platform/db/connection.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;
namespace fs = std::filesystem;
using common::gMainConnection;

constexpr int kLines = 200000;
// Must divide kLines evenly: fill makes kLines / kPerRunsheet = 4000 masters, and the lines of a
// remainder would point at a run sheet that has none.
constexpr int kPerRunsheet = 50;
// Three of the four branches each serve one timed pass: B01 the screen, B02 the bare statements,
// B03 SQLite's own API.
constexpr int kBranches = 4;
constexpr std::int64_t kFirstConsignment = 1000000;

using BenchStation = bench::FixtureBench<despatchly::testing::ReceivingStationTest>;

// Valid for every run sheet because March has 31 days; run sheet 37 gives 1 + 37 % 31 = 7 March.
db::DateTime dayOf(int runsheet) { return db::DateTime::date(2024, 3, 1 + runsheet % 31); }
// The branch changes only after a full round of 31 days, so each branch gets every day: run sheets
// 6, 37 and 68 all fall on 7 March, for B01, B02 and B03. The fixed "B0" keeps codes at three
// characters only up to nine branches.
std::string branchOf(int runsheet) { return "B0" + std::to_string(1 + (runsheet / 31) % kBranches); }

// Run sheets of 50 lines spread over March and four branches, every line
// closed "NA".
void fill(db::Connection& month) {
    // One transaction spans all 204,000 inserts, which spares a commit for each row.
    db::Transaction transaction(month);
    for (int r = 0; r < kLines / kPerRunsheet; ++r)
        month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                      {6000 + r, dayOf(r), branchOf(r)});
    for (int i = 0; i < kLines; ++i) {
        const int r = i / kPerRunsheet;
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "ReasonCode, Mobile_No, SerialNo, EntryTime) VALUES (?, ?, 'A1', 'ABC', ?, 'NA', '-', ?, "
                      "'09:15:20:000')",
                      {6000 + r, dayOf(r), kFirstConsignment + i, 1 + i % kPerRunsheet});
    }
    transaction.commit();
}

// The consignments of the branch's run sheets of 7 March, in order.
std::vector<std::int64_t> documentsOfDay(const std::string& branch, int count) {
    std::vector<std::int64_t> documents;
    // The statement has no limit; the loop stops at `count`, or earlier when the rows run out, so
    // the result can be shorter than asked. The fill gives B02 and B03 32 run sheets each on that
    // day, 1600 consignments, and B01 one run sheet more.
    for (db::Recordset rows = gMainConnection->query(
             "SELECT d.ConsignmentNo FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
             "AND m.RunsheetDate = d.RunsheetDate WHERE d.RunsheetDate = ? AND m.BranchCode = ? "
             "ORDER BY d.ConsignmentNo",
             {despatchly::testing::kReceivingDay, branch});
         !rows.eof() && static_cast<int>(documents.size()) < count; rows.moveNext())
        documents.push_back(rows.field(0).asInteger());
    return documents;
}

double screenScans(BenchStation& station, const std::vector<std::int64_t>& documents) {
    double seconds = 0;
    station.ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry& screen) {
        station.TakeBranch(0);
        // The documents passed in are B01's, so another branch at the head of the list would make
        // the timing meaningless; better to stop here.
        if (screen.lblBranchCode.caption() != "B01")
            throw std::runtime_error("the list gave branch " + screen.lblBranchCode.caption());
        station.FillReceiving("CLERK", "", "NA");
        // The clock covers the scans alone; opening the window, taking the branch and filling the
        // fields come before it.
        const auto start = Clock::now();
        // The prefix is the Origin that fill gave every line, so a scan reads for example
        // "ABC1000300".
        for (std::int64_t document : documents) station.Scan("ABC" + std::to_string(document));
        seconds = SecondsSince(start);
        // The serial shown after the last scan has to equal the number of documents, which catches
        // scans that were turned down without storing a row.
        if (screen.lblSerialNoValue.caption() != std::to_string(documents.size()))
            throw std::runtime_error("the scans stored " + screen.lblSerialNoValue.caption() + " documents");
    });
    if (!station.driver.messages().empty())
        throw std::runtime_error("a step was answered with: " + station.driver.prompts().front());
    return seconds;
}

// The statements of one scan, as both bare passes run them.
constexpr const char* kSms =
    "SELECT SENT_DATETIME FROM VERURORAZIRIRE.dbo.TBL_SMS_CONSIGNMENT_DETAILS WHERE SOFT_TYPE = 'RUNSHEET' AND "
    "SENT_STATUS = 1 AND ORIGIN = ? AND CONSIGNMENTNO = ? ORDER BY TRAN_ID DESC LIMIT 1";
// Run twice for each scan: once before the transaction and again after kLock, when no other holder
// of the lock row can add the document in between.
constexpr const char* kReceived = "SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo = ? AND "
                                  "Origin = ? AND Received_Date = ?";
// A NULL ReasonCode drops out as well, since NULL <> '' is not true. Each line of the fill has its
// own consignment and is closed "NA", so it adds exactly one date.
constexpr const char* kDays = "SELECT COUNT(DISTINCT RunsheetDate) FROM RunsheetDetails WHERE ConsignmentNo = ? AND "
                              "Origin = ? AND ReasonCode <> '' AND ReasonCode NOT IN ('DE', 'DEL')";
constexpr const char* kReason = "SELECT DISTINCT ReasonCode, Mobile_No FROM RunsheetDetails WHERE ConsignmentNo = ? "
                                "AND Origin = ? AND RunsheetDate = ?";
// Writing the one row 'B' makes concurrent receivers queue: the row stays locked until commit, so
// the duplicate test and the highest serial read after it still hold at the insert.
constexpr const char* kLock = "INSERT INTO Run_NonDel_Received_Lock (LockName, Taken) VALUES ('B', 1) ON CONFLICT "
                              "(LockName) DO UPDATE SET Taken = Run_NonDel_Received_Lock.Taken + 1";
constexpr const char* kSerial =
    "SELECT MAX(SerialNo) FROM Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ?";
constexpr const char* kInsert =
    "INSERT INTO Run_NonDel_Received_Details (Received_Date, BranchCode, SerialNo, Origin, ConsignmentNo, "
    "ReceivedBy, Remarks, Machine_Id, Create_User, Create_Date, Total_Docs, Doc_Status, ReasonCode, Mobile_No) "
    "VALUES (?, ?, ?, 'ABC', ?, 'CLERK', '', 'PC-1', 'OPER1', SERVER_NOW(), 0, 'To Branch', 'NA', '')";
// Filters on day and branch only, so it reads more rows as a pass goes on; the cost per scan
// therefore depends on the number of scans.
constexpr const char* kHeader =
    "SELECT DISTINCT Total_Docs, ReceivedBy FROM Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ?";
constexpr const char* kNewest =
    "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Remarks, Doc_Status, ReasonCode FROM "
    "Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ? ORDER BY SerialNo DESC LIMIT 50";

// A statement as SQLite reads it: the administration database is a schema
// of the month's connection.
std::string onSqlite(std::string sql) {
    // Removes the four characters ".dbo" and keeps the second dot, so the name becomes
    // schema.table. SQL without the mark comes back unchanged.
    if (const std::size_t at = sql.find(".dbo."); at != std::string::npos) sql.erase(at, 4);
    return sql;
}

// One scan's statements, one after the other, on the month's connection,
// for as many documents of the day of branch B02.
double bareStatements(const std::vector<std::int64_t>& documents) {
    db::Connection& month = *gMainConnection;
    const db::DateTime day = despatchly::testing::kReceivingDay;
    const auto start = Clock::now();
    // The passes run kSerial for its cost only and number their rows themselves, from 1.
    int serial = 0;
    for (std::int64_t number : documents) {
        month.query(kSms, {"ABC", number});
        month.query(kReceived, {number, "ABC", day});
        month.query(kDays, {number, "ABC"});
        month.query(kReason, {number, "ABC", day});
        db::Transaction transaction(month);
        month.execute(kLock);
        month.query(kReceived, {number, "ABC", day});
        month.query(kSerial, {day, "B02"});
        month.execute(kInsert, {day, "B02", ++serial, number});
        transaction.commit();
        // Read after the commit, so the lock row is not held while the grid loads.
        month.query(kHeader, {day, "B02"});
        month.query(kNewest, {day, "B02"});
    }
    return SecondsSince(start);
}

// The same statements through SQLite's own API on the month's file, the
// administration database attached under its schema name, for as many
// documents of the day of branch B03.
double rawStatements(const BenchStation& station, const std::vector<std::int64_t>& documents) {
    const fs::path data = station.station.settings().dataDir;
    bench::Raw raw(data / (std::string(despatchly::testing::kTestMonth) + ".db"));
    const std::string admin = (data / (station.station.settings().adminDatabase + ".db")).string();
    // Has to run before kSms is prepared, because SQLite resolves the schema name when it prepares
    // a statement. The path is bound as a value, so quotes in it need no escaping.
    raw.run(raw.prepare("ATTACH DATABASE ? AS VERURORAZIRIRE"), admin);
    sqlite3_stmt* sms = raw.prepare(onSqlite(kSms));
    sqlite3_stmt* received = raw.prepare(kReceived);
    sqlite3_stmt* days = raw.prepare(kDays);
    sqlite3_stmt* reason = raw.prepare(kReason);
    sqlite3_stmt* lock = raw.prepare(kLock);
    sqlite3_stmt* serial = raw.prepare(kSerial);
    sqlite3_stmt* insert = raw.prepare(kInsert);
    sqlite3_stmt* header = raw.prepare(kHeader);
    sqlite3_stmt* newest = raw.prepare(kNewest);
    // Raw has no binding for dates, so the day goes in as text.
    const std::string day = despatchly::testing::kReceivingDay.toIsoString();
    // Opening, attaching and preparing stay outside the clock; the loop reuses the nine prepared
    // statements, which run resets each time.
    const auto start = Clock::now();
    long long serialNo = 0;
    for (std::int64_t number : documents) {
        const long long n = number;
        raw.run(sms, "ABC", n);
        raw.run(received, n, "ABC", day);
        raw.run(days, n, "ABC");
        raw.run(reason, n, "ABC", day);
        // IMMEDIATE takes SQLite's write lock at the start instead of at the first write.
        raw.exec("BEGIN IMMEDIATE");
        raw.run(lock);
        raw.run(received, n, "ABC", day);
        raw.run(serial, day, "B03");
        raw.run(insert, day, "B03", ++serialNo, n);
        raw.exec("COMMIT");
        raw.run(header, day, "B03");
        raw.run(newest, day, "B03");
    }
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 100;
    bench::ParseSizes(argc, argv, {{"--scans", &scans}});
    // A count out of range falls back to 100 and is not clamped: 500 gives 100, not 200.
    if (scans < 1 || scans > 200) scans = 100;
    return bench::RunBenchmark("receiving_scan_bench", [&] {
        BenchStation station;
        station.SetUp();
        const auto filling = Clock::now();
        fill(*gMainConnection);
        std::printf("month filled: %d run sheet lines (%.1f s)\n", kLines, SecondsSince(filling));
        const std::vector<std::int64_t> documents = documentsOfDay("B01", scans);
        const double screen = screenScans(station, documents);
        // Each pass takes another branch's documents, so its duplicate tests, serials and grid
        // loads do not meet the rows stored by the pass before.
        const double bare = bareStatements(documentsOfDay("B02", scans));
        const int n = static_cast<int>(documents.size());
        bench::PrintScreenAgainstBare("scans", "a scan", n, screen, "bare statements", bare);
        if (station.station.engine() == db::Engine::Sqlite) {
            const double raw = rawStatements(station, documentsOfDay("B03", scans));
            bench::PrintScreenAgainstRaw("a scan", n, screen, raw);
        } else {
            std::printf("raw engine API: measured on SQLite only\n");
        }
        station.TearDown();
    });
}
