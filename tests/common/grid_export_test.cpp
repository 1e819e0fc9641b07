/*
 * Exports small grids of text to .xlsx workbooks and reads them back with WorkbookReader, so the
 * checks rest on the written file and not on the exporter's own view of it. A test hands
 * ExportGridToExcel a file name, a grid and two heading lines, looks at ok, file and message in
 * the result, and then at the cells. The sheet has four heading rows, so grid row r is found at
 * sheet row 4 + r, counted from 0. The failure tests also look at the export folder itself, to
 * show that a refused or broken export leaves nothing new behind.
 */
#include "common/grid_export.h"

#include "platform/office/workbook_reader.h"

#include "support/failing_folder.h"
#include "support/scratch_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace despatchly::common {
namespace {

namespace fs = std::filesystem;
using office::CellKind;
using office::CellRange;
using ::testing::HasSubstr;

// GoogleTest builds a new fixture object for each test, so the scratch folders are new as well and
// the counts of files in the export folder don't depend on the order of the tests.
class GridExportTest : public ::testing::Test {
protected:
    // Gives the path without creating the folder, which lets a test check that a refused export
    // did not create it either.
    fs::path exportFolder() const { return scratch_.dataDir() / "ConvertedExcelFile"; }

    despatchly::testing::ScratchFolders scratch_;
};

// Opens the file in binary mode so that two workbooks are compared byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The stream buffer iterators keep whitespace bytes, which formatted reading would skip.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A report grid of 5 columns and 10 rows, its heading row first.
GridTexts ReportGrid() {
    GridTexts grid{{"S.No", "Consign No", "Area", "Pcs", "Weight"}};
    // For i = 4 the row is "4", "D10004", "KORAMANGALA", "2" (4 % 3 + 1) and "4.250". The closing
    // zero of the weight matters below: it is lost once the cell is stored as a number.
    for (int i = 1; i <= 9; ++i)
        grid.push_back({std::to_string(i), "D1000" + std::to_string(i), "KORAMANGALA", std::to_string(i % 3 + 1),
                        std::to_string(i) + ".250"});
    return grid;
}

TEST_F(GridExportTest, WritesTheHeadingBlockAboveTheGrid) {
    const ExportResult result =
        ExportGridToExcel("Delivery Report 01-05-2024", ReportGrid(), "Delivery Report", "From 01-05-2024 To 02-05-2024");
    ASSERT_TRUE(result.ok) << result.message;
    // The exporter adds the extension to the bare name it was given.
    EXPECT_EQ(result.file, exportFolder() / "Delivery Report 01-05-2024.xlsx");
    EXPECT_EQ(result.message, "File Delivery Report 01-05-2024.xlsx was saved to your Application Excel path " +
                                  exportFolder().string() + ".");

    const office::Workbook book = office::WorkbookReader::read(result.file);
    ASSERT_EQ(book.sheetCount(), 1u);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.name(), "Sheet1");
    // A range reads first row, first column, last row, last column. The grid has five columns, so
    // the heading rows are merged over columns 0 to 4.
    EXPECT_EQ(sheet.mergedRanges(), (std::vector<CellRange>{{0, 0, 0, 4}, {1, 0, 1, 4}, {2, 0, 2, 4}, {3, 0, 3, 4}}));
    // The fourth heading row is blank, yet it is merged and centred like the others and keeps its
    // place above the grid.
    const char* headings[] = {"The Tarvolan - Orvanta", "Delivery Report", "From 01-05-2024 To 02-05-2024", ""};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(sheet.cell(row, 0).displayText(), headings[row]) << row;
        EXPECT_EQ(sheet.cell(row, 0).horizontalAlignment, "center") << row;
    }
    // Rows 5 to 14 hold the grid, its heading row first.
    EXPECT_EQ(sheet.usedRange(), (CellRange{0, 0, 13, 4}));
    const GridTexts grid = ReportGrid();
    // Weights come back as numbers, so row 3 shows "3.25" where the grid held "3.250". Row 0 is
    // left out of that rule because it holds the word "Weight".
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(sheet.cell(4 + r, c).displayText(), c == 4 && r > 0 ? std::to_string(r) + ".25" : grid[r][c])
                << r << "," << c;
    // Sheet row 5 is the first row below the grid's headings: "1" and "1.250" become numbers,
    // while "D10001" stays text.
    EXPECT_EQ(sheet.cell(5, 0).kind, CellKind::Number);
    EXPECT_EQ(sheet.cell(5, 1).kind, CellKind::Text);
    EXPECT_EQ(sheet.cell(5, 4).number, 1.25);
}

