// The area-wise cumulative report on paper, printed from the screen opened
// by the menu: page headers, body columns, page breaks with carried-over
// totals, the manifest kind, printer failures and the PDF printer.

#include "reports/runsheet/frm_run_area_cum_rpt.h"

#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "support/printable_area.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::FailingPrinter;
using testing::ReportStation;

// Tests add dated lines to the station they inherit, call printFrom to work the screen from menu
// to paper, then compare the pages, jobs or messages left behind. Within one test the lines and
// print jobs add up from print to print, so a test that prints in a loop looks at the last job.
// The helpers between the tests turn a printed line into columns, and whole sheets into a short
// summary that can be compared.
class AreaPrintTest : public ::testing::Test, public ReportStation {
protected:
    // Opens the screen from `item`, picks the date (and area), and prints.
    void printFrom(const char* item, const std::string& area = "") {
        // The whole visit runs inside the callback, while the screen is open; the test checks its
        // results after openFromMenu has returned.
        openFromMenu(item, "frmRunAreaCumRpt", [&](ui::Form&) {
            // Return accepts the date the screen already shows, so what is printed is the report
            // of Today().
            driver.press(ui::key::Return);
            // The focus after the date tells the two kinds apart: the run sheet kind goes on to
            // the area box, the manifest kind does not. One helper thus serves both menu commands.
            if (driver.focusedName() == "cboAreaName") {
                // With no area given the box is left as it stands and the report covers every
                // area.
                if (!area.empty()) driver.type(area);
                driver.press(ui::key::Return);
            } else {
                // The manifest kind enables Print from the grid only.
                driver.click("cmdShow");
                driver.press(ui::key::Return);
            }
            driver.click("cmdPrint");
            // Checked after every print, also one that failed or found no records: the screen must
            // come back to the date box, ready for another report.
            EXPECT_EQ(driver.focusedName(), "dtpDate");
        });
    }

    void areas(int count) {
        for (int i = 1; i <= count; ++i) addRunsheetLines(Today(), "AR" + std::to_string(100 + i), i % 3 + 1);
    }
};

using testing::blanks;

// A body line as the columns after the margin hold it: the serial in 13 to
// 15, the name in 19 to 43, the count in 46 to 50.
struct BodyColumns {
    // Kept as text with its blanks, not as numbers, so a value shifted by one column makes the
    // comparison fail.
    std::string serial, name, count;
    friend bool operator==(const BodyColumns&, const BodyColumns&) = default;
    // GoogleTest calls this when a comparison fails. The bars between the fields make leading and
    // trailing blanks visible.
    friend void PrintTo(const BodyColumns& b, std::ostream* os) {
        *os << "[" << b.serial << "|" << b.name << "|" << b.count << "]";
    }
};

// Cuts a line by 1-based columns counted after the margin. With a margin of 2, cut(13, 15) starts
// at index 2 + 13 - 1 = 14 and takes three characters, so the serial's last digit is at index 16.
BodyColumns columnsOf(const std::string& line, std::size_t margin) {
    // The padding lets a short or empty line be cut as well; substr throws when its start lies
    // past the end of the string.
    const std::string padded = line + blanks(60);
    auto cut = [&](int from, int to) {
        return padded.substr(margin + from - 1, static_cast<std::size_t>(to - from + 1));
    };
    // The gaps between the columns must be blank, so text running out of its column is reported
    // here with the whole line. These are EXPECT checks because an ASSERT returns without a value,
    // which a function returning BodyColumns does not allow.
    EXPECT_EQ(cut(1, 12), blanks(12)) << line;
    EXPECT_EQ(cut(16, 18), blanks(3)) << line;
    EXPECT_EQ(cut(44, 45), blanks(2)) << line;
    return {cut(13, 15), cut(19, 43), cut(46, 50)};
}

// Fills a name up to the 25 characters of columns 19 to 43. The name may not be longer than that,
// or the number of blanks falls below zero.
std::string name25(const std::string& name) { return name + blanks(25 - static_cast<int>(name.size())); }

