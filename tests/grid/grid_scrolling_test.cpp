// The grid's scroll bars, focus and selection, through its real window.
#include <gtest/gtest.h>

#include <chrono>

#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

using testing::ShownGrid;
namespace sb = ui::sb;

// With 100 rows and 10 in view the largest top row is 100 - 10 = 90, and the Max is one less, 89.
// The totals line leaves 8 rows in view, which gives 92 and 91. In both cases the last row, 99,
// must be in view at the bottom.
TEST(GridScrollBars, RangesFollowTheRowsThatFit) {
    struct Case {
        const char* what;
        bool totals;
        int max;    // the vertical Max the grid sets
        int topRow; // the largest top row the bar allows
    };
    const Case cases[] = {
        {"100 rows, 10 fit", false, 89, 90},
        {"with the totals line two more rows of room", true, 91, 92},
    };
    for (const Case& c : cases) {
        ShownGrid on(100, 10);
        on.grid.TotalsLineShow(c.totals);
        on.grid.Refresh();
        EXPECT_EQ(on.VerticalMax(), c.max) << c.what;
        EXPECT_TRUE(on.grid.IsScrollBarShown(1)) << c.what;
        EXPECT_TRUE(on.grid.scrollBar(sb::Vertical).shown) << c.what;
        // The request goes through the window, so the value read next is the one the grid's own
        // scroll handling settled on: one past the Max. For IsScrollBarShown and GetScrollValue,
        // index 1 is the vertical bar and 0 the horizontal one.
        on.driver.scroll("CellGrid1", sb::Vertical, sb::Bottom);
        EXPECT_EQ(on.grid.GetScrollValue(1), c.topRow) << c.what;
        on.grid.Refresh();
        EXPECT_EQ(on.grid.RowFirstVisible(), c.topRow) << c.what;
        EXPECT_EQ(on.grid.RowLastVisible(), 99) << c.what;
    }
}

// Both scroll values must return to 0 after a refill, even when the row count is the same as
// before and no paint came while the grid was empty.
TEST(GridScrollBars, AGridFilledAgainStartsAtItsFirstRowAndColumn) {
    // A second Show: the grid cleared and filled with as many rows again,
    // painted only when full, or painted empty first (its bars hidden).
    for (const bool paintedEmpty : {false, true}) {
        SCOPED_TRACE(paintedEmpty ? "painted empty" : "painted when full");
        ShownGrid on(100, 10, 8);
        on.driver.scroll("CellGrid1", sb::Vertical, sb::Bottom);
        on.driver.scroll("CellGrid1", sb::Horizontal, sb::LineDown);
        // Both bars must be away from 0 before the Clear, or the checks for 0 after the refill
        // would prove nothing.
        ASSERT_GT(on.grid.GetScrollValue(1), 80);
        ASSERT_EQ(on.grid.GetScrollValue(0), 1);
        on.grid.Clear();
        if (paintedEmpty) {
            on.grid.Redraw(true);
            on.grid.Refresh();
            EXPECT_FALSE(on.grid.IsScrollBarShown(1));
        }
        for (int r = 0; r < 100; ++r) on.grid.AddItem("S" + std::to_string(r));
        on.grid.Redraw(true);
        on.grid.Refresh();
        EXPECT_TRUE(on.grid.IsScrollBarShown(1));
        EXPECT_EQ(on.grid.GetScrollValue(1), 0);
        EXPECT_EQ(on.grid.RowFirstVisible(), 0);
        EXPECT_EQ(on.grid.GetScrollValue(0), 0);
    }
}