TEST_F(GridExportTest, WritesNumbersAsNumbersAndKeepsCodesAsText) {
    struct Case {
        const char* text;
        CellKind kind;
        double number;
    };
    // The edge lies at 15 digits, about what a double keeps exactly: 123456789012345 is a number,
    // and one digit more makes it text. Digits after the point count too, so 1234567890123.45
    // passes and 12345678901234.56 does not. Leading zeros stay text because a number would lose
    // them. The 0 beside the text cases is a filler that is not compared.
    const Case cases[] = {
        {"12", CellKind::Number, 12},
        {"0", CellKind::Number, 0},
        {"-4.5", CellKind::Number, -4.5},
        {"3.250", CellKind::Number, 3.25},
        {"0.75", CellKind::Number, 0.75},
        {" 42 ", CellKind::Number, 42},
        {"-0", CellKind::Number, 0},
        {"123456789012345", CellKind::Number, 123456789012345.0},
        {"1234567890123.45", CellKind::Number, 1234567890123.45},
        {"00123", CellKind::Text, 0},
        {"-012", CellKind::Text, 0},
        {"1234567890123456", CellKind::Text, 0},
        {"12345678901234.56", CellKind::Text, 0},
        {"1,250.00", CellKind::Text, 0},
        {"1e5", CellKind::Text, 0},
        {"+5", CellKind::Text, 0},
        {".5", CellKind::Text, 0},
        {"5.", CellKind::Text, 0},
        {"12-05-2024", CellKind::Text, 0},
        {"-", CellKind::Text, 0},
        {"BLR", CellKind::Text, 0},
        {"", CellKind::Empty, 0},
    };
    GridTexts grid;
    // One row per case puts case i into sheet row 4 + i, column 0.
    for (const Case& c : cases)
        grid.push_back({c.text});
    const ExportResult result = ExportGridToExcel("numbers", grid, "", "");
    ASSERT_TRUE(result.ok) << result.message;
    const office::Workbook book = office::WorkbookReader::read(result.file);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const office::Cell& cell = book.activeSheet().cell(4 + static_cast<int>(i), 0);
        EXPECT_EQ(cell.kind, cases[i].kind) << cases[i].text;
        // An empty cell is judged by its kind alone. For "-0" the comparison cannot tell the sign,
        // since -0.0 equals 0.0.
        if (cases[i].kind == CellKind::Number) {
            EXPECT_EQ(cell.number, cases[i].number) << cases[i].text;
        } else if (cases[i].kind == CellKind::Text) {
            EXPECT_EQ(cell.text, cases[i].text);
        }
    }
}

TEST_F(GridExportTest, RaggedAndEmptyGrids) {
    // The widest row sets the merged width; empty headings still take their rows.
    ExportResult result = ExportGridToExcel("ragged", {{"a"}, {"b", "c", "d"}, {}}, "", "");
    ASSERT_TRUE(result.ok) << result.message;
    office::Workbook book = office::WorkbookReader::read(result.file);
    // The rows are 1, 3 and 0 cells wide, so the merge ends at column 2.
    EXPECT_EQ(book.activeSheet().mergedRanges().front(), (CellRange{0, 0, 0, 2}));
    EXPECT_EQ(book.activeSheet().cell(5, 2).displayText(), "d");

    result = ExportGridToExcel("empty", {}, "Title", "");
    ASSERT_TRUE(result.ok) << result.message;
    book = office::WorkbookReader::read(result.file);
    // Without a column there is nothing to merge, but the title still stands in row 1 and the
    // heading cells are still centred.
    EXPECT_TRUE(book.activeSheet().mergedRanges().empty());
    EXPECT_EQ(book.activeSheet().cell(1, 0).displayText(), "Title");
    EXPECT_EQ(book.activeSheet().cell(0, 0).horizontalAlignment, "center");
}

