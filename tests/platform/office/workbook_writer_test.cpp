/*
 * Saves workbooks with WorkbookWriter and reads them back with WorkbookReader, so what is checked
 * is the content that survives the round trip rather than the XML. A test adds sheets, fills them
 * through the returned WorksheetWriter and then calls save(). Other tests cover refused input,
 * which throws as soon as it is written or a sheet is added, and what save() leaves in the folder
 * when it succeeds or fails.
 */
#include "platform/office/workbook_error.h"
#include "platform/office/workbook_reader.h"
#include "platform/office/workbook_writer.h"

#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

namespace despatchly::office {
namespace {

namespace fs = std::filesystem;

// Lists everything in the folder, so a leftover temporary file shows up. The order is unspecified,
// and a caller expecting several names has to sort them.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(WorkbookWriter, WritesCellsThatReadBackAsWritten) {
    despatchly::testing::TempDir dir;
    WorkbookWriter writer;
    WorksheetWriter& sheet = writer.addSheet("Report");
    sheet.writeText(0, 0, "Consignment");
    sheet.writeText(0, 1, "Naïve café ₹");
    sheet.writeText(0, 2, " padded ");
    sheet.writeText(0, 3, "tab\there\nline");
    sheet.writeNumber(1, 0, 12);
    sheet.writeNumber(1, 1, -4.5);
    // The format affects only how a spreadsheet program shows the number; displayText() reads back
    // 3.25, not 3.250.
    sheet.writeNumber(1, 2, 3.25, "0.000");
    sheet.writeNumber(1, 3, 123456789012345.0, "0");
    sheet.writeDate(2, 0, {2024, 2, 29}, "dd-mm-yyyy");
    sheet.writeDate(2, 1, {2024, 3, 1, 14, 5, 9}, "dd-mm-yyyy hh:mm:ss");
    // The arguments are row, first column, last column and text, so this merges A5 to D5.
    sheet.mergeCentred(4, 0, 3, "Title");
    // With the same first and last column the cell is centred, but no merged range is recorded:
    // mergedRanges() below holds only the title's.
    sheet.mergeCentred(5, 2, 2, "One cell");
    // Column 27 is AB, which takes the cell name past the single letters.
    writer.addSheet("Second").writeText(9, 27, "far");

    const fs::path file = dir.path() / "out.xlsx";
    writer.save(file);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"out.xlsx"});

    const Workbook book = WorkbookReader::read(file);
    ASSERT_EQ(book.sheetCount(), 2u);
    const Worksheet& report = book.sheet(0);
    EXPECT_EQ(report.name(), "Report");
    EXPECT_EQ(&book.activeSheet(), &report);

    struct Expect {
        int row;
        int column;
        CellKind kind;
        const char* shown;
    };
    const Expect expected[] = {
        {0, 0, CellKind::Text, "Consignment"},  {0, 1, CellKind::Text, "Naïve café ₹"},
        {0, 2, CellKind::Text, " padded "},     {0, 3, CellKind::Text, "tab\there\nline"},
        {1, 0, CellKind::Number, "12"},         {1, 1, CellKind::Number, "-4.5"},
        {1, 2, CellKind::Number, "3.25"},       {1, 3, CellKind::Number, "123456789012345"},
        {2, 0, CellKind::Date, "29-02-2024"},   {2, 1, CellKind::Date, "01-03-2024 14:05:09"},
        {4, 0, CellKind::Text, "Title"},        {5, 2, CellKind::Text, "One cell"},
        {3, 0, CellKind::Empty, ""},
    };
    for (const Expect& e : expected) {
        const Cell& cell = report.cell(e.row, e.column);
        EXPECT_EQ(cell.kind, e.kind) << e.row << "," << e.column;
        EXPECT_EQ(cell.displayText(), e.shown) << e.row << "," << e.column;
    }
    EXPECT_EQ(report.cell(2, 1).date(), (DateTime{2024, 3, 1, 14, 5, 9}));
    EXPECT_EQ(report.cell(4, 0).horizontalAlignment, "center");
    EXPECT_EQ(report.cell(5, 2).horizontalAlignment, "center");
    EXPECT_EQ(report.cell(0, 0).horizontalAlignment, "");
    EXPECT_EQ(report.mergedRanges(), (std::vector<CellRange>{{4, 0, 4, 3}}));
    // The range ends at row 5, the single centred cell, and column 3.
    EXPECT_EQ(report.usedRange(), (CellRange{0, 0, 5, 3}));

    const Worksheet* second = book.findSheet("SECOND");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->cell(9, 27).displayText(), "far");
    // The range starts at the first cell in use, not at A1.
    EXPECT_EQ(second->usedRange(), (CellRange{9, 27, 9, 27}));
}

