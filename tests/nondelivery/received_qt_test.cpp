// The receiving window and the branch report in real windows, filled as an
// operator leaves them, saved as screenshots: no caption cut.

#include "received_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/frm_non_del_received_report.h"
#include "nondelivery/frm_non_delivery_reprint.h"
#include "nondelivery/letters/frm_misroute_letter.h"
#include "nondelivery/letters/frm_misroute_reprint.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Opens the screens through their menu commands, drives them to a filled state, saves a picture of
// each under the station's root folder and expects CaptionFaults to return an empty list. A modal
// screen's handler is registered with onModal before RunMenuCommand, because the handler does its
// work while that command runs. The QtView is built once the screen is filled, so the picture
// shows the final state. The reference sits at namespace scope so that the Qt application is
// obtained before a test body creates a view.
const QApplication& kQt = QtTestApplication();

class ReceivingQtTest : public ReceivingStationTest {
protected:
    void SetUp() override {
        ReceivingStationTest::SetUp();
        // The rows go in after the base SetUp, which prepares the station they are written to.
        // ABC300's MR beside ABC100's NA makes the two scanned rows differ in the grid: MISROUTE
        // and To Branch.
        AddRunsheet(1, "B01");
        AddLine(1, "ABC", 100, "NA", kReceivingDay, "9876543210");
        AddLine(1, "ABC", 300, "MR");
        AddLine(1, "ABC", 500, "NA");
    }
};

TEST_F(ReceivingQtTest, TheReceivingWindowWithItsGrids) {
    ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry& s) {
        TakeBranch(0);
        FillReceiving("CLERK", "FILE 1", "NA");
        Scan("ABC100");
        Scan("ABC300");
        driver.press(ui::key::F3);
        QtView view(app, driver);
        // ASSERT returns from the lambda, not from the test: a null picture skips the two checks
        // below, and ThroughMenu still finishes its own work.
        ASSERT_FALSE(view.screenshot(s, station.folders().root(), "branch-nondelivery-receiving.png").isNull());
        EXPECT_EQ(CaptionFaults(s, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "msgGrid");
    });
}

TEST_F(ReceivingQtTest, TheCumulativeFrame) {
    ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry& s) {
        TakeBranch(0);
        FillReceiving("CLERK", "", "NA");
        Scan("ABC100");
        driver.click("cmdCumulative");
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(s, station.folders().root(), "branch-nondelivery-cumulative.png").isNull());
        EXPECT_EQ(CaptionFaults(s, ScreenMetrics()), std::vector<std::string>{});
    });
}

TEST_F(ReceivingQtTest, TheBranchReportWithNotReceivedDocuments) {
    // Of SetUp's three lines ABC100 is now received, which leaves ABC300 and ABC500 for the
    // not-received list.
    AddReceived("B01", 1, "ABC", 100);
    common::gMainConnection->execute(
        "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID) VALUES ('A1', 'TOWN', 'B01', 1)");
    driver.onModal("frmBranchNonDelvyReport", [&](ui::Form& form) {
        auto& s = dynamic_cast<nondelivery::frmBranchNonDelvyReport&>(form);
        driver.click("optNotReceived");
        // The Returns step through the option, the date and the branch list. The later Return,
        // after cmdShow, leaves the filled grid for cmdPrint, which the focus check confirms.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(s, station.folders().root(), "branch-nondelivery-report.png").isNull());
        EXPECT_EQ(CaptionFaults(s, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdExit");
    });
    shell::RunMenuCommand(*screens, "mnu_branch_nondelivery_Report");
}

TEST_F(ReceivingQtTest, TheReprintScreensFrames) {
    struct Kind {
        const char* item;
        const char* newButton;
        const char* shot;
    };
    // Both menu items open the same form, so the handler is registered again on each pass and the
    // item's own New button brings up the frame to be pictured. The handler holds kind by
    // reference and must run within the same pass.
    for (const Kind& kind : {Kind{"mnu_NonDeliveryRemRetPrint", "cmdNew", "nd-reprint-normal.png"},
                             Kind{"mnu_NonDelivery_RefNoPrint", "cmdNewR", "nd-reprint-refno.png"}}) {
        driver.onModal("frmNonDeliveryReprint", [&](ui::Form& form) {
            driver.click(kind.newButton);
            QtView view(app, driver);
            ASSERT_FALSE(view.screenshot(form, station.folders().root(), kind.shot).isNull());
            EXPECT_EQ(CaptionFaults(form, ScreenMetrics()), std::vector<std::string>{});
            form.unload();
        });
        shell::RunMenuCommand(*screens, kind.item);
    }
}

TEST_F(ReceivingQtTest, TheMisrouteLetterAndItsReprint) {
    // This flag is shared state. It is cleared before the first menu command, so both the letter
    // and its reprint open with it false.
    common::gMainOffice = false;
    // One number fills both ReferenceNo and ConsignNo, and the receiving day fills both dates, so
    // the four values bind in the order number, day, number, day.
    for (long long number : {123457LL, 123458LL})
        common::gMainConnection->execute(
            "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, FDestination, "
            "BookingDate) VALUES (?, ?, ?, 'CHENNAI', 'Misroute', 'MADURAI', ?)",
            {number, kReceivingDay, number, kReceivingDay});
    driver.onModal("frmMisrouteLetter", [&](ui::Form& form) {
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(form, station.folders().root(), "misroute-letter.png").isNull());
        EXPECT_EQ(CaptionFaults(form, ScreenMetrics()), std::vector<std::string>{});
        form.unload();
    });
    shell::RunMenuCommand(*screens, "mnuMisRouteLetter");
    driver.onModal("frmNormalNonDelReprint", [&](ui::Form& form) {
        driver.click("cmdNew");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(form, station.folders().root(), "misroute-reprint.png").isNull());
        EXPECT_EQ(CaptionFaults(form, ScreenMetrics()), std::vector<std::string>{});
        form.unload();
    });
    shell::RunMenuCommand(*screens, "mnuMisReprint");
}

} // namespace
} // namespace despatchly::testing
