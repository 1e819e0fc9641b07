#pragma once

// A scratch station for the dummy POD screens: the laser printer style, a
// recording printer as the current printer, the "DUMMY POD" series from
// 5001, the PC's day 7 March 2024, and the screens opened through the menu.

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/screen_registry.h"
#include "support/printed_page.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace despatchly::testing {

inline constexpr const char* kCompany = "Tarvolan Couriers";

class PodStation : public ::testing::Test {
public:
    static constexpr const char* kPrinter = "Counter Printer";

    void SetUp() override;
    void TearDown() override;

    void SetSeries(long long start, long long end);
    void AddRunsheetLine(const std::string& origin, long long number);
    // For the older return POD entry: branches B01 and B02, delivery areas
    // 1 "NORTH ZONE" and 2 "NEAR ZONE" of B01 and 3 "EAST ZONE" of B02; on
    // 7 March 2024 run sheet 345 of area AR1 ("NORTH PICKUP") with ABC101
    // to ABC110 and run sheet 346 of an area without a name with ABC201; on
    // 6 March run sheet 350 with ABC301.
    void SeedReturnPodStation();
    long long Count(const std::string& sql, const db::Params& params = {});

    // Runs the menu item; `script` acts on the modal screen it opens.
    void OpenFromMenu(const std::string& item, const std::string& formName,
                      const std::function<void(ui::Form&)>& script);
    // Types the text into the focused box, then Enter.
    void Enter(const std::string& typed = "");
    std::vector<std::string> TakePrompts();
    // The lines of the last job, page after page, blanks before a line
    // standing for its position.
    std::vector<std::string> SlipLines() const;

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{gfx::Printers::Options{station.folders().root() / "prints",
                                                  station.folders().root() / "settings", false}};
    gfx::RecordingPrinter* printer = nullptr;
    shell::Screens screens{app, printers, station.folders().root() / "program"};
    std::unique_ptr<db::Connection> admin;
};

} // namespace despatchly::testing
