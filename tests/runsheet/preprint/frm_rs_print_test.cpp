// The print of a saved run sheet on pre-printed stationery from a barcode
// DRS number, through "Runsheet Print - Preprint": the proposal, the number
// box's checks, the run sheet look-up, and the printed pages with what they
// write back.

#include "runsheet/preprint/frm_rs_print.h"

#include "common/lookup_window.h"
#include "preprint_station.h"
#include "support/printable_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using ::testing::ElementsAre;
using common::gMainConnection;

// Two blanks lead the dash rule; the other summary rows expected below carry the same two blanks
// inside their literals.
const std::string kMargin = "  ";

// Drives the print screen through its controls alone. Every answer to a prompt and every handler
// for a window is queued before the click that needs it, because the click runs the whole exchange
// before it returns. The tests then read the printed pages, the page and number stamped on each
// line, and this PC's current number.
class RSPrintTest : public PreprintTest {
protected:
    // The look-up lists the rows it is given; the user takes row `pick`.
    // Gives the run sheet numbers listed (none when no window opened).
    std::vector<std::string> Find(int pick = 0) {
        // Filled from inside the handler through a reference. That works because the look-up is
        // modal: the click on cmdFind comes back after the handler has run. When no window opens,
        // the handler is not called and the list stays empty.
        std::vector<std::string> listed;
        driver.onModal("frmHelp3", [&, pick](ui::Form& form) {
            auto& help = dynamic_cast<common::LookupWindow&>(form);
            for (int row = 0; row < help.Grid.rowCount(); ++row) listed.push_back(help.Grid.cellText(row, 0));
            // The rows are copied before this double-click, since taking a row ends the look-up.
            driver.dblClickCell("Grid", pick, 0);
        });
        driver.click("cmdFind");
        return listed;
    }
    std::string Box() { return driver.get<ui::TextBox>("txtRSNo").text(); }
    // Leaves the text without Enter, so the check that Enter starts has not run yet. The box is
    // emptied first because New may have put a proposal there, which the typed text would
    // otherwise mix with.
    void Type(const std::string& typed) {
        driver.focus("txtRSNo");
        driver.get<ui::TextBox>("txtRSNo").setText("");
        driver.type(typed);
    }
    void Enter(const std::string& typed) {
        Type(typed);
        driver.press(ui::key::Return);
    }
    // New, the first run sheet of the look-up and Print answered Yes, with
    // `told` messages after the question; the prompts shown.
    std::vector<std::string> PrintFromProposal(int told = 0) {
        // New comes first because it opens the boxes and proposes the number; Find then chooses
        // the run sheet. Print needs both.
        driver.click("cmdNew");
        Find();
        // Answers are used up in the order the prompts appear: first the Yes to the question, then
        // one default answer for each message counted in `told`.
        driver.answer(ui::MsgResult::Yes);
        for (int i = 0; i < told; ++i) driver.answerDefault();
        driver.click("cmdPrint");
        return takePrompts();
    }
    // Prints the run sheet through the screen from the proposal.
    void PrintThroughMenu() {
        // The prompts that PrintFromProposal returns are dropped here, which also clears them for
        // the caller's next check.
        ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) { PrintFromProposal(); });
    }
};

