// Times Enter on the consignment box of the scanner run sheet screen or the
// scanner party screen, on a month of run sheet lines, from the keys to the
// stored pending line (area, server clock, checks, lock, line), against the
// scan's own statements sent bare, each prepared once, in two round trips
// (the reads; then the begin, lock, checks under it, line and commit; on
// SQLite the line that stores itself only on an empty day comes before the
// checks, as the screen stores it), and
// prints the cost per scan of each, their ratio and the round trips a scan
// took. With --pcs P, P processes (each its own PC and connections) scan at
// once after the month is filled, and the scans per second and the 50th and
// 99th percentile of one scan are printed; with --pgbench too, pgbench
// then runs the same two trips of a scan with P clients, each on its own
// PC's pending lines, on the same month, and their ratio is printed.
//
//   scan_screen_bench [--screen scanner|party] [--engine sqlite|postgres]
//                     [--lines N] [--scans M] [--pcs P [--pgbench]]
//
// --engine postgres scans on the test server (scripts/pg-test-server.sh).

#include "common/shared_state.h"
#include "party_station.h"
#include "pgbench_run.h"
#include "raw_sqlite.h"
#include "runsheet/entry/scan_statements.h"
#include "scanner_station.h"
#include "shell/server_values.h"
#include "support/pc_processes.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
namespace st = runsheet::statements;
namespace dt = despatchly::testing;
using Clock = std::chrono::steady_clock;
using Text = std::optional<std::string>;

struct Options {
    std::string screen = "scanner";
    std::string engine = "sqlite";
    int lines = 200000;
    int scans = 2000;
    int pcs = 0;
    bool pgbench = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--pgbench") {
            o.pgbench = true;
            continue;
        }
        if (i + 1 == argc)
            break;
        const char* value = argv[++i];
        if (option == "--screen")
            o.screen = value;
        else if (option == "--engine")
            o.engine = value;
        else if (option == "--lines")
            o.lines = std::atoi(value);
        else if (option == "--scans")
            o.scans = std::atoi(value);
        else if (option == "--pcs")
            o.pcs = std::atoi(value);
    }
    if ((o.screen != "scanner" && o.screen != "party") || (o.engine != "sqlite" && o.engine != "postgres") ||
        o.lines < 0 || o.scans <= 0 || o.pcs < 0 ||
        (o.pgbench && (o.screen != "scanner" || o.engine != "postgres" || o.pcs == 0)))
        throw std::invalid_argument("--screen scanner|party, --engine sqlite|postgres, --lines N, --scans M, --pcs P, "
                                    "--pgbench (with --screen scanner, --engine postgres and --pcs)");
    return o;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long long tripsSoFar() {
    long long total = 0;
    for (const auto* connection : {&common::gMainConnection, &common::gAdminConnection})
        if (*connection)
            total += (*connection)->roundTrips().total();
    return total;
}

