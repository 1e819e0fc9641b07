// Both pre-printed stationery screens in a real window, filled as a user
// leaves them: no caption cut, no control over another; the screenshots are
// kept for a developer to look at.

#include "preprint_station.h"

#include "runsheet/preprint/frm_bar_code_scan.h"
#include "runsheet/preprint/frm_missing_no_entry.h"
#include "runsheet/preprint/frm_runsheet_bar_code.h"
#include "runsheet/preprint/frm_rs_print.h"
#include "runsheet/preprint/frm_runsheet_no_preprint.h"
#include "runsheet/preprint/frm_runsheet_report_preprint.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Bound while the program starts, so the Qt application has been obtained before a test builds its
// fixture or a QtView.
const QApplication& kQt = QtTestApplication();

TEST_F(PreprintTest, ThePrintByNumberScreenWithARunsheetChosen) {
    AddSeries(7000, 7500);
    SetCurrent(7000);
    SaveRunsheet(12, 3);
    runsheet::frmRSPrint screen(app, printers, station.folders().root());
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    // The look-up opens inside the click on "cmdFind", so its handler is set first; the double
    // click on the first cell picks run sheet 12, the one saved.
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
    driver.click("cmdFind");
    // A fatal check: an unfilled screen could pass the layout checks below without showing
    // anything about a filled one.
    ASSERT_EQ(screen.txtRunsheetNo.text(), "12");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "runsheet-print-preprint.png").isNull());
    // Compared with an empty list rather than by size, so a failure prints the faults themselves.
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PreprintTest, TheMissingNumberScreenWithItsListing) {
    SetCurrent(1205);
    // The row carries the run date, branch ZNP and the fixture's machine PC-1, so it belongs to
    // this station's own listing.
    common::gMainConnection->execute(
        "INSERT INTO TBL_MISSING_BAR_DRSNO (TranDate, DRSNo, Branch, System_Id) VALUES (?, 7002, 'ZNP', 'PC-1')",
        {TextRunDate()});
    runsheet::frmMissingNoEntry screen(app, station.folders().root());
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    driver.click("cmdView");
    driver.click("cmdShow");
    // Number 7002 in the grid shows that New, View and Show, pressed in that order, brought up the
    // inserted row before the picture is taken.
    ASSERT_EQ(screen.msgGrid.textMatrix(1, 1), "7002");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "missing-drs-number-entry.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
    screen.unload();
}

TEST_F(PreprintTest, TheScanningScreensWithARunsheetOfTwelvePages) {
    SaveRunsheet(21, 26);
    // With whole-number division serials 1 and 2 get page 1 and serials 23 and 24 get page 12.
    // Serials 25 and 26 are left without a page; they are the two rows the second screen lists
    // below.
    common::gMainConnection->execute(
        "UPDATE RunsheetDetails SET PageNo = (SerialNo + 1) / 2 WHERE RunsheetNo = 21 AND SerialNo <= 24");
    runsheet::frmRunsheetBarCode scanning(app, station.folders().root());
    scanning.show();
    QtView view(app, driver);
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
    driver.click("cmdFind");
    ASSERT_EQ(scanning.pageRows(), 12);
    driver.click("cmdEdit");
    EXPECT_FALSE(view.screenshot(scanning, station.folders().root(), "runsheet-barcode-scanning.png").isNull());
    EXPECT_EQ(CaptionFaults(scanning, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(scanning), std::vector<std::string>{});

    runsheet::frmBarCode_Scan added(app, station.folders().root());
    added.show();
    QtView addedView(app, driver);
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
    driver.click("cmdFind");
    ASSERT_EQ(added.sp1.maxRows(), 2);
    EXPECT_FALSE(addedView.screenshot(added, station.folders().root(), "added-consignment-pages.png").isNull());
    EXPECT_EQ(CaptionFaults(added, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(added), std::vector<std::string>{});
    added.unload();
    scanning.unload();
}

TEST_F(PreprintTest, TheReprintSelectionAndPreviewOfAPartyRunsheet) {
    // Overrides the "Scanner" set by the fixture's constructor, to agree with the mode the run
    // sheet is saved under; the next fixture sets it back.
    common::gRunsheetMode = "ScannerParty";
    SaveRunsheet(12, 20, "ScannerParty");
    runsheet::frmRunsheetNoPreprint selection(app, station.folders().root());
    selection.show();
    QtView view(app, driver);
    driver.click("cmdEnter");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // the day's list
    ASSERT_EQ(selection.lstRunsheetClose.listCount(), 1);
    EXPECT_FALSE(view.screenshot(selection, station.folders().root(), "preprint-reprint-selection.png").isNull());
    EXPECT_EQ(CaptionFaults(selection, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(selection), std::vector<std::string>{});
    selection.unload();

    // The choice is put into the shared globals by hand, not picked in the list, before the
    // preview is built, whose constructor takes no run sheet number.
    common::gSelectedRunsheetNo = 12;
    common::gSelectedRunsheetDate = TextRunDate();
    runsheet::frmRunsheetReportPreprint preview(app, printers, station.folders().root());
    preview.show();
    QtView previewView(app, driver);
    driver.focus("msgGrid");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.type("1");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    // The focus proves that the keys went the whole way from the grid; had one been swallowed, the
    // picture would show some other state.
    ASSERT_EQ(driver.focusedName(), "txtFromRSNo");
    EXPECT_FALSE(previewView.screenshot(preview, station.folders().root(), "preprint-preview.png").isNull());
    EXPECT_EQ(CaptionFaults(preview, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(preview), std::vector<std::string>{});
    preview.unload();
}

} // namespace
} // namespace despatchly::testing
