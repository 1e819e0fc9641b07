// The login window and the main window in real Qt windows (the offscreen
// platform under the test runner), saved as screenshots.

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "shell/login.h"
#include "shell/main_window.h"
#include "shell_windows_station.h"
#include "support/qt_view.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace despatchly::shell {
namespace {

// Saves the window's picture in the test's folder and beside the test.
QImage screenshot(QMainWindow& window, const std::filesystem::path& folder, const QString& name) {
    const QImage shot = window.grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString((folder / name.toStdString()).string()), "PNG"));
    shot.save(QDir::current().filePath(name), "PNG");
    return QImage(QString::fromStdString((folder / name.toStdString()).string()));
}

TEST(ShellScreenshots, TheLoginWindowAndTheMainWindowWithItsMenuBar) {
    testing::QtTestApplication();
    testing::ShellWindowsStation station;
    qtui::QtFrontEnd frontEnd(station.app);
    station.addUser("RAMU", "ABC", "Operator", "ZNP", {"RunsheetEntry", "RunMaster"});
    station.start();

    frmLogin& login = station.windows.login();
    login.txtUserName.setText("RAMU");
    QMainWindow* loginWindow = frontEnd.windowOf(login)->window();
    ASSERT_TRUE(testing::WaitForQt([&] { return loginWindow->isVisible(); }));
    const QImage loginShot = screenshot(*loginWindow, station.station.folders().root(), "login-window.png");
    ASSERT_FALSE(loginShot.isNull());
    EXPECT_EQ(loginShot.size(), loginWindow->size());
    EXPECT_EQ(loginWindow->windowTitle(), "Login Information");
    EXPECT_EQ(despatchly::testing::CaptionFaults(login, despatchly::testing::ScreenMetrics()), std::vector<std::string>{});

    login.txtPassword.setText("ABC");
    login.cmdOk.setEnabled(true);
    login.cmdOk.click();
    mdiRunSheet& main = station.windows.mainWindow();
    ASSERT_TRUE(main.visible());
    QMainWindow* mainWindow = frontEnd.windowOf(main)->window();
    ASSERT_TRUE(testing::WaitForQt([&] { return mainWindow->isVisible(); }));
    QTest::qWait(50);
    const QImage mainShot = screenshot(*mainWindow, station.station.folders().root(), "main-window.png");
    ASSERT_FALSE(mainShot.isNull());
    EXPECT_EQ(mainShot.size(), mainWindow->size());
    EXPECT_EQ(mainWindow->windowTitle().toStdString(), main.caption());

    ASSERT_NE(mainWindow->menuBar(), nullptr);
    const auto actions = mainWindow->menuBar()->actions();
    ASSERT_EQ(actions.size(), 10);
    EXPECT_EQ(actions[0]->text(), "&Master");
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_EQ(actions[1]->text(), "      &Run Sheet");
    EXPECT_FALSE(actions[4]->isVisible());  // "    &Query" is hidden
    EXPECT_FALSE(actions[6]->isEnabled());  // "     &Non Delivery" in a branch installation
    EXPECT_EQ(actions[9]->text(), "     E&xit");
}

} // namespace
} // namespace despatchly::shell