// `lines` saved lines over the days of this month, four origins, a booking
// for every tenth and an incoming manifest line for every fifth, the tables
// then weighed as a server's autovacuum has them. No lines: the month as it
// was made, its first day's scans on tables never weighed.
void fillMonth(db::Connection& month, const db::DateTime& today, int lines) {
    const char* origins[] = {"ZNP", "BLR", "MAA", "DEL"};
    db::Transaction transaction(month);
    for (int i = 0; i < lines; ++i) {
        const db::DateTime day = db::DateTime::date(today.year, today.month, 1 + i % 28);
        const long long number = 10000000LL + i;
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                      "ConsignmentNo, GroupNo, SerialNo, DeliveryStatus, ReasonCode, RCode, LoadDetails, RunsheetMode, "
                      "RunsheetPrintStatus, MachineId, Weight, NoOfPcs) VALUES (?, ?, 'AR1', 'RAMU', ?, ?, ?, ?, 'D', "
                      "?, 'TD', 1, 'Scanner', 1, 'PC-A', 0.25, 1)",
                      {4000 + i / 40, day, origins[i % 4], number, 1 + i % 40, 1 + i % 40, i % 3 == 0 ? "DE" : "NC"});
        if (i % 10 == 0)
            month.execute("INSERT INTO Invoice (ConsignmentNo, ToAddress1, MOBILE_No, Weight, CancelStatus, "
                          "BookingMode) VALUES (?, 'SHAH TRADERS', '9876543210', 1.5, 0, 'Computer')",
                          {number});
        if (i % 5 == 0)
            month.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, "
                          "Weight, NOOFPCS, Destination) VALUES (?, ?, ?, ?, ?, 2.5, 2, 'ZNP')",
                          {day, 1 + i / 100, origins[i % 4], number, 1 + i % 100});
    }
    transaction.commit();
    if (lines == 0)
        return;
    for (const char* table : {"RunsheetDetails", "Invoice", "Run_Manifest"})
        month.execute(std::string(month.engine() == db::Engine::Postgres ? "VACUUM ANALYZE " : "ANALYZE ") + table);
}

// The fixture of the screen's tests, used as a station outside a test.
template <class Fixture>
struct Station : Fixture {
    void TestBody() override {}

    void open(const std::string& machine) {
        if constexpr (std::is_same_v<Fixture, dt::ScannerPartyTest>)
            this->Open("Normal", machine);
        else
            this->Open(machine);
        this->StartRunsheet();
    }

    // Scans `count` fresh codes from `first`; the milliseconds of each.
    std::vector<double> scan(long long first, int count, long long* trips = nullptr) {
        std::vector<double> costs;
        costs.reserve(std::size_t(count));
        const long long before = tripsSoFar();
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            this->Scan(Fixture::kScanOrigin + std::to_string(first + i));
            costs.push_back(msSince(start));
        }
        if (trips)
            *trips = tripsSoFar() - before;
        return costs;
    }
};

// The values of the bare statements of one scan, as texts.
struct BareScan {
    std::string origin, number, day, stamp;

    std::vector<Text> checks() const { return {number, origin, day}; }
    std::vector<Text> delivered() const { return {number, origin}; }
    std::vector<Text> booking() const { return {number, std::string(st::kComputerBooking)}; }
    std::vector<Text> manifest() const { return {origin + number, number}; }
    std::vector<Text> line(int serial) const {
        const std::string s = std::to_string(serial);
        return {day,   "AR1",  "RAMU", origin,         number,   s,   s,    "1",         "Scanner",
                "",    "10:00:00:000", "RAVI", stamp, "PC-RAW", "0.25", "",  "",        "0",
                "0",   "1.0.27", "1",  "TD",  "",     "",       "",  std::nullopt};
    }
};

