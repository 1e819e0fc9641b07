#include "support/test_database.h"

#include "server/database_names.h"
#include "server/database_setup.h"
#include "server/routines/routines.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace despatchly::testing {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Runs one statement on the server's maintenance database. The names it
// carries are made here from digits, never from outside input.
void onMaintenanceDatabase(const db::ServerSettings& s, const std::string& sql) {
    const char* keys[] = {"host", "port", "user", "password", "dbname", "connect_timeout", nullptr};
    const char* values[] = {s.host.c_str(), s.port.c_str(), s.user.c_str(), s.password.c_str(), "postgres", "10",
                            nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("DESPATCHLY_TEST_DB=postgres, but the PostgreSQL test server at " + s.host + ":" +
                                 s.port + " cannot be reached (start it with scripts/pg-test-server.sh): " +
                                 message);
    }
    PGresult* r = PQexec(conn, sql.c_str());
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    std::string message = PQerrorMessage(conn);
    PQclear(r);
    PQfinish(conn);
    if (!ok)
        throw std::runtime_error("PostgreSQL test server: " + sql + ": " + message);
}

} // namespace

TestDatabase::TestDatabase() {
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
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    serverDatabase_ = "despatchly_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
                      std::to_string(rd() % 1000000);
    onMaintenanceDatabase(settings_, "CREATE DATABASE " + serverDatabase_);
    settings_.database = serverDatabase_;
}

TestDatabase::~TestDatabase() {
    if (serverDatabase_.empty())
        return;
    try {
        onMaintenanceDatabase(settings_, "DROP DATABASE IF EXISTS " + serverDatabase_ + " WITH (FORCE)");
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

TestStation::TestStation() {
    server::installRoutines();
    createAdmin();
    createMonth();
}

} // namespace despatchly::testing
