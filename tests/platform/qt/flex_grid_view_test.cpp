// A flex grid in a real window filled as a scanner fills it, line by line,
// each stored line becoming the grid's top row: the heading row stays at
// the top, the newest line is in view, and every row is one line high. A
// month of report lines opens, scrolls and fills as one model over the
// grid's cells.

#include <QDir>
#include <QHeaderView>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>
#include <string>

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/ui.h"
#include "qt_app.h"
#include "support/scratch_folders.h"

namespace despatchly::qtui {
namespace {

using testing::waitUntil;

struct LinesForm : ui::Form {
    explicit LinesForm(ui::Application& app) : Form(app, "frmLines") {
        setCaption("Lines");
        move(0, 0, 9600, 4500);
        msgGrid.move(120, 120, 9240, 3600);
        msgGrid.setRows(2);
        msgGrid.setCols(5);
        const char* headings[] = {"", "S.No", "Consign.No", "Weight", "COD Amount"};
        for (int col = 0; col < 5; ++col) {
            msgGrid.setTextMatrix(0, col, headings[col]);
            msgGrid.setColWidth(col, col == 0 ? 0 : 1500);
        }
    }

    // The line takes the next row, which becomes the top row.
    void store(int line) {
        msgGrid.setRows(line + 1);
        msgGrid.setTextMatrix(line, 1, std::to_string(line));
        msgGrid.setTextMatrix(line, 2, "MAA" + std::to_string(4000 + line));
        msgGrid.setTextMatrix(line, 3, "0.250");
        msgGrid.setTextMatrix(line, 4, "0.00");
        msgGrid.setTopRow(line);
    }

    ui::FlexGrid& msgGrid = add<ui::FlexGrid>("msgGrid");
};

// A report grid: a heading row over the lines, a serial, a consignment and a
// branch in each.
struct ReportForm : ui::Form {
    explicit ReportForm(ui::Application& app) : Form(app, "frmReport") {
        setCaption("Report");
        move(0, 0, 9600, 4500);
        msgGrid.move(120, 120, 9240, 3600);
        msgGrid.setCols(3);
        msgGrid.setFixedCols(0);
        for (int col = 0; col < 3; ++col) msgGrid.setColWidth(col, 1500);
        std::string headings[] = {"S No", "Con. No", "Branch"};
        msgGrid.setRowTexts(0, headings);
    }

    // Lines `first` to `last`, each added below the ones before as a
    // report's Show adds them.
    void addLines(int first, int last) {
        for (int line = first; line <= last; ++line) {
            msgGrid.setRows(line + 1);
            std::string cells[] = {std::to_string(line), "MAA" + std::to_string(4000 + line), "B12"};
            msgGrid.setRowTexts(line, cells);
        }
    }

    ui::FlexGrid& msgGrid = add<ui::FlexGrid>("msgGrid");
};

class FlexGridViewTest : public ::testing::Test {
protected:
    QApplication& qt = testing::qtApplication();
    despatchly::testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    QtFrontEnd frontEnd{app};
};

TEST_F(FlexGridViewTest, TheHeadingRowStaysAndTheLastStoredLineIsInViewWithEveryRowOneLineHigh) {
    LinesForm form(app);
    form.show();
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    auto* view = window->findChild<QTableView*>("msgGrid");
    ASSERT_NE(view, nullptr);
    const int lineHeight = ui::toPixels(form.msgGrid.rowHeight(0));
    EXPECT_EQ(lineHeight, 16);

    for (int line = 1; line <= 30; ++line) {
        form.store(line);
        QTest::qWait(1);
        SCOPED_TRACE("after line " + std::to_string(line));
        // The heading row: shown at the grid's top, inside its frame.
        auto* heading = view->findChild<QTableView*>("msgGrid.fixedRows");
        ASSERT_NE(heading, nullptr) << "no fixed heading row";
        EXPECT_TRUE(heading->isVisible());
        EXPECT_EQ(heading->mapTo(view, QPoint(0, 0)).y(), view->frameWidth());
        EXPECT_EQ(heading->rowAt(0), 0);
        EXPECT_EQ(heading->model()->index(0, 4).data().toString(), "COD Amount");
        EXPECT_EQ(heading->rowHeight(0), lineHeight);
        // The stored line: wholly inside the cells' area, below the heading.
        const QRect stored = view->visualRect(view->model()->index(line, 2));
        EXPECT_TRUE(view->viewport()->rect().contains(stored)) << stored.top() << " of " << view->viewport()->height();
        EXPECT_GE(view->viewport()->mapTo(view, QPoint(0, 0)).y(), heading->geometry().bottom());
        for (int row = 1; row <= line; ++row) ASSERT_EQ(view->rowHeight(row), lineHeight) << "row " << row;
    }
    // Fourteen rows fit below the heading: the last fourteen lines show.
    EXPECT_EQ(view->rowAt(0), 17);

    // The grid's top row set by the screen, and by the user's scrolling.
    // Only the user's scrolling raises the grid's scroll event.
    int scrolled = 0;
    form.msgGrid.onScroll = [&] { ++scrolled; };
    form.msgGrid.setTopRow(5);
    EXPECT_EQ(view->rowAt(0), 5);
    EXPECT_EQ(scrolled, 0);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    EXPECT_EQ(form.msgGrid.topRow(), 1);
    EXPECT_EQ(view->rowAt(0), 1);
    EXPECT_EQ(scrolled, 1);

    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString((folders.root() / "flex-grid.png").string()), "PNG"));
    shot.save(QDir::current().filePath("flex-grid-30-lines.png"), "PNG");
}