TEST_F(RSPrintTest, AFirstPrintNumbersThePagesFromTheProposalAndMovesThisPcOn) {
    // With 7000 as the current number the next sheet is 7001. Forty lines at 18 a page need three
    // sheets, 18 + 18 + 4, so the print uses 7001 to 7003.
    AddSeries(7000, 7500);
    SetCurrent(7000);
    SaveRunsheet(12, 40);
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Runsheet Print - Preprint form");
        // Until New is pressed the screen takes no input; the same four controls must be closed
        // again after the print.
        for (const char* closed : {"txtRSNo", "cmdFind", "cmdPrint", "dtpRSDate"})
            EXPECT_FALSE(form.get<ui::Control>(closed).enabled()) << closed;
        driver.click("cmdNew");
        EXPECT_EQ(Box(), "7001");
        EXPECT_EQ(driver.focusedName(), "cmdFind");
        EXPECT_THAT(Find(), ElementsAre("12"));
        EXPECT_EQ(driver.get<ui::TextBox>("txtRunsheetNo").text(), "12");
        EXPECT_EQ(driver.get<ui::TextBox>("txtAreaName").text(), "ANNA NAGAR");
        EXPECT_EQ(driver.get<ui::TextBox>("txtRSType").text(), "Scanner");
        EXPECT_EQ(driver.get<ui::TextBox>("txtContactName").text(), "RAVI KUMAR");
        EXPECT_EQ(driver.get<ui::TextBox>("txtMobileNo").text(), "9800000001");
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdPrint");
        // The question alone: a successful print gives no message of its own.
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Do You Want to Print"});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        for (const char* closed : {"txtRSNo", "cmdFind", "cmdPrint", "dtpRSDate"})
            EXPECT_FALSE(form.get<ui::Control>(closed).enabled()) << closed;

        // The printed run sheet is no longer offered, and this PC's next
        // sheet is proposed.
        driver.click("cmdNew");
        // Three sheets went out from 7001, so the current number is 7003 and the proposal one
        // above it.
        EXPECT_EQ(Box(), "7004");
        EXPECT_TRUE(Find().empty());
    });

    ASSERT_EQ(printer->jobs().size(), 1u);
    // The local hides the fixture's pages() from its own initialiser on, hence the this->.
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 3u);
    // The left field is 30 columns wide: ST01 takes 4 and 26 blanks, ANNA NAGAR takes 10 and 20
    // blanks. After 8 blanks in front and 21 behind, the date and the run sheet number both start
    // at column 59, counted from 0.
    const std::string staffRow = "        ST01" + std::string(26 + 21, ' ') + "14-Jan-2025";
    const std::string areaRow = "        ANNA NAGAR" + std::string(20 + 21, ' ') + "12";
    // The sheet number and the page number change from page to page; the rest of this row stays
    // the same. The page number is right-aligned in four columns.
    const std::string numberRow = "        ZNP" + std::string(7, ' ') + "7001" + std::string(7 + 2 + 32, ' ') + "   1";
    EXPECT_THAT(std::vector<std::string>(pages[0].begin(), pages[0].begin() + 6),
                ElementsAre(staffRow, areaRow, numberRow, "", "     1  BLR  12001          CONSIGNEE 12001",
                            "     2  BLR  12002          CONSIGNEE 12002"));
    // Four header rows and 18 lines, nothing more: a page that is not the last carries no summary.
    EXPECT_EQ(pages[0].size(), 4u + 18u);
    EXPECT_EQ(pages[1][2], "        ZNP       7002" + std::string(41, ' ') + "   2");
    EXPECT_EQ(pages[1][4], "    19  BLR  12019          CONSIGNEE 12019");
    // The header is skipped. What follows is the 4 remaining lines and the long summary of 9 rows,
    // blank rows included.
    EXPECT_THAT(std::vector<std::string>(pages[2].begin() + 4, pages[2].end()),
                ElementsAre("    37  BLR  12037          CONSIGNEE 12037", "    38  BLR  12038          CONSIGNEE 12038",
                            "    39  BLR  12039          CONSIGNEE 12039", "    40  BLR  12040          CONSIGNEE 12040",
                            kMargin + std::string(70, '-'), "  Total Documents        :    40", "",
                            "  Delivered Documents    :" + std::string(20, ' ') + "Non Dely Documents:", "",
                            "  Entered by             :    OPER1  at 17:30:05", "", "",
                            "  " + std::string(10, ' ') + "Verified by" + std::string(20, ' ') + "Staff Signature"));

    // The header from 780 twips down; the lines 650 twips apart, the first
    // 650 twips under the header; the number and the total in bold.
    const auto rows = printer->lines(0, 0);
    EXPECT_DOUBLE_EQ(rows[0].y, 780);
    // Header rows stand one text height plus 80 twips apart. Taking the 80 off gives the text
    // height from the print itself, so the next check does not depend on the font's size.
    const double line = rows[1].y - rows[0].y - 80;
    EXPECT_DOUBLE_EQ(rows[4].y - rows[3].y, line + 650);
    // Eighteen lines have 17 gaps between them, 11050 twips from the first to the last.
    EXPECT_DOUBLE_EQ(rows[21].y - rows[4].y, 17 * 650);
    // Looks at the single pieces of text rather than whole rows, because one row mixes bold and
    // plain pieces.
    for (const gfx::PrintedText& t : gfx::textsOf(printer->jobs()[0].pages[2])) {
        const std::size_t from = t.text.find_first_not_of(' '), to = t.text.find_last_not_of(' ');
        // A piece of blanks alone has no first character to cut from, and substr would throw on
        // npos; it counts as empty.
        const std::string shown = from == std::string::npos ? "" : t.text.substr(from, to - from + 1);
        // The total is compared as a whole piece, since "40" also occurs inside the last
        // consignment line, which must be plain.
        const bool boldPart = shown.find("7003") != std::string::npos || shown == "40" ||
                              shown.find("OPER1") != std::string::npos;
        // Only pieces whose weight is known here are checked; the others are passed over.
        if (boldPart || t.text.find("ZNP") != std::string::npos || t.text.find("CONSIGNEE") != std::string::npos) {
            EXPECT_EQ(t.font.bold, boldPart) << t.text;
        }
    }

    // Each line holds the page it was printed on and that page's sheet number, 40 stamps in all.
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(18, 2, 7002), Repeat(4, 3, 7003)}));
    EXPECT_EQ(Current(), 7003);
}

