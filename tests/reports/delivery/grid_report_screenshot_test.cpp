// The run sheet log, weight-wise, delivery points and misroute details
// reports opened by their menu items in a real Qt window (the offscreen
// platform under the test runner), their grids filled, saved as
// screenshots.

#include "delivery_station.h"
#include "platform/db/connection.h"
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
    const char* item;
    const char* form;
    const char* caption;
    const char* file;
    std::function<void(ui::headless::Driver&)> keys;
    const char* focused;
};

// A day of lines: misrouted, delivered, weighed, with their log columns,
// and the return-POD headers of their run sheets.
void aDay(testing::DeliveryStation& station) {
    const db::DateTime today = testing::DateOf(testing::ReportStation::Today());
    station.addArea("A01", "KORAMANGALA");
    station.addRunsheet(testing::ReportStation::Today(), {1001});
    for (int i = 1; i <= 6; ++i)
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, AreaName, Origin, ConsignmentNo, "
            "SerialNo, ReasonCode, RunsheetMode, EntryTime, BranchCode, CreateUser, CreateDate, MachineId, Weight, "
            "StaffCode) VALUES (1001, ?, 'A01', 'KORAMANGALA', 'BLR', ?, ?, ?, 'Scanner', ?, 'ZNP', 'RAVI', ?, "
            "'COUNTER-1', ?, '4001')",
            {today, 80000 + i % 3, i, std::string(i <= 3 ? "MR" : "DE"),
             "10:0" + std::to_string(i) + ":00:000", *db::DateTime::parse("2025-01-14 10:00:00"),
             db::Decimal(1000 * i + 250, 3)});
    for (int i = 1; i <= 3; ++i)
        common::gMainConnection->execute(
            "INSERT INTO tab_ReturnPODMaster (RunsheetDate, BranchCode, StaffName, DlyAreaName, RSNo, "
            "LastDelvyTime, DelvyPoint) VALUES (?, 'ZNP', 'MANI', 'KORAMANGALA', ?, '2025-01-14 17:30:00', ?)",
            {today, 1000 + i, 10 + i});
}

TEST(GridReportScreenshot, TheFourScreensShowTheirFilledGrids) {
    testing::QtTestApplication();
    const Shot shots[] = {
        {"mnu_RS_log", "frmRSLog_Rpt", "Runsheet Log Report.", "runsheet-log-report.png",
         [](ui::headless::Driver& driver) {
             driver.press(ui::key::Return);
             driver.click("cmdShow");
         },
         "cmdShow"},
        {"mnu_Report_RS_Weight", "frmRunReport", "Runsheet Weighted Consignment No. Report",
         "weight-wise-report.png", [](ui::headless::Driver& driver) { driver.click("cmdShow"); }, "msgGrid"},
        {"mnu_Delvy_Report", "frmDelvyPointReport", "Delivery Points Report.", "delivery-points-report.png",
         [](ui::headless::Driver& driver) { driver.click("cmdShow"); }, "cmdShow"},
        {"mnu_misroute_Reprot", "frmMisrouteDet_Rpt", "Misroute Documents details Report.",
         "misroute-details-report.png", [](ui::headless::Driver& driver) { driver.click("cmdShow"); }, "cmdShow"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.form);
        testing::DeliveryStation station;
        aDay(station);
        qtui::QtFrontEnd frontEnd(station.app);
        QImage shot;
        std::string focused;
        QTimer::singleShot(0, [&] {
            ui::Form& screen = *station.app.findForm(s.form);
            s.keys(station.driver);
            focused = station.driver.focusedName();
            QTest::qWait(50);
            QMainWindow* window = frontEnd.windowOf(screen)->window();
            shot = window->grab().toImage();
            shot.save(QDir::current().filePath(s.file), "PNG");
            EXPECT_EQ(window->windowTitle().toStdString(), s.caption);
            screen.unload();
        });
        shell::RunMenuCommand(station.screens, s.item);
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(focused, s.focused);
    }
}

} // namespace
} // namespace despatchly::reports
