// Sorting by the column's data type, from the host and by header clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

using testing::ShownGrid;

// A grid of one column of the given type, holding the texts given.
struct OneColumn {
    ShownGrid on{0, 10, 0};
    // The grid starts with no columns and no rows. The column comes first so that the texts added
    // after it have a cell to go to.
    OneColumn(int type, const std::vector<std::string>& texts) {
        on.grid.AddColumn("Value", 1500, 4, type);
        for (const std::string& text : texts) on.grid.AddItem(text);
        on.grid.Redraw(true);
    }
    // Reads the rows in the order shown, so the result reflects the last sort and not the adding
    // order.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (int r = 0; r < on.grid.Rows(); ++r) texts.push_back(on.grid.CellText(r, 0));
        return texts;
    }
};

TEST(GridSort, EachDataTypeSortsByItsValues) {
    struct Case {
        const char* what;
        // State 2 sorts ascending and 1 descending.
        int type, state;
        std::vector<std::string> texts, sorted;
    };
    // As text, 100 comes before 9 because 1 is less than 9, which is what sets the Text case apart
    // from the Number case. Among the dates, 03/02/2024 is read day first and follows 02-02-2024,
    // a date without a time precedes the times of its day, and 31-02-2024, which is no calendar
    // date, comes first.
    const Case cases[] = {
        {"numbers by value", data_type::Number, 2, {"10", "9", "100"}, {"9", "10", "100"}},
        {"numbers descending", data_type::Number, 1, {"10", "9", "100"}, {"100", "10", "9"}},
        {"the same texts as text", data_type::Text, 2, {"10", "9", "100"}, {"10", "100", "9"}},
        {"text folded to capitals", data_type::Text, 2, {"b", "C", "a"}, {"a", "b", "C"}},
        {"text descending", data_type::Text, 1, {"b", "C", "a"}, {"C", "b", "a"}},
        {"dates, the empty cell first", data_type::Date, 2, {"05-Jan-2024", "", "01-Jan-2024"},
         {"", "01-Jan-2024", "05-Jan-2024"}},
        {"dates descending, the empty cell last", data_type::Date, 1, {"05-Jan-2024", "", "01-Jan-2024"},
         {"05-Jan-2024", "01-Jan-2024", ""}},
        {"the program's date forms, with times", data_type::Date, 2,
         {"03/02/2024", "2024-02-01 10:30:00", "2024-02-01", "02-02-2024", "01-feb-2024 09:15", "31-02-2024"},
         {"31-02-2024", "2024-02-01", "01-feb-2024 09:15", "2024-02-01 10:30:00", "02-02-2024", "03/02/2024"}},
        {"check boxes, checked first", data_type::CheckBox, 2, {"0", "-1", "0", "1"}, {"-1", "1", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneColumn grid(c.type, c.texts);
        grid.on.grid.Sort(0, c.state);
        const std::vector<std::string> shown = grid.Shown();
        if (c.type == data_type::CheckBox) { // equal marks in either order
            // Both -1 and 1 count as checked. The marks are compared and the texts are not,
            // because either checked row may come first.
            EXPECT_TRUE(grid.on.grid.CellChecked(0, 0) && grid.on.grid.CellChecked(1, 0));
            EXPECT_FALSE(grid.on.grid.CellChecked(2, 0) || grid.on.grid.CellChecked(3, 0));
        } else {
            EXPECT_EQ(shown, c.sorted);
        }
        EXPECT_EQ(grid.on.grid.ColumnRecords[0].sortState, c.state);
    }
    OneColumn cased(data_type::Text, {"b", "A", "a"});
    cased.on.grid.Sort(0, 2);
    EXPECT_EQ(cased.Shown()[2], "b") << "A and a in either order, then b";
}

// Sort without a state moves the column on from 2 to 1 and from 1 to 0, and 0 restores the adding
// order. The focus belongs to the row holding 3, so its shown position goes from 0 to 2 and back
// to 0 while the cell stays the same.
TEST(GridSort, TheStateCyclesAndTheFocusFollowsItsRow) {
    OneColumn grid(data_type::Number, {"3", "1", "2"});
    CellGrid& g = grid.on.grid;
    int completes = 0;
    g.events.SortComplete = [&] { ++completes; };
    g.Row(0); // the row holding 3
    g.Sort(0, 2);
    EXPECT_EQ(grid.Shown(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(g.Row(), 2) << "the focus stays on its row";
    g.Sort(0);
    EXPECT_EQ(g.ColumnRecords[0].sortState, 1) << "2 becomes 1";
    EXPECT_EQ(grid.Shown(), (std::vector<std::string>{"3", "2", "1"}));
    g.Sort(0);
    EXPECT_EQ(g.ColumnRecords[0].sortState, 0);
    EXPECT_EQ(grid.Shown(), (std::vector<std::string>{"3", "1", "2"})) << "the adding order comes back";
    // With the state back at 0 no column is sorted, and -1 marks that. SortComplete still fires
    // for this step, which is why three are counted.
    EXPECT_EQ(g.PrimarySortCol, -1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(completes, 3);
}

TEST(GridSort, RunsOfThePrimaryAreSortedByTheSecondary) {
    ShownGrid on{0, 10, 0};
    CellGrid& g = on.grid;
    g.AddColumn("Key", 900);
    g.AddColumn("Amount", 900, 4, data_type::Number);
    // The tab parts the two cells of a row. The amounts are out of order within B and C, so the
    // primary sort alone would not be expected to give the lists checked below.
    for (const char* row : {"C\t5", "B\t3", "A\t9", "B\t1", "C\t2", "B\t2", "b\t0"}) g.AddItem(row);
    g.Redraw(true);
    // Column 0 is the primary and column 1 the secondary, both ascending. The secondary orders
    // rows only inside a run of equal primary texts.
    g.Sort(0, 2, 1, 2);
    std::vector<std::string> shown;
    for (int r = 0; r < g.Rows(); ++r) shown.push_back(g.CellText(r, 0) + g.CellText(r, 1));
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0], "A9") << "a run of one stays";
    // A9 takes the first place and the two C rows the last two, which leaves the four places
    // between them for B and b.
    const std::vector<std::string> cs(shown.end() - 2, shown.end());
    EXPECT_EQ(cs, (std::vector<std::string>{"C2", "C5"}));
    // B and b compare equal for the primary but start runs of their own.
    std::vector<std::string> bs(shown.begin() + 1, shown.end() - 2);
    EXPECT_EQ(std::count(bs.begin(), bs.end(), "b0"), 1);
    bs.erase(std::find(bs.begin(), bs.end(), "b0"));
    EXPECT_EQ(bs, (std::vector<std::string>{"B1", "B2", "B3"}));
}

TEST(GridSort, CustomSortAsksTheHostWithTheCellsOwnTexts) {
    OneColumn grid(data_type::Custom, {"bb", "a", "ccc"});
    CellGrid& g = grid.on.grid;
    std::vector<bool> ascending;
    // The handler gets references to the cells' own strings, so the capitals it writes show up in
    // the grid afterwards. Asking for a swap when the first text is shorter puts the shortest text
    // first.
    g.events.CustomSort = [&](bool& asc, int&, std::string& value1, std::string& value2, bool& swap) {
        ascending.push_back(asc);
        swap = value1.size() < value2.size();
        for (std::string* value : {&value1, &value2}) // writes into the cells
            for (char& ch : *value) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    };
    g.Sort(0, 2);
    EXPECT_EQ(grid.Shown(), (std::vector<std::string>{"A", "BB", "CCC"}));
    ASSERT_FALSE(ascending.empty());
    EXPECT_FALSE(ascending.front()) << "Ascending is True only for sort type 1";
}

// Sorting first tries to commit the open edit. When AfterEdit cancels that, the sort is given up:
// the rows keep their order, SortComplete does not fire and the edit stays open.
TEST(GridSort, ARefusedCommitStopsTheSort) {
    OneColumn grid(data_type::Number, {"3", "1", "2"});
    CellGrid& g = grid.on.grid;
    g.AllowEdit(true);
    int completes = 0;
    g.events.SortComplete = [&] { ++completes; };
    g.events.AfterEdit = [](int, int, std::string&, bool& cancel) { cancel = true; };
    // The typed key goes to the control with the focus, and it opens the edit on the cell that
    // RowColSet makes current.
    grid.on.driver.focus("CellGrid1");
    g.RowColSet(0, 0);
    grid.on.driver.type("7");
    g.Sort(0, 2);
    EXPECT_EQ(grid.Shown(), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(g.EditPending());
    EXPECT_THROW(OneColumn(data_type::Text, {"x"}).on.grid.Sort(), std::out_of_range)
        << "no primary column remembered";
}

TEST(GridSort, FiveThousandEqualRowsDoNotExhaustTheStack) {
    // Every row compares equal to every pivot: the deepest recursion the
    // middle pivot can meet.
    OneColumn grid(data_type::Text, std::vector<std::string>(5000, "7"));
    grid.on.grid.Row(4321);
    grid.on.grid.Sort(0, 2);
    EXPECT_EQ(grid.on.grid.Rows(), 5000);
    // Equal rows may end up in another order, so the focus has no fixed position to expect.
    // RowOrder gives the adding index of a shown row, and at the focus that must still be 4321.
    EXPECT_EQ(grid.on.grid.RowOrder[static_cast<std::size_t>(grid.on.grid.Row())], 4321) << "the focus kept its row";
}

// Header clicks through the driver, in pixels.
struct HeaderClicks : ::testing::Test {
    ShownGrid on{0, 10, 0};
    // Bound to a part of the member above, so the two must stay declared in this order.
    CellGrid& grid = on.grid;
    int completes = 0;
    HeaderClicks() {
        grid.AddColumn("Key", 900);
        grid.AddColumn("Amount", 900, 4, data_type::Number);
        grid.AddColumn("Name", 900);
        for (const char* row : {"B\t30\tz", "A\t10\tx", "B\t20\ty", "A\t40\tw"}) grid.AddItem(row);
        grid.AllowColumnSort(true);
        grid.Redraw(true);
        grid.events.SortComplete = [this] { ++completes; };
    }
    // Gives the middle of the column shown at a position, in pixels. ColumnOrder turns positions
    // into columns, and since the sum is made anew on each call it still holds after a column was
    // dragged.
    int ColX(int pos) const {
        int x = grid.RowNumberWidth;
        for (int p = 0; p < pos; ++p) x += grid.ColumnRecords[grid.ColumnOrder[p]].pixelWidth;
        return x + grid.ColumnRecords[grid.ColumnOrder[pos]].pixelWidth / 2;
    }
    // Press and release share one point, because a press that moves counts as a drag and sorts
    // nothing. The y of 5 lies in the header.
    void ClickHeader(int pos, int shift = 0) {
        on.driver.mouseDown("CellGrid1", ColX(pos), 5, ui::mouse::Left, shift);
        on.driver.mouseUp("CellGrid1", ColX(pos), 5, ui::mouse::Left, shift);
    }
    // Takes a column's own index and not its shown position, so a test can follow the same data
    // after a drag.
    std::string Column(int col) {
        std::string texts;
        for (int r = 0; r < grid.Rows(); ++r) texts += grid.CellText(r, col) + " ";
        return texts;
    }
};

TEST_F(HeaderClicks, ThreeClicksGiveAscendingDescendingAndTheAddingOrder) {
    ClickHeader(1);
    EXPECT_EQ(Column(1), "10 20 30 40 ");
    EXPECT_EQ(grid.ColumnRecords[1].sortState, 2);
    ClickHeader(1);
    EXPECT_EQ(Column(1), "40 30 20 10 ");
    ClickHeader(1);
    EXPECT_EQ(Column(1), "30 10 20 40 ");
    EXPECT_EQ(grid.ColumnRecords[1].sortState, 0);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(grid.Col(), 1) << "the focus column is the clicked one";
}

TEST_F(HeaderClicks, CtrlAddsASecondaryInTheSameDirection) {
    // The first click sorts Key ascending. The Ctrl click then keeps Key as the primary and orders
    // Amount inside it: 10 40 under A and 20 30 under B.
    ClickHeader(0);
    ClickHeader(1, ui::shift::Ctrl);
    EXPECT_EQ(Column(0) + "| " + Column(1), "A A B B | 10 40 20 30 ");
    ClickHeader(0); // descending; the secondary keeps its own direction
    EXPECT_EQ(Column(0) + "| " + Column(1), "B B A A | 20 30 10 40 ");
    ClickHeader(2); // another column: the secondary is dropped
    EXPECT_EQ(Column(2), "w x y z ");
    EXPECT_EQ(grid.SecondarySortCol, -1);
}

TEST_F(HeaderClicks, ADraggedColumnSortsTheColumnShownThere) {
    grid.AllowColumnDrag(true);
    on.driver.mouseDown("CellGrid1", ColX(2), 5);
    on.driver.mouseMove("CellGrid1", ColX(0), 5, ui::mouse::Left);
    on.driver.mouseUp("CellGrid1", ColX(0), 5);
    // The column at position 2 now stands first, so a click at position 0 must sort column 2. The
    // three clicks below take it up, down and back to the adding order.
    ASSERT_EQ(grid.ColumnOrder, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(completes, 0) << "a press that moved sorts nothing";
    for (const char* expected : {"w x y z ", "z y x w ", "z x y w "}) {
        ClickHeader(0);
        EXPECT_EQ(Column(2), expected);
    }
    // Position 2 now holds Amount and position 1 holds Key. The amounts all differ, so each run
    // has one row and the secondary changes nothing.
    ClickHeader(2);
    ClickHeader(1, ui::shift::Ctrl);
    EXPECT_EQ(Column(1) + "| " + Column(0), "10 20 30 40 | A B B A ");
}

} // namespace
} // namespace despatchly::grid