// Run sheets around the page boundary. The number this PC moves on to must match the pages that
// came out, and the form of the summary depends on how many lines the last page holds.
TEST_F(RSPrintTest, OnlyPrintedSheetsAreRegisteredAndAShortLastPageGetsTheShortSummary) {
    struct Case {
        int lines;
        std::size_t pages;
        std::int64_t current;
        std::size_t summaryRows;  // after the last consignment line
    };
    AddSeries(7000, 7500);
    // 36 lines fill two pages exactly and must not use up a third number. With 35 or 34 lines the
    // last page holds 17 or 16 and gets the short summary of 4 rows; a full page, or a single line
    // on page 3, gets the long one of 9.
    for (const Case& c : {Case{36, 2, 7002, 9}, Case{35, 2, 7002, 4}, Case{34, 2, 7002, 4}, Case{37, 3, 7003, 9}}) {
        SCOPED_TRACE(c.lines);
        // Both tables are emptied so that run sheet 12 can be saved again and the sheet numbers of
        // the case before are free once more.
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        gMainConnection->execute("DELETE FROM RunsheetMaster");
        SetCurrent(7000);
        SaveRunsheet(12, c.lines);
        PrintThroughMenu();
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), c.pages);
        // Gives 1 to 18, where a plain remainder would give 0 for a full page: 36 lines give 35 %
        // 18 + 1 = 18, and 37 give 1.
        const int lastPageLines = (c.lines - 1) % 18 + 1;
        ASSERT_EQ(pages.back().size(), 4 + lastPageLines + c.summaryRows);
        // The first row after the lines tells the two summaries apart: the long one opens with the
        // dash rule, the short one directly with the total.
        EXPECT_EQ(pages.back()[4 + lastPageLines], c.summaryRows == 9 ? kMargin + std::string(70, '-')
                                                                       : "  Total Documents        :    " +
                                                                             std::to_string(c.lines));
        EXPECT_EQ(Current(), c.current);
    }
}

