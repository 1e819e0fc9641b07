#pragma once

// A station for the incoming-manifest screens: the shared state a logged-in
// operator leaves (user OPER1 of branch BR01 on PC07), the masters the
// screens list, two stations of CityMaster (BLR, MAA), both number series,
// and a driver whose PC clock shows the server's day.

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace despatchly::testing {

class ManifestStation {
public:
    ManifestStation();
    ~ManifestStation();

    // Rows of a monthly table, counted with a condition ("" for all).
    std::int64_t count(const std::string& table, const std::string& where = "", const db::Params& params = {});
    db::Connection& month() { return *common::gMainConnection; }
    // Removes a series' range, so it hands out 0.
    void dropSeries(const std::string& series);

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

} // namespace despatchly::testing
