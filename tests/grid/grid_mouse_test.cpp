// Mouse scripts in pixels on a filled grid, with the events they raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

using testing::ShownGrid;
constexpr int S = ui::shift::Shift, C = ui::shift::Ctrl;

// Logs the events of a filled grid as text in one list, so that a test can compare their order
// across different kinds of event. The helpers work out pixel positions from the grid's own sizes,
// which spares the scripts fixed coordinates. Tests that replace a handler stop that event from
// being logged.
struct Mouse : ::testing::Test {
    ShownGrid on{30, 10};
    CellGrid& grid = on.grid;
    std::vector<std::string> events;

    Mouse() {
        auto& e = grid.events;
        e.MouseDown = [this](int&, int&, float&, float&) { events.push_back("MouseDown"); };
        e.MouseUp = [this](int&, int&, float&, float&) { events.push_back("MouseUp"); };
        e.Click = [this] { events.push_back("Click"); };
        e.DblClick = [this] { events.push_back("DblClick"); };
        e.CellClick = [this](int row, int col, int&) {
            events.push_back("CellClick " + std::to_string(row) + "," + std::to_string(col));
        };
        e.ColumnClick = [this](int col) { events.push_back("ColumnClick " + std::to_string(col)); };
        e.SelectionChanged = [this] { events.push_back("SelectionChanged"); };
        e.RowColChanged = [this] { events.push_back("RowColChanged"); };
        e.RowCheckChanged = [this](int row) { events.push_back("RowCheckChanged " + std::to_string(row)); };
        e.BeforeEdit = [this](int, int, bool&) { events.push_back("BeforeEdit"); };
        e.AfterEdit = [this](int, int, std::string& value, bool&) { events.push_back("AfterEdit " + value); };
        e.ColumnSizeChanged = [this](int col, int) { events.push_back("ColumnSizeChanged " + std::to_string(col)); };
        e.ColumnOrderChanged = [this](int to, int from) {
            events.push_back("ColumnOrderChanged " + std::to_string(to) + "," + std::to_string(from));
        };
    }
    // The middle of a row, which holds only while the grid is not scrolled and the rows above have
    // the default height. With a header of 20 and rows of 18 pixels, row 3 gives 20 + 54 + 9 = 83.
    int RowY(int row) const { return grid.HeaderHeight + row * grid.DefaultRowHeight + grid.DefaultRowHeight / 2; }
    // The first pixel below the row, under the same conditions as RowY.
    int RowBottom(int row) const { return grid.HeaderHeight + (row + 1) * grid.DefaultRowHeight; }
    // Takes a display position, not a column index: ColumnOrder maps each position to its record.
    // The widths up to and including pos are added to the row number band, so the result follows a
    // swap or a resize at once but takes no account of horizontal scrolling.
    int ColRight(int pos) const {
        int x = grid.RowNumberWidth;
        for (int p = 0; p <= pos; ++p) x += grid.ColumnRecords[grid.ColumnOrder[p]].pixelWidth;
        return x;
    }
    // Steps back half a width from the right edge, which gives the middle of the column shown at
    // pos.
    int ColX(int pos) const { return ColRight(pos) - grid.ColumnRecords[grid.ColumnOrder[pos]].pixelWidth / 2; }
    // Press and release at the same point with the same modifiers, so it never counts as a drag.
    void Click(int x, int y, int shift = 0) {
        on.driver.mouseDown("CellGrid1", x, y, ui::mouse::Left, shift);
        on.driver.mouseUp("CellGrid1", x, y, ui::mouse::Left, shift);
    }
    std::vector<int> Selected() {
        std::vector<int> rows;
        for (int r = 0; r < grid.Rows(); ++r)
            if (grid.RowSelected(r)) rows.push_back(r);
        return rows;
    }
};

TEST_F(Mouse, AClickOnACellRaisesItsEventsInOrder) {
    Click(ColX(1), RowY(3));
    // Focus and selection have already changed when MouseDown reaches the host, so a handler there
    // sees the new cell. CellClick comes last, on the release.
    EXPECT_EQ(events, (std::vector<std::string>{"RowColChanged", "SelectionChanged", "MouseDown", "ColumnClick 1",
                                                "MouseUp", "Click", "CellClick 3,1"}));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
    events.clear();
    on.driver.mouseDblClick("CellGrid1", ColX(1), RowY(3));
    // The first half is a full click, without RowColChanged or SelectionChanged because the cell
    // already has the focus. The second press raises DblClick in place of MouseDown.
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown", "ColumnClick 1", "MouseUp", "Click", "CellClick 3,1",
                                                "DblClick", "ColumnClick 1", "MouseUp"}))
        << "the second release of a double click clicks nothing";
}

