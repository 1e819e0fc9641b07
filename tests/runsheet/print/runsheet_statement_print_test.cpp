// The boxed run sheet statement: consignee groups with ditto, address and
// count rows, page rules, totals, and printer failures.

#include "runsheet/print/runsheet_statement_print.h"

#include "printing/paper_form_operations.h"

#include "text_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::Range;
using testing::TextLine;
using testing::TextRunDate;
using testing::TextStation;

// Joins the gtest fixture to TextStation, which supplies the printer, the message driver and the
// saving of run sheets. A test saves a run sheet first, then prints it, then reads back what
// reached the paper or the message list.
class StatementTest : public ::testing::Test, public TextStation {
protected:
    // Prints for the date the tests save under. The case that needs another date has to call
    // PrintRunsheetStatement itself, since the date is fixed here.
    bool print(std::int64_t runsheetNo = 41) { return PrintRunsheetStatement(place(), runsheetNo, TextRunDate()); }
};

// Takes plain strings, so the name and both addresses hold a value in a line built here. A line
// with a missing name or address has to be built as a TextLine with std::nullopt instead.
TextLine line(const char* origin, std::int64_t no, const char* name, const char* address1, const char* address2,
              int group) {
    return {origin, no, std::string(name), std::string(address1), std::string(address2), group};
}

// A party run sheet: a consignee of three lines, the last at a new address,
// and a consignee of one.
std::vector<TextLine> partyLines() {
    // The third line keeps the name and the group number but changes its origin and its first
    // address. It therefore prints as a ditto row followed by the changed address alone; ZENPUR,
    // the same as before, is not printed again.
    return {line("BLR", 1001, "RAVI TRADERS", "12 MAIN ROAD", "ZENPUR", 1),
            line("BLR", 1002, "RAVI TRADERS", "12 MAIN ROAD", "ZENPUR", 1),
            line("DEL", 100300, "RAVI TRADERS", "14 NEW STREET", "ZENPUR", 1),
            line("ZNP", 1004, "MEENA STORES", "3 MARKET ROAD", "NORTH ZENPUR", 2)};
}

TEST_F(StatementTest, ThePartyRunsheetPrintsItsGroupsRowByRowInTheLaserStyle) {
    saveRunsheet(41, TextRunDate(), "ScannerParty", partyLines());
    ASSERT_TRUE(print());

    // The left part of a row whose serial, number and origin cells are blank: 31 characters with
    // the two-blank margin. A consignee cell of 30 characters then puts the closing bar in column
    // 62.
    const std::string bar = "  |    |             |        |";
    const std::string rule = "  " + std::string(80, '-');
    std::vector<std::string> expected = testing::LaserPageHeading();
    for (const std::string& line : testing::LaserStatementHeading(41)) expected.push_back(line);
    // The serial numbers run on across groups, so MEENA STORES starts at 4, while the count row
    // starts afresh for each group, 3 and then 1. The total of 4 covers both.
    expected.insert(expected.end(), {
        bar + "                              |",
        bar + "                              |",
        bar + "                              |",
        "  |  1 |1001         |BLR     |RAVI TRADERS                  |",
        bar + "12 MAIN ROAD                  |",
        bar + "ZENPUR                        |",
        "  |  2 |1002         |BLR     | --do--                       |",
        "  |  3 |100300       |DEL     | --do--                       |",
        bar + "14 NEW STREET                 |",
        bar + "    No of Documents:    3         |",
        rule,
        bar + "                              |",
        bar + "                              |",
        bar + "                              |",
        "  |  4 |1004         |ZNP     |MEENA STORES                  |",
        bar + "3 MARKET ROAD                 |",
        bar + "NORTH ZENPUR                  |",
        bar + "    No of Documents:    1         |",
        rule,
        "",
        "  Total Documents        :    4",
        "",
        "  Delivered Documents    :",
        "",
        "  Non Delivery Documents :",
        "",
        "  Entered by             :    OPER7   at 05:30:05 PM",
        "",
        "",
        "",
        "",
        "            Verified by" + std::string(40, ' ') + "Staff Signature",
    });
    // The comparison covers the full list, so a row too many, too few or out of order fails as
    // well as a wrong one.
    EXPECT_THAT(joined(), ::testing::ElementsAreArray(expected));
    // The count row's closing bar stands in column 66.
    EXPECT_EQ(joined()[28].rfind('|'), 65u);
    EXPECT_TRUE(driver.messages().empty());
}


// What one printed page of a statement holds.
struct StatementPage {
    int pageNo = 0;
    bool headings = false;
    std::vector<int> serials;  // of the consignment and ditto rows
    std::vector<int> counts;   // of the count rows
    int total = -1;            // "Total Documents", -1 when not on the page

