/*
 * Runs the login window and the main window behind it through simulated typing, clicks and message
 * answers. The tests follow a login from the text boxes through the user and branch checks to the
 * shared globals, the printers and the main window's caption, and then to the end of the program.
 * Answers to message boxes are queued before the step that shows them. The globals and the
 * program-ended flag outlive a window, so a test that starts twice closes the program, resets the
 * flag and unloads the form in between.
 */
#include "common/shared_state.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/ui.h"
#include "shell/login.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell_windows_station.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace despatchly::shell {
namespace {

using namespace common;
using namespace std::chrono;
using ui::MsgIcon;

// Every test begins with the same computer name, clock, branch BR2 and user RAMU of branch ZNP;
// tests add what else they need before they log in.
struct LoginTest : ::testing::Test, testing::ShellWindowsStation {
    void SetUp() override {
        driver.setComputerName("ZNP-PC07");
        // A fixed date keeps the main window's caption predictable: 20 January 2025 appears there
        // as "Jan-2025".
        driver.clock().setNow(ui::LocalTime{local_days{2025y / January / 20d} + 9h});
        addBranch("BR2", "Branch Two", "0431-2400200");
        addUser("RAMU", "ABC", "Operator", "ZNP", {"RunsheetEntry"});
    }
    // Asks windows for the form at each use instead of keeping a reference, since some tests
    // unload it and start again.
    frmLogin& form() { return windows.login(); }
};

TEST_F(LoginTest, TheBoxesTakeCapitalsWithoutBlanksAndOkWaitsForAPassword) {
    start();
    EXPECT_EQ(form().caption(), "Login Information");
    EXPECT_EQ(form().lblVersion.caption(), "1.0.27");
    EXPECT_FALSE(form().cmdOk.enabled());
    driver.focus("txtUserName");
    // Return in an empty user name box does not move on; once there is text, it leads to the
    // password.
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.focusedName(), "txtUserName");
    driver.type("ra mu");
    EXPECT_EQ(form().txtUserName.text(), "RAMU");
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.focusedName(), "txtPassword");
    // Return on an empty password must not enable OK. Below, the same key after "a bc" has become
    // "ABC" enables it and moves the focus there.
    driver.press(ui::key::Return);
    EXPECT_FALSE(form().cmdOk.enabled());
    driver.type("a bc");
    EXPECT_EQ(form().txtPassword.text(), "ABC");
    EXPECT_EQ(form().txtPassword.displayText(), "***");
    // Up goes back to the user name without losing the password, so a later Return in the password
    // box still enables OK.
    driver.press(ui::key::Up);
    EXPECT_EQ(driver.focusedName(), "txtUserName");
    driver.focus("txtPassword");
    driver.press(ui::key::Return);
    EXPECT_TRUE(form().cmdOk.enabled());
    EXPECT_EQ(driver.focusedName(), "cmdOk");
}

