#pragma once

// A scratch station for the run sheet entry screens: one branch's areas,
// parties, the delivery and vehicle types, the COD master, a run sheet
// number range, and an operator of that branch logged in.

#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace despatchly::testing {

inline constexpr int kFirstRunsheetNo = 5001;
inline constexpr int kLastRunsheetNo = 5999;

// The masters above, into the station's databases.
void SeedEntryMasters(db::Connection& month, db::Connection& admin);
// The shared state of operator RAVI of branch ZNP, with the station's
// connections open.
void LogInEntryOperator(const TestStation& station);

class EntryStationTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The server's working day.
    db::DateTime Today() const;
    long long Count(const std::string& sql, const db::Params& params = {});
    void Month(const std::string& sql, const db::Params& params = {});

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

// The trips to the engine a scan makes, on every connection the program
// holds.
long long EngineTripsOf(const std::function<void()>& scan);

} // namespace despatchly::testing