// Five rows fit in the room for ten, so neither bar shows. Twenty more make 25, and the vertical
// bar appears and narrows the drawing area.
TEST(GridScrollBars, AGridThatFitsShowsNoVerticalBarAndItsBarsTakeTheirRoom) {
    ShownGrid on(5, 10);
    EXPECT_FALSE(on.grid.IsScrollBarShown(1));
    EXPECT_FALSE(on.grid.IsScrollBarShown(0));
    // Measured while no bar shows, so that the difference found later is the thickness of the
    // vertical bar alone.
    const int fullWidth = static_cast<int>(on.grid.Surface.scaleWidth());
    for (int r = 0; r < 20; ++r) on.grid.AddItem("more");
    on.grid.Refresh();
    ASSERT_TRUE(on.grid.IsScrollBarShown(1));
    EXPECT_EQ(static_cast<int>(on.grid.Surface.scaleWidth()), fullWidth - ui::kScrollBarThickness) << "the bar is off the client area";
    // VisibleWidth is in twips, 15 to the pixel: the grid's width less 4 pixels, the bar's
    // thickness and 1 pixel more.
    EXPECT_EQ(on.grid.VisibleWidth(), on.grid.width() - 4 * 15 - ui::kScrollBarThickness * 15 - 15);
}

TEST(GridScrollBars, TheHorizontalBarShowsWhileColumnsDoNotFitOrTheGridIsScrolledSideways) {
    ShownGrid on(100, 10, 8); // eight columns of 1200 twips in 6000
    EXPECT_TRUE(on.grid.IsScrollBarShown(0));
    on.driver.scroll("CellGrid1", sb::Horizontal, sb::LineDown);
    EXPECT_EQ(on.grid.GetScrollValue(0), 1);
    // Eight columns of 300 twips take 2400 and fit in 6000, so from here the scroll value of 1 is
    // what keeps the bar shown.
    for (int c = 0; c < 8; ++c) on.grid.ColWidth(c, 300);
    on.grid.Refresh();
    EXPECT_TRUE(on.grid.IsScrollBarShown(0)) << "still scrolled sideways";
    on.driver.scroll("CellGrid1", sb::Horizontal, sb::Top);
    on.grid.Refresh();
    EXPECT_FALSE(on.grid.IsScrollBarShown(0)) << "back at the start, the bar goes";

    ShownGrid vertical(100, 10, 8);
    // The eight columns are again too wide for the grid, so it is this setting and not the room
    // that keeps the horizontal bar away.
    vertical.grid.ScrollBars(1);
    vertical.grid.Refresh();
    EXPECT_FALSE(vertical.grid.IsScrollBarShown(0)) << "ScrollBars 1 never shows the horizontal bar";
    EXPECT_TRUE(vertical.grid.IsScrollBarShown(1));
}

// The steps share one grid, so each starts from the top row the step before it left, and their
// order matters. A page moves five rows here, 2 to 7 and 6 to 1. PageUp from 1 stops at 0, and
// LineDown at 90 stays there.
TEST(GridScrollBars, EachScrollRequestMovesTheTopRow) {
    struct Step {
        int request;
        int trackPos;
        int top; // the top row after it
    };
    const Step steps[] = {
        {sb::LineDown, 0, 1}, {sb::LineDown, 0, 2},   {sb::PageDown, 0, 7},     {sb::LineUp, 0, 6},
        {sb::PageUp, 0, 1},   {sb::PageUp, 0, 0},     {sb::Bottom, 0, 90},      {sb::LineDown, 0, 90},
        {sb::Top, 0, 0},      {sb::ThumbTrack, 40, 40}, {sb::ThumbPosition, 41, 41}, {sb::EndScroll, 0, 41},
    };
    ShownGrid on;
    int scrolls = 0;
    for (const Step& s : steps) {
        const int before = on.grid.GetScrollValue(1);
        on.driver.scroll("CellGrid1", sb::Vertical, s.request, s.trackPos);
        EXPECT_EQ(on.grid.GetScrollValue(1), s.top) << "request " << s.request;
        // Ten of the twelve steps change the value. LineDown at the bottom and EndScroll after the
        // thumb was set to 41 leave it alone, so they must not add a Scroll to the log.
        if (s.top != before) ++scrolls;
    }
    EXPECT_EQ(std::count(on.log.begin(), on.log.end(), "Scroll"), scrolls) << "Scroll only when a value changed";
}

