// The plain boxed run sheet list: eleven consignments a page, whole or by
// page range, with the totals after the last consignment.

#include "runsheet/print/runsheet_plain_print.h"

#include "text_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::Range;
using testing::TextRunDate;
using testing::TextStation;

// Prints the plain list with PrintRunsheetPlain and checks it line by line, or cut down by
// plainSummary() to page numbers, serials and totals. The start and end pages are passed by
// reference: the print reads them for a reprint and leaves new values in them. The fixture sets
// the global run sheet mode to Scanner, the mode the tests save their run sheets in.
class PlainPrintTest : public ::testing::Test, public TextStation {
protected:
    PlainPrintTest() { common::gRunsheetMode = "Scanner"; }
};

// What one printed page of the list holds.
struct PlainPage {
    // Stays 0 when the page has no "Page No:" line.
    int pageNo = 0;
    std::vector<int> serials;
    int total = -1;  // "Total Documents", -1 when not on the page

    friend bool operator==(const PlainPage&, const PlainPage&) = default;
    // GoogleTest calls this to show a page in a failure message.
    friend void PrintTo(const PlainPage& p, std::ostream* os) {
        *os << "page " << p.pageNo << " serials";
        for (int s : p.serials) *os << ' ' << s;
        *os << " total " << p.total;
    }
};

// Turns the lines of each page into one PlainPage by looking for fixed texts. The number after
// "Total Documents        :" starts 24 characters on, the length of that label, and std::stoi
// skips the blanks before it.
std::vector<PlainPage> plainSummary(const std::vector<std::vector<std::string>>& pages) {
    std::vector<PlainPage> result;
    for (const std::vector<std::string>& lines : pages) {
        PlainPage page;
        for (const std::string& l : lines) {
            if (auto at = l.find("Page No:"); at != std::string::npos) page.pageNo = std::stoi(l.substr(at + 8));
            if (auto at = l.find("Total Documents        :"); at != std::string::npos)
                page.total = std::stoi(l.substr(at + 24));
            // A consignment row has its serial in columns 3 to 5 and a bar in column 7, as in "  |
            // 1 |81001". The empty box rows have the same bars but three blanks for the serial, so
            // they are passed over. The length is tested first because l[7] is read.
            if (l.size() > 7 && l.compare(0, 3, "  |") == 0 && l[7] == '|' && l.substr(3, 3) != "   ")
                page.serials.push_back(std::stoi(l.substr(3, 3)));
        }
        result.push_back(page);
    }
    return result;
}

TEST_F(PlainPrintTest, EachConsignmentGetsThreeEmptyBoxRowsItsRowAndARuleAndTheTotalsFollow) {
    saveRunsheet(52, TextRunDate(), "Scanner", Singles(2, 81001));
    int start = 0, end = 0;
    ASSERT_TRUE(PrintRunsheetPlain(place(), 52, "Print", TextRunDate(), start, end));

    const std::string blank = "  |    |             |        |                              |";
    const std::string rule = "  " + std::string(80, '-');
    std::vector<std::string> expected = testing::LaserPageHeading();
    for (const std::string& line : testing::LaserStatementHeading(52)) expected.push_back(line);
    expected.insert(expected.end(), {
        blank,
        blank,
        blank,
        "  |  1 |81001        |BLR     |                              |",
        rule,
        blank,
        blank,
        blank,
        "  |  2 |81002        |BLR     |                              |",
        rule,
        "",
        "  Total Documents        :    2",
        "",
        "  Delivered Documents    :",
        "",
        "  Non Delivery Documents :",
        "",
        // The user who prints, and the run sheet's time of creation.
        "  Entered by             :    OPER1  at 17:30:05",
        "",
        "",
        "            Verified by" + std::string(40, ' ') + "Staff Signature",
    });
    EXPECT_THAT(joined(), ::testing::ElementsAreArray(expected));
    // The rule stands 40 twips below the line after the consignment row.
    const auto lines = printer->lines(0, 0);
    // The plain line height is measured between two empty box rows, where no extra gap is added.
    const double lineHeight = lines[20].y - lines[19].y;
    EXPECT_NEAR(lines[23].y - lines[22].y, lineHeight + 40, 0.5);
    // Both went in as 0; for this list of one page they come back as 1.
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
}

// In mode Print the incoming range has no effect: 40 consignments with 7 and 9 passed in still
// print pages 1 to 4 and leave 4 and 5. A reprint keeps to the range and leaves the end page as it
// was. The pages follow the saved lines, so a header count of 10 does not shorten a list of 40.
// The totals appear only once the last consignment has been passed.
TEST_F(PlainPrintTest, PagesHoldElevenConsignmentsWholeOrByPageRange) {
    // From and to are the start and end pages.
    const std::vector<PageRangeCase<PlainPage>> cases = {
        {"11 fill page 1, the totals below them", 11, {}, "Print", 0, 0, {{1, Range(1, 11), 11}}, 2, 2},
        {"12 in mode Print", 12, {}, "Print", 0, 0, {{1, Range(1, 11), -1}, {2, {12}, 12}}, 2, 2},
        {"40 in mode Print", 40, {}, "Print", 7, 9,
         {{1, Range(1, 11), -1}, {2, Range(12, 22), -1}, {3, Range(23, 33), -1}, {4, Range(34, 40), 40}}, 4, 5},
        {"40 lines though the header counts 10", 40, 10, "Print", 0, 0,
         {{1, Range(1, 11), -1}, {2, Range(12, 22), -1}, {3, Range(23, 33), -1}, {4, Range(34, 40), 40}}, 4, 5},
        {"pages 2 to 3 of 40", 40, {}, "Reprint", 2, 3, {{2, Range(12, 22), -1}, {3, Range(23, 33), -1}}, 4, 3},
        {"a range reaching the last page", 40, {}, "Reprint", 4, 9, {{4, Range(34, 40), 40}}, 4, 9},
        {"an end page before the start page", 40, {}, "Reprint", 3, 2, {{3, {}, -1}}, 3, 2},
        {"a start page past the last page", 12, {}, "Reprint", 5, 5, {{5, {}, 12}}, 5, 5},
    };
    // The lambda hands start and end on by reference, so the values the print leaves in them can
    // be compared with the last two numbers of each case.
    expectPageRanges(cases, 200, 30001, [&](std::int64_t runsheetNo, const std::string& mode, int& start, int& end) {
        return PrintRunsheetPlain(place(), runsheetNo, mode, TextRunDate(), start, end);
    }, plainSummary);
}

TEST_F(PlainPrintTest, AMissingRunsheetIsToldAndAnUnavailablePrinterLeavesNoJob) {
    int start = 1, end = 1;
    // The answer has to be waiting before the call, because the message box opens inside it.
    driver.answerDefault();
    EXPECT_FALSE(PrintRunsheetPlain(place(), 99, "Print", TextRunDate(), start, end));
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Runsheet Not exists"});

    saveRunsheet(52, TextRunDate(), "Scanner", Singles(3, 81001));
    // The run sheet exists this time, so the printer alone can make the print fail.
    printer->setAvailable(false);
    driver.answerDefault();
    EXPECT_FALSE(PrintRunsheetPlain(place(), 52, "Print", TextRunDate(), start, end));
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Printer Not Connected Contact Ur Administrator"});
    EXPECT_TRUE(printer->jobs().empty());
    // A job left open here would take in the text of the next print.
    EXPECT_FALSE(printer->jobStarted());
}

} // namespace
} // namespace despatchly::runsheet
