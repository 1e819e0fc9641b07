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
#include <functional>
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
    // The day by the driver's clock.
    db::DateTime today() const;
    // The screen `form` opened by its menu item `command`; `script` plays
    // on it, then `exitButton` closes it if it is still open. False when it
    // was not shown.
    bool fromMenu(const std::string& command, const std::string& form, const std::string& exitButton,
                  const std::function<void(ui::Form&)>& script);

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

// What every stored manifest line carries of the station and its operator
// (the header's "Manifest By" RAVI, PC07, OPER1 of BR01, one piece, not a
// late arrival), as `row` holds it.
void ExpectStationStamp(const db::Recordset& row);

// The document screen's New and its header: branch BR01, manifest by RAVI,
// `totalDocs`, weight 0.250, no remark, status NORMAL; the focus ends in
// the consignment box.
void EnterDocumentHeader(ui::headless::Driver& driver, const std::string& totalDocs);

} // namespace despatchly::testing
