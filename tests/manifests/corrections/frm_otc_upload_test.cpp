// OTC consignments read from a workbook and stored once each, from the "OTC
// weight Upload" menu item.

#include "manifests/corrections/frm_otc_upload.h"

#include "correction_station.h"
#include "platform/office/workbook_writer.h"
#include "support/form_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

namespace despatchly::manifests {
namespace {

using common::gMainConnection;
using ui::MsgResult;

using SheetCell = std::variant<std::string, double>;
using SheetRows = std::vector<std::vector<SheetCell>>;

// Writes small workbooks, takes them through New, Browse, Show and Save on the upload form, and
// checks the status shown for each row and what tbl_OTC_Incoming holds afterwards. workbook makes
// the file, show and save drive the form, column reads the grid and stored reads the table. The
// grid has a heading row of its own at 0, so the first row of the sheet is grid row 1. A
// consignment already in the table is reported in the status column and not stored again.
class OtcUploadTest : public ::testing::Test {
protected:
    // A workbook of one sheet, its rows from column A of row 1.
    std::string workbook(const std::string& name, const SheetRows& rows) {
        office::WorkbookWriter writer;
        office::WorksheetWriter& sheet = writer.addSheet("OTC");
        // An empty row writes no cell but still takes its place in the sheet, and an empty
        // SheetRows gives a workbook whose sheet has no cells.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                // The variant's type decides the cell's type, so a test can hold one consignment
                // number as a number and another as text.
                if (const auto* text = std::get_if<std::string>(&rows[r][c]))
                    sheet.writeText(int(r), int(c), *text);
                else
                    sheet.writeNumber(int(r), int(c), std::get<double>(rows[r][c]));
            }
        const std::filesystem::path path = fixture.station.folders().root() / name;
        writer.save(path);
        return path.string();
    }
    void open(const std::function<void(frmOTCUpload&)>& script) {
        EXPECT_TRUE(fixture.fromMenu("mnu_otc_upload", "frmOTCUpload",
                                     [&](ui::Form& form) { script(static_cast<frmOTCUpload&>(form)); }));
    }
    // New, Browse to the file, Show.
    void show(const std::string& file) {
        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "cmdBrowse");
        // The file dialog's answer has to be waiting before the click that opens the dialog.
        driver.answerFileOpen(file);
        driver.click("cmdBrowse");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
    }
    void save() {
        driver.answer(MsgResult::Yes);
        driver.click("cmdSave");
    }
    std::vector<std::string> column(const ui::FlexGrid& grid, int col) {
        std::vector<std::string> cells;
        // Starts at the grid's own heading, so index 2 of the result is the second row of the
        // sheet.
        for (int row = 0; row < grid.rows(); ++row)
            cells.push_back(grid.textMatrix(row, col));
        return cells;
    }
    std::vector<std::string> stored() {
        std::vector<std::string> found;
        // The expected order is numeric: 7654321 comes before 12345678901, which sorting as text
        // would reverse.
        db::Recordset rows = gMainConnection->query(
            "SELECT Origin, ConsignNo, NoOfPcs, Weight, CreateDate FROM tbl_OTC_Incoming ORDER BY ConsignNo");
        // Cutting to four characters turns "2.000000" into "2.00" and "0.250000" into "0.25". It
        // gives two decimals only for values below 10. A row without a creation time is marked, so
        // a plain result also proves the time was set.
        for (; !rows.eof(); rows.moveNext())
            found.push_back(rows.field(0).asText() + "/" + rows.field(1).asText() + "/" +
                            std::to_string(rows.field(2).asDouble()).substr(0, 4) + "/" +
                            std::to_string(rows.field(3).asDouble()).substr(0, 4) +
                            (rows.field(4).isNull() ? "/no time" : ""));
        return found;
    }

    testing::CorrectionStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    // Holds one consignment twice, an empty row in the middle, and a last number that is text and
    // too large for 32 bits.
    const SheetRows kSheet = {{"Sl", "Origin", "Consignment", "Pieces", "Weight"},
                              {1.0, "ZNP", 1234567.0, 2.0, 3.5},
                              {2.0, "ZNP", 1234567.0, 2.0, 3.5},
                              {3.0, "MAA", 7654321.0, 1.0, 0.25},
                              {},
                              {4.0, "ZNP", "12345678901", 1.0, 2.0}};
};

