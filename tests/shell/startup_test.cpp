/*
 * Runs the program's whole start-up against a prepared station and checks its outcome, its message
 * boxes, the shared globals it fills and whether the login window was reached. A test first
 * changes the station's rows or files, then calls start(), which queues the answers and runs Main,
 * and then compares shown(), loginShown and the globals. Those globals belong to the process and
 * not to the fixture, so they are reset before and after each test.
 */
#include "shell/startup.h"

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "startup_station.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::shell {
namespace {

using namespace common;
using ui::MsgIcon;

// A message box as the user sees it, with the title already resolved, so that tests compare plain
// values.
struct Shown {
    std::string prompt;
    MsgIcon icon;
    std::string title;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        // Stands in for the login window and counts how often start-up opens it. The lambda holds
        // this fixture's address, so TearDown must replace it before the fixture is gone.
        SetLoginWindow([this](ui::Application&) { ++loginShown; });
    }
    void TearDown() override {
        // The program is closed while the shared state still describes it; only then is that state
        // cleared for the next test.
        CloseProgram();
        SetLoginWindow({});
        ResetSharedState();
    }

    // Runs start-up, answering every message box with its default button.
    StartupOutcome start(int expectedMessages) {
        // The answers must be queued before Main runs, because Main returns only after its boxes
        // have been answered. The count is what the test expects: 0 for a silent start, 1 for a
        // single box.
        for (int i = 0; i < expectedMessages; ++i)
            driver.answerDefault();
        return Main(app);
    }
    std::vector<Shown> shown() const {
        std::vector<Shown> out;
        // A box without a title of its own is given the application's, which is why the version
        // messages are expected under "Despatchly".
        for (const auto& m : driver.messages())
            out.push_back({m.box.prompt, m.box.icon, m.box.title.empty() ? app.title() : m.box.title});
        return out;
    }

    // The order of these members matters: the driver refers to app and so is declared after it and
    // destroyed before it, and the station's databases and files outlive both.
    testing::StartupStation station;
    ui::Application app;
    // Whatever the driver reports as a failure fails the running test, even when its own
    // expectations hold.
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    int loginShown = 0;
};

TEST_F(StartupTest, AReadyStationEndsAtTheLoginWindowWithEverythingRead) {
    // Asserted, not expected: the checks below, which read through the connections, mean nothing
    // unless start-up got this far.
    ASSERT_EQ(start(0), StartupOutcome::ReadyForLogin);
    EXPECT_EQ(loginShown, 1);
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(app.title(), "Despatchly");

    // The constants hold with empty configuration files.
    EXPECT_EQ(gStationCode, "ZNP");
    EXPECT_EQ(gInvoiceStationCode, "ZNP");
    EXPECT_EQ(gDrsPrefix, "DZNP");
    EXPECT_EQ(gAdminDatabase, "VERUroraZirire");
    EXPECT_EQ(gAdminDatabase2, "VERUroraZirire");
    EXPECT_EQ(gAppVersion, "1.0.27");
    EXPECT_EQ(gMaxConsignmentLength, 14);
    EXPECT_EQ(gDefaultWeight, 0.25);
    EXPECT_EQ(gSpaces110.size(), 110u);
    EXPECT_EQ(gLeftMargin, "  ");

    EXPECT_EQ(gCompanyName, "Kestrel Couriers");
    EXPECT_EQ(gCompanyCity, "Zinapur");
    EXPECT_EQ(gCompanyGstId, "33ABCDE1234F1Z5");
    EXPECT_EQ(gCompanyAddress2, "-");
    EXPECT_EQ(gBranchCode, "ZNP");
    EXPECT_EQ(gBranchName, "Zinapur Main");
    EXPECT_EQ(gMainBranchName, "Zinapur Main");
    EXPECT_EQ(gMainBranchPhone, "0431-2400100");
    // The same stored number as above, but here the leading blank of the row must survive.
    EXPECT_EQ(gBranchPhone, " 0431-2400100");
    EXPECT_FALSE(gLocalManifestCheck);
    EXPECT_EQ(gMonthDatabase, station.currentMonth());
    EXPECT_EQ(gLateArrivalTime, "18:30:00");
    EXPECT_EQ(gGstStatus, "GST");
    EXPECT_FALSE(gMainOffice);
    ASSERT_NE(gMainConnection, nullptr);
    EXPECT_EQ(gMainConnection->database(), station.currentMonth());
    ASSERT_NE(gAdminConnection, nullptr);
    ASSERT_NE(gAdminConnection2, nullptr);
}

TEST_F(StartupTest, WithoutACompanyOneMessageAndNoWindow) {
    station.admin("DELETE FROM CompanyMaster");
    EXPECT_EQ(start(1), StartupOutcome::NoCompany);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, "There is no Company Information Available, Contact ur Administrator");
    EXPECT_EQ(shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(shown()[0].title, "RunSheet Entry");
    EXPECT_EQ(loginShown, 0);
    // Start-up that ends early must not leave its administration connection behind in the shared
    // state.
    EXPECT_EQ(gAdminConnection, nullptr);
}

