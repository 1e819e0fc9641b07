/*
 * Drives a cell grid on a face that counts paints and scroll bar updates, so drawing can be
 * checked by numbers. Rows are addressed by display position and reach their stored record through
 * RowOrder; columns are addressed by the index they got when added, and ColumnOrder holds where
 * they are shown. Adding, changing and removing cells must keep the column totals, the shared
 * format entries, the selection and the focus in step. Painting waits until Redraw is turned on,
 * and clearing the grid turns it off again.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "recording_face.h"

namespace despatchly::grid {
namespace {

using testing::RecordingFace;

struct GridFixture : ::testing::Test {
    // Declared before the grid that refers to it, so it is built first and destroyed last.
    RecordingFace face;
    testing::GridOnForm on{face};
    CellGrid& grid = on.grid;

    void AddColumns(int count, int dataType = data_type::Text) {
        for (int i = 0; i < count; ++i) grid.AddColumn("C" + std::to_string(i), 1000, 4, dataType);
    }
    // Reads a column in display order, so the result shows where inserts and removals have put the
    // rows.
    std::vector<std::string> Column(int col) {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.Rows(); ++r) texts.push_back(grid.CellText(r, col));
        return texts;
    }
    // Lists column indexes by display position: {0, 1, 4, 2, 3} means that column 4 is shown
    // third.
    std::vector<int> Order() const { return {grid.ColumnOrder.begin(), grid.ColumnOrder.end()}; }
};

TEST_F(GridFixture, AddColumnPlacesTheNewColumnAtItsPosition) {
    struct Case {
        int index;
        // The display position, not the column index: a fifth column placed at 2 returns 2,
        // although its index is 4.
        int result;
        std::vector<int> order;
    };
    // Four columns first, then one more at each of these positions.
    const Case cases[] = {
        {0, 4, {0, 1, 2, 3, 4}},  // the default appends
        {2, 2, {0, 1, 4, 2, 3}},
        {1, 1, {0, 4, 1, 2, 3}},
        {3, 3, {0, 1, 2, 4, 3}},
        {4, 4, {0, 1, 2, 3, 4}},  // at the end: appended
        {9, 4, {0, 1, 2, 3, 4}},  // beyond the end: appended
        {-1, 4, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // ClearAll drops the columns as well, so the new column has index 4 in each case.
        grid.ClearAll();
        AddColumns(4);
        EXPECT_EQ(grid.AddColumn("New", 500, 4, 0, "", "", 4, false, c.index), c.result) << c.index;
        EXPECT_EQ(Order(), c.order) << c.index;
        EXPECT_EQ(grid.ColHeading(4), "New") << "the new column's index is always the next one";
    }
}

TEST_F(GridFixture, AddColumnStoresItsSettings) {
    struct Case {
        int dataType;
        const char* filter;
        const char* stored;
    };
    // An empty filter is replaced by a default for number and date columns but stays empty for
    // text; a filter that is given wins over the default.
    const Case cases[] = {
        {data_type::Number, "", "1234567890.-,"},
        {data_type::Date, "", "1234567890./-"},
        {data_type::Text, "", ""},
        {data_type::Number, "0123456789", "0123456789"},
    };
    for (const Case& c : cases) {
        grid.ClearAll();
        grid.AddColumn("Amount", 1000, 6, c.dataType, "0.00", c.filter, 4, true);
        EXPECT_EQ(grid.ColInputFilter(0), c.stored) << c.dataType;
        // The width is stored one unit higher than asked. At 15 units a pixel, 1001 / 15 is 66.7,
        // which rounds to 67 pixels.
        EXPECT_EQ(grid.ColumnRecords[0].width, 1001);
        EXPECT_EQ(grid.ColumnRecords[0].pixelWidth, 67);
        EXPECT_EQ(grid.ColAlignment(0), 6);
        EXPECT_EQ(grid.ColFormat(0), "0.00");
        EXPECT_TRUE(grid.ColWordWrap(0));
    }
}

TEST_F(GridFixture, AddItemPlacesRowsAndFillsCellsByTab) {
    AddColumns(2);
    struct Step {
        const char* text;
        int vRow;
        int displayRow;
    };
    const Step steps[] = {
        {"A\tB\tC", -1, 0}, // "C" has no column
        {"D", -1, 1},       // the second cell stays empty
        {"E\tF", 0, 0},     // inserted at the top
        {"G\tH", 9, 3},     // beyond the end: appended
        {"I\tJ", 2, 2},
    };
    for (const Step& s : steps) EXPECT_EQ(grid.AddItem(s.text, s.vRow), s.displayRow) << s.text;
    EXPECT_EQ(Column(0), (std::vector<std::string>{"E", "A", "I", "D", "G"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"F", "B", "J", "", "H"}));
    // A row keeps the slot it was stored in and only the order changes. The slots by time of
    // adding are A 0, D 1, E 2, G 3, I 4, so the display E, A, I, D, G reads 2, 0, 4, 1, 3. Five
    // entries are compared because spare ones may follow the last row.
    EXPECT_EQ(std::vector<int>(grid.RowOrder.begin(), grid.RowOrder.begin() + 5), (std::vector<int>{2, 0, 4, 1, 3}));
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.ItemCount(), 5);
}

TEST_F(GridFixture, AddItemOnAGridWithoutColumnsAddsOneAsWideAsTheVisibleArea) {
    grid.AddItem("first\tsecond");
    ASSERT_EQ(grid.Cols(), 1);
    // 400 - 4 - 1 leaves 395 pixels; at 15 units each that is 5925, stored one higher as 5926.
    EXPECT_EQ(grid.ColumnRecords[0].width, (400 - 4 - 1) * 15 + 1) << "less the border and one pixel";
    EXPECT_EQ(grid.CellText(0, 0), "first");
}

TEST_F(GridFixture, AddItemSetsTheRowMarks) {
    AddColumns(1);
    // The three true flags set the checked, added and locked marks, the false one hides the row,
    // and 42 is its data.
    grid.AddItem("x", -1, true, true, true, false, 42);
    EXPECT_TRUE(grid.RowChecked(0));
    EXPECT_TRUE(grid.RowAdded(0));
    EXPECT_TRUE(grid.RowLocked(0));
    EXPECT_FALSE(grid.RowVisible(0));
    EXPECT_EQ(grid.RowData(0), 42);
    EXPECT_EQ(grid.CheckedCount(), 1);
    grid.AddItem("y");
    // The added mark comes from the argument; adding a row does not set it by itself.
    EXPECT_FALSE(grid.RowAdded(1));
    EXPECT_EQ(grid.CheckedCount(), 1);
}

TEST_F(GridFixture, RowEventsAreRaised) {
    int counted = 0;
    grid.events.RowCountChanged = [&] { ++counted; };
    AddColumns(1);
    grid.AddItem("a");
    grid.AddItem("b");
    grid.RemoveItem(0);
    EXPECT_EQ(counted, 3);
}

// With the default increment of 10, the second row no longer fits the single slot and makes 2 + 10
// = 12; the thirteenth makes 13 + 10 = 23. Removing one then leaves 12 rows and 11 spare slots,
// more than the increment, and the store shrinks to exactly 12.
TEST_F(GridFixture, RowStoreGrowsInStepsAndShrinksWhenMuchIsSpare) {
    AddColumns(1);
    grid.AddItem("1");
    EXPECT_EQ(grid.RowCapacity(), 1u);
    grid.AddItem("2");
    EXPECT_EQ(grid.RowCapacity(), 12u);
    for (int i = 3; i <= 13; ++i) grid.AddItem(std::to_string(i));
    EXPECT_EQ(grid.RowCapacity(), 23u);
    grid.RemoveItem(5);
    EXPECT_EQ(grid.RowCapacity(), 12u);
    EXPECT_EQ(grid.Rows(), 12);
    EXPECT_EQ(grid.CellText(5, 0), "7");
}

TEST_F(GridFixture, CacheIncrementRefusesNegativeValues) {
    std::vector<std::string> keys;
    grid.PropertyChanged = [&](std::string_view key) { keys.emplace_back(key); };
    grid.CacheIncrement(-5);
    EXPECT_EQ(grid.CacheIncrement(), 10);
    grid.CacheIncrement(0);
    EXPECT_EQ(grid.CacheIncrement(), 0);
    // Two keys for two calls: the refused -5 is announced as well, so a notification does not
    // prove that the value changed.
    EXPECT_EQ(keys, (std::vector<std::string>{"CacheIncrement", "CacheIncrement"}));
    AddColumns(1);
    for (int i = 0; i < 3; ++i) grid.AddItem("r");
    EXPECT_EQ(grid.RowCapacity(), 3u) << "with no spare slots the store grows a row at a time";
}

TEST_F(GridFixture, RemovingTheOnlyRowClearsTheGrid) {
    AddColumns(1);
    grid.AddItem("a");
    // Turned on so that finding it off after the removal means something: losing the last row acts
    // like Clear, which keeps the columns but stops redrawing.
    grid.Redraw(true);
    grid.RemoveItem(0);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_FALSE(grid.Redraw());
    EXPECT_EQ(grid.Cols(), 1);
}

TEST_F(GridFixture, RemovingASelectedRowSelectsTheOneTakingItsPlace) {
    struct Case {
        int multiSelect;
        int removed;
        int selectedAfter; // -1: none
        int selectionEvents;
    };
    // With single selection the row that moves into the gap becomes selected, or the one above
    // when the last row goes: removing row 3 of four selects row 2. With MultiSelect 1 no row
    // takes over.
    const Case cases[] = {{0, 1, 1, 0}, {0, 3, 2, 0}, {1, 1, -1, 1}};
    for (const Case& c : cases) {
        grid.ClearAll();
        AddColumns(1);
        grid.MultiSelect(c.multiSelect);
        for (const char* text : {"a", "b", "c", "d"}) grid.AddItem(text);
        // Counting starts before the row is selected, so the expected number covers both the
        // selecting and the removal.
        int events = 0;
        grid.events.SelectionChanged = [&] { ++events; };
        grid.RowSelected(c.removed, true);
        grid.RemoveItem(c.removed);
        for (int r = 0; r < grid.Rows(); ++r) EXPECT_EQ(grid.RowSelected(r), r == c.selectedAfter) << c.removed << r;
        EXPECT_EQ(events, c.selectionEvents);
        // The handler refers to a counter local to this pass, so it is taken off before that
        // counter goes out of scope.
        grid.events.SelectionChanged = nullptr;
    }
}

TEST_F(GridFixture, RemovingTheFocusedLastRowMovesTheFocusUp) {
    AddColumns(1);
    for (const char* text : {"a", "b", "c"}) grid.AddItem(text);
    grid.Row(2);
    ASSERT_EQ(grid.Row(), 2);
    // -1 means the focus row, here the last one. No row follows to take its place, so the focus
    // falls back from 2 to 1.
    grid.RemoveItem(-1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.CellText(), "b");
}

TEST_F(GridFixture, RemovingARowAboveTheFocusPassesTheFocusOn) {
    AddColumns(1);
    for (const char* text : {"a", "b", "c"}) grid.AddItem(text);
    grid.Row(1);
    grid.RemoveItem(0);
    // The focus is a position and does not follow its row: once a is gone, position 1 holds c
    // instead of b.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.CellText(), "c");
}

TEST_F(GridFixture, DeleteSelectedRemovesEverySelectedRow) {
    AddColumns(1);
    grid.DeleteSelected(); // no rows: nothing happens
    for (const char* text : {"a", "b", "c", "d", "e"}) grid.AddItem(text);
    grid.MultiSelect(1);
    // Each removal shifts the rows below it. Removing positions 0, 1 and 3 one after another
    // without allowing for that would take a and then c, so the remaining c and e prove the shift
    // is handled.
    for (int r : {0, 1, 3}) grid.RowSelected(r, true);
    grid.DeleteSelected();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "e"}));
    EXPECT_EQ(grid.Row(), 0);
}

TEST_F(GridFixture, DeleteSelectedWithoutMultiSelectRemovesTheFocusRow) {
    AddColumns(1);
    for (const char* text : {"a", "b", "c"}) grid.AddItem(text);
    grid.Row(1);
    grid.DeleteSelected();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "c"}));
}

TEST_F(GridFixture, ClearKeepsColumnsAndTheirTotalsSettings) {
    AddColumns(2, data_type::Number);
    grid.TotalsLineSettings[1].caption = "Total";
    grid.AddItem("1\t2");
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TotalsLineSettings[1].caption, "Total");
    // Two zeros, not an empty list: the totals keep one slot for each remaining column.
    EXPECT_EQ(grid.ColumnTotals, (std::vector<double>{0, 0}));
    EXPECT_EQ(grid.CellFormatTable.size(), 1u);
    grid.ClearAll();
    EXPECT_EQ(grid.Cols(), 0);
    EXPECT_EQ(grid.AddColumn("again"), 0);
}

TEST_F(GridFixture, TotalsFollowEveryChangeOfTheCells) {
    AddColumns(2, data_type::Number);
    struct Step {
        enum { Add, Remove, Text, Value } kind;
        int row;
        const char* text;
    };
    // Row 99 does not exist, so that text goes to the last row and replaces $7.25 with 1.
    const Step steps[] = {
        {Step::Add, -1, "10\t1.5"},   {Step::Add, -1, "2,000\tx"}, {Step::Add, 0, "-3\t2"},
        {Step::Text, 1, "5"},         {Step::Remove, 2, ""},       {Step::Add, -1, "$7.25\t&H10"},
        {Step::Value, 0, "12.50abc"}, {Step::Text, 99, "1"},       {Step::Remove, 0, ""},
    };
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Add: grid.AddItem(s.text, s.row); break;
        case Step::Remove: grid.RemoveItem(s.row); break;
        case Step::Text: grid.CellText(s.row, 0, s.text); break;
        case Step::Value: grid.CellValue(s.row, 0, s.text); break;
        }
        // Totals are adjusted as cells change, so after each step they are compared with a fresh
        // sum of the displayed texts. An old value that was not taken off would show at the step
        // that caused it.
        for (int col = 0; col < 2; ++col) {
            double sum = 0;
            for (const std::string& text : Column(col)) sum += rVal(text);
            EXPECT_DOUBLE_EQ(grid.ColumnTotals[col], sum) << "column " << col << " after " << s.text;
        }
    }
}

TEST_F(GridFixture, CellsShareFormatsAndReuseFreedEntries) {
    AddColumns(2);
    grid.AddItem("a\tb");
    grid.AddItem("c\td");
    ASSERT_EQ(grid.CellFormatTable.size(), 1u) << "four cells of one look share entry 0";
    EXPECT_EQ(grid.CellFormatTable.at(0).referenceCount, 4);

    struct Step {
        int row, col;
        ColorValue back;
        int entry;        // the cell's entry afterwards
        std::size_t size; // the table's size afterwards
    };
    // An entry is free once no cell refers to it. Cell (0, 1) is the only user of entry 2, so its
    // return to entry 0 frees that entry, and (1, 0) gets it next without the table growing.
    const Step steps[] = {
        {0, 0, 0x0000FF, 1, 11}, // a new look: ten new entries
        {1, 1, 0x0000FF, 1, 11}, // the same look: shared
        {0, 1, 0x00FF00, 2, 11},
        {0, 1, 0x80000005, 0, 11}, // back to the grid's look: entry 2 is free again
        {1, 0, 0xFF0000, 2, 11},   // the next new look takes the freed entry
    };
    for (const Step& s : steps) {
        grid.CellBackColor(s.row, s.col, s.back);
        // Cells live in the stored record, so the display row has to be translated first.
        const int storage = grid.RowOrder[s.row];
        EXPECT_EQ(grid.RowRecords[storage].cells[s.col].formatIndex, s.entry) << s.back;
        EXPECT_EQ(grid.CellFormatTable.size(), s.size) << s.back;
        EXPECT_EQ(grid.CellBackColor(s.row, s.col), s.back);
    }
    EXPECT_EQ(grid.CellFormatTable.at(1).referenceCount, 2);
}

TEST_F(GridFixture, AFreeEntryBeforeAnEqualOneIsFilledWithADuplicate) {
    AddColumns(1);
    for (const char* text : {"a", "b", "c"}) grid.AddItem(text);
    grid.CellBackColor(0, 0, 0x111111);   // entry 1
    grid.CellBackColor(1, 0, 0x222222);   // entry 2
    grid.CellBackColor(2, 0, 0x222222);   // entry 2, shared
    grid.CellBackColor(0, 0, 0x80000005); // entry 1 is free again
    grid.CellBackColor(0, 0, 0x222222);
    EXPECT_EQ(grid.RowRecords[0].cells[0].formatIndex, 1) << "the scan stops at the free entry before entry 2";
    // Still two, because row 0 did not join entry 2. Two entries now hold the same look, so
    // different format indexes do not mean that cells look different.
    EXPECT_EQ(grid.CellFormatTable.at(2).referenceCount, 2);
    EXPECT_EQ(grid.CellBackColor(0, 0), 0x222222u);
}

TEST_F(GridFixture, NewColumnCellsTakeTheGridsLook) {
    AddColumns(1);
    grid.AddItem("a");
    // Changed after the row was added: the cell that the new column creates in this older row must
    // take the present colour.
    grid.BackColor(0x123456);
    grid.AddColumn("late");
    EXPECT_EQ(grid.CellBackColor(0, 1), 0x123456u);
    EXPECT_EQ(grid.CellFontName(0, 1), grid.FontName());
    EXPECT_EQ(grid.CellText(0, 1), "");
}

TEST_F(GridFixture, NothingIsDrawnWhileRedrawIsOff) {
    AddColumns(2);
    // Setting up may have painted already, so counting starts here.
    face.paints = face.scrollBars = 0;
    for (int i = 0; i < 5; ++i) grid.AddItem("a\tb");
    grid.CellText(0, 0, "changed");
    EXPECT_EQ(face.paints, 0);
    // Held-back work is kept as flags, not as a queue, so the six changes above end in one paint
    // and one scroll bar update.
    EXPECT_TRUE(grid.RefreshPending);
    EXPECT_TRUE(grid.ScrollBarsPending);

    grid.Redraw(true);
    EXPECT_EQ(face.paints, 1);
    EXPECT_EQ(face.scrollBars, 1);
    EXPECT_FALSE(grid.RefreshPending);

    grid.CellText(1, 1, "shown");
    EXPECT_EQ(face.paints, 2);
    grid.AddItem("c");
    EXPECT_EQ(face.paints, 3) << "each added row is refreshed while Redraw is on";
}

TEST_F(GridFixture, RedrawOffForgetsThePendingWork) {
    AddColumns(1);
    grid.AddItem("a");
    // Switching off discards the pending flags even when Redraw was off already, so the added row
    // is not painted by the next Redraw(true).
    grid.Redraw(false);
    EXPECT_FALSE(grid.RefreshPending);
    face.paints = 0;
    grid.Redraw(true);
    EXPECT_EQ(face.paints, 0);
}

TEST_F(GridFixture, ClearPaintsOneEmptyFaceAndTurnsRedrawOff) {
    AddColumns(1);
    grid.AddItem("a");
    grid.Redraw(true);
    face.paints = 0;
    // The emptied face is still painted once before drawing stops; whoever refills the grid has to
    // turn Redraw on again to show the rows.
    grid.Clear();
    EXPECT_EQ(face.paints, 1);
    EXPECT_FALSE(grid.Redraw());
    EXPECT_FALSE(grid.PaintingOn);
    grid.AddItem("b");
    EXPECT_EQ(face.paints, 1);
}

TEST_F(GridFixture, APaintAskedForDuringAPaintIsDropped) {
    struct ReentrantFace : RecordingFace {
        // Null until the grid exists, because the grid needs the face first.
        CellGrid* grid = nullptr;
        void ShowFace() override {
            RecordingFace::ShowFace();
            // Without the guard in PaintGrid these two calls would call each other without end.
            grid->PaintGrid(true);
        }
    } reentrant;
    testing::GridOnForm other{reentrant};
    reentrant.grid = &other.grid;
    reentrant.paints = 0;
    other.grid.PaintGrid(true);
    EXPECT_EQ(reentrant.paints, 1);
    // The guard has to be lowered afterwards, or every later paint would be dropped as well.
    EXPECT_FALSE(other.grid.PaintInProgress);
}

} // namespace
} // namespace despatchly::grid