TEST_F(GridExportTest, ReplacesAnEarlierExportOfTheSameName) {
    ASSERT_TRUE(ExportGridToExcel("daily", {{"old"}}, "", "").ok);
    const ExportResult result = ExportGridToExcel("daily", {{"new"}}, "", "");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(office::WorkbookReader::read(result.file).activeSheet().cell(4, 0).displayText(), "new");
    // Walking the folder from its first entry to the end iterator counts the entries. One entry
    // means that the second export left neither a second workbook nor a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(exportFolder()), fs::directory_iterator()), 1);
}

TEST_F(GridExportTest, AFullDiskOrAReadOnlyFolderKeepsTheEarlierWorkbookAndLeavesNoPartOfTheNew) {
    using despatchly::testing::FailingFolder;
    using despatchly::testing::FolderFault;
    // Both faults run in the same folder, so the second pass starts by replacing the workbook that
    // survived the first.
    for (const FolderFault fault : {FolderFault::DiskFull, FolderFault::ReadOnly}) {
        SCOPED_TRACE(FailingFolder::cause(fault));
        const ExportResult earlier = ExportGridToExcel("daily", {{"old"}}, "", "");
        ASSERT_TRUE(earlier.ok) << earlier.message;
        // The bytes must be taken before the failing export, as they are the measure for what it
        // may not touch.
        const std::string earlierBytes = Bytes(earlier.file);
        ExportResult result;
        {
            // The inner block destroys failing before the checks read the folder and before the
            // next pass exports again. That is why result is declared outside it.
            FailingFolder failing(exportFolder(), fault);
            result = ExportGridToExcel("daily", {{"new"}}, "", "");
        }
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message,
                  "Cannot write the Excel file " + earlier.file.string() + ": " + FailingFolder::cause(fault));
        EXPECT_EQ(Bytes(earlier.file), earlierBytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(exportFolder()), fs::directory_iterator()), 1)
            << "no part of the new workbook";
    }
}

TEST_F(GridExportTest, TextsThatLookLikeEscapesReadBackAsWritten) {
    // In workbook XML, _x0041_ stands for the character with that hex code, here "A", so a text
    // that holds it literally must be escaped on writing or it would read back as "A". The other
    // texts come close to the form: a capital X, a doubled underscore, too few digits, a digit
    // that is not hex, and an escape in the middle of a text.
    const GridTexts grid = {{"_x0041_ and _x005F_", "_X00e9_", "__x0041__", "_x12_", "_x004G_", "a_x0041_"}};
    const ExportResult result = ExportGridToExcel("escapes", grid, "_x0042_ heading", "");
    ASSERT_TRUE(result.ok) << result.message;
    const office::Workbook book = office::WorkbookReader::read(result.file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(1, 0).text, "_x0042_ heading");
    for (std::size_t c = 0; c < grid[0].size(); ++c)
        EXPECT_EQ(sheet.cell(4, static_cast<int>(c)).text, grid[0][c]);
}

