/*
 * Prints saved run sheets with PrintRunsheetLaserAlt and checks both the text on the pages and
 * what the print writes back to the stored lines. A test saves lines, prints through the loaded
 * screen with preview off, then reads the recorded job page by page and the lines from the
 * database. Lines of other stations come first, grouped by consignee with subtotals; those of the
 * home station ZNP start on a new page. The DRS number written back is the run sheet number times
 * 100 plus the page, so page 2 of run sheet 7 gives 702.
 */
#include "runsheet/print/frm_runsheet_new_print.h"

#include "laser_station.h"
#include "printing/print_preview_module.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::runsheet {
namespace {

using testing::Code128;
using testing::LaserStation;
using testing::RunDate;
using testing::SavedLine;
using common::gMainConnection;

// The dashed rule between groups, as much of it as the paper holds.
bool IsRule(const std::string& text) {
    // The lower bound also shuts out an empty text, for which find_first_not_of gives npos just as
    // it does for a text of dashes.
    return text.size() >= 100 && text.size() <= 113 && text.find_first_not_of('-') == std::string::npos;
}

// The text with each run of blanks made one.
std::string Collapsed(const std::string& text) {
    std::string out;
    // A blank is dropped when the last character kept is a blank too, so "1     BLR" becomes "1
    // BLR"; leading or trailing blanks shrink to one and do not vanish.
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

class AltLayoutTest : public ::testing::Test, public LaserStation {
protected:
    AltLayoutTest() { RegisterLaserPrintScreens(); }
    // The registry outlives the fixture, so the names are taken out here before the next test's
    // constructor registers them again.
    ~AltLayoutTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }

    LaserJobOutcome print(std::int64_t runsheetNo = 7) {
        // Loaded by name, which works once the constructor has registered the screens. The layout
        // is then called directly, with no button pressed, on the run sheet already saved under
        // that number and RunDate().
        auto* window = dynamic_cast<frmRunsheetNewPrint*>(screens.load("frmRunsheetNewPrint"));
        window->Preview_Status(false);
        return window->PrintRunsheetLaserAlt(runsheet(runsheetNo, RunDate()));
    }


    // Every line text of the job's pages, page by page, trailing blanks cut.
    std::vector<std::vector<std::string>> pages(std::size_t job = 0) {
        std::vector<std::vector<std::string>> all;
        for (std::size_t page = 0; page < laser->jobs()[job].pages.size(); ++page) {
            std::vector<std::string> texts;
            for (std::string text : laser->lineTexts(job, page)) {
                // For a text of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so
                // the whole text is erased and the row stays as an empty string.
                text.erase(text.find_last_not_of(' ') + 1);
                texts.push_back(text);
            }
            all.push_back(texts);
        }
        return all;
    }
    static long countStarting(const std::vector<std::string>& texts, const std::string& start) {
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test.
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Built after the LaserStation base that supplies its arguments and destroyed before it.
    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(AltLayoutTest, ARunsheetWithoutLinesGivesOneEmptyPageAndWritesNothing) {
    saveRunsheet(7, RunDate(), "Scanner", {});
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    ASSERT_EQ(laser->jobs().size(), 1u);
    // One page with no text on it, which is not the same as no page: the header is missing as
    // well.
    EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{{}}));
}

TEST_F(AltLayoutTest, HomeStationLinesOnlyStartOnPageTwo) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(2, "ZNP", 5001));
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 2u);
    // The first page is kept for other stations' lines. With none of them it still comes out,
    // empty, so the home station's page number is 2 here too.
    EXPECT_TRUE(printed[0].empty());
    EXPECT_EQ(countStarting(printed[1], "DRS No.: DZNP702"), 1);
    EXPECT_EQ(countStarting(printed[1], "Total No. Of Docs:   2" + std::string(20, ' ') + "Delivered Docs:"), 1);
    EXPECT_EQ(countStarting(printed[1], "Total Count:"), 0);
    EXPECT_EQ(countStarting(printed[1], "COD Rs.:"), 0);
    // Each one-line group closes with the dashed rule alone.
    EXPECT_EQ(std::count_if(printed[1].begin(), printed[1].end(), IsRule), 2);
    const auto lines = stored(7, RunDate());
    for (int i = 0; i < 2; ++i) {
        // The serial runs on from 1 although the lines stand on page 2, and 702 is 7 * 100 + 2.
        EXPECT_EQ(lines[i].serialNo, i + 1);
        EXPECT_EQ(lines[i].pageNo, 2);
        EXPECT_EQ(lines[i].barRsNo, 702);
        EXPECT_EQ(lines[i].printStatus, 0);  // the printed status is not this layout's
        EXPECT_EQ(lines[i].transferStatus, 1);
    }
}

