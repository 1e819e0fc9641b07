// The local manifest: two consignments a row by origin and number, 55 rows
// a page, whole or by page range, with the pages written back.

#include "runsheet/print/local_manifest_print.h"

#include "text_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::Range;
using testing::TextLine;
using testing::TextRunDate;
using testing::TextStation;

// The bases are built before the constructor body, so the mode set there is applied on top of the
// station's own set-up. It matches the "Scanner" mode under which the sheets are saved.
class LocalManifestTest : public ::testing::Test, public TextStation {
protected:
    LocalManifestTest() { common::gRunsheetMode = "Scanner"; }
};

// What one printed page of the manifest holds.
struct ManifestPage {
    // Stays 0 when the page shows no "Page No:", which no expected page uses.
    int pageNo = 0;
    bool headings = false;
    std::vector<int> running;  // the running numbers, left then right of each row
    int total = -1;            // "Total Documents", -1 when not on the page

    friend bool operator==(const ManifestPage&, const ManifestPage&) = default;
    // GoogleTest calls this when a comparison fails. It gives the count and the ends of the
    // running numbers, so a page of 110 stays readable.
    friend void PrintTo(const ManifestPage& p, std::ostream* os) {
        *os << "page " << p.pageNo << (p.headings ? " headed" : "") << " running " << p.running.size();
        if (!p.running.empty()) *os << " from " << p.running.front() << " to " << p.running.back();
        *os << " total " << p.total;
    }
};

// Needs at least one digit and nothing but digits and blanks: "   1" passes, while "    " and
// "SNo." do not. A text that passes can be given to std::stoi, which skips leading blanks.
bool isNumber(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos &&
                                                text.find_first_not_of(" 0123456789") == std::string::npos; }

// Reduces each page to the facts the range cases compare, one entry per page in print order.
// Anything not found on a page keeps its default.
std::vector<ManifestPage> summary(const std::vector<std::vector<std::string>>& pages) {
    std::vector<ManifestPage> result;
    for (const std::vector<std::string>& lines : pages) {
        ManifestPage page;
        for (const std::string& l : lines) {
            // The label is 8 characters long, so the number is read from just behind it; the
            // total's label below is 24 characters, blanks and colon included.
            if (auto at = l.find("Page No:"); at != std::string::npos) page.pageNo = std::stoi(l.substr(at + 8));
            if (l.find("SNo.") != std::string::npos) page.headings = true;
            if (auto at = l.find("Total Documents        :"); at != std::string::npos)
                page.total = std::stoi(l.substr(at + 24));
            // The left consignment in columns 3 to 36, the right one in 51 to 84.
            if (l.size() >= 6 && l.compare(0, 2, "  ") == 0 && isNumber(l.substr(2, 4))) {
                // In "     1     2  BLR" these four columns hold "   1", the running number; the 2
                // after it is the line's serial number and is not collected.
                page.running.push_back(std::stoi(l.substr(2, 4)));
                // An odd last row has no right half. The length test comes first because substr
                // throws when its start lies beyond the end of the text.
                if (l.size() >= 54 && isNumber(l.substr(50, 4))) page.running.push_back(std::stoi(l.substr(50, 4)));
            }
        }
        result.push_back(page);
    }
    return result;
}

TEST_F(LocalManifestTest, TheManifestListsTwoConsignmentsARowByOriginAndNumber) {
    // Saved out of order on purpose: the lines get serials 1, 2 and 3 as ZNP 5002, BLR and ZNP
    // 5001, and the manifest must list them as 2, 3, 1.
    std::vector<TextLine> lines = Singles(3, 5001);
    lines[0].origin = "ZNP", lines[0].consignmentNo = 5002;
    // Fifteen digits, of which the expected row shows the first twelve, 123456789012.
    lines[1].origin = "BLR", lines[1].consignmentNo = 123456789012345;
    lines[2].origin = "ZNP", lines[2].consignmentNo = 5001;
    saveRunsheet(41, TextRunDate(), "Scanner", lines);
    // Passed by reference: zeros go in, and the range checked below comes back in the same
    // variables.
    int from = 0, to = 0;
    ASSERT_TRUE(PrintLocalManifest(place(), 41, "Print", TextRunDate(), from, to));

    // Two blanks and 39 dashes for each half, 82 columns in all.
    const std::string rule = "  " + std::string(39, '-') + "  " + std::string(39, '-');
    const std::string headings = "SNo.  RSNo  Origin      C. No.";
    std::vector<std::string> expected = testing::LaserPageHeading();
    expected.insert(expected.end(), {
        std::string(37, ' ') + "LOCAL MANIFEST",
        "",
        "  Area   : ANNA NAGAR",
        "         Load No:    41",
        "  Staff  : ST01",
        "         Date       :  14-Jan-2025",
        rule,
        "  " + headings + std::string(20, ' ') + headings,
        rule,
        // Running number, the line's serial number, origin, consignment.
        "     1     2  BLR       123456789012" + std::string(14, ' ') + "   2     3  ZNP       5001",
        "     3     1  ZNP       5002",
        rule,
        "  Total Documents        :    3",
        "  Delivered Documents    :",
        "  Non Delivery Documents :",
        "  Entered by             :    OPER1  at 17:30:05",
        "",
        "",
        "            Verified by" + std::string(40, ' ') + "Staff Signature",
    });
    EXPECT_THAT(joined(), ::testing::ElementsAreArray(expected));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 1);
    // The second heading set begins in column 53, the right consignment in column 51.
    EXPECT_EQ(joined()[14].find("SNo.", 10), 52u);
    // Index 16 is the first consignment row: seven lines of page heading, then nine from the title
    // down to the second rule.
    EXPECT_EQ(joined()[16].find("   2     3"), 50u);
}

