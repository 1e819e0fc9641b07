/*
 * Prints run sheet 7 through the scanner laser layout and checks the drawn pages, the values
 * written back to the stored lines, and the outcome returned. The fixture saves lines, prints them
 * to a recorded laser job and reads that job back as lines, barcodes or single drawing operations.
 * Lines of other stations come first and close with their own summary; lines of the home station
 * ZNP follow from a new page, 13 to a page. The remaining tests cover cancelling, previewing and
 * refusing a job, where what is stored matters as much as what is printed.
 */
#include "runsheet/print/scanner_layout.h"

#include "common/code128.h"
#include "laser_station.h"
#include "printing/page_preview.h"
#include "printing/print_preview_module.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include <algorithm>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::Code128;
using testing::RunDate;
using testing::SavedLine;

using testing::kTwips;


// A text expected on a page: where it starts (inches from the printable
// area's left edge) and, for a line, the start of its text.
struct Expected {
    double x;
    std::string text;
};

class ScannerLayoutTest : public ::testing::Test, public LaserStation {
protected:
    // Run sheet 7 must be saved before this is called. With preview set, the printer set-up form
    // opens during the call, so a test has to register its handler for that form beforehand.
    LaserJobOutcome print(bool preview = false) {
        return PrintScannerRunsheetLaser(place(preview), runsheet(7, RunDate()));
    }

    // Every expected line is on the page, in this order, at its position.
    void expectLines(std::size_t job, std::size_t page, const std::vector<Expected>& expected) {
        const auto lines = laser->lines(job, page);
        auto from = lines.begin();
        // The search resumes after the last match, so two equal expectations need two separate
        // lines, and a line printed too early is not found. Other lines may stand between. Only
        // the start of a line is compared, so a short text such as "6    ZNP 5001" is enough.
        for (const Expected& e : expected) {
            const auto found = std::find_if(from, lines.end(), [&](const gfx::PrintedLine& line) {
                return line.text.rfind(e.text, 0) == 0;
            });
            std::string shown;
            for (const gfx::PrintedLine& line : lines) shown += line.text + "\n";
            // A fatal check in a helper leaves only the helper; the test that called it goes on.
            // The full page text is added to the message so that a missing line can be seen in its
            // surroundings.
            ASSERT_NE(found, lines.end()) << "page " << page + 1 << ": no line \"" << e.text << "\" (in order) in\n"
                                          << shown;
            EXPECT_NEAR(found->x / kTwips, e.x, 0.01) << e.text;
            from = found + 1;
        }
    }

    // The pieces drawn in the barcode font on a page.
    std::vector<gfx::PrintedText> barcodes(std::size_t job, std::size_t page) {
        std::vector<gfx::PrintedText> found;
        for (const gfx::PrintedText& text : gfx::textsOf(laser->jobs()[job].pages[page]))
            if (text.font.name == "Code 128") found.push_back(text);
        return found;
    }

    // Five lines of another station, then 25 of the home station. They make pages of 5, 13 and 12
    // lines, because the home lines do not fill up the first page.
    static std::vector<SavedLine> mixedThirty() {
        auto lines = LaserStation::lines(5, "BLR", 1001);
        const auto home = LaserStation::lines(25, "ZNP", 5001);
        lines.insert(lines.end(), home.begin(), home.end());
        return lines;
    }

    // The DRS number is the run sheet number times 100 plus the page, so page 2 of run sheet 7 is
    // 702. The text is put together by appending the page to "70", which holds for pages 1 to 9
    // only.
    static std::vector<Expected> header(int page) {
        const std::string drs = "DZNP70" + std::to_string(page);
        return {{0.833, "Delivery Runsheet - ZNP - Phone No.:0431-2400100 - Page No.:" + std::to_string(page)},
                {0.15, "Route: ANNA NAGAR"},
                {0.15, "Staff: ST01"},
                {0.15, "DRS No.: " + drs},
                {0.2, "Vehicle: BIKE"},
                {0.1, "S No  Consignment No    Weight     PCS    Consignee Details"}};
    }
};

