// The dummy POD entry, report, empty slip and local update in real windows, filled as an operator
// leaves them: no caption is cut, and the screenshots are kept for a
// developer to look at.

#include "pod_station.h"

#include "pod/frm_dummy_pod_report.h"
#include "pod/frm_empty_pod_print.h"
#include "pod/frm_pod_create.h"
#include "pod/frm_pod_update.h"
#include "pod/frm_ret_pod_check_entry.h"
#include "pod/frm_return_pod_check.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Binding this reference calls QtTestApplication() while the program's statics are set up, before
// a test body runs. Qt needs its QApplication to exist before the first widget is made.
const QApplication& kQt = QtTestApplication();

class PodQtTest : public PodStation {
protected:
    // Hides PodStation::Enter for the tests of this class and makes the same two driver calls.
    // With the default empty text the step comes down to the Return, which passes a box without
    // typing into it.
    void Enter(const std::string& typed = "") {
        driver.type(typed);
        driver.press(ui::key::Return);
    }
};

TEST_F(PodQtTest, TheEntryScreenInTheMiddleOfAnEntry) {
    // Set after SetUp has reset the shared state and before the screen is built. TearDown resets
    // the state again, so the mode doesn't reach the next test.
    common::gDummyPodMode = true;
    pod::frmPodCreate screen(app, printers);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    Enter();
    Enter("ABC");
    Enter("1.5");
    Enter("2+3");
    Enter("778900");
    // The empty third string is a bare Return, so one line between MG ROAD and RECEIVER LTD stays
    // blank, as in a short address.
    for (const char* line : {"SENDER CO", "MG ROAD", "", "RECEIVER LTD", "PARK ST"})
        Enter(line);
    driver.click("cmdReprint");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "dummy-pod-entry.png").isNull());
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // captions at fault.
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PodQtTest, TheReportWithTwoRecords) {
    common::gMonthDatabase = "ZNPMAR24";
    // Both rows are alike but for the number. PodDate is bound as a plain day, while CreateDate
    // also carries the time 09:05:07.
    for (long long number : {5001, 5002})
        common::gMainConnection->execute(
            "INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, ToAddress1, ToAddress2, "
            "CreateDate, Weight, NoOfPcs, BranchCode) VALUES (?, 'ABC', ?, 'SENDER CO', 'MG ROAD', 'RECEIVER LTD', "
            "'PARK ST', ?, 1.5, '2+3', 'B01')",
            {db::DateTime::date(2024, 3, 7), number, db::DateTime::dateTime(2024, 3, 7, 9, 5, 7)});
    pod::frmDummyPodReport screen(app, printers, {});
    screen.show();
    QtView view(app, driver);
    driver.focus("dtpFromDate");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    Enter();
    driver.press(ui::key::Return);
    // "REC" is the beginning of RECEIVER LTD, which both seeded rows have as ToAddress1.
    Enter("REC");
    driver.click("cmdShow");
    // The two records take up ten grid rows. An ASSERT ends the test on another count, so no
    // picture of a wrong list is kept.
    ASSERT_EQ(screen.msgGrid.rows(), 10);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "dummy-pod-report.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PodQtTest, TheEmptySlipScreen) {
    pod::frmEmptyPODPrint screen(app, printers);
    screen.show();
    QtView view(app, driver);
    // No key has been pressed yet, so this is the focus the screen takes by itself when shown.
    EXPECT_EQ(driver.focusedName(), "cmdPrint");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "empty-pod-print.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PodQtTest, TheLocalUpdateAfterShow) {
    // Each number gets a booking with status 'N' and a run sheet line whose POD came back on 7
    // March, the day SetUp gives the driver's clock. The dates on the screen are left as they
    // open, so the rows have to suit that day.
    for (long long number : {9001, 9002}) {
        common::gMainConnection->execute("INSERT INTO Invoice (ConsignmentNo, DeliveryStatus) VALUES (?, 'N')",
                                         {number});
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, ReturnPODDate, "
            "PODScanTime, ReasonCode) VALUES (3, ?, 'ZNP', ?, ?, ?, '10:15:00', 'DE')",
            {db::DateTime::date(2024, 3, 6), number, number, db::DateTime::date(2024, 3, 7)});
    }
    pod::frmPODUpdate screen(app, printers, {});
    screen.show();
    QtView view(app, driver);
    driver.click("cmdShow");
    // Four rows are the heading, 9001, 9002 and the blank row that closes the list.
    ASSERT_EQ(screen.msgGrid.rows(), 4);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "local-pod-update.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PodQtTest, TheReturnPodEntryAfterTwoScans) {
    using namespace std::chrono;
    // Moves the clock from SetUp's 09:05:07 to 15:00 the same day, before the screen is built, so
    // the times entered below lie in the past.
    driver.clock().setNow(local_days{year{2024} / 3 / 7} + hours{15});
    common::gBranchCode = "B01";
    // SetUp opens `admin` for the fixture's own statements. The shared connection is a second one,
    // opened here for code that reads the global.
    common::gAdminConnection = station.openAdmin();
    // Deleting first leaves one B01 row with a known name, whatever the admin database held
    // before.
    admin->execute("DELETE FROM BranchMaster WHERE BranchCode = 'B01'");
    admin->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B01', 'CENTRAL BRANCH')");
    const db::DateTime day = db::DateTime::date(2024, 3, 7);
    auto& month = *common::gMainConnection;
    month.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID) VALUES ('AR1', 'NORTH ZONE', 1)");
    month.execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DE', 'DELIVERED')");
    month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, Contact_Name, "
                  "LoadDetails) VALUES (345, ?, 'B01', 'AR1', 'RAVI', 1)",
                  {day});
    // Three consignments go on the sheet and two are scanned below, so the picture shows an entry
    // still under way with ABC125 open.
    for (long long number : {123, 124, 125})
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "BranchCode, Bar_RSNo, EntryTime) VALUES (345, ?, 'AR1', 'ABC', ?, 'B01', 9001, '09:15:20')",
                      {day, number});
    pod::frmRetPODCheckEntry screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    Enter();
    Enter();
    Enter("OPER1");
    Enter("345");
    // 14:00 falls between the lines' EntryTime of 09:15:20 and the clock's 15:00.
    screen.dtpPTime.userSetValue(local_days{year{2024} / 3 / 7} + hours{14});
    Enter();
    Enter();
    Enter("DE");
    // A scanned code is the origin followed by the consignment number: ABC123 is the line seeded
    // with Origin 'ABC' and ConsignmentNo 123.
    Enter("ABC123");
    Enter("ABC124");
    ASSERT_EQ(screen.lblSerialNo.caption(), "2");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "return-pod-entry.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    // The same window is pictured a second time, because this button brings up other controls
    // whose captions need the same check.
    driver.click("cmdChange");
    EXPECT_EQ(driver.focusedName(), "dtpCRunsheet");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "return-pod-change-frame.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PodQtTest, TheOlderReturnPodEntryWithTheGridSelected) {
    common::gMachineId = "COUNTER-2";
    SeedReturnPodStation();
    pod::frmReturnPODCheck screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    Enter();
    Enter("B01");
    Enter();
    Enter();
    Enter("RAVI");
    Enter("NORTH");
    Enter();
    Enter("5");
    Enter("345");
    Enter("ABC101");
    Enter("ABC102");
    // ABC102 is entered a second time. The serial label checked below still reads "2", so a
    // repeated scan adds no line.
    Enter("ABC102");
    // Typed without a Return, so the box still holds an unfinished code when the picture is taken.
    driver.type("ABC1");
    ASSERT_EQ(screen.lblSerialNo.caption(), "2");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "older-return-pod-entry.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    // F3 takes the focus from the consignment box to the grid, and the second picture shows the
    // grid in that state.
    driver.press(ui::key::F3);
    EXPECT_EQ(driver.focusedName(), "msgGrid");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "older-return-pod-grid.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
