// In-place editing through the driver: keys and the mouse open, commit and
// cancel edits on a filled grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid_window_fixture.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::grid {
namespace {

namespace key = ui::key;
using testing::ShownGrid;

// Column indexes, in the order the fixture adds the columns.
constexpr int kCode = 0, kAmount = 1, kName = 2, kDone = 3, kNote = 4;

// Gives each test a focused grid of three rows and five columns, standing on the Amount cell of
// row 0 with the text "15". The event handlers write what they receive into a list of strings, so
// a test can compare the exact order of events and not just the end state.
struct Editing : ::testing::Test {
    ShownGrid on{0, 10, 0};
    CellGrid& grid = on.grid;
    std::vector<std::string> events;

    Editing() {
        grid.AddColumn("Code", 900);
        grid.AddColumn("Amount", 1200, 4, data_type::Number);
        grid.AddColumn("Name", 1500, 4, data_type::Text, {}, ">");
        grid.AddColumn("Done", 600, 4, data_type::CheckBox);
        grid.AddColumn("Note", 900);
        for (const char* row : {"A1\t15\tabc\t0\tx", "A2\t20\tdef\t0\ty", "A3\t30\tghi\t0\tz"}) grid.AddItem(row);
        grid.AllowEdit(true);
        grid.Redraw(true);
        auto& e = grid.events;
        // A test that assigns its own handler replaces this one, and that event then leaves the
        // log unless the new handler calls Log itself.
        e.BeforeEdit = [this](int row, int col, bool&) { Log("BeforeEdit", row, col); };
        e.AfterEdit = [this](int row, int col, std::string& value, bool&) { Log("AfterEdit", row, col, value); };
        e.EditKeyPress = [this](int col, int& c) { events.push_back("EditKeyPress " + std::to_string(col) + "," + std::to_string(c)); };
        e.KeyPress = [this](int& c) { events.push_back("KeyPress " + std::to_string(c)); };
        on.driver.focus("CellGrid1");
        grid.RowColSet(0, kAmount);
        // Focusing the grid and setting the cell belong to the set-up, so whatever they logged is
        // dropped before the test body runs.
        events.clear();
    }
    // An empty value adds no trailing blank: "BeforeEdit 0,1" against "AfterEdit 0,1 7".
    void Log(const char* what, int row, int col, const std::string& value = {}) {
        events.push_back(std::string(what) + " " + std::to_string(row) + "," + std::to_string(col) +
                         (value.empty() ? "" : " " + value));
    }
    ui::TextBox& Editor() { return grid.txtEdit; }
    // Takes a display position, not a column index, and returns the pixel in the middle of that
    // column. Callers may pass the index constants as long as no column has been moved. Scrolling
    // is not counted, so the grid must stand at its left edge.
    int ColX(int pos) const {
        int x = grid.RowNumberWidth;
        for (int p = 0; p < pos; ++p) x += grid.ColumnRecords[grid.ColumnOrder[p]].pixelWidth;
        return x + grid.ColumnRecords[grid.ColumnOrder[pos]].pixelWidth / 2;
    }
    // Holds while the grid is not scrolled and the rows above still have the default height.
    int RowY(int row) const { return grid.HeaderHeight + row * grid.DefaultRowHeight + grid.DefaultRowHeight / 2; }
};

TEST_F(Editing, TypingOpensTheEditorAndEnterCommitsByEditMove) {
    struct Case {
        int editMove;
        int row, col; // the focus after Enter (column index)
    };
    // After Enter, EditMove 0 stays on the cell, 1 goes to the next column and 2 to the next row.
    for (const Case c : {Case{0, 0, kAmount}, Case{1, 0, kName}, Case{2, 1, kAmount}}) {
        SCOPED_TRACE(c.editMove);
        grid.EditMove(c.editMove);
        // The pass before left "7" in the cell and may have moved the focus, so both are put back
        // before the next one.
        grid.RowColSet(0, kAmount);
        grid.CellText(0, kAmount, "15");
        // The rest of the column: 15 + 20 + 30 = 65, less 15 leaves 50. After the commit the total
        // must be 57, which shows that the old value was taken out as well as the new one added.
        const double others = grid.TotalsCol(kAmount) - 15;
        events.clear();
        on.driver.type("7");
        EXPECT_TRUE(grid.EditPending());
        EXPECT_TRUE(Editor().visible());
        EXPECT_EQ(Editor().text(), "7");
        EXPECT_EQ(Editor().selStart(), 1) << "the caret after the typed character";
        EXPECT_EQ(on.driver.focusedName(), "CellGrid1.txtEdit");
        on.driver.press(key::Return);
        // 55 is the character code of "7". For the character that opens the editor, EditKeyPress
        // comes before KeyPress; the committing Enter adds no key event here.
        EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit 0,1", "EditKeyPress 1,55", "KeyPress 55",
                                                    "AfterEdit 0,1 7"}));
        EXPECT_FALSE(grid.EditPending());
        EXPECT_FALSE(Editor().visible());
        EXPECT_EQ(grid.CellText(0, kAmount), "7");
        EXPECT_TRUE(grid.CellChanged(0, kAmount));
        EXPECT_DOUBLE_EQ(grid.TotalsCol(kAmount), others + 7);
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(grid.Col(), c.col);
        EXPECT_EQ(on.driver.focusedName(), "CellGrid1") << "the keyboard focus back on the grid";
    }
}

