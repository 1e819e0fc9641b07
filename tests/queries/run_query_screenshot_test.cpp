// The query screens opened by their menu commands in a real Qt window (the
// offscreen platform under the test runner), filled; saved as screenshots.

#include "nd_report_station.h"
#include "query_station.h"
#include "platform/db/connection.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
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

TEST(RunQueryScreenshot, TheFourGridsAfterAnOriginFill) {
    // Qt widgets need an application object, so this comes before the front end and its windows.
    testing::QtTestApplication();
    testing::NDReportStation station;
    RegisterQueryScreens();
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DL', 'DELIVERED')");
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR')");
    // This one row serves two grids: its run sheet columns fill the upper list, and its branch,
    // return date and DRS number make it a returned line as well.
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, LoadDetails, RunsheetPrintStatus, BranchCode, ReasonCode, ReturnPODDate, DRSNo, AreaName) "
        "VALUES (11, ?, 'A1', 'S7', 'ABC', 4455, 3, 'Scanner', 1, 1, 'ZNP', 'DL', ?, 501, 'GANDHI NAGAR')",
        {db::DateTime::date(2025, 1, 5), db::DateTime::date(2025, 1, 7)});
    gMainConnection->execute(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Status, "
        "Remarks) VALUES (?, 21, 'OTC1', 'ABC', 4455, 1, 'NORMAL', 'OK')",
        {db::DateTime::date(2025, 1, 3)});
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, RemainderNo, ReasonCode, "
        "ToAddr1, ToAddr3, FromAddr1) VALUES (1, ?, 4455, 'ABCPUR', 'Remainder', 2, 'DL', '12 TEMPLE ST', 'ZENPUR', "
        "'SENDER')",
        {db::DateTime::date(2025, 1, 6)});
    // The front end is built on the station's application before the menu command opens the
    // screen, and being declared later it is destroyed before the station.
    qtui::QtFrontEnd frontEnd(station.app);
    // The results live outside the callback because the screen is unloaded before they are
    // checked.
    QImage shot;
    std::string focused;
    // The timer is queued before the menu command is run. The callback has to fire while that
    // command is still showing the screen, since the picture is checked as soon as the command
    // returns.
    QTimer::singleShot(0, [&] {
        ui::Form& screen = *station.app.findForm("frmRunQuery");
        station.driver.type("4455");
        station.driver.press(ui::key::Return);
        // The first Enter accepts the number and moves to the origin list; this one accepts the
        // origin, fills the grids and moves on to the date list.
        station.driver.press(ui::key::Return);
        focused = station.driver.focusedName();
        // Waiting runs the event loop for 50 ms, which lets pending layout and paint events finish
        // before the window is grabbed.
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("run-query.png"), "PNG");
        // EXPECT is used and not ASSERT, because a fatal failure would return from the callback
        // before the unload below and leave the screen open.
        EXPECT_EQ(window->windowTitle().toStdString(), "Consignment Wise Report");
        // Unloading closes the screen, so that the menu command can come back to the test.
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuRunsheetQuery");
    // The image is still null if the callback did not run or the grab gave nothing.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "cboRSDate");
}

TEST(ManifestQueryScreenshot, TheGridAfterShowInPrintMode) {
    testing::QtTestApplication();
    testing::ReportStation station;
    RegisterQueryScreens();
    // Three lines of manifest 21 are added, with consignments 4455001 to 4455003 and serials 1 to
    // 3.
    for (int serial = 1; serial <= 3; ++serial)
        gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, "
            "Status, Remarks, BranchCode, CreateUser, CreateDate) "
            "VALUES (?, 21, 'OTC', 'BLR', ?, ?, 0.5, 'NORMAL', 'OK', 'ZNP', 'ADMIN', ?)",
            {db::DateTime::date(2025, 1, 14), 4455000 + serial, serial,
             db::DateTime::dateTime(2025, 1, 14, 9, 30, 0)});
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    std::string focused;
    QTimer::singleShot(0, [&] {
        ui::Form& screen = *station.app.findForm("frmManifestQuery");
        // Seven Enters walk the filters, the two dates and the five lists, without changing what
        // the form starts with.
        for (int enter = 0; enter < 7; ++enter) station.driver.press(ui::key::Return);
        // Showing the rows moves the focus into the grid, which is why it is read after the click
        // and expected to be msgManifest.
        station.driver.click("cmdShow");
        focused = station.driver.focusedName();
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("manifest-query.png"), "PNG");
        EXPECT_EQ(window->windowTitle().toStdString(), "Manifest Details - Query");
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnuIncMFRpt");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(focused, "msgManifest");
}