// The two last columns, the narrow one and the wide one, each hold their
// heading between their rules.
TEST_F(ScannerLayoutTest, TheRemarksAndSignatureHeadingsStandInsideTheirColumns) {
    saveRunsheet(7, RunDate(), "Scanner", mixedThirty());
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const gfx::DrawnPage& page = laser->jobs().at(0).pages.at(0);
    std::vector<double> rules;
    std::optional<gfx::TextOp> remarks, seal;
    for (const gfx::DrawOp& op : page.ops) {
        // Equal x at both ends marks a vertical rule, the kind that bounds a column; horizontal
        // lines are left out.
        if (const auto* line = std::get_if<gfx::LineOp>(&op); line && line->x1 == line->x2) rules.push_back(line->x1);
        if (const auto* text = std::get_if<gfx::TextOp>(&op)) {
            if (text->text == "Remarks" && !remarks) remarks = *text;
            if (text->text == "Seal & Signature" && !seal) seal = *text;
        }
    }
    std::ranges::sort(rules);
    // std::unique removes only neighbouring equals, so the sort has to come first. A rule drawn in
    // several pieces then counts once, and the last two entries are two different rules.
    rules.erase(std::unique(rules.begin(), rules.end()), rules.end());
    ASSERT_GE(rules.size(), 2u);
    ASSERT_TRUE(remarks && seal);
    // The narrow column lies between the last two rules. The wide one starts at the last rule,
    // with no rule to its right, so its heading is checked on the left side only.
    const double narrowLeft = rules[rules.size() - 2], narrowRight = rules.back();
    EXPECT_GT(remarks->x, narrowLeft);
    EXPECT_LT(remarks->x + remarks->width, narrowRight);
    EXPECT_GT(seal->x, narrowRight);
}

TEST_F(ScannerLayoutTest, ThirtyLinesMakeThreePagesWithHeadersSummariesAndWriteBack) {
    saveRunsheet(7, RunDate(), "Scanner", mixedThirty());
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 1u);
    ASSERT_EQ(laser->jobs()[0].pages.size(), 3u);

    for (int page = 1; page <= 3; ++page) {
        expectLines(0, page - 1, header(page));
        const auto lines = laser->lineTexts(0, page - 1);
        EXPECT_EQ(lines[0], "Zenpur Express, Zenpur");
        EXPECT_NE(lines[2].find("RS No.: 7"), std::string::npos) << lines[2];
        EXPECT_NE(lines[3].find("RS Date: 14-Jan-2025"), std::string::npos) << lines[3];
        // The page's barcode: its DRS text in Code 128 from 3.0 inch.
        const auto codes = barcodes(0, page - 1);
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].text, Code128("DZNP70" + std::to_string(page)));
        EXPECT_NEAR(codes[0].x / kTwips, 3.0, 0.01);
        testing::ExpectClearOfPageBarcode(laser->jobs()[0].pages[page - 1], {"RS No.: 7", "RS Date: 14-Jan-2025"});
    }
    // Page 1 ends with the summary of the other station's five lines, followed by the entry and
    // signature lines.
    expectLines(0, 0,
                {{0.1, "1    BLR 1001        0.500     1      CONSIGNEE 1001"},
                 {0.1, "5    BLR 1005        0.500     1      CONSIGNEE 1005"},
                 {0.1, "Tot Docs:   5    Tot COD Amt:    0.00     Delvd Docs:     Non Delvd Docs:     Delvy Pts:"},
                 {0.1, "Entered By :OPER1 01/14/2025     Printed On: 14-01-2025 18:05:09"},
                 {0.1, "Verified By                                        Staff Signature"}});
    expectLines(0, 1,
                {{0.1, "6    ZNP 5001"}, {0.1, "18   ZNP 5013"}});
    // Seven heading lines, the company line and the six of header(), plus 13 consignments. The
    // exact number shows that the middle page has no summary.
    EXPECT_EQ(laser->lineTexts(0, 1).size(), 7u + 13u);
    // The last page closes the full run sheet: its 30 documents include the five from page 1, and
    // the run sheet figure is 3, equal to the number of pages.
    expectLines(0, 2,
                {{0.1, "19   ZNP 5014"},
                 {0.1, "30   ZNP 5025"},
                 {0.1, "Tot. Runsheet:- 3     Total Dox:-   30     I Delivery:-          II Delivery:-          "
                       "RTN Dox:-"},
                 {0.1, "Out Time:-          In Time:-          Total POD:-     Delvy Points:-"},
                 {0.1, "Entered By :OPER1 01/14/2025     Printed On: 14-01-2025 18:05:09"},
                 {0.1, "Verified By"}});
    const std::string firstPage = [&] {
        std::string all;
        for (const auto& text : laser->lineTexts(0, 0)) all += text + "\n";
        return all;
    }();
    EXPECT_EQ(firstPage.find("Tot. Runsheet:-"), std::string::npos);

    const auto stored = this->stored(7, RunDate());
    ASSERT_EQ(stored.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        // Index 0 to 4 is page 1, 5 to 17 is page 2 and the rest page 3. The serial runs on over
        // the pages, and the stored barcode number is 700 plus the page, as printed in the
        // heading.
        const int page = i < 5 ? 1 : i < 18 ? 2 : 3;
        EXPECT_EQ(stored[i].serialNo, i + 1);
        EXPECT_EQ(stored[i].pageNo, page) << i;
        EXPECT_EQ(stored[i].barRsNo, 700 + page) << i;
        EXPECT_EQ(stored[i].printStatus, 1);
    }

    // A reprint shows the same pages, says so, and writes nothing.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET Transfer_Status = 1");
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 2u);
    expectLines(1, 2, {{0.1, "Entered By :OPER1 01/14/2025     Reprinted On: 14-01-2025 18:05:09"}});
    const auto again = this->stored(7, RunDate());
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(again[i].pageNo, stored[i].pageNo);
        EXPECT_EQ(again[i].barRsNo, stored[i].barRsNo);
        EXPECT_EQ(again[i].transferStatus, 1);
    }
}