TEST(GridScrollBars, TheWheelScrollsThreeRowsAndWithCtrlAColumn) {
    ShownGrid on(100, 10, 8);
    on.driver.wheel("CellGrid1", -1);
    EXPECT_EQ(on.grid.GetScrollValue(1), 3);
    on.driver.wheel("CellGrid1", 1);
    EXPECT_EQ(on.grid.GetScrollValue(1), 0);
    // The grid is at row 0 already, so this turn has nowhere to go and must leave the log at two
    // Scroll entries.
    on.driver.wheel("CellGrid1", 1);
    EXPECT_EQ(on.grid.GetScrollValue(1), 0);
    EXPECT_EQ(std::count(on.log.begin(), on.log.end(), "Scroll"), 2) << "no Scroll when nothing moved";
    on.driver.wheel("CellGrid1", -1, ui::shift::Ctrl);
    EXPECT_EQ(on.grid.GetScrollValue(0), 1);
    EXPECT_EQ(on.grid.GetScrollValue(1), 0);
}

// Scrolling by a line makes the locked row 1 the top row, because the bar counts it like the
// others. The search that starts from the current row 0 passes over it and lands on 2.
TEST(GridScrollBars, ALockedRowCountsForTheBarsButNotForTheKeys) {
    ShownGrid on;
    on.grid.RowLocked(1, true);
    on.driver.scroll("CellGrid1", sb::Vertical, sb::LineDown);
    EXPECT_EQ(on.grid.GetScrollValue(1), 1);
    on.grid.Row(0);
    EXPECT_EQ(on.grid.NextVisibleRow(1, 0), 2);
}

TEST(GridScrollBars, ThumbDraggingWithoutScrollTrackRepaintsOnceAtTheEnd) {
    ShownGrid on;
    on.grid.ScrollTrack(false);
    int repaints = 0;
    // Subscribed after the grid is set up, so the count covers the scrolling alone. The comparison
    // adds 1 for a Repaint and 0 for another property.
    on.grid.subscribe([&](ui::Prop prop) { repaints += prop == ui::Prop::Repaint; });
    // The scroll value follows the thumb through 10, 20 and 30 while the picture stays as it was;
    // EndScroll brings the one repaint that catches up.
    for (int pos : {10, 20, 30}) on.driver.scroll("CellGrid1", sb::Vertical, sb::ThumbTrack, pos);
    EXPECT_EQ(on.grid.GetScrollValue(1), 30);
    EXPECT_EQ(repaints, 0);
    on.driver.scroll("CellGrid1", sb::Vertical, sb::EndScroll);
    EXPECT_EQ(repaints, 1);
}

TEST(GridFocus, RowAndRowColSetMoveTheFocusAndTheSelection) {
    ShownGrid on;
    CellGrid& grid = on.grid;
    grid.Row(5);
    EXPECT_EQ(grid.Row(), 5);
    // Row moves the focus row and leaves the column unset, which reads as -1. RowColSet further
    // down sets both.
    EXPECT_EQ(grid.Col(), -1);
    EXPECT_EQ(grid.SelectedCount(), 1);
    EXPECT_TRUE(grid.RowSelected(5));

    // Emptied so that the check below sees nothing but events from the repeated call.
    on.log.clear();
    grid.Row(5);
    EXPECT_TRUE(on.log.empty()) << "the current, selected row again changes nothing";

    grid.Row(-1);
    EXPECT_EQ(grid.Row(), 5) << "-1 keeps the current row";
    grid.Row(500);
    EXPECT_EQ(grid.Row(), 99) << "past the end: the last row";
    EXPECT_EQ(grid.RowFirstVisible(), 90) << "scrolled into view at the top, as far as the bar allows";

    grid.RowColSet(20, 2);
    EXPECT_EQ(grid.Row(), 20);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.SelectedCount(), 1);

    grid.ColVisible(1, false);
    // The hidden column makes the whole call fail, so row 30 is not taken either, although that
    // row is visible.
    grid.RowColSet(30, 1);
    EXPECT_EQ(grid.Row(), 20) << "a hidden column changes nothing";
}