// The areas are added as B07, A01, A02 and expected as A01, A02, B07, so the test also holds the
// report to sorting by name and numbering the sorted rows. The total is 2 + 1 + 3 = 6.
TEST_F(AreaPrintTest, TheLaserPageHoldsTheHeaderTheAreasTheTotalAndThePrintOutTime) {
    addRunsheetLines(Today(), "B07", 3);
    addRunsheetLines(Today(), "A01", 2);
    addRunsheetLines(Today(), "A02", 1);
    printFrom("mnuRunsheetCumulativeArea");
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM3");
    const std::string rule = blanks(12) + std::string(55, '-');
    const std::vector<std::string> header = {
        "",
        "",
        blanks(67) + "Page No  :  1",
        "",
        blanks(40) + "ZENPUR EXPRESS",  // (90 - 14) / 2 = 38 after the margin
        "",
        blanks(44) + "ZENPUR",
        blanks(58) + "Phone : 0431-2400200",
        blanks(22) + "RunSheet Area-Cumulative Report as on   14-Jan-2025",
        "",
        rule,
        blanks(13) + "Sl.No  Origin" + blanks(19) + "No.oF Documents",
        rule,
        "",
    };
    const std::vector<std::vector<std::string>> printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    const std::vector<std::string>& page = printed[0];
    // Fourteen header lines and seven more: three areas, a rule, the total, a rule and the time.
    // The test stops here on another size, since the lines below are read by index.
    ASSERT_EQ(page.size(), header.size() + 7);
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + static_cast<long>(header.size())), header);
    const BodyColumns expected[] = {{"  1", name25("A01"), "    2"},
                                    {"  2", name25("A02"), "    1"},
                                    {"  3", name25("B07"), "    3"}};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(columnsOf(page[header.size() + i], 2), expected[i]);
    EXPECT_EQ(page[header.size() + 3], rule);
    // The total line has no serial, and its label stands four characters into the name column,
    // while its count shares the column of the areas' counts.
    EXPECT_EQ(columnsOf(page[header.size() + 4], 2), (BodyColumns{"   ", name25("    Total No.of Docs"), "    6"}));
    EXPECT_EQ(page[header.size() + 5], rule);
    EXPECT_EQ(page[header.size() + 6], "  Print Out Time :  14-01-2025 10:00:00");
}

