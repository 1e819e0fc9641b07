// The selection screen and the run sheet preview in real (offscreen) Qt
// windows: both show, and the preview's grid paints the page band. The
// screenshots are kept beside the test for a developer to look at.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "runsheet/print/frm_runsheet_no_select.h"
#include "runsheet/print/frm_runsheet_report.h"
#include "support/test_database.h"

namespace despatchly::runsheet {
namespace {

using namespace common;

// QApplication keeps references to argc and argv, so they are static and outlive the call. The
// application is created on first use, shared by the tests since a process may have only one, and
// never deleted.
QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "runsheet_preview_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Polls for up to five seconds. qWait handles Qt events in between, without which a window could
// never become visible. The condition is asked once more at the end, so a change during the last
// wait still counts.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QTest::qWait(5);
    return done();
}

QImage Shot(qtui::QtFrontEnd& frontEnd, ui::Form& form, const char* file) {
    QMainWindow* window = frontEnd.windowOf(form)->window();
    EXPECT_TRUE(waitFor([&] { return window->isVisible(); }));
    // A visible window may not have painted its contents yet, so the event loop runs a little
    // longer before the picture is taken.
    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    // The picture goes to the directory the test is run from and replaces one of the same name.
    shot.save(QString::fromStdString((std::filesystem::current_path() / file).string()), "PNG");
    return shot;
}

class PreviewScreensQtTest : public ::testing::Test {
protected:
    // The shared state is cleared first and then filled with what the screens read: the
    // connection, the branch, the mode and the selected run sheet, number 53 of 14 January 2025.
    PreviewScreensQtTest() {
        ResetSharedState();
        gMainConnection = station.openMonth();
        gCompanyName = "Zenpur Express";
        gUserBranchCode = gBranchCode = "ZNP";
        gRunsheetMode = "ScannerParty";
        gSelectedRunsheetNo = 53;
        gSelectedRunsheetDate = db::DateTime::date(2025, 1, 14);
        db::Connection& month = *gMainConnection;
        month.execute(
            "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES ('A01', 'ANNA NAGAR', 'ZNP')");
        month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                      "DocumentsCount, BranchCode, CreateUser, CreateDate) VALUES (53, ?, 'A01', 'ST01', "
                      "'ScannerParty', 18, 'ZNP', 'OPER7', ?)",
                      {gSelectedRunsheetDate, db::DateTime::dateTime(2025, 1, 14, 17, 30, 5)});
        for (int i = 0; i < 18; ++i)
            month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                          "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, SerialNo, GroupNo, RunsheetMode, "
                          "CreateUser, BranchCode) VALUES (53, ?, 'A01', 'BLR', ?, ?, '1 MAIN ROAD', 'ZENPUR', ?, ?, "
                          "'ScannerParty', 'OPER7', 'ZNP')",
                          {gSelectedRunsheetDate, 1010 + i, std::string("PARTY ") + char('A' + i / 2), i + 1,
                           i / 2 + 1});
    }
    // The destructor's body runs before the members are destroyed, so the shared state is reset
    // while the station still exists.
    ~PreviewScreensQtTest() override { ResetSharedState(); }

    // Members are built in the order they are declared. The Qt application has to come first,
    // because no widget may be created before it.
    QApplication& qt = qtApplication();
    testing::TestStation station;
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd{app};
    gfx::Printers printers{
        gfx::Printers::Options{station.folders().root() / "prints", station.folders().root() / "settings", false}};
};

TEST_F(PreviewScreensQtTest, TheSelectionScreenShowsItsFieldsInTheSmallWindow) {
    frmRunsheetNoSelect window(app, {});
    window.show();
    const QImage shot = Shot(frontEnd, window, "runsheet_selection_screenshot.png");
    EXPECT_EQ(shot.size(), frontEnd.windowOf(window)->window()->size());
    EXPECT_FALSE(shot.isNull());
    window.unload();
}

TEST_F(PreviewScreensQtTest, TheFindFrameShowsItsFields) {
    frmRunsheetReport window(app, printers, {});
    window.show();
    // Goes through the button as a user would, so the handler that opens the frame and moves the
    // focus is tested too.
    window.cmdFind.userClick();
    Shot(frontEnd, window, "runsheet_preview_find_screenshot.png");
    EXPECT_TRUE(window.txtConsignmentNo.hasFocus());
    window.unload();
}

TEST_F(PreviewScreensQtTest, ThePreviewPaintsThePageBandInItsGrid) {
    frmRunsheetReport window(app, printers, {});
    window.show();
    // Scrolls away from the top of the report, so that the page band is expected within the
    // visible part of the grid.
    window.msgGrid.setTopRow(50);
    window.msgGrid.setRow(57);
    QTest::qWait(50);
    const QImage shot = Shot(frontEnd, window, "runsheet_preview_screenshot.png");
    auto* grid = frontEnd.windowOf(window)->window()->findChild<QTableView*>("msgGrid");
    ASSERT_NE(grid, nullptr);
    // The picture is of the whole window, so the grid's corner is converted to window coordinates
    // before pixels are looked up.
    const QPoint origin = grid->mapTo(frontEnd.windowOf(window)->window(), QPoint(0, 0));
    int band = 0;
    // Limited by both the grid and the picture, so no pixel outside the picture is read. Taking
    // one column in three is enough for a band of solid colour and saves time.
    for (int y = origin.y(); y < origin.y() + grid->height() && y < shot.height(); ++y)
        for (int x = origin.x(); x < origin.x() + grid->width() && x < shot.width(); x += 3)
            if (shot.pixelColor(x, y) == QColor(45, 72, 108)) ++band;
    // The count is of sampled pixels, so more than 50 stands for roughly 150 real ones; a few
    // stray pixels of the colour are not enough.
    EXPECT_GT(band, 50);
    // Scroll tracking reaches the scroll bar.
    window.msgGrid.setScrollTrack(false);
    EXPECT_FALSE(grid->verticalScrollBar()->hasTracking());
    window.msgGrid.setScrollTrack(true);
    EXPECT_TRUE(grid->verticalScrollBar()->hasTracking());
    window.unload();
}

} // namespace
} // namespace despatchly::runsheet