TEST_F(GridExportTest, RefusesNamesThatAreNoPlainFileName) {
    struct Case {
        std::string name;
        const char* reason;
    };
    // The name with the zero byte is built with its length, 5, because a plain literal would end
    // at that byte; this is also why name is a std::string. With ".xlsx" added, 251 letters make
    // 256 bytes, one more than common file systems take for a name.
    const Case cases[] = {
        {"", "the file name is empty"},
        {"   ", "the file name is empty"},
        {".", "cannot be used"},
        {"..", "cannot be used"},
        {"../escape", "must not hold"},
        {"sub/report", "must not hold"},
        {"/tmp/report", "must not hold"},
        {"..\\report", "must not hold"},
        {"a:b", "must not hold"},
        {"a*b", "must not hold"},
        {"a?b", "must not hold"},
        {"a\"b", "must not hold"},
        {"a<b>", "must not hold"},
        {"a|b", "must not hold"},
        {"line\nend", "must not hold"},
        {std::string("nul\0x", 5), "must not hold"},
        {std::string(251, 'x'), "too long"},
    };
    for (const Case& c : cases) {
        const ExportResult result = ExportGridToExcel(c.name, {{"1"}}, "", "");
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_THAT(result.message, HasSubstr("Cannot write the Excel file")) << c.name;
        EXPECT_THAT(result.message, HasSubstr(c.reason)) << c.name;
    }
    // The names are refused before the folder is created. "../escape" would have landed one level
    // up, in the data folder, which the next check covers.
    EXPECT_FALSE(fs::exists(exportFolder()));
    EXPECT_FALSE(fs::exists(scratch_.dataDir() / "escape.xlsx"));
    // 250 letters and the extension make exactly 255. This export creates the folder, so it has to
    // follow the checks above.
    EXPECT_TRUE(ExportGridToExcel(std::string(250, 'x'), {{"1"}}, "", "").ok);
}

TEST_F(GridExportTest, TellsWhenTheFileCannotBeWritten) {
    // The data folder's place is taken by a plain file: no export folder.
    despatchly::testing::ScopedEnv env;
    const fs::path blocked = scratch_.root() / "blocked";
    std::ofstream(blocked) << "x";
    env.set("DESPATCHLY_DATA_DIR", blocked.string());
    ExportResult result = ExportGridToExcel("report", {{"1"}}, "", "");
    EXPECT_FALSE(result.ok);
    // The result names the intended file even when the export fails.
    EXPECT_EQ(result.file, blocked / "ConvertedExcelFile" / "report.xlsx");
    // The comparison stops at the colon because the cause that follows comes from the system.
    EXPECT_THAT(result.message, HasSubstr("Cannot write the Excel file " + result.file.string() + ": "));

    // A folder of the workbook's name cannot be replaced.
    env.set("DESPATCHLY_DATA_DIR", scratch_.dataDir().string());
    fs::create_directories(exportFolder() / "report.xlsx");
    result = ExportGridToExcel("report", {{"1"}}, "", "");
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.message, HasSubstr("Cannot write the Excel file " + result.file.string() + ": "));
    // The one entry is the blocking folder itself, so no temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(exportFolder()), fs::directory_iterator()), 1);

    // A cell the workbook cannot hold.
    result = ExportGridToExcel("long", {{std::string(40000, 'x')}}, "", "");
    EXPECT_FALSE(result.ok);
    // 40000 characters are more than an Excel cell takes (32767). The message names the cell: the
    // first grid row is sheet row 5, after the four headings.
    EXPECT_THAT(result.message, HasSubstr("A5"));
    EXPECT_FALSE(fs::exists(exportFolder() / "long.xlsx"));
}

TEST_F(GridExportTest, FindsTheDataFolderWithoutItsVariable) {
    despatchly::testing::ScopedEnv env;
    // An empty variable counts as unset. The lookup then goes on to XDG_DATA_HOME, and when that
    // is empty too, to .local/share in the home folder.
    env.set("DESPATCHLY_DATA_DIR", "");
    EXPECT_EQ(ExcelExportFolder(), scratch_.root() / "xdg-data" / "despatchly" / "ConvertedExcelFile");
    env.set("XDG_DATA_HOME", "");
    EXPECT_EQ(ExcelExportFolder(), scratch_.root() / "home" / ".local" / "share" / "despatchly" / "ConvertedExcelFile");
}

} // namespace
} // namespace despatchly::common
