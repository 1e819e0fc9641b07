/*
 * Checks how cell, row, column and grid-wide properties are read and written on a small grid with
 * one column each for text, numbers, check boxes and progress bars. One name serves both ways: a
 * call with a value writes, a call without one reads, and a row or column left out means the
 * current one. A write can reach further than its own cell, since text, check mark, column total
 * and change marks depend on each other. References to rows or columns that do not exist are
 * clamped, ignored, answered with a fixed value or refused with an exception, depending on the
 * member.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "recording_face.h"

namespace despatchly::grid {
namespace {

using testing::RecordingFace;

struct PropertiesFixture : ::testing::Test {
    RecordingFace face;
    testing::GridOnForm on{face};
    CellGrid& grid = on.grid;

    // Columns: text, number, check box, progress bar; three rows.
    void SetUp() override {
        grid.AddColumn("Name");
        grid.AddColumn("Amount", 500, 6, data_type::Number);
        grid.AddColumn("Done", 500, 4, data_type::CheckBox);
        grid.AddColumn("Progress", 500, 4, data_type::ProgressBar);
        // No row gives a fourth text, so the progress cells start empty.
        grid.AddItem("alpha\t3\t0");
        grid.AddItem("beta\t1,250.50\t1");
        grid.AddItem("gamma\tabc\t");
    }
};

TEST_F(PropertiesFixture, NegativeAndOutOfRangeReferencesResolve) {
    struct Case {
        int row, col;
        const char* text;
    };
    const Case cases[] = {
        {-1, -1, "alpha"}, // no focus row or column: row 0, column 0
        {8, 0, "gamma"},   // beyond the last row: the last row
        {1, -1, "beta"},
        {0, 4, ""},        // beyond the last column: nothing
    };
    for (const Case& c : cases) EXPECT_EQ(grid.CellText(c.row, c.col), c.text) << c.row << "," << c.col;
    // Writing clamps a row past the end just as reading does, but a column past the end is
    // ignored; it does not fall back to the last column.
    grid.CellText(grid.Rows() + 5, 0, "last");
    EXPECT_EQ(grid.CellText(2, 0), "last");
    grid.CellText(0, grid.Cols(), "nowhere");
    EXPECT_EQ(grid.CellText(0, 0), "alpha");

    // With a current cell set, the calls without arguments below mean cell (1, 1) instead of (0,
    // 0).
    grid.RowColSet(1, 1);
    EXPECT_EQ(grid.CellText(), "1,250.50");
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(PropertiesFixture, ATextChangeMovesTheTotalAndMarksTheCell) {
    grid.CellText(0, 1, "5");
    // The old 3 is taken off and 5 put on; abc in the third row counts as 0.
    EXPECT_DOUBLE_EQ(grid.ColumnTotals[1], 5 + 1250.5);
    EXPECT_TRUE(grid.CellChanged(0, 1));
    EXPECT_TRUE(grid.RowChanged(0));
    EXPECT_FALSE(grid.RowChanged(1));
    EXPECT_TRUE(grid.CellsChanged());
    grid.Clear();
    EXPECT_FALSE(grid.CellsChanged());
}

TEST_F(PropertiesFixture, CheckBoxCellsKeepTheirMarkInStepWithTheText) {
    EXPECT_FALSE(grid.CellChecked(0, 2));
    EXPECT_TRUE(grid.CellChecked(1, 2));
    struct Step {
        enum { Text, Checked, Value } kind;
        const char* input;
        bool checked;
        const char* text;
    };
    // Each way of writing leaves its own text: CellText keeps what was typed and marks the box for
    // a number other than 0, CellChecked writes True or False, CellValue writes -1 or 0. Code that
    // compares the text must expect all of these forms.
    const Step steps[] = {
        {Step::Text, "2", true, "2"},          {Step::Text, "0", false, "0"},
        {Step::Checked, "1", true, "True"},    {Step::Checked, "", false, "False"},
        {Step::Value, "True", true, "-1"},     {Step::Value, "abc", false, "0"},
    };
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Text: grid.CellText(0, 2, s.input); break;
        // Here the input only stands for a flag: an empty string means unchecked.
        case Step::Checked: grid.CellChecked(0, 2, *s.input != 0); break;
        case Step::Value: grid.CellValue(0, 2, s.input); break;
        }
        EXPECT_EQ(grid.CellChecked(0, 2), s.checked) << s.input;
        EXPECT_EQ(grid.CellText(0, 2), s.text) << s.input;
    }
    grid.CellChecked(0, 2, true);
    EXPECT_EQ(grid.CellValue(0, 2), CellVariant(true));
    EXPECT_EQ(grid.CellValue(2, 2), CellVariant(false)) << "an empty check-box text reads False";
}

TEST_F(PropertiesFixture, CellValueReadsNumbers) {
    EXPECT_EQ(grid.CellValue(1, 1), CellVariant(1250.5));
    // A text without a number reads as 0, not as an empty value; only a grid without cells gives
    // the empty one, as checked below.
    EXPECT_EQ(grid.CellValue(0, 0), CellVariant(0.0));
    grid.CellValue(0, 1, "12.50");
    // The value is stored as a number and written back as text, so the trailing zero is lost.
    EXPECT_EQ(grid.CellText(0, 1), "12.5");
    EXPECT_DOUBLE_EQ(grid.ColumnTotals[1], 12.5 + 1250.5);
    testing::GridOnForm other{face};
    CellGrid& empty = other.grid;
    EXPECT_EQ(empty.CellValue(), CellVariant());
}

TEST_F(PropertiesFixture, ProgressValuesAreClampedToTheirColumn) {
    struct Case {
        int col, value, read;
    };
    // Values are held between 0 and 100. Column 0 is not a progress bar, so the 50 written there
    // reads back as 0.
    const Case cases[] = {{3, 150, 100}, {3, -3, 0}, {3, 40, 40}, {0, 50, 0}};
    for (const Case& c : cases) {
        grid.CellProgressValue(0, c.col, c.value);
        EXPECT_EQ(grid.CellProgressValue(0, c.col), c.read) << c.col << " " << c.value;
    }
}

TEST_F(PropertiesFixture, FontFlagsAreIndependent) {
    grid.CellWordWrap(1, 0, true);
    EXPECT_TRUE(grid.CellWordWrap(1, 0));
    EXPECT_FALSE(grid.CellFontItalic(1, 0));
    grid.CellFontItalic(1, 0, true);
    // Italic was set while word wrap was on, so switching word wrap off must leave the other flag
    // alone.
    grid.CellWordWrap(1, 0, false);
    EXPECT_TRUE(grid.CellFontItalic(1, 0));
    EXPECT_FALSE(grid.CellFontBold(1, 0));
    grid.RowFontBold(1, true);
    for (int c = 0; c < grid.Cols(); ++c) EXPECT_TRUE(grid.CellFontBold(1, c));
}

TEST_F(PropertiesFixture, CellColoursFollowTheColumnIndexAfterReordering) {
    grid.AddColumn("Inserted", 500, 4, 0, "", "", 4, false, 1);
    ASSERT_EQ(grid.ColumnOrder, (std::vector<int>{0, 4, 1, 2, 3}));
    // Column 4 is shown at position 1, and column 1 has moved to position 2. Cells go by column
    // index, so the colour must land on 4 and leave 1 untouched.
    grid.CellBackColor(1, 4, 0x00FFFF);
    EXPECT_EQ(grid.CellBackColor(1, 4), 0x00FFFFu);
    EXPECT_NE(grid.CellBackColor(1, 1), 0x00FFFFu);
    grid.RowBackColor(2, 0x0000FF);
    for (int c = 0; c < grid.Cols(); ++c) EXPECT_EQ(grid.CellBackColor(2, c), 0x0000FFu);
    // Row 3 is one past the end. CellText would fall back to the last row here, while reading a
    // colour throws.
    EXPECT_THROW(grid.CellBackColor(3, 0), std::out_of_range) << "direct reads need an existing row";
}

TEST_F(PropertiesFixture, RowMembersOnAnEmptyGrid) {
    testing::GridOnForm other{face};
    CellGrid& empty = other.grid;
    // With no row to ask, the lock answers true and the other members false, zero or empty, so a
    // caller that checks the lock before editing finds nothing to edit.
    EXPECT_TRUE(empty.RowLocked());
    EXPECT_FALSE(empty.RowChecked());
    EXPECT_EQ(empty.RowData(), 0);
    EXPECT_EQ(empty.CellText(), "");
    empty.RowChecked(-1, true); // nothing to change
    EXPECT_EQ(empty.Rows(), 0);
}

TEST_F(PropertiesFixture, RowHeightFitsOnlyWithWordWrap) {
    grid.RowHeight(1, 20.5);
    EXPECT_EQ(grid.RowHeight(1), 20) << "halves round to the even neighbour";
    // -1 asks for a height fitted to the content. Until word wrap is allowed the face is not asked
    // to fit, and the row keeps its 20.
    grid.RowHeight(1, -1);
    EXPECT_EQ(face.fits, 0);
    EXPECT_EQ(grid.RowHeight(1), 20);
    grid.AllowWordWrap(true);
    grid.RowHeight(1, -1);
    EXPECT_EQ(face.fits, 1);
}

TEST_F(PropertiesFixture, RowVisibilityChangesOnlyWhenItDiffers) {
    // Setup may have updated the scroll bars already, so only the difference counts.
    const int before = face.scrollBars;
    grid.RowVisible(1, true);
    EXPECT_EQ(face.scrollBars, before);
    grid.RowVisible(1, false);
    EXPECT_FALSE(grid.RowVisible(1));
    EXPECT_EQ(face.scrollBars, before + 1);
}

TEST_F(PropertiesFixture, ImagesByNumberOrKey) {
    grid::ImageList images;
    images.add("truck", gfx::Picture(4, 4));
    images.add("box", gfx::Picture(4, 4));
    images.add("", gfx::Picture(4, 4));
    grid.ImageList(&images);

    using RowImage = std::variant<std::monostate, std::string, int>;
    // A row remembers its image in the form it was given, key or number, and an unknown key
    // becomes 0.
    grid.RowImage(0, std::string("box"));
    EXPECT_EQ(grid.RowImage(0), RowImage(std::string("box")));
    grid.RowImage(0, 3);
    EXPECT_EQ(grid.RowImage(0), RowImage(3));
    grid.RowImage(0, std::string("crate"));
    EXPECT_EQ(grid.RowImage(0), RowImage(0));

    // A cell turns the key into a number at once, counted from 1: box was added second and reads
    // 2.
    grid.CellImage(1, 0, std::string("box"));
    EXPECT_EQ(grid.CellImage(1, 0), 2);
    grid.CellImage(1, 0, std::string("crate"));
    EXPECT_EQ(grid.CellImage(1, 0), 0);

    grid.ExpandRowImage(std::string("box"));
    EXPECT_EQ(grid.ExpandRowImage(), 2);
    grid.ExpandRowImage(std::string("crate"));
    EXPECT_EQ(grid.ExpandRowImage(), 2) << "an unknown key keeps the value";
}

TEST_F(PropertiesFixture, ColumnMembers) {
    EXPECT_TRUE(grid.ColLocked(-1));
    grid.ColLocked(0, true);
    EXPECT_TRUE(grid.ColLocked(0));
    // Neither the text nor the check mark is touched, so the mark outlives the check box type.
    grid.ColType(2, data_type::Text);
    EXPECT_EQ(grid.CellText(1, 2), "1") << "a type change converts nothing";
    EXPECT_TRUE(grid.CellChecked(1, 2));
    // The alignment is copied into a cell when the cell is made, so this change reaches only rows
    // added later.
    grid.ColAlignment(0, 2);
    grid.AddItem("delta");
    EXPECT_EQ(grid.CellAlignment(3, 0), 2) << "new cells take the column's alignment";
    EXPECT_EQ(grid.CellAlignment(0, 0), 4) << "existing cells keep theirs";
    EXPECT_THROW(grid.ColHeading(9), std::out_of_range);
}

TEST_F(PropertiesFixture, GridWidePropertiesNotifyTheirKeys) {
    std::vector<std::string> keys;
    // Attached after setup, so only the five calls below are recorded.
    grid.PropertyChanged = [&](std::string_view key) { keys.emplace_back(key); };
    grid.CellProgressBarColor(0x00FF00);
    grid.RowCheckBoxes(true);
    grid.CenterRowImage(false);
    grid.MultiSelect(2);
    grid.Redraw(true);
    // Keys can differ from the member names: CellProgressBarColor reports ProgressBarColor and
    // RowCheckBoxes reports CheckBoxes.
    EXPECT_EQ(keys, (std::vector<std::string>{"ProgressBarColor", "CheckBoxes", "CenterRowImage", "MultiSelect",
                                              "Redraw"}));
    EXPECT_EQ(grid.CellProgressBarColor(), 0x00FF00u);
}

TEST_F(PropertiesFixture, SettingTheRowSelectsItAloneAndRaisesEvents) {
    int selections = 0, moves = 0;
    grid.events.SelectionChanged = [&] { ++selections; };
    grid.events.RowColChanged = [&] { ++moves; };
    grid.Row(1);
    grid.Row(2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_FALSE(grid.RowSelected(1));
    EXPECT_TRUE(grid.RowSelected(2));
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(moves, 2);
    // A lock separates selection from position: row 0 becomes selected, yet no RowColChanged
    // follows. The selected row must therefore not be taken for the current one.
    grid.RowLocked(0, true);
    grid.Row(0);
    EXPECT_TRUE(grid.RowSelected(0)) << "a locked row is selected";
    EXPECT_EQ(moves, 2) << "but refused as the current cell";
}

} // namespace
} // namespace despatchly::grid
