// The run sheet log, weight-wise, delivery points, misroute details,
// area-wise delivery, return POD cumulative (both modes), return POD count
// by branch and non-delivered documents reports opened by their menu items
// in a real Qt window (the offscreen platform under the test runner), their
// grids filled, saved as screenshots.

#include "delivery_station.h"
#include "platform/db/connection.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
#include "shell/menu_commands.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <span>

namespace despatchly::reports {
namespace {

// One screen to shoot: how to open it, what to press and what to expect. `item` and `form` are
// separate because two menu items may open the same form, and `file` is then what keeps their
// pictures apart.
struct Shot {
    const char* item;
    const char* form;
    const char* caption;
    const char* file;
    // Pressed while the form is open, before the focus is read and the window grabbed.
    std::function<void(ui::headless::Driver&)> keys;
    const char* focused;
};

// A day of lines: misrouted, delivered, weighed, with their log columns,
// and the return-POD headers of their run sheets.
void aDay(testing::DeliveryStation& station) {
    const db::DateTime today = testing::DateOf(testing::ReportStation::Today());
    station.addArea("A01", "KORAMANGALA");
    // Only the number is given; area A01, mode Scanner, load 1, branch ZNP and staff 4001 come
    // from the defaults.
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
    // Headers for run sheets 1001 to 1003 with delivery points 11 to 13; of these only 1001 has
    // lines.
    for (int i = 1; i <= 3; ++i)
        common::gMainConnection->execute(
            "INSERT INTO tab_ReturnPODMaster (RunsheetDate, BranchCode, StaffName, DlyAreaName, RSNo, "
            "LastDelvyTime, DelvyPoint) VALUES (?, 'ZNP', 'MANI', 'KORAMANGALA', ?, '2025-01-14 17:30:00', ?)",
            {today, 1000 + i, 10 + i});
}

// A day of two branches: run sheets in two areas with delivered and
// returned lines, their return-POD headers and the older entry's returns.
void aPodDay(testing::DeliveryStation& station) {
    using common::gAdminConnection;
    using common::gMainConnection;
    const db::DateTime today = testing::DateOf(testing::ReportStation::Today());
    // The PODs come back the day after the run sheets, so a report that takes one date for the
    // other finds different rows.
    const db::DateTime tomorrow = testing::DateOf(testing::ReportStation::Today() + std::chrono::days{1});
    // Must be set before the branch insert below, which goes through it.
    gAdminConnection = station.station.openAdmin();
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('ZNP', 'ZENPUR MAIN'), "
                              "('HSR', 'HOSUR ROAD')");
    station.addArea("A01", "KORAMANGALA");
    station.addArea("A02", "INDIRANAGAR");
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('NA', 'NOBODY AVAILABLE')");
    // Runs 101 and 102 fall to branch ZNP by default, and 201 is given to HSR.
    station.addRunsheet(testing::ReportStation::Today(), {101, "A01"});
    station.addRunsheet(testing::ReportStation::Today(), {102, "A02"});
    station.addRunsheet(testing::ReportStation::Today(), {201, "A01", "Scanner", 1, "HSR"});
    for (int i = 1; i <= 6; ++i)
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, AreaName, Origin, ConsignmentNo, "
            "SerialNo, ReasonCode, BranchCode, DRSNo, ReturnPODDate, PODScanTime) "
            "VALUES (?, ?, ?, ?, 'BLR', ?, ?, ?, ?, 71, ?, '17:30:05:120')",
            {i <= 3 ? 101 : i <= 5 ? 102 : 201, today, std::string(i <= 3 || i == 6 ? "A01" : "A02"),
             std::string(i <= 3 || i == 6 ? "KORAMANGALA" : "INDIRANAGAR"), 80000 + i, i,
             std::string(i % 2 ? "DE" : "NA"), std::string(i == 6 ? "HOSUR ROAD" : "ZENPUR MAIN"), tomorrow});
    // The totals are set by hand as 5, 6 and 7 and not counted from the lines: 11 for ZENPUR MAIN
    // over two areas and 7 for HOSUR ROAD.
    for (int i = 1; i <= 3; ++i)
        gMainConnection->execute(
            "INSERT INTO tab_ReturnPODMaster (ReturnPODDate, RunsheetDate, BranchCode, DlyAreaName, TotDocs, RSNo) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {tomorrow, today, std::string(i == 3 ? "HOSUR ROAD" : "ZENPUR MAIN"),
             std::string(i == 2 ? "INDIRANAGAR" : "KORAMANGALA"), 4 + i, 100 + i});
    // A return row has no branch of its own. It reaches one through DelyId, 1 for ZNP and 2 for
    // HSR, so each branch gets one return.
    for (int i = 1; i <= 2; ++i) {
        gMainConnection->execute("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, ?, ?)",
                                 {i, std::string(i == 1 ? "ZNP" : "HSR"), std::string("AREA ") + std::to_string(i)});
        gMainConnection->execute("INSERT INTO ReturnPOD (ReturnDate, DelyId, Origin, RunSheetNo, ConsignmentNo, "
                                 "SerialNo) VALUES (?, ?, 'BLR', 501, ?, ?)",
                                 {today, i, 40000 + i, i});
    }
}

