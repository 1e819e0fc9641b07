/*
 * Prints saved run sheets with PrintCodRunsheetLaser and compares the recorded pages and the
 * stored lines with what is expected. The tests follow a run sheet from its groups and subtotals
 * through the page header, the two limits that end a page (a budget of units and the paper itself)
 * and the write-back of serial, page, DRS number and status. Page numbers feed the DRS number as
 * run sheet number times 100 plus page, which is why a run sheet is held to 99 pages. Cancelled,
 * refused and empty prints must leave the stored lines alone.
 */
#include "runsheet/print/cod_layout.h"

#include "common/code128.h"
#include "laser_station.h"
#include "printing/print_preview_module.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::Code128;
using testing::RunDate;
using testing::SavedLine;

using testing::kTwips;


using testing::kDashes;

// The run sheet has to be saved under RunDate() before print() is called. With `preview` false no
// set-up form is met; with true the test must have a handler ready for it.
class CodLayoutTest : public ::testing::Test, public LaserStation {
protected:
    LaserJobOutcome print(std::int64_t runsheetNo = 1234, bool preview = false) {
        return PrintCodRunsheetLaser(place(preview), runsheet(runsheetNo, RunDate()));
    }

    // The first piece of text drawn on the page exactly as `text`.
    std::optional<gfx::PrintedText> drawn(std::size_t job, std::size_t page, const std::string& text) {
        // Goes in drawing order and needs an exact match, padding included; callers test the
        // optional before they use it.
        for (const gfx::PrintedText& piece : gfx::textsOf(laser->jobs()[job].pages[page]))
            if (piece.text == text) return piece;
        return std::nullopt;
    }

    // How many of the page's rows start a consignment line of that origin.
    long rowsOf(std::size_t job, std::size_t page, const std::string& origin) {
        const auto texts = laser->lineTexts(job, page);
        // The serial fills the first six columns, so "13    COD 13" has its origin at position 6.
        // The blank added to the origin keeps a longer code from matching, and the size test keeps
        // compare() from throwing on a short text.
        return std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.size() > 6 && text.compare(6, origin.size() + 1, origin + " ") == 0;
        });
    }

    // Legal paper: long enough that the page budget, not the paper, ends
    // the pages of these run sheets.
    void legalPaper() { laser->setPaperSize(5); }

    static std::vector<SavedLine> groupsOverTwoPages() {
        std::vector<SavedLine> lines = {line("COD", 1, "ACME TRADERS", "100"), line("COD", 2, "ACME TRADERS", "50"),
                                        line("BLR", 3, "BETA STORES"),          line("BLR", 4, "BETA STORES"),
                                        line("MAA", 5, "GAMMA"),                line("COD", 6, "DELTA", "25.5")};
        for (int i = 7; i <= 13; ++i) lines.push_back(line("COD", i, "SHOP " + std::to_string(i), "1"));
        lines.push_back(line("COD", 14, "SHOP 13", "2"));
        lines.push_back(line("COD", 15, "LAST", "10"));
        lines.push_back(line("COD", 16, "LAST", "20"));
        return lines;
    }
};

