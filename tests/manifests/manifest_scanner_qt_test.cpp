// The incoming document manifest screen in a real window with a manifest
// of more lines than its grid shows at once (newest first): the heading row stays, the line
// scanned last is in view, and no caption is cut.

#include "manifests/frm_inc_manifest_scanner.h"

#include "manifest_station.h"
#include "support/qt_view.h"

#include <QTableView>
#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

using namespace ui::key;

const QApplication& kQt = testing::QtTestApplication();

TEST(DocumentScannerQtTest, TheGridShowsItsHeadingAndTheLastScanAndNoCaptionIsCut) {
    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    frmIncManifestScanner screen{fixture.app};
    screen.show();
    testing::QtView view(fixture.app, driver);
    EXPECT_EQ(testing::CaptionFaults(screen, testing::ScreenMetrics()), std::vector<std::string>{});

    testing::EnterDocumentHeader(driver, "40");
    for (int line = 1; line <= 25; ++line) {
        driver.type("BLR1234567" + std::to_string(10 + line));
        driver.press(Return);
    }
    ASSERT_TRUE(driver.prompts().empty());
    const QImage shot = view.screenshot(screen, fixture.station.folders().root(), "incoming-document-manifest.png");
    ASSERT_FALSE(shot.isNull());

    auto* grid = view.window(screen)->findChild<QTableView*>("msgGrid");
    ASSERT_NE(grid, nullptr);
    auto* heading = grid->findChild<QTableView*>("msgGrid.fixedRows");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->mapTo(grid, QPoint(0, 0)).y(), grid->frameWidth());
    // The line scanned last, wherever the screen lists it, is in view.
    int last = -1;
    for (int row = 1; row < screen.msgGrid.rows(); ++row)
        for (int col = 0; col < screen.msgGrid.cols(); ++col)
            if (screen.msgGrid.textMatrix(row, col) == "123456735") last = row;
    ASSERT_GT(last, 0);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(last, 2))));
    for (int row = 1; row < screen.msgGrid.rows(); ++row)
        ASSERT_EQ(grid->rowHeight(row), ui::toPixels(screen.msgGrid.rowHeight(row))) << "row " << row;
    EXPECT_EQ(testing::CaptionFaults(screen, testing::ScreenMetrics()), std::vector<std::string>{});
}

} // namespace
} // namespace despatchly::manifests