TEST_F(Mouse, SelectionByMultiSelectAndModifiers) {
    struct Case {
        const char* what;
        int multiSelect;
        int before; // the selected focus row before, -1 none
        int row, shift;
        std::vector<int> selected;
    };
    // In the upward Shift case the focus is on row 6 and the click on row 3, which selects 3 to 6
    // and moves the focus to 3. With Ctrl and MultiSelect 0 a second row cannot join, so clicking
    // 5 while 2 is selected leaves 5 alone.
    const Case cases[] = {
        {"plain click selects the row alone", 0, 2, 5, 0, {5}},
        {"plain click on the selected row keeps it", 0, 5, 5, 0, {5}},
        {"Ctrl on the selected row with MultiSelect 0 leaves none", 0, 5, 5, C, {}},
        {"Ctrl on another row with MultiSelect 0", 0, 2, 5, C, {5}},
        {"Ctrl toggles with MultiSelect 1", 1, 2, 5, C, {2, 5}},
        {"Shift selects from the focus row down", 1, 2, 5, S, {2, 3, 4, 5}},
        {"Shift selects from the focus row up", 1, 6, 3, S, {3, 4, 5, 6}},
        {"MultiSelect 2 toggles every click", 2, 2, 5, 0, {2, 5}},
        {"plain click with MultiSelect 1", 1, 2, 5, 0, {5}},
    };
    for (const Case& c : cases) {
        grid.MultiSelect(c.multiSelect);
        // Cleared before the focus moves, because RowColSet selects its row. The other way round,
        // the toggling cases would lose the row they start from.
        grid.SelectedClearAll();
        grid.RowColSet(c.before, -1);
        Click(ColX(0), RowY(c.row), c.shift);
        EXPECT_EQ(Selected(), c.selected) << c.what;
        // The focus follows the click even where Ctrl leaves the clicked row unselected.
        EXPECT_EQ(grid.Row(), c.row) << c.what;
    }
    grid.MultiSelect(1);
    grid.SelectedClearAll();
    grid.SelectRowRange(true, 2, 4);
    grid.RowColSet(2, -1);
    // Selects the range again, so that it is complete whatever RowColSet did to the selection.
    grid.SelectRowRange(true, 2, 4);
    on.driver.mouseDown("CellGrid1", ColX(0), RowY(4), ui::mouse::Right);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4})) << "a right press on a selected row changes nothing";
    // The press was on row 4, yet the focus row has not moved.
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(Mouse, ALockedRowRefusesThePressAndTheReleaseClearsTheSelection) {
    grid.RowColSet(2, 0);
    grid.RowLocked(4, true);
    // Drops whatever the setup raised, so the list holds only what the click causes.
    events.clear();
    Click(ColX(1), RowY(4));
    EXPECT_EQ(events, (std::vector<std::string>{"ColumnClick 1"})) << "no MouseDown, no MouseUp";
    // Row 2 had been selected along with the focus. It loses the selection but keeps the focus.
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(grid.Row(), 2) << "the focus cell stays";
}