TEST_F(CodLayoutTest, GroupsPagesFootAndWriteBackOfATwoPageRunsheet) {
    legalPaper();
    saveRunsheet(1234, RunDate(), "COD", groupsOverTwoPages(), "A01", "MAA");
    // Serial numbers with gaps are renumbered by the print.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET SerialNo = SerialNo * 10");
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 1u);
    ASSERT_EQ(laser->jobs()[0].pages.size(), 2u);

    // Rows come back as position in hundredths of an inch, a bar and the text. The repeated BLR
    // consignee is shown as "." with no address, unlike the repeated COD one. BETA STORES has no
    // amounts, so its group line holds the count alone.
    EXPECT_EQ(linesFrom(0, 0, "1     COD 1", 22),
              (std::vector<std::string>{
                  "25|1     COD 1                           ACME TRADERS",
                  "310|1 MAIN ROAD",
                  "310|ZENPUR",
                  "310|9800000001",
                  "30|COD Amt Rs.:  100.00",
                  // A repeated COD consignee: after an empty line, in full.
                  "25|2     COD 2                           ACME TRADERS",
                  "310|1 MAIN ROAD",
                  "310|ZENPUR",
                  "310|9800000001",
                  // The group line shares the open amount line.
                  "30|COD Amt Rs.:   50.00    Sub Total Rs.:150.00 No.Of Docs: 2",
                  "25|" + kDashes,
                  "25|3     BLR 3                           BETA STORES",
                  "25|4     BLR 4                           .",
                  "290|No.Of Docs: 2",
                  "25|" + kDashes,
                  // A group of one line: no group line, only the dashes.
                  "25|5     MAA 5                           GAMMA",
                  "25|" + kDashes,
                  "25|6     COD 6                           DELTA",
                  "310|1 MAIN ROAD",
                  "310|ZENPUR",
                  "310|9800000001",
                  "30|COD Amt Rs.:   25.50"}));
    // Page 1 is full at 69 units, before line 14: its dashes go below the
    // last line's amount, and the group running on gets no group line.
    EXPECT_EQ(linesFrom(0, 0, "13    COD 13", 10),
              (std::vector<std::string>{"25|13    COD 13                          SHOP 13", "310|1 MAIN ROAD",
                                        "310|ZENPUR", "310|9800000001", "30|COD Amt Rs.:    1.00",
                                        "25|" + kDashes}));
    // The group goes on at the top of page 2 with its name in full and is
    // counted over both pages; the last group says "Sub Total :".
    EXPECT_EQ(linesFrom(0, 1, "14    COD 14", 20),
              (std::vector<std::string>{
                  "25|14    COD 14                          SHOP 13",
                  "310|1 MAIN ROAD",
                  "310|ZENPUR",
                  "310|9800000001",
                  "30|COD Amt Rs.:    2.00    Sub Total Rs.:3.00 No.Of Docs: 2",
                  "25|" + kDashes,
                  "25|15    COD 15                          LAST",
                  "310|1 MAIN ROAD",
                  "310|ZENPUR",
                  "310|9800000001",
                  "30|COD Amt Rs.:   10.00",
                  "25|16    COD 16                          LAST",
                  "310|1 MAIN ROAD",
                  "310|ZENPUR",
                  "310|9800000001",
                  "30|COD Amt Rs.:   20.00    Sub Total :30.00 No.Of Docs: 2",
                  "25|" + kDashes,
                  "25|Tot Docs:  16     Tot COD Amt:  214.50     Delvd Docs:     Non Delvd Docs:     Delvy Pts:",
                  "25|Entered By :OPER1 01/14/2025     Printed on: 14-01-2025 18:05:09",
                  "25|Staff Signature                                        Verified By"}));

    // Read back after the print: serials 10 to 160 have become 1 to 16 in the same order of
    // consignments.
    const auto first = stored(1234, RunDate());
    ASSERT_EQ(first.size(), 16u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const int page = i < 13 ? 1 : 2;
        EXPECT_EQ(first[i].consignmentNo, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(first[i].serialNo, static_cast<int>(i + 1));
        EXPECT_EQ(first[i].pageNo, page) << i;
        EXPECT_EQ(first[i].barRsNo, 123400 + page) << i;
        EXPECT_EQ(first[i].printStatus, 1);
        EXPECT_EQ(first[i].transferStatus, 1);
    }

    // A reprint says so and marks the lines to be transferred again.
    ExpectReprint([&] { return print(); }, 1234, 1, 1,
                  "25|Entered By :OPER1 01/14/2025     Reprinted on: 14-01-2025 18:05:09");
}

