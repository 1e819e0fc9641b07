// The area-wise cumulative report opened by its menu item in a real Qt
// window (the offscreen platform under the test runner), its grid filled,
// saved as a screenshot.

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/runsheet/frm_run_area_cum_rpt.h"
#include "shell/menu_commands.h"
#include "support/qt_view.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

TEST(AreaReportScreenshot, TheScreenShowsItsDateAreaGridAndButtons) {
    // Qt needs its application object before any widget is made, so this comes before the front
    // end.
    testing::QtTestApplication();
    testing::ReportStation station;
    station.addRunsheetLines(testing::ReportStation::Today(), "A01", 2);
    station.addRunsheetLines(testing::ReportStation::Today(), "B07", 3);
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    std::string focused;
    // Queued before the menu command and run by the event loop inside it, since the picture is
    // checked as soon as that command returns. `shot` and `focused` live outside the lambda so
    // that they outlast the screen.
    QTimer::singleShot(0, [&] {
        auto& screen = static_cast<frmRunAreaCumRpt&>(*station.app.findForm("frmRunAreaCumRpt"));
        station.driver.press(ui::key::Return);
        // The second Enter leaves the area list blank, so both areas reach the grid.
        station.driver.press(ui::key::Return);
        station.driver.click("cmdShow");
        focused = station.driver.focusedName();
        // Lets Qt handle pending events, painting among them, before the window is grabbed.
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("area-cumulative-report.png"), "PNG");
        EXPECT_EQ(window->windowTitle(), "RunSheet Cumulative Report - Areawise");
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuRunsheetCumulativeArea");
    // Stops here if the script never ran or grabbed nothing.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "msgGrid");
}

} // namespace
} // namespace despatchly::reports