// A name is compared with that of the line before it on the same page, and a repeat is printed as
// a ditto mark. The 3 + 16 lines are one more than a page holds, so the last line shows what a
// page break does.
TEST_F(RSPrintTest, APartyRunsheetPrintsNamesInProperCaseWithDittoMarks) {
    AddSeries(7000, 7500);
    SetCurrent(7000);
    std::vector<TextLine> lines = TextStation::OneConsignee(3, 1001, "RAVI TRADERS", 1);
    // Differs from its neighbours in case alone, and must still count as the same consignee.
    lines[1].consignee = "ravi traders";
    const auto shah = TextStation::OneConsignee(16, 2001, "SHAH & co", 2);
    lines.insert(lines.end(), shah.begin(), shah.end());
    lines[4].consignee.reset();  // no name: an empty field, the next line compared with an empty name
    lines[5].consignee = "";
    SaveRunsheet(12, lines, "ScannerParty");
    PrintThroughMenu();
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 2u);
    auto name = [&](std::size_t page, std::size_t row) {
        const std::string& line = pages[page][4 + row];
        // The name starts at column 28. A line without one may end before that, where substr would
        // throw, so it is taken as an empty name.
        return line.size() > 28 ? line.substr(28) : std::string();
    };
    EXPECT_EQ(name(0, 0), "Ravi Traders");
    EXPECT_EQ(name(0, 1), "   --do--");
    EXPECT_EQ(name(0, 2), "   --do--");
    EXPECT_EQ(name(0, 3), "Shah & Co");
    EXPECT_EQ(name(0, 4), "");
    // An empty name after a missing one counts as a repeat and gets the mark.
    EXPECT_EQ(name(0, 5), "   --do--");
    // The same consignee as row 3, yet printed in full, because the line directly before it has no
    // name.
    EXPECT_EQ(name(0, 6), "Shah & Co");
    EXPECT_EQ(name(0, 17), "   --do--");
    // A new page names its consignee in full once.
    EXPECT_EQ(name(1, 0), "Shah & Co");
    // The header of the ditto print leaves no further gap under itself.
    const auto rows = printer->lines(0, 0);
    EXPECT_DOUBLE_EQ(rows[4].y - rows[3].y, rows[1].y - rows[0].y - 80 + 650);
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(1, 2, 7002)}));
}

// New proposes the current number plus one, provided this PC saved a run sheet today and that
// number lies in a live series before its last. Otherwise the box stays empty for typing.
TEST_F(RSPrintTest, TheProposalFollowsThisPcsNumberInItsSeries) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> current;
        bool savedToday;
        std::string box;
        std::vector<std::string> prompts;
        std::string focus;
    };
    AddSeries(901, 1001);
    AddSeries(2000, 2100, true);
    // What is left is counted from the proposed number to the series' end: 1001 - 991 = 10 brings
    // the warning, 1001 - 990 = 11 does not. From 1000 the next number would be 1001, the end
    // itself, and it is not proposed.
    const std::vector<Case> cases = {
        {"ten left: proposed with the warning", 990, true, "991", {"Please Enter New BarCode From & To DRS No"}, "cmdNew"},
        {"eleven left: proposed", 989, true, "990", {}, "cmdFind"},
        {"the series' last number is typed", 1000, true, "", {}, "cmdNew"},
        {"no run sheet of this PC today", 989, false, "", {}, "txtRSNo"},
        {"a PC without a row", std::nullopt, true, "", {}, "txtRSNo"},
        {"the next number only in a retired series", 2005, true, "", {}, "txtRSNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gMainConnection->execute("DELETE FROM RunsheetMaster");
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        SaveRunsheet(12, 1);
        // Hands today's run sheet to another PC, so that this one has a current number but no run
        // sheet of the day.
        if (!c.savedToday) gMainConnection->execute("UPDATE RunsheetMaster SET MachineId = 'PC-2'");
        SetCurrent(c.current);
        ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
            // The warning comes up while New is still running, so its answer has to be waiting.
            for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
            driver.click("cmdNew");
            EXPECT_EQ(Box(), c.box);
            EXPECT_EQ(takePrompts(), c.prompts);
            EXPECT_EQ(driver.focusedName(), c.focus);
        });
    }
}