TEST_F(CodLayoutTest, EveryPageHeaderShowsItsNumberBarcodeAndTheRunsheet) {
    legalPaper();
    saveRunsheet(1234, RunDate(), "COD", groupsOverTwoPages(), "A01", "MAA");
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    struct Piece {
        std::string text;
        double x;  // -1: centred, not checked
        const char* font;
        int size;
        bool bold;
    };
    for (std::size_t page = 0; page < 2; ++page) {
        const std::string no = std::to_string(page + 1);
        // "D", the branch and 1234 * 100 + page, so page 2 gives DZNP123402. The fixed 0 before
        // the page holds for pages 1 to 9, enough for these two.
        const std::string drs = "DZNP12340" + no;
        // The page number, the DRS number and its barcode change from page to page; the other
        // pieces must be repeated unchanged.
        const std::vector<Piece> pieces = {
            {"VKM/ZNP  DRS - MAA", -1, "Courier New", 10, true},
            {std::string(35, ' ') + "Phone No.:0431-2400100" + std::string(18, ' ') + "Page No.:" + no, 0.5,
             "Courier New", 9, false},
            {"Area :ANNA NAGAR", 0.25, "Courier New", 9, false},
            {Code128(drs), 3.0, "Code 128", -1, false},
            {"RS No.:1234", -1, "Courier New", 9, false},
            {"Staff :ST01", 0.25, "Courier New", 9, true},
            {"RS Date:14-Jan-2025", -1, "Courier New", 9, false},
            {"DRS No. :" + drs, 0.25, "Courier New", 9, false},
            {"Vehicle: BIKE", 0.25, "Courier New", 9, false},
            {"S No  Consignment No" + std::string(25, ' ') + "Consignee Details" + std::string(20, ' ') + "Signature",
             0.25, "Courier New", 8, false}};
        for (const Piece& expected : pieces) {
            const auto piece = drawn(0, page, expected.text);
            // Fatal, because the checks after it dereference the piece.
            ASSERT_TRUE(piece) << "page " << no << ": " << expected.text;
            if (expected.x >= 0) {
                EXPECT_NEAR(piece->x / kTwips, expected.x, 0.01) << expected.text;
            }
            EXPECT_EQ(piece->font.name, expected.font) << expected.text;
            // The barcode's size is given as -1 and left unchecked; its font name, weight and left
            // edge still count.
            if (expected.size > 0) {
                EXPECT_EQ(piece->font.sizePoints, expected.size) << expected.text;
            }
            EXPECT_EQ(piece->font.bold, expected.bold) << expected.text;
        }
        // These two texts are centred and have no fixed position above, so their distance from the
        // barcode is what gets checked.
        testing::ExpectClearOfPageBarcode(laser->jobs()[0].pages[page], {"RS No.:1234", "RS Date:14-Jan-2025"});
        // The staff and date row starts 0.12 inch below the area's.
        EXPECT_NEAR((drawn(0, page, "Staff :ST01")->y - drawn(0, page, "Area :ANNA NAGAR")->y) / kTwips, 0.12, 0.005);
        // The column headings between two rows of dashes.
        EXPECT_EQ(linesFrom(0, page, "Vehicle: BIKE", 4)[1], "25|" + kDashes);
        // Counted from the vehicle row: 1 and 3 are the dashes, with the headings at 2 between
        // them.
        EXPECT_EQ(linesFrom(0, page, "Vehicle: BIKE", 4)[3], "25|" + kDashes);
    }
}

