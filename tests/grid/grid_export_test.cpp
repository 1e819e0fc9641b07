// The CSV export into the export folder, and formatting ranges of cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "grid_window_fixture.h"
#include "support/failing_folder.h"
#include "support/scratch_folders.h"

namespace despatchly::grid {
namespace {

namespace fs = std::filesystem;

// Runs exports against a scratch folder with a driver that answers the message boxes. The members
// are built in the order they are declared: the driver and the form need the application, and the
// folder path needs the scratch folders. A failure the driver reports fails the test.
struct ExportFixture : ::testing::Test {
    despatchly::testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    ui::Form form{app, "frmExport"};
    CellGrid& grid = form.add<CellGrid>("CellGrid1");
    fs::path folder = folders.dataDir() / "ConvertedExcelFile";

    ExportFixture() {
        fs::create_directories(folder);
        form.show();
    }
    // The expenses grid the users know.
    void Expenses() {
        // Starts from nothing, so a test can call this repeatedly without piling up columns and
        // rows.
        grid.ClearAll();
        grid.Caption("Expenses");
        grid.AddColumn("Date");
        grid.AddColumn("Amount, Rs", 1000, 6, data_type::Number);
        grid.AddItem("01-Jan-2024\t1,250.00");
        grid.TotalsLineCaption(1, "Total");
        grid.TotalsLineShow(true);
    }
    std::string Written(const std::string& name) {
        // Read as binary so that the line ends are compared byte for byte. A file that does not
        // exist reads as empty text.
        std::ifstream in(folder / (name + ".csv"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Export(const std::string& name, bool colsOnly = true, bool rowsOnly = false, bool boolText = true) {
        // The answer must be queued first, because the question comes up while ExportGrid is still
        // running. No keeps the file from being opened.
        driver.answer(ui::MsgResult::No);
        grid.ExportGrid(name, colsOnly, rowsOnly, boolText);
        return Written(name);
    }
};

TEST_F(ExportFixture, TheExpensesGridIsWrittenAsFourLinesAndOpenedOnYes) {
    Expenses();
    driver.answer(ui::MsgResult::Yes);
    grid.ExportGrid("Expenses");
    // Each field ends in a comma, the last one included. A comma inside a text becomes a blank, so
    // "Amount, Rs" has two blanks in the file. The totals line has an empty first field, then
    // caption and sum, and no line end after it.
    EXPECT_EQ(Written("Expenses"), "Expenses\r\nDate,Amount  Rs,\r\n01-Jan-2024,1 250.00,\r\n,Total 1250,");
    ASSERT_EQ(driver.messages().size(), 1u);
    const ui::MessageBox& box = driver.messages()[0].box;
    EXPECT_EQ(box.prompt, "File Expenses.csv was saved to your Application Excel path " + folder.string() +
                              ".\r\nDo you want to open it?");
    EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(box.icon, ui::MsgIcon::Question);
    EXPECT_EQ(driver.openedFiles(), std::vector<std::string>{(folder / "Expenses.csv").string()});

    driver.failOpenFile = true;
    // Two boxes come up in this run: the question, answered with Yes, and then the report that the
    // file could not be opened.
    driver.answer(ui::MsgResult::Yes);
    driver.answerDefault();
    grid.ExportGrid("Expenses");
    EXPECT_EQ(driver.prompts().back(), "Unable to open target file.");
    driver.answer(ui::MsgResult::No);
    grid.ExportGrid("Expenses");
    // The failed attempt is recorded too: one file from the first Yes, one from the second, none
    // from the No.
    EXPECT_EQ(driver.openedFiles().size(), 2u) << "No opens nothing";
}

// A heading alone is not enough to export. The check comes before the file is touched, so an
// earlier export of the same name keeps its content.
TEST_F(ExportFixture, AnEmptyGridIsReportedAndNothingIsWritten) {
    grid.AddColumn("Date");
    { std::ofstream(folder / "Old.csv") << "kept"; }
    driver.answerDefault();
    grid.ExportGrid("Old");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"No grid rows to export."});
    EXPECT_EQ(Written("Old"), "kept");
}

TEST_F(ExportFixture, AMissingFolderIsMadeAndOneThatCannotBeIsReported) {
    Expenses();
    fs::remove_all(folder);
    EXPECT_EQ(Export("Expenses"), "Expenses\r\nDate,Amount  Rs,\r\n01-Jan-2024,1 250.00,\r\n,Total 1250,");

    // A plain file now takes the folder's path, so the folder can neither be found nor created.
    fs::remove_all(folder);
    { std::ofstream(folder) << "a file where the folder belongs"; }
    driver.clearMessages();
    driver.answerDefault();
    grid.ExportGrid("Expenses");
    ASSERT_EQ(driver.messages().size(), 1u) << "no question about opening";
    const ui::MessageBox& box = driver.messages()[0].box;
    EXPECT_EQ(box.prompt, "Error# 76\r\nPath not found\r\nExpenses.csv was not saved in " + folder.string() +
                              ": a file stands where its folder should be.");
    EXPECT_EQ(box.title, "CellGrid.Export");
    EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
    EXPECT_TRUE(fs::is_regular_file(folder)) << "what stands there is left alone";
}

TEST_F(ExportFixture, AnOldFileThatCannotBeReplacedEndsInTheErrorBox) {
    Expenses();
    // A folder with something in it stands where the file should go. The inner folder shows
    // afterwards whether the export tried to clear the way.
    fs::create_directories(folder / "Expenses.csv" / "held");
    driver.answerDefault();
    grid.ExportGrid("Expenses");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Error# 75\r\nPath/File access error\r\nExpenses.csv was not "
                                                         "saved in " + folder.string() +
                                                         ": a folder of that name stands in its place."});
    EXPECT_TRUE(fs::exists(folder / "Expenses.csv" / "held")) << "nothing of it was deleted";
}

// One column and one row are hidden, and the flags decide what becomes of them and of the check
// box values.
TEST_F(ExportFixture, HiddenColumnsRowsAndCheckBoxes) {
    grid.AddColumn("Code");
    grid.AddColumn("Secret");
    grid.AddColumn("Paid", 500, 4, data_type::CheckBox);
    grid.AddItem("A1\tx\tTrue");
    grid.AddItem("A2\ty\tFalse");
    grid.AddItem("A3, B\tz\tTrue");
    grid.ColVisible(1, false);
    grid.RowVisible(1, false);
    struct Case {
        bool colsOnly, rowsOnly, boolText;
        const char* csv;
    };
    // With rowsOnly, a hidden row leaves an empty line instead of vanishing, so the rows below
    // keep their line numbers. With boolText off, check boxes become -1 and 0, but just when
    // colsOnly is on: the last case still writes True and False. No caption is set, so the
    // headings come first.
    const Case cases[] = {
        {true, false, true, "Code,Paid,\r\nA1,True,\r\nA2,False,\r\nA3  B,True,\r\n"},
        {false, false, true, "Code,Secret,Paid,\r\nA1,x,True,\r\nA2,y,False,\r\nA3  B,z,True,\r\n"},
        {true, true, true, "Code,Paid,\r\nA1,True,\r\n\r\nA3  B,True,\r\n"},
        {true, false, false, "Code,Paid,\r\nA1,-1,\r\nA2,0,\r\nA3  B,-1,\r\n"},
        {false, false, false, "Code,Secret,Paid,\r\nA1,x,True,\r\nA2,y,False,\r\nA3  B,z,True,\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Export("Codes", c.colsOnly, c.rowsOnly, c.boolText), c.csv)
            << c.colsOnly << c.rowsOnly << c.boolText;

    const std::string earlier = Written("Codes");
    // "Maybe" cannot be turned into -1 or 0. The error must come before the file is replaced,
    // which the comparison with the earlier content checks.
    grid.CellText(0, 2, "Maybe");
    driver.answerDefault();
    grid.ExportGrid("Codes", true, false, false);
    EXPECT_EQ(driver.prompts().back(), "Error# 13\r\nType mismatch");
    EXPECT_EQ(Written("Codes"), earlier) << "the earlier file stays whole";
}

TEST_F(ExportFixture, TheTotalsAverageIsOverTheRowsAndLineBreaksBecomeBlanks) {
    grid.AddColumn("Note");
    grid.AddColumn("Amount", 1000, 6, data_type::Number);
    // The carriage return and the line feed each become a blank, so "one" and "line" end up two
    // blanks apart.
    grid.AddItem("one\r\nline\t10");
    grid.AddItem("two\t20");
    grid.AddItem("three\t30");
    // The average is (10 + 20 + 30) / 3 = 20, and 10 once a single row is left.
    grid.TotalsLineColAvg(1, true);
    grid.TotalsLineShow(true);
    EXPECT_EQ(Export("Avg"), "Note,Amount,\r\none  line,10,\r\ntwo,20,\r\nthree,30,\r\n,20,");
    // The higher row goes first, so that the index of the other one does not shift.
    grid.RemoveRow(2);
    grid.RemoveRow(1);
    EXPECT_EQ(Export("Avg"), "Note,Amount,\r\none  line,10,\r\n,10,") << "one row averages to itself";
}

// Just the fields that hold a quote are wrapped in quotes, with each inner quote doubled; a lone
// quote becomes four. Commas still turn into blanks inside a quoted field. The rule covers the
// caption, headings, cells and the totals line.
TEST_F(ExportFixture, ATextHoldingAQuoteIsQuotedSoEveryReaderKeepsItsFields) {
    grid.Caption("Parcels \"A\"");
    grid.AddColumn("Remark \"1\"");
    grid.AddColumn("Code");
    grid.AddItem("\"Fragile\" box\tA1");
    grid.AddItem("6\" pipe, bent\tA2");
    grid.AddItem("\"\tA3");
    grid.AddItem("plain\tA4");
    grid.TotalsLineCaption(1, "Count \"4\"");
    grid.TotalsLineShow(true);
    EXPECT_EQ(Export("Quotes"), "\"Parcels \"\"A\"\"\"\r\n"
                                "\"Remark \"\"1\"\"\",Code,\r\n"
                                "\"\"\"Fragile\"\" box\",A1,\r\n"
                                "\"6\"\" pipe  bent\",A2,\r\n"
                                "\"\"\"\",A3,\r\n"
                                "plain,A4,\r\n"
                                ",\"Count \"\"4\"\"\",");
}

// The new file must replace the old one as a whole or not at all. Each case exports one row, adds
// a second, lets the export fail and then repeats it without the fault.
TEST_F(ExportFixture, AFullDiskOrAReadOnlyFolderKeepsTheEarlierFileAndLeavesNoPartOfTheNew) {
    struct Case {
        despatchly::testing::FolderFault fault;
        const char* number;
    };
    const Case cases[] = {{despatchly::testing::FolderFault::DiskFull, "Error# 61\r\nDisk full"},
                          {despatchly::testing::FolderFault::ReadOnly, "Error# 70\r\nPermission denied"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Expenses();
        const std::string earlier = Export("Expenses");
        // Makes the new content differ from the file on disk; otherwise a wrongly replaced file
        // would pass the comparison.
        grid.AddItem("02-Jan-2024\t10.00");
        driver.clearMessages();
        driver.answerDefault();
        {
            // The fault lasts for this block, so the export at the end of the pass finds a working
            // folder again.
            despatchly::testing::FailingFolder failing(folder, c.fault);
            grid.ExportGrid("Expenses");
        }
        const std::string told = std::string(c.number) + "\r\nExpenses.csv was not saved in " + folder.string() +
                                 ": " + despatchly::testing::FailingFolder::cause(c.fault) + ".";
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{told});
        EXPECT_EQ(driver.messages()[0].box.title, "CellGrid.Export");
        EXPECT_EQ(Written("Expenses"), earlier);
        std::vector<std::string> names;
        // Lists the whole folder, so a half-written file under another name would show up as well.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Expenses.csv"}) << "no part of the new file";
        EXPECT_NE(Export("Expenses"), earlier) << "the next export goes through";
    }
}

// A text starting with =, +, - or @ gets a leading apostrophe unless it reads as a signed number.
// "-1,250.50" counts as one and becomes "-1 250.50", whereas "-1 " with its trailing blank does
// not. Signs further inside, as in "12-A", change nothing. If the text also needs quoting, the
// apostrophe goes inside the quotes.
TEST_F(ExportFixture, ATextASpreadsheetWouldRunIsWrittenAsTextAndNumbersStayNumbers) {
    struct Case {
        const char* cell;
        const char* field;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"=1+2", "'=1+2"},
        {"+SUM(A1:A9)", "'+SUM(A1:A9)"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-", "'-"},
        {"-A1", "'-A1"},
        {"-1250.50", "-1250.50"},
        {"-1,250.50", "-1 250.50"},
        {"+5", "+5"},
        {"-.5", "-.5"},
        {"+1 2", "+1 2"},
        {"-1 ", "'-1 "},
        {"12-A", "12-A"},
        {"a=b", "a=b"},
    };
    // Headings follow the same rule as cells.
    grid.AddColumn("=Route");
    for (const Case& c : cases) grid.AddItem(c.cell);
    std::string expected = "'=Route,\r\n";
    for (const Case& c : cases) expected += std::string(c.field) + ",\r\n";
    EXPECT_EQ(Export("Routes"), expected);
}

TEST_F(ExportFixture, FormatCellsSetsOneAttributeOverARectangle) {
    for (int c = 0; c < 3; ++c) grid.AddColumn("C" + std::to_string(c));
    for (int r = 0; r < 4; ++r) grid.AddItem("a\tb\tc");
    // The arguments are first and last row, first and last column, attribute and value. A last
    // index of -1 reaches to the end, so this colours column 2 in all four rows.
    grid.FormatCells(0, -1, 2, 2, 1, "255");
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(grid.CellBackColor(r, 2), 255) << r;
        EXPECT_NE(grid.CellBackColor(r, 1), 255) << r;
    }
    grid.FormatCells(0, -1, 0, -1, 3, "1");
    grid.FormatCells(0, -1, 0, -1, 16, "   ");
    EXPECT_EQ(grid.CellFontName(0, 0), grid.FontName()) << "mode 3 and blanks for a font change nothing";
    grid.FormatCells(1, 1, 0, 0, 32, "1");
    EXPECT_TRUE(grid.CellFontBold(1, 0));
    EXPECT_FALSE(grid.CellFontBold(0, 0));
    // Colours may also be given as hexadecimal text with the &H prefix.
    grid.FormatCells(0, 0, 0, 0, 4, "&HFF00");
    EXPECT_EQ(grid.CellForeColor(0, 0), 0xFF00);
    grid.FormatCells(0, 9, 0, 9, 256, "1");
    EXPECT_TRUE(grid.CellHandPointer(3, 2)) << "cells outside the grid are passed over";
}

TEST_F(ExportFixture, FormatCellsAlignmentAddressesStoredRows) {
    grid.AddColumn("Name");
    grid.AddItem("first");
    grid.AddItem("second");
    // The stored row 0 ("first") is now shown at position 1. FormatCellsAlignment counts stored
    // rows and FormatCells shown ones, so the same index 0 reaches different cells below.
    std::swap(grid.RowOrder[0], grid.RowOrder[1]); // as a sort leaves them
    grid.FormatCellsAlignment(0, 0, 0, 0, 6);
    EXPECT_EQ(grid.CellAlignment(1, 0), 6) << "the row added first, shown second";
    grid.FormatCells(0, 0, 0, 0, 512, "", 2);
    EXPECT_EQ(grid.CellAlignment(0, 0), 2) << "the row shown at the top";
    // Unlike FormatCells, this method does not pass over rows outside the grid but throws.
    EXPECT_THROW(grid.FormatCellsAlignment(0, 5, 0, 0, 6), std::out_of_range);
}

} // namespace
} // namespace despatchly::grid
