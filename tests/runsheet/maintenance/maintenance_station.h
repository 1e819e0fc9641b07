#pragma once

// A scratch station for the run sheet maintenance screens: an administrator
// logged in, saved run sheets of 16 December 2024 (the PC's day), and the
// screens opened through their Run Sheet menu items.

#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

inline const db::DateTime kRunsheetDay = db::DateTime::date(2024, 12, 16);
inline constexpr const char* kCompany = "Tarvolan Couriers";

// The columns of the edit screens' run sheet grids (the weight only in the
// run sheet edit's).
enum Col { kOrigin, kNumber, kName, kAddress1, kAddress2, kWeight };

// A saved run sheet line.
struct SavedLineRow {
    long long runsheetNo = 7;
    std::string origin = "ABC";
    long long number = 1234;
    int load = 1;
    std::string consignee = "RAVI TRADERS";
    std::string address1 = "OLD ST";
    std::string address2 = "CITY";
    std::optional<db::DateTime> returnPod = std::nullopt;
    db::DateTime day = kRunsheetDay;
};

class MaintenanceTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A run sheet header with its document count.
    void AddRunsheet(long long runsheetNo, int documents, const db::DateTime& day = kRunsheetDay);
    void AddLine(const SavedLineRow& line);
    void AddLocalManifest(const std::string& origin, long long number, const db::DateTime& day = kRunsheetDay);
    long long Count(const std::string& sql, const db::Params& params = {});

    // Chooses the menu item and runs `body` while its screen is shown, then
    // presses "E&xit".
    void ThroughMenu(const char* item, const char* form, const std::function<void(ui::Form&)>& body);

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::unique_ptr<gfx::Printers> printers;
    std::unique_ptr<shell::Screens> screens;
};

} // namespace despatchly::testing
