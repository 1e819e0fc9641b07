// The delivery report opened by its menu item in a real Qt window (the
// offscreen platform under the test runner), its grid filled with a run
// sheet still open in red, saved as a screenshot.

#include "delivery_station.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
#include "shell/menu_commands.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "reports_delivery_screenshot_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(DeliveryReportScreenshot, TheScreenShowsItsFiltersGridAndButtons) {
    qtApplication();
    testing::DeliveryStation station;
    const auto today = testing::ReportStation::Today();
    station.addArea("A01", "KORAMANGALA");
    station.addRunsheet(today, {101, "A01", "Manual", 1, "ZNP", "4001"});
    station.addLines(today, 101, {"DE", "NA"}, 1);
    station.addRunsheet(today, {102, "A01", "Scanner", 1, "ZNP", "4002"});
    station.addLines(today, 102, {"DE", std::nullopt}, 2);
    station.addTimes(today, 102, "09:05:07", "18:30:00");
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    std::string focused;
    QTimer::singleShot(0, [&] {
        auto& screen = static_cast<frmDeliveryRunsheet&>(*station.app.findForm("frmDeliveryRunsheet"));
        station.enterFilters();
        focused = station.driver.focusedName();
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("delivery-report.png"), "PNG");
        EXPECT_EQ(window->windowTitle(), "Delivery Runsheet");
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuDelvReport");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "msgGridX");
}

} // namespace
} // namespace despatchly::reports
