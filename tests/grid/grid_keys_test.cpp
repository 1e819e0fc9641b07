// The grid's keys, typed through the driver on a filled grid.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

namespace key = ui::key;
using testing::ShownGrid;

// A focused grid of 30 rows with room for 10. Column 0 holds R0 to R29, column 1 a name such as
// Name 3, and column 2 numbers, with 30 in row 3. The handlers write events as text into one list,
// so a test can compare their order as well as their values. Tests that compare the list clear it
// after their own setup.
struct Keys : ::testing::Test {
    ShownGrid on{30, 10};
    CellGrid& grid = on.grid;
    std::vector<std::string> events;

    Keys() {
        grid.events.KeyDown = [this](int& code, int&) { events.push_back("KeyDown " + std::to_string(code)); };
        grid.events.KeyPress = [this](int& c) { events.push_back("KeyPress " + std::to_string(c)); };
        grid.events.KeyUp = [this](int& code, int&) { events.push_back("KeyUp " + std::to_string(code)); };
        grid.events.SelectionChanged = [this] { events.push_back("SelectionChanged"); };
        grid.events.BeforeInsert = [this](int row, bool&) { events.push_back("BeforeInsert " + std::to_string(row)); };
        grid.events.AfterInsert = [this](int row) { events.push_back("AfterInsert " + std::to_string(row)); };
        grid.events.BeforeDelete = [this](int row, bool&) { events.push_back("BeforeDelete " + std::to_string(row)); };
        grid.events.AfterDelete = [this] { events.push_back("AfterDelete"); };
        grid.events.BeforeEdit = [this](int row, int col, bool&) {
            events.push_back("BeforeEdit " + std::to_string(row) + "," + std::to_string(col));
        };
        // The value is written as it stands, so an emptied cell leaves an entry that ends in a
        // space.
        grid.events.AfterEdit = [this](int row, int col, std::string& value, bool&) {
            events.push_back("AfterEdit " + std::to_string(row) + "," + std::to_string(col) + " " + value);
        };
        grid.events.RowCheckChanged = [this](int row) { events.push_back("RowCheckChanged " + std::to_string(row)); };
        on.driver.focus("CellGrid1");
    }
    std::vector<int> Selected() {
        std::vector<int> rows;
        for (int r = 0; r < grid.Rows(); ++r)
            if (grid.RowSelected(r)) rows.push_back(r);
        return rows;
    }
    std::vector<int> Range(int from, int to) {
        std::vector<int> rows;
        for (int r = from; r <= to; ++r) rows.push_back(r);
        return rows;
    }
};

// Each case sets the mode and the focus anew, sends its keys, then checks focus, selection and
// view. With three columns, Left from column 0 wraps to column 2. MultiSelect 1 is enough for
// Shift ranges, but Ctrl+A needs more: with 1 the selection stays at row 3.
TEST_F(Keys, TheKeyMapMovesTheFocusAndTheSelection) {
    struct Case {
        const char* what;
        int multiSelect;
        int startRow, startCol; // the focus before the keys (column index)
        std::vector<std::pair<int, int>> keys;
        int row, col;
        std::vector<int> selected;
    };
    const int S = ui::shift::Shift, C = ui::shift::Ctrl;
    const Case cases[] = {
        {"Down", 0, 3, 0, {{key::Down, 0}}, 4, 0, {4}},
        {"Up", 0, 3, 0, {{key::Up, 0}}, 2, 0, {2}},
        {"Up on the first row stays", 0, 0, 0, {{key::Up, 0}}, 0, 0, {0}},
        {"Down on the last row stays", 0, 29, 0, {{key::Down, 0}}, 29, 0, {29}},
        {"Shift+Down grows the selection with MultiSelect 1", 1, 3, 0, {{key::Down, S}, {key::Down, S}}, 5, 0, {3, 4, 5}},
        {"Shift+Down without MultiSelect moves it", 0, 3, 0, {{key::Down, S}}, 4, 0, {4}},
        {"Ctrl+A with MultiSelect 1 does nothing", 1, 3, 0, {{'A', C}}, 3, 0, {3}},
        {"Ctrl+A with MultiSelect 2 selects every row", 2, 3, 0, {{'A', C}}, 3, 0, Range(0, 29)},
        {"Shift+End selects to the last row", 1, 5, 0, {{key::End, S}}, 29, 0, Range(5, 29)},
        {"Shift+Home on the first row selects it alone", 1, 0, 0, {{key::Home, S}}, 0, 0, {0}},
        {"Shift+Home selects from the first row", 3, 4, 0, {{key::Home, S}}, 0, 0, Range(0, 4)},
        {"Ctrl+End", 0, 3, 1, {{key::End, C}}, 29, 1, {29}},
        {"Ctrl+Home", 0, 13, 1, {{key::Home, C}}, 0, 1, {0}},
        {"Right", 0, 3, 0, {{key::Right, 0}}, 3, 1, {3}},
        {"Left from the first column wraps", 0, 3, 0, {{key::Left, 0}}, 3, 2, {3}},
        {"End goes to the last column", 0, 3, 0, {{key::End, 0}}, 3, 2, {3}},
        {"Home goes to the first column", 0, 3, 2, {{key::Home, 0}}, 3, 0, {3}},
        {"Tab is not the grid's", 0, 3, 0, {{key::F5, 0}}, 3, 0, {3}},
    };
    for (const Case& c : cases) {
        grid.MultiSelect(c.multiSelect);
        // Clears what the case before selected, which after Ctrl+A can be all 30 rows. RowColSet
        // then selects the start row, from which the Shift ranges grow.
        grid.SelectedClearAll();
        grid.RowColSet(c.startRow, c.startCol);
        for (const auto& [code, shift] : c.keys) on.driver.press(code, shift);
        EXPECT_EQ(grid.Row(), c.row) << c.what;
        EXPECT_EQ(grid.Col(), c.col) << c.what;
        EXPECT_EQ(Selected(), c.selected) << c.what;
        // With ten rows in view, the focus must lie between the top row and top + 9. For row 29
        // after Ctrl+End, the top row has to be 20 or later.
        EXPECT_GE(grid.Row(), grid.GetScrollValue(1)) << c.what << ": the focus row in view";
        EXPECT_LT(grid.Row(), grid.GetScrollValue(1) + 10) << c.what << ": the focus row in view";
    }
}