TEST_F(StartupTest, WithoutAMainBranchACriticalMessageAndLoginFollows) {
    // Both branches stay in the table, but none is marked as the main one. The branch globals must
    // then be empty while start-up still goes on to the login.
    station.admin("UPDATE BranchMaster SET MainBranch = 0");
    EXPECT_EQ(start(1), StartupOutcome::ReadyForLogin);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, "There is No Main Center Information. Please Contact your Administrator");
    EXPECT_EQ(shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(shown()[0].title, "Main Branch -Error");
    EXPECT_EQ(loginShown, 1);
    EXPECT_EQ(gBranchCode, "");
    EXPECT_EQ(gMainBranchPhone, "");
}

TEST_F(StartupTest, VersionGateGoesOnWarnsOrEnds) {
    const std::string updated = "UPDATED Runsheet Exe is Available. Please Contact Main Office Administrator";
    const std::string update = "Update Your Runsheet Exe. Please Contact Your Administrator";
    // Each case holds the current and previous version of the row, the expiry as days from today,
    // and the expected end. The program itself is 1.0.27 throughout: with 1.0.28 current and
    // 1.0.27 previous, an expiry of 0 days still starts with a notice, and -1 refuses. An empty
    // message means that no box may appear.
    const struct {
        const char* what;
        const char* current;
        const char* previous;
        int expiryFromToday;
        StartupOutcome outcome;
        std::string message;
    } cases[] = {
        {"this is the current version", "1.0.27", "1.0.26", -30, StartupOutcome::ReadyForLogin, ""},
        {"previous version up to its expiry day", "1.0.28", "1.0.27", 0, StartupOutcome::ReadyForLogin, updated},
        {"previous version after its expiry day", "1.0.28", "1.0.27", -1, StartupOutcome::OutdatedVersion, update},
        {"neither version", "1.0.29", "1.0.28", 30, StartupOutcome::OutdatedVersion, update},
    };
    for (const auto& c : cases) {
        // The station's only RUNSHEET row is rewritten for each case, so no case sees the row of
        // the one before.
        station.admin("UPDATE VERSION_MASTER SET VER_NO = ?, PREV_VER_NO = ?, Exp_Date = ? WHERE SOFT_NAME = ?",
                      {c.current, c.previous, *db::DateTime::parse(testing::isoDay(c.expiryFromToday)), "RUNSHEET"});
        // One fixture serves all the cases, so the boxes and the login count of the last round
        // must go, or they would be counted again here.
        driver.clearMessages();
        loginShown = 0;
        EXPECT_EQ(start(c.message.empty() ? 0 : 1), c.outcome) << c.what;
        std::vector<Shown> boxes = shown();
        ASSERT_EQ(boxes.size(), c.message.empty() ? 0u : 1u) << c.what;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].prompt, c.message) << c.what;
            EXPECT_EQ(boxes[0].icon, MsgIcon::Information) << c.what;
            EXPECT_EQ(boxes[0].title, "Despatchly") << c.what;
        }
        EXPECT_EQ(loginShown, c.outcome == StartupOutcome::ReadyForLogin ? 1 : 0) << c.what;
        // Each case is a program run of its own and is ended before the next one starts.
        CloseProgram();
    }
}

TEST_F(StartupTest, WithoutAVersionRowEveryVersionStarts) {
    station.admin("DELETE FROM VERSION_MASTER");
    EXPECT_EQ(start(0), StartupOutcome::ReadyForLogin);
}

TEST_F(StartupTest, StationSettingTurnsTheLocalManifestCheckOn) {
    // The row must match in both Software and Description, and its Status of 1 is what turns the
    // check on.
    station.admin("INSERT INTO tab_Settings (Software, Description, Status) VALUES (?, ?, 1)",
                  {"Runsheet", "Runsheet Local Manifest Check"});
    EXPECT_EQ(start(0), StartupOutcome::ReadyForLogin);
    EXPECT_TRUE(gLocalManifestCheck);
}

// Another software's version row and station setting beside the program's
// own change nothing; they are stored first, so a look-up that ignored the
// software would meet them.
TEST_F(StartupTest, AnotherSoftwaresVersionAndSettingRowsAreNotTheProgramsOwn) {
    // The station's own row is deleted and added again so that the PODENTRY row comes first. Read
    // by mistake, 9.9.9 and 9.9.8 would both differ from 1.0.27 and start-up would refuse.
    station.admin("DELETE FROM VERSION_MASTER");
    station.admin("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, PREV_VER_NO, Exp_Date) VALUES (?, ?, ?, ?)",
                  {"PODENTRY", "9.9.9", "9.9.8", db::DateTime::date(2020, 1, 1)});
    station.admin("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, PREV_VER_NO, Exp_Date) VALUES (?, ?, ?, ?)",
                  {"RUNSHEET", "1.0.27", "1.0.26", db::DateTime::date(2020, 1, 1)});
    station.admin("INSERT INTO tab_Settings (Software, Description, Status) VALUES (?, ?, 1)",
                  {"PodEntry", "Runsheet Local Manifest Check"});
    EXPECT_EQ(start(0), StartupOutcome::ReadyForLogin);
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(loginShown, 1);
    EXPECT_FALSE(gLocalManifestCheck);
}