TEST(WorkbookWriter, CellsWrittenOutOfOrderOrTwiceKeepTheirLastValues) {
    despatchly::testing::TempDir dir;
    WorkbookWriter writer;
    WorksheetWriter& sheet = writer.addSheet("Grid");
    // Row 3 is written before row 0, and in row 1 column 2 comes before column 0, so the writer
    // cannot depend on the order of calls.
    sheet.writeText(3, 1, "last row");
    sheet.mergeCentred(0, 0, 2, "Heading");
    sheet.writeNumber(1, 2, 1.5, "0.00");
    sheet.writeText(1, 0, "first");
    // A second write replaces the kind as well as the value: a text becomes a number here, and a
    // date becomes a text below.
    sheet.writeNumber(1, 0, 7);
    sheet.writeDate(2, 1, {2025, 1, 31}, "dd-mm-yyyy");
    sheet.writeText(2, 1, "replaced");
    const fs::path file = dir.path() / "grid.xlsx";
    writer.save(file);

    const Workbook book = WorkbookReader::read(file);
    const Worksheet& grid = book.sheet(0);
    struct Expect {
        int row;
        int column;
        const char* shown;
    } expected[] = {{0, 0, "Heading"}, {1, 0, "7"}, {1, 2, "1.5"}, {2, 1, "replaced"}, {3, 1, "last row"}};
    for (const Expect& e : expected)
        EXPECT_EQ(grid.cell(e.row, e.column).displayText(), e.shown) << e.row << "," << e.column;
    EXPECT_EQ(grid.mergedRanges(), (std::vector<CellRange>{{0, 0, 0, 2}}));
}

TEST(WorkbookWriter, WorkbookWithoutSheetsGetsAnEmptyOne) {
    despatchly::testing::TempDir dir;
    // Saving without adding a sheet still gives a readable workbook, with one empty sheet named
    // Sheet1.
    WorkbookWriter().save(dir.path() / "empty.xlsx");
    const Workbook book = WorkbookReader::read(dir.path() / "empty.xlsx");
    ASSERT_EQ(book.sheetCount(), 1u);
    EXPECT_EQ(book.sheet(0).name(), "Sheet1");
    EXPECT_FALSE(book.sheet(0).usedRange());
}