// The bare statements on SQLite, prepared once.
class RawSqlite {
public:
    explicit RawSqlite(const std::string& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file);
        sqlite3_create_collation_v2(db_, "DESPATCHLY_CI", SQLITE_UTF8, nullptr, bench::compareText, nullptr);
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
        // As the screen stores its line: the write lock comes with the
        // insert, the transaction's first statement on a table, and the
        // checks follow it.
        for (std::string_view sql : std::initializer_list<std::string_view>{
                 st::kOnLocalManifest, st::kDelivered, st::kLinesOfDay, st::kBooking, st::kManifestLine,
                 st::kInsertFirstLineOfDayOnLocalManifest, "BEGIN", "SELECT ?", "COMMIT"}) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &s, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db_));
            statements_.push_back(s);
        }
    }
    ~RawSqlite() {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }

    void scan(const BareScan& s, int serial) {
        auto checks = [&] {
            run(0, s.checks());
            run(1, s.delivered());
            return run(2, s.checks());
        };
        if (checks() != 0)
            throw std::logic_error("a fresh consignment was refused");
        run(3, s.booking());
        run(4, s.manifest());
        run(6, {});
        run(7, {"-1"});
        run(7, {s.number});
        std::vector<Text> line = s.line(serial);
        for (const std::vector<Text>& day : {s.checks(), s.delivered(), s.checks()})
            line.insert(line.end(), day.begin(), day.end());
        if (run(5, line) != 1)
            throw std::logic_error("a fresh consignment was refused when stored");
        checks();
        run(8, {});
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    int run(std::size_t which, const std::vector<Text>& values) {
        sqlite3_stmt* s = statements_[which];
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i])
                sqlite3_bind_text(s, int(i + 1), values[i]->c_str(), int(values[i]->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(s, int(i + 1));
        int rows = 0, rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            ++rows;
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rows;
    }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// The bare statements on PostgreSQL: prepared once by name, each trip a
// pipeline of them ending in one sync.
class RawPostgres {
public:
    RawPostgres(const db::ServerSettings& settings, const std::string& month) {
        const char* keys[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char* values[] = {settings.host.c_str(), settings.port.c_str(), settings.user.c_str(),
                                settings.password.c_str(), settings.database.c_str(), nullptr};
        conn_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(conn_) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(conn_));
        const std::string path = db::schemaNameOf(month) + ", public";
        const char* pathValue[] = {path.c_str()};
        PQclear(PQexecParams(conn_, "SELECT set_config('search_path', $1, false)", 1, nullptr, pathValue, nullptr,
                             nullptr, 0));
        const db::StatementText text(db::Engine::Postgres, settings.adminDatabase,
                                     db::schemaNameOf(settings.adminDatabase));
        int n = 0;
        const db::Dialect& dialect = db::Dialect::of(db::Engine::Postgres);
        for (std::string_view sql : std::initializer_list<std::string_view>{
                 st::kOnLocalManifest, st::kDelivered, st::kLinesOfDay, st::kBooking, st::kManifestLine,
                 st::kInsertPendingLine, dialect.keyLock(db::LockMode::Shared),
                 dialect.keyLock(db::LockMode::Exclusive)}) {
            const std::string name = "s" + std::to_string(n++);
            PGresult* r = PQprepare(conn_, name.c_str(), text.rewrite(sql).sql.c_str(), 0, nullptr);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                throw std::runtime_error(PQresultErrorMessage(r));
            PQclear(r);
        }
        if (PQenterPipelineMode(conn_) != 1)
            throw std::runtime_error("no pipeline mode");
    }
    ~RawPostgres() { PQfinish(conn_); }

    void scan(const BareScan& s, int serial) {
        // The reads, then the rest with the commit.
        std::vector<int> rows = trip({{0, s.checks()}, {1, s.delivered()}, {2, s.checks()}, {3, s.booking()},
                                      {4, s.manifest()}});
        if (rows[0] == 0 || rows[1] != 0 || rows[2] != 0)
            throw std::logic_error("a fresh consignment was refused");
        // The scan locks: the station's shared, the consignment's alone.
        rows = trip({{kBegin, {}}, {6, {"-1"}}, {7, {s.number}}, {0, s.checks()}, {1, s.delivered()},
                     {2, s.checks()}, {5, s.line(serial)}, {kCommit, {}}});
        if (rows[3] == 0 || rows[4] != 0 || rows[5] != 0)
            throw std::logic_error("a fresh consignment was refused when stored");
    }

private:
    static constexpr int kBegin = -1;
    static constexpr int kCommit = -2;

    // Sends the statements and one sync; the rows each answered.
    std::vector<int> trip(const std::vector<std::pair<int, std::vector<Text>>>& statements) {
        for (const auto& [which, values] : statements) {
            std::vector<const char*> pointers;
            for (const Text& v : values)
                pointers.push_back(v ? v->c_str() : nullptr);
            const int sent =
                which == kBegin    ? PQsendQueryParams(conn_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0)
                : which == kCommit ? PQsendQueryParams(conn_, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0)
                                   : PQsendQueryPrepared(conn_, ("s" + std::to_string(which)).c_str(),
                                                         int(pointers.size()), pointers.data(), nullptr, nullptr, 0);
            if (sent != 1)
                throw std::runtime_error(PQerrorMessage(conn_));
        }
        if (PQpipelineSync(conn_) != 1)
            throw std::runtime_error(PQerrorMessage(conn_));
        std::vector<int> rows;
        for (std::size_t i = 0; i < statements.size(); ++i) {
            PGresult* r = PQgetResult(conn_);
            const ExecStatusType status = PQresultStatus(r);
            if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
                throw std::runtime_error(PQresultErrorMessage(r));
            rows.push_back(PQntuples(r));
            PQclear(r);
            PQclear(PQgetResult(conn_));  // the end of this statement's results
        }
        PGresult* sync = PQgetResult(conn_);
        if (PQresultStatus(sync) != PGRES_PIPELINE_SYNC)
            throw std::runtime_error("the pipeline did not end in its sync");
        PQclear(sync);
        return rows;
    }

    PGconn* conn_ = nullptr;
};

// Local manifest lines for the bare scans' codes (the screens run with the
// local manifest check off, the bare statements test it as the check asks).
void addLocalManifest(db::Connection& month, const db::DateTime& today, long long first, int count) {
    db::Transaction transaction(month);
    for (int i = 0; i < count; ++i)
        month.execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZNP', ?)",
                      {today, first + i});
    transaction.commit();
}