// Covers the two editing modes. Opened by F2 or a double click, the arrows move the caret inside
// the text; opened by typing, an arrow at the end of the text commits the edit.
TEST_F(Editing, F2AndADoubleClickOpenInCaretMode) {
    on.driver.press(key::F2);
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(Editor().text(), "15");
    EXPECT_EQ(Editor().selLength(), 2) << "the whole text selected";
    // Enough presses to run into both ends of the two characters, where typing mode would have
    // committed.
    on.driver.press(key::Left);
    on.driver.press(key::Left);
    on.driver.press(key::Right);
    on.driver.press(key::Right);
    EXPECT_TRUE(grid.EditPending()) << "Left and Right move the caret, also at the ends";
    on.driver.press(key::F2);
    EXPECT_FALSE(grid.EditPending()) << "F2 commits";

    on.driver.mouseDblClick("CellGrid1", ColX(kAmount), RowY(1));
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.EditRow, 1);
    EXPECT_EQ(Editor().text(), "20");
    EXPECT_EQ(Editor().selLength(), 2);
    on.driver.dblClick("CellGrid1.txtEdit");
    EXPECT_FALSE(grid.EditPending()) << "a double click inside the editor commits";
    // Reopened and cancelled, so no edit is pending for the typing below and the focus is still on
    // row 1, whose amount the "9" replaces.
    on.driver.mouseDblClick("CellGrid1", ColX(kAmount), RowY(1));
    on.driver.press(key::Right);
    EXPECT_TRUE(grid.EditPending());
    on.driver.press(key::Escape);
    EXPECT_FALSE(grid.EditPending());

    on.driver.type("9"); // typing mode: at either end of the text the arrows commit
    // The caret stands after the single "9", so Right has nowhere to go and commits.
    on.driver.press(key::Right);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.CellText(1, kAmount), "9");
    EXPECT_EQ(grid.Col(), kAmount) << "the focus stays on the cell";
}

TEST_F(Editing, TheInputFilterAndEditKeyPress) {
    // One accepted character, one the number filter drops and one more it accepts; Backspace then
    // removes the full stop, leaving "7".
    on.driver.type("7a.");
    on.driver.press(key::Back);
    EXPECT_EQ(Editor().text(), "7");
    // Once the editor is open the order turns round: KeyPress reports the raw key first, then
    // EditKeyPress the filtered one. The letter (97) therefore arrives in EditKeyPress as 0, while
    // 46 and 8 arrive unchanged.
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit 0,1", "EditKeyPress 1,55", "KeyPress 55", "KeyPress 97",
                                                "EditKeyPress 1,0", "KeyPress 46", "EditKeyPress 1,46", "KeyPress 8",
                                                "EditKeyPress 1,8"}))
        << "letters are dropped in a number column; the full stop and Backspace pass";
    on.driver.press(key::Return);

    grid.RowColSet(1, kName);
    on.driver.type("xy");
    EXPECT_EQ(Editor().text(), "XY") << "the > filter types capitals";
    on.driver.press(key::Return);
    EXPECT_EQ(grid.CellText(1, kName), "XY");
    // One text box serves all the text columns, so the capitals set for the Name column must be
    // reset when the editor opens on a column without that filter.
    grid.RowColSet(1, kCode);
    on.driver.type("xy");
    EXPECT_EQ(Editor().text(), "xy") << "the next column types as it is typed";
    EXPECT_EQ(Editor().letterCase(), ui::LetterCase::AsTyped);
}