    // Compares the fields in full, so a serial on the wrong page or a total on two pages makes the
    // digests differ.
    friend bool operator==(const StatementPage&, const StatementPage&) = default;
    // gtest finds this through the argument's type and uses it in failure messages, which then
    // show readable page contents in place of raw bytes.
    friend void PrintTo(const StatementPage& p, std::ostream* os) {
        *os << "page " << p.pageNo << (p.headings ? " headed" : "") << " serials";
        for (int s : p.serials) *os << ' ' << s;
        *os << " counts";
        for (int c : p.counts) *os << ' ' << c;
        *os << " total " << p.total;
    }
};

// The label must be in the line, so callers look for a marker first. std::stoi skips the blanks
// before the number and stops at the first character that is not a digit: "No of Documents:    3
// |" gives 3. A blank after the label with no number would throw.
int numberAfter(const std::string& line, const std::string& label) {
    return std::stoi(line.substr(line.find(label) + label.size()));
}

// Rebuilds the digest from the printed text alone, one entry for each page, in page order. A field
// whose row is not found keeps its default, which is how a page without headings or totals shows
// up.
std::vector<StatementPage> statementSummary(const std::vector<std::vector<std::string>>& pages) {
    std::vector<StatementPage> result;
    for (const std::vector<std::string>& lines : pages) {
        StatementPage page;
        for (const std::string& l : lines) {
            if (l.find("Page No:") != std::string::npos) page.pageNo = numberAfter(l, "Page No:");
            if (l.find("S.No.|") != std::string::npos) page.headings = true;
            if (l.find("No of Documents:") != std::string::npos) page.counts.push_back(numberAfter(l, "Documents:"));
            if (l.find("Total Documents") != std::string::npos) page.total = numberAfter(l, ":");
            // Picks out rows that carry a serial. In "  |  1 |1001" the first bar is at index 2,
            // the serial in 3 to 5 and the next bar at 7; address, blank and count rows have
            // blanks in 3 to 5 and are passed over. The size test comes first because l[7] is
            // read. The positions include the laser margin, so a dot-matrix page would yield no
            // serials here.
            if (l.size() > 7 && l.compare(0, 3, "  |") == 0 && l[7] == '|' && l.substr(3, 3) != "   ")
                page.serials.push_back(std::stoi(l.substr(3, 3)));
        }
        result.push_back(page);
    }
    return result;
}

// Groups of one consignee each, of the sizes given, one group number apiece.
std::vector<TextLine> groups(std::initializer_list<int> sizes) {
    std::vector<TextLine> lines;
    int group = 0;
    for (int size : sizes) {
        ++group;
        for (const TextLine& l : TextStation::OneConsignee(size, 1000 * group, "PARTY " + std::to_string(group), group))
            lines.push_back(l);
    }
    return lines;
}

TEST_F(StatementTest, GroupsNearThePageFootAndGroupsOverThePageCheckFollowThePageRules) {
    struct Case {
        const char* name;
        std::vector<TextLine> lines;
        // The document count saved with the run sheet, when a case sets one. Only the 53-line case
        // does: it saves 50, and the total is still expected to be 53.
        std::optional<int> documents;
        std::vector<StatementPage> pages;
    };
    // The case names give the height used when the last group is due. A further group of one adds
    // 9 units (43 to 52), and a ditto row adds 1: first groups of 1, 2, 5 and 6 lines lead to 43,
    // 44, 47 and 48. A group due at 43 stays on the page and one due at 44 moves, so the first and
    // fourth cases hold the limit from both sides.
    const std::vector<Case> cases = {
        {"a new group at 44 units starts page 2", groups({2, 1, 1, 1, 1, 1}), {},
         {{1, true, Range(1, 6), {2, 1, 1, 1, 1}, -1}, {2, true, {7}, {1}, 7}}},
        {"a new group at 47 units starts page 2", groups({5, 1, 1, 1, 1, 1}), {},
         {{1, true, Range(1, 9), {5, 1, 1, 1, 1}, -1}, {2, true, {10}, {1}, 10}}},
        {"a new group at 48 units starts page 2", groups({6, 1, 1, 1, 1, 1}), {},
         {{1, true, Range(1, 10), {6, 1, 1, 1, 1}, -1}, {2, true, {11}, {1}, 11}}},
        {"a new group at 43 units stays, the next at 52 moves", groups({1, 1, 1, 1, 1, 1, 1}), {},
         {{1, true, Range(1, 6), {1, 1, 1, 1, 1, 1}, -1}, {2, true, {7}, {1}, 7}}},
        // The group goes on past the page check: its entry is repeated on the
        // next page and its count runs on, whatever its group number; a stale
        // count of 50 stops nothing.
        {"a group over the page check", TextStation::OneConsignee(53, 5001, "ONE PARTY", 4), 50,
         {{1, true, Range(1, 50), {}, -1}, {2, true, Range(51, 53), {53}, 53}}},
        // The group ends at the page check: its count opens the next page.
        {"a group ending at the page check", groups({50, 1}), {},
         {{1, true, Range(1, 50), {}, -1}, {2, true, {51}, {50, 1}, 51}}},
        // The last row reaches the page check: its group closes once, and
        // the totals go to a page of their own without column headings.
        {"the last row at the page check", TextStation::OneConsignee(50, 5001, "ONE PARTY", 1), {},
         {{1, true, Range(1, 50), {50}, -1}, {2, false, {}, {}, 50}}},
        {"a renamed consignee under the same group number", 
         {TextStation::OneConsignee(1, 7001, "FIRST NAME", 3)[0], TextStation::OneConsignee(1, 7002, "OTHER NAME", 3)[0]},
         {}, {{1, true, {1, 2}, {1, 1}, 2}}},
    };
    std::int64_t runsheetNo = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number is raised before it is used, so the cases save as 101, 102 and so on, and
        // none meets the lines of an earlier case in the shared database.
        saveRunsheet(++runsheetNo, TextRunDate(), "ScannerParty", c.lines, c.documents);
        ASSERT_TRUE(print(runsheetNo));
        EXPECT_THAT(statementSummary(printedPages()), ::testing::ElementsAreArray(c.pages));
        expectWholePagesThatFit();
    }
}