TEST_F(OtcUploadTest, EachConsignmentIsStoredOnceAndAgainShowsAlreadyExist) {
    const std::string file = workbook("otc.xlsx", kSheet);
    open([&](frmOTCUpload& screen) {
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.cmdSave.enabled());
        show(file);
        EXPECT_EQ(screen.txtFileName.text(), file);
        EXPECT_EQ(screen.msgGrid.cols(), 6);
        // Seven entries: the grid's own "Orign", then the sheet's six rows with their own heading
        // "Origin" first.
        EXPECT_EQ(column(screen.msgGrid, kOtcOriginCol),
                  (std::vector<std::string>{"Orign", "Origin", "ZNP", "ZNP", "MAA", "", "ZNP"}));
        EXPECT_EQ(screen.msgGrid.textMatrix(0, kOtcSerialCol), "Sl No");
        // A numeric cell shows as plain digits, with no decimal part or exponent.
        EXPECT_EQ(screen.msgGrid.textMatrix(2, kOtcNumberCol), "1234567");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        save();
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Do You Want to Save?"});
        // The heading row and the empty row get no status.
        EXPECT_EQ(column(screen.msgGrid, kOtcStatusCol),
                  (std::vector<std::string>{"Status", "", "Saved", "Already Exist", "Saved", "", "Saved"}));
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        for (ui::CommandButton* button : {&screen.cmdBrowse, &screen.cmdShow, &screen.cmdSave})
            EXPECT_FALSE(button->enabled()) << button->name();
        // New and Save again over the same rows: nothing new.
        driver.click("cmdNew");
        // No file is chosen this time, so New must have left the rows in the grid. The first
        // 1234567 line, "Saved" before, now finds itself in the table.
        save();
        EXPECT_EQ(column(screen.msgGrid, kOtcStatusCol),
                  (std::vector<std::string>{"Status", "", "Already Exist", "Already Exist", "Already Exist", "",
                                            "Already Exist"}));
    });
    // Four data rows give three stored ones, as 1234567 is kept once.
    const std::vector<std::string> rows = {"ZNP/1234567/2.00/3.50", "MAA/7654321/1.00/0.25",
                                           "ZNP/12345678901/1.00/2.00"};
    EXPECT_EQ(stored(), rows);
    // A newly opened form reading the file again still finds the consignments, so the check rests
    // on the table and not on the grid.
    open([&](frmOTCUpload& screen) {
        show(file);
        save();
        EXPECT_EQ(column(screen.msgGrid, kOtcStatusCol)[2], "Already Exist");
        EXPECT_EQ(column(screen.msgGrid, kOtcStatusCol)[6], "Already Exist");
    });
    EXPECT_EQ(stored(), rows);
}

TEST_F(OtcUploadTest, AWorkbookThatCannotBeReadLeavesTheGridEmptyAndSavesNothing) {
    const std::string good = workbook("good.xlsx", kSheet);
    const std::filesystem::path root = fixture.station.folders().root();
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // the form reads it. The same holds for the next one.
    std::ofstream(root / "old.xls", std::ios::binary) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    std::ofstream(root / "notes.xlsx") << "not a workbook";
    // An old-format file, a path that does not exist, plain text under a workbook's name and a
    // workbook without cells all have to end in the same message.
    const std::string cases[] = {(root / "old.xls").string(), (root / "missing.xlsx").string(),
                                 (root / "notes.xlsx").string(), workbook("empty.xlsx", {})};
    open([&](frmOTCUpload& screen) {
        for (const std::string& file : cases) {
            SCOPED_TRACE(file);
            // Each round first shows the good file, so the grid has rows that the bad file must
            // clear away.
            show(good);
            ASSERT_EQ(screen.msgGrid.rows(), 7);
            driver.clearMessages();
            driver.answer(MsgResult::Ok);
            driver.answerFileOpen(file);
            // Browse is used again without New; the good file had left Show disabled, so choosing
            // a file has to make it usable again.
            driver.click("cmdBrowse");
            driver.click("cmdShow");
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is No Data's.  Select Correct Excel Sheet"});
            EXPECT_EQ(screen.msgGrid.rows(), 1);
            EXPECT_EQ(driver.focusedName(), "cmdBrowse");
            // Only the heading row is left, so Save must store nothing, not even the good file's
            // rows shown a moment before.
            save();
            EXPECT_EQ(screen.msgGrid.rows(), 1);
        }
    });
    EXPECT_EQ(stored(), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(good));
}

TEST_F(OtcUploadTest, ANarrowSheetsMissingCellsAreBlank) {
    // Rows no consignment can be stored from are passed over like a heading.
    const std::string file = workbook(
        "narrow.xlsx", {{1.0, "ZNP", 555.0}, {2.0, "ORIGINOFELEVEN", 556.0}, {3.0, "ZNP", "123456789012345678901"}});
    open([&](frmOTCUpload& screen) {
        // Save before a file is chosen asks for one.
        driver.click("cmdNew");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Select File Name"});
        EXPECT_EQ(driver.focusedName(), "cmdBrowse");
        show(file);
        // The sheet has three columns, yet the grid keeps all six.
        EXPECT_EQ(screen.msgGrid.cols(), 6);
        EXPECT_EQ(screen.msgGrid.textMatrix(1, kOtcPiecesCol), "");
        save();
        // The sheet's first row is stored, so a heading is passed over for what it contains and
        // not for its position. The origin of 14 letters and the number of 21 digits, too large
        // for 64 bits, leave their rows without a status.
        EXPECT_EQ(column(screen.msgGrid, kOtcStatusCol), (std::vector<std::string>{"Status", "Saved", "", ""}));
    });
    // The missing pieces and weight read back as zero.
    EXPECT_EQ(stored(), std::vector<std::string>{"ZNP/555/0.00/0.00"});
}

} // namespace
} // namespace despatchly::manifests