// A locked row is refused outright with False. A hidden row or a locked column is replaced by the
// current one, the matching Refused flag is set, and the call still returns True if the cell
// changed.
TEST(GridFocus, SetCurrentCellRefusesLockedRowsAndReplacesHiddenOnes) {
    ShownGrid on;
    CellGrid& grid = on.grid;
    grid.RowColSet(3, 0);
    grid.RowLocked(4, true);
    EXPECT_FALSE(grid.SetCurrentCell(4, 0, false, true));
    EXPECT_EQ(grid.Row(), 3);
    grid.RowVisible(6, false);
    // Row 6 becomes row 3, but the column still moves from 0 to 1. The focus has changed, so the
    // call returns True.
    EXPECT_TRUE(grid.SetCurrentCell(6, 1, false, true));
    EXPECT_EQ(grid.Row(), 3) << "a hidden row is replaced by the current one";
    EXPECT_TRUE(grid.RowRefused);
    grid.ColLocked(2, true);
    grid.RowRefused = false;
    EXPECT_TRUE(grid.SetCurrentCell(7, 2, false, true));
    EXPECT_EQ(grid.FocusColPos, 1) << "a locked column is replaced by the current one";
    EXPECT_TRUE(grid.ColRefused);
    EXPECT_FALSE(grid.SetCurrentCell(7, 1, false, true)) << "the cell that is current already";
}

// Ten rows fit, so row 10 needs top row 1 and row 11 needs top row 2. Row 1 then lies just above
// the view and brings the top back to 1. The view moves no further than it must, unlike Row(500)
// above, which aims for the top.
TEST(GridFocus, SetCurrentCellBringsTheRowIntoViewOneRowAtATime) {
    ShownGrid on;
    CellGrid& grid = on.grid;
    grid.SetCurrentCell(10, 0, true, true);
    EXPECT_EQ(grid.GetScrollValue(1), 1);
    grid.SetCurrentCell(11, 0, true, true);
    EXPECT_EQ(grid.GetScrollValue(1), 2);
    grid.SetCurrentCell(1, 0, true, true);
    EXPECT_EQ(grid.GetScrollValue(1), 1);
}

TEST(GridFocus, VisibleRowAndColumnSearches) {
    ShownGrid on(6, 10, 4);
    CellGrid& grid = on.grid;
    grid.Row(5);
    EXPECT_EQ(grid.NextVisibleRow(1, 0), 5) << "from the last row: the last row";
    grid.RowVisible(0, false);
    grid.Row(1);
    EXPECT_EQ(grid.PrevVisibleRow(1, 0), 0) << "row 0 even when hidden";
    grid.RowVisible(2, false);
    grid.RowLocked(3, true);
    // From row 1 the search meets 2, which is hidden, and 3, which is locked, and so stops at 4.
    // With 0x200 it stops at 3.
    EXPECT_EQ(grid.NextVisibleRow(1, 0), 4) << "over hidden and locked rows";
    EXPECT_EQ(grid.NextVisibleRow(1, 0x200), 3) << "locked rows count with 0x200";

    grid.FocusColPos = 0;
    grid.ColLocked(3, true);
    // Going back from position 0 the search wraps to 3, finds it locked and settles on 2. The
    // result is also left in PendingColPos.
    EXPECT_EQ(grid.PrevVisibleColumn(false), 2) << "wraps to the last usable column";
    EXPECT_EQ(grid.PendingColPos, 2);
    grid.FocusColPos = 2;
    EXPECT_EQ(grid.NextVisibleColumn(false), 0) << "wraps to the start";
    for (int c = 0; c < 4; ++c) grid.ColLocked(c, true);
    grid.FocusColPos = 0;
    // The search starts at 3, the position before 0 after wrapping, and comes round to it without
    // finding a usable column. It ends there instead of looping on.
    EXPECT_EQ(grid.PrevVisibleColumn(false), 3) << "all locked: the starting position";
}

