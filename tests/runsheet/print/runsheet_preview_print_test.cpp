// "&Print" of the run sheet preview: the paper form, the print each mode and
// page range leads to, the statement from a later page and its pre-printed
// variant, and the printer errors.

#include "preview_station.h"
#include "support/printable_area.h"

#include "platform/ui/application.h"
#include "runsheet/print/statement_from_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace despatchly::runsheet {
namespace {

using namespace common;
using testing::PreviewStation;
using testing::TextLine;
using testing::TextRunDate;

// Drives the preview's page options and "&Print" as a user would, then checks the job's form, its
// rows and the state of the window. The fixture saves party run sheet 53, with 18 consignments on
// two preview pages, and scanner run sheet 54 with eleven. What a test does in the preview goes
// into a lambda that runs while the window is open; the printed lines are mostly read after it has
// closed. Two tests call the statement functions directly with the preview's grid.
constexpr int kA4 = 9;

// Consignee k gets the numbers 1000 + 10k and the one after it: k = 6 is PARTY F with 1060 and
// 1061, serials 11 and 12. Preview page 2 starts at serial 12, so the page break falls between the
// two consignments of one consignee.
std::vector<TextLine> NineConsigneesOfTwo() {
    std::vector<TextLine> lines;
    for (int k = 1; k <= 9; ++k)
        for (int i = 0; i < 2; ++i)
            lines.push_back({"BLR", 1000 + 10 * k + i, std::string("PARTY ") + char('A' + k - 1),
                             std::string("1 MAIN ROAD"), std::string("ZENPUR"), k});
    return lines;
}

// Compares only the beginning of a line, so the expected texts can leave out the columns further
// right.
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// The first consignment row printed: its serial cell.
std::string FirstSerialRow(const std::vector<std::string>& lines) {
    // The serial is set right in columns 3 to 5, so column 5 holds a digit for "  1" as well as "
    // 12". The cast is needed because std::isdigit is undefined for negative char values.
    for (const std::string& line : lines)
        if (line.size() > 8 && line.rfind("  |", 0) == 0 && std::isdigit(static_cast<unsigned char>(line[5])))
            return line;
    // An empty result matches no marker, so a print without consignment rows fails the comparison.
    return {};
}

class PreviewPrintTest : public ::testing::Test, public PreviewStation {
protected:
    PreviewPrintTest() {
        saveRunsheet(53, TextRunDate(), "ScannerParty", NineConsigneesOfTwo());
        saveRunsheet(54, TextRunDate(), "Scanner", Singles(11, 2001));
    }