TEST_F(AltLayoutTest, OtherStationsGroupsShowDittoTheirCodAndCounts) {
    // The group follows the consignee, not the origin, so ACME holds BLR, MAA and BLR lines.
    // Consignment 1003 has no amount: it counts among the 3 documents and adds nothing to 100 +
    // 50.5 = 150.50.
    saveRunsheet(7, RunDate(), "Scanner",
                 {line("BLR", 1001, "ACME", "100"), line("MAA", 1002, "ACME", "50.5"), line("BLR", 1003, "ACME"),
                  line("BLR", 1004, "BETA", "20")});
    // Gives one line a known entry time down to the millisecond; the expected rows of the others
    // show no time.
    gMainConnection->execute("UPDATE RunsheetDetails SET CreateDate = ? WHERE ConsignmentNo = 1001",
                             {db::DateTime::dateTime(2025, 1, 14, 17, 30, 5, 123)});
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    const auto& page = printed[0];
    // Gives the row's index, or the page's size when no row starts so; the assertion on `first`
    // then stops the test before the loop can step past the end.
    const auto at = [&](const std::string& start) {
        return std::find_if(page.begin(), page.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; }) -
               page.begin();
    };
    // Serial, consignment, entry time and consignee; repeats show "--do--".
    const std::vector<std::string> expected = {
        "1 BLR 1001 17:30:05.123 ACME", "2 MAA 1002 --do--", "3 BLR 1003 --do--", "COD Rs.: 150.50 No.Of Docs: 3",
        "-",                            "4 BLR 1004 BETA",   "COD Rs.: 20.00",    "-",
    };
    const auto first = at("1     BLR 1001");
    ASSERT_LT(first + expected.size(), page.size());
    std::vector<std::string> shown;
    // Rules are reduced to "-" and blanks collapsed, so this compares content and order; column
    // positions are checked piece by piece further down.
    for (auto text = page.begin() + first; text != page.begin() + first + expected.size(); ++text)
        shown.push_back(IsRule(*text) ? "-" : Collapsed(*text));
    EXPECT_EQ(shown, expected);

    // Where the pieces stand (hundredths of an inch), in what size.
    struct Piece {
        std::string text;
        long x;
        double size;
    };
    const Piece pieces[] = {{"1     BLR 1001          ", 25, 9}, {"17:30:05.123  ", 180, 8},
                            {"ACME", 310, 9}, {"--do--", 310, 9},
                            {"COD Rs.:  150.50", 25, 9},               {"No.Of Docs: 3", 290, 7}};
    const auto texts = gfx::textsOf(laser->jobs()[0].pages[0]);
    for (const Piece& piece : pieces) {
        // The whole piece has to match, its padding included, so a change of column width shows up
        // here as a missing piece.
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == piece.text; });
        ASSERT_NE(found, texts.end()) << piece.text;
        // Positions are in twips, 1440 to the inch, so dividing by 14.4 gives hundredths of an
        // inch: 360 becomes 25.
        EXPECT_EQ(std::lround(found->x / 14.4), piece.x) << piece.text;
        EXPECT_EQ(found->font.sizePoints, piece.size) << piece.text;
        EXPECT_EQ(found->font.name, "Courier New") << piece.text;
    }
    // A full row is followed by two empty lines when barcodes are off; a
    // "--do--" row by none.
    const auto rows = laser->lines(0, 0);
    const auto yOf = [&](const std::string& start) {
        // Dereferenced without a check, since the comparison of `shown` above has already covered
        // these three rows.
        return std::find_if(rows.begin(), rows.end(), [&](const auto& l) { return l.text.rfind(start, 0) == 0; })->y;
    };
    // One text line and two empty ones make a step of about three lines against one after a ditto
    // row; the factor 2.5 leaves room for rounding.
    EXPECT_GT(yOf("2     MAA") - yOf("1     BLR"), 2.5 * (yOf("3     BLR") - yOf("2     MAA")));
    // Both groups together: 3 + 1 documents and 150.50 + 20.00 = 170.50.
    EXPECT_EQ(countStarting(page, "Total Count:   4    Total COD Amt:Rs.  170.50   Delivered Docs:     "
                                  "Non Delivered Docs:"),
              1);
    EXPECT_EQ(countStarting(page, "Entered By :OPER1 01/14/2025    Printed on: 14-01-2025 18:05:09"), 1);
    // That wording belongs to the home station's page, and this run sheet has no ZNP line.
    EXPECT_EQ(countStarting(page, "Total No. Of Docs:"), 0);
}