// Four ways to be refused share one message, so it does not tell which applied: a wrong password,
// an unknown name, an inactive user with the right password, and "ab", which is only the start of
// RAMU's password.
TEST_F(LoginTest, AWrongUnknownOrInactiveUserIsRefusedAndMayTryAgain) {
    addUser("SLEEPY", "PASS", "Operator", "ZNP", {}, false);
    start();
    const std::pair<const char*, const char*> attempts[] = {
        {"ramu", "wrong"}, {"nobody", "abc"}, {"sleepy", "pass"}, {"ramu", "ab"}};
    for (const auto& [name, password] : attempts) {
        // Clearing first makes the count of one below belong to this attempt alone.
        driver.clearMessages();
        driver.answer(ui::MsgResult::Ok);
        login(name, password);
        ASSERT_EQ(driver.messages().size(), 1u) << name;
        const auto& box = driver.messages()[0].box;
        EXPECT_EQ(box.prompt, "Invalid UserName/Password. Please Enter Valid UserName and Password.");
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_EQ(box.title, "Login");
        EXPECT_EQ(form().txtUserName.text(), "");
        EXPECT_EQ(form().txtPassword.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtUserName");
        // The boxes are emptied, yet OK stays enabled after a refusal, unlike at the first start.
        EXPECT_TRUE(form().cmdOk.enabled());
        EXPECT_TRUE(form().visible());
        EXPECT_TRUE(gUserName.empty());
    }
    driver.answer(ui::MsgResult::Ok);  // none expected: the right password goes in
    login("ramu", "abc");
    // The queued answer is still there, which proves that the successful login showed no message
    // box.
    EXPECT_EQ(driver.pendingAnswers(), 1u);
    EXPECT_EQ(gUserName, "RAMU");
}

// A locked branch stops even an Administrator with a right. When both locks are set, the first
// message is the one for td, as the third case shows; the second message is the same for all.
TEST_F(LoginTest, EachBranchLockGivesItsTwoMessagesAndEndsTheProgram) {
    struct Case {
        bool td, imp;
        const char* first;
    };
    const Case cases[] = {
        {true, false, "Some DRS is Not Properly Closed. Please Contact Main Office Administrator"},
        {false, true,
         "Some Delivered Consignments are Received in Non Delivery (MO). Please Contact Main Office Administrator"},
        {true, true, "Some DRS is Not Properly Closed. Please Contact Main Office Administrator"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The trace takes n before it is raised, so trace 0 belongs to LK1 and LOCKED1.
        SCOPED_TRACE(n);
        const std::string branch = "LK" + std::to_string(++n);
        const std::string user = "LOCKED" + std::to_string(n);
        addBranch(branch, "Locked " + branch, {}, c.td, c.imp);
        addUser(user, "PW", "Administrator", branch, {"RunMaster"});
        // The previous pass ended the program. Without this reset, ProgramEnded would already be
        // true and the check below would prove nothing.
        CloseProgram();
        ResetProgramEnd();
        form().unload();
        start();
        driver.clearMessages();
        // One answer for each of the two boxes, queued before the login that shows them.
        driver.answer(ui::MsgResult::Ok);
        driver.answer(ui::MsgResult::Ok);
        login(user, "pw");
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[0].box.prompt, c.first);
        EXPECT_EQ(driver.messages()[0].box.icon, MsgIcon::Information);
        EXPECT_EQ(driver.messages()[1].box.prompt, "Runsheet Entry is Not Possible!.");
        EXPECT_EQ(driver.messages()[1].box.icon, MsgIcon::Exclamation);
        for (const auto& m : driver.messages()) EXPECT_EQ(m.box.title, "Despatchly");
        EXPECT_EQ(app.title(), "Despatchly");
        EXPECT_TRUE(ProgramEnded());
        EXPECT_FALSE(form().visible());
        EXPECT_FALSE(windows.mainWindow().visible());
        // The lock is found during the login, so the check is that no connection is left behind
        // when the program ends.
        EXPECT_EQ(gMainConnection, nullptr);
    }
}

TEST_F(LoginTest, ASuccessfulLoginKeepsTheStateRegistersTheFormsAndCaptionsTheMainWindow) {
    addUser("ADMIN", "SECRET", "Administrator", "BR2", {"RunMaster", "RetPodCheck", "NonDelivery"});
    // A printer that has "VKM3" already keeps it as it is.
    ASSERT_TRUE(printers.forms().add(testing::kTestPrinter, "vkm3", {100000, 100000}));
    start();
    login("admin", "secret");
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_FALSE(form().isLoaded());
    mdiRunSheet& main = windows.mainWindow();
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(&driver.activeForm(), &main);
    // The 51 blanks and the one before "For" make 52 in a row; the caption must match to the
    // character.
    EXPECT_EQ(main.caption(), "DESPATCHLY" + std::string(51, ' ') + " For BR2 - Jan-2025   Ver No.: 1.0.27");

    EXPECT_EQ(gUserName, "ADMIN");
    EXPECT_EQ(gMachineId, "ZNP-PC07");
    EXPECT_EQ(gUserCategory, "Administrator");
    EXPECT_EQ(gUserBranchCode, "BR2");
    EXPECT_EQ(gUserBranchName, "Branch Two");
    EXPECT_EQ(gUserBranchMobile, "9876543210");
    // The three rights given to ADMIN are set, while RunsheetEntry, which was not given, stays
    // false.
    EXPECT_TRUE(gRightRunMaster);
    EXPECT_TRUE(gRightRetPodCheck);
    EXPECT_TRUE(gRightNonDelivery);
    EXPECT_FALSE(gRightRunsheetEntry);
    EXPECT_FALSE(gBranchTdLock);

    const auto forms = printers.forms().forms(testing::kTestPrinter);
    // Five forms: the one already there comes first, followed by the four that the login added. A
    // sixth would mean that VKM3 was added beside vkm3.
    ASSERT_EQ(forms.size(), 5u);
    EXPECT_EQ(forms[0].first, "vkm3");
    EXPECT_EQ(forms[0].second, (gfx::FormSize{100000, 100000}));
    EXPECT_EQ(forms[1], (std::pair<std::string, gfx::FormSize>{"VKM1", {254000, 101600}}));
    EXPECT_EQ(forms[2], (std::pair<std::string, gfx::FormSize>{"VKM2", {254000, 152400}}));
    EXPECT_EQ(forms[3], (std::pair<std::string, gfx::FormSize>{"VKM4", {381000, 304800}}));
    EXPECT_EQ(forms[4], (std::pair<std::string, gfx::FormSize>{"VKMRS", {205700, 304800}}));
}

TEST_F(LoginTest, TheLoginGivesTheProgramsPrintersTheStationsPrinterAndPdfFolder) {
    // The blank in the folder's name checks that the path is taken whole from the configuration.
    // The file has to be written before start.
    const auto folder = station.folders().root() / "station prints";
    station.writeConfig("VKM_ZNP_CONFIG.ini",
                        "[RUNSHEET]\r\nRS_PRINTER_NAME=Counter Laser\r\nRS_PDF_PATH=" + folder.string() + "\r\n");
    start();
    login("RAMU", "ABC");
    EXPECT_EQ(printers.stationPrinter(), "Counter Laser");
    EXPECT_EQ(printers.pdf().folder(), folder);
    // The printer the user had is kept: the station's printer is not installed.
    EXPECT_EQ(printers.current().deviceName(), testing::kTestPrinter);
}

// NOWHERE has no branch row. The login still succeeds, with the branch name and mobile number left
// empty.
TEST_F(LoginTest, AUserOfABranchWithoutARowHasNoLockAndNoBranchName) {
    addUser("FARAWAY", "X1", "Operator", "NOWHERE");
    start();
    login("faraway", "x1");
    EXPECT_TRUE(windows.mainWindow().visible());
    EXPECT_EQ(gUserBranchName, "");
    EXPECT_EQ(gUserBranchMobile, "");
}

TEST_F(LoginTest, BackgroundPictures) {
    const auto folder = station.folders().root() / "program";
    std::filesystem::create_directories(folder);
    // The file exists but holds no image, and the message is still the "Not Found" one. The answer
    // is queued before start because the box comes up while the window loads.
    std::ofstream(folder / "BackScreen.jpg") << "not a picture";
    driver.answer(ui::MsgResult::Ok);
    start();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Background Image (BackScreen.jpg) Not Found");
    EXPECT_EQ(driver.messages()[0].box.title, "Image File Not Found");
    EXPECT_EQ(driver.messages()[0].box.icon, MsgIcon::Information);
    // Loading goes on after the message: OK is disabled and the version is shown as on a normal
    // start.
    EXPECT_FALSE(form().cmdOk.enabled());
    EXPECT_EQ(form().lblVersion.caption(), "1.0.27");

    // The main window says nothing of its picture, missing or unreadable.
    std::ofstream(folder / "MainScreen.jpg") << "not a picture either";
    driver.clearMessages();
    login("ramu", "abc");
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(windows.mainWindow().visible());
    EXPECT_FALSE(windows.mainWindow().picMainScreen.picture().has_value());
}

TEST_F(LoginTest, ExitEndsTheProgramFromEitherWindow) {
    start();
    driver.click("cmdExit");
    EXPECT_TRUE(ProgramEnded());
    EXPECT_FALSE(form().visible());

    // The first half ended the program from the login window, so the flag is cleared and the form
    // unloaded before the second half logs in and quits from the main window's menu.
    ResetProgramEnd();
    CloseProgram();
    form().unload();
    start();
    login("ramu", "abc");
    // Both connections must be open here, or finding them null after mnuQuit would not show that
    // quitting closed them.
    ASSERT_NE(gMainConnection, nullptr);
    ASSERT_NE(gAdminConnection, nullptr);
    driver.clickMenu("mnuQuit");
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(gMainConnection, nullptr);
    EXPECT_EQ(gAdminConnection, nullptr);
    EXPECT_FALSE(windows.mainWindow().visible());
}

} // namespace
} // namespace despatchly::shell
