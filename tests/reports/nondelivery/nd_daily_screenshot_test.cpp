// The non-delivery daily report opened by its menu item in a real Qt window
// (the offscreen platform under the test runner): the date entry with the
// reprint frame open, and the list; saved as screenshots.

#include "nd_report_station.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
#include "shell/menu_commands.h"
#include "support/qt_view.h"

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

struct Shot {
    const char* file;
    std::function<void(ui::headless::Driver&)> keys;
    const char* focused;
};

TEST(NDDailyReportScreenshot, TheDateEntryWithTheReprintFrameAndTheList) {
    testing::QtTestApplication();
    const Shot shots[] = {
        {"nd-daily-report-reprint.png",
         [](ui::headless::Driver& driver) {
             driver.press(ui::key::Return);
             driver.click("cmdReprint");
         },
         "txtStartPageNo"},
        {"nd-daily-report-list.png",
         [](ui::headless::Driver& driver) {
             driver.press(ui::key::Return);
             driver.click("cmdScreen");
         },
         "msgScreen"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        testing::NDReportStation station;
        testing::NDAction wide{testing::NDReportStation::Jan(15), "Remainder", "MADURAI", "ZNP-CITY", 2};
        wide.from[1] = "12 TEMPLE STREET";
        wide.to[2] = "NEAR BUS STAND";
        station.addAction(wide);
        station.addActions(testing::NDReportStation::Jan(15), 3);
        qtui::QtFrontEnd frontEnd(station.app);
        QImage shot;
        std::string focused;
        QTimer::singleShot(0, [&] {
            ui::Form& screen = *station.app.findForm("frmNDDailyReport");
            s.keys(station.driver);
            focused = station.driver.focusedName();
            QTest::qWait(50);
            QMainWindow* window = frontEnd.windowOf(screen)->window();
            shot = window->grab().toImage();
            shot.save(QDir::current().filePath(s.file), "PNG");
            EXPECT_EQ(window->windowTitle().toStdString(), "Daily Report");
            screen.unload();
        });
        shell::RunMenuCommand(station.screens, "MNU_NONDELIVERY_DAILY_REPORT");
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(focused, s.focused);
    }
}

} // namespace
} // namespace despatchly::reports