TEST_F(Mouse, CheckBoxesTickByThePress) {
    grid.RowCheckBoxes(true);
    grid.Refresh();
    events.clear();
    on.driver.mouseDown("CellGrid1", 3, RowY(2));
    EXPECT_TRUE(grid.RowChecked(2));
    // The tick is reported ahead of the other events of the same press.
    EXPECT_EQ(events.front(), "RowCheckChanged 2");
    grid.RowCheckBoxes(false);
    grid.Refresh();

    // Becomes column 3, after the three the grid already has. Its cells start without a value, so
    // the first press turns row 6 to True.
    grid.AddColumn("Paid", 600, 4, data_type::CheckBox);
    grid.AllowEdit(true);
    grid.Refresh();
    // Asks the grid where the box is drawn, so the press hits its middle whatever the alignment
    // and row height.
    const gfx::Rect box = grid.AlignedImageRect(6, 3, grid.RowTop(6), 1);
    const int bx = static_cast<int>(box.left + box.right) / 2, by = static_cast<int>(box.top + box.bottom) / 2;
    events.clear();
    on.driver.mouseDown("CellGrid1", bx, by);
    EXPECT_EQ(grid.CellText(6, 3), "True");
    // Only the first two entries are compared, because the press goes on to select the row and
    // raises more events. The edit comes before those.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 2),
              (std::vector<std::string>{"BeforeEdit", "AfterEdit True"}));
    EXPECT_TRUE(grid.RowSelected(6)) << "the press also selects its row";
    // A further press would untick the box, so a text that is still True shows the refusal. This
    // handler replaces the logging one.
    grid.events.AfterEdit = [](int, int, std::string&, bool& cancel) { cancel = true; };
    on.driver.mouseDown("CellGrid1", bx, by);
    EXPECT_EQ(grid.CellText(6, 3), "True") << "AfterEdit refused it";
    // Removed before BeforeEdit is tried, so that only one of the two handlers can be the one
    // refusing.
    grid.events.AfterEdit = {};
    grid.events.BeforeEdit = [](int, int, bool& cancel) { cancel = true; };
    on.driver.mouseDown("CellGrid1", bx, by);
    EXPECT_EQ(grid.CellText(6, 3), "True") << "BeforeEdit refused it";
}

TEST_F(Mouse, ColumnsAndRowsSizeByTheirEdges) {
    grid.AllowColumnResizing(true);
    const int edge = ColRight(0);
    // Hovering over the edge arms the resize and changes the pointer. The press that follows
    // starts the drag.
    on.driver.mouseMove("CellGrid1", edge, 5);
    EXPECT_EQ(grid.pointer(), ui::ControlPointer::SizeWE);
    on.driver.mouseDown("CellGrid1", edge, 5);
    on.driver.mouseMove("CellGrid1", edge - 40, 5, ui::mouse::Left);
    // The new width is the distance from the column's left edge to the pointer. The column was 80
    // pixels wide, so 40 to the left leaves 40.
    EXPECT_EQ(grid.ColumnRecords[0].pixelWidth, 40);
    // This would make the column 3 pixels wide. The move is ignored, not clamped, so the width
    // stays at 40 instead of dropping to 5.
    on.driver.mouseMove("CellGrid1", grid.RowNumberWidth + 3, 5, ui::mouse::Left);
    EXPECT_EQ(grid.ColumnRecords[0].pixelWidth, 40) << "not below 5 pixels";
    on.driver.mouseMove("CellGrid1", grid.RowNumberWidth + 5, 5, ui::mouse::Left);
    EXPECT_EQ(grid.ColumnRecords[0].pixelWidth, 5);
    // 5 pixels at 15 twips each.
    EXPECT_DOUBLE_EQ(grid.ColWidth(0), 75) << "in twips";
    on.driver.mouseUp("CellGrid1", grid.RowNumberWidth + 5, 5);
    // One event for each accepted width, 40 and then 5. The refused move and the release add none.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ColumnSizeChanged 0"), 2);

    // One pixel to the right of the edge still counts as the edge.
    on.driver.mouseMove("CellGrid1", ColRight(0) + 1, 5);
    events.clear();
    on.driver.mouseDblClick("CellGrid1", ColRight(0) + 1, 5);
    EXPECT_GT(grid.ColumnRecords[0].pixelWidth, 5) << "a double click on the edge fits the column";
    EXPECT_EQ(std::count(events.begin(), events.end(), "DblClick"), 0);

    grid.AllowRowResizing(true);
    const int bottom = RowBottom(1);
    // The press is one pixel below the edge and the drag goes on from there, so what counts is the
    // distance moved: from +1 to +11 is 10 pixels.
    on.driver.mouseMove("CellGrid1", ColX(1), bottom + 1);
    EXPECT_EQ(grid.pointer(), ui::ControlPointer::SizeNS) << "an armed row edge";
    on.driver.mouseDown("CellGrid1", ColX(1), bottom + 1);
    on.driver.mouseMove("CellGrid1", ColX(1), bottom + 11, ui::mouse::Left);
    EXPECT_EQ(grid.RowHeight(1), grid.DefaultRowHeight + 10);
    // Counted from the press, this is one default row height upwards, which would give a height of
    // 0. It is ignored like the too narrow column, and the last accepted height stays. One pixel
    // lower gives 1.
    on.driver.mouseMove("CellGrid1", ColX(1), RowBottom(0) + 1, ui::mouse::Left);
    EXPECT_EQ(grid.RowHeight(1), grid.DefaultRowHeight + 10) << "not down to the minimum row height of 0";
    on.driver.mouseMove("CellGrid1", ColX(1), RowBottom(0) + 2, ui::mouse::Left);
    EXPECT_EQ(grid.RowHeight(1), 1) << "one pixel above it";
    on.driver.mouseUp("CellGrid1", ColX(1), RowBottom(0) + 2);
}