// A01 has documents of its own, but the page may hold only A02 and its 4, numbered from 1 and with
// a total of 4.
TEST_F(AreaPrintTest, OneAreaIsNamedInBoldInTheTitleInBothPrinterStyles) {
    addRunsheetLines(Today(), "A01", 2);
    addRunsheetLines(Today(), "A02", 4);
    struct Case {
        const char* style;
        void (*use)();
        std::vector<std::string> lines;
    };
    // The laser lines stand two characters further right than the dot-matrix body, 12 blanks
    // against 10 before the rule. Centring differs too: for the 14 letters of the first name it is
    // 2 + (90 - 14) / 2 = 40 blanks on the laser page and (40 - 14) / 2 = 13 on the other. The
    // laser title also has three blanks on each side of "For A02", the dot-matrix title one.
    const Case cases[] = {
        {"laser", &ReportStation::UseLaserStyle,
         {blanks(67) + "Page No  :  1", blanks(40) + "ZENPUR EXPRESS", blanks(44) + "ZENPUR",
          blanks(58) + "Phone : 0431-2400200",
          blanks(22) + "RunSheet Area-Cumulative Report   For A02   as on   14-Jan-2025",
          blanks(12) + std::string(55, '-'), blanks(13) + "Sl.No  Origin" + blanks(19) + "No.oF Documents",
          blanks(12) + std::string(55, '-'), blanks(16) + "1   A02" + blanks(28) + "4",
          blanks(12) + std::string(55, '-'), blanks(24) + "Total No.of Docs" + blanks(11) + "4",
          blanks(12) + std::string(55, '-'), "  Print Out Time :  14-01-2025 10:00:00"}},
        // Dot-matrix: no margin, centred in 40 characters; empty lines print nothing.
        {"dot-matrix", &ReportStation::UseDotMatrixStyle,
         {blanks(65) + "Page No  :  1", blanks(13) + "ZENPUR EXPRESS", blanks(17) + "ZENPUR",
          blanks(56) + "Phone : 0431-2400200", blanks(20) + "RunSheet Area-Cumulative Report For A02 as on 14-Jan-2025",
          blanks(10) + std::string(55, '-'), blanks(11) + "Sl.No  Origin" + blanks(19) + "No.oF Documents",
          blanks(10) + std::string(55, '-'), blanks(14) + "1   A02" + blanks(28) + "4",
          blanks(10) + std::string(55, '-'), blanks(22) + "Total No.of Docs" + blanks(11) + "4",
          blanks(10) + std::string(55, '-'), "Print Out Time :  14-01-2025 10:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The style is set before the screen is opened, so the print that follows uses it.
        c.use();
        printFrom("mnuRunsheetCumulativeArea", "A02");
        const std::vector<std::vector<std::string>> printed = pages();
        ASSERT_FALSE(printed.empty());
        std::vector<std::string> lines;
        // Empty lines are dropped so that one kind of list can describe both styles.
        for (const std::string& line : printed[0])
            if (!line.empty()) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        // Bold from "For " to the date's end, and only there.
        for (const gfx::PrintedText& text : gfx::textsOf(printer->jobs().back().pages[0])) {
            const std::size_t from = text.text.find_first_not_of(' ');
            // A text of blanks only has no first letter, and substr at npos would throw.
            if (from == std::string::npos) continue;
            // The title reaches the printer in several texts, so each is judged alone: bold if it
            // names the area or is just the date. The time line writes the date as 14-01-2025 and
            // does not match.
            const bool bold = text.text.find("For A02") != std::string::npos || text.text.substr(from) == "14-Jan-2025";
            EXPECT_EQ(text.font.bold, bold) << text.text;
        }
    }
}

// What a printed page of the run sheet kind carries.
struct PageSummary {
    int pageNo = 0;
    // The value -1 means that the page has no such line, which keeps a missing total apart from a
    // printed 0.
    int previousTotal = -1;
    std::vector<int> serials;
    int carriedOver = -1;
    int total = -1;
    bool printOutTime = false;
    friend bool operator==(const PageSummary&, const PageSummary&) = default;
    friend void PrintTo(const PageSummary& p, std::ostream* os) {
        *os << "page " << p.pageNo << " previous " << p.previousTotal << " serials " << p.serials.size() << " ("
            << (p.serials.empty() ? 0 : p.serials.front()) << ".." << (p.serials.empty() ? 0 : p.serials.back())
            << ") carried " << p.carriedOver << " total " << p.total << (p.printOutTime ? " time" : "");
    }
};

// A sheet the printer went on to because the text ran past the bottom is
// part of the page before.
std::vector<PageSummary> summaryOf(const std::vector<std::vector<std::string>>& sheets) {
    // Puts the sheets together into pages first, then reads each page line by line into its
    // summary.
    std::vector<std::vector<std::string>> pages;
    for (const std::vector<std::string>& sheet : sheets) {
        const bool headed =
            std::any_of(sheet.begin(), sheet.end(), [](const std::string& l) { return l.find("Page No") != l.npos; });
        // A first sheet without a header still starts a page, as there is none before it to add
        // to.
        if (headed || pages.empty())
            pages.push_back(sheet);
        else
            pages.back().insert(pages.back().end(), sheet.begin(), sheet.end());
    }
    std::vector<PageSummary> result;
    for (const std::vector<std::string>& lines : pages) {
        PageSummary page;
        for (const std::string& line : lines) {
            const std::string padded = line + blanks(60);
            // Index 47 is column 46 after the laser page's margin of 2, where the count begins.
            // The number is cut from every line, but used only by the branches for lines that have
            // a count.
            const int count = std::atoi(padded.substr(47, 5).c_str());
            // The label searched for is 11 characters long, so the number is read from just behind
            // it; atoi passes over the blank that is left.
            if (auto at = line.find("Page No  : "); at != std::string::npos)
                page.pageNo = std::atoi(line.c_str() + at + 11);
            else if (line.find("Previous Total") != std::string::npos) page.previousTotal = count;
            else if (line.find("Carried Over") != std::string::npos) page.carriedOver = count;
            else if (line.find("Total No.of Docs") != std::string::npos) page.total = count;
            else if (line.find("Print Out Time") != std::string::npos) page.printOutTime = true;
            else if (line.find("   AR") != std::string::npos)
                page.serials.push_back(std::atoi(padded.substr(14, 3).c_str()));
        }
        result.push_back(page);
    }
    return result;
}

// The serials a page shows when it starts at 1 and skips none.
std::vector<int> upTo(int n) {
    std::vector<int> numbers;
    for (int i = 1; i <= n; ++i) numbers.push_back(i);
    return numbers;
}

// AR101 ... get 2, 3, 1, 2, 3, 1 ... lines.
int documentsOf(int areas) {
    int total = 0;
    for (int i = 1; i <= areas; ++i) total += i % 3 + 1;
    return total;
}

// The 45th area ends the page even when no area follows it.
TEST_F(AreaPrintTest, FortyFiveAreasFillAPageAndTheNextCarriesThePreviousTotal) {
    struct Case {
        int areas;
        std::vector<PageSummary> pages;
    };
    // With 45 areas the first page carries over 90 and has neither total nor time; the second
    // repeats the 90 as previous total, lists no area and closes with 90. With 46 areas the second
    // page lists one more, numbered 1 again because serials restart on each page, and the total
    // grows by AR146's two documents to 92.
    const Case cases[] = {
        {44, {{1, -1, upTo(44), -1, documentsOf(44), true}}},
        {45, {{1, -1, upTo(45), documentsOf(45), -1, false}, {2, documentsOf(45), {}, -1, documentsOf(45), true}}},
        {46,
         {{1, -1, upTo(45), documentsOf(45), -1, false}, {2, documentsOf(45), {1}, -1, documentsOf(46), true}}},
    };
    // Counts on over the cases, so each adds only the areas the one before lacked: 44, then 1,
    // then 1. The cases must therefore stand in rising order.
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areas);
        for (; added < c.areas; ++added)
            addRunsheetLines(Today(), "AR" + std::to_string(101 + added), (added + 1) % 3 + 1);
        printFrom("mnuRunsheetCumulativeArea");
        EXPECT_EQ(summaryOf(pages()), c.pages);
        // A full page, carried-over block included, stands on its sheet.
        ASSERT_FALSE(printer->jobs().empty());
        // summaryOf joins a sheet without a header to the page before and so hides an overrun.
        // Comparing the number of sheets brings it out.
        EXPECT_EQ(printer->jobs().back().pages.size(), c.pages.size());
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
    }
}

