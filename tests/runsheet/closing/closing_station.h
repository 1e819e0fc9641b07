#pragma once

// A scratch branch station for the run sheet closing screens: user OP1
// ("Operator") of branch ZNP at the PC "COUNTER-1", run sheet 12345 of the
// server's day printed on one page (barcode DRS number 1234501) with the
// three open lines ZIZ 1001 to 1003, and the reasons DE and DL. The screens
// open through their Run Sheet menu items.

#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace despatchly::testing {

inline constexpr const char* kCompany = "Tarvolan Couriers";
inline constexpr const char* kPc = "COUNTER-1";
inline constexpr long long kRunsheet = 12345;

class ClosingTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A run sheet header and its lines (serial 1 up, page 1, barcode DRS
    // number run sheet * 100 + 1), each line with an empty reason.
    void AddRunsheet(long long runsheetNo, const std::string& branch, const std::string& area,
                     const std::vector<long long>& numbers, const std::string& origin = "ZIZ");
    // The main office, working in the server's month, with area A01 "MG
    // ROAD" of branch ZNP "ZENPUR BRANCH".
    void BecomeMainOffice();
    // The out and the in time through the server routine, as the time entry
    // screen records them.
    void RecordOut(long long runsheetNo, int documents = 3);
    void RecordIn(long long runsheetNo, int notDelivered);
    // Run sheet 12345 out and back in, with ZIZ1001 and ZIZ1002 scanned as
    // its undelivered documents at the in time.
    void ReturnWithUndelivered();

    long long Count(const std::string& sql, const db::Params& params = {});
    db::Recordset Row(const std::string& sql, const db::Params& params = {});

    // Chooses the menu item and runs `body` while its screen is shown, then
    // presses Exit when the screen is still there.
    void ThroughMenu(const char* item, const char* form, const char* exitButton,
                     const std::function<void(ui::Form&)>& body);
    // Types the text into the focused control and presses Enter.
    void Enter(const std::string& text);
    // The next `boxes` message boxes are answered with their default button.
    void Answer(int boxes = 1);

    TestStation station;
    db::DateTime today;  // the server's day, the run sheets' date
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::unique_ptr<gfx::Printers> printers;
    std::unique_ptr<shell::Screens> screens;
};

} // namespace despatchly::testing