TEST_F(CodLayoutTest, ThePageBudgetDecidesHowManyLinesAPageHolds) {
    legalPaper();
    struct Case {
        const char* what;
        const char* origin;
        bool oneConsignee;
        int perPage;
    };
    // The same paper takes 12 lines or 14, depending on origin and on whether the consignee
    // repeats, so the budget counts what a line costs and not just lines.
    const Case cases[] = {{"different COD consignees", "COD", false, 12},
                          {"different consignees of another origin", "BLR", false, 14},
                          {"one COD consignee", "COD", true, 14}};
    // Each case has its own run sheet number and is the next job, so the two counters move
    // together.
    std::int64_t runsheetNo = 40;
    std::size_t job = 0;
    for (const Case& c : cases) {
        auto lines = LaserStation::lines(30, c.origin, 1001);
        if (c.oneConsignee)
            for (auto& made : lines) made.consignee = "ONE SHOP";
        saveRunsheet(runsheetNo, RunDate(), "COD", lines);
        ASSERT_EQ(print(runsheetNo), LaserJobOutcome::Done) << c.what;
        ASSERT_GE(laser->jobs()[job].pages.size(), 2u) << c.what;
        EXPECT_EQ(rowsOf(job, 0, c.origin), c.perPage) << c.what;
        // Page 2 is full as well: 18 lines are left after 12, and 16 after 14. A budget not
        // started afresh on the new page would show here.
        EXPECT_EQ(rowsOf(job, 1, c.origin), std::min(c.perPage, 30 - c.perPage)) << c.what;
        const auto written = stored(runsheetNo, RunDate());
        // The lines on either side of the break: for run sheet 40 at 12 a page, index 11 holds
        // 4001 and index 12 holds 4002.
        EXPECT_EQ(written[c.perPage - 1].barRsNo, runsheetNo * 100 + 1) << c.what;
        EXPECT_EQ(written[c.perPage].barRsNo, runsheetNo * 100 + 2) << c.what;
        ++runsheetNo;
        ++job;
    }
}

TEST_F(CodLayoutTest, ALineThatWouldRunOffThePaperStartsTheNextPage) {
    // On A4 the tall barcode lines fill the paper before the page budget.
    common::gPrintBarcode = "YES";
    // Thirty lines are more than one A4 page takes with barcodes, so the print has to break at the
    // paper's foot.
    saveRunsheet(1234, RunDate(), "COD", LaserStation::lines(30, "COD", 1001));
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const auto written = stored(1234, RunDate());
    const auto pages = laser->jobs()[0].pages.size();
    // The last line stands on the last page, so the foot is not left on a page of its own.
    EXPECT_EQ(written.back().pageNo, static_cast<int>(pages));
    // The paper height comes in inches and is turned into the twips in which the drawn texts are
    // placed.
    const double paperFoot = printing::gPrintPreview()->GetPaperHeight() * kTwips;
    // Not reset from page to page: it walks once through the stored lines while the pages go by.
    std::size_t line = 0;
    for (std::size_t page = 0; page < pages; ++page) {
        const std::string drs = "DZNP12340" + std::to_string(page + 1);
        // Stops at the first page without a header, which is what a page opened by the paper
        // running out must not lack.
        ASSERT_TRUE(drawn(0, page, "DRS No. :" + drs)) << "page " << page + 1 << " has no header";
        EXPECT_TRUE(drawn(0, page, Code128(drs)));
        for (const gfx::PrintedText& text : gfx::textsOf(laser->jobs()[0].pages[page]))
            EXPECT_LE(text.y, paperFoot) << text.text;
        // The page's line barcodes, and its lines written back with its number.
        for (; line < written.size() && written[line].pageNo == static_cast<int>(page + 1); ++line) {
            EXPECT_TRUE(drawn(0, page, Code128("COD" + std::to_string(1001 + line)))) << line;
            EXPECT_EQ(written[line].barRsNo, 123400 + static_cast<int>(page + 1));
        }
    }
    // A page number out of order would have stopped the walk early and left lines over.
    EXPECT_EQ(line, written.size());
    // With line barcodes on, the first page has no row for the amount of a line.
    for (const auto& text : laser->lineTexts(0, 0)) EXPECT_EQ(text.find("COD Amt Rs.:"), std::string::npos) << text;
}