// Statuses come sorted by name and without serials, indented like the total's label.
TEST_F(AreaPrintTest, TheManifestKindPrintsOnWithoutPageBreaksOrPrintOutTime) {
    addManifestLines(Today(), "OK", 3);
    addManifestLines(Today(), "MISROUTE", 2);
    printFrom("mnuManifestCumulativeRpt");
    const std::string rule = blanks(12) + std::string(55, '-');
    const std::vector<std::string> expected = {
        "", "", blanks(67) + "Page No  :  1", "", blanks(40) + "ZENPUR EXPRESS", "", blanks(44) + "ZENPUR",
        blanks(58) + "Phone : 0431-2400200",
        blanks(22) + "Incoming Manifest Cumulative Report as on   14-Jan-2025", "", rule,
        blanks(13) + "Sl.No  Status" + blanks(19) + "No.oF Documents", rule, "",
        blanks(24) + "MISROUTE" + blanks(19) + "2", blanks(24) + "OK" + blanks(25) + "3", rule,
        blanks(24) + "Total No.of Docs" + blanks(11) + "5", rule};
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], expected);

    // However many statuses: one header, no carried-over line, no time.
    for (int i = 0; i < 70; ++i) addManifestLines(Today(), "S" + std::to_string(100 + i), 1);
    printFrom("mnuManifestCumulativeRpt");
    // Each line found adds 1, as a true comparison counts as 1. The statuses S100 to S169 are all
    // matched by "S1", while OK and MISROUTE from the first print are not, which leaves 70.
    int headers = 0, statuses = 0;
    const std::vector<std::vector<std::string>> long_ = pages();
    for (const auto& page : long_)
        for (const std::string& line : page) {
            headers += line.find("Page No") != std::string::npos;
            statuses += line.find("    S1") != std::string::npos;
            EXPECT_EQ(line.find("Carried Over"), std::string::npos);
            EXPECT_EQ(line.find("Print Out Time"), std::string::npos);
        }
    // Seventy-two statuses are more than the 45 lines that fill a run sheet page, yet the header
    // is not repeated.
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(statuses, 70);
}

