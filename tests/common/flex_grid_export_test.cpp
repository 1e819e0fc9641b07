/*
 * Checks exporting an on-screen grid to a workbook, run against a headless user interface.
 * ExportGridToExcel selects the whole grid, puts its text on the clipboard and writes a file,
 * which the test reads back to compare cell by cell. Selection and clipboard are side effects that
 * remain after the call, even when the export is refused.
 */
#include "common/flex_grid_export.h"

#include "platform/office/workbook_reader.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

#include "support/scratch_folders.h"

#include <gtest/gtest.h>

namespace despatchly::common {
namespace {

struct FlexGridExportTest : ::testing::Test {
    despatchly::testing::ScratchFolders scratch;
    // Members are built in the order declared: the driver and the form need the application, and
    // the grid reference needs the form.
    ui::Application app;
    ui::headless::Driver driver{app};
    ui::Form form{app, "frmReport"};
    ui::FlexGrid& grid = form.add<ui::FlexGrid>("msgReport");
};

TEST_F(FlexGridExportTest, SelectsTheWholeGridAndLeavesItsTextOnTheClipboard) {
    grid.setRows(3);
    grid.setCols(3);
    const char* texts[3][3] = {{"S.No", "Area", "Weight"}, {"1", "KORAMANGALA", "2.500"}, {"2", "00123", "1"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, texts[r][c]);
    // Puts the current cell away from the corner, so that the checks below prove the export moved
    // it.
    grid.setRow(2);
    grid.setCol(1);

    const ExportResult result = ExportGridToExcel("Area Report", grid, "Area Report", "As on 01-05-2024");
    ASSERT_TRUE(result.ok) << result.message;

    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(grid.rowSel(), 2);
    EXPECT_EQ(grid.colSel(), 2);
    // Tabs part the columns and a lone carriage return parts the rows, with none after the last
    // row.
    EXPECT_EQ(driver.clipboard(), "S.No\tArea\tWeight\r1\tKORAMANGALA\t2.500\r2\t00123\t1");

    const office::Workbook book = office::WorkbookReader::read(result.file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(1, 0).displayText(), "Area Report");
    EXPECT_EQ(sheet.mergedRanges().front(), (office::CellRange{0, 0, 0, 2}));
    // Grid row 0 lands on sheet row 4, so "00123" at grid (2, 1) is sheet cell (6, 1). "2.500"
    // reads back as "2.5" because it is stored as a number, while "00123" stays text and keeps its
    // zeros.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(sheet.cell(4 + r, c).displayText(), std::string(texts[r][c]) == "2.500" ? "2.5" : texts[r][c]);
    EXPECT_EQ(sheet.cell(6, 1).kind, office::CellKind::Text);
}

TEST_F(FlexGridExportTest, ARefusedNameStillLeavesTheGridSelected) {
    grid.setTextMatrix(0, 0, "x");
    const ExportResult result = ExportGridToExcel("a/b", grid, "", "");
    EXPECT_FALSE(result.ok);
    // The name with a slash is refused, yet selection and clipboard are already set, so a caller
    // can't take an unchanged grid as the sign of failure.
    EXPECT_EQ(grid.rowSel(), grid.rows() - 1);
    EXPECT_EQ(driver.clipboard().substr(0, 1), "x");
}

} // namespace
} // namespace despatchly::common
