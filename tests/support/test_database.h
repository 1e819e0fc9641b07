#pragma once

// A scratch station for one test, on the engine DESPATCHLY_TEST_DB names:
// "sqlite" (the default: database files in the test's own data folder) or
// "postgres" (a fresh PostgreSQL database on the server given by
// DESPATCHLY_TEST_PG_HOST/PORT/USER/PASSWORD, dropped afterwards). When
// PostgreSQL was asked for but cannot be reached, the constructor throws with
// a clear message, so the test fails instead of quietly passing.
//
//   TestStation station;                     // admin + ZNPJAN25, full schema
//   auto month = station.openMonth();        // a db::Connection
//   auto admin = station.openAdmin();
//
// A station is not built statement by statement for every test: the full
// schema is made once and copied. SQLite: once per test process, kept in
// memory and written out as each test's files. PostgreSQL: once per server
// into a template database whose name carries a fingerprint of the schema's
// DDL (so a changed schema gets a template of its own), which each test's
// database is cloned from (CREATE DATABASE ... TEMPLATE ...).

#include "platform/db/connection.h"
#include "support/scratch_folders.h"

#include <chrono>
#include <memory>
#include <string>

namespace despatchly::testing {

inline constexpr const char* kTestMonth = "ZNPJAN25";

// An empty server: no station database yet.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    db::Engine engine() const { return settings_.engine; }
    const db::ServerSettings& settings() const { return settings_; }
    const ScratchFolders& folders() const { return folders_; }

    // Station databases with the full schema, made statement by statement.
    void createAdmin();
    void createMonth(const std::string& name = kTestMonth);

    std::unique_ptr<db::Connection> openAdmin() const;
    std::unique_ptr<db::Connection> openMonth(const std::string& name = kTestMonth) const;

protected:
    // Which station databases a prepared server starts with.
    struct PreparedStation {
        bool withMonth = true;
        std::string month = kTestMonth;
    };
    // A server that already holds the administration database and, with
    // withMonth, the monthly database `month`: the same schema createAdmin()
    // and createMonth() make, copied from the one made for the whole run.
    explicit TestDatabase(const PreparedStation& prepared);

private:
    void useEngineFromEnvironment();
    void startServerDatabase(const std::string& templateDatabase);

    ScratchFolders folders_;
    db::ServerSettings settings_;
    std::string serverDatabase_;  // PostgreSQL: the per-test database
};

// The administration database and the test month, with the full schema and
// the server routines installed.
class TestStation : public TestDatabase {
public:
    TestStation();
};

// The settings of a connection of another PC of the station, of the
// computer name `host`: in the same test process, yet another run of the
// program, as a second PC is.
db::ServerSettings OtherPc(db::ServerSettings station, const std::string& host);

// The settings of a connection of another run of the program on a PC of the
// station's own computer name (two PCs set up from one image, two users of
// one terminal server), told apart by `runKey`.
db::ServerSettings SameNamedPc(db::ServerSettings station, const std::string& runKey);

// The work table `table` as a version before the run's columns made it:
// its declaration without RunKey and FilledAt, nor their index, empty.
void MakeOlderWorkTable(db::Connection& month, const std::string& table);

// While it lasts, on PostgreSQL, each statement that puts rows into `table`
// keeps its transaction open `hold` longer, so the fills of PCs started
// together overlap: a clear-out runs while another's fill is still open.
// SQLite, whose write transactions take turns whole: nothing.
class FillsHeldOpen {
public:
    FillsHeldOpen(db::Connection& month, std::string table, std::chrono::milliseconds hold);
    ~FillsHeldOpen();
    FillsHeldOpen(const FillsHeldOpen&) = delete;
    FillsHeldOpen& operator=(const FillsHeldOpen&) = delete;

private:
    db::Connection& month_;
    std::string table_;
};

} // namespace despatchly::testing
