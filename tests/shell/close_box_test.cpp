// The close box of the login window and of the main window, clicked in
// their Qt windows: the program ends, its connections closed and its
// one-copy lock released, so that it can start again at once.

#include "common/shared_state.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "shell/instance_lock.h"
#include "shell/login.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell_windows_station.h"
#include "support/qt_view.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace despatchly::shell {
namespace {

// Whether another copy of the program could start now.
bool AnotherCopyCouldStart() { return InstanceLock::acquire(InstanceLock::programLockFile()).has_value(); }

TEST(ShellCloseBox, TheLoginAndTheMainWindowEndTheProgram) {
    testing::QtTestApplication();
    const struct {
        const char* window;
        bool logIn;  // closed after a login, when the main window is the program's frame
    } cases[] = {{"frmLogin", false}, {"mdiRunSheet", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        testing::ShellWindowsStation station;
        qtui::QtFrontEnd frontEnd(station.app);
        int quits = 0;
        SetProgramEndHandler([&quits] { ++quits; });
        station.addUser("RAMU", "ABC", "Operator", "ZNP", {"RunsheetEntry", "RunMaster"});
        station.start();
        ui::Form* window = &station.windows.login();
        if (c.logIn) {
            station.login("RAMU", "ABC");
            window = &station.windows.mainWindow();
        }
        ASSERT_EQ(window->name(), c.window);
        QMainWindow* shown = frontEnd.windowOf(*window)->window();
        ASSERT_TRUE(testing::WaitForQt([&] { return shown->isVisible(); }));
        // Logging in unloads the login window without ending anything.
        ASSERT_FALSE(ProgramEnded());
        ASSERT_FALSE(AnotherCopyCouldStart());

        shown->close();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(quits, 1);
        EXPECT_TRUE(testing::WaitForQt([&] { return !shown->isVisible(); }));
        for (const ui::Form* form : station.app.forms()) EXPECT_FALSE(form->visible()) << form->name();
        EXPECT_FALSE(common::gMainConnection);
        EXPECT_FALSE(common::gAdminConnection);
        EXPECT_TRUE(AnotherCopyCouldStart());
        SetProgramEndHandler({});
    }
}

} // namespace
} // namespace despatchly::shell