TEST(GridSelection, MultiSelectZeroKeepsTheCurrentRowAlone) {
    ShownGrid on;
    CellGrid& grid = on.grid;
    grid.MultiSelect(1);
    grid.Row(2);
    // Rows 2 to 6 are five rows with both ends counted. The result tells whether a row's selection
    // changed, so the same range given backwards returns False.
    EXPECT_TRUE(grid.SelectRowRange(true, 2, 6));
    EXPECT_FALSE(grid.SelectRowRange(true, 6, 2)) << "either direction; nothing new";
    EXPECT_EQ(grid.SelectedCount(), 5);
    grid.MultiSelect(0);
    EXPECT_EQ(grid.SelectedCount(), 1);
    EXPECT_TRUE(grid.RowSelected(2));
}

TEST(GridSelection, ClearingQuietlyOrWithARepaint) {
    ShownGrid on;
    CellGrid& grid = on.grid;
    int repaints = 0;
    grid.subscribe([&](ui::Prop prop) { repaints += prop == ui::Prop::Repaint; });
    // The pair -1, -1 stands for the whole grid, here 100 rows.
    grid.SelectRowRange(true, -1, -1);
    EXPECT_EQ(grid.SelectedCount(), 100);
    grid.SelectedClearAll();
    EXPECT_EQ(grid.SelectedCount(), 0);
    EXPECT_EQ(repaints, 0) << "SelectedClearAll does not repaint";
    grid.SelectRowRange(true, 0, 0);
    grid.RowUnSelect();
    EXPECT_EQ(grid.SelectedCount(), 0);
    EXPECT_EQ(repaints, 1) << "RowUnSelect repaints";

    ShownGrid one(1, 10);
    one.grid.Row(0);
    one.grid.RowUnSelect();
    EXPECT_EQ(one.grid.SelectedCount(), 0) << "a single row is unselected too";
    ShownGrid none(0, 10);
    EXPECT_EQ(none.grid.SelectedCount(), 0);
}

TEST(GridAutoScroll, ARowEveryTwentyFiveMillisecondsUntilTheDirectionIsCleared) {
    using std::chrono::milliseconds;
    ShownGrid on;
    CellGrid& grid = on.grid;
    grid.Row(0);
    // Direction 2 scrolls down and 1 scrolls up. The first row moves inside the call and the timer
    // moves the rest, so after 25 + 50 milliseconds the top row is 1 + 1 + 2 = 4.
    grid.AutoScrollLoop(2);
    EXPECT_EQ(grid.GetScrollValue(1), 1) << "the first row at once";
    on.driver.advance(milliseconds(24));
    EXPECT_EQ(grid.GetScrollValue(1), 1);
    on.driver.advance(milliseconds(1));
    EXPECT_EQ(grid.GetScrollValue(1), 2);
    on.driver.advance(milliseconds(50));
    EXPECT_EQ(grid.GetScrollValue(1), 4);
    EXPECT_EQ(grid.SelectedCount(), 1);
    EXPECT_TRUE(grid.RowSelected(grid.Row()));
    grid.AutoScrollDirection = 0; // the mouse came back over the rows
    on.driver.advance(milliseconds(100));
    EXPECT_EQ(grid.GetScrollValue(1), 4);

    grid.AutoScrollLoop(2);
    // 5000 milliseconds hold 200 ticks, far more than the 85 or so rows left, so the value has to
    // stop at 90 by itself.
    on.driver.advance(milliseconds(5000));
    EXPECT_EQ(grid.GetScrollValue(1), 90) << "stops at the bottom";
    grid.AutoScrollLoop(1);
    // One row at once and three by the timer: 90 - 1 - 3 = 86. Going up, the focus ends on the top
    // row.
    on.driver.advance(milliseconds(25 * 3));
    EXPECT_EQ(grid.GetScrollValue(1), 86);
    EXPECT_EQ(grid.Row(), 86);
}

} // namespace
} // namespace despatchly::grid