TEST_F(Editing, TheCellsAlignmentAlignsTheEditor) {
    // The cell alignments 6 and 2 differ, yet both show as Right in the text box.
    const std::pair<int, ui::TextAlignment> cases[] = {
        {6, ui::TextAlignment::Right}, {5, ui::TextAlignment::Center}, {4, ui::TextAlignment::Left}, {2, ui::TextAlignment::Right}};
    for (const auto& [alignment, shown] : cases) {
        // Set before F2, so that the editor opens with the new alignment; Escape closes it again
        // for the next case.
        grid.CellAlignment(0, kAmount, alignment);
        on.driver.press(key::F2);
        EXPECT_EQ(Editor().alignment(), shown) << alignment;
        on.driver.press(key::Escape);
    }
}

// The steps build on each other: a refusal before the edit, a cancel during it, a refused commit,
// and last a commit whose value the host changes. The cell keeps "15" until that last step.
TEST_F(Editing, RefusalsAndCancelsLeaveTheCellAsItWas) {
    grid.events.BeforeEdit = [](int, int, bool& cancel) { cancel = true; };
    on.driver.press(key::F2);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_FALSE(Editor().visible());

    // An empty handler lets edits through again, and it also stops BeforeEdit from being logged.
    grid.events.BeforeEdit = {};
    on.driver.type("99");
    on.driver.press(key::Escape);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.CellText(0, kAmount), "15");
    // 57 is the character "9". The first one opens the editor and the second is typed into it,
    // hence the two orders. The logging AfterEdit handler is still in place, so its missing entry
    // shows that Escape did not call it.
    EXPECT_EQ(events, (std::vector<std::string>{"EditKeyPress 1,57", "KeyPress 57", "KeyPress 57", "EditKeyPress 1,57"}))
        << "Esc: no AfterEdit";

    on.driver.press(key::Escape);
    EXPECT_TRUE(grid.EditPending()) << "Esc with typing mode and no edit open opens one";
    // Closes the edit the Escape above opened, so that the next typed character starts a new one.
    on.driver.press(key::Escape);

    int refusals = 0;
    // Refuses each commit and counts the attempts: Return makes the first and Down the second,
    // because a key that leaves the cell has to commit before it may move.
    grid.events.AfterEdit = [&](int, int, std::string&, bool& cancel) { cancel = true, ++refusals; };
    on.driver.type("5");
    on.driver.press(key::Return);
    EXPECT_TRUE(grid.EditPending()) << "a refused commit keeps the edit open";
    on.driver.press(key::Down);
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(grid.Row(), 0) << "Down after a refused commit does not move";
    // The press would move the focus to row 2 if the pending edit did not hold it back.
    on.driver.mouseDown("CellGrid1", ColX(kCode), RowY(2));
    on.driver.mouseUp("CellGrid1", ColX(kCode), RowY(2));
    EXPECT_EQ(grid.Row(), 0) << "neither does a press on another row";
    EXPECT_EQ(Editor().text(), "5");

    // The value is passed by reference, so what the handler leaves in it is stored: the editor
    // holds "5", but the cell gets "12".
    grid.events.AfterEdit = [](int, int, std::string& value, bool&) { value = "12"; };
    on.driver.press(key::Up);
    EXPECT_EQ(grid.CellText(0, kAmount), "12") << "the host's value is stored";
}

// F2 opens nothing in a check box column. Space switches the value directly, and the cell that was
// loaded with "0" then reads "True".
TEST_F(Editing, ACheckBoxCellNeverShowsTheEditor) {
    grid.RowColSet(0, kDone);
    on.driver.press(key::F2);
    EXPECT_FALSE(grid.EditPending());
    on.driver.press(key::Space);
    EXPECT_FALSE(Editor().visible());
    EXPECT_EQ(grid.CellText(0, kDone), "True");
}

