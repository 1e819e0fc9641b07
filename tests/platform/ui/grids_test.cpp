/*
 * Exercises three grid controls without a screen: FlexGrid, DataGrid and SpreadGrid. The tests
 * fill cells through the program's calls, act as the user through the Driver once the form is
 * shown, then read back texts, looks and logged events. FlexGrid and DataGrid take the row before
 * the column and count from 0; SpreadGrid takes the column first, with its cells from 1 and its
 * headings in row and column 0. A recurring rule is that a refused write or a change of shape
 * leaves the remaining cells as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::ui {
namespace {

using headless::Driver;

// Every test gets a fresh form, so control names such as sp1 can be used again from test to test.
struct GridsTest : ::testing::Test {
    Application app;
    Driver driver{app};
    Form form{app, "frmGrids"};
};

TEST_F(GridsTest, FlexGridCellsCurrentCellKeysAndClip) {
    auto& grid = form.add<FlexGrid>("msgArea");
    grid.setCols(3);
    grid.setRows(1);
    grid.setTextMatrix(0, 0, "S.No");
    // Tabs split an item into columns, and each item adds a row below the last: one heading and
    // four items make five rows.
    for (int i = 1; i <= 4; ++i) grid.addItem(std::to_string(i) + "\tA" + std::to_string(i) + "\tArea " + std::to_string(i));
    grid.setColWidth(2, 3000);
    grid.setColAlignment(0, CellAlign::RightCenter);
    grid.setHeight(240 * 3); // the heading and two rows
    int changes = 0;
    grid.onRowColChange = [&] { ++changes; };
    form.show();
    grid.setRow(1);
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(3, 1), "A3");
    EXPECT_EQ(grid.visibleRows(), 2);
    for (int i = 0; i < 3; ++i) driver.press(key::Down);
    // Three steps down from row 1 reach the last row. Two rows fit under the heading, so rows 3
    // and 4 are in view and the top row is 3.
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.topRow(), 3); // scrolled so the current row shows
    driver.press(key::Up, 0);
    driver.press(key::Left);
    EXPECT_EQ(grid.col(), 1); // the fixed column is not entered
    EXPECT_EQ(changes, 4);
    // Row and column set one corner of the selection, and the Sel pair the opposite one.
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(2);
    grid.setColSel(2);
    // Tabs part the columns and carriage returns the rows, with none after the last row.
    EXPECT_EQ(grid.clip(), "A1\tArea 1\rA2\tArea 2");
    grid.setCellFontBold(true);
    EXPECT_TRUE(grid.cellBold(1, 1));
    // Rows run from 0 to 4, so 5 is the first one outside and raises an error instead of reading
    // as empty.
    EXPECT_THROW(grid.textMatrix(5, 0), UiError);
}

TEST_F(GridsTest, FlexGridCellForeColour) {
    auto& grid = form.add<FlexGrid>("msgGridX");
    grid.setRows(4);
    grid.setForeColor(gfx::rgb(0, 0, 0));
    grid.setRow(2);
    grid.setCol(1);
    // The current cell has no colour of its own yet, so the grid's colour is given. cellFore,
    // asked by row and column, gives only a cell's own colour and is empty without one.
    EXPECT_EQ(grid.cellForeColor(), gfx::rgb(0, 0, 0));
    grid.setCellForeColor(gfx::rgb(255, 0, 0));
    EXPECT_EQ(grid.cellFore(2, 1), gfx::rgb(255, 0, 0));
    EXPECT_FALSE(grid.cellFore(2, 0).has_value());
    // Clearing takes the cells' own colours as well as their texts.
    grid.clear();
    EXPECT_FALSE(grid.cellFore(2, 1).has_value());
}

TEST_F(GridsTest, FlexGridClipPlacesTextIntoTheSelection) {
    struct Case {
        const char* text;
        std::vector<std::string> cells;  // rows 1 and 2, columns 0 to 2
    };
    // The selection is two rows by three columns. An empty field between tabs empties its cell,
    // while a cell with no field at all keeps its "x". A line feed after the carriage return is
    // not written as text, and the surplus "z" and "g" are dropped instead of spilling outside the
    // selection.
    const Case cases[] = {
        {"a\tb\tc\rd\te\tf", {"a", "b", "c", "d", "e", "f"}},
        {"a\t\tc\r\te\t", {"a", "", "c", "", "e", ""}},
        {"a\tb\r\n", {"a", "b", "x", "x", "x", "x"}},
        {"a\tb\tc\tz\rd\te\tf\rg", {"a", "b", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        // The loop takes each case by reference, so its distance from the start of the array is
        // its index, which gives each grid its own name.
        auto& grid = form.add<FlexGrid>("msgGrid" + std::to_string(&c - cases));
        grid.setCols(3);
        grid.setRows(4);
        // With no fixed columns, column 0 can be part of the selection like the others.
        grid.setFixedCols(0);
        grid.setTextMatrix(0, 0, "Head");
        for (int r = 1; r <= 3; ++r)
            for (int col = 0; col < 3; ++col) grid.setTextMatrix(r, col, "x");
        grid.setRow(1);
        grid.setCol(0);
        grid.setRowSel(2);
        grid.setColSel(2);
        grid.setClip(c.text);
        std::vector<std::string> cells;
        for (int r = 1; r <= 2; ++r)
            for (int col = 0; col < 3; ++col) cells.push_back(grid.textMatrix(r, col));
        EXPECT_EQ(cells, c.cells) << c.text;
        // The heading and row 3 lie just outside the selection and must not change.
        EXPECT_EQ(grid.textMatrix(0, 0), "Head");
        EXPECT_EQ(grid.textMatrix(3, 0), "x");
    }
}

TEST_F(GridsTest, FlexGridCellBackColourAndUserScroll) {
    auto& grid = form.add<FlexGrid>("msgGrid");
    grid.setRows(10);
    grid.setBackColor(gfx::rgb(255, 255, 255));
    grid.setRow(4);
    grid.setCol(1);
    EXPECT_EQ(grid.cellBackColor(), gfx::rgb(255, 255, 255));
    grid.setCellBackColor(gfx::rgb(45, 72, 108));
    EXPECT_EQ(grid.cellBack(4, 1), gfx::rgb(45, 72, 108));
    EXPECT_EQ(grid.cellBackColor(), gfx::rgb(45, 72, 108));
    EXPECT_FALSE(grid.cellBack(4, 0).has_value());
    grid.clear();
    EXPECT_FALSE(grid.cellBack(4, 1).has_value());

    int scrolls = 0;
    grid.onScroll = [&] { ++scrolls; };
    form.show();
    // The second scroll asks for the row already on top, so it raises no event and the count stays
    // 1.
    driver.scrollGrid("msgGrid", 6);
    driver.scrollGrid("msgGrid", 6);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(grid.topRow(), 6);
    // Scrolling moves the view only; the current row stays 4 although row 6 is now on top.
    EXPECT_EQ(grid.row(), 4);
    // The setting of the top row by the program is no scroll of the user's,
    // and no user scrolls past the grid's rows.
    grid.setTopRow(2);
    EXPECT_EQ(scrolls, 1);
    // Ten rows run from 0 to 9, so 10 is refused and the top row stays where the program put it.
    EXPECT_THROW(driver.scrollGrid("msgGrid", 10), headless::DriverFailure);
    EXPECT_EQ(grid.topRow(), 2);
}

TEST_F(GridsTest, FlexGridMergesEqualNeighboursWhereAllowed) {
    auto& grid = form.add<FlexGrid>("grdMerge");
    grid.setCols(3);
    grid.setRows(4);
    const std::vector<std::vector<std::string>> texts{
        {"H", "H", "X"}, {"a", "a", "b"}, {"a", "c", "b"}, {"d", "c", "b"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid.setTextMatrix(r, c, texts[r][c]);
    grid.setMergeRow(0, true);
    grid.setMergeCol(0, true);
    grid.setMergeCol(1, true);
    EXPECT_EQ(grid.mergedAcross(0, 0), 1); // merging is off
    grid.setMergeCells(GridMerge::Free);
    // The first cell of a merged run gives the number of cells it spans, and a cell covered by it
    // gives 0: the two "H" texts read 2, then 0.
    EXPECT_EQ(grid.mergedAcross(0, 0), 2);
    EXPECT_EQ(grid.mergedAcross(0, 1), 0);
    // Column 0 holds "a" in rows 1 and 2, and column 1 holds "c" in rows 2 and 3, so each run
    // spans two rows.
    EXPECT_EQ(grid.mergedDown(1, 0), 2);
    EXPECT_EQ(grid.mergedDown(2, 1), 2);
    EXPECT_EQ(grid.mergedDown(1, 2), 1); // column 2 does not merge
    // The "c" cells stand beside "a" and "d". Free joined them all the same; this mode joins cells
    // only where those to their left are equal too.
    grid.setMergeCells(GridMerge::RestrictColumns);
    EXPECT_EQ(grid.mergedDown(2, 1), 1); // the cells to the left differ
}

TEST_F(GridsTest, FlexGridRowTextsAndShapeChangesKeepEveryCellsTextAndLook) {
    auto& grid = form.add<FlexGrid>("msgRows");
    grid.setCols(3);
    grid.setRows(3);
    grid.setTextMatrix(1, 2, "kept");
    std::string two[] = {"a", "a text longer than a short string keeps"};
    // Two texts for three columns write columns 0 and 1 and leave column 2 alone.
    grid.setRowTexts(1, two);
    EXPECT_EQ(grid.textMatrix(1, 0), "a");
    EXPECT_EQ(grid.textMatrix(1, 1), "a text longer than a short string keeps");
    EXPECT_EQ(grid.textMatrix(1, 2), "kept");
    std::string four[] = {"w", "x", "y", "z"};
    // Four texts do not fit three columns, and row 3 is past the last row, 2. Both raise an error.
    EXPECT_THROW(grid.setRowTexts(2, four), UiError);
    EXPECT_THROW(grid.setRowTexts(3, two), UiError);
    const std::string_view fourViews[] = {"w", "x", "y", "z"};
    EXPECT_THROW(grid.setRowTexts(2, fourViews), UiError);
    // The refused row was not written in part: column 0 did not become "w".
    EXPECT_EQ(grid.textMatrix(2, 0), "");
    // Texts held elsewhere and given as views are written alike.
    const std::string_view one[] = {"bee"};
    grid.setRowTexts(2, two);
    grid.setRowTexts(2, one);
    EXPECT_EQ(grid.textMatrix(2, 0), "bee");
    EXPECT_EQ(grid.textMatrix(2, 1), "a text longer than a short string keeps");
    // An empty text that is given empties its cell, unlike a text that is not given.
    const std::string_view none[] = {"", ""};
    grid.setRowTexts(2, none);
    EXPECT_EQ(grid.textMatrix(2, 1), "");

    grid.setRow(1);
    grid.setCol(1);
    grid.setCellFontBold(true);
    grid.setCellBackColor(gfx::rgb(1, 2, 3));
    grid.addItem("new\trow", 1);  // the bold cell moves down with its row
    EXPECT_EQ(grid.textMatrix(1, 1), "row");
    EXPECT_FALSE(grid.cellBold(1, 1));
    EXPECT_TRUE(grid.cellBold(2, 1));
    EXPECT_EQ(grid.cellBack(2, 1), gfx::rgb(1, 2, 3));
    // Widening must keep each text and look at its own row and column, and the new columns start
    // empty and plain.
    grid.setCols(5);
    EXPECT_EQ(grid.textMatrix(2, 2), "kept");
    EXPECT_EQ(grid.textMatrix(2, 4), "");
    EXPECT_TRUE(grid.cellBold(2, 1));
    EXPECT_FALSE(grid.cellBold(2, 4));
    grid.setCols(2);
    EXPECT_EQ(grid.textMatrix(2, 1), "a text longer than a short string keeps");
    EXPECT_THROW(grid.textMatrix(2, 2), UiError);
    // With the inserted row gone, the bold row is row 1 again, its look still with it.
    grid.removeItem(1);
    EXPECT_EQ(grid.textMatrix(1, 0), "a");
    EXPECT_TRUE(grid.cellBold(1, 1));
    grid.setRows(6);
    EXPECT_EQ(grid.textMatrix(5, 1), "");
    EXPECT_FALSE(grid.cellBack(5, 1).has_value());
}

// A grid of many rows against the texts it should hold, through every kind
// of change a screen makes to its rows and cells.
TEST_F(GridsTest, FlexGridOfManyRowsKeepsEveryCellThroughRowAndCellChanges) {
    auto& grid = form.add<FlexGrid>("msgMonth");
    grid.setCols(4);
    using Rows = std::vector<std::vector<std::string>>;
    // Two rows to start with, the heading and row 1, because the loop below writes row 1 before it
    // adds any row.
    Rows model(2, std::vector<std::string>(4));
    // A failed ASSERT leaves only this lambda, so the later steps still run. The row count is
    // compared first, which keeps the model from being read past its end.
    const auto check = [&](const char* step) {
        ASSERT_EQ(grid.rows(), static_cast<int>(model.size())) << step;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                ASSERT_EQ(grid.textMatrix(r, c), model[r][c]) << step << " row " << r << " col " << c;
    };
    // Rows filled as a report fills them, each adding one below; some texts
    // are long, some beyond ASCII, some rows give fewer texts than columns.
    const std::string longText(300, 'L');
    for (int r = 1; r < 3000; ++r) {
        std::vector<std::string> texts{std::to_string(r), "Ärea " + std::to_string(r % 7)};
        // Row 100 gets the long text, row 101 an empty third text, and row 300 only two texts,
        // because 300 divides by 3.
        if (r % 3 != 0) texts.push_back(r % 100 == 0 ? longText + std::to_string(r) : "");
        std::copy(texts.begin(), texts.end(), model[r].begin());
        if (r % 2 == 0) {
            grid.setRowTexts(r, texts);
        } else {
            // The views point into this round's strings, which are gone when the round ends, so
            // the grid has to hold a copy of its own.
            const std::vector<std::string_view> views(texts.begin(), texts.end());
            grid.setRowTexts(r, views);
        }
        // Adds the row that the next round writes: after row 1 there are three rows, and after row
        // 2999 there are 3001.
        grid.setRows(r + 2);
        model.emplace_back(4);
    }
    check("filled");

    // The row that was 1500 moves down to 1501. The model repeats each change in the same order,
    // since an insertion or removal shifts the numbers of the rows after it.
    grid.addItem("in\tthe\tmiddle", 1500);
    model.insert(model.begin() + 1500, {"in", "the", "middle", ""});
    grid.removeItem(700);
    model.erase(model.begin() + 700);
    // An index of -1 adds the row at the end, and the fifth text is dropped for want of a fifth
    // column.
    grid.addItem("\t\t\tlast\tbeyond", -1);
    model.push_back({"", "", "", "last"});
    check("rows inserted and removed");

    // A neighbour grows, then the row before it and the row after it are
    // written; a cell is written past the texts its row has.
    grid.setTextMatrix(11, 1, longText);
    grid.setTextMatrix(10, 3, "ten");
    grid.setTextMatrix(12, 0, "");
    // Row 3 was filled with two texts only, so writing column 3 must leave column 2 reading as
    // empty.
    grid.setTextMatrix(3, 3, "past");
    model[11][1] = longText;
    model[10][3] = "ten";
    model[12][0] = "";
    model[3][3] = "past";
    check("cells written");

    // Every row written again and again, as a screen refilled.
    for (int round = 0; round < 3; ++round)
        for (int r = 1; r < grid.rows(); ++r) {
            const std::string text = "round " + std::to_string(round) + " row " + std::to_string(r);
            grid.setTextMatrix(r, 2, text);
            model[r][2] = text;
        }
    check("rewritten");

    // Rows and columns cut, then grown again, come back empty.
    grid.setRows(100);
    grid.setRows(200);
    // The model is cut before it grows; going straight to 200 would keep the texts of rows 100 to
    // 199.
    model.resize(100);
    model.resize(200, std::vector<std::string>(4));
    grid.setCols(2);
    grid.setCols(4);
    for (auto& row : model) std::fill(row.begin() + 2, row.end(), "");
    check("cut and regrown");

    // Clearing empties the heading row too but keeps the shape: the check still expects 200 rows.
    grid.clear();
    for (auto& row : model) std::fill(row.begin(), row.end(), "");
    check("cleared");

    // This text goes with its column and must not return with the four new ones, so the model is
    // left without it. The 200 rows have to outlast the moment without columns.
    grid.setTextMatrix(5, 0, "five");
    grid.setFixedCols(0);
    grid.setCols(0);
    grid.setCols(4);
    check("every column cut");
}

// Texts of every length up to past the longest short text, each byte its
// own, beside neighbours written before and after them.
TEST_F(GridsTest, FlexGridCellsOfEveryLengthKeepEveryByte) {
    auto& grid = form.add<FlexGrid>("msgLengths");
    grid.setCols(3);
    // One heading and a row for each length from 0 to 40.
    grid.setRows(42);
    const std::string bytes = "0123456789abcdefghijklmnopqrstuvwxyzÄÖÜ";
    for (int n = 0; n <= 40; ++n) {
        // Column 0 takes the first n bytes and column 1 the last n. The closing letters have two
        // bytes each in UTF-8, so some lengths cut one in half, and the grid must keep even such
        // bytes as they are.
        const std::string_view texts[] = {std::string_view(bytes).substr(0, n),
                                          std::string_view(bytes).substr(bytes.size() - n), "|"};
        grid.setRowTexts(n + 1, texts);
    }
    // Reading starts only after the last row is written, so a write that disturbed an earlier row
    // would show.
    for (int n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(grid.textMatrix(n + 1, 0), bytes.substr(0, n));
        EXPECT_EQ(grid.textMatrix(n + 1, 1), bytes.substr(bytes.size() - n));
        EXPECT_EQ(grid.textMatrix(n + 1, 2), "|");
    }
}

TEST_F(GridsTest, FlexGridTextsReadTogetherAreEachTheirOwnCell) {
    auto& grid = form.add<FlexGrid>("msgPairs");
    grid.setCols(2);
    grid.setRows(40);
    for (int r = 0; r < 40; ++r) grid.setTextMatrix(r, 1, "cell " + std::to_string(r));
    // A text read is the reader's: later reads and writes leave it as it was.
    const std::string& first = grid.textMatrix(1, 1);
    for (int r = 0; r < 40; ++r) EXPECT_EQ(grid.textMatrix(r, 1), "cell " + std::to_string(r));
    grid.setTextMatrix(1, 1, "rewritten");
    // A reference into the grid's own storage, or into a buffer shared by all reads, would show a
    // later text here.
    EXPECT_EQ(first, "cell 1");
    // Both reads stand in one expression, so a shared buffer would give the same text twice.
    EXPECT_EQ(grid.textMatrix(2, 1) + "|" + grid.textMatrix(3, 1), "cell 2|cell 3");
}

TEST_F(GridsTest, DataGridShowsItsSourceAndLetsBeforeColUpdateCancel) {
    auto source = std::make_shared<TableRowSource>(
        std::vector<std::string>{"AreaCode", "AreaName", "Created"},
        std::vector<TableRowSource::Row>{{"A1", "North", "2024-03-05"}, {"A2", std::nullopt, "2024-03-06 10:20:00"}});
    auto& grid = form.add<DataGrid>("Grid");
    grid.setRowSource(source);
    ASSERT_EQ(grid.columnCount(), 3);
    grid.column(0).caption = "Code";
    grid.column(2).format = "dd-MMM-yyyy";
    form.show();
    // Showing the form makes the first row current without any click.
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.columnText(0), "A1");
    EXPECT_EQ(grid.cellText(1, 1), "");
    // The column's format applies to the stored text, and the time of day is left out.
    EXPECT_EQ(grid.cellText(1, 2), "06-Mar-2024");

    bool refuse = true;
    std::vector<std::string> log;
    grid.onBeforeColUpdate = [&](int col, const std::string& old, bool& cancel) {
        log.push_back("before " + std::to_string(col) + " " + old);
        // Setting cancel refuses the new text and keeps the cell in edit mode.
        cancel = refuse;
    };
    grid.onAfterColUpdate = [&](int col) { log.push_back("after " + std::to_string(col)); };
    driver.clickCell("Grid", 1, 1);
    driver.type("South");
    driver.press(key::Return);
    EXPECT_TRUE(grid.isEditing()); // refused: still editing
    refuse = false;
    // The typed text is still pending, so a second Return offers it again without retyping.
    driver.press(key::Return);
    EXPECT_EQ(grid.cellText(1, 1), "South");
    // The old text is empty both times, hence the trailing space: a refused update has not touched
    // the cell. The after event runs only for the accepted one.
    EXPECT_EQ(log, (std::vector<std::string>{"before 1 ", "before 1 ", "after 1"}));

    source->setRows({});
    // The source was changed behind the grid, which is asked to read it again. Without rows the
    // current row is -1, and reading a column of it is an error.
    grid.refresh();
    EXPECT_EQ(grid.row(), -1);
    try {
        grid.columnText(0);
        FAIL() << "no error";
    } catch (const UiError& e) {
        EXPECT_EQ(e.number(), error::NoCurrentRow);
    }
}

TEST_F(GridsTest, SpreadGridEditModeButtonsAndComboCells) {
    auto& sheet = form.add<SpreadGrid>("sp1");
    sheet.setMaxRows(3);
    sheet.setMaxCols(3);
    sheet.setActiveCell(1, 1);
    // Without a position the type goes to the active cell, set just above.
    sheet.setCellType(SpreadCellType::CheckBox);
    sheet.setCellType(2, 1, SpreadCellType::ComboBox);
    sheet.setComboItems(2, 1, {"Cash", "Credit"});
    sheet.setLocked(3, 1, true);
    std::vector<std::string> log;
    sheet.onEditMode = [&](int c, int r, bool starting, bool changed) {
        log.push_back("edit " + std::to_string(c) + "," + std::to_string(r) + (starting ? " start" : " end") +
                      (changed ? " changed" : ""));
    };
    sheet.onButtonClicked = [&](int c, int r) { log.push_back("button " + std::to_string(c) + "," + std::to_string(r)); };
    form.show();
    // One click on a box both starts editing and ticks it, which the log shows as a start followed
    // by a button event.
    driver.clickCell("sp1", 1, 1);
    EXPECT_EQ(sheet.cellText(1, 1), "1");
    driver.clickCell("sp1", 1, 2);
    driver.type("12");
    driver.press(key::Return);
    EXPECT_EQ(sheet.cellText(1, 2), "12");
    // The last argument is the item's index, counted from 0, so 1 picks "Credit".
    sheet.userPickComboItem(2, 1, 1);
    EXPECT_EQ(sheet.comboIndex(2, 1), 1);
    EXPECT_EQ(sheet.cellText(2, 1), "Credit");
    driver.clickCell("sp1", 3, 1);
    driver.type("x"); // locked while protected
    EXPECT_EQ(sheet.cellText(3, 1), "");
    // The locked cell adds no entry, not even a start.
    EXPECT_EQ(log, (std::vector<std::string>{"edit 1,1 start", "button 1,1", "edit 1,1 end changed", "edit 1,2 start", "edit 1,2 end changed", "edit 2,1 start",
                                             "edit 2,1 end changed"}));
}

TEST_F(GridsTest, SpreadGridBoxesKeepProgramValuesAndCellsReadAsNumbers) {
    auto& sheet = form.add<SpreadGrid>("sp1");
    sheet.setMaxRows(3);
    sheet.setMaxCols(3);
    sheet.setColumnCellType(2, SpreadCellType::CheckBox);
    sheet.setCellText(0, 1, "Head");
    std::vector<std::string> log;
    // The cell is read inside the event, so the log shows its text at that moment: the old one at
    // the start, the new one at the end.
    sheet.onEditMode = [&](int c, int r, bool starting, bool) {
        log.push_back(std::to_string(c) + "," + std::to_string(r) + (starting ? " start " : " end ") +
                      sheet.cellText(c, r));
    };
    form.show();
    // The program's -1 stays; a click clears a set box and ticks a clear one with 1.
    sheet.setCellText(2, 1, "-1");
    EXPECT_EQ(sheet.cellText(2, 1), "-1");
    EXPECT_EQ(sheet.cellNumber(2, 1), -1);
    driver.clickCell("sp1", 2, 1);
    driver.clickCell("sp1", 2, 1);
    // Each click opens and closes its own edit, so the second click on the same box logs a start
    // again.
    EXPECT_EQ(log, (std::vector<std::string>{"2,1 start -1", "2,1 end 0", "2,1 start 0", "2,1 end 1"}));
    // The number is read from the front of the text: leading blanks are skipped and reading stops
    // at the first character that does not fit. An exponent counts only with digits, so "1e3x" is
    // 1000 but "2e" is 2, and a text without a number is 0.
    const struct {
        const char* text;
        double number;
    } numbers[] = {{"", 0}, {"12", 12}, {"  3.5 kg", 3.5}, {"-0.25", -0.25}, {"abc", 0}, {"7.", 7}, {"1e3x", 1000},
                   {"2e", 2}};
    for (const auto& n : numbers) {
        sheet.setCellText(1, 2, n.text);
        EXPECT_DOUBLE_EQ(sheet.cellNumber(1, 2), n.number) << n.text;
    }
    // Clearing empties every cell but keeps the headings and the box type.
    sheet.clearCells();
    EXPECT_EQ(sheet.cellText(2, 1), "");
    EXPECT_EQ(sheet.cellText(1, 2), "");
    EXPECT_EQ(sheet.cellText(0, 1), "Head");
    EXPECT_EQ(sheet.cellType(2, 3), SpreadCellType::CheckBox);
    // A locked sheet takes neither typing nor ticks.
    sheet.setSheetLocked(true);
    log.clear();
    driver.clickCell("sp1", 2, 2);
    driver.clickCell("sp1", 1, 2);
    driver.type("9");
    EXPECT_EQ(sheet.cellText(2, 2), "");
    EXPECT_EQ(sheet.cellText(1, 2), "");
    // A locked sheet does not even enter edit mode.
    EXPECT_TRUE(log.empty());
}

TEST_F(GridsTest, SpreadGridNumberCellsAndRowDeletion) {
    auto& sheet = form.add<SpreadGrid>("sp1");
    sheet.setMaxRows(3);
    sheet.setMaxCols(2);
    sheet.setColumnCellType(2, SpreadCellType::Number);
    int changes = 0;
    sheet.onChange = [&](int, int) { ++changes; };
    form.show();
    // Number cells keep two decimals, rounded. An empty text stays empty, while one that is no
    // number becomes 0.00. A value too large is held at 9999999999.99.
    const struct {
        const char* put;
        const char* shown;
    } numbers[] = {{"12.345", "12.35"}, {"7", "7.00"}, {"", ""}, {"-0.5", "-0.50"}, {"abc", "0.00"},
                   {"123456789012", "9999999999.99"}};
    for (const auto& n : numbers) {
        sheet.setCellText(2, 1, n.put);
        EXPECT_EQ(sheet.cellText(2, 1), n.shown) << n.put;
    }
    EXPECT_EQ(changes, 0);  // the program's own fills are no user change
    driver.clickCell("sp1", 2, 2);
    driver.type("3.456");
    driver.press(key::Return);
    EXPECT_EQ(sheet.cellText(2, 2), "3.46");
    // The whole entry counts as one change, not one for each key typed.
    EXPECT_EQ(changes, 1);
    sheet.setCellText(1, 1, "first");
    sheet.setCellText(1, 3, "third");
    // The rows below move up, so "third" goes from row 3 to row 2 and the sheet is one row
    // shorter. The type belongs to the column and stays.
    sheet.deleteRow(2);
    EXPECT_EQ(sheet.maxRows(), 2);
    EXPECT_EQ(sheet.cellText(1, 1), "first");
    EXPECT_EQ(sheet.cellText(1, 2), "third");
    EXPECT_EQ(sheet.cellType(2, 2), SpreadCellType::Number);
}

// A row written at once reads as its cells written one by one: each text
// kept as its cell's type keeps it, a combo cell's choice found; a row
// wider than the sheet or below it is refused.
TEST_F(GridsTest, SpreadGridRowTextsTakeEachCellsType) {
    auto& sheet = form.add<SpreadGrid>("sp1");
    sheet.setMaxCols(4);
    sheet.setMaxRows(1);
    sheet.setColumnCellType(2, SpreadCellType::Number);
    sheet.setColumnCellType(3, SpreadCellType::Date);
    std::string first[] = {"text", "7", "3/1/2025"};
    sheet.setRowTexts(1, first);
    // Row 2 is added after row 1 was written, and the column types set before it existed hold
    // there too.
    sheet.setMaxRows(2);
    sheet.setCellType(4, 2, SpreadCellType::ComboBox);
    // The items are in place before the row is written, so "B" can be matched to the item at index
    // 1.
    sheet.setComboItems(4, 2, {"A", "B"});
    std::string second[] = {"more", "x", "31/2/2025", "B"};
    sheet.setRowTexts(2, second);
    // "7" gets its decimals, the date is padded, and 31/2/2025, which names no day, reads as
    // empty. The first row gave three texts, so its fourth cell stays empty.
    const char* shown[2][4] = {{"text", "7.00", "03/01/2025", ""}, {"more", "0.00", "", "B"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(sheet.cellText(col, row), shown[row - 1][col - 1]) << col << ", " << row;
    EXPECT_EQ(sheet.comboIndex(4, 2), 1);
    std::string wide[5];
    EXPECT_THROW(sheet.setRowTexts(1, wide), UiError);
    std::string below[] = {"x"};
    EXPECT_THROW(sheet.setRowTexts(3, below), UiError);
    // Five empty texts were refused for a sheet of four columns, and the row's first text is still
    // there.
    EXPECT_EQ(sheet.cellText(1, 1), "text");
}

// A row written at once and then cell by cell keeps every other cell: a
// text made longer, shorter or empty in the middle of the row, a column
// past the row's last one written, the row's heading, a combo cell's
// choice, a cleared block and a cell's own type.
TEST_F(GridsTest, SpreadGridCellsOfARowWrittenAtOnceTakeLaterWrites) {
    auto& sheet = form.add<SpreadGrid>("sp1");
    sheet.setMaxCols(6);
    sheet.setMaxRows(2);
    sheet.setCellType(5, 1, SpreadCellType::ComboBox);
    sheet.setComboItems(5, 1, {"Local", "Outstation"});
    const std::string texts[] = {"alpha", "b", "charlie", "d"};
    sheet.setRowTexts(1, texts);
    sheet.setCellText(2, 1, "bravo, a longer text");
    sheet.setCellText(3, 1, "c");
    sheet.setCellText(1, 1, "");
    // Column 6 lies beyond the four texts written at once, and beyond the combo cell.
    sheet.setCellText(6, 1, "far");
    sheet.setCellText(0, 1, "Row");
    sheet.setComboIndex(5, 1, 1);
    // The index is the column, with the row's heading at 0. The combo cell reads as the text of
    // its chosen item.
    const char* written[] = {"Row", "", "bravo, a longer text", "c", "d", "Outstation", "far"};
    for (int col = 0; col <= 6; ++col) EXPECT_EQ(sheet.cellText(col, 1), written[col]) << col;
    // The block runs from column 2, row 1 to column 3, row 2; the cells on either side of it stay.
    sheet.clearRange(2, 1, 3, 2);
    const char* cleared[] = {"Row", "", "", "", "d", "Outstation", "far"};
    for (int col = 0; col <= 6; ++col) EXPECT_EQ(sheet.cellText(col, 1), cleared[col]) << col;
    // This clears the combo cell's choice too. Column 1 was emptied earlier, so the whole row now
    // reads as empty except its heading.
    sheet.clearRange(4, 1, 6, 1);
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(sheet.cellText(col, 1), "") << col;
    EXPECT_EQ(sheet.cellText(0, 1), "Row");
    sheet.setRowTexts(1, texts);
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(sheet.cellText(col, 1), texts[col - 1]) << col;
    EXPECT_EQ(sheet.cellText(2, 2), "");
    // A cell's own type holds in a row written at once, its column typeless.
    sheet.setCellType(2, 2, SpreadCellType::Number);
    sheet.setRowTexts(2, texts);
    // "b" is no number, so the number cell shows 0.00, while its typeless neighbour keeps its
    // text.
    EXPECT_EQ(sheet.cellText(2, 2), "0.00");
    EXPECT_EQ(sheet.cellText(3, 2), "charlie");
}

// A sheet made shorter or narrower loses the cells outside it (they come
// back empty when it grows again); headings and the cells inside stay.
TEST_F(GridsTest, SpreadGridShapeChangesDropOnlyTheCellsOutside) {
    auto& sheet = form.add<SpreadGrid>("sp1");
    sheet.setMaxRows(4);
    sheet.setMaxCols(3);
    // Each cell's text names its own column and row, so a cell that turned up in the wrong place
    // would show it.
    for (int row = 0; row <= 4; ++row)
        for (int col = 0; col <= 3; ++col) sheet.setCellText(col, row, std::to_string(col) + ":" + std::to_string(row));
    sheet.setMaxRows(2);
    sheet.setMaxRows(5);
    sheet.setMaxCols(2);
    sheet.setMaxCols(3);
    for (int row = 0; row <= 4; ++row)
        for (int col = 0; col <= 3; ++col) {
            // Only what lay within two rows and two columns is kept: column 2, row 2 still reads
            // "2:2", while column 3, row 1 reads empty. The headings of the dropped rows and
            // columns go with them.
            const bool kept = row <= 2 && col <= 2;
            EXPECT_EQ(sheet.cellText(col, row), kept ? std::to_string(col) + ":" + std::to_string(row) : "")
                << col << ", " << row;
        }
    // Even without any rows the column headings in row 0 remain.
    sheet.setMaxRows(0);
    EXPECT_EQ(sheet.cellText(1, 0), "1:0");
}

} // namespace
} // namespace despatchly::ui
