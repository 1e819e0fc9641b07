/*
 * Paints a small grid off screen and checks it in two ways: by single pixels of the finished
 * picture, and by the text operations recorded on the grid's surface. The fixture adds the columns
 * and collects the row numbers that RequestRowData passes. Each test adds its rows if it has any,
 * turns Redraw on and then looks at the result. Pixel positions down the rows come from the grid's
 * own row tops and heights, while positions across follow from the fixed column widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "grid/cell_grid.h"
#include "platform/ui/system_colors.h"
#include "recording_face.h"
#include "rgb.h"

namespace despatchly::grid {
namespace {

using testing::RecordingFace;

// Dereferences the result without a check, so the index has to be one that SystemColor knows.
unsigned SystemRgb(int index) { return *ui::SystemColor(index); }

// A 300 x 320 pixel grid of three columns (100, 80, 60 pixels wide).
struct PaintFixture : ::testing::Test {
    // Declared before the form because the form is built from it.
    RecordingFace face;
    testing::GridOnForm on{face, 300, 320};
    CellGrid& grid = on.grid;
    std::vector<int> requested;

    void SetUp() override {
        grid.events.RequestRowData = [this](int row) { requested.push_back(row); };
        // One twip short of 100 pixels: 1499 at 15 twips to the pixel. The column still comes out
        // 100 pixels wide, and the other two 80 and 60 in the same way.
        grid.AddColumn("Consignment", 100 * 15 - 1);
        grid.AddColumn("Amount", 80 * 15 - 1, 6, data_type::Number);
        grid.AddColumn("Note", 60 * 15 - 1);
    }
    // Row 5, for instance, holds C5, 60 and x.
    void AddRows(int count) {
        for (int r = 0; r < count; ++r)
            grid.AddItem("C" + std::to_string(r) + "\t" + std::to_string(10 * (r + 1)) + "\tx");
    }
    // Also saves the picture as a PNG below the working directory, so that a failed pixel check
    // can be looked at. The name must differ between tests or they overwrite each other's file.
    gfx::Picture Shown(const std::string& name) {
        std::filesystem::create_directories("grid_paint");
        const gfx::Picture picture = grid.Surface.picture();
        picture.save("grid_paint/" + name + ".png");
        return picture;
    }
    int RowMiddle(int displayRow) { return grid.RowTop(displayRow, 0) + static_cast<int>(grid.RowHeight(displayRow)) / 2; }
    double RowHeight(int r) { return grid.RowHeight(r); }
};

TEST_F(PaintFixture, AnEmptyGridShowsItsHeadersOnTheBackground) {
    grid.Redraw(true);
    grid.Refresh();
    const gfx::Picture face = Shown("empty");
    EXPECT_EQ(face.pixel(150, 300), SystemRgb(ui::system_color::AppWorkspace));
    EXPECT_EQ(face.pixel(50, 3), SystemRgb(ui::system_color::ButtonFace)) << "the header band";
    // The three columns end at 240 pixels.
    EXPECT_EQ(face.pixel(260, 3), SystemRgb(ui::system_color::AppWorkspace)) << "right of the last column";
    ASSERT_FALSE(requested.empty());
    // The request carries the index of the last row present: -1 without rows, and 9 or 2 in the
    // tests below with ten or three.
    EXPECT_EQ(requested.back(), -1);
}

TEST_F(PaintFixture, TenRowsAlternateOverAHiddenRowAndShowTheSelection) {
    AddRows(10);
    grid.RowVisible(3, false);
    grid.Redraw(true);
    // Moving the focus row also selects it, which gives row 5 its highlight.
    grid.Row(5);
    const gfx::Picture face = Shown("ten_rows");
    const unsigned back = SystemRgb(ui::system_color::Window), even = Rgb(224, 235, 237);
    struct Case {
        int row;
        unsigned colour;
    };
    // The stripes count visible rows, not row numbers. With row 3 hidden, row 4 is the fourth
    // shown and takes the stripe that row 3 would have had. From there on even rows are striped,
    // and odd ones plain.
    const Case cases[] = {{0, back}, {1, even}, {2, back}, {4, even}, {5, SystemRgb(ui::system_color::Highlight)},
                          {6, even}, {7, back}, {8, even}, {9, back}};
    for (const Case& c : cases) EXPECT_EQ(face.pixel(90, RowMiddle(c.row)), c.colour) << "row " << c.row;
    EXPECT_EQ(grid.RowLastVisible(), 9);
    EXPECT_EQ(requested.back(), 9);
    // Grid lines along the top of each row and between the columns.
    const unsigned line = Rgb(192, 192, 192);
    EXPECT_EQ(face.pixel(50, grid.RowTop(2, 0)), line);
    // The first column fills pixels 0 to 99, so its line is at 100, one pixel wide.
    EXPECT_EQ(face.pixel(100, RowMiddle(2)), line);
    EXPECT_EQ(face.pixel(101, RowMiddle(2)), back);
    // The text of a selected row is in the selection text colour.
    bool selectedText = false;
    for (const gfx::DrawOp& op : grid.Surface.operations())
        if (const auto* text = std::get_if<gfx::TextOp>(&op))
            if (text->text == "C5") selectedText = text->color == SystemRgb(ui::system_color::HighlightText);
    EXPECT_TRUE(selectedText);
}

TEST_F(PaintFixture, ManyRowsStopAtTheBottomEdgeWithoutAskingForMore) {
    AddRows(40);
    grid.Redraw(true);
    // The rows run past the bottom edge, so the grid has no empty space to ask rows for.
    EXPECT_TRUE(requested.empty());
    EXPECT_LT(grid.RowLastVisible(), 39);
    // The last visible row may be cut off: it starts inside the grid and ends below pixel 320.
    EXPECT_GT(grid.RowTop(grid.RowLastVisible(), 0) + RowHeight(grid.RowLastVisible()), 320);
}

TEST_F(PaintFixture, RowNumbersAndTheFrozenBlocksDoubleLine) {
    AddRows(10);
    grid.ShowRowNumbers(true);
    grid.FreezeAtCol(0);
    grid.Redraw(true);
    const gfx::Picture face = Shown("row_numbers_frozen");
    EXPECT_EQ(grid.RowNumberWidth, 19) << "at least 19 pixels";
    EXPECT_EQ(face.pixel(3, RowMiddle(4)), SystemRgb(ui::system_color::ButtonFace));
    // With the band of 19 pixels the frozen column ends at 119, so its line covers 119 and 120.
    // The next column's line is at 199 and is a single pixel, which leaves 200 free.
    const int afterFrozen = grid.RowNumberWidth + 100;
    const unsigned line = Rgb(192, 192, 192);
    EXPECT_EQ(face.pixel(afterFrozen, RowMiddle(4)), line);
    EXPECT_EQ(face.pixel(afterFrozen + 1, RowMiddle(4)), line) << "twice as wide after the frozen block";
    const int next = afterFrozen + 80;
    EXPECT_EQ(face.pixel(next, RowMiddle(4)), line);
    EXPECT_NE(face.pixel(next + 1, RowMiddle(4)), line);
    bool numbered = false;
    for (const gfx::DrawOp& op : grid.Surface.operations())
        if (const auto* text = std::get_if<gfx::TextOp>(&op)) numbered = numbered || text->text == "10";
    EXPECT_TRUE(numbered) << "rows numbered from 1";
}

TEST_F(PaintFixture, FocusRectanglesFrameTheRowOrTheCell) {
    AddRows(10);
    grid.FocusRectStyle(2);
    grid.Redraw(true);
    const unsigned yellow = Rgb(255, 255, 0);
    struct Case {
        int mode;
        int left, right; // the frame's left and right pixel columns
    };
    // Mode 1 frames the whole row across the 240 pixels of the columns. Mode 2 frames only the
    // cell in column 1, which runs from 100 to 179.
    const Case cases[] = {{1, 1, 239}, {2, 100, 179}};
    for (const Case& c : cases) {
        grid.FocusRectMode(c.mode);
        grid.RowColSet(4, 1);
        grid.Refresh();
        const gfx::Picture face = Shown("focus_mode" + std::to_string(c.mode));
        // One pixel down, below the grid line along the top of the row.
        const int top = grid.RowTop(4, 0) + 1;
        EXPECT_EQ(face.pixel(c.left, top + 3), yellow) << c.mode;
        EXPECT_EQ(face.pixel(c.right, top + 3), yellow) << c.mode;
        EXPECT_EQ(face.pixel((c.left + c.right) / 2, top), yellow) << c.mode;
        EXPECT_NE(face.pixel(c.right + 2, top + 3), yellow) << c.mode;
        // Moves the focus away, so that the next pass starts from another cell.
        grid.RowColSet(0, 0);
    }
    grid.FocusRectStyle(0);
    grid.FocusRectMode(1);
    grid.RowColSet(4, 1);
    const gfx::Picture dotted = Shown("focus_dotted");
    const int top = grid.RowTop(4, 0) + 1;
    const unsigned highlight = SystemRgb(ui::system_color::Highlight);
    // Inverting also sets the bits above the colour, so the mask keeps the lower 24: 0x123456
    // becomes 0xEDCBA9.
    EXPECT_EQ(dotted.pixel(41, top), (~highlight) & 0xFFFFFF) << "inverted";
    EXPECT_EQ(dotted.pixel(42, top), highlight) << "dotted";
}

TEST_F(PaintFixture, TheTotalsLineShowsSumsAndAverages) {
    grid.AddColumn("Weight", 60 * 15 - 1, 6, data_type::Number, "0.00");
    grid.AddItem("A\t10\tx\t1");
    grid.AddItem("B\t20.5\tx\t2");
    grid.AddItem("C\t30\tx\t4.5");
    grid.TotalsLineShow(true);
    grid.TotalsLineCaption(1, "Total");
    grid.TotalsLineCaption(2, "notes");
    grid.TotalsLineColAvg(3, true);
    grid.Redraw(true);
    const gfx::Picture face = Shown("totals");
    std::vector<std::string> texts;
    for (const gfx::DrawOp& op : grid.Surface.operations())
        if (const auto* text = std::get_if<gfx::TextOp>(&op)) texts.emplace_back(text->text);
    // Looks for a whole text, so "Total 60.5" passes only if caption and sum are drawn as one
    // string.
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("Total 60.5"));
    EXPECT_TRUE(has("notes")) << "a caption shows in a column that is not a number";
    // (1 + 2 + 4.5) / 3 = 2.5, shown with the column's two decimals. The sum 10 + 20.5 + 30 = 60.5
    // belongs to a column without a format.
    EXPECT_TRUE(has("2.50")) << "the average over three rows, formatted";
    EXPECT_DOUBLE_EQ(grid.TotalsCol(1), 60.5);
    // There is no column 9, and asking for its total gives 0.
    EXPECT_EQ(grid.TotalsCol(9), 0);
    // The band begins where the last row ends, so its position depends on the number of rows.
    const int y = grid.RowTop(2, 0) + static_cast<int>(RowHeight(2));
    EXPECT_EQ(face.pixel(50, y), 0u) << "the band's top edge in the header text colour";
    EXPECT_EQ(face.pixel(50, y + 4), SystemRgb(ui::system_color::ButtonFace));
    EXPECT_EQ(requested.back(), 2);
}

} // namespace
} // namespace despatchly::grid