// The page keys change the vertical scroll value alone: row 10 comes to the top while the focus
// stays on row 2, now out of view.
TEST_F(Keys, PagesMoveTheViewNotTheFocus) {
    grid.RowColSet(2, 0);
    on.driver.press(key::PageDown);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.GetScrollValue(1), 10) << "the last drawn row at the top";
    on.driver.press(key::PageUp);
    EXPECT_EQ(grid.GetScrollValue(1), 0);
    grid.RowColSet(29, 0);
    const int top = grid.GetScrollValue(1);
    events.clear();
    on.driver.press(key::PageDown);
    EXPECT_EQ(grid.GetScrollValue(1), top) << "on the last row: nothing";
    // 34 is the key code of Page Down. The host still gets the key events, with no
    // SelectionChanged between them.
    EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 34", "KeyUp 34"}));
}

TEST_F(Keys, InsertAndDeleteRows) {
    grid.AllowInsert(true);
    grid.AllowDelete(true);
    grid.RowColSet(4, 1);
    events.clear();
    on.driver.press(key::Insert);
    EXPECT_EQ(grid.Rows(), 31);
    EXPECT_EQ(grid.CellText(4, 0), "") << "the new row stands at the focus row";
    EXPECT_EQ(grid.CellText(5, 0), "R4");
    EXPECT_TRUE(grid.RowAdded(4));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    // The grid inserts the row before it passes the key on, so BeforeInsert comes ahead of
    // KeyDown.
    EXPECT_EQ(events.front(), "BeforeInsert 4");
    EXPECT_NE(std::find(events.begin(), events.end(), "AfterInsert 4"), events.end());

    grid.events.BeforeDelete = [](int, bool& cancel) { cancel = true; };
    on.driver.press(key::Delete);
    EXPECT_EQ(grid.Rows(), 31) << "refused by the host";
    // With the handler emptied, nothing refuses the delete. The same key now removes the new row,
    // and R4 moves back from row 5 to row 4.
    grid.events.BeforeDelete = {};
    on.driver.press(key::Delete);
    EXPECT_EQ(grid.Rows(), 30);
    EXPECT_EQ(grid.CellText(4, 0), "R4");

    // Row 29 is the last of 30. After the delete that number is past the end, and the focus is
    // dropped instead of moving up to row 28.
    grid.RowColSet(29, 0);
    on.driver.press(key::Delete);
    EXPECT_EQ(grid.Rows(), 29);
    EXPECT_EQ(grid.Row(), -1) << "the last row deleted: no focus row";

    // An empty grid has no focus row to insert at, so the new row becomes row 0 and takes both
    // focus and selection.
    ShownGrid empty(0, 10);
    empty.grid.AllowInsert(true);
    std::vector<int> inserted;
    empty.grid.events.AfterInsert = [&](int row) { inserted.push_back(row); };
    empty.driver.focus("CellGrid1");
    empty.driver.press(key::Insert);
    EXPECT_EQ(empty.grid.Rows(), 1);
    EXPECT_EQ(empty.grid.Row(), 0);
    EXPECT_TRUE(empty.grid.RowSelected(0));
    EXPECT_EQ(inserted, std::vector<int>{0});
}