TEST_F(StartupTest, MainOfficeKeyOfTheStationFile) {
    station.writeConfig("VKM_ZNP_CONFIG.ini", "[RUNSHEET]\r\nMAIN_OFFICE=True\r\n");
    EXPECT_EQ(start(0), StartupOutcome::ReadyForLogin);
    EXPECT_TRUE(gMainOffice);
}

TEST_F(StartupTest, AMissingMonthlyDatabaseStopsWithAnErrorBeforeTheLogin) {
    // Dropped after the station was built, so the administration database and the server file are
    // still in order and only opening the month can fail.
    db::dropDatabase(station.settings(), station.currentMonth());
    EXPECT_EQ(start(1), StartupOutcome::Failed);
    ASSERT_EQ(shown().size(), 1u);
    // The message must name the database that could not be opened; its exact wording is left open.
    EXPECT_NE(shown()[0].prompt.find(station.currentMonth()), std::string::npos) << shown()[0].prompt;
    EXPECT_EQ(shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(loginShown, 0);
    EXPECT_EQ(gMainConnection, nullptr);
}

// A month an older version made, its weight mismatch's work table without
// the run's columns: start-up makes it as declared, and the login follows.
TEST_F(StartupTest, AMonthAnOlderVersionMadeGetsItsWorkTablesAsDeclared) {
    testing::MakeOlderWorkTable(*station.openMonth(station.currentMonth()), "IMF_TEMP");
    ASSERT_EQ(start(0), StartupOutcome::ReadyForLogin);
    EXPECT_EQ(loginShown, 1);
    // The query names RunKey, so it fails unless start-up has given the table that column. The
    // count of 0 shows that the table holds no rows for this run.
    EXPECT_EQ(gMainConnection->query("SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()").field(0).asInteger(),
              0);
}

TEST_F(StartupTest, AStationFileValueOfTheWrongKindStopsWithAMessage) {
    // The key is given a text that is no number, and start-up must report it and stop instead of
    // going on with a default.
    station.writeConfig("VKM_ZNP_CONFIG.ini", "[RUNSHEET]\r\nIMF_COMPORT=COM1\r\n");
    EXPECT_EQ(start(1), StartupOutcome::Failed);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].prompt.find("Type mismatch"), std::string::npos) << shown()[0].prompt;
}

TEST_F(StartupTest, AnUnreachableServerStopsWithAMessageThatHidesThePassword) {
    // This replaces the station's server file whole, so the test takes the Postgres path whichever
    // engine the station runs on. Port 1 of the own machine normally has no listener, so the
    // connection fails without a real server.
    station.writeConfig("RSSERVER.ini",
                        "[SERVER]\r\nENGINE=POSTGRES\r\nPRIMARY_SERVER=127.0.0.1\r\nPORT=1\r\nPASSWORD=Hush-9431\r\n");
    EXPECT_EQ(start(1), StartupOutcome::Failed);
    ASSERT_EQ(shown().size(), 1u);
    // Here npos is the wanted result: the password must not occur anywhere in the message.
    EXPECT_EQ(shown()[0].prompt.find("Hush-9431"), std::string::npos) << shown()[0].prompt;
}

// The second copy runs in a child process, as a second program on the PC.
TEST_F(StartupTest, ASecondCopyIsRefusedAndTheFirstGoesOn) {
    ASSERT_EQ(start(0), StartupOutcome::ReadyForLogin);
    // The child starts with a copy of this process's memory, the fixture and the shared state
    // included, while the parent goes on holding the running first copy.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ui::Application second;
        ui::headless::Driver secondDriver(second, [](const std::string&) {});
        secondDriver.answerDefault();
        // The inherited login window would count in the child's copy of the fixture, so it is
        // taken out.
        SetLoginWindow({});
        StartupOutcome outcome = Main(second);
        // Test failures recorded in the child would never reach the parent, so all conditions are
        // folded into one exit code, 0 or 1. The child leaves by _exit, which runs no destructors:
        // the inherited station and connections are still the parent's to use and to take down.
        bool ok = outcome == StartupOutcome::SecondCopy && secondDriver.messages().size() == 1 &&
                  secondDriver.messages()[0].box.prompt == "Only one Copy of an Application can be run at a time." &&
                  secondDriver.messages()[0].box.icon == MsgIcon::Information &&
                  secondDriver.messages()[0].box.title == "Kimbrelo";
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED is tested first because a child ended by a signal has no exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy was not refused as it should be";

    // The first copy is unaffected: its connections work.
    EXPECT_EQ(gAdminConnection->query("SELECT COUNT(*) FROM CompanyMaster").field(0).asInteger(), 1);
    EXPECT_NO_THROW(gMainConnection->query("SELECT COUNT(*) FROM RunsheetMaster"));

    // Once the first copy has ended, the program starts again.
    CloseProgram();
    // Puts the globals back as a newly started program would find them, so the next start cannot
    // pass on values left from the first.
    ResetSharedState();
    EXPECT_EQ(start(0), StartupOutcome::ReadyForLogin);
}

} // namespace
} // namespace despatchly::shell
