// The scanner run sheet screen in a real window, with a run sheet of 30
// scanned lines: the grid keeps its heading row at the top and shows the
// line scanned last, every row one line high, and no caption is cut.

#include "computer_station.h"
#include "manual_sheet_station.h"
#include "manual_station.h"
#include "party_station.h"
#include "scanner_station.h"

#include "runsheet/entry/frm_pickup_runsheet.h"
#include "support/qt_view.h"

#include <QScrollBar>
#include <QTableView>

namespace despatchly::testing {
namespace {

const QApplication& kQt = QtTestApplication();

class ScannerQtTest : public ScannerRunsheetTest {};

TEST_F(ScannerQtTest, ThirtyScannedLinesShowBelowTheHeadingRowAndTheLastIsInView) {
    Open();
    StartRunsheet();
    QtView view(app, driver);
    QMainWindow* window = view.window(screen());
    ASSERT_NE(window, nullptr);
    auto* grid = window->findChild<QTableView*>("msgGrid");
    ASSERT_NE(grid, nullptr);

    for (int line = 1; line <= 30; ++line) Scan("ZNP" + std::to_string(1000000 + line));
    ASSERT_EQ(screen().DocumentCount(), 30);
    const QImage shot = view.screenshot(screen(), station.folders().root(), "scanner-runsheet-30-lines.png");
    ASSERT_FALSE(shot.isNull());

    auto* heading = grid->findChild<QTableView*>("msgGrid.fixedRows");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->mapTo(grid, QPoint(0, 0)).y(), grid->frameWidth());
    EXPECT_EQ(heading->model()->index(0, 3).data().toString(), "Consign.No");
    const int lineHeight = ui::toPixels(screen().msgGrid.rowHeight(1));
    EXPECT_EQ(heading->rowHeight(0), lineHeight);
    for (int row = 1; row <= 30; ++row) ASSERT_EQ(grid->rowHeight(row), lineHeight) << "row " << row;
    const QRect last = grid->visualRect(grid->model()->index(30, 3));
    EXPECT_TRUE(grid->viewport()->rect().contains(last));
    EXPECT_EQ(grid->model()->index(30, 3).data().toString(), "1000030");
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);

    EXPECT_EQ(CaptionFaults(screen(), ScreenMetrics()), std::vector<std::string>{});
}

class ScannerPartyQtTest : public ScannerPartyTest {};

TEST_F(ScannerPartyQtTest, NoCaptionOfTheScannerPartyScreenIsCut) {
    Open();
    QtView view(app, driver);
    view.screenshot(screen(), station.folders().root(), "scanner-party.png");
    EXPECT_EQ(CaptionFaults(screen(), ScreenMetrics()), std::vector<std::string>{});
}

class ManualRunsheetQtTest : public ManualRunsheetTest {};

TEST_F(ManualRunsheetQtTest, TheManualScreenWithAStoredLineAndTheStatusFrameCutsNoCaption) {
    Open();
    EnterNumber("4711");
    WalkHeader("DE");
    Scan("ZNP1234567");
    QtView view(app, driver);
    ASSERT_FALSE(view.screenshot(screen(), station.folders().root(), "scanner-manual-runsheet.png").isNull());
    EXPECT_EQ(CaptionFaults(screen(), ScreenMetrics()), std::vector<std::string>{});
    // A consignment delivered on another run sheet, its status opened for
    // correction.
    AddSavedLine(4700, Today(), "ZNP", 7654321, "DE");
    driver.answer(ui::MsgResult::Ok);
    driver.answer(ui::MsgResult::Yes);
    Scan("ZNP7654321");
    ASSERT_TRUE(screen().Frame1.visible());
    view.screenshot(screen(), station.folders().root(), "scanner-manual-status-update.png");
    EXPECT_EQ(CaptionFaults(screen(), ScreenMetrics()), std::vector<std::string>{});
}

class ComputerQtTest : public ComputerRunsheetTest {};

TEST_F(ComputerQtTest, TheComputerScreenWithAStoredLineCutsNoCaption) {
    common::gRunsheetMode = "ScannerParty";
    runsheet::frmComputerRunSheet screen(app, printers);
    screen.show();
    StartRunsheet();
    Enter("BLR1001");
    Enter("PA");
    for (int box = 0; box < 3; ++box)
        Enter();
    Enter("BLR1002");
    ASSERT_EQ(screen.DocumentCount(), 1);
    QtView view(app, driver);
    ASSERT_FALSE(view.screenshot(screen, station.folders().root(), "computer-runsheet.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    driver.focus("txtConsignmentNo");
    driver.press(ui::key::F2);
    ASSERT_TRUE(screen.editor().fraRunsheet.visible());
    view.screenshot(screen, station.folders().root(), "computer-runsheet-edit.png");
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

class ManualSheetQtTest : public ManualSheetTest {};

TEST_F(ManualSheetQtTest, TheManualSheetWithALineAndItsEditGridCutNoCaption) {
    common::gRunsheetMode = "Manual";
    runsheet::frmManualRunSheet screen(app);
    screen.show();
    StartSheet("3001");
    KeyLine("ZNP", "1234567", "KING'S CORNER");
    ASSERT_EQ(screen.DocumentCount(), 1);
    QtView view(app, driver);
    ASSERT_FALSE(view.screenshot(screen, station.folders().root(), "manual-sheet.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    driver.press(ui::key::F2);
    ASSERT_TRUE(screen.editor().fraRunsheet.visible());
    view.screenshot(screen, station.folders().root(), "manual-sheet-edit.png");
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(ManualSheetQtTest, ThePickupWindowCutsNoCaption) {
    runsheet::frmPickupRunsheet screen(app);
    screen.show();
    QtView view(app, driver);
    ASSERT_FALSE(view.screenshot(screen, station.folders().root(), "pickup-runsheet.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