TEST(WorkbookWriter, RefusesWhatASheetCannotHold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rows and columns count from zero, so kMaxRows and kMaxColumns are themselves the first
    // values out of range. A text may have 32767 characters, and 32768 is one too many. The two
    // UTF-8 cases are a lone byte E9 and a three-byte character cut after its second byte.
    const std::vector<std::pair<const char*, std::function<void(WorksheetWriter&)>>> cases = {
        {"row before the first", [](WorksheetWriter& s) { s.writeText(-1, 0, "x"); }},
        {"row after the last", [](WorksheetWriter& s) { s.writeNumber(WorksheetWriter::kMaxRows, 0, 1); }},
        {"column after the last", [](WorksheetWriter& s) { s.writeText(0, WorksheetWriter::kMaxColumns, "x"); }},
        {"text too long", [](WorksheetWriter& s) { s.writeText(0, 0, std::string(32768, 'x')); }},
        {"text not UTF-8", [](WorksheetWriter& s) { s.writeText(0, 0, "caf\xE9"); }},
        {"truncated UTF-8", [](WorksheetWriter& s) { s.writeText(0, 0, "\xE2\x82"); }},
        {"not a number", [nan](WorksheetWriter& s) { s.writeNumber(0, 0, nan); }},
        {"infinite", [](WorksheetWriter& s) { s.writeNumber(0, 0, HUGE_VAL); }},
        {"no such date", [](WorksheetWriter& s) { s.writeDate(0, 0, {2023, 2, 29}); }},
        {"merge backwards", [](WorksheetWriter& s) { s.mergeCentred(0, 3, 1, "x"); }},
        {"merges overlap",
         [](WorksheetWriter& s) {
             // Both merges include column 3. The accepted pair at the end of this test only
             // touches, with one ending at column 2 and the next starting at 3.
             s.mergeCentred(0, 0, 3, "a");
             s.mergeCentred(0, 3, 5, "b");
         }},
    };
    for (const auto& [what, act] : cases) {
        WorkbookWriter writer;
        WorksheetWriter& sheet = writer.addSheet("S");
        // The write itself must throw; save() is never called. A new writer for each case keeps
        // one refusal from affecting the next.
        EXPECT_THROW(act(sheet), WorkbookError) << what;
    }
    WorkbookWriter writer;
    WorksheetWriter& sheet = writer.addSheet("S");
    EXPECT_NO_THROW(sheet.writeText(0, 0, std::string(32767, 'x')));
    EXPECT_NO_THROW(sheet.mergeCentred(1, 0, 2, "a"));
    EXPECT_NO_THROW(sheet.mergeCentred(1, 3, 5, "b"));
}

TEST(WorkbookWriter, RefusesBadSheetNames) {
    // A name is refused when it is empty, holds one of [ ] : * ? / \, starts or ends with an
    // apostrophe, or is longer than 31 characters.
    for (const char* name : {"", "a[b", "a]b", "a:b", "a*b", "a?b", "a/b", "a\\b", "'quoted", "quoted'",
                             "this name is thirty-two chars xx"}) {
        WorkbookWriter writer;
        EXPECT_THROW(writer.addSheet(name), WorkbookError) << name;
    }
    WorkbookWriter writer;
    writer.addSheet("Sheet1");
    // Names that differ only in case count as duplicates, in line with findSheet(), which ignores
    // case.
    EXPECT_THROW(writer.addSheet("SHEET1"), WorkbookError);
    EXPECT_NO_THROW(writer.addSheet("thirty-one characters long xxxx"));
}

TEST(WorkbookWriter, ReplacesAnExistingFileWhole) {
    despatchly::testing::TempDir dir;
    const fs::path file = dir.path() / "report.xlsx";
    // The old content is not a zip file, so the save has to replace it rather than open and update
    // it.
    std::ofstream(file) << "an older export";
    WorkbookWriter writer;
    writer.addSheet("Sheet1").writeText(0, 0, "new");
    writer.save(file);
    EXPECT_EQ(WorkbookReader::read(file).sheet(0).cell(0, 0).displayText(), "new");
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"report.xlsx"});
}

TEST(WorkbookWriter, SaveThatCannotWriteLeavesNoFile) {
    despatchly::testing::TempDir dir;
    // A plain file used as a parent folder makes the save fail whatever the access rights of the
    // user running the test.
    std::ofstream(dir.path() / "plain-file") << "x";
    WorkbookWriter writer;
    writer.addSheet("Sheet1").writeText(0, 0, "x");
    try {
        writer.save(dir.path() / "plain-file" / "out.xlsx");
        ADD_FAILURE() << "saved under a plain file";
    } catch (const WorkbookError& error) {
        EXPECT_STRNE(error.what(), "");
    }
    // A target that is a folder cannot be replaced; the temporary file goes.
    fs::create_directory(dir.path() / "a-folder.xlsx");
    EXPECT_THROW(writer.save(dir.path() / "a-folder.xlsx"), WorkbookError);
    auto names = FilesIn(dir.path());
    // Sorted because the folder listing comes in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a-folder.xlsx", "plain-file"}));
}

} // namespace
} // namespace despatchly::office