TEST_F(CodLayoutTest, WriteBackFollowsWhatTheLineHeldBefore) {
    struct Case {
        const char* what;
        int printStatus;
        std::optional<int> pageNo;
        std::optional<std::int64_t> barRsNo;
        int statusAfter;
        int transferAfter;
        const char* label;
    };
    // A line counts as printed before when it holds both a page and a number; a page alone still
    // makes a first print. Status 0 becomes 1, while 1 and 2 stay. A first print sets the transfer
    // status to 1, a reprint to 0.
    const Case cases[] = {{"never printed", 0, std::nullopt, std::nullopt, 1, 1, "Printed on:"},
                          {"closed but never printed", 2, std::nullopt, std::nullopt, 2, 1, "Printed on:"},
                          {"a page but no barcode DRS number", 0, 3, std::nullopt, 1, 1, "Printed on:"},
                          {"printed before", 1, 3, 2203, 1, 0, "Reprinted on:"}};
    std::int64_t runsheetNo = 21;
    for (const Case& c : cases) {
        // The run sheet number serves as the consignment number too, so the cases do not share a
        // consignment.
        SavedLine saved = line("COD", runsheetNo, "ONE SHOP", "5");
        saved.printStatus = c.printStatus;
        saved.pageNo = c.pageNo;
        saved.barRsNo = c.barRsNo;
        saveRunsheet(runsheetNo, RunDate(), "COD", {saved});
        ASSERT_EQ(print(runsheetNo), LaserJobOutcome::Done) << c.what;
        const auto after = stored(runsheetNo, RunDate());
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].serialNo, 1) << c.what;
        EXPECT_EQ(after[0].pageNo, 1) << c.what;
        // Worked out afresh from run sheet and page: the last case is run sheet 24, whose saved
        // 2203 gives way to 2401.
        EXPECT_EQ(after[0].barRsNo, runsheetNo * 100 + 1) << c.what;
        EXPECT_EQ(after[0].printStatus, c.statusAfter) << c.what;
        EXPECT_EQ(after[0].transferStatus, c.transferAfter) << c.what;
        // Earlier cases leave their jobs behind, so the latest one is read from the end of the
        // list.
        EXPECT_EQ(linesFrom(laser->jobs().size() - 1, 0, "Entered By", 1),
                  (std::vector<std::string>{"25|Entered By :OPER1 01/14/2025     " + std::string(c.label) +
                                            " 14-01-2025 18:05:09"}))
            << c.what;
        ++runsheetNo;
    }
}

TEST_F(CodLayoutTest, LineFieldsAreCutToTheirWidths) {
    SavedLine longName = line("COD", 77, "A CONSIGNEE NAME LONGER THAN THIRTY", "123456.75");
    // Fourteen digits, of which the expected rows show the first ten, 9800000001.
    longName.mobile = "98000000012345";
    // Same consignee and amount under the next consignment number; matched by the full name the
    // two would form one group.
    SavedLine again = longName;
    again.consignmentNo = 78;
    // An empty consignee name comes out as "-" in the name column.
    SavedLine missing = line("BLR", 79, "");
    saveRunsheet(1234, RunDate(), "COD", {longName, again, missing});
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    // The cut name never matches the full one: each long-named line is a
    // group of its own; the amount, wider than its 8 characters, prints whole.
    EXPECT_EQ(linesFrom(0, 0, "1     COD 77", 13),
              (std::vector<std::string>{"25|1     COD 77                          A CONSIGNEE NAME LONGER THAN T",
                                        "310|1 MAIN ROAD", "310|ZENPUR", "310|9800000001", "30|COD Amt Rs.:123456.75",
                                        "25|" + kDashes,
                                        "25|2     COD 78                          A CONSIGNEE NAME LONGER THAN T",
                                        "310|1 MAIN ROAD", "310|ZENPUR", "310|9800000001", "30|COD Amt Rs.:123456.75",
                                        "25|" + kDashes, "25|3     BLR 79                          -"}));
}

