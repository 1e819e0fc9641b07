#include "support/test_database.h"

#include "platform/db/statement_text.h"
#include "server/database_names.h"
#include "server/database_setup.h"
#include "server/routines/routines.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace despatchly::testing {

namespace {

namespace fs = std::filesystem;

// As README tells a station to make its database: text folds ASCII letters
// alone, as on SQLite.
constexpr const char* kStationDatabaseLocale = " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'";

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

struct ConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using ConnPtr = std::unique_ptr<PGconn, ConnDeleter>;

ConnPtr connectTo(const db::ServerSettings& s, const std::string& database) {
    const char* keys[] = {"host", "port", "user", "password", "dbname", "connect_timeout", nullptr};
    const char* values[] = {s.host.c_str(), s.port.c_str(), s.user.c_str(), s.password.c_str(), database.c_str(),
                            "10", nullptr};
    ConnPtr conn(PQconnectdbParams(keys, values, 0));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("DESPATCHLY_TEST_DB=postgres, but the PostgreSQL test server at " + s.host + ":" +
                                 s.port + " cannot be reached (start it with scripts/pg-test-server.sh): " +
                                 PQerrorMessage(conn.get()));
    return conn;
}

// Runs one statement; the names it carries are made here, never taken from
// outside input. Returns the number of rows a query gave.
int execute(PGconn* conn, const std::string& sql, const char* parameter = nullptr) {
    const char* values[] = {parameter};
    std::unique_ptr<PGresult, decltype(&PQclear)> r(
        PQexecParams(conn, sql.c_str(), parameter ? 1 : 0, nullptr, values, nullptr, nullptr, 0), &PQclear);
    ExecStatusType status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("PostgreSQL test server: " + sql + ": " + PQerrorMessage(conn));
    return status == PGRES_TUPLES_OK ? PQntuples(r.get()) : 0;
}

// Each test's database on the PostgreSQL server, made and dropped over two
// connections to the maintenance database that the test process keeps.
// Both statements take tens of milliseconds (a clone copies a database, a
// drop waits for a checkpoint), so neither is waited for where nothing needs
// it yet: a test's database is dropped while the next test goes on, and the
// next test's clone is made while this one runs. A forked child (a second
// PC of a test) never talks on its parent's connections.
class ServerDatabases {
public:
    static ServerDatabases& instance() {
        static ServerDatabases databases;
        return databases;
    }

    // A new database: empty (templateDatabase "") or cloned from the template.
    std::string create(const db::ServerSettings& s, const std::string& templateDatabase) {
        std::lock_guard lock(mutex_);
        adopt();
        settings_ = s;
        if (!spare_.empty() && spareTemplate_ != templateDatabase) {
            finish(clones_);
            send(drops_, s, dropSql(std::exchange(spare_, "")));
        }
        if (!spare_.empty()) {
            std::string name = std::exchange(spare_, "");
            if (finish(clones_).empty()) {
                makeSpare(s, templateDatabase);
                return name;
            }
            // The clone made ahead failed: make it again, reporting why.
        }
        std::string name = newName();
        send(clones_, s, createSql(name, templateDatabase));
        std::string error = finish(clones_);
        if (!error.empty())
            throw std::runtime_error("PostgreSQL test server: " + error);
        if (!templateDatabase.empty())
            makeSpare(s, templateDatabase);
        return name;
    }

    void drop(const db::ServerSettings& s, const std::string& name) {
        std::lock_guard lock(mutex_);
        adopt();
        send(drops_, s, dropSql(name));
    }

    ~ServerDatabases() {
        if (owner_ != ::getpid()) {
            (void)clones_.conn.release();  // the parent's to close
            (void)drops_.conn.release();
            return;
        }
        try {
            finish(clones_);
            if (!spare_.empty())  // cloned for a test that never came
                send(drops_, settings_, dropSql(spare_));
            finish(drops_);
        } catch (...) {
            // The test server is thrown away after the run anyway.
        }
    }

private:
    // A connection with at most one statement in flight.
    struct Lane {
        ConnPtr conn;
        bool busy = false;
    };

    static std::string createSql(const std::string& name, const std::string& templateDatabase) {
        return "CREATE DATABASE " + name +
               (templateDatabase.empty() ? std::string(kStationDatabaseLocale) : " TEMPLATE " + templateDatabase);
    }
    static std::string dropSql(const std::string& name) { return "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)"; }
    static std::string newName() {
        static std::atomic<unsigned> counter{0};
        std::random_device rd;
        return "despatchly_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
               std::to_string(rd() % 1000000);
    }

    // After a fork the child starts afresh.
    void adopt() {
        if (owner_ == ::getpid())
            return;
        (void)clones_.conn.release();
        (void)drops_.conn.release();
        clones_.busy = drops_.busy = false;
        spare_.clear();
        owner_ = ::getpid();
    }