TEST_F(Mouse, HeadersSwapAndDragColumns) {
    grid.AllowColumnSwap(true);
    on.driver.mouseDown("CellGrid1", ColX(0), 5);
    on.driver.mouseMove("CellGrid1", ColX(2), 5, ui::mouse::Left);
    on.driver.mouseUp("CellGrid1", ColX(2), 5);
    // A swap exchanges the two ends and leaves the middle column in place. The event names the
    // target first, then the source.
    EXPECT_EQ(grid.ColumnOrder, (std::vector<int>{2, 1, 0}));
    EXPECT_NE(std::find(events.begin(), events.end(), "ColumnOrderChanged 2,0"), events.end());

    events.clear();
    on.driver.mouseDown("CellGrid1", ColX(1), 5);
    on.driver.mouseMove("CellGrid1", ColX(1) + 3, 5, ui::mouse::Left);
    on.driver.mouseUp("CellGrid1", ColX(1) + 3, 5);
    EXPECT_NE(std::find(events.begin(), events.end(), "ColumnOrderChanged 1,1"), events.end())
        << "released over itself: ToCol equals FromCol";

    // Swapping goes off and the order back to 0, 1, 2, so the same gesture as above now shows the
    // drag. It gives 1, 2, 0 where the swap gave 2, 1, 0.
    grid.AllowColumnSwap(false);
    grid.AllowColumnDrag(true);
    grid.ColumnOrder = {0, 1, 2};
    grid.Refresh();
    on.driver.mouseDown("CellGrid1", ColX(0), 5);
    on.driver.mouseMove("CellGrid1", ColX(2), 5, ui::mouse::Left);
    on.driver.mouseUp("CellGrid1", ColX(2), 5);
    EXPECT_EQ(grid.ColumnOrder, (std::vector<int>{1, 2, 0})) << "the dragged column moves, the others close up";
}

TEST_F(Mouse, DraggingOverTheRowsSelectsAndBelowTheGridScrolls) {
    grid.MultiSelect(1);
    on.driver.mouseDown("CellGrid1", ColX(0), RowY(2));
    on.driver.mouseMove("CellGrid1", ColX(0), RowY(5), ui::mouse::Left);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(grid.Row(), 5);
    // Far below the grid. The move itself scrolls one row, and while the button is held two more
    // follow within 50 milliseconds without any further move.
    on.driver.mouseMove("CellGrid1", ColX(0), 2000, ui::mouse::Left);
    EXPECT_EQ(grid.GetScrollValue(1), 1);
    on.driver.advance(std::chrono::milliseconds(50));
    EXPECT_EQ(grid.GetScrollValue(1), 3);
    on.driver.mouseMove("CellGrid1", ColX(0), RowY(5), ui::mouse::Left);
    // Twice the time of the first wait, enough for four more rows had the scrolling gone on.
    on.driver.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(grid.GetScrollValue(1), 3) << "back over the rows: it stops";
    on.driver.mouseUp("CellGrid1", ColX(0), RowY(5));
}