TEST_F(FlexGridViewTest, ACellsOwnForeColourReachesTheView) {
    LinesForm form(app);
    form.store(1);
    form.msgGrid.setRow(1);
    form.msgGrid.setCol(2);
    form.msgGrid.setCellForeColor(gfx::rgb(255, 0, 0));
    form.show();
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    auto* view = window->findChild<QTableView*>("msgGrid");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(view->model()->index(1, 3).data(Qt::ForegroundRole).isValid());
}

TEST_F(FlexGridViewTest, AMonthOfLinesOpensAndScrollsToItsLastLineWithoutAWidgetForACell) {
    constexpr int kLines = 200000;
    ReportForm form(app);
    form.addLines(1, kLines);
    form.show();
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    auto* view = window->findChild<QTableView*>("msgGrid");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), kLines + 1);
    EXPECT_LT(window->findChildren<QWidget*>().size(), 100);
    EXPECT_EQ(view->indexWidget(view->model()->index(kLines, 1)), nullptr);

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QTest::qWait(1);
    EXPECT_GT(form.msgGrid.topRow(), kLines - 20);
    EXPECT_EQ(view->rowAt(0), form.msgGrid.topRow());
    const int top = form.msgGrid.topRow();
    EXPECT_EQ(view->model()->index(top, 1).data().toString(), QString("MAA%1").arg(4000 + top));
    EXPECT_EQ(view->model()->index(kLines, 1).data().toString(), "MAA204000");
    EXPECT_EQ(view->rowHeight(kLines), ui::toPixels(form.msgGrid.rowHeight(kLines)));

    form.msgGrid.setTopRow(1);
    EXPECT_EQ(view->rowAt(0), 1);
    EXPECT_EQ(view->model()->index(1, 1).data().toString(), "MAA4001");
}

TEST_F(FlexGridViewTest, LinesAddedWhileTheWindowIsOpenAreShownInOneGoOnceTheScreenWaits) {
    ReportForm form(app);
    form.show();
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    auto* view = window->findChild<QTableView*>("msgGrid");
    ASSERT_NE(view, nullptr);
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);

    form.addLines(1, 3000);
    QTest::qWait(1);
    EXPECT_LE(resets.count(), 1);
    EXPECT_EQ(view->model()->rowCount(), 3001);
    EXPECT_EQ(view->model()->index(3000, 1).data().toString(), "MAA7000");
    EXPECT_EQ(view->rowHeight(3000), ui::toPixels(form.msgGrid.rowHeight(3000)));

    // The current cell is shown at once, with the rows it needs.
    form.addLines(3001, 3010);
    form.msgGrid.setRow(3010);
    form.msgGrid.setTopRow(2990);
    EXPECT_EQ(view->model()->rowCount(), 3011);
    EXPECT_EQ(view->rowAt(0), 2990);
    EXPECT_EQ(view->selectionModel()->currentIndex().row(), 3010);
}

} // namespace
} // namespace despatchly::qtui