TEST_F(AltLayoutTest, AGroupOverAPageEndKeepsCountingAndShowsTheNameOnTheNewPage) {
    std::vector<SavedLine> lines;
    // One consignee at 1 rupee a line makes a single group too long for a page, with an amount
    // equal to its count.
    for (int i = 0; i < 80; ++i) lines.push_back(line("BLR", 1001 + i, "ACME", "1"));
    saveRunsheet(7, RunDate(), "Scanner", lines);
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const auto printed = pages();
    ASSERT_GE(printed.size(), 2u);
    // The old page ends with the dashed rule alone.
    EXPECT_TRUE(IsRule(printed[0].back()));
    // The group is still open at the page end, so no subtotal may appear there.
    EXPECT_EQ(countStarting(printed[0], "COD Rs.:"), 0);
    // The new page's first row shows the name; the group closes with all 80.
    const auto firstRow = std::find_if(printed[1].begin(), printed[1].end(),
                                       [](const std::string& t) { return t.find(" BLR 1") == 5; });
    ASSERT_NE(firstRow, printed[1].end());
    // The find above matched at column 5, so the text is long enough for substr; trailing blanks
    // are already cut, which puts the name at the very end.
    EXPECT_EQ(firstRow->substr(firstRow->size() - 4), "ACME");
    std::vector<std::string> last;
    for (const std::string& text : printed.back()) last.push_back(Collapsed(text));
    // The count and amount are carried over the page breaks: 80 lines at 1 make 80.00, not just
    // the share of the last page.
    EXPECT_TRUE(has(last, "COD Rs.: 80.00 No.Of Docs: 80"));
    const auto stamped = stored(7, RunDate());
    const auto onPage2 = std::count_if(stamped.begin(), stamped.end(), [](const auto& l) { return l.pageNo == 2; });
    EXPECT_GT(onPage2, 0);
    EXPECT_EQ(stamped.back().pageNo, static_cast<int>(printed.size()));
    // With two pages the last line would hold 702; the figure follows however many pages the paper
    // needs.
    EXPECT_EQ(stamped.back().barRsNo, 700 + static_cast<int>(printed.size()));
    EXPECT_EQ(stamped.front().barRsNo, 701);
    EXPECT_EQ(stamped.back().serialNo, 80);
}

