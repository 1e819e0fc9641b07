/*
 * Checks the main menu in two stages: first the tree as constructed, with its counts, captions,
 * parents and command hook, then what a login makes of it. The login tests loop over users within
 * one fixture. Each pass writes the configuration, adds the user and installs a fresh set of shell
 * windows before start() and the login, then compares item flags. It ends by closing the program
 * and putting the fixture's own windows back, because the fresh set lives no longer than the pass.
 */
#include "common/shared_state.h"
#include "platform/ui/ui.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell_windows_station.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace despatchly::shell {
namespace {

using namespace common;

// The menu as it is built, before any gate.
TEST(MainMenu, TheWholeTreeWithItsDesignFlags) {
    ui::Application app;
    ui::headless::Driver driver{app};
    mdiRunSheet main{app, {}};
    // The counters overlap, as one item can be both hidden and disabled. Separators and submenus
    // are apart: of 246 items, 29 and 26 leave 191 that are neither, as long as no separator has
    // items.
    int items = 0, separators = 0, submenus = 0, hidden = 0, disabled = 0;
    std::vector<std::string> shortcuts;
    std::function<void(const ui::MenuItem&)> walk = [&](const ui::MenuItem& item) {
        for (const auto& child : item.items()) {
            ++items;
            // The bool adds 0 or 1. The flags counted below are the item's own, so the items of a
            // hidden submenu are not counted as hidden on its account.
            separators += child->isSeparator();
            submenus += !child->items().empty();
            hidden += !child->visible();
            disabled += !child->enabled();
            EXPECT_FALSE(child->checked()) << child->name();
            if (child->shortcut()) {
                EXPECT_EQ(child->shortcut().shift, ui::shift::Ctrl);
                // Letter keys have the capital's character code as their key code, so the cast
                // appends "A" where the plain number would not read as a letter.
                shortcuts.push_back(child->name() + "=" + char(child->shortcut().keyCode));
            }
            walk(*child);
        }
    };
    walk(main.menu());
    EXPECT_EQ(items, 246);
    EXPECT_EQ(separators, 29);
    EXPECT_EQ(submenus, 26);
    EXPECT_EQ(hidden, 21);
    EXPECT_EQ(disabled, 12);
    // A vector, so the order counts too: it is the order of the walk, which goes through an item's
    // children before its next sibling.
    EXPECT_EQ(shortcuts, (std::vector<std::string>{"mnuAreaMaster=A", "mnuStaffMastter=S", "mnuPartyMaster=P",
                                                    "mnuReasonMaster=R"}));

    std::vector<std::string> bar;
    for (const auto& top : main.menu().items()) bar.push_back(top->caption());
    // The captions are matched with their leading spaces and the "&" that marks the access key, so
    // a change in spacing alone fails the test.
    EXPECT_EQ(bar, (std::vector<std::string>{"&Master", "      &Run Sheet", "   Runsheet Close",
                                              "       Incoming Mani&fest", "    &Query", "Dummy POD",
                                              "     &Non Delivery", "     R&eports", "     &Change Month",
                                              "     E&xit"}));
    EXPECT_EQ(main.menuItem("mnuManifest").accessKey(), 'F');
    EXPECT_EQ(main.menuItem("mnuUserWise").caption(), "Runsheet &User-Wise ");
    EXPECT_EQ(main.menuItem("mnuComputerReprint").caption(), "&Computer Runsheet  Reprint ");
    EXPECT_EQ(main.menuItem("mnuRetAreaWise").parent()->name(), "mnuReturnPODRpt");
    EXPECT_EQ(main.menuItem("mnuRetAreaWise").parent()->parent()->name(), "mnuRetPODRpts");
    EXPECT_EQ(main.menuItem("mnupod").parent()->name(), "mnu_Dummy");
    EXPECT_EQ(main.caption(), "The Tarvolan - Despatchly");
}

TEST(MainMenu, CommandItemsCallTheInstalledCommands) {
    ui::Application app;
    ui::headless::Driver driver{app};
    mdiRunSheet main{app, {}};
    std::vector<std::string> called;
    // One handler serves the whole menu and tells the items apart by the name it is given.
    main.onMenuCommand = [&](const std::string& item) { called.push_back(item); };
    main.menuItem("mnuAreaMaster").click();
    main.menuItem("mnuChangeMonth").click();
    main.menuItem("mnuRunsheetEntry").click();  // a submenu: no command
    EXPECT_EQ(called, (std::vector<std::string>{"mnuAreaMaster", "mnuChangeMonth"}));
}

// Who logs in, and on what kind of installation.
struct Login {
    const char* category;
    std::set<std::string> rights;
    bool mainOffice;
};

// The key is the user name, and the loop below takes the users in its sorted order. The admin has
// the NonDelivery right but no main office, the super user the main office but not that right, and
// so neither opens the Non Delivery menu.
const std::map<std::string, Login> kLogins = {
    {"operator", {"Operator", {"RunsheetEntry"}, false}},
    {"admin", {"Administrator", {"RunMaster", "RunsheetEntry", "RunsheetQuery", "RunsheetEdit", "RunAreaChange",
                                 "PenDocEntry", "RetPodCheck", "RetPodEntry", "IncomingMF", "IncMFHotc",
                                 "IncMFWeightEdit", "IncMFNoChange", "IncMFRpt", "MismatchReport", "IncMFCumRpt",
                                 "RunsheetReports", "NonDelivery"}, false}},
    {"super", {"Super Administrator", {"RunMaster", "RunsheetEntry", "RunsheetQuery", "RunsheetEdit",
                                       "RunAreaChange", "PenDocEntry", "RetPodEntry", "IncomingMF", "IncMFHotc",
                                       "IncMFWeightEdit", "IncMFNoChange", "IncMFRpt", "MismatchReport",
                                       "IncMFCumRpt", "RunsheetReports"}, true}},
    {"supervisor", {"Supervisior", {"PenDocEntry", "RunsheetEdit"}, true}},
};

// Per login: "VE" flags of the item (1 = Visible / Enabled), then "r" when
// a user can reach it.
struct ItemStates {
    const char* item;
    const char* operatorState;
    const char* adminState;
    const char* superState;
    const char* supervisorState;
};

// "10" is an item shown but disabled. "11" without "r" means that the item's own flags are on
// while something else, such as a disabled menu above it, keeps the user out.
const ItemStates kStates[] = {
    {"mnuMaster", "10", "11r", "11r", "10"},
    {"mnuAreaMaster", "11", "11r", "11r", "11"},
    {"mnuRunSheetMaster", "11r", "11r", "11r", "10"},
    {"mnuRunsheetEdit", "10", "11r", "11r", "11"},
    {"mnu_Runsheet_Cancel", "10", "11r", "11r", "11"},
    {"mnu_CompRunsheet_AreaChange", "10", "11r", "11r", "10"},
    {"mnu_PendingDocuments_Entry", "10", "11r", "11r", "11"},
    {"mnuReturnPODCheckEntry", "00", "01", "01", "00"},
    {"mnu_runsheet_barcode_scanning", "00", "00", "00", "00"},
    {"mnu_RunsheetDoc_Delete", "10", "11r", "10", "10"},
    {"mnuConsignNoWiseEdit", "10", "11r", "10", "10"},
    {"mnuMiscellaneousEntry", "11r", "11r", "11r", "11"},
    {"mnu_Drs_Close", "11r", "11r", "11r", "11r"},
    {"mnuIncomingManifest", "10", "11r", "11r", "10"},
    {"mnu_IncomingHOTC_Manifest", "10", "11r", "11r", "10"},
    {"mnu_IncMF_WeightEdit", "10", "11r", "11r", "10"},
    {"mnu_InMFNo_Change", "10", "11r", "11r", "10"},
    {"mnu_IMF_New", "10", "10", "10", "10"},
    {"mnuQuery", "00", "01", "01", "00"},
    {"mnuManifestQuery", "11", "11", "11", "11"},
    {"mnupod", "11r", "11r", "11r", "11r"},
    {"mnu_NonDelivery", "10", "10", "10", "10"},
    {"mnu_NonDelvy_RecEntry", "01", "01", "11", "11"},
    {"mnu_NonDelivery_Entry", "01", "01", "01", "01"},
    {"MNU_REMAINDER_ENTRY", "11", "11", "11", "11"},
    {"mnuManifestReport", "10", "11r", "11r", "10"},
    {"mnuIncMFRpt", "11", "11r", "11r", "11"},
    {"mnuMisMatchReports", "10", "11r", "11r", "10"},
    {"mnuCumRpt", "10", "11r", "11r", "10"},
    {"mnuRunCumRpt", "10", "11r", "11r", "10"},
    {"mnuDelDetailsRpt", "01", "11r", "01", "01"},
    {"mnuPartyRateDetailsRpt", "01", "01", "01", "01"},
    {"mnuComputerReprint", "10", "10", "10", "10"},
    {"mnuChangeMonth", "11r", "11r", "11r", "11r"},
    {"mnuQuit", "11r", "11r", "11r", "11r"},
};

struct MenuStates : ::testing::Test, testing::ShellWindowsStation {};

TEST_F(MenuStates, EachCategoryRightAndInstallationOpensItsShareOfTheMenu) {
    for (const auto& [user, login] : kLogins) {
        SCOPED_TRACE(user);
        std::string config = "[RUNSHEET]\r\nMAIN_OFFICE=" + std::string(login.mainOffice ? "True" : "False") + "\r\n";
        station.writeConfig("VKM_ZNP_CONFIG.ini", config);
        addUser(user, "PW", login.category, "ZNP", login.rights);
        // A new set per user gives a main window with its flags as designed, so nothing the
        // previous login switched on or off carries over.
        ShellWindows fresh{app, printers, station.folders().root() / "program"};
        InstallShellWindows(fresh);
        start();
        this->login(user, "pw");
        ASSERT_EQ(gMainOffice, login.mainOffice);
        mdiRunSheet& main = fresh.mainWindow();
        ASSERT_TRUE(main.visible());
        for (const ItemStates& row : kStates) {
            // The supervisor's column is the fallback of this chain, so a user added to kLogins
            // needs a column and a branch here, or it is measured against the supervisor's states.
            const char* expected = user == "operator" ? row.operatorState
                                   : user == "admin"  ? row.adminState
                                   : user == "super"  ? row.superState
                                                      : row.supervisorState;
            const ui::MenuItem& item = main.menuItem(row.item);
            std::string actual = std::string(item.visible() ? "1" : "0") + (item.enabled() ? "1" : "0");
            if (item.isReachable()) actual += "r";
            EXPECT_EQ(actual, expected) << row.item;
        }
        // Both steps come before fresh is destroyed at the end of the pass, so that the program is
        // closed while its windows still exist and the fixture's own set is installed for what
        // follows.
        CloseProgram();
        InstallShellWindows(windows);
    }
}

// The Non Delivery menu opens only to a user with the right on a main-office
// installation.
TEST_F(MenuStates, TheNonDeliveryMenuNeedsTheMainOfficeAndTheRight) {
    struct Case {
        const char* user;
        bool mainOffice;
        bool right;
        // Equals mainOffice && right; written out so that each case can be read by itself.
        bool reachable;
    };
    // The four combinations of installation and right. The last one is missing from kLogins, where
    // mnu_NonDelivery is "10" for all four users, so this is where the menu is seen to open.
    const Case cases[] = {
        {"branchnoright", false, false, false},
        {"branchright", false, true, false},
        {"mainnoright", true, false, false},
        {"mainright", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        station.writeConfig("VKM_ZNP_CONFIG.ini",
                            std::string("[RUNSHEET]\r\nMAIN_OFFICE=") + (c.mainOffice ? "True" : "False") + "\r\n");
        // The category and RunMaster are the same in each case, so a difference in the result can
        // come just from the installation or the NonDelivery right.
        std::set<std::string> rights = {"RunMaster"};
        if (c.right) rights.insert("NonDelivery");
        addUser(c.user, "PW", "Administrator", "ZNP", rights);
        ShellWindows fresh{app, printers, station.folders().root() / "program"};
        InstallShellWindows(fresh);
        start();
        this->login(c.user, "pw");
        mdiRunSheet& main = fresh.mainWindow();
        ASSERT_TRUE(main.visible());
        // Checks the menu's own flag; the two checks below it make sure that the items inside
        // follow.
        EXPECT_EQ(main.menuItem("mnu_NonDelivery").enabled(), c.reachable);
        // Its items, the main office's own receiving entry among them.
        EXPECT_EQ(main.menuItem("mnu_NonDeliveryRemRetPrint").isReachable(), c.reachable);
        EXPECT_EQ(main.menuItem("mnu_NonDelvy_RecEntry").isReachable(), c.reachable);
        CloseProgram();
        InstallShellWindows(windows);
    }
}

} // namespace
} // namespace despatchly::shell