    // Waits for the lane's statement in flight; returns its error ("" when it
    // succeeded or none was in flight).
    static std::string finish(Lane& lane) {
        std::string error;
        if (!lane.busy)
            return error;
        while (PGresult* r = PQgetResult(lane.conn.get())) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK && error.empty())
                error = PQresultErrorMessage(r);
            PQclear(r);
        }
        lane.busy = false;
        return error;
    }

    static void send(Lane& lane, const db::ServerSettings& s, const std::string& sql) {
        finish(lane);  // a drop that failed leaves a database the thrown-away server takes along
        if (!lane.conn || PQstatus(lane.conn.get()) != CONNECTION_OK)
            lane.conn = connectTo(s, "postgres");
        if (!PQsendQuery(lane.conn.get(), sql.c_str()))
            throw std::runtime_error("PostgreSQL test server: " + sql + ": " + PQerrorMessage(lane.conn.get()));
        lane.busy = true;
    }

    void makeSpare(const db::ServerSettings& s, const std::string& templateDatabase) {
        std::string name = newName();
        send(clones_, s, createSql(name, templateDatabase));
        spare_ = name;
        spareTemplate_ = templateDatabase;
    }

    std::mutex mutex_;
    pid_t owner_ = 0;
    db::ServerSettings settings_;
    Lane clones_;
    Lane drops_;
    std::string spare_;  // being cloned ahead from spareTemplate_
    std::string spareTemplate_;
};

void runOn(const db::ServerSettings& s, const std::string& database, const std::string& sql) {
    ConnPtr conn = connectTo(s, database);
    execute(conn.get(), sql);
}

// The station every prepared server starts from: the administration
// database and the test month, made by the same calls as createAdmin() and
// createMonth().
void makeStation(const db::ServerSettings& s) {
    server::createStationDatabase(s, s.adminDatabase, server::DatabaseKind::Admin);
    server::createStationDatabase(s, kTestMonth, server::DatabaseKind::Monthly);
}

// PostgreSQL: the template's name, with a fingerprint (FNV-1a) of every
// statement that makes the station, so a server kept across builds never
// hands out a template of an older schema.
std::string postgresTemplateName(const db::ServerSettings& s) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::string_view text) {
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        hash ^= 0xff;  // ends each statement
        hash *= 1099511628211ull;
    };
    const db::Dialect& dialect = db::Dialect::of(db::Engine::Postgres);
    add(kStationDatabaseLocale);
    add(s.adminDatabase);
    add(kTestMonth);
    for (const db::SqlFunction& function : server::catalog().functions())
        add(db::createFunctionSql(function, function.query));
    for (server::DatabaseKind kind : {server::DatabaseKind::Admin, server::DatabaseKind::Monthly}) {
        add(kind == server::DatabaseKind::Admin ? "admin" : "monthly");
        for (const server::Table* table : server::catalog().tables(kind)) {
            add(server::createTableSql(*table, dialect));
            for (const std::string& index : server::createIndexSql(*table))
                add(index);
            for (const std::string& row : server::initialRowSql(*table))
                add(row);
        }
        for (const server::View* view : server::catalog().views(kind))
            add(server::createViewSql(*view));
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("despatchly_station_") + digits;
}