TEST_F(AltLayoutTest, AGroupChangeAtAPageEndClosesTheGroupBeforeTheBreak) {
    std::vector<SavedLine> lines;
    // Forty different consignees make forty groups of one line, so wherever the page ends a group
    // ends with it.
    for (int i = 0; i < 40; ++i) lines.push_back(line("BLR", 1001 + i, "SHOP " + std::to_string(i), "2"));
    saveRunsheet(7, RunDate(), "Scanner", lines);
    ASSERT_EQ(print(), LaserJobOutcome::Done);
    const auto printed = pages();
    ASSERT_GE(printed.size(), 2u);
    // Each page ends with its last group's amount and the dashed rule.
    for (std::size_t page = 0; page + 1 < printed.size(); ++page) {
        ASSERT_GE(printed[page].size(), 2u);
        EXPECT_TRUE(IsRule(printed[page].back()));
        // The amount is padded to eight characters, and a group of one line shows no "No.Of Docs:"
        // beside it.
        EXPECT_EQ(printed[page][printed[page].size() - 2], "COD Rs.:    2.00");
    }
    EXPECT_EQ(countStarting(printed.back(), "Total Count:  40    Total COD Amt:Rs.   80.00"), 1);
}

TEST_F(AltLayoutTest, BarcodesAndReprints) {
    struct Case {
        const char* barcode;
        bool printedBefore;
        const char* label;
        std::optional<int> transferStatus;
    };
    // Barcodes and reprinting change together: the first case has barcodes on and unprinted lines,
    // the second barcodes off and lines printed before.
    const Case cases[] = {{"YES", false, "Printed on:", 1}, {"NO", true, "Reprinted on:", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barcode);
        // Both cases save run sheet 7, so the rows of the one before have to go first.
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        gMainConnection->execute("DELETE FROM RunsheetMaster");
        std::vector<SavedLine> lines = {line("BLR", 1001, "ACME"), line("BLR", 1002, "ACME"),
                                        line("ZNP", 5001, "ACME")};
        if (c.printedBefore)
            for (SavedLine& saved : lines) {
                // Old stamps that differ from the expected ones, so the checks below show that
                // page 5 and number 705 are replaced.
                saved.pageNo = 5;
                saved.barRsNo = 705;
                saved.printStatus = 1;
            }
        saveRunsheet(7, RunDate(), "Scanner", lines);
        common::gPrintBarcode = c.barcode;
        // The station keeps earlier jobs, so the count before printing is the index of the job
        // about to be made.
        const std::size_t job = laser->jobs().size();
        ASSERT_EQ(print(), LaserJobOutcome::Done);
        const auto printed = pages(job);
        ASSERT_EQ(printed.size(), 2u);
        std::vector<std::string> all = printed[0];
        all.insert(all.end(), printed[1].begin(), printed[1].end());
        const long barcodes = std::count_if(all.begin(), all.end(), [](const std::string& text) {
            return text == Code128("BLR1001") || text == Code128("BLR1002") || text == Code128("ZNP5001");
        });
        // One side is made a std::string because two plain char pointers would be compared by
        // address.
        EXPECT_EQ(barcodes, c.barcode == std::string("YES") ? 3 : 0);
        // The home station's first line shows the name again, with no ditto.
        EXPECT_EQ(countStarting(printed[1], "3     ZNP 5001"), 1);
        EXPECT_TRUE(has(printed[1], "3     ZNP 5001                             ACME"));
        // This total covers the whole run sheet, the two BLR lines of page 1 included, not just
        // the one line on this page.
        EXPECT_EQ(countStarting(printed[1], "Total No. Of Docs:   3"), 1);
        EXPECT_EQ(countStarting(printed[0], std::string("Entered By :OPER1 01/14/2025    ") + c.label), 1);
        const auto stamped = stored(7, RunDate());
        ASSERT_EQ(stamped.size(), 3u);
        // The two BLR lines stand on page 1 and the ZNP line on page 2, giving numbers 701, 701
        // and 702.
        const int pageOf[] = {1, 1, 2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stamped[i].serialNo, i + 1);
            EXPECT_EQ(stamped[i].pageNo, pageOf[i]);
            EXPECT_EQ(stamped[i].barRsNo, 700 + pageOf[i]);
            // A first print leaves the transfer status at 1 and a reprint at 0, while the print
            // status stays as it was saved.
            EXPECT_EQ(stamped[i].transferStatus, c.transferStatus);
            EXPECT_EQ(stamped[i].printStatus, c.printedBefore ? 1 : 0);
        }
    }
}

} // namespace
} // namespace despatchly::runsheet