TEST_F(StatementTest, TheDotMatrixStyleBoxesTheSameRunsheetFromTheFirstColumn) {
    // The style has to be chosen before the print; the saved run sheet is the same one the laser
    // test uses.
    UseDotMatrixStyle();
    saveRunsheet(41, TextRunDate(), "ScannerParty", partyLines());
    ASSERT_TRUE(print());

    // The same cells without the two-blank margin, 29 characters. The count row's text is narrower
    // here, 30 characters up to its bar, so that bar lines up with the consignee cell's in column
    // 60, unlike in the laser style.
    const std::string bar = "|    |             |        |";
    const std::string rule(80, '-');
    const std::vector<std::string> expected = {
        "",
        std::string(60, ' ') + "Page No:    1",
        "",
        std::string(12, ' ') + "ZENPUR EXPRESS",
        "",
        std::string(16, ' ') + "ZENPUR",
        std::string(50, ' ') + "Phone No :0431-2400100",
        std::string(10, ' ') + "Runsheet Statement  - ZNP",
        "",
        "",
        "Area   : ANNA NAGAR",
        "         Runsheet No:  41",
        "",
        "Staff  : ST01",
        "         Date       :  14-Jan-2025",
        "",
        rule,
        "S.No.| C. No.      | Origin | Consignee Details            | Signature,Seal&Time",
        rule,
        bar + "                              |",
        bar + "                              |",
        bar + "                              |",
        "|  1 |1001         |BLR     |RAVI TRADERS                  |",
        bar + "12 MAIN ROAD                  |",
        bar + "ZENPUR                        |",
        "|  2 |1002         |BLR     | --do--                       |",
        "|  3 |100300       |DEL     | --do--                       |",
        bar + "14 NEW STREET                 |",
        bar + "  No of Documents:    3       |",
        rule,
    };
    // Without a margin an empty line puts nothing on the paper.
    std::vector<std::string> printedRows;
    for (const std::string& row : expected)
        if (!row.empty()) printedRows.push_back(row);
    const std::vector<std::string> lines = joined();
    // Has to stop the test when rows are lacking, since the next statement steps an iterator that
    // many places from the start. Only the rows down to the first group's rule are compared.
    ASSERT_GE(lines.size(), printedRows.size());
    EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(printedRows.size())),
                ::testing::ElementsAreArray(printedRows));
    // Every body row has its bars in columns 1, 6, 20, 29 and 60.
    for (std::size_t i = 12; i < 22; ++i) {
        std::vector<std::size_t> bars;
        for (std::size_t c = 0; c < lines[i].size(); ++c)
            if (lines[i][c] == '|') bars.push_back(c + 1);
        EXPECT_EQ(bars, (std::vector<std::size_t>{1, 6, 20, 29, 60})) << lines[i];
    }
    // The titles are in the dot-matrix printer's wide font, the body in its normal one.
    const auto printed = printer->lines(0, 0);
    // Row 1 is the ZENPUR EXPRESS title and row 15 the first consignment row, counted without the
    // empty lines.
    EXPECT_EQ(printed[1].font.name, "Draft 5cpi");
    EXPECT_EQ(printed[15].font.name, "Draft 10Cpi");
}