TEST_F(Mouse, ADroppedFileIsAnEditOfTheCellShownThere) {
    // Display position 0 now shows column 2 and position 1 shows column 0. That is why a drop at
    // ColX(0) is checked in cell (3, 2) and one at ColX(1) in cell (3, 0).
    grid.ColumnOrder = {2, 0, 1};
    grid.Refresh();
    on.driver.dropFiles("CellGrid1", {"/home/op/scan.pdf"}, ColX(0), RowY(3));
    EXPECT_EQ(grid.CellText(3, 2), "30") << "not editable: nothing";
    grid.AllowEdit(true);
    on.driver.dropFiles("CellGrid1", {}, ColX(0), RowY(3));
    EXPECT_EQ(grid.CellText(3, 2), "30") << "a drop without files: nothing";
    events.clear();
    on.driver.dropFiles("CellGrid1", {"/home/op/scan.pdf", "/home/op/other.pdf"}, ColX(0), RowY(3));
    EXPECT_EQ(grid.CellText(3, 2), "/home/op/scan.pdf") << "the column shown at the drop, the first file";
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit", "AfterEdit /home/op/scan.pdf"}));
    grid.events.AfterEdit = [](int, int, std::string&, bool& cancel) { cancel = true; };
    on.driver.dropFiles("CellGrid1", {"/tmp/refused.pdf"}, ColX(1), RowY(3));
    EXPECT_EQ(grid.CellText(3, 0), "R3") << "AfterEdit refused the drop";
    grid.events.AfterEdit = {};
    grid.events.BeforeEdit = [](int, int, bool& cancel) { cancel = true; };
    on.driver.dropFiles("CellGrid1", {"/tmp/refused.pdf"}, ColX(1), RowY(3));
    EXPECT_EQ(grid.CellText(3, 0), "R3") << "BeforeEdit refused the drop";
}

TEST_F(Mouse, TheExpandImageFoldsAndOpensAWrappedRow) {
    ImageList images(16, 16);
    images.add("expand", gfx::Picture(16, 16));
    grid.ImageList(&images);
    grid.ExpandRowImage(1);
    grid.ColImageAlignment(1, 6); // at the right: the column's left edge belongs to the one before
    grid.AllowWordWrap(true);
    grid.CellWordWrap(2, 1, true);
    grid.CellText(2, 1, "a name long enough to wrap over several lines of its cell");
    // Passing -1 fits the row to its wrapped text. The height is read back as the size the row
    // must return to when it is opened again.
    grid.RowHeight(2, -1);
    const int open = static_cast<int>(grid.RowHeight(2));
    const int oneLine = 2 * grid.MinVerticalOffset() + grid.HeaderTextHeight + 2;
    // If the text fitted on one line, the folded and the opened row would have the same height and
    // the clicks would prove nothing.
    ASSERT_GT(open, oneLine);
    auto clickImage = [&] {
        // Worked out anew for each click, because the click before it changed the height of the
        // row. Two pixels in from the corner lies inside the image.
        const gfx::Rect box = grid.AlignedImageRect(2, 1, grid.RowTop(2, -1), 2);
        Click(static_cast<int>(box.left) + 2, static_cast<int>(box.top) + 2);
    };
    clickImage();
    EXPECT_EQ(grid.RowHeight(2), oneLine) << "folded to one line";
    clickImage();
    EXPECT_EQ(grid.RowHeight(2), open) << "opened to its text again";
    // The fixture's grid outlives the local image list, so its pointer to the list is taken away
    // before the list is destroyed.
    grid.ImageList(nullptr);
}

TEST(GridMouseNoRows, APressOnlyRaisesMouseDown) {
    ShownGrid on(0, 10);
    on.grid.AllowColumnSort(true);
    std::vector<std::string> events;
    on.grid.events.MouseDown = [&](int&, int&, float&, float&) { events.push_back("MouseDown"); };
    on.grid.events.MouseMove = [&](int&, int&, float&, float&) { events.push_back("MouseMove"); };
    on.grid.events.RowColChanged = [&] { events.push_back("RowColChanged"); };
    // A y of 5 is in the header, and sorting is on, so this press would have a column to act on if
    // there were rows.
    on.driver.mouseDown("CellGrid1", 20, 5);
    on.driver.mouseMove("CellGrid1", 30, 5);
    // RowColChanged is logged too, so its absence shows that the press moved no focus.
    EXPECT_EQ(events, (std::vector<std::string>{"MouseMove", "MouseDown", "MouseMove"}))
        << "the pointer moves to the press first";
    EXPECT_EQ(on.grid.pointer(), ui::ControlPointer::Default);
}

} // namespace
} // namespace despatchly::grid