// Which numbers the box accepts depends on where this PC's current number stands: inside a series
// only the next sheet, at the end of one only the start of a live series, and without a row any
// free number of a live series.
TEST_F(RSPrintTest, TheNumberBoxTakesTheNextSheetOfThisPcOrTheStartOfALiveSeries) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> current;
        std::string typed;
        std::string message;  // none: accepted, or left alone
        std::string box;
        std::string focus;
    };
    AddSeries(7000, 7500);
    AddSeries(8000, 8100, true);
    AddSeries(9000, 9010);
    AddSeries(6000, 6100, false, "BLR");
    // A laser-printed line of the month carries 7201.
    SaveRunsheet(3, 1);
    // Makes 7201 a used number inside the live series 7000 to 7500, so that it can fail only
    // because it is taken.
    gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = 1, Bar_RSNo = 7201 WHERE RunsheetNo = 3");
    const std::string exists = "This DRS No is Already Exists";
    const std::string series = "Enter the Correct Barcode DRS No. Series";
    const std::string notCurrent = "This DRS No is not Current DRS No. Enter the Current DRS No.";
    const std::string notStarting = "This DRS No is not Starting No. Please check";
    // A refused number is cleared and the focus stays in the box; an accepted one loses its prefix
    // and the focus moves to cmdFind. Being the next sheet is not enough: 8001 after 8000 fails on
    // its retired series, and 7201 after 7200 on being used.
    const std::vector<Case> cases = {
        {"the next sheet, scanned with its prefix", 7000, "dznp7001", "", "7001", "cmdFind"},
        {"a later sheet", 7000, "7005", notCurrent, "", "txtRSNo"},
        {"a number of no series", 7000, "9901", series, "", "txtRSNo"},
        {"another branch's series", 7000, "6001", series, "", "txtRSNo"},
        {"the next number in a retired series", 8000, "8001", series, "", "txtRSNo"},
        {"a laser-printed number", 7200, "7201", exists, "", "txtRSNo"},
        {"used up: the start of a live series", 9010, "7000", "", "7000", "cmdFind"},
        {"used up: not a start", 9010, "7002", notStarting, "", "txtRSNo"},
        {"no row: any free number of a live series", std::nullopt, "7300", "", "7300", "cmdFind"},
        {"no row: a used number", std::nullopt, "7201", exists, "", "txtRSNo"},
        {"no row: no live series", std::nullopt, "8050", series, "", "txtRSNo"},
        {"this PC's number in no series: left alone", 5000, "7300", "", "7300", "txtRSNo"},
        {"no digit", 7000, "DZNP", series, "", "txtRSNo"},
        {"not a number from its first digit", 7000, "12A4", series, "", "txtRSNo"},
        {"blank", 7000, "  ", "", "  ", "txtRSNo"},
    };
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
        driver.click("cmdNew");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Changed while the form stays open after a single New, so the check has to read the
            // current number at each Enter and not keep the one from New.
            SetCurrent(c.current);
            if (!c.message.empty()) driver.answerDefault();
            Enter(c.typed);
            EXPECT_EQ(takePrompts(), c.message.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.message});
            EXPECT_EQ(Box(), c.box);
            EXPECT_EQ(driver.focusedName(), c.focus);
        }
    });
}

