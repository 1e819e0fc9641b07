// Cell tooltips on the driver's fake clock: the delay, its cancel, whether a
// text is cut off, and the pop-up's place.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "grid_window_fixture.h"
#include "platform/ui/controls.h"

namespace despatchly::grid {
namespace {

using std::chrono::milliseconds;
using testing::ShownGrid;

// Far too long for the 1500 twips of its column, so a cell holding it is cut off.
constexpr const char* kLong = "Ravi Traders and Sons Wholesale Cloth Merchants";

struct ToolTips : ::testing::Test {
    ShownGrid on{0, 10, 0};
    CellGrid& grid = on.grid;
    ui::PictureBox& tip = grid.picToolTip;

    ToolTips() {
        grid.AddColumn("Code", 900);
        grid.AddColumn("Consignee", 1500);
        grid.AddColumn("Done", 600, 4, data_type::CheckBox);
        // The row number keeps the texts apart. Each row offers one text that fits, one that does
        // not, and a check box.
        for (int r = 0; r < 5; ++r) grid.AddItem(std::string("N") + std::to_string(r) + "\t" + kLong + " " + std::to_string(r) + "\t1");
        grid.Redraw(true);
    }
    int ColX(int pos) const {
        int x = grid.RowNumberWidth;
        for (int p = 0; p < pos; ++p) x += grid.ColumnRecords[grid.ColumnOrder[p]].pixelWidth;
        return x + grid.ColumnRecords[grid.ColumnOrder[pos]].pixelWidth / 2;
    }
    // The middle of a row, counted from the first row under the header. This holds while the grid
    // is not scrolled and the rows have their default height.
    int RowY(int row) const { return grid.HeaderHeight + row * grid.DefaultRowHeight + grid.DefaultRowHeight / 2; }
    void Rest(int row, int pos) { on.driver.mouseMove("CellGrid1", ColX(pos), RowY(row)); }
    // Shows the tooltip for the cell after a full delay, if it shows one.
    bool ShowsFor(int row, int pos) {
        Rest(row, pos);
        on.driver.advance(milliseconds(1500));
        const bool shown = tip.visible();
        on.driver.mouseLeave("CellGrid1"); // hides it and leaves no cancel behind
        // Waiting out a delay over this cell leaves no delay running and no pop-up shown, so the
        // next call starts afresh.
        Rest(4, 0); // a cell whose text fits
        on.driver.advance(milliseconds(1500));
        return shown;
    }
    // The room kept free on each side of a cell's text, in pixels. It sets the surface's font
    // first, since the measured width depends on it.
    int Pad() {
        grid.Surface.setFont(grid.Font());
        return static_cast<int>(std::nearbyint(grid.Surface.textWidth("ABCDWXYZ") / 14));
    }
};

TEST_F(ToolTips, TheDelayIsDecidedForTheCellUnderThePointerWhenItEnds) {
    const std::string focused = on.driver.focusedName();
    Rest(0, 1);
    EXPECT_TRUE(grid.ToolTipWaiting);
    on.driver.advance(milliseconds(1000));
    Rest(1, 1); // B, during A's delay: it neither restarts nor extends it
    // 1000 + 499 milliseconds since the pointer came to rest on A is one short of the 1500 of the
    // delay. One more ends it, although B has been under the pointer for just 500.
    on.driver.advance(milliseconds(499));
    EXPECT_FALSE(tip.visible());
    on.driver.advance(milliseconds(1));
    EXPECT_FALSE(grid.ToolTipWaiting);
    ASSERT_TRUE(tip.visible());
    // The front end and the cell bounds give pixels while the pop-up is placed in twips, hence the
    // factor in the checks below.
    const ui::ScreenPoint g = on.app.frontEnd().screenPosition(grid);
    gfx::Rect cell;
    grid.CellHorizontalBounds(1, cell);
    EXPECT_EQ(tip.left(), (g.x + static_cast<int>(cell.left)) * ui::kTwipsPerPixel);
    EXPECT_EQ(tip.top(), (g.y + grid.RowTop(1, -1)) * ui::kTwipsPerPixel) << "over B";
    EXPECT_TRUE(tip.popup());
    ASSERT_TRUE(tip.picture());
    const gfx::Picture& drawing = *tip.picture();
    EXPECT_EQ(drawing.width(), tip.width() / ui::kTwipsPerPixel);
    EXPECT_EQ(drawing.height(), tip.height() / ui::kTwipsPerPixel);
    EXPECT_EQ(drawing.pixel(0, 0), gfx::rgb(0, 0, 0)) << "the flat border";
    EXPECT_EQ(drawing.pixel(2, drawing.height() - 3), static_cast<unsigned>(TranslateColor(0x80000018)))
        << "on the info background";
    EXPECT_FALSE(tip.enabled()) << "it takes no input";
    EXPECT_GE(tip.height(), (grid.DefaultRowHeight + grid.MinVerticalOffset() * 2 + 2) * ui::kTwipsPerPixel);
    EXPECT_EQ(on.driver.focusedName(), focused) << "nor the focus";

    grid.setFocus();
    on.driver.press(ui::key::Down);
    EXPECT_FALSE(tip.visible()) << "a key on the grid hides it";
}

// Moving over the header sets the cancel flag, and the end of a delay clears it. Set during a
// delay, it stops that one; set while none runs, it waits and uses up the next.
TEST_F(ToolTips, ACancelEndsTheDelayAndOneLeftOverEndsTheNext) {
    Rest(0, 1);
    on.driver.mouseMove("CellGrid1", ColX(1), 3); // the header during the delay
    on.driver.advance(milliseconds(1500));
    EXPECT_FALSE(tip.visible());
    EXPECT_FALSE(grid.ToolTipCancel) << "cleared when the delay ended";

    on.driver.mouseMove("CellGrid1", ColX(0), 3); // the header while none runs: it sticks
    EXPECT_TRUE(grid.ToolTipCancel);
    Rest(2, 1);
    EXPECT_FALSE(grid.ToolTipWaiting) << "the next delay ends at once";
    EXPECT_FALSE(grid.ToolTipCancel);
    on.driver.advance(milliseconds(1500));
    EXPECT_FALSE(tip.visible());
    Rest(3, 1);
    on.driver.advance(milliseconds(1500));
    EXPECT_TRUE(tip.visible()) << "only the one after shows";

    on.driver.mouseDown("CellGrid1", ColX(1), RowY(3));
    EXPECT_FALSE(tip.visible()) << "a press hides it";
}

TEST_F(ToolTips, OnlyTextsThatDoNotFitShowOne) {
    EXPECT_FALSE(ShowsFor(0, 0)) << "a text that fits";
    EXPECT_FALSE(ShowsFor(0, 2)) << "a check-box column";
    grid.CellText(4, 1, "");
    EXPECT_FALSE(ShowsFor(4, 1)) << "an empty cell";
    grid.AutoToolTips(false);
    Rest(1, 1);
    EXPECT_FALSE(grid.ToolTipWaiting) << "AutoToolTips off: no delay at all";
    grid.AutoToolTips(true);

    grid.CellText(1, 1, "Asha Stores");
    grid.Surface.setFont(grid.Font());
    const int text = static_cast<int>(std::nearbyint(grid.Surface.textWidth("Asha Stores")));
    // The text and a pad on each side fill the column exactly, which still counts as fitting. One
    // pixel less is the narrowest cut that must bring the pop-up.
    grid.ColWidth(1, (text + 2 * Pad()) * ui::kTwipsPerPixel);
    EXPECT_FALSE(ShowsFor(1, 1)) << "exactly as wide as the room";
    grid.ColWidth(1, (text + 2 * Pad() - 1) * ui::kTwipsPerPixel);
    EXPECT_TRUE(ShowsFor(1, 1)) << "one pixel more";
}

TEST_F(ToolTips, AtTheScreensRightEdgeThePopUpIsNarrowed) {
    ASSERT_TRUE(ShowsFor(0, 1));
    // The pop-up is hidden again by now but keeps the width of its last showing, which serves as
    // the measure for the narrowed one.
    const int wide = tip.width();
    const ui::ScreenPoint g = on.app.frontEnd().screenPosition(grid);
    gfx::Rect cell;
    grid.CellHorizontalBounds(1, cell);
    const int left = g.x + static_cast<int>(cell.left);
    const int space = 150;
    // Puts the screen's right edge 150 pixels from the left of the cell, less than the text needs
    // on one line, so the pop-up must become narrower and taller.
    on.driver.setScreenSize((left + space) * ui::kTwipsPerPixel, 768 * ui::kTwipsPerPixel);
    ASSERT_TRUE(ShowsFor(0, 1));
    EXPECT_LT(tip.width(), wide);
    EXPECT_LE(tip.left() / ui::kTwipsPerPixel + tip.width() / ui::kTwipsPerPixel, left + space + 3)
        << "at most 3 pixels past the edge";
    EXPECT_GT(tip.height(), (grid.DefaultRowHeight + grid.MinVerticalOffset() * 2 + 2) * ui::kTwipsPerPixel)
        << "the text wraps";
}

TEST_F(ToolTips, BoldAndItalicAreKeptUnderlineIsNot) {
    grid.CellFontBold(0, 1, true);
    grid.CellFontItalic(0, 1, true);
    grid.CellFontUnderline(0, 1, true);
    Rest(0, 1);
    on.driver.advance(milliseconds(1500));
    ASSERT_TRUE(tip.visible());
    EXPECT_TRUE(tip.font().bold);
    EXPECT_TRUE(tip.font().italic);
    EXPECT_FALSE(tip.font().underline);
    // The cell's bold must not stay on the surface, or cells drawn or measured later would use it.
    EXPECT_FALSE(grid.Surface.font().bold) << "the grid's drawing font is back to its base";
    // Row 1 has no font settings of its own, so its pop-up shows that the bold of the one before
    // is not carried over.
    Rest(1, 1);
    on.driver.advance(milliseconds(1500));
    ASSERT_TRUE(tip.visible());
    EXPECT_FALSE(tip.font().bold);
}

} // namespace
} // namespace despatchly::grid
