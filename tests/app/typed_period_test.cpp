// A period typed into a report's date pickers as a station's staff types
// it, on a demo station of masters alone: the dates the screen takes on
// Enter, and its answer on them (a period in order goes on to list the
// period's origins, of which there are none).

#include "demo_station.h"

#include "app/demo_program.h"
#include "platform/ui/date_picker.h"
#include "shell/menu_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace despatchly::app {
namespace {

TEST(TypedPeriod, TheWeightedConsignmentReportTakesThePeriodAsTyped) {
    DemoStation station({"--masters-only"});
    ASSERT_EQ(station.code, 0) << station.err.str();
    DemoProgram program("ADMIN", "DEMO123");
    ui::headless::Driver& driver = program.driver();
    const struct {
        const char* from;  // typed into the From Date, then Enter
        const char* to;    // typed into the To Date, then Enter
        const char* fromTaken;
        const char* toTaken;
        const char* answer;
    } cases[] = {
        {"05/01/2026", "27-dec-25", "05-Jan-2026", "27-Dec-2025", "Select Correct To Date"},
        {"05/01/2026", "27-dec-26", "05-Jan-2026", "27-Dec-2026", "There is No origin Details"},
        {"2.1.2027", "2.1.27", "02-Jan-2027", "02-Jan-2027", "There is No origin Details"},
        {"2.1.2027", "1.1.27", "02-Jan-2027", "01-Jan-2027", "Select Correct To Date"},
        {"27-dec-25", "05/01/2026", "27-Dec-2025", "05-Jan-2026", "There is No origin Details"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        std::string fromTaken, toTaken;
        driver.onModal("frmRunReport", [&](ui::Form& screen) {
            auto& from = screen.get<ui::DatePicker>("dtpFromDate");
            auto& to = screen.get<ui::DatePicker>("dtpToDate");
            driver.focus("dtpFromDate");
            driver.type(c.from);
            driver.press(ui::key::Return);
            fromTaken = from.text();
            driver.type(c.to);
            driver.answerDefault();
            driver.press(ui::key::Return);
            toTaken = to.text();
            screen.unload();
        });
        driver.clearMessages();
        shell::RunMenuCommand(program.screens(), "mnu_Report_RS_Weight");
        EXPECT_EQ(fromTaken, c.fromTaken);
        EXPECT_EQ(toTaken, c.toTaken);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.answer});
    }
}

} // namespace
} // namespace despatchly::app
