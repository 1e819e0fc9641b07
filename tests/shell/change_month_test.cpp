/*
 * Drives the window that moves the running program to another month's database, through a scripted
 * user interface and real month databases. A test first logs in, then passes changeMonth a script
 * that picks a branch or date and presses buttons while the window is open. What it checks
 * afterwards is mostly shared state: the month, branch and connection globals, plus the main
 * window's caption and menus. The databases for December 2023 and January 2024 must exist before a
 * script chooses them, so the fixture makes them up front.
 */
#include "common/shared_state.h"
#include "platform/ui/ui.h"
#include "shell/change_month.h"
#include "shell/main_window.h"
#include "shell_windows_station.h"

#include <gtest/gtest.h>

#include <chrono>

namespace despatchly::shell {
namespace {

using namespace common;
using namespace std::chrono;

// An entry is a fixed-width line: 40 characters of name, 10 of code and the remaining 30 of phone.
// Splitting goes by position, so each part has to be padded to its full width.
TEST(BranchEntries, EightyCharactersSplitBackWithoutTheirBlanks) {
    const std::string entry = BranchEntry("Branch Two", "BR2", "0431-2400200");
    ASSERT_EQ(entry.size(), 80u);
    EXPECT_EQ(entry.substr(0, 40), "Branch Two" + std::string(30, ' '));
    EXPECT_EQ(entry.substr(40, 10), "BR2       ");
    const BranchFields fields = SplitBranchEntry(entry);
    EXPECT_EQ(fields.name, "Branch Two");
    EXPECT_EQ(fields.code, "BR2");
    EXPECT_EQ(fields.phone, "0431-2400200");
    const std::string longName(45, 'N');
    // A name of 45 letters is cut to 40. Left whole, it would push the code five places to the
    // right and the split would read the wrong columns.
    EXPECT_EQ(SplitBranchEntry(BranchEntry(longName, "C", "")).name, std::string(40, 'N'));
    EXPECT_EQ(SplitBranchEntry(BranchEntry("X", "C", "")).phone, "");
}

// The station base supplies the windows, the driver that plays the user, and the databases. The
// helpers below must run in order: loginAs starts the program and shows the main window, and
// changeMonth then needs that window as its owner.
struct ChangeMonthTest : ::testing::Test, testing::ShellWindowsStation {
    // The PC's clock says 20 January 2024; the months on the server are
    // the server's current one, December 2023 and January 2024.
    void SetUp() override {
        // This clock, not the server's, decides which month counts as the present one for the
        // menus: December 2023 closes them and January 2024 opens them, whatever day the tests are
        // run.
        driver.clock().setNow(ui::LocalTime{local_days{2024y / January / 20d} + 9h});
        station.createMonth("ZNPDEC23");
        station.createMonth("ZNPJAN24");
        addBranch("BR2", "Branch Two", "");
    }

    // The user is stored in capitals but logs in with small letters, so the visible main window
    // also shows that the case of name and password does not matter here.
    void loginAs(const std::string& category, std::set<std::string> rights) {
        addUser("USER1", "PW", category, "ZNP", std::move(rights));
        start();
        login("user1", "pw");
        ASSERT_TRUE(windows.mainWindow().visible());
    }

    // Opens the window modal and lets the script act on it.
    void changeMonth(std::function<void(frmChangeMonth&)> script) {
        frmChangeMonth window{app, windows.mainWindow(), station.folders().root() / "program"};
        // The handler is registered before the window is shown because the modal show does not
        // come back until the window is done with. It refers to the local window and script, which
        // therefore outlive it.
        driver.onModal("frmChangeMonth", [&](ui::Form&) { script(window); });
        window.show(ui::ShowMode::Modal);
    }

    // The 5th stands for the whole month: 5 December 2023 leads to ZNPDEC23. Return is needed as
    // well, since setting the date alone does not enable cmdChange.
    void chooseMonth(year_month month) {
        driver.setDate("dtpDate", local_seconds{local_days{month / 5}});
        driver.press(ui::key::Return);
    }