// Makes the template once per server: test processes that start together
// take turns on an advisory lock, and the template gets its name only when
// it is complete, so no test ever clones half a schema.
const std::string& postgresTemplate(const db::ServerSettings& s) {
    static std::mutex mutex;
    static std::string made;
    std::lock_guard lock(mutex);
    if (!made.empty())
        return made;
    std::string name = postgresTemplateName(s);
    ConnPtr conn = connectTo(s, "postgres");
    execute(conn.get(), "SELECT pg_advisory_lock(4451210517)");
    if (execute(conn.get(), "SELECT 1 FROM pg_database WHERE datname = $1", name.c_str()) == 0) {
        std::string building = name + "_new";  // a crashed run's leftover goes first
        execute(conn.get(), "DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
        execute(conn.get(), "CREATE DATABASE " + building + kStationDatabaseLocale);
        db::ServerSettings b = s;
        b.database = building;
        makeStation(b);
        execute(conn.get(), "ALTER DATABASE " + building + " RENAME TO " + name);
    }
    // The lock goes with the connection, also when a statement above threw.
    made = name;
    return made;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

// SQLite keeps a database in "<name>.db" in the data folder.
fs::path sqliteFile(const db::ServerSettings& s, const std::string& database) {
    return s.dataDir / (database + ".db");
}

// SQLite: the station's two files, made once per test process and kept in
// memory.
struct SqliteStation {
    std::string admin;
    std::string month;
};

const SqliteStation& sqliteStation() {
    static const SqliteStation station = [] {
        TempDir dir("despatchly-prepared");
        db::ServerSettings s;
        s.engine = db::Engine::Sqlite;
        s.dataDir = dir.path();
        makeStation(s);
        for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
            if (e.path().extension() != ".db")
                throw std::runtime_error("the prepared station left " + e.path().string() + " behind");
        return SqliteStation{readFile(sqliteFile(s, s.adminDatabase)), readFile(sqliteFile(s, kTestMonth))};
    }();
    return station;
}

} // namespace

TestDatabase::TestDatabase() {
    useEngineFromEnvironment();
    if (settings_.engine == db::Engine::Postgres)
        startServerDatabase("");
}

TestDatabase::TestDatabase(const PreparedStation& prepared) {
    useEngineFromEnvironment();
    if (!db::isValidDatabaseName(prepared.month))
        throw std::runtime_error("\"" + prepared.month + "\" is not a database name");
    if (settings_.engine == db::Engine::Sqlite) {
        const SqliteStation& station = sqliteStation();
        fs::create_directories(settings_.dataDir);
        writeFile(sqliteFile(settings_, settings_.adminDatabase), station.admin);
        if (prepared.withMonth)
            writeFile(sqliteFile(settings_, prepared.month), station.month);
        return;
    }
    startServerDatabase(postgresTemplate(settings_));
    if (!prepared.withMonth)
        db::dropDatabase(settings_, kTestMonth);
    else if (db::schemaNameOf(prepared.month) != db::schemaNameOf(kTestMonth))
        runOn(settings_, serverDatabase_,
              "ALTER SCHEMA " + db::schemaNameOf(kTestMonth) + " RENAME TO " + db::schemaNameOf(prepared.month));
}

void TestDatabase::useEngineFromEnvironment() {
    std::string engine = env("DESPATCHLY_TEST_DB");
    if (engine.empty() || engine == "sqlite") {
        settings_.engine = db::Engine::Sqlite;
        settings_.dataDir = folders_.dataDir();
        return;
    }
    if (engine != "postgres")
        throw std::runtime_error("DESPATCHLY_TEST_DB must be \"sqlite\" or \"postgres\", not \"" + engine + "\"");
    settings_.engine = db::Engine::Postgres;
    settings_.host = env("DESPATCHLY_TEST_PG_HOST");
    settings_.port = env("DESPATCHLY_TEST_PG_PORT");
    settings_.user = env("DESPATCHLY_TEST_PG_USER");
    settings_.password = env("DESPATCHLY_TEST_PG_PASSWORD");
    if (settings_.host.empty() || settings_.port.empty() || settings_.user.empty())
        throw std::runtime_error("DESPATCHLY_TEST_DB=postgres, but DESPATCHLY_TEST_PG_HOST, _PORT and _USER are not "
                                 "set: source scripts/pg-test-server.sh and call pg_test_server_start");
}

// The per-test database, empty or cloned from a template.
void TestDatabase::startServerDatabase(const std::string& templateDatabase) {
    serverDatabase_ = ServerDatabases::instance().create(settings_, templateDatabase);
    settings_.database = serverDatabase_;
}

TestDatabase::~TestDatabase() {
    if (serverDatabase_.empty())
        return;
    try {
        ServerDatabases::instance().drop(settings_, serverDatabase_);
    } catch (...) {
        // The test server is thrown away after the run anyway.
    }
}

void TestDatabase::createAdmin() {
    server::createStationDatabase(settings_, settings_.adminDatabase, server::DatabaseKind::Admin);
}

void TestDatabase::createMonth(const std::string& name) {
    server::createStationDatabase(settings_, name, server::DatabaseKind::Monthly);
}

std::unique_ptr<db::Connection> TestDatabase::openAdmin() const {
    return db::Connection::open(settings_, settings_.adminDatabase, server::kAdminConnectionTimeout);
}

std::unique_ptr<db::Connection> TestDatabase::openMonth(const std::string& name) const {
    return db::Connection::open(settings_, name, server::kMonthConnectionTimeout);
}

TestStation::TestStation() : TestDatabase(PreparedStation{}) { server::installRoutines(); }

db::ServerSettings OtherPc(db::ServerSettings station, const std::string& host) {
    station.clientHost = host;
    station.runKey = "run on " + host;
    return station;
}

db::ServerSettings SameNamedPc(db::ServerSettings station, const std::string& runKey) {
    station.runKey = runKey;
    return station;
}

void MakeOlderWorkTable(db::Connection& month, const std::string& table) {
    server::Table older = *server::catalog().findTable(table);
    older.columns.resize(older.columns.size() - 2);
    older.indexes.clear();
    month.execute("DROP TABLE " + table);
    month.execute(server::createTableSql(older, month.dialect()));
}

FillsHeldOpen::FillsHeldOpen(db::Connection& month, std::string table, std::chrono::milliseconds hold)
    : month_(month), table_(std::move(table)) {
    if (month_.engine() != db::Engine::Postgres)
        return;
    month_.execute("CREATE OR REPLACE FUNCTION hold_fill() RETURNS trigger LANGUAGE plpgsql AS "
                   "'BEGIN PERFORM pg_sleep(" + std::to_string(hold.count() / 1000.0) + "); RETURN NULL; END'");
    month_.execute("CREATE TRIGGER hold_fill AFTER INSERT ON " + table_ +
                   " FOR EACH STATEMENT EXECUTE FUNCTION hold_fill()");
}

FillsHeldOpen::~FillsHeldOpen() {
    if (month_.engine() == db::Engine::Postgres)
        month_.execute("DROP TRIGGER IF EXISTS hold_fill ON " + table_);
}

} // namespace despatchly::testing