TEST_F(ScannerLayoutTest, LineCellsBarcodesAndCodAmounts) {
    std::vector<SavedLine> lines(3);
    // This line has no name and no piece count; the count prints as 1. The weight 1234.5 prints
    // with three decimals and the COD amount 150.5 with two, on a line of its own.
    lines[0] = {"COD", 42, "", "1234.5", std::nullopt, "150.5"};
    lines[1] = {"BLR", 1001, "A NAME LONGER THAN THIRTY CHARACTERS", "2", 3, "0"};
    lines[2] = {"ZNP", 5001, "HOME", "0.25", 2, "99"};
    saveRunsheet(7, RunDate(), "Scanner", lines);

    ASSERT_EQ(print(), LaserJobOutcome::Done);
    expectLines(0, 0,
                {{0.1, "1    COD 42          1234.500  1    "},
                 {0.475, "COD Rs.150.50"},
                 {0.1, "2    BLR 1001        2.000     3      A NAME LONGER THAN THIRTY CHA"},
                 {0.1, "Tot Docs:   2    Tot COD Amt:  150.50"}});
    // The home station's COD amount is not a first-pass amount.
    expectLines(0, 1, {{0.1, "3    ZNP 5001        0.250     2      HOME"}, {0.1, "Tot. Runsheet:- 2"}});
    for (const auto& text : laser->lineTexts(0, 1)) EXPECT_EQ(text.find("COD Rs."), std::string::npos) << text;
    EXPECT_EQ(barcodes(0, 0).size(), 1u);

    // Printing the same run sheet again with line barcodes on gives a second job. Page 1 then has
    // three barcodes, its own and one for each of its two lines, and the COD amount line is no
    // longer printed.
    common::gPrintBarcode = "YES";
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const auto first = barcodes(1, 0);
    ASSERT_EQ(first.size(), 3u);
    // The barcode text is origin and number joined without a blank, unlike the "COD 42" in the
    // printed row.
    EXPECT_EQ(first[1].text, Code128("COD42"));
    EXPECT_NEAR(first[1].x / kTwips, 0.5, 0.01);
    EXPECT_EQ(first[1].font.sizePoints, 30);
    EXPECT_EQ(first[2].text, Code128("BLR1001"));
    EXPECT_EQ(barcodes(1, 1)[1].text, Code128("ZNP5001"));
    for (const auto& text : laser->lineTexts(1, 0)) EXPECT_EQ(text.find("COD Rs."), std::string::npos) << text;
}