// Each screen opened by its menu item on a station `fill` fills, its keys
// pressed, saved as a screenshot: its caption, the control with the focus,
// every caption fitting its control and no control on another.
void ShootEach(std::span<const Shot> shots, void (*fill)(testing::DeliveryStation&)) {
    // Each shot has its own station and front end, so no screen sees rows or settings left by the
    // one before.
    for (const Shot& s : shots) {
        // Names the form in any failure below, since the same checks run for the whole table.
        SCOPED_TRACE(s.form);
        testing::DeliveryStation station;
        // The rows have to be in place before the keys click Show.
        fill(station);
        qtui::QtFrontEnd frontEnd(station.app);
        QImage shot;
        std::string focused;
        // Fires once the menu command below turns the event loop, when the form is open and
        // findForm can answer it.
        QTimer::singleShot(0, [&] {
            ui::Form& screen = *station.app.findForm(s.form);
            s.keys(station.driver);
            focused = station.driver.focusedName();
            QTest::qWait(50);
            QMainWindow* window = frontEnd.windowOf(screen)->window();
            shot = window->grab().toImage();
            shot.save(QDir::current().filePath(s.file), "PNG");
            EXPECT_EQ(window->windowTitle().toStdString(), s.caption);
            // Comparing with an empty list, and not just testing for emptiness, makes a failure
            // print the faults found.
            EXPECT_EQ(testing::CaptionFaults(screen, testing::ScreenMetrics()), std::vector<std::string>{});
            EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
            // Comes last, because the checks above still use the screen, and lets the menu command
            // return.
            screen.unload();
        });
        shell::RunMenuCommand(station.screens, s.item);
        // A fatal check leaves this function, so the remaining shots are skipped when one screen
        // was never grabbed.
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(focused, s.focused);
    }
}

TEST(GridReportScreenshot, TheFourScreensShowTheirFilledGrids) {
    testing::QtTestApplication();
    // Show leaves the focus on its button in three of these screens; only the weight-wise report
    // moves it to the grid.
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
    ShootEach(shots, aDay);
}

TEST(GridReportScreenshot, TheReturnPodAndDeliveryCountScreensShowTheirFilledGrids) {
    testing::QtTestApplication();
    // Captures nothing, so it can serve as the keys of the four screens that need only Show.
    const auto show = [](ui::headless::Driver& driver) { driver.click("cmdShow"); };
    const Shot shots[] = {
        {"mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt", " Area wise Delivery Report", "area-wise-report.png",
         [](ui::headless::Driver& driver) {
             // This report is shown for a chosen branch: ZNP, one of the two that aPodDay enters
             // in BranchMaster.
             driver.focus("dtpFromDate");
             driver.press(ui::key::Return);
             driver.pick("cboBCode", "ZNP");
             driver.press(ui::key::Return);
             driver.click("cmdShow");
         },
         "msgDel"},
        {"mnuRetAreaWise", "frmReturnPODCumulativeRpt", "Return POD Cumulative Report",
         "return-pod-cumulative-area.png", show, "msgReturnPOD"},
        {"mnuBranchWiseRpt", "frmReturnPODCumulativeRpt", "Return POD Cumulative Report",
         "return-pod-cumulative-branch.png", show, "msgReturnPOD"},
        {"mnuReturnPODCumulativeReport", "frmRetunPODReport", "Return POD Cumulative Reprt",
         "return-pod-count-by-branch.png", show, "msgRunsheet"},
        {"mnuNonDelDocsReport", "frmNonDelDocsRpt", " Non Delivered Docs Report ", "non-delivered-docs-report.png",
         show, "msgDel"},
    };
    // The two cumulative rows open one form with one caption; the menu item they come from is the
    // difference, hence a picture for each.
    ShootEach(shots, aPodDay);
}

} // namespace
} // namespace despatchly::reports