// Opens the screen of `item` in a Qt window, runs `script` on it, saves the
// window as `file` and answers its caption and the focused control.
struct Shot {
    std::string caption;
    std::string focused;
    // Starts as false, so a callback that never runs shows up as a failed expectation in the
    // caller.
    bool saved = false;
};
// The caller's script runs once the screen is open and before anything is read from it, so the
// focus in the result is the one the script leaves behind. Item and form must belong together: the
// form is looked up by name and used at once.
Shot ShootScreen(testing::ReportStation& station, const char* item, const char* form, const char* file,
                 const std::function<void()>& script) {
    qtui::QtFrontEnd frontEnd(station.app);
    Shot shot;
    QTimer::singleShot(0, [&] {
        ui::Form& screen = *station.app.findForm(form);
        script();
        shot.focused = station.driver.focusedName();
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        const QImage image = window->grab().toImage();
        // The null test comes first, so an empty image is not written; a failed write gives false
        // as well.
        shot.saved = !image.isNull() && image.save(QDir::current().filePath(file), "PNG");
        // The caption is read while the window still stands, that is, before the unload.
        shot.caption = window->windowTitle().toStdString();
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, item);
    return shot;
}

TEST(ConsignmentQueriesScreenshot, TheRunSheetAndNonDeliveryPanesAndTheDatedFields) {
    testing::QtTestApplication();
    testing::QueryStation station;
    // Supplies both panes at once: two run sheet lines for the upper part, an action and a post
    // card for the non-delivery part.
    station.twoRunsheets();
    const Shot grids = ShootScreen(station, "mnu_ConsignmentWiseGridQuery", "frmConsignWiseGridQuery",
                                   "consign-wise-grid-query.png", [&] {
                                       station.driver.type("4455");
                                       station.driver.press(ui::key::Return);
                                       // After the second Enter the focus is back in the number
                                       // box, as checked below.
                                       station.driver.press(ui::key::Return);
                                   });
    EXPECT_TRUE(grids.saved);
    EXPECT_EQ(grids.caption, "Consignment Wise Report");
    EXPECT_EQ(grids.focused, "txtConsignMentNo");
    // Set between the two shots, so the first screen opens before the change and the second one
    // after it.
    common::gMainOffice = false;
    const Shot dated = ShootScreen(station, "mnuConsignWiseQuery", "frmConsignWiseQuery", "consign-wise-query.png",
                                   [&] {
                                       // The date goes in before the number. 6 January is the day
                                       // of the second run sheet and of the action, so the form
                                       // has rows to show.
                                       station.driver.setDate("dtpDate", testing::ReportStation::At(
                                                                             testing::NDReportStation::Jan(6)));
                                       station.driver.press(ui::key::Return);
                                       station.driver.type("4455");
                                       station.driver.press(ui::key::Return);
                                       station.driver.press(ui::key::Return);
                                   });
    EXPECT_TRUE(dated.saved);
    EXPECT_EQ(dated.caption, "Runsheet -  Query Form");
    EXPECT_EQ(dated.focused, "dtpDate");
}

TEST(NDSearchScreenshot, TheGridOfRecordBlocks) {
    testing::QtTestApplication();
    testing::QueryStation station;
    // The counter runs through three columns: the first record has reference 5001, consignment 41
    // and remainder 1, the last 5003, 43 and 3.
    for (int i = 1; i <= 3; ++i)
        gMainConnection->execute(
            "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
            "FromAddr1, FromAddr2, ToAddr1, ToAddr3, ReasonCode, Status, RemainderNo) "
            "VALUES (?, ?, ?, 'MUMBAI', 'B01', ?, 'SHREE TRADERS', 'PUNE', 'ABC LTD', 'MG ROAD', 'DA', 'Remainder', ?)",
            {5000 + i, db::DateTime::date(2025, 1, 10), 40 + i, db::DateTime::date(2025, 1, 8), i});
    const Shot shot = ShootScreen(station, "MNU_NONDELIVERY_QUERY", "frmNDSearch", "nd-search.png", [&] {
        // Only the start date is set, well before the records of 10 January; the end date is
        // passed with Enter as it stands.
        station.driver.setDate("dtpFromDate", testing::ReportStation::At(testing::NDReportStation::Jan(1)));
        station.driver.press(ui::key::Return);
        station.driver.press(ui::key::Return);
        station.driver.focus("txtName");
        // The letters begin SHREE TRADERS, the sender on all three records. No Enter follows, so
        // the focus stays in the name box.
        station.driver.type("SH");
    });
    EXPECT_TRUE(shot.saved);
    EXPECT_EQ(shot.caption, "Non Delivery Query");
    EXPECT_EQ(shot.focused, "txtName");
}

} // namespace
} // namespace despatchly::queries