TEST_F(Keys, DeleteWithTheCellFocusFrameClearsTheCell) {
    grid.AllowDelete(true);
    // In this mode Delete works on the focus cell: the text goes, the row stays, and the column
    // total falls by the 30 it held. Edit and delete events are both raised, the two Before events
    // ahead of the two After events, and the key events follow.
    grid.FocusRectMode(2);
    const double total = grid.TotalsCol(2);
    grid.RowColSet(3, 2);
    events.clear();
    on.driver.press(key::Delete);
    EXPECT_EQ(grid.CellText(3, 2), "");
    EXPECT_EQ(grid.TotalsCol(2), total - 30);
    EXPECT_EQ(grid.Rows(), 30);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit 3,2", "BeforeDelete 3", "AfterEdit 3,2 ", "AfterDelete",
                                                "KeyDown 46", "KeyUp 46"}));
    grid.ColLocked(1, true);
    // This moves the focus column and leaves the row at 3. AllowDelete is still on, yet the lock
    // stops the clearing and the edit and delete events with it.
    grid.FocusColPos = 1;
    events.clear();
    on.driver.press(key::Delete);
    EXPECT_EQ(grid.CellText(3, 1), "Name 3") << "a locked column keeps its text";
    EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 46", "KeyUp 46"}));
}

TEST_F(Keys, SpaceTicksRowAndCellCheckBoxes) {
    grid.RowCheckBoxes(true);
    grid.RowColSet(2, 0);
    events.clear();
    on.driver.press(key::Space);
    EXPECT_TRUE(grid.RowChecked(2));
    EXPECT_EQ(events.front(), "RowCheckChanged 2");
    grid.RowCheckBoxes(false);

    grid.AddColumn("Paid", 600, 4, data_type::CheckBox);
    grid.AllowEdit(true);
    const double total = grid.TotalsCol(3);
    grid.RowColSet(2, 3);
    events.clear();
    on.driver.press(key::Space);
    EXPECT_TRUE(grid.CellChecked(2, 3));
    EXPECT_EQ(grid.CellText(2, 3), "True");
    EXPECT_TRUE(grid.CellChanged(2, 3));
    // The tick changes the cell's text but adds nothing to the column total.
    EXPECT_EQ(grid.TotalsCol(3), total);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit 2,3", "AfterEdit 2,3 True", "KeyDown 32", "KeyPress 32",
                                                "KeyUp 32"}));
    // The box is ticked by now, so False proves that the toggle went through; a Cancel that took
    // effect would have left True.
    grid.events.AfterEdit = [](int, int, std::string&, bool& cancel) { cancel = true; };
    on.driver.press(key::Space);
    EXPECT_EQ(grid.CellText(2, 3), "False") << "AfterEdit comes after the toggle: its Cancel has no effect";
    grid.events.BeforeEdit = [](int, int, bool& cancel) { cancel = true; };
    on.driver.press(key::Space);
    EXPECT_EQ(grid.CellText(2, 3), "False") << "BeforeEdit refuses it";
}

// The focus is in column 1, yet the typed text is looked up in column 0. Rows count from the top:
// for R25, the texts R0, R1 and R2 sort before it, so R3 in row 3 wins although row 25 holds R25
// itself.
TEST_F(Keys, TypingSearchesAheadWithinASecond) {
    using std::chrono::milliseconds;
    grid.RowColSet(0, 1);
    events.clear();
    on.driver.type("R2");
    EXPECT_EQ(grid.Row(), 2) << "R2 after R0, R1, R10 ... R19";
    EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 82", "KeyPress 82", "KeyUp 82", "KeyDown 50", "KeyPress 50",
                                                "KeyUp 50"}));
    on.driver.advance(milliseconds(999));
    on.driver.type("5");
    EXPECT_EQ(grid.Row(), 3) << "within the second the text grows: R3 is the first at or after R25";
    // At exactly 1000 ms the collected text is dropped, while 999 ms kept it. The lower-case r
    // still finds R0, so case does not matter.
    on.driver.advance(milliseconds(1000));
    on.driver.type("r");
    EXPECT_EQ(grid.Row(), 0) << "a second later it starts again: R";
    on.driver.type("8");
    EXPECT_EQ(grid.Row(), 8);
    on.driver.advance(milliseconds(1000));
    on.driver.type("9");
    EXPECT_EQ(grid.Row(), 8) << "no text starts with 9: nothing moves";
    EXPECT_EQ(Selected(), std::vector<int>{0}) << "the search leaves the selection";
}

TEST_F(Keys, WithoutKeyInputNoKeyPressReachesTheHost) {
    PropertyBag bag;
    bag.write("Enabled", "0");
    ShownGrid off(5, 10);
    off.grid.sc_UnSubclassAll();
    // Reading Enabled as 0 leaves the grid without key input, and turning it on afterwards does
    // not bring that back: KeyDown and KeyUp arrive, KeyPress does not.
    off.grid.ReadProperties(bag, true);
    off.grid.Enabled(true);
    std::vector<std::string> log;
    off.grid.events.KeyDown = [&](int&, int&) { log.push_back("KeyDown"); };
    off.grid.events.KeyPress = [&](int&) { log.push_back("KeyPress"); };
    off.grid.events.KeyUp = [&](int&, int&) { log.push_back("KeyUp"); };
    off.driver.focus("CellGrid1");
    off.driver.type("a");
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown", "KeyUp"}));
}

} // namespace
} // namespace despatchly::grid