    // "&All Pages" (no pages) or "&Selected Page" from `start` to `end`,
    // then "&Print".
    void print(const std::string& start = {}, const std::string& end = {}) {
        // Return on an option button moves the focus on, so the start page is typed without
        // focusing its box. The end box is emptied first so that it holds nothing but the typed
        // page.
        if (start.empty()) {
            driver.focus("optAllPages");
            driver.press(ui::key::Return);
        } else {
            driver.focus("optSelectPage");
            driver.press(ui::key::Return);
            driver.type(start);
            driver.press(ui::key::Return);
            driver.get<ui::TextBox>("txtEdPgNo").setText("");
            driver.type(end);
            driver.press(ui::key::Return);
        }
        // The focus reaches the button only after the pages have been taken, so this check comes
        // before the click.
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
    }
};

TEST_F(PreviewPrintTest, EachModeAndRangePrintsItsPrintOnTheVkm3Form) {
    struct Case {
        const char* what;
        const char* item;
        std::int64_t runsheetNo;
        const char* start;
        const char* end;
        const char* marker; // a line the print begins with
    };
    // The markers tell similar prints apart: the full statement has "|1010" right after the bar,
    // while the statement from a page has a blank there, "| 1010". Pages 1 to 2 are all of run
    // sheet 53, so that range gives the full statement.
    const Case cases[] = {
        {"party, all pages: the statement", "mnuReprint", 53, "", "", "  |  1 |1010"},
        {"party, every page: the statement", "mnuReprint", 53, "1", "2", "  |  1 |1010"},
        {"party, from page 2", "mnuReprint", 53, "2", "2", "  | 12 | 1061"},
        {"party, page 1 only", "mnuReprint", 53, "1", "1", "  |  1 | 1010"},
        {"scanner, all pages: the plain list", "mnuScannerReprint", 54, "", "", "  |  1 |2001"},
        {"scanner, a range: the plain list", "mnuScannerReprint", 54, "1", "1", "  |  1 |2001"},
        {"pickup centre, all pages: the local manifest", "mnu_RunsheetPickupCenterReprint", 54, "", "",
         "LOCAL MANIFEST"},
        {"pickup centre, a range: the local manifest", "mnu_RunsheetPickupCenterReprint", 54, "1", "1",
         "LOCAL MANIFEST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from A4, so VKM3 on the finished job is the print's own choice.
        printer->setPaperSize(kA4);
        const std::size_t jobs = printer->jobs().size();
        preview(c.item, c.runsheetNo, [&](frmRunsheetReport& window) {
            // The preview is moved off its first page so that row 3 and page "1" afterwards show
            // that printing took it back there.
            driver.click("cmdNext");
            print(c.start, c.end);
            EXPECT_EQ(window.msgGrid.row(), 3);
            EXPECT_EQ(window.lblPageNoValue.caption(), "1");
            EXPECT_EQ(window.txtStPgNo.text(), "");
            EXPECT_EQ(window.txtEdPgNo.text(), "");
            EXPECT_FALSE(window.cmdPrint.enabled());
            EXPECT_EQ(driver.focusedName(), "msgGrid");
        });
        ASSERT_EQ(printer->jobs().size(), jobs + 1);
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        // Every sheet is one of the print's pages, and its lines fit it.
        EXPECT_EQ(printer->jobs().back().pages.size(), printedPages().size());
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
        const std::vector<std::string> lines = joined();
        // The manifest title stands in the middle of its line and is looked for anywhere in it;
        // the other markers must begin the first consignment row.
        const bool manifest = std::string(c.marker) == "LOCAL MANIFEST";
        if (manifest) {
            EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
                return line.find("LOCAL MANIFEST") != std::string::npos;
            }));
        } else {
            EXPECT_EQ(FirstSerialRow(lines).rfind(c.marker, 0), 0u) << FirstSerialRow(lines);
        }
    }
}

TEST_F(PreviewPrintTest, TheStatementFromPageTwoStartsWithThePagesFirstSerialAndEndsWithTheTotals) {
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        // Ties the print to the screen: the first serial of page 2 in the grid is the one the
        // printed statement has to start with.
        EXPECT_EQ(window.msgGrid.textMatrix(59, 0), " 12");
        print("2", "2");
    });
    const std::vector<std::string> lines = joined();
    // Serial 12 is PARTY F's second consignment, yet it carries the name because it is the first
    // row printed. Serial 18 follows its own consignee's first row and gets "--do--".
    EXPECT_TRUE(HasLineStarting(lines, "  | 12 | 1061        |BLR     |PARTY F"));
    EXPECT_TRUE(HasLineStarting(lines, "  | 18 | 1091        |BLR     | --do--"));
    EXPECT_FALSE(HasLineStarting(lines, "  | 11 |"));
    // The total counts the whole run sheet, not the seven rows from 12 to 18 printed here.
    EXPECT_TRUE(HasLineStarting(lines, "  Total Documents        :    18"));
    EXPECT_TRUE(HasLineStarting(lines, "  Delivered Documents    :          Non Dely Documents :"));
    EXPECT_TRUE(HasLineStarting(lines, "  Entered By             :     OPER7  at 14-Jan-2025 05:30:05 PM"));
    EXPECT_EQ(lines.back(), "            Verified by" + std::string(40, ' ') + "Staff Signature");
}