TEST_F(Editing, ForceCellEditOpensABlankEditorWithEditingOff) {
    grid.AllowEdit(false);
    on.driver.press(key::F2);
    EXPECT_FALSE(grid.EditPending());
    // Opens the edit although AllowEdit is off, and moves the focus to the cell. The setting
    // itself stays off, so the user's own keys still open nothing.
    grid.ForceCellEdit(2, kName, true);
    EXPECT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), kName);
    EXPECT_EQ(Editor().text(), "");
    EXPECT_FALSE(grid.AllowEdit());
    // EditKey keeps the key that set the mode, so an edit opened from code behaves as one opened
    // by F2.
    EXPECT_EQ(grid.EditKey, key::F2) << "caret mode";
}

TEST_F(Editing, TheEditorLiesOverItsCell) {
    grid.RowColSet(1, kName);
    on.driver.press(key::F2);
    gfx::Rect bounds;
    // The 2 is the display position of the Name column, equal to its index because no column was
    // moved.
    grid.CellHorizontalBounds(2, bounds);
    const int w = grid.GridLineWidth(), tpp = ui::kTwipsPerPixel;
    EXPECT_EQ(Editor().container(), &grid);
    // The grid measures in pixels and the control in twips, hence the factor. The editor starts
    // one line width inside the cell and is one line width smaller: with w = 1, a cell from pixel
    // 50 to 150 gives left 51 and width 99. The position is relative to the grid, which is the
    // editor's container.
    EXPECT_EQ(Editor().left(), (static_cast<int>(bounds.left) + w) * tpp);
    EXPECT_EQ(Editor().top(), (grid.RowTop(1, -1) + w) * tpp);
    EXPECT_EQ(Editor().width(), (static_cast<int>(bounds.right - bounds.left) - w) * tpp);
    EXPECT_EQ(Editor().height(), (grid.DefaultRowHeight - w) * tpp);
    EXPECT_FALSE(Editor().border());
    EXPECT_EQ(Editor().backColor(), static_cast<gfx::Color>(TranslateColor(grid.BackColorEdit())));
}

TEST_F(Editing, AClickOpensAnEditWithTrigger8) {
    // Bit 8 opens an edit on a click; bit 32 keeps typing mode on.
    grid.EditTrigger(8 + 32);
    on.driver.mouseDown("CellGrid1", ColX(kCode), RowY(1));
    on.driver.mouseUp("CellGrid1", ColX(kCode), RowY(1));
    EXPECT_TRUE(grid.EditPending());
    EXPECT_EQ(Editor().text(), "A2");
    // No release follows, so the commit is seen to happen on the press itself.
    on.driver.mouseDown("CellGrid1", ColX(kCode), RowY(2));
    EXPECT_FALSE(grid.EditPending()) << "the press on another row commits first";
}

// Commits a long text into a wrapping cell twice, first with no limit on the lines and then with a
// limit of two. The second pass also needs the row to shrink, since the first left it at least
// four lines high.
TEST_F(Editing, ACommitFitsTheRowToItsWrappedText) {
    grid.AllowWordWrap(true);
    grid.RowColSet(0, kNote);
    grid.CellWordWrap(0, kNote, true);
    // The height of one text line without the offsets above and below. Adding both offsets back
    // gives DefaultRowHeight - 2, the height expected of a wrapped row with a single line.
    const int base = grid.DefaultRowHeight - 2 * grid.MinVerticalOffset() - 2;
    const int one = base + 2 * grid.MinVerticalOffset();
    for (const int lines : {0, 2}) {
        SCOPED_TRACE(lines);
        grid.MaxLineCount(lines);
        on.driver.press(key::F2);
        ASSERT_TRUE(grid.EditPending());
        // Puts the text straight into the editor, past the key events and the input filter; the F2
        // after it commits.
        grid.txtEdit.setText(lines == 0 ? "alpha bravo charlie delta echo" : "foxtrot golf hotel india juliet");
        on.driver.press(key::F2);
        ASSERT_FALSE(grid.EditPending());
        if (lines == 2) EXPECT_EQ(grid.RowHeight(0), (2 * base + 2 * grid.MinVerticalOffset()));
        else EXPECT_GE(grid.RowHeight(0), (2 + 4 * base + 2 * grid.MinVerticalOffset())) << "every line";
    }
    grid.CellText(1, kNote, "y");
    EXPECT_EQ(grid.RowHeight(1), one) << "a row that fits one line: two pixels less than unwrapped";
}

