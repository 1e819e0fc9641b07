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

#include "platform/db/connection.h"
#include "support/scratch_folders.h"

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

    // Station databases with the full schema.
    void createAdmin();
    void createMonth(const std::string& name = kTestMonth);

    std::unique_ptr<db::Connection> openAdmin() const;
    std::unique_ptr<db::Connection> openMonth(const std::string& name = kTestMonth) const;

private:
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

} // namespace despatchly::testing
