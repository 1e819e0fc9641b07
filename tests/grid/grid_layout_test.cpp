/*
 * Checks how the grid turns fonts, column widths and scroll positions into places on the screen,
 * and how it stores a layout and loads it again. The tests set the scroll position and bar width
 * of a 400 by 400 face by hand, so the expected edges can be worked out on paper. Column widths
 * are in twips, 15 to a pixel, while hit tests and rectangles are in pixels. The saved-layout
 * tests add a scratch settings folder, where they also alter stored values between saving and
 * loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "grid/cell_grid.h"
#include "platform/sys/settings_store.h"
#include "recording_face.h"
#include "support/scratch_folders.h"

namespace despatchly::grid {
namespace {

using testing::RecordingFace;

struct LayoutFixture : ::testing::Test {
    RecordingFace face;
    testing::GridOnForm on{face, 400, 400};
    CellGrid& grid = on.grid;

    // Columns 60, 40, 80 and 20 pixels wide.
    void AddColumns() {
        // AddColumn adds one twip to the width: 60 * 15 - 1 = 899 is stored as 900, exactly 60
        // pixels.
        for (int pixels : {60, 40, 80, 20}) grid.AddColumn("C", pixels * 15 - 1);
    }
};

TEST_F(LayoutFixture, MetricsFollowTheFonts) {
    grid.CalculateMetrics();
    const int text = grid.HeaderTextHeight;
    ASSERT_GT(text, 8);
    EXPECT_EQ(grid.DefaultRowHeight, text + 6);
    EXPECT_EQ(grid.HeaderHeight, 2 * text) << "one header line and no caption";
    EXPECT_EQ(grid.CaptionHeight, 0);
    EXPECT_EQ(grid.DecorationWidth, 3);
    EXPECT_EQ(grid.TextFlags, gfx::text_format::WordEllipsis);

    grid.Caption("Deliveries");
    // Halves go to the even neighbour: a text height of 13 gives 19.5 and so 20, while 15 gives
    // 22.5 and so 22.
    EXPECT_EQ(grid.CaptionHeight, static_cast<int>(std::nearbyint(text * 1.5)));
    EXPECT_EQ(grid.HeaderHeight, 2 * text + grid.CaptionHeight);
    grid.ColumnHeaders(false);
    EXPECT_EQ(grid.HeaderHeight, grid.CaptionHeight);
    grid.ColumnHeaders(true);
    grid.ColumnHeaderLines(3);
    // The header is one text height taller than its lines: 3 lines take 4.
    EXPECT_EQ(grid.HeaderHeight, 4 * text + grid.CaptionHeight);
    grid.ColumnHeaderLines(0);
    EXPECT_EQ(grid.ColumnHeaderLines(), 1);

    grid.MinRowHeight(600); // 40 pixels
    EXPECT_EQ(grid.DefaultRowHeight, 40 + 6);
    grid.RowCheckBoxes(true);
    grid.CalculateMetrics();
    EXPECT_EQ(grid.CheckBoxSize, 16);
    EXPECT_EQ(grid.DecorationWidth, 18);
    grid.DisplayEllipsis(false);
    grid.CalculateMetrics();
    EXPECT_EQ(grid.TextFlags, 0);
}

// A column reaches 4 pixels past its right edge, so x = 64 still hits position 0 and 65 hits
// position 1. After the last edge at 200, 204 is a hit and 205 gives -1. A grid without columns
// gives 0, not -1.
TEST_F(LayoutFixture, HitTestingColumns) {
    EXPECT_EQ(grid.HitTestColumn(10), 0) << "no columns";
    AddColumns();
    struct Case {
        int x, pos;
    };
    // Right edges at 60, 100, 180, 200.
    const Case cases[] = {{1, 0}, {60, 0}, {63, 0}, {64, 0}, {65, 1}, {104, 1}, {105, 2}, {200, 3}, {204, 3}, {205, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(grid.HitTestColumn(c.x), c.pos) << c.x;
    grid.ColVisible(1, false);
    EXPECT_EQ(grid.HitTestColumn(70), 2) << "a hidden column takes no room";
    grid.ColVisible(1, true);
    grid.FreezeAtCol(0);
    face.horizontal = 2; // position 1 scrolled out
    EXPECT_EQ(grid.HitTestColumn(70), 2);
    grid.RowNumberWidth = 19;
    face.horizontal = 0;
    // The first edge is now 19 + 60 = 79 and reaches to 83, so 82 is still position 0. Without the
    // margin it would be position 1.
    EXPECT_EQ(grid.HitTestColumn(82), 0) << "the row-number margin counts with the first column";
}

TEST_F(LayoutFixture, HitTestingRowsAndPaging) {
    AddColumns();
    EXPECT_EQ(grid.HitTestRow(50), -1) << "no rows";
    grid.Caption("");
    grid.CalculateMetrics();
    for (int i = 0; i < 30; ++i) grid.AddItem(std::to_string(i));
    const int header = grid.HeaderHeight, height = grid.DefaultRowHeight;
    struct Case {
        int y, row;
    };
    // Row r covers header + r * height + 1 up to and including header + (r + 1) * height, so the
    // header's own last y belongs to no row.
    const Case cases[] = {{header, -1}, {header + 1, 0}, {header + height, 0}, {header + height + 1, 1},
                          {header + 30 * height, 29}, {header + 30 * height + 1, -1}};
    for (const Case& c : cases) EXPECT_EQ(grid.HitTestRow(c.y), c.row) << c.y;
    grid.RowVisible(0, false);
    EXPECT_EQ(grid.HitTestRow(header + 1), 1) << "hidden rows are passed over";
    grid.RowVisible(0, true);
    grid.ColumnHeaders(false);
    EXPECT_EQ(grid.HitTestRow(0), 0) << "with no header band every y is in the rows";

    grid.ColumnHeaders(true);
    // Integer division drops a row that fits only in part. With a text height of 13 the header is
    // 26 and a row 19, so 374 / 19 gives 19 and the new top row is 25 - 19 = 6.
    const int fit = (400 - grid.HeaderHeight) / height; // rows that fit whole
    EXPECT_EQ(grid.PageUpTopRow(25), 25 - fit);
    // Fewer rows than a page lie above row 2, which gives -1, while a row that is already negative
    // comes back unchanged.
    EXPECT_EQ(grid.PageUpTopRow(2), -1);
    EXPECT_EQ(grid.PageUpTopRow(-3), -3);
}

TEST_F(LayoutFixture, RowAndCellGeometry) {
    AddColumns();
    for (int i = 0; i < 6; ++i) grid.AddItem("r");
    grid.HeaderHeight = 40;
    grid.DefaultRowHeight = 19;
    // 356 is the 400-pixel window less the header of 40 and the border of 4.
    EXPECT_EQ(grid.VisibleRowCount(), 19) << "round(356 / 19)";
    grid.HeaderHeight = 26;
    grid.DefaultRowHeight = 20;
    EXPECT_EQ(grid.VisibleRowCount(), 18) << "18.5 rounds to the even neighbour";
    grid.HeaderHeight = 40;
    grid.RowHeight(3, 20);
    grid.RowHeight(4, 30);
    // With row 3 at the top, row 5 starts at 40 + 20 + 30 = 90. A hidden row adds no height, and a
    // row above the top one gives -1.
    EXPECT_EQ(grid.RowTop(5, 3), 90);
    grid.RowVisible(4, false);
    EXPECT_EQ(grid.RowTop(5, 3), 60);
    EXPECT_EQ(grid.RowTop(2, 3), -1);

    struct Case {
        int pos, horizontal, freeze;
        double left, right;
    };
    const Case cases[] = {
        {0, 0, -1, 0, 60}, {2, 0, -1, 100, 180}, {3, 0, -1, 180, 200},
        {3, 2, -1, 80, 100},   // scrolled by two positions
        {1, 2, -1, -1, 999},   // scrolled out: left of the margin, right left alone
        {3, 3, 0, 60, 80},     // frozen first column, positions 1 and 2 scrolled out
        {0, 3, 0, 0, 60},
    };
    for (const Case& c : cases) {
        face.horizontal = c.horizontal;
        grid.FreezeAtCol(c.freeze);
        // Set again after FreezeAtCol, so that the case's scroll position holds whatever that call
        // does to it.
        face.horizontal = c.horizontal;
        // 999 is a marker: for a scrolled-out column, left must become -1 and right must stay as
        // it was.
        gfx::Rect rect{0, 0, 999, 0};
        grid.CellHorizontalBounds(c.pos, rect);
        EXPECT_EQ(rect.left, c.left) << c.pos << " at " << c.horizontal;
        EXPECT_EQ(rect.right, c.right) << c.pos << " at " << c.horizontal;
    }
    face.horizontal = 0;
    grid.FreezeAtCol(-1);
    face.horizontal = 0;
    grid.RowCheckBoxes(true);
    grid.CalculateMetrics();
    gfx::Rect rect;
    grid.CellHorizontalBounds(0, rect);
    // The check boxes take their room out of the first column: its left edge moves in while the
    // right edge stays at 60.
    EXPECT_EQ(rect.left, grid.DecorationWidth);
    EXPECT_EQ(rect.right, 60);
}

TEST_F(LayoutFixture, AutoSizeFitsTheWidestContent) {
    grid.AddColumn("Name");
    grid.AddColumn("Paid", 500, 4, data_type::CheckBox);
    grid.AddColumn("Bar", 700, 4, data_type::ProgressBar);
    grid.AddColumn("Amount", 500, 6, data_type::Number, "0.00");
    grid.AddItem("Ann\t1\t\t5");
    grid.AddItem("Bartholomew\t0\t\t12.5");
    const int before = face.scrollBars;
    grid.ColWidthAutoSize();
    EXPECT_EQ(face.scrollBars, before + 1);
    const double t = grid.Surface.twipsPerPixelX();
    // The text gets t extra pixels before the change to twips: at 15 twips a pixel, a text 70
    // pixels wide gives (15 + 70) * 15 = 1275.
    EXPECT_DOUBLE_EQ(grid.ColWidth(0), (t + grid.Surface.textWidth("Bartholomew")) * t);
    EXPECT_EQ(grid.ColWidth(1), 480);
    EXPECT_EQ(grid.ColWidth(2), 701) << "a progress bar keeps its width";
    EXPECT_DOUBLE_EQ(grid.ColWidth(3), (t + grid.Surface.textWidth("12.50")) * t) << "widths of formatted values";

    grid.TotalsLineShow(true);
    grid.TotalsLineSettings[3].caption = "Total amount ";
    grid.ColWidthAutoSize(3);
    EXPECT_DOUBLE_EQ(grid.ColWidth(3), (t + grid.Surface.textWidth("Total amount 17.50")) * t);

    grid.CellFontBold(1, 0, true);
    grid.ColWidthAutoSize(0);
    gfx::Font bold = grid.Font();
    bold.bold = true;
    grid.Surface.setFont(bold);
    const double boldWidth = grid.Surface.textWidth("Bartholomew");
    grid.Surface.setFont(grid.Font());
    EXPECT_DOUBLE_EQ(grid.ColWidth(0), (t + boldWidth) * t);
}

TEST_F(LayoutFixture, ForceFitSharesTheVisibleWidth) {
    grid.AddColumn("A", 999);
    grid.AddColumn("B", 499);
    grid.ColVisible(1, false);
    grid.BorderStyle(0);
    face.verticalBar = 17;
    // This is 382 * 15 = 5730 twips. The visible column grows from 1000 to 5730, a factor of 5.73,
    // and the hidden one by the same factor from 500 to 2865.
    const int visible = (400 - 17 - 1) * 15;
    EXPECT_EQ(grid.VisibleWidth(), visible) << "less the vertical bar and one pixel";
    grid.ColForceFit();
    EXPECT_DOUBLE_EQ(grid.ColWidth(0), visible);
    EXPECT_DOUBLE_EQ(grid.ColWidth(1), visible / 2.0) << "hidden columns are scaled too";
    // With no visible column the width to scale from is 0, so there is no factor to apply.
    grid.ColVisible(0, false);
    grid.ColForceFit();
    EXPECT_DOUBLE_EQ(grid.ColWidth(0), visible) << "nothing visible: nothing changes";
    grid.BorderStyle(1);
    EXPECT_EQ(grid.VisibleHeight(), (400 - 4) * 15);
}

struct SavedLayouts : LayoutFixture {
    despatchly::testing::ScratchFolders folders;
    void SetUp() override {
        grid.SettingsFolder = folders.root() / "settings";
        grid.ApplicationTitle = "Despatchly";
    }
    // Opens the store anew on each call, with the grid's own title and folder, so a test reads
    // what was really stored and can change it without the grid knowing.
    sys::SettingsStore Store() const { return sys::SettingsStore("Despatchly", folders.root() / "settings"); }
    std::vector<int> Order() const { return {grid.ColumnOrder.begin(), grid.ColumnOrder.end()}; }
};

TEST_F(SavedLayouts, ColumnOrderComesBackOnlyForTheSameColumns) {
    for (int i = 0; i < 4; ++i) grid.AddColumn("C");
    grid.ColumnOrder = {2, 0, 3, 1};
    grid.ColOrderSave("grdCOD");
    // Count holds the last position, not the number of columns: 3 for four columns.
    EXPECT_EQ(Store().get("grdCOD", "Count"), "3");
    EXPECT_EQ(Store().get("grdCOD", "0"), "2");
    EXPECT_EQ(Store().get("grdCOD", "3"), "1");

    int changes = 0;
    grid.events.ColumnOrderChanged = [&](int, int) { ++changes; };
    grid.ColOrderRestore();
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
    grid.ColOrderLoad("grdCOD");
    EXPECT_EQ(Order(), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(changes, 2);

    grid.AddColumn("fifth");
    grid.ColOrderLoad("grdCOD");
    EXPECT_EQ(Order(), (std::vector<int>{2, 0, 3, 1, 4})) << "a saved count that differs changes nothing";
    EXPECT_EQ(changes, 2);
}

TEST_F(SavedLayouts, ATamperedLayoutChangesNothing) {
    for (int i = 0; i < 3; ++i) grid.AddColumn("C", 999);
    grid.ColOrderSave("grid");
    grid.ColWidthsSave("grid");
    EXPECT_EQ(Store().get("grid", "W1"), "1000");
    struct Case {
        const char* key;
        const char* value;
    };
    // One column named twice, two numbers out of range and one value that is no number: a single
    // bad entry must reject the whole order.
    const Case orders[] = {{"1", "0"}, {"2", "7"}, {"0", "-1"}, {"1", "x"}};
    for (const Case& c : orders) {
        // Writes a good order first, so that this case's entry is the only bad one.
        grid.ColOrderSave("grid");
        Store().save("grid", c.key, c.value);
        grid.ColOrderLoad("grid");
        EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2})) << c.key << "=" << c.value;
    }
    const Case widths[] = {{"W0", "wide"}, {"W1", "-20"}, {"W2", ""}};
    for (const Case& c : widths) Store().save("grid", c.key, c.value);
    grid.ColWidthsLoad("grid");
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.ColWidth(c), 1000) << c;
    Store().save("grid", "W1", "1234.5");
    grid.ColWidthsLoad("grid");
    EXPECT_EQ(grid.ColWidth(1), 1234.5);
    // 1234.5 / 15 is 82.3, kept as 82 whole pixels, while the width in twips keeps its fraction.
    EXPECT_EQ(grid.ColumnRecords[1].pixelWidth, 82);
}

TEST_F(SavedLayouts, NothingSavedLeavesTheLayout) {
    grid.AddColumn("only", 999);
    int changes = 0;
    grid.events.ColumnOrderChanged = [&](int, int) { ++changes; };
    grid.ColOrderLoad("never saved");
    grid.ColWidthsLoad("never saved");
    EXPECT_EQ(Order(), std::vector<int>{0});
    // A missing Count acts as 0, which is also the last position of a single column, so the load
    // goes ahead and raises the event.
    EXPECT_EQ(changes, 1) << "a one-column grid matches the missing count";
    EXPECT_EQ(grid.ColWidth(0), 1000);
    EXPECT_FALSE(std::filesystem::exists(folders.root() / "settings"));
}

} // namespace
} // namespace despatchly::grid