TEST_F(StatementTest, AMissingNameOrAddressPrintsBlankAndTheStatementGoesOn) {
    // The middle line has neither name nor address, and the third repeats the first consignee
    // under another group number. The three must stay separate groups: the third is neither a
    // ditto of the first nor counted with it.
    saveRunsheet(41, TextRunDate(), "ScannerParty",
                 {line("BLR", 1001, "RAVI TRADERS", "12 MAIN ROAD", "ZENPUR", 1),
                  TextLine{"BLR", 1002, std::nullopt, std::nullopt, std::nullopt, 2},
                  line("BLR", 1003, "RAVI TRADERS", "12 MAIN ROAD", "ZENPUR", 3)});
    ASSERT_TRUE(print());
    const std::vector<std::string> lines = joined();
    const auto at = std::find(lines.begin(), lines.end(), "  |  2 |1002         |BLR     |                              |");
    // Stops the test if the row is missing, because the next line reads the row after it. That row
    // shows that the missing address also leaves its cell blank.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "  |    |             |        |                              |");
    EXPECT_EQ(statementSummary(printedPages()), (std::vector<StatementPage>{{1, true, {1, 2, 3}, {1, 1, 1}, 3}}));
}

TEST_F(StatementTest, AFailedPrintIsToldAndLeavesNoJobOpenForTheNextPrint) {
    struct Case {
        const char* name;
        // Puts the station into the state the case needs. The cases share one station and run in
        // order: the second makes the printer available again after the first, and the third drops
        // a table for good, so it has to stay last.
        std::function<void(StatementTest&)> before;
        db::DateTime date;
        std::string prompt;  // the start of the message
        ui::MsgIcon icon;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"an unavailable printer", [](StatementTest& t) { t.printer->setAvailable(false); }, TextRunDate(),
         "Printer Not Connected Contact Ur Administrator", ui::MsgIcon::Information, "Zenpur Express"},
        {"a run sheet of another date", [](StatementTest& t) { t.printer->setAvailable(true); },
         db::DateTime::date(2025, 1, 15), "Runsheet Not exists", ui::MsgIcon::Information, "Zenpur Express"},
        {"a database failure inside the header",
         [](StatementTest&) { common::gMainConnection->execute("DROP TABLE Run_AreaMaster"); }, TextRunDate(),
         "-2147467259 : ", ui::MsgIcon::Critical, "Error"},
    };
    saveRunsheet(41, TextRunDate(), "ScannerParty", partyLines());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(*this);
        // The reply is set before printing because the message box comes up during the call.
        driver.answerDefault();
        EXPECT_FALSE(PrintRunsheetStatement(place(), 41, c.date));
        ASSERT_EQ(driver.messages().size(), 1u);
        const ui::MessageBox& box = driver.messages()[0].box;
        // rfind with position 0 matches only at the start, so this asks whether the prompt begins
        // with the expected text.
        EXPECT_EQ(box.prompt.rfind(c.prompt, 0), 0u) << box.prompt;
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, c.title);
        if (c.icon == ui::MsgIcon::Critical) {
            // The error's own text, then nine blanks.
            EXPECT_GT(box.prompt.size(), c.prompt.size() + 9);
            // The last nine characters must be blank and the one before them must not be, which
            // makes the padding exactly nine.
            EXPECT_EQ(box.prompt.substr(box.prompt.size() - 9), std::string(9, ' '));
            EXPECT_NE(box.prompt[box.prompt.size() - 10], ' ');
        }
        // A failed print must leave neither a finished job nor an open one; an open one would run
        // into whatever is printed next.
        EXPECT_TRUE(printer->jobs().empty());
        EXPECT_FALSE(printer->jobStarted());
        // Each case expects exactly one message, so the list is emptied before the next.
        driver.clearMessages();
    }
}

TEST_F(StatementTest, ThePrintAfterAnUnavailablePrinterIsWholeAndClean) {
    saveRunsheet(41, TextRunDate(), "ScannerParty", partyLines());
    printer->setAvailable(false);
    driver.answerDefault();
    EXPECT_FALSE(print());
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Printer Not Connected Contact Ur Administrator"});
    printer->setAvailable(true);
    // The failed print gave its form back; the caller selects it again for
    // the next one.
    EXPECT_EQ(printer->settings().formName, "");
    printing::SelectPaperForm(printers, kPrinter, "VKM3");
    ASSERT_TRUE(print());
    // The only job is the second print's; the failed attempt added none, and the digest below
    // shows that no rows of it were carried over.
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM3");
    EXPECT_EQ(statementSummary(printedPages()), (std::vector<StatementPage>{{1, true, {1, 2, 3, 4}, {3, 1}, 4}}));
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(StatementTest, ARunsheetWithoutLinesPrintsNothingAndSaysNothing) {
    saveRunsheet(41, TextRunDate(), "ScannerParty", {});
    // The result is false here as it is after a failure, so only the empty message list tells the
    // two apart.
    EXPECT_FALSE(print());
    EXPECT_TRUE(printer->jobs().empty());
    EXPECT_TRUE(driver.messages().empty());
}

} // namespace
} // namespace despatchly::runsheet
