/*
 * Checks what menu commands do to the screens they open: the captions, visibility and positions
 * they set, whether an open screen is reused, and what is said when a screen is not registered.
 * Fake screens are registered for a limited scope, the command runs, and the result is read from
 * the form or from the list of openings. A modal screen holds the command until it closes, so its
 * checks run in a driver handler that also unloads it. The last tests start a small shell script
 * in place of the about program and wait for the files it writes.
 */
#include "common/shared_state.h"
#include "fake_screens.h"
#include "platform/gfx/printers.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

namespace despatchly::shell {
namespace {

using namespace common;

// Keeps PDF output and printer settings inside the scratch folders and leaves out the system's
// printers, so results do not depend on the machine.
gfx::Printers::Options printerOptions(const testing::ScratchFolders& folders) {
    gfx::Printers::Options options;
    options.pdfFolder = folders.root() / "pdf";
    options.settingsFolder = folders.root() / "printer-settings";
    options.systemPrinters = false;
    return options;
}

// Shared state is reset before and after each test because the commands write globals that would
// carry over to the next one. The order of the members matters: folders comes first since printers
// and screens are built from its paths, and app comes before the driver and screens that take it.
struct CommandScreens : ::testing::Test {
    CommandScreens() {
        ResetSharedState();
        std::filesystem::create_directories(programFolder());
    }
    ~CommandScreens() override { ResetSharedState(); }

    std::filesystem::path programFolder() const { return folders.root() / "program"; }

    testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    // Failures reported by the driver become test failures.
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{printerOptions(folders)};
    Screens screens{app, printers, programFolder()};
};

// What an adjusted screen holds when it is shown: the window caption, the
// title labels' captions, the controls shown and hidden, and where the
// moved ones stand (Top, and Left where it moves).
struct Moved {
    const char* control;
    int top;
    int left = -1;
};
// One row for each command. A null windowCaption means the form keeps the caption the fake gave
// it, and a null titleLabel means no label gets a text. A control in neither shown nor hidden must
// keep the visibility it started with.
struct Adjusted {
    const char* item;
    const char* screen;
    const char* windowCaption;
    const char* titleLabel;  // "lbltitle" or "lblTitle"
    const char* title;
    std::set<std::string> shown;
    std::set<std::string> hidden;
    std::vector<Moved> moved;
};

// The five controls of the reason and branch rows, which the return command shows and the misroute
// commands hide.
const std::set<std::string> kReasonAndBranch = {"lblReason", "cmbReason", "lblBranch", "txtBranchCode",
                                                "txtBranchName"};
const std::set<std::string> kForwardDestination = {"lblFDestination", "txtFDestCode", "txtFDestination"};
// The remarks move up into the place of the forward destination: Top 2400 becomes 1800, and the
// second box goes from 2800 to 2190.
const std::vector<Moved> kRemarksUp = {{"lblRemarks", 1800}, {"txtMessage1", 1800}, {"txtMessage2", 2190}};
// The forward destination moves to the reason's row, the remarks below it.
const std::vector<Moved> kMisrouteMoves = {{"lblFDestination", 1000},     {"txtFDestCode", 1000},
                                           {"txtFDestination", 1000, 3115}, {"lblRemarks", 1510},
                                           {"txtMessage1", 1495},         {"txtMessage2", 1885}};

// Takes the first set by value, so the shared constants stay unchanged when a row extends them.
std::set<std::string> Join(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Must stay below the sets and lists it copies, as objects at namespace scope in one file are
// initialised in the order they are written. Several rows open the same form, for example
// MNU_RETURN_ENTRY and mnu_Misroute with frmNonDel, and differ in what the command then adjusts.
const Adjusted kAdjusted[] = {
    {"mnu_NonDelivery_Entry", "frmNormalNonDel", nullptr, "lbltitle", "Non Delivery - Normal", {"lblReason"},
     Join(kForwardDestination, {"txtRNo", "lblRemainderNo"}), kRemarksUp},
    {"MNU_REMAINDER_ENTRY", "frmNormalNonDel", nullptr, "lbltitle", "Non Delivery - Reminder",
     {"lblReason", "txtRNo", "lblRemainderNo"}, kForwardDestination, kRemarksUp},
    {"MNU_RETURN_ENTRY", "frmNonDel", nullptr, "lbltitle", "Non Delivery - Return", kReasonAndBranch,
     Join(kForwardDestination, {"lblRemainderNo", "txtRNo"}), kRemarksUp},
    {"mnu_Misroute", "frmNonDel", nullptr, "lbltitle", "Non Delivery - Misroute", kForwardDestination,
     Join(kReasonAndBranch, {"lblRemainderNo", "txtRNo"}), kMisrouteMoves},
    {"mnu_Misroute_P", "frmNonDelPrint", nullptr, "lbltitle", "Non Delivery - Misroute", kForwardDestination,
     Join(kReasonAndBranch, {"lblRemainderNo", "txtRNo"}), kMisrouteMoves},
    {"MNU_REMAINDER_DAILY_REPORT", "frmDailyReport", nullptr, "lblTitle", "Remainder Daily Report", {}, {}, {}},
    {"MNU_RETURN_DAILY_REPORT", "frmDailyReport", nullptr, "lblTitle", "Return Daily Report", {}, {}, {}},
    {"MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", nullptr, "lblTitle", "Misroute Daily Report", {}, {}, {}},
    {"mnuUserWise", "frmUserWiseReport", "Runsheet User Wise Report", nullptr, nullptr, {}, {}, {}},
    {"mnuMachineWise", "frmUserWiseReport", "Runsheet User Machine Report", nullptr, nullptr, {}, {}, {}},
    {"mnuRunsheetCumulative", "frmCumulativeReport", "DateWise Cumulative Report  -  Runsheet", nullptr, nullptr, {},
     {}, {}},
    {"mnuManifestCumulative", "frmCumulativeReport", "DateWise Cumulative Report  -  Incoming Manifest", nullptr,
     nullptr, {}, {}, {}},
};

TEST_F(CommandScreens, TheAdjustedScreensAreShownAsTheCommandLeavesThem) {
    for (const Adjusted& row : kAdjusted) {
        // Two passes with opposite starting visibility tell a control that the command really sets
        // from one that merely happened to start that way.
        for (const bool startVisible : {true, false}) {
            SCOPED_TRACE(std::string(row.item) + (startVisible ? " (controls visible)" : " (controls hidden)"));
            // Created anew for each pass, so the registration ends with the pass and the next row
            // can register the same name.
            testing::FakeScreens fakes({row.screen});
            fakes.controlsStartVisible = startVisible;
            bool checked = false;
            // The form is unloaded before RunMenuCommand returns, so it has to be examined here.
            // The checked flag guards against a pass in which the handler never ran and nothing
            // was compared.
            driver.onModal(row.screen, [&](ui::Form& screen) {
                checked = true;
                EXPECT_EQ(screen.caption(), row.windowCaption ? row.windowCaption : "DateWise Cumulative Report");
                for (const auto& [name, start] : testing::AdjustableControls()) {
                    SCOPED_TRACE(name);
                    const ui::Control& control = screen.get<ui::Control>(name);
                    // For mnu_NonDelivery_Entry, lblReason must be visible in both passes and
                    // txtRNo hidden in both, while cmbReason, listed in neither set, must be
                    // visible in the first and hidden in the second.
                    const bool visible = row.shown.contains(name)    ? true
                                         : row.hidden.contains(name) ? false
                                                                     : startVisible;
                    EXPECT_EQ(control.visible(), visible);
                    // Starts from the original place and is replaced if the row moves the control.
                    // Under mnu_Misroute, txtFDestination goes from Top 1800, Left 2800 to 1000
                    // and 3115, while txtFDestCode goes to Top 1000 and keeps Left 1600.
                    Moved expected{name.c_str(), start.top, start.left};
                    for (const Moved& moved : row.moved)
                        if (name == moved.control) expected = {moved.control, moved.top, moved.left < 0 ? start.left : moved.left};
                    EXPECT_EQ(control.top(), expected.top);
                    EXPECT_EQ(control.left(), expected.left);
                    if (auto* label = dynamic_cast<const ui::Label*>(&control)) {
                        // Labels start with an empty caption, so this also catches a title written
                        // to the wrong one of lbltitle and lblTitle. The null test comes first
                        // because a string must not be compared with a null pointer.
                        EXPECT_EQ(label->caption(), row.titleLabel && name == row.titleLabel ? row.title : "");
                    }
                }
                // Ends the modal display; without it the command would not return.
                screen.unload();
            });
            RunMenuCommand(screens, row.item);
            EXPECT_TRUE(checked);
        }
    }
}

// Two commands lead to one form. The second changes gStatusMasterKind but must find the form
// already loaded: the same pointer and a single recorded opening show that Load did not run again.
TEST_F(CommandScreens, StatusAndRemarksShareTheOpenScreen) {
    testing::FakeScreens fakes({"frmStatusMaster"});
    RunMenuCommand(screens, "mnuStatusMaster");
    ui::Form* open = screens.loaded("frmStatusMaster");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(gStatusMasterKind, "Status");

    RunMenuCommand(screens, "mnuremarksmaster");
    EXPECT_EQ(gStatusMasterKind, "Remarks");
    EXPECT_EQ(screens.loaded("frmStatusMaster"), open);
    EXPECT_TRUE(open->visible());
    EXPECT_EQ(fakes.openings.size(), 1u) << "brought forward, not loaded again";
}

TEST_F(CommandScreens, TheOriginWiseManifestReportComesBackAsItWasHidden) {
    testing::FakeScreens fakes({"frmIncManifestDestinationWise"});
    RunMenuCommand(screens, "mnuIncMFDestinationWiseRpt");
    ui::Form* report = screens.loaded("frmIncManifestDestinationWise");
    ASSERT_NE(report, nullptr);
    // The text serves as a mark: it survives only if the hidden form itself is shown again, as a
    // newly made one would have an empty box.
    report->get<ui::TextBox>("txtMessage1").setText("chosen before cancel");
    report->hide();

    RunMenuCommand(screens, "mnuIncMFDestinationWiseRpt");
    EXPECT_EQ(screens.loaded("frmIncManifestDestinationWise"), report);
    EXPECT_TRUE(report->visible());
    EXPECT_EQ(report->get<ui::TextBox>("txtMessage1").text(), "chosen before cancel");
    EXPECT_EQ(fakes.openings.size(), 1u);
}

// The message uses the menu item's caption where there is one. ShowCargoMaster has none in this
// table, so the screen's own name, frmCargoMas, takes its place.
TEST_F(CommandScreens, AScreenNotInThisBuildIsNamedByItsMenuCaption) {
    struct Case {
        const char* item;
        const char* message;
    };
    const Case cases[] = {
        {"mnuAreaMaster", "Area Master is not available in this build."},
        {"mnuRunsheetCumulative", "Runsheet Cumulative Report is not available in this build."},
        {"ShowCargoMaster", "frmCargoMas is not available in this build."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const MenuCommand* command = FindMenuCommand(c.item);
        ASSERT_NE(command, nullptr);
        // No fakes are registered in this test. If one of these screens were registered by the
        // build, the case would no longer test the message, so it stops here.
        ASSERT_FALSE(ScreenRegistry::IsRegistered(command->screen));
        driver.clearMessages();
        driver.answer(ui::MsgResult::Ok);
        RunMenuCommand(screens, c.item);
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, c.message);
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        // The refused command must not leave a half-made form behind in the application.
        EXPECT_EQ(app.findForm(command->screen), nullptr);
    }
}

// These commands are plain functions that take the application, so the table holds pointers to
// them along with the screen and the way it should open.
TEST_F(CommandScreens, TheCommandsWithoutAMenuItemOpenTheirScreens) {
    struct Case {
        void (*command)(ui::Application&);
        const char* screen;
        bool modal;
    };
    const Case cases[] = {
        {ShowCargoDestination, "frmCargoDestination", true},
        {ShowCargoCalculate, "frmCargoCalculate", true},
        {ShowCargoMaster, "frmCargoMas", true},
        {ShowOthersDestination, "frmOthersDestn", true},
        {ShowCargoMapping, "frmCargoMapping", true},
        {ShowCargoUpdate, "frmCargoUpdate", true},
        {ShowCargoInvoice, "frmGargoInvoice", false},
        {ShowCargoInvoiceCumulative, "frmCargoInvoiceCumulativeReport", false},
        {ShowCargoReportModeless, "frmCargoRpt", false},
        {ShowPeriodicReport, "frmPeriodicReport", false},
        {ShowReturnPODCheck, "frmReturnPODCheck", true},
        {ShowBranchwiseConvertText, "frmBranchwiseConvertText", true},
        {ShowConversion, "frmConversion", true},
        {ShowViewFile, "frmViewFile", true},
        {ShowMobileNoReport, "frmMobileNoRpt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        testing::FakeScreens fakes({c.screen});
        // Presets the globals to values unlike those a command would choose, so that an unwanted
        // write shows up when the snapshots are compared. The flags start as True, so clearing one
        // would show as well.
        testing::SetModeValuesApart(true);
        const auto before = testing::ModeValues();
        // Has to be in place before the command runs, because a modal screen keeps the command
        // waiting until it is unloaded.
        if (c.modal) driver.onModal(c.screen, [](ui::Form& screen) { screen.unload(); });
        c.command(app);
        EXPECT_EQ(testing::ModeValues(), before);
        ASSERT_EQ(fakes.openings.size(), 1u);
        EXPECT_EQ(fakes.openings[0].screen, c.screen);
        // The flag comes from the form's activation, so it tells how the screen was really shown.
        EXPECT_EQ(fakes.openings[0].modal, c.modal);
        // A modeless screen is still open here. It must go before fakes does at the end of the
        // pass, since its handlers write into that object.
        if (ui::Form* open = screens.loaded(c.screen)) open->unload();
    }
}

// The about program is a separate program: started when it is there, and
// nothing else happens either way.
TEST_F(CommandScreens, TheAboutProgramStartsWhenItIsThere) {
    const auto program = programFolder() / "Aboutus.exe";
    EXPECT_FALSE(RunAboutProgram(app)) << "no such file";

    // The script writes the number of its arguments into a file named started beside itself, which
    // proves both that it ran and how it was called.
    std::ofstream(program) << "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n";
    // The file now exists but may not be executed, so the start must be refused and reported as
    // false.
    std::filesystem::permissions(program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(RunAboutProgram(app)) << "not a program";

    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    ASSERT_TRUE(RunAboutProgram(app));
    const auto marker = programFolder() / "started";
    // The program runs on its own after the call returns, so the test polls for the file: 500
    // waits of 20 ms, about ten seconds at most.
    for (int i = 0; i < 500 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string arguments;
    // The shell creates the file before echo writes to it, so it can be seen while still empty.
    // Reading is repeated for up to about two more seconds until the count is there.
    for (int i = 0; i < 100 && arguments.empty(); ++i) {
        std::ifstream(marker) >> arguments;
        if (arguments.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(arguments, "0") << "started with no arguments";
    EXPECT_TRUE(driver.messages().empty());
}

// The about program is not handed the database password the program may
// have been given in its environment; the rest of the environment it gets.
TEST_F(CommandScreens, TheAboutProgramGetsNoDatabasePassword) {
    testing::ScopedEnv env;
    env.set("DESPATCHLY_DB_PASSWORD", "S3CRET");
    env.set("PGPASSWORD", "S3CRET-PG");
    // A harmless variable set beside the two passwords shows whether the rest of the environment
    // is passed on.
    env.set("DESPATCHLY_ABOUT_MARK", "kept");
    const auto program = programFolder() / "Aboutus.exe";
    const auto dump = programFolder() / "environment";
    const auto done = programFolder() / "done";
    // The environment is dumped first and done is created after it, so once done exists the dump
    // is complete and can be read in one go.
    std::ofstream(program) << "#!/bin/sh\nenv > \"$(dirname \"$0\")/environment\"\n"
                              "touch \"$(dirname \"$0\")/done\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    ASSERT_TRUE(RunAboutProgram(app));
    // Waits up to about ten seconds for done and not for the dump, which exists before it is
    // filled.
    for (int i = 0; i < 500 && !std::filesystem::exists(done); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(dump);
    const std::string environment((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comes first for a reason: if the dump were empty, the checks below for missing names would
    // pass without proving anything.
    EXPECT_NE(environment.find("DESPATCHLY_ABOUT_MARK=kept"), std::string::npos) << environment;
    EXPECT_EQ(environment.find("DESPATCHLY_DB_PASSWORD"), std::string::npos) << environment;
    EXPECT_EQ(environment.find("PGPASSWORD"), std::string::npos) << environment;
    // Searches for the value as well as the names, in case it was passed on under another
    // variable. One search covers both passwords, because the first is the beginning of the
    // second.
    EXPECT_EQ(environment.find("S3CRET"), std::string::npos) << environment;
}

} // namespace
} // namespace despatchly::shell
