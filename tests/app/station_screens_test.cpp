// Every screen of the station as its menu command opens it, on a main
// office's demo station (every command's gate passes for its ADMIN): no
// control on top of another or outside its form or frame, no caption, date,
// grid heading or listed value cut at the screen's fonts, and the headings
// centred where the screen centres them; its close box closes it.

#include "demo_station.h"
#include "reports/cell_faults.h"

#include "app/demo_program.h"
#include "platform/ui/menu.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/qt_view.h"

#include <gtest/gtest.h>

#include <QMainWindow>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace despatchly::app {
namespace {

const QApplication& kQt = testing::QtTestApplication();

// The commands no menu item invokes, which other screens run.
constexpr const char* kCommandsOffTheMenu[] = {
    "ShowCargoDestination", "ShowCargoCalculate", "ShowCargoMaster",      "ShowOthersDestination",
    "ShowCargoMapping",     "ShowCargoUpdate",    "ShowCargoInvoice",     "ShowCargoInvoiceCumulative",
    "ShowPeriodicReport",   "ShowReturnPODCheck", "ShowBranchwiseConvertText", "ShowConversion",
    "ShowViewFile",         "ShowMobileNoReport"};

void MenuItemsUnder(const ui::MenuItem& menu, std::vector<std::string>& items) {
    for (const auto& item : menu.items()) {
        if (item->items().empty())
            items.push_back(item->name());
        else
            MenuItemsUnder(*item, items);
    }
}

// Overlaps the screens mean: the origin's free-text box lies inside the
// origin list's outline (on the query in front of it, its arrow left clear;
// on the IMF report behind it), so the two read as one list that also takes
// a typed code.
const std::set<std::string> kIntendedOverlaps = {"frmManifestQuery: cboOrigin ~ txtOrigin",
                                                 "frmIMFReport: txtOrigin ~ cboOrigin"};

// The heading labels whose text stands centred across them.
const std::map<std::string, std::string> kCentredHeadings = {
    {"frmNonClosedRunDetails", "lblHeading"}, {"frmMisrouteDet_Rpt", "lblHeading"},
    {"frmReasonWiseReport", "lblHeading"},    {"frmRSLog_Rpt", "lblTitle"},
    {"frmDailyReport", "lblTitle"},           {"frmNDDailyReport", "lblTitle"},
    {"frmNonDelPendingMismatchReport", "lblTitle"}};

// "form: fault" for each layout or caption fault of the screen as shown.
std::vector<std::string> FaultsOf(const ui::Form& form) {
    std::vector<std::string> faults;
    if (auto heading = kCentredHeadings.find(form.name()); heading != kCentredHeadings.end()) {
        const auto* label = dynamic_cast<const ui::Label*>(form.find(heading->second));
        if (!label || label->alignment() != ui::TextAlignment::Center)
            faults.push_back(form.name() + ": " + heading->second + " not centred");
    }
    for (const std::string& fault : testing::LayoutFaults(form))
        if (!kIntendedOverlaps.contains(form.name() + ": " + fault))
            faults.push_back(form.name() + ": " + fault);
    for (const std::string& fault : testing::CaptionFaults(form, testing::ScreenMetrics()))
        faults.push_back(form.name() + ": caption " + fault);
    for (const std::string& fault : testing::CellFaults(form, testing::ScreenMetrics()))
        faults.push_back(form.name() + ": cell " + fault);
    return faults;
}

// Every screen opened once through the first command that opens it, on a
// main office's demo station logged in as ADMIN: `check` sees each as it is
// shown and gives its faults, which come back with the command's name and
// the faults of opening it.
struct ScreensOpened {
    std::set<std::string> screens;
    std::vector<std::string> faults;
};

ScreensOpened OpenEveryScreen(DemoProgram& program, const std::function<std::vector<std::string>(ui::Form&)>& check) {
    ui::headless::Driver& driver = program.driver();
    std::vector<std::string> items;
    MenuItemsUnder(program.mainWindow().menu(), items);
    items.insert(items.end(), std::begin(kCommandsOffTheMenu), std::end(kCommandsOffTheMenu));
    ScreensOpened result;
    for (const std::string& item : items) {
        const shell::MenuCommand* command = shell::FindMenuCommand(item);
        if (!command || !shell::ScreenRegistry::IsRegistered(command->screen) ||
            result.screens.contains(command->screen))
            continue;
        bool shown = false;
        auto look = [&](ui::Form& form) {
            shown = true;
            for (std::string& fault : check(form))
                result.faults.push_back(item + " > " + fault);
        };
        if (command->show == ui::ShowMode::Modal)
            driver.onModal(command->screen, look);
        try {
            shell::RunMenuCommand(program.screens(), item);
            if (command->show == ui::ShowMode::Modeless)
                if (ui::Form* form = program.screens().loaded(command->screen))
                    look(*form);
        } catch (const std::exception& e) {
            result.faults.push_back(item + " > " + e.what());
        }
        driver.clearMessages();
        if (!shown)
            result.faults.push_back(item + " > " + command->screen + " did not open");
        result.screens.insert(command->screen);
    }
    return result;
}

TEST(StationScreens, LayOutWithoutFaults) {
    DemoStation station({"--main-office", "--masters-only"});
    ASSERT_EQ(station.code, 0) << station.err.str();
    DemoProgram program("ADMIN", "DEMO123");
    const ScreensOpened opened = OpenEveryScreen(program, [](ui::Form& form) {
        std::vector<std::string> faults = FaultsOf(form);
        if (form.isLoaded())
            form.unload();
        return faults;
    });
    EXPECT_GT(opened.screens.size(), 100u);
    for (const auto& [form, heading] : kCentredHeadings)
        EXPECT_TRUE(opened.screens.contains(form)) << form;
    EXPECT_EQ(opened.faults, std::vector<std::string>{});
}

// The close box of each screen's Qt window closes the screen as its Exit
// does: the screen unloaded, the program and its main window going on.
TEST(StationScreens, CloseBoxClosesEachScreenAsItsExit) {
    DemoStation station({"--main-office", "--masters-only"});
    ASSERT_EQ(station.code, 0) << station.err.str();
    DemoProgram program("ADMIN", "DEMO123");
    const ScreensOpened opened = OpenEveryScreen(program, [&program](ui::Form& form) {
        testing::QtView view(program.app(), program.driver());
        QMainWindow* window = view.window(form);
        if (!window || !testing::WaitForQt([&] { return window->isVisible(); }))
            return std::vector<std::string>{form.name() + " has no window"};
        window->close();
        std::vector<std::string> faults;
        if (form.isLoaded())
            faults.push_back(form.name() + " still loaded");
        if (window->isVisible())
            faults.push_back(form.name() + " still shown");
        if (shell::ProgramEnded() || !program.mainWindow().visible())
            faults.push_back(form.name() + " ended the program");
        if (form.isLoaded())
            form.unload();
        return faults;
    });
    EXPECT_GT(opened.screens.size(), 100u);
    EXPECT_EQ(opened.faults, std::vector<std::string>{});
}

} // namespace
} // namespace despatchly::app