TEST_F(PreviewPrintTest, ARunsheetShownFromEditPrintsNothing) {
    gMainOffice = true;
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7001 WHERE RunsheetNo = 53");
    driver.answerDefault(); // display only
    select("mnuRunsheetEdit", {"53"}, [&](frmRunsheetReport& window) {
        // Shows that the preview was filled, so the missing job is not due to an empty grid.
        EXPECT_EQ(window.PageCount(), 2);
        EXPECT_EQ(PreviewStation::Details(window, 4), "PARTY A");
        print();
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(PreviewPrintTest, APrinterErrorIsToldAndLeavesThePagesAsTyped) {
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        // The printer is switched off only after the preview has opened, so the print is the first
        // to meet the error.
        printer->setAvailable(false);
        driver.answerDefault();
        print("2", "2");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected Contact ur Admininstrator");
        EXPECT_EQ(driver.messages()[0].box.title, "Printer Error");
        // A print that succeeds empties the page boxes; after an error the typed page stays.
        EXPECT_EQ(window.txtStPgNo.text(), "2");
        EXPECT_FALSE(window.cmdPrint.enabled());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(PreviewPrintTest, APageWithoutAConsignmentPrintsNothing) {
    // One consignment fills only the first page, so page 2 has no serial to start from.
    saveRunsheet(55, TextRunDate(), "ScannerParty", {{"BLR", 1001, std::string("A"), {}, {}, 1}});
    gSelectedRunsheetNo = 55;
    preview("mnuReprint", 55, [&](frmRunsheetReport& window) {
        printing::TextPrint out(printers.current(), printing::StationTextPrintStyle());
        driver.answerDefault();
        // Called directly with page 2 as start and end. It must return false after its message and
        // leave no job behind, which is why no endDoc() follows.
        EXPECT_FALSE(PrintStatementFromPage(app, out, {window.msgGrid, 2, 2, "OPER7", ""}));
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{NoConsignmentOnPageMessage(2)});
    });
    EXPECT_TRUE(printer->jobs().empty());
}

// A run sheet shown from the edit screen prints nothing; the form the print
// chose is given back, so the next print that chooses none is on the
// printer's own paper.
TEST_F(PreviewPrintTest, APrintOfNothingLeavesThePrinterOnItsOwnPaper) {
    gMainOffice = true;
    gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7001 WHERE RunsheetNo = 53");
    printer->print("the print before, which gives the station's form back");
    printer->endDoc();
    ASSERT_EQ(printer->settings().formName, "");
    driver.answerDefault(); // display only
    select("mnuRunsheetEdit", {"53"}, [&](frmRunsheetReport&) { print(); });
    // The one job is the print made at the start of the test.
    ASSERT_EQ(printer->jobs().size(), 1u) << "the run sheet printed nothing";
    testing::ExpectNextPrintOnOwnPaper(*printer);
}

TEST_F(PreviewPrintTest, ThePreprintedVariantPrintsTheSameRowsWithoutBorders) {
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        printing::TextPrint out(printers.current(), printing::StationTextPrintStyle());
        ASSERT_TRUE(PrintStatementFromPagePreprint(app, out, {window.msgGrid, 2, 2, " OPER7 ", "2025-01-14 17:30:05"}));
        // The statement function leaves the job open, so the caller ends it before the pages can
        // be read.
        out.endDoc();
    });
    const std::vector<std::string> lines = joined();
    EXPECT_TRUE(HasLineStarting(lines, "    12  BLR     1061           PARTY F"));
    EXPECT_TRUE(HasLineStarting(lines, "    14  BLR     1071           --do--"));
    EXPECT_TRUE(HasLineStarting(lines, std::string(2 + 29, ' ') + "1 MAIN ROAD"));
    // Each consignee's block closes with its own count, two for the consignees saved here.
    EXPECT_TRUE(HasLineStarting(lines, std::string(2 + 28, ' ') + "  No of Documents:    2"));
    EXPECT_TRUE(HasLineStarting(lines, "  " + std::string(70, '-')));
    EXPECT_FALSE(
        std::ranges::any_of(lines, [](const std::string& line) { return line.find('|') != std::string::npos; }));
    // The signature line has 20 blanks between its texts, against 40 in the bordered statement.
    EXPECT_EQ(lines.back(), "            Verified by" + std::string(20, ' ') + "Staff Signature");
}

} // namespace
} // namespace despatchly::runsheet
