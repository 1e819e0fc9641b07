// The laser run sheet print window, the look-up it opens and the printer
// set-up in real windows: no caption is cut at the screen's fonts.

#include "runsheet/print/laser_print_screens.h"
#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/qt_view.h"

#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::RunDate;

// Opens the print window, its look-up, the printer set-up and the manual run sheet window, shows
// each in a Qt view and expects no cut caption. The Qt application is bound at namespace scope so
// that it exists before a test needs a view. Modal windows are checked inside handlers, which must
// be set before the call that opens the window and must close it again, or that call would not
// return.
const QApplication& kQt = testing::QtTestApplication();

class PrintScreensQtTest : public ::testing::Test, public LaserStation {
protected:
    PrintScreensQtTest() { RegisterLaserPrintScreens(); }
    ~PrintScreensQtTest() override {
        // The registry is shared by the whole program, so the screens registered for one test are
        // taken out again.
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }

    // The captions cut on the form, seen in a Qt window.
    std::vector<std::string> cutCaptions(const ui::Form& form) {
        testing::QtView view(app, driver);
        view.screenshot(form, station.folders().root(), form.name() + ".png");
        return testing::CaptionFaults(form, testing::ScreenMetrics());
    }

    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(PrintScreensQtTest, NoCaptionOfThePrintWindowItsLookUpOrThePrinterSetUpIsCut) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 1001));
    ui::Form* window = screens.load("frmRunsheetNewPrint");
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(cutCaptions(*window), std::vector<std::string>{});

    // The expectations in the handler run only if the look-up opens; the flag turns a window that
    // never came up into a failure.
    bool lookedUp = false;
    driver.onModal("frmHelp3", [&](ui::Form& help) {
        EXPECT_EQ(cutCaptions(help), std::vector<std::string>{});
        lookedUp = true;
        driver.click("cmd_cancel");
    });
    driver.click("cmdFind");
    EXPECT_TRUE(lookedUp);

    bool setUp = false;
    driver.onModal("frmPrinterSetUp", [&](ui::Form& form) {
        EXPECT_EQ(cutCaptions(form), std::vector<std::string>{});
        setUp = true;
        driver.click("cmdQuit");
    });
    // Quitting the set-up must come back as Cancelled.
    EXPECT_EQ(PrintScannerRunsheetLaser(place(true), runsheet(7, RunDate())), LaserJobOutcome::Cancelled);
    EXPECT_TRUE(setUp);
    // This window was loaded and shown without a modal handler, so the test unloads it itself.
    window->unload();
}

TEST_F(PrintScreensQtTest, TheManualRunsheetWindowFromTheMenuShowsItsCaptionsWhole) {
    common::gAdminConnection = station.openAdmin();
    bool shown = false;
    driver.onModal("frmManualRSPrint", [&](ui::Form& form) {
        shown = true;
        EXPECT_EQ(cutCaptions(form), std::vector<std::string>{});
        driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, "mnu_Drs_print");
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace despatchly::runsheet