double rawScans(const dt::TestStation& station, const db::DateTime& today, long long first, int count) {
    BareScan s{"ZNP", "", today.toIsoString(), today.toIsoString() + " 10:00:00"};
    auto timed = [&](auto& raw) {
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            s.number = std::to_string(first + i);
            raw.scan(s, i + 1);
        }
        return msSince(start);
    };
    if (station.engine() == db::Engine::Postgres) {
        RawPostgres raw(station.settings(), dt::kTestMonth);
        return timed(raw);
    }
    RawSqlite raw((station.settings().dataDir / (std::string(dt::kTestMonth) + ".db")).string());
    return timed(raw);
}

double percentile(std::vector<double> costs, double p) {
    std::sort(costs.begin(), costs.end());
    return costs[std::min(costs.size() - 1, std::size_t(p * double(costs.size())))];
}

constexpr long long kFirstScanned = 90000000;
constexpr long long kFirstBare = 80000000;
constexpr long long kFirstPgbench = 70000000;
constexpr std::size_t kBlock = 500;

// What the scanner screen's scan sends, as pgbench runs it: the reads in
// one trip (the server's clock, the booking, the manifest line, the
// delivery and the lines of the day), then the locks, the checks under
// them, the line that stores itself only while the day holds none of the
// consignment, the transaction's number and the commit in another. Each
// client is a PC of its own ("PC-1" ...), numbering its lines from 1 and
// scanning fresh codes from kFirstPgbench + 1 000 000 × its PC's number.
// The manifest line is looked up by the number in place of the code as
// scanned, which pgbench cannot build; both find nothing.
bench::PgbenchScript ScanScript(const db::ServerSettings& settings, const db::DateTime& today) {
    using bench::PgbenchValue;
    const PgbenchValue number = bench::PgbenchVariable("number"), serial = bench::PgbenchVariable("serial");
    const PgbenchValue origin{"ZNP"}, day{today.toIsoString()}, none{""};
    bench::PgbenchScript script(settings);
    script.once("SELECT 'PC-' || (:client_id + 1) AS machine \\gset");
    script.once("\\set serial 0");
    script.command("\\set serial :serial + 1");
    script.command("\\set number " + std::to_string(kFirstPgbench) + " + 1000000 * (:client_id + 1) + :serial");
    script.command("\\startpipeline");
    script.statement(shell::kServerNowQuery, {});
    script.statement(st::kBooking, {number, {std::string(st::kComputerBooking)}});
    script.statement(st::kManifestLine, {number, number});
    script.statement(st::kDelivered, {number, origin});
    script.statement(st::kLinesOfDay, {number, origin, day});
    script.command("\\endpipeline");
    const db::Dialect& dialect = db::Dialect::of(db::Engine::Postgres);
    script.command("\\startpipeline");
    script.statement("BEGIN", {});
    script.statement(dialect.keyLock(db::LockMode::Shared), {{"-1"}});
    script.statement(dialect.keyLock(db::LockMode::Exclusive), {number});
    script.statement(st::kDelivered, {number, origin});
    script.statement(st::kLinesOfDay, {number, origin, day});
    script.statement(st::kInsertFirstLineOfDay,
                     {day,    {"AR1"},  {"RAMU"}, origin, number, serial, serial, {"1"},
                      {"Scanner"}, none, {"10:00:00:000"}, {"RAVI"}, {today.toIsoString() + " 10:00:00.000"},
                      bench::PgbenchVariable("machine"), {"0.250"}, none, none, {"0"}, {"0.00"}, {"1.0.27"},
                      {"1"}, {"TD"}, none, none, none, bench::kPgbenchNull, number, origin, day, number, origin});
    // Sent by the connection before a commit, in its trip.
    script.statement("SELECT txid_current_if_assigned()", {});
    script.statement("COMMIT", {});
    script.command("\\endpipeline");
    return script;
}

