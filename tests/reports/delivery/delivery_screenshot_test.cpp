// The delivery reports opened by their menu items in a real Qt window (the
// offscreen platform under the test runner), their grids filled, saved as
// screenshots.

#include "delivery_station.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
#include "platform/db/connection.h"
#include "reports/pod/frm_branch_wise_nd_rpt.h"
#include "reports/pod/frm_return_pod_rpt.h"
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

// Qt needs an application object before the first widget is made, so each test calls this before
// it builds its front end.
QApplication& qtApplication() { return testing::QtTestApplication(); }

TEST(DeliveryReportScreenshot, TheScreenShowsItsFiltersGridAndButtons) {
    qtApplication();
    testing::DeliveryStation station;
    const auto today = testing::ReportStation::Today();
    station.addArea("A01", "KORAMANGALA");
    station.addRunsheet(today, {101, "A01", "Manual", 1, "ZNP", "4001"});
    station.addLines(today, 101, {"DE", "NA"}, 1);
    station.addRunsheet(today, {102, "A01", "Scanner", 1, "ZNP", "4002"});
    station.addLines(today, 102, {"DE", std::nullopt}, 2);
    // Only run sheet 102 gets out and in times; 101 has no row in the times table.
    station.addTimes(today, 102, "09:05:07", "18:30:00");
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    std::string focused;
    // Queued before the menu command runs, because a zero timer fires only once an event loop
    // turns. The lambda therefore runs inside RunMenuCommand, with the form already open, and can
    // use the test's locals by reference as long as that call has not returned.
    QTimer::singleShot(0, [&] {
        auto& screen = static_cast<frmDeliveryRunsheet&>(*station.app.findForm("frmDeliveryRunsheet"));
        // With no arguments nothing is typed: Enter alone goes through the lists, which keep what
        // they show.
        station.enterFilters();
        // Read before the wait, so that it tells where the keys left the focus.
        focused = station.driver.focusedName();
        // Lets Qt handle its pending layout and paint events before the window is grabbed.
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("delivery-report.png"), "PNG");
        EXPECT_EQ(window->windowTitle(), "Delivery Runsheet");
        // Closes the form, so that the menu command can return to the test.
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuDelvReport");
    // A default QImage is null, so this also fails when the lambda never ran.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "msgGridX");
}

TEST(DeliveryReportScreenshot, TheReturnPodReportShowsItsFiltersGridAndButtons) {
    qtApplication();
    testing::DeliveryStation station;
    const db::DateTime today = db::DateTime::date(2025, 1, 14);
    // Three lines of run sheet 501, consignments 70001 to 70003 with serials 1 to 3. They are
    // inserted here because addLines does not write the branch, area name, DRS number or return
    // date.
    for (int i = 1; i <= 3; ++i)
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, StaffCode, "
            "BranchCode, AreaName, DRSNo, ReturnPODDate, ReasonCode) "
            "VALUES (501, ?, 'BLR', ?, ?, '4001', 'ZENPUR MAIN', 'KORAMANGALA', 71, ?, 'DE')",
            {today, 70000 + i, i, today});
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    std::string focused;
    QTimer::singleShot(0, [&] {
        auto& screen = static_cast<frmReturnPODRpt&>(*station.app.findForm("frmReturnPODRpt"));
        // The focus is set outright so that the five Enters below count from a known control.
        station.driver.focus("dtpFromDate");
        for (int i = 0; i < 5; ++i) station.driver.press(ui::key::Return);
        station.driver.click("cmdShow");
        focused = station.driver.focusedName();
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("return-pod-report.png"), "PNG");
        EXPECT_EQ(window->windowTitle(), "Return POD Report.");
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuRetPODReport");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "msgReturn");
}

TEST(DeliveryReportScreenshot, TheBranchWiseReportShowsItsGridOfBranchesAndTotals) {
    qtApplication();
    testing::DeliveryStation station;
    // Has to follow the station, which opens the connection, and come before the report runs.
    common::gAdminConnection = station.station.openAdmin();
    const auto today = testing::ReportStation::Today();
    station.addRunsheet(today, {101, "A01", "Scanner", 1, "ZNP", "4001"});
    station.addRunsheet(today, {102, "A01", "Scanner", 1, "HSR", "4002"});
    // addRunsheet leaves DocumentsCount unset. Without a WHERE clause both run sheets get 8, one
    // for ZNP and one for HSR, 16 documents together.
    common::gMainConnection->execute("UPDATE RunsheetMaster SET DocumentsCount = 8");
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    std::string focused;
    QTimer::singleShot(0, [&] {
        auto& screen = static_cast<frmBranchWiseNDRpt&>(*station.app.findForm("frmBranchWiseNDRpt"));
        station.driver.click("cmdShow");
        focused = station.driver.focusedName();
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("branch-wise-report.png"), "PNG");
        // The leading space belongs to the caption and is compared too.
        EXPECT_EQ(window->windowTitle(), " Branch wise Delivery Report");
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuBranchWiseDelRpt");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "msgDel");
}

} // namespace
} // namespace despatchly::reports