// Print repeats the checks on the number, since one can be typed without Enter, and looks at each
// sheet the run sheet will need before it asks the question.
TEST_F(RSPrintTest, PrintChecksTheBoxesAndTheSheetsItWillTake) {
    AddSeries(7000, 7500);
    SetCurrent(7000);
    SaveRunsheet(12, 40);
    SaveRunsheet(13, 1);
    SaveRunsheet(14, 1, "COD");
    struct Case {
        const char* name;
        std::function<void()> before;  // set up after New
        std::string typed;              // into the box, without Enter
        bool find;
        std::vector<std::string> prompts;
        std::string focus;
    };
    // In the last case 7001 itself is free, but run sheet 12 needs 7001 to 7003 and run sheet 13
    // already holds 7003, so the whole print is refused.
    const std::vector<Case> cases = {
        {"a blank box", [] {}, "", true, {"Enter Barcode DRS No."}, "txtRSNo"},
        {"number 0", [] {}, "0", true, {"Enter Barcode DRS No."}, "txtRSNo"},
        {"a number typed without Enter", [] {}, "7005", true,
         {"This DRS No is not Current DRS No. Enter the Current DRS No."}, "txtRSNo"},
        {"no run sheet chosen", [] {}, "7001", false, {"Select Runsheet No."}, "cmdFind"},
        {"a later sheet of the run sheet is used",
         [] { gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7003 WHERE RunsheetNo = 13"); },
         "7001", true, {"This DRS No is Already Exists"}, "txtRSNo"},
    };
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Starts each case afresh; without it the case with no run sheet chosen would still
            // have the choice of the case before.
            driver.click("cmdNew");
            c.before();
            if (c.find) Find();
            // Replaces the proposal that New left in the box.
            Type(c.typed);
            for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), c.prompts);
            EXPECT_EQ(driver.focusedName(), c.focus);
            EXPECT_TRUE(printer->jobs().empty());
            // Frees 7003 again, which run sheet 12 needs when it is next tried.
            gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = NULL WHERE RunsheetNo = 13");
        }
        // No to the question, and a run sheet of another type: nothing is
        // printed, and the print is over.
        for (int pick : {0, 2}) {
            driver.click("cmdNew");
            // Row 0 is run sheet 12, answered No; row 2 is run sheet 14 of type COD, answered Yes.
            Find(pick);
            driver.answer(pick == 0 ? ui::MsgResult::No : ui::MsgResult::Yes);
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"Do You Want to Print"});
            EXPECT_FALSE(driver.get<ui::TextBox>("txtRSNo").enabled());
            EXPECT_EQ(driver.focusedName(), "cmdNew");
        }
    });
    EXPECT_TRUE(printer->jobs().empty());
    // Default stamps, with neither page nor number, on all 40 lines.
    EXPECT_EQ(Stamps(12), std::vector<LineStamp>(40));
    EXPECT_EQ(Current(), 7000);
}

TEST_F(RSPrintTest, AnUnavailablePrinterIsToldAndNothingIsWritten) {
    AddSeries(7000, 7500);
    SetCurrent(7000);
    SaveRunsheet(12, 20);
    // Set before the screen opens. The question is still asked, and the message follows the Yes.
    printer->setAvailable(false);
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
        EXPECT_EQ(PrintFromProposal(1), (std::vector<std::string>{"Do You Want to Print",
                                                                  "Printer Not Connected Contact Ur Administrator"}));
    });
    // Lines are not stamped and the current number stays, so the same sheets can be used once the
    // printer is back.
    EXPECT_EQ(Stamps(12), std::vector<LineStamp>(20));
    EXPECT_EQ(Current(), 7000);
}

// A run sheet whose lines are gone by the time Print is answered prints
// nothing; the paper it chose for them is given back, so the next print
// that chooses none is on the printer's own paper.
TEST_F(RSPrintTest, APrintThatPrintsNothingLeavesThePrinterOnItsOwnPaper) {
    AddSeries(7000, 7500);
    SetCurrent(7000);
    SaveRunsheet(12, 20);
    // This job is the starting point: after it the printer has no form selected, which the
    // assertion below makes sure of before the screen is used.
    printer->print("the print before, which gives the station's form back");
    printer->endDoc();
    ASSERT_EQ(printer->settings().formName, "");
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
        driver.click("cmdNew");
        Find();
        // Removed after the look-up, so the run sheet is still chosen on the screen while Print
        // finds no lines for it.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails WHERE RunsheetNo = 12");
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Do You Want to Print"});
    });
    // The one job is the one printed at the start of this test.
    ASSERT_EQ(printer->jobs().size(), 1u) << "the run sheet printed nothing";
    ExpectNextPrintOnOwnPaper(*printer);
}

} // namespace
} // namespace despatchly::testing