    // One digit for each menu item, 1 for enabled, in the order run sheet master, manifest, pod.
    // For example, "010" means that only mnuManifest is open.
    std::string menuStates() {
        std::string s;
        for (const char* item : {"mnuRunSheetMaster", "mnuManifest", "mnupod"})
            s += windows.mainWindow().menuItem(item).enabled() ? '1' : '0';
        return s;
    }
};

TEST_F(ChangeMonthTest, AnotherMonthThatExistsSwitchesConnectionBranchMenusAndCaption) {
    loginAs("Operator", {"RunsheetEntry"});
    const std::string startMonth = gMonthDatabase;
    EXPECT_EQ(menuStates(), "111");
    changeMonth([&](frmChangeMonth& w) {
        EXPECT_EQ(w.caption(), "Change Database Month & Year ");
        EXPECT_FALSE(w.cmdChange.enabled());
        ASSERT_EQ(w.cboBranchName.listCount(), 3);
        EXPECT_EQ(w.cboBranchName.listIndex(), 0);
        EXPECT_EQ(w.cboBranchName.list(0).size(), 80u);
        driver.pick("cboBranchName", 0);  // "Branch Two" sorts before "Zinapur Main"
        // Return on the branch list only moves on to the date. The button stays disabled until the
        // date has been entered too.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_FALSE(w.cmdChange.enabled());
        chooseMonth(2023y / December);
        EXPECT_TRUE(w.cmdChange.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdChange");
        driver.click("cmdChange");
    });
    // Guards the checks below: had the program started in December already, they would pass
    // without any switch.
    EXPECT_NE(startMonth, "ZNPDEC23");
    EXPECT_EQ(gMonthDatabase, "ZNPDEC23");
    ASSERT_NE(gMainConnection, nullptr);
    EXPECT_EQ(gMainConnection->database(), "ZNPDEC23");
    EXPECT_EQ(gBranchCode, "BR2");
    EXPECT_EQ(gBranchName, "Branch Two");
    EXPECT_EQ(gBranchPhone, "");
    EXPECT_EQ(menuStates(), "000");
    EXPECT_EQ(windows.mainWindow().caption(), "DESPATCHLY" + std::string(51, ' ') + " For BR2 - Dec-2023");

    // Back to the PC's month: everything opens again for a user with the right.
    changeMonth([&](frmChangeMonth&) {
        // No branch is picked this time, and BR2 from the first change is still the branch
        // afterwards rather than the login's ZNP.
        chooseMonth(2024y / January);
        driver.click("cmdChange");
    });
    EXPECT_EQ(gMonthDatabase, "ZNPJAN24");
    EXPECT_EQ(gBranchCode, "BR2");
    EXPECT_EQ(menuStates(), "111");
}

// December's database, made by an older version, has its weight mismatch's
// work table without the run's columns: the change makes it as declared.
TEST_F(ChangeMonthTest, AMonthAnOlderVersionMadeGetsItsWorkTablesAsDeclared) {
    // The table is made older before the login, over a connection of the test's own, so that the
    // program first meets December in this state when the change opens it.
    testing::MakeOlderWorkTable(*station.openMonth("ZNPDEC23"), "IMF_TEMP");
    loginAs("Operator", {"RunsheetEntry"});
    changeMonth([&](frmChangeMonth&) {
        chooseMonth(2023y / December);
        driver.click("cmdChange");
    });
    ASSERT_EQ(gMonthDatabase, "ZNPDEC23");
    // The query itself is the main check: RunKey is one of the columns the older table lacks, so
    // it would fail on a table that was not renewed. The renewed table starts empty, hence 0.
    EXPECT_EQ(gMainConnection->query("SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()").field(0).asInteger(),
              0);
}

TEST_F(ChangeMonthTest, AMonthWithoutADatabaseIsRefusedAndNothingChanges) {
    loginAs("Operator", {"RunsheetEntry"});
    const std::string month = gMonthDatabase;
    const std::string gst = gGstStatus;
    const std::string branch = gBranchCode;
    // Kept as a bare pointer to compare identity: after the refusal the program must hold the very
    // same connection, not a new one to the same month.
    const db::Connection* connection = gMainConnection.get();
    const std::string caption = windows.mainWindow().caption();
    changeMonth([&](frmChangeMonth& w) {
        // Another branch is chosen along with the missing month, so the later check of gBranchCode
        // shows that the branch is not taken over when the month is refused.
        driver.pick("cboBranchName", 0);
        chooseMonth(2019y / January);
        // The answer is queued before the click, because the message box opens and waits for it
        // inside the click.
        driver.answer(ui::MsgResult::Ok);
        driver.click("cmdChange");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Your Selected Month and Year : Jan-2019 Database Not Available. "
                                                   "Please Choose Correct Month and Year");
        EXPECT_EQ(driver.messages()[0].box.title, "Database Change");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_TRUE(w.visible());
        // After the message the window stays open with the focus back on the date, ready for
        // another month.
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        driver.press(ui::key::Escape);
    });
    EXPECT_EQ(gMonthDatabase, month);
    EXPECT_EQ(gGstStatus, gst);
    EXPECT_EQ(gBranchCode, branch);
    EXPECT_EQ(gMainConnection.get(), connection);
    EXPECT_EQ(menuStates(), "111");
    EXPECT_EQ(windows.mainWindow().caption(), caption);
}

TEST_F(ChangeMonthTest, ThePastMonthKeepsIncomingManifestsForAdministratorsOnly) {
    struct Case {
        const char* category;
        bool runsheetRight;
        const char* past;
        const char* current;
    };
    // The first digit follows the run sheet right, but only in the present month. The middle one
    // stays 1 in a past month for the two administrator categories alone. So a Super Administrator
    // without the right gets "010" in December and "011" in January.
    const Case cases[] = {
        {"Operator", true, "000", "111"},
        {"Administrator", true, "010", "111"},
        {"Super Administrator", false, "010", "011"},
        {"administrator", true, "000", "111"},  // the category test is exact
    };
    loginAs("Operator", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The category and the right are set directly in the shared state, which the change reads
        // when it sets the menus. One login therefore serves all four cases.
        gUserCategory = c.category;
        gRightRunsheetEntry = c.runsheetRight;
        changeMonth([&](frmChangeMonth&) {
            chooseMonth(2023y / December);
            driver.click("cmdChange");
        });
        EXPECT_EQ(menuStates(), c.past);
        // Going back to January checks that closed menus open again, and leaves the next case to
        // start from the present month.
        changeMonth([&](frmChangeMonth&) {
            chooseMonth(2024y / January);
            driver.click("cmdChange");
        });
        EXPECT_EQ(menuStates(), c.current);
    }
}

TEST_F(ChangeMonthTest, EscAndExitLeaveEverythingAsItWas) {
    loginAs("Operator", {"RunsheetEntry"});
    const std::string month = gMonthDatabase;
    changeMonth([&](frmChangeMonth&) {
        driver.focus("dtpDate");
        // The date is set but not confirmed with Return, and leaving with Escape must drop it.
        driver.setDate("dtpDate", local_seconds{local_days{2023y / December / 1d}});
        driver.press(ui::key::Escape);
    });
    changeMonth([&](frmChangeMonth&) {
        driver.focus("cboBranchName");
        driver.press(ui::key::Escape);
        // From the branch list Escape only moves the focus to cmdExit, which still has to be
        // clicked.
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.click("cmdExit");
    });
    EXPECT_EQ(gMonthDatabase, month);
    EXPECT_EQ(gBranchCode, "ZNP");
}

} // namespace
} // namespace despatchly::shell
