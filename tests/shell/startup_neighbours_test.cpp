// Start-up reads its own software's rows: another software's version row
// and station setting beside the program's own change nothing.

#include "shell/startup.h"

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "startup_station.h"

#include <gtest/gtest.h>

namespace despatchly::shell {
namespace {

class StartupNeighbours : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        SetLoginWindow([this](ui::Application&) { ++loginShown; });
    }
    void TearDown() override {
        CloseProgram();
        SetLoginWindow({});
        ResetSharedState();
    }
    testing::StartupStation station;
    ui::Application app;
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    int loginShown = 0;
};

TEST_F(StartupNeighbours, AnotherSoftwaresVersionAndSettingRowsAreNotTheProgramsOwn) {
    // Stored first, so a look-up that ignored the software would meet them.
    station.admin("DELETE FROM VERSION_MASTER");
    station.admin("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, PREV_VER_NO, Exp_Date) VALUES (?, ?, ?, ?)",
                  {"PODENTRY", "9.9.9", "9.9.8", db::DateTime::date(2020, 1, 1)});
    station.admin("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, PREV_VER_NO, Exp_Date) VALUES (?, ?, ?, ?)",
                  {"RUNSHEET", "1.0.27", "1.0.26", db::DateTime::date(2020, 1, 1)});
    station.admin("INSERT INTO tab_Settings (Software, Description, Status) VALUES (?, ?, 1)",
                  {"PodEntry", "Runsheet Local Manifest Check"});
    EXPECT_EQ(Main(app), StartupOutcome::ReadyForLogin);
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(loginShown, 1);
    EXPECT_FALSE(common::gLocalManifestCheck);
}

} // namespace
} // namespace despatchly::shell