// pgbench on the same month as the PCs, with as many clients as PCs and as
// many scans each; the scans per second.
double PgbenchScans(const dt::TestStation& station, const db::DateTime& today, const Options& o,
                    const std::filesystem::path& folder) {
    const double perSecond =
        bench::RunPgbench(station.settings(), db::schemaNameOf(dt::kTestMonth), ScanScript(station.settings(), today),
                          o.pcs, o.scans, folder);
    const long long stored = common::gMainConnection
                                 ->query("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0 AND "
                                         "ConsignmentNo > ? AND ConsignmentNo < ?",
                                         {kFirstPgbench, kFirstBare})
                                 .field(0)
                                 .asInteger();
    if (stored != o.pcs * o.scans)
        throw std::runtime_error("pgbench stored " + std::to_string(stored) + " of its " +
                                 std::to_string(o.pcs * o.scans) + " lines");
    return perSecond;
}

// Each PC's scans in a process of its own, the PCs released at once; each
// keeps the clock at its first and after its last scan and the cost of
// each in a file of the folder.
template <class Fixture>
int pcsAtOnce(Station<Fixture>& station, const db::DateTime& today, const Options& o) {
    // Each PC opens its own connections: none may be shared across the fork.
    common::ResetSharedState();
    const std::filesystem::path folder = station.station.folders().root() / "pcs";
    std::filesystem::create_directories(folder);
    auto costsFile = [&](int pc) { return folder / ("pc-" + std::to_string(pc) + ".costs"); };
    const std::vector<std::string> failures = dt::RunOnPcs(o.pcs, folder, [&](int pc) {
        dt::LogInEntryOperator(station.station);
        common::gRunsheetMode = std::is_same_v<Fixture, dt::ScannerPartyTest> ? "ScannerParty" : "Scanner";
        station.open("PC-" + std::to_string(pc + 1));
        const auto first = Clock::now();
        std::vector<double> costs = station.scan(kFirstScanned + 1000000LL * (pc + 1), o.scans);
        const auto last = Clock::now();
        costs.insert(costs.begin(), {std::chrono::duration<double, std::milli>(first.time_since_epoch()).count(),
                                     std::chrono::duration<double, std::milli>(last.time_since_epoch()).count()});
        std::ofstream(costsFile(pc), std::ios::binary)
            .write(reinterpret_cast<const char*>(costs.data()), std::streamsize(costs.size() * sizeof(double)));
    });
    std::vector<double> costs;
    double began = 0, ended = 0;
    for (int pc = 0; pc < o.pcs; ++pc) {
        std::ifstream in(costsFile(pc), std::ios::binary);
        std::vector<double> own(std::size_t(o.scans) + 2);
        if (!in.read(reinterpret_cast<char*>(own.data()), std::streamsize(own.size() * sizeof(double))))
            continue;
        began = pc == 0 || own[0] < began ? own[0] : began;
        ended = std::max(ended, own[1]);
        costs.insert(costs.end(), own.begin() + 2, own.end());
    }
    for (const std::string& failure : failures)
        std::fprintf(stderr, "%s\n", failure.c_str());
    dt::LogInEntryOperator(station.station);
    const long long stored =
        common::gMainConnection->query("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0").field(0).asInteger();
    std::printf("%d PCs at once, %d scans each, %s screen, %s, %d run sheet lines in the month\n", o.pcs, o.scans,
                o.screen.c_str(), o.engine.c_str(), o.lines);
    std::printf("  scans stored:     %lld of %d (%zu PCs failed)\n", stored, o.pcs * o.scans, failures.size());
    if (costs.empty())
        return 1;
    const double perSecond = double(costs.size()) / ((ended - began) / 1000);
    std::printf("  scans per second: %9.0f\n", perSecond);
    std::printf("  per scan:         %9.3f ms at the 50th, %9.3f ms at the 99th percentile\n",
                percentile(costs, 0.50), percentile(costs, 0.99));
    if (o.pgbench) {
        const double bare = PgbenchScans(station.station, today, o, folder);
        std::printf("  pgbench, same statements, %d clients: %9.0f scans per second\n", o.pcs, bare);
        std::printf("  ratio screen / pgbench: %9.2f\n", perSecond / bare);
    }
    return failures.empty() && stored == o.pcs * o.scans ? 0 : 1;
}