TEST_F(LocalManifestTest, PagesHold110ConsignmentsAndTheRangeIsWrittenBack) {
    // In each case the two numbers before the pages are the range asked for, and the last two the
    // range expected back. With 110 to a page, page 2 of 250 runs from 111 to 220; it shows no
    // total, hence -1, and the range 2 to 2 comes back as 3 to 2.
    const std::vector<PageRangeCase<ManifestPage>> cases = {
        // 52 full rows and a half row leave the totals to a page of their own.
        {"105 in mode Print", 105, {}, "Print", 0, 0, {{1, true, Range(1, 105), -1}, {2, false, {}, 105}}, 1, 1},
        // 50 full rows keep them, with or without a half row; 51 do not.
        {"100 in mode Print", 100, {}, "Print", 0, 0, {{1, true, Range(1, 100), 100}}, 1, 1},
        {"101 in mode Print", 101, {}, "Print", 0, 0, {{1, true, Range(1, 101), 101}}, 1, 1},
        {"102 in mode Print", 102, {}, "Print", 0, 0, {{1, true, Range(1, 102), -1}, {2, false, {}, 102}}, 1, 1},
        {"110 in mode Print", 110, {}, "Print", 0, 0, {{1, true, Range(1, 110), 110}}, 2, 1},
        {"111 in mode Print", 111, {}, "Print", 0, 0, {{1, true, Range(1, 110), -1}, {2, true, {111}, 111}}, 2, 2},
        {"3 lines though the header counts none", 3, 0, "Print", 0, 0, {{1, true, {1, 2, 3}, 3}}, 1, 1},
        {"page 2 of 3", 250, {}, "Reprint", 2, 2, {{2, true, Range(111, 220), -1}}, 3, 2},
        {"a from page after the to page", 250, {}, "Reprint", 2, 1, {{2, true, {}, -1}}, 2, 1},
        {"a from page past the last line", 111, {}, "Reprint", 3, 3, {{3, true, {}, 111}}, 3, 3},
    };
    // The print call and `summary` are handed over as functions, so the cases compare ManifestPage
    // values instead of whole page texts.
    expectPageRanges(cases, 300, 40001, [&](std::int64_t runsheetNo, const std::string& mode, int& from, int& to) {
        return PrintLocalManifest(place(), runsheetNo, mode, TextRunDate(), from, to);
    }, summary);
}

TEST_F(LocalManifestTest, LinesOfAnotherModeOrDateAreNotTheRunsheets) {
    // Both sheets carry number 41; this one has the right date but another mode, the next the
    // right mode but another date.
    saveRunsheet(41, TextRunDate(), "ScannerParty", Singles(3, 5001));
    saveRunsheet(41, db::DateTime::date(2025, 1, 15), "Scanner", Singles(3, 6001));
    int from = 1, to = 1;
    // Set before the print, because the message comes up during that call.
    driver.answerDefault();
    EXPECT_FALSE(PrintLocalManifest(place(), 41, "Print", TextRunDate(), from, to));
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Runsheet Not exists"});
    // A refused print must not leave even an empty job behind.
    EXPECT_TRUE(printer->jobs().empty());
    ASSERT_TRUE(PrintLocalManifest(place(), 41, "Print", db::DateTime::date(2025, 1, 15), from, to));
    // Running numbers 1 to 3 and a total of 3 show that the other sheet's three lines were not
    // mixed in.
    EXPECT_EQ(summary(printedPages()), (std::vector<ManifestPage>{{1, true, {1, 2, 3}, 3}}));
}

} // namespace
} // namespace despatchly::runsheet
