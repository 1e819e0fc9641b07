// Looking rows up by a cell's text, and filtering rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

struct FindFixture : ::testing::Test {
    ui::Application app{"Despatchly"};
    ui::Form form{app, "frmFind"};
    CellGrid& grid = form.add<CellGrid>("CellGrid1");

    void Fill(const std::vector<std::string>& rows) {
        grid.ClearAll();
        grid.AddColumn("Name");
        grid.AddColumn("City");
        for (const std::string& row : rows) grid.AddItem(row);
    }
    std::vector<int> Visible() {
        std::vector<int> rows;
        for (int r = 0; r < grid.Rows(); ++r)
            if (grid.RowVisible(r)) rows.push_back(r);
        return rows;
    }
};

TEST_F(FindFixture, FindItemBySearchMode) {
    struct Case {
        std::vector<std::string> rows;
        const char* text;
        int mode;
        bool matchCase;
        int start;
        int found;
    };
    const std::vector<std::string> abc{"xAB", "AB", "abc"};
    const std::vector<std::string> fruit{"APPLE", "BANANA", "CHERRY"};
    const std::vector<std::string> typeAhead{"APPLE", "BANANA", "BERRY", "CHERRY"};
    const Case cases[] = {
        {abc, "ab", 0, false, 0, 1},      // equal, case ignored
        {abc, "ab", 0, true, 0, -1},      // equal, case kept
        {abc, "ab", 5, false, 0, 1},      // begins with
        {abc, "ab", 2, false, 0, 0},      // contains
        {abc, "ab", 6, false, 0, 0},      // ends with
        {abc, "ab", 3, false, 0, -1},     // never
        {abc, "ab", 9, false, 0, -1},     // an unknown mode: never
        {fruit, "b", 1, false, 0, 1},     // at or after
        {fruit, "z", 1, false, 0, -1},
        {typeAhead, "BE", 4, false, 0, 2},
        {typeAhead, "BZ", 4, false, 0, -1}, // CHERRY sorts after, but starts otherwise
        {abc, "ab", 2, false, 1, 1},       // from row 1 on
        {abc, "xab", 0, false, 1, -1},     // never above the starting row
        {abc, "xab", 0, false, 7, 0},      // past the last row: from row 0
        {abc, "", 2, false, 0, -1},        // no search text
        // Beside the row found, a row that differs in one thing.
        {fruit, "BANANA", 1, false, 0, 1},            // the equal row is at or after
        {{"ABX", "XAB"}, "AB", 6, false, 0, 1},       // holds the text, but not at its end
        {{"xab", "XAB"}, "AB", 2, true, 0, 1},        // holds it in another case only
    };
    for (const Case& c : cases) {
        Fill(c.rows);
        EXPECT_EQ(grid.FindItem(c.text, 0, c.mode, c.matchCase, c.start), c.found)
            << c.text << " mode " << c.mode << " from " << c.start;
    }
}

TEST_F(FindFixture, FindItemUsesTheSearchColumnAndFindsHiddenRows) {
    Fill({"A\tPune", "B\tGoa", "C\tAgra"});
    grid.RowVisible(2, false);
    EXPECT_EQ(grid.FindItem("agra", 1), 2) << "hidden rows are found too";
    EXPECT_EQ(grid.FindItem("goa"), -1) << "SearchColumn 0 by default";
    grid.SearchColumn(1);
    EXPECT_EQ(grid.FindItem("goa"), 1);
    grid.SearchColumn(-1);
    EXPECT_EQ(grid.FindItem("goa"), -1);
    EXPECT_THROW(grid.FindItem("goa", 5), std::out_of_range);
    grid.ClearAll();
    EXPECT_EQ(grid.FindItem("goa", 0), -1) << "no rows";
}

TEST_F(FindFixture, FiltersNarrowOneAnotherAndFilterOffShowsRowsAgain) {
    Fill({"APPLE\tPune", "BANANA\tGoa", "BERRY\tPune", "CHERRY\tPune", "BEAN\tGoa"});
    grid.Redraw(true);
    grid.FilterOn("b", 0, 5);
    EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 4}));
    grid.FilterOn("pune", 1);
    EXPECT_EQ(Visible(), (std::vector<int>{2})) << "rows matching both filters";
    grid.FilterOff(3);
    EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4})) << "rows above the starting row stay hidden";
    grid.FilterOff();
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3, 4}));
    grid.FilterOn("x", 0, 3, false, 2);
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1})) << "mode 3 hides every row from the starting row";
    grid.FilterOff();
    grid.FilterOn("x", 0, 0, false, 9);
    EXPECT_EQ(Visible().size(), 5u) << "a starting row past the end does nothing";
}

TEST_F(FindFixture, FilterOnLeavesTheCurrentRowAndSelection) {
    Fill({"A", "B", "C"});
    grid.Redraw(true);
    grid.Row(1);
    grid.FilterOn("A", 0);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.RowSelected(1));
    EXPECT_FALSE(grid.RowVisible(1));
}

TEST(GridFilter, FilterOffPutsTheCurrentRowAtTheTop) {
    testing::ShownGrid on(100, 10);
    on.grid.Row(40);
    on.grid.FilterOn("R4", 0, 5);
    on.grid.FilterOff();
    EXPECT_EQ(on.grid.GetScrollValue(1), 40);
}

} // namespace
} // namespace despatchly::grid