TEST_F(ScannerLayoutTest, ThirteenLinesAPageAndOnlyHomeStationLinesStartOnPageOne) {
    // Fourteen lines are one more than a page holds. With no lines of other stations there is no
    // first summary, and the home lines begin on page 1 as DRS 701 rather than after an empty
    // page.
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(14, "ZNP", 5001));
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs()[0].pages.size(), 2u);
    EXPECT_EQ(laser->lineTexts(0, 0).size(), 7u + 13u);
    expectLines(0, 0, {{0.15, "DRS No.: DZNP701"}});
    expectLines(0, 1, {{0.15, "DRS No.: DZNP702"}, {0.1, "14   ZNP 5014"}, {0.1, "Tot. Runsheet:- 2     Total Dox:-   14"}});
    for (const auto& text : laser->lineTexts(0, 0)) EXPECT_EQ(text.find("Tot Docs:"), std::string::npos);
}

TEST_F(ScannerLayoutTest, CancelledSetUpPrintsAndWritesNothing) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 1001));
    // The handler runs when the set-up form opens inside print(true), and it quits the form there.
    driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdQuit"); });
    EXPECT_EQ(print(true), LaserJobOutcome::Cancelled);
    EXPECT_TRUE(laser->jobs().empty());
    EXPECT_FALSE(printing::gPrintPreview());
    // An unset page number shows that the write-back did not happen for the cancelled job.
    for (const auto& line : stored(7, RunDate())) EXPECT_FALSE(line.pageNo);

    // The cancel belonged to that job: a print straight after a save goes out.
    ASSERT_TRUE(printing::gPrintSetupCancelled());
    EXPECT_EQ(print(false), LaserJobOutcome::Done);
    EXPECT_EQ(laser->jobs().size(), 1u);
}

TEST_F(ScannerLayoutTest, PreviewCountsAsPrinted) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(14, "BLR", 1001));
    driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPreview"); });
    EXPECT_EQ(print(true), LaserJobOutcome::Done);
    // The pages go to the preview window and no laser job is made, but the lines are still stored
    // with their page and barcode numbers.
    EXPECT_TRUE(laser->jobs().empty());
    ASSERT_TRUE(printing::gPrintPreview());
    EXPECT_EQ(printing::gPrintPreview()->previewPages().pages().size(), 2u);
    const auto stored = this->stored(7, RunDate());
    // Index 13 is the fourteenth line, the first one on page 2, hence 702.
    EXPECT_EQ(stored[13].pageNo, 2);
    EXPECT_EQ(stored[13].barRsNo, 702);
}

TEST_F(ScannerLayoutTest, ARunsheetOfMoreThan99PagesIsRefusedBeforeAnythingIsWritten) {
    // 99 * 13 + 1 = 1288 lines need 100 pages. Page 99 would have the number 799, the last one
    // that still begins with run sheet 7; page 101 would already be 801, page 1 of run sheet 8.
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(99 * 13 + 1, "BLR", 100001));
    driver.answer(ui::MsgResult::Ok);
    EXPECT_EQ(print(), LaserJobOutcome::Refused);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt,
              "Runsheet No. 7 needs more than 99 pages; its barcode DRS numbers would repeat those of Runsheet No. 8. "
              "Nothing was printed.");
    EXPECT_TRUE(laser->jobs().empty());
    EXPECT_FALSE(laser->jobStarted());
    // The refusal has to come before the write-back, so no line may have a page number, not even
    // those that would fit on the first 99 pages.
    for (const auto& line : stored(7, RunDate())) ASSERT_FALSE(line.pageNo);
}

} // namespace
} // namespace despatchly::runsheet