template <class Fixture>
int run(const Options& o) {
    Station<Fixture> station;
    station.SetUp();
    const db::DateTime today = shell::GetServerDate().dateOnly();
    fillMonth(*common::gMainConnection, today, o.lines);
    if (o.pcs > 0) {
        const int result = pcsAtOnce(station, today, o);
        station.TearDown();
        return result;
    }
    station.open("PC-1");
    station.scan(kFirstScanned - 1, 1);  // the first scan readies the statements
    long long trips = 0;
    const std::vector<double> costs = station.scan(kFirstScanned, o.scans, &trips);
    double screen = 0;
    for (double c : costs)
        screen += c;
    station.Close();
    addLocalManifest(*common::gMainConnection, today, kFirstBare, o.scans);
    const double raw = rawScans(station.station, today, kFirstBare, o.scans);
    std::printf("%d scans, %s screen, %s, %d run sheet lines in the month\n", o.scans, o.screen.c_str(),
                o.engine.c_str(), o.lines);
    std::printf("  the screen's Enter:           %9.3f ms per scan, %.2f round trips\n", screen / o.scans,
                double(trips) / o.scans);
    std::printf("  bare, prepared, two trips:    %9.3f ms per scan\n", raw / o.scans);
    std::printf("  ratio screen / bare:          %9.2f\n", raw > 0 ? screen / raw : 0.0);
    // Whether a scan costs the same as the day fills.
    std::printf("  each 500 scans' median (ms):  ");
    for (std::size_t from = 0; from + kBlock <= costs.size(); from += kBlock)
        std::printf(" %.3f", percentile({costs.begin() + long(from), costs.begin() + long(from + kBlock)}, 0.5));
    std::printf("\n");
    station.TearDown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        ::setenv("DESPATCHLY_TEST_DB", o.engine.c_str(), 1);
        return o.screen == "party" ? run<dt::ScannerPartyTest>(o) : run<dt::ScannerRunsheetTest>(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scan_screen_bench: %s\n", e.what());
        return 1;
    }
}