TEST_F(AreaPrintTest, NothingToPrintSaysRecordsNotFound) {
    // These lines are dated the day before, so the date the screen prints has none.
    addRunsheetLines(Today() - days{1}, "A01", 2);
    // The answer is given beforehand, because the message comes up while printFrom is still
    // running.
    driver.answerDefault();
    printFrom("mnuRunsheetCumulativeArea");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records not found"});
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(AreaPrintTest, PrinterFailuresAreToldTheJobIsThrownAwayAndTheNextPrintIsClean) {
    // The station's printer list takes ownership. The reference is cast back to the failing type
    // so that the test can set its failure later.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    addRunsheetLines(Today(), "A01", 2);
    struct Case {
        const char* name;
        gfx::PrintError failure;
        // Empty where the user is told nothing.
        std::optional<ui::MessageBox> told;
    };
    const std::string notConnected = "Printer Not Connected. Please Contact Your Administrator.";
    // Errors 482 and 484 give the same fixed message in place of the printer's own text. Error 396
    // passes in silence, and another error shows its own text under a different title.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Counter Printer is not available", 482),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}},
        {"484", gfx::PrintError::notAvailable("Counter Printer is not available", 484),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}},
        {"396", gfx::PrintError::insidePage("Orientation"), std::nullopt},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         ui::MessageBox{"Invalid property value", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Kimbrelo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        if (c.told) driver.answerDefault();
        printFrom("mnuRunsheetCumulativeArea");
        if (c.told) {
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.told->prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, c.told->icon);
            EXPECT_EQ(driver.messages()[0].box.title, c.told->title);
        } else {
            EXPECT_TRUE(driver.messages().empty());
        }
        // The messages would otherwise add up, and the next case expects exactly one or none.
        driver.clearMessages();
        // The job may be neither left open nor kept, or its pages would mix with those of the next
        // print.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
    // The same printer works again from here. Exactly one job of one page shows that the failed
    // prints left nothing behind.
    failing.failure.reset();
    printFrom("mnuRunsheetCumulativeArea");
    ASSERT_EQ(failing.jobs().size(), 1u);
    EXPECT_EQ(failing.jobs()[0].pages.size(), 1u);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(AreaPrintTest, OnThePdfPrinterTheReportIsASoundPdfWithItsColumnsInLine) {
    // Counts of one, two and three digits, and names of different lengths, show whether counts
    // align on the right and names on the left.
    addRunsheetLines(Today(), "A01", 2);
    addRunsheetLines(Today(), "B07", 12);
    addRunsheetLines(Today(), "CHENNAI-C1", 101);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printFrom("mnuRunsheetCumulativeArea");
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts at a value other than 0, so the check passes only if the run reports success.
    int status = -1;
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // The fixed character width turns positions on the page into character offsets, which makes
    // the rows comparable.
    const std::string text = gfx::tools::run("pdftotext -layout -fixed 6 " + gfx::tools::quote(pdf) + " -");
    // The body lines and the total line have their counts' last digits in
    // one column, their names' first letters in another.
    std::istringstream rows(text);
    std::vector<std::size_t> nameAt, countEnd;
    for (std::string row; std::getline(rows, row);) {
        for (const char* name : {"A01", "B07", "CHENNAI-C1", "Total No.of Docs"}) {
            const auto at = row.find(name);
            if (at == std::string::npos) continue;
            // The total's label is indented by four characters, so its start is moved back to
            // where the names begin.
            nameAt.push_back(std::string(name) == "Total No.of Docs" ? at - 4 : at);
            countEnd.push_back(row.find_last_not_of(' '));
        }
    }
    // Three areas and the total, each found once; the loop below relies on there being four.
    ASSERT_EQ(nameAt.size(), 4u) << text;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(nameAt[i], nameAt[0]) << text;
        EXPECT_EQ(countEnd[i], countEnd[0]) << text;
    }
    // The total of the three areas, 2 + 12 + 101.
    EXPECT_NE(text.find("115"), std::string::npos) << text;
}

} // namespace
} // namespace despatchly::reports