TEST_F(Editing, WithoutTypingModeEnterOpensAndCommitsAndBit2EatsItsKeyPress) {
    // Leaves out bit 32, so typing opens no edit and Enter does the opening.
    grid.EditTrigger(4 + 2);
    on.driver.press(key::Return);
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(Editor().selLength(), 2);
    // The whole "15" is selected, so the first character replaces it.
    on.driver.type("42");
    on.driver.press(key::Return);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.CellText(0, kAmount), "42");
    EXPECT_EQ(grid.Row(), 0) << "Enter does not move without typing mode";
    // Opens and cancels once more, so that both Enter and Escape have been pressed before the log
    // is searched for 13 and 27.
    on.driver.press(key::Return);
    on.driver.press(key::Escape);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(std::count(events.begin(), events.end(), "KeyPress 13"), 0) << "bit 2: no KeyPress for Enter and Esc";
    EXPECT_EQ(std::count(events.begin(), events.end(), "KeyPress 27"), 0);
    on.driver.type("5");
    EXPECT_FALSE(grid.EditPending()) << "typing opens nothing without bit 32";
}

// A column can be edited in a control of the host's form instead of the grid's own text box. The
// grid borrows it for the edit: it changes the container, lays the control over the cell, shows
// and focuses it, and after the commit hides it and returns it.
TEST_F(Editing, ABoundControlIsLaidOverTheCellAndGoesBackAfterTheCommit) {
    auto& frame = on.form.add<ui::Frame>("fraEditors");
    frame.move(0, 6000, 3000, 1200);
    auto& combo = on.form.add<ui::ComboBox>("cboName");
    // Placed in a frame, not directly on the form, so that the change of container and the return
    // can both be seen.
    combo.setContainer(&frame);
    combo.move(100, 200, 1000, 300);
    combo.setVisible(false);
    for (const char* item : {"Asha Stores", "Ravi Traders"}) combo.addItem(item);
    // The flags name the sides the grid may set; with all four, the control takes its position and
    // size from the cell.
    grid.BindControl(kName, &combo, move_control::Left | move_control::Top | move_control::Width | move_control::Height);
    // The grid's own text box is not in use here, so the handler has to put the combo box's text
    // into the value to be stored.
    grid.events.AfterEdit = [&](int row, int col, std::string& value, bool&) {
        value = combo.text(); // the host supplies the bound control's value
        Log("AfterEdit", row, col, value);
    };
    grid.RowColSet(1, kName);
    on.driver.press(key::F2);
    ASSERT_TRUE(grid.EditPending());
    EXPECT_FALSE(Editor().visible());
    EXPECT_EQ(combo.container(), grid.container()) << "moved into the grid's container";
    EXPECT_TRUE(combo.visible());
    EXPECT_TRUE(combo.droppedDown());
    EXPECT_EQ(on.driver.focusedName(), "cboName");
    gfx::Rect bounds;
    grid.CellHorizontalBounds(2, bounds);
    const int w = grid.GridLineWidth(), b = 2, tpp = ui::kTwipsPerPixel;
    // Unlike the text box, the control is a sibling of the grid, so the grid's own left and top
    // are added. It is set b pixels further in, and its height loses two line widths instead of
    // one.
    EXPECT_EQ(combo.left(), grid.left() + (static_cast<int>(bounds.left) + w + b) * tpp);
    EXPECT_EQ(combo.top(), grid.top() + (grid.RowTop(1, -1) + b) * tpp) << "a combo box's top leaves the line";
    EXPECT_EQ(combo.width(), (static_cast<int>(bounds.right - bounds.left) - w) * tpp);
    EXPECT_EQ(combo.height(), (grid.DefaultRowHeight - 2 * w) * tpp);
    EXPECT_EQ(combo.backColor(), static_cast<gfx::Color>(TranslateColor(grid.BackColorEdit())));

    on.driver.pick("cboName", "Ravi Traders");
    // Commits from code, with no key press; AfterEdit runs as it does for Enter and supplies the
    // picked text.
    ASSERT_TRUE(grid.UpdateCell(false));
    EXPECT_EQ(grid.CellText(1, kName), "Ravi Traders");
    EXPECT_EQ(combo.container(), &frame) << "back where it came from";
    EXPECT_FALSE(combo.visible());
    EXPECT_EQ(on.driver.focusedName(), "CellGrid1");
}

} // namespace
} // namespace despatchly::grid