TEST_F(CodLayoutTest, ARunsheetWithoutLinesOnTheDatePrintsAndWritesNothing) {
    // Saved for 15 January but printed for RunDate(), so the run sheet number exists and the date
    // finds no lines.
    saveRunsheet(1234, db::DateTime::date(2025, 1, 15), "COD", LaserStation::lines(2, "COD", 1001));
    // Having nothing to print counts as done, with no job started and no message expected.
    EXPECT_EQ(print(), LaserJobOutcome::Done);
    EXPECT_TRUE(laser->jobs().empty());
    // The lines of the other day must not be touched just because their run sheet number matches.
    for (const auto& line : stored(1234, db::DateTime::date(2025, 1, 15))) EXPECT_FALSE(line.pageNo);
}

TEST_F(CodLayoutTest, ACancelledSetUpPrintsAndWritesNothingAndDoesNotHoldBackTheNextPrint) {
    saveRunsheet(1234, RunDate(), "COD", LaserStation::lines(2, "COD", 1001));
    // Set before the print, since the set-up form opens inside the call; "cmdQuit" is what turns
    // the outcome into Cancelled.
    driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdQuit"); });
    EXPECT_EQ(print(1234, true), LaserJobOutcome::Cancelled);
    EXPECT_TRUE(laser->jobs().empty());
    // An empty page number shows that the write-back does not run ahead of the set-up.
    for (const auto& line : stored(1234, RunDate())) EXPECT_FALSE(line.pageNo);

    // A print straight after a save is not held back by that cancel.
    ASSERT_TRUE(printing::gPrintSetupCancelled());
    // The cancel flag is still set at this point, and a print without preview has to go through
    // all the same.
    EXPECT_EQ(print(1234, false), LaserJobOutcome::Done);
    // One job in all: the cancelled print did not leave an empty one behind.
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(stored(1234, RunDate())[1].barRsNo, 123401);
}

TEST_F(CodLayoutTest, ARunsheetOfMoreThan99PagesIsRefusedBeforeAnythingIsWritten) {
    legalPaper();
    // At 14 BLR lines a page, 99 * 14 + 1 = 1387 lines need a hundredth page. Its number would be
    // 7 * 100 + 100 = 800, which is outside the hundred that belongs to run sheet 7.
    saveRunsheet(7, RunDate(), "COD", LaserStation::lines(99 * 14 + 1, "BLR", 100001));
    // The answer is queued first because the message box comes up within the print.
    driver.answer(ui::MsgResult::Ok);
    EXPECT_EQ(print(7), LaserJobOutcome::Refused);
    // One message and no more, so the refusal comes once for the run sheet and not page by page.
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt,
              "Runsheet No. 7 needs more than 99 pages; its barcode DRS numbers would repeat those of Runsheet No. 8. "
              "Nothing was printed.");
    EXPECT_TRUE(laser->jobs().empty());
    // Fatal, so that a write before the refusal is reported once and not for 1387 lines.
    for (const auto& line : stored(7, RunDate())) ASSERT_FALSE(line.pageNo);

    // A page's lines fewer, with the totals, fit in 99 pages.
    common::gMainConnection->execute("DELETE FROM RunsheetDetails WHERE ConsignmentNo >= ?", {100001 + 98 * 14});
    // Consignments from 101373 on are gone, which leaves 98 * 14 = 1372 lines, 98 full pages, and
    // room for the totals within the limit. The earlier refusal does not block this print.
    ASSERT_EQ(print(7), LaserJobOutcome::Done);
    const auto pages = laser->jobs()[0].pages.size();
    // The last stored page equals the page count, so the totals have not gone to a page without
    // lines.
    EXPECT_EQ(stored(7, RunDate()).back().pageNo, static_cast<int>(pages));
    EXPECT_LE(pages, 99u);
}

} // namespace
} // namespace despatchly::runsheet
