// The upload file screens opened by their commands in a real Qt window (the
// offscreen platform under the test runner); saved as screenshots.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "nd_report_station.h"
#include "platform/db/connection.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/sys/folders.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "queries/query_screens.h"
#include "shell/menu_commands.h"
#include "support/qt_view.h"

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using namespace common;

// Each test prepares what its screen needs and hands Grab the form's name, a file name, the work
// to do and the call that opens the screen. Grab queues a timer step before opening; the step
// waits for the window, does the work, takes the picture and unloads the screen. The test then
// checks that the image exists and that the window's title is right.
struct WindowShot {
    std::string title;
    QImage image;
};

// Opens `form` through `open`, lets `act` work on it, and grabs its window.
WindowShot Grab(testing::NDReportStation& station, const char* form, const char* file,
          const std::function<void(ui::Form&)>& act, const std::function<void()>& open) {
    // The front end has to exist before `open` runs, because the step asks it for the form's
    // window.
    qtui::QtFrontEnd frontEnd(station.app);
    WindowShot shot;
    // A screen's Load may let Qt run (its hourglass repaints), so the work
    // waits until the window is up.
    std::function<void()> step = [&] {
        // The form may not be found, visible or backed by a window yet, so the step queues itself
        // again every 10 ms until all three hold.
        ui::Form* screen = station.app.findForm(form);
        if (!screen || !screen->visible() || !frontEnd.windowOf(*screen)) {
            QTimer::singleShot(10, step);
            return;
        }
        act(*screen);
        // Lets Qt handle the repaints that `act` caused before the window is grabbed.
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(*screen)->window();
        shot.image = window->grab().toImage();
        shot.image.save(QDir::current().filePath(file), "PNG");
        shot.title = window->windowTitle().toStdString();
        // Unloading comes last: the image and title are read from the live window, and closing the
        // screen lets a modal `open` return.
        screen->unload();
    };
    // Queued before `open`, since that call holds control while the screen is up. The step refers
    // to locals of Grab, so it must finish before `open` returns.
    QTimer::singleShot(0, step);
    open();
    return shot;
}

struct UploadScreenshot : ::testing::Test {
    UploadScreenshot() {
        testing::QtTestApplication();
        RegisterQueryScreens();
        gAdminConnection = station.station.openAdmin();
        gAppTitle = "Despatchly";
        gStationCode = "ZNP";
        gBranchName = "ZENPUR";
    }
    // The destructor's body runs before the members are destroyed, so the connection is dropped
    // while `station` still exists.
    ~UploadScreenshot() override { gAdminConnection.reset(); }
    testing::NDReportStation station;
};

TEST_F(UploadScreenshot, TheDailyConversion) {
    const WindowShot shot = Grab(station, "frmConversion", "upload-conversion.png", [](ui::Form&) {},
                           [&] { shell::ShowConversion(station.app); });
    ASSERT_FALSE(shot.image.isNull());
    EXPECT_EQ(shot.title, "File Conversion");
}

TEST_F(UploadScreenshot, TheBranchwiseConversionWithABranchMarked) {
    for (const char* name : {"ANNA NAGAR", "BESANT"})
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                                  {std::string(name).substr(0, 3), std::string(name)});
    const WindowShot shot = Grab(
        station, "frmBranchwiseConvertText", "upload-branchwise.png",
        [](ui::Form& screen) {
            auto& list = screen.get<ui::ListBox>("lstBranch");
            // A failed ASSERT leaves only this lambda; Grab still takes the picture and unloads
            // the screen.
            ASSERT_EQ(list.listCount(), 2);
            list.setSelected(1, true);
        },
        [&] { shell::ShowBranchwiseConvertText(station.app); });
    ASSERT_FALSE(shot.image.isNull());
    EXPECT_EQ(shot.title, "Branchwise Conversion");
}

TEST_F(UploadScreenshot, TheViewerShowingAFile) {
    const std::filesystem::path folder = sys::dataFolder() / "UploadFile";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // viewer opens. Binary mode keeps the \r\n as written.
    std::ofstream(folder / "15-Jan25.txt", std::ios::binary)
        << "D01/15/2025ZNP BOM 14:07:09    DE        DZNP001234     INBOUND  BOM98765432         VKM\r\n";
    const WindowShot shot = Grab(
        station, "frmViewFile", "upload-viewer.png",
        [&](ui::Form&) {
            station.driver.pick("flbTextFile", 0);
            station.driver.press(ui::key::Return);
        },
        [&] { shell::ShowViewFile(station.app); });
    ASSERT_FALSE(shot.image.isNull());
    EXPECT_EQ(shot.title, "File");
}

TEST_F(UploadScreenshot, TheBranchTextFileConversion) {
    // This screen is opened by name through the station's screens, not through a shell command.
    const WindowShot shot = Grab(station, "frmBranchWiseConversion", "branch-text-conversion.png", [](ui::Form&) {},
                           [&] { station.screens.open("frmBranchWiseConversion", ui::ShowMode::Modal); });
    ASSERT_FALSE(shot.image.isNull());
    EXPECT_EQ(shot.title, "Convert To Text File");
}

} // namespace
} // namespace despatchly::queries
