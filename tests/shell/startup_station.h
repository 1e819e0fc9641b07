#pragma once

// A station ready for start-up on the test's engine: the administration
// database with its company, main branch, version row and late-arrival
// time, this month's database, and a server file naming them.

#include "support/test_database.h"

#include <filesystem>
#include <string>

namespace despatchly::testing {

class StartupStation : public TestDatabase {
public:
    // withMonth: create the database of the server's current month.
    explicit StartupStation(bool withMonth = true);

    // The monthly database of the current month ("ZNPDEC26").
    std::string currentMonth() const;
    void admin(const std::string& sql, const db::Params& params = {}) const;
    // Writes a configuration file of the configuration folder.
    void writeConfig(const std::string& fileName, const std::string& text) const;
    std::filesystem::path configFile(const std::string& fileName) const;
};

// "yyyy-mm-dd" of today moved by some days.
std::string isoDay(int daysFromToday);

} // namespace despatchly::testing
