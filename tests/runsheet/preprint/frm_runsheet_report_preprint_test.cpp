// Reprints on pre-printed stationery through "Scanner Runsheet Reprint" and
// "Scanner Party Runsheet Reprint": the selection of a run sheet, its
// preview in the sheets' pages, the page and number choice and the print
// with what it writes back.

#include "runsheet/preprint/frm_runsheet_report_preprint.h"

#include "platform/ui/list_controls.h"
#include "preprint_station.h"
#include "shell/menu_commands.h"
#include "support/form_layout.h"
#include "support/typed_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using ::testing::ElementsAre;
using common::gMainConnection;
using runsheet::frmRunsheetReportPreprint;

// Drives the reprint screens from the menu as an operator would, then reads the printed pages and
// the tables back. SaveRunsheet stores a run sheet's lines, MarkPrinted gives them the pages and
// numbers of an earlier print, and Preview (or Scanner, for the plain mode) opens the screen and
// hands it to the test's body, where Choose fills in the option, the pages and the number. Where a
// test needs a run sheet that counts as printed, MarkPrinted has to run before the preview;
// without it the first print is what numbers the lines.
class ReprintTest : public PreprintTest {
protected:
    // The series spans the sheet numbers these tests enter and expect, from 5000 up to 7102.
    void SetUp() override { AddSeries(5000, 9000); }

    // The run sheet's lines on the pages a whole print gives, page p's sheet
    // numbered 7000 + p, this PC at the last of them.
    void MarkPrinted(std::int64_t runsheetNo) {
        // Integer division puts 18 lines on a page: serial 18 gives 17 / 18 + 1 = 1 and serial 19
        // gives 2. Forty lines become pages of 18, 18 and 4, numbered 7001, 7002 and 7003. The
        // update goes by run sheet number alone, without a date.
        gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = (SerialNo - 1) / 18 + 1, "
                                 "Bar_RSNo = 7000 + (SerialNo - 1) / 18 + 1 WHERE RunsheetNo = ?",
                                 {runsheetNo});
        // The highest number belongs to the last page, so 40 lines leave this PC at 7003.
        SetCurrent(Count("SELECT MAX(Bar_RSNo) FROM RunsheetDetails WHERE RunsheetNo = ?", {runsheetNo}));
    }
    // Chooses the run sheet by its number in the selection screen opened by
    // the menu item and runs `body` in its preview.
    void Preview(const char* item, std::int64_t runsheetNo, const std::function<void(frmRunsheetReportPreprint&)>& body) {
        // Set once the preview has opened. Without the check at the end, a selection that never
        // reached the preview would skip every expectation in `body` and still pass.
        bool shown = false;
        driver.onModal("frmRunsheetNoPreprint", [&](ui::Form&) {
            driver.click("cmdEnter");
            driver.press(ui::key::Return);
            driver.type(std::to_string(runsheetNo));
            driver.press(ui::key::Return);
            // The preview is modal as well, so its handler must be in place before cmdScreen opens
            // it, while the selection's own handler is still running.
            driver.onModal("frmRunsheetReportPreprint", [&](ui::Form& form) {
                shown = true;
                body(dynamic_cast<frmRunsheetReportPreprint&>(form));
                // A body may have closed the form itself; cmdExit is clicked just while the form
                // is still there.
                if (form.isLoaded()) driver.click("cmdExit");
            });
            driver.click("cmdScreen");
        });
        // Runs the whole dialogue before it returns, which is why the handlers can capture `shown`
        // and `body` by reference.
        shell::RunMenuCommand(screens, item);
        EXPECT_TRUE(shown);
    }
    void Scanner(std::int64_t runsheetNo, const std::function<void(frmRunsheetReportPreprint&)>& body) {
        Preview("mnu_preprint_scanner", runsheetNo, body);
    }
    // From the grid: the option `down` places below the first one offered,
    // Enter, the pages and the first number, each with Enter.
    void Choose(int down, const std::string& from, const std::string& to, const std::string& number) {
        // Starting at the grid makes the call repeatable: a refused number leaves the focus in
        // txtFromRSNo, and the next call still goes through the options from the top.
        driver.focus("msgGrid");
        driver.press(ui::key::Return);
        const char* options[] = {"optAllPages", "optSelectPage", "optSelectPageE"};
        // A branch has optAllPages disabled, so its first offered option is at index 1 and `down`
        // may be 0 (new sheets) or 1 (their own sheets). At the main office the list starts at
        // index 0 and `down` may go to 2.
        const int first = common::gMainOffice ? 0 : 1;
        driver.focus(options[first + down]);
        driver.press(ui::key::Return);
        // Field writes into whichever box has the focus, and Return moves the focus on, so these
        // three calls depend on their order: start page, end page, number.
        Field(from);
        Field(to);
        Field(number);
    }
    // Types into the focused box, emptied first, and presses Enter; nothing
    // typed takes the box as it stands.
    void Field(const std::string& text) {
        if (!text.empty()) {
            driver.get<ui::TextBox>(driver.focusedName()).setText("");
            driver.type(text);
        }
        driver.press(ui::key::Return);
    }
    // Grows by a row per page when a numbered run sheet is reprinted on new sheets. First prints,
    // reprints on existing sheets and pickup centre reprints leave it empty.
    long long ReprintRows() { return Count("SELECT COUNT(*) FROM TBL_REPRINT_DRS_DETAILS"); }
    // Takes the numbers that pages give up when they are reprinted on existing sheets.
    long long MissingRows() { return Count("SELECT COUNT(*) FROM TBL_MISSING_BAR_DRSNO"); }
};

// Pages 2 and 3 of a run sheet numbered 7001 to 7003 go onto new sheets from 5001. The lines take
// the new numbers, page 1 keeps 7001, and the log gets a row for each of the two pages.
TEST_F(ReprintTest, PagesReprintedOnNewSheetsTakeTheirNumbersAndAreLogged) {
    SaveRunsheet(12, 40);
    MarkPrinted(12);
    Scanner(12, [&](frmRunsheetReportPreprint& s) {
        EXPECT_EQ(s.caption(), "TARVOLAN   :  -         PREVIEW");
        EXPECT_FALSE(s.optAllPages.enabled());  // a branch installation
        EXPECT_FALSE(s.cmdPrint.enabled());
        // Line n of the run sheet stands at grid row 3 * n, so row 3 is the first line.
        EXPECT_EQ(s.msgGrid.row(), 3);
        // The empty end page is taken as the box offers it, 3 for 40 lines. The letters before the
        // digits are dropped, which leaves 5001, and the last number follows from the range: 5001
        // + (3 - 2) = 5002.
        Choose(0, "2", "", "DZNP5001");
        EXPECT_EQ(s.txtEdPgNo.text(), "3");
        EXPECT_EQ(s.txtFromRSNo.text(), "5001");
        EXPECT_EQ(s.txtToRSNo.text(), "5002");
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
        // A finished print empties the four boxes and puts the grid back on the first line, so the
        // next choice starts afresh.
        for (ui::TextBox* box : {&s.txtStPgNo, &s.txtEdPgNo, &s.txtFromRSNo, &s.txtToRSNo}) EXPECT_EQ(box->text(), "");
        EXPECT_EQ(s.msgGrid.row(), 3);
        EXPECT_EQ(s.msgGrid.topRow(), 3);
    });
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 2u);
    // Index 2 is the header line with the branch, the sheet number and the page. "-Reprint"
    // follows the page number on new sheets; a reprint on existing sheets prints the page number
    // alone.
    EXPECT_EQ(pages[0][2], "        ZNP       5001" + std::string(41, ' ') + "   2-Reprint");
    EXPECT_EQ(pages[1][2], "        ZNP       5002" + std::string(41, ' ') + "   3-Reprint");
    // The header takes four lines, so index 4 is the page's first consignment: serial 19, the one
    // after page 1's eighteen.
    EXPECT_EQ(pages[0][4], "    19  BLR  12019          CONSIGNEE 12019");
    for (const gfx::PrintedText& t : gfx::textsOf(printer->jobs()[0].pages[1]))
        if (t.text.find("5002") != std::string::npos) {
            EXPECT_TRUE(t.font.bold);
        }
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(18, 2, 5001), Repeat(4, 3, 5002)}));
    // 5001 and 5002 lie below the 7003 this PC stands at, so its current number doesn't move back.
    EXPECT_EQ(Current(), 7003);
    db::Recordset log = gMainConnection->query(
        "SELECT RunsheetDate, RunsheetNo, PageNo, Bar_RSNo, BranchCode, CreateUser, CreateDate, Transfer_Status "
        "FROM TBL_REPRINT_DRS_DETAILS ORDER BY PageNo");
    // Page 2 pairs with 5001 and page 3 with 5002, in the query's PageNo order. The end is tested
    // before a row is read, and once more after the loop to show that no third row was logged.
    for (const auto& [page, number] : {std::pair{2, 5001}, std::pair{3, 5002}}) {
        ASSERT_FALSE(log.eof());
        EXPECT_EQ(log["RunsheetDate"].asDateTime(), TextRunDate());
        EXPECT_EQ(log["RunsheetNo"].asInteger(), 12);
        EXPECT_EQ(log["PageNo"].asInteger(), page);
        EXPECT_EQ(log["Bar_RSNo"].asInteger(), number);
        EXPECT_EQ(log["BranchCode"].asText(), "ZNP");
        EXPECT_EQ(log["CreateUser"].asText(), "oper1");
        EXPECT_FALSE(log["CreateDate"].isNull());
        EXPECT_EQ(log["Transfer_Status"].asInteger(), 0);
        log.moveNext();
    }
    EXPECT_TRUE(log.eof());
}

// Page 2 moves from 7002 to 7001 and page 3 from 7003 to 7002. Both former numbers go to the
// missing list, including 7002, which page 3 now carries. Nothing goes to the reprint log.
TEST_F(ReprintTest, PagesReprintedOnTheirSheetsLogTheNumbersTheyLose) {
    SaveRunsheet(12, 40);
    MarkPrinted(12);
    Scanner(12, [&](frmRunsheetReportPreprint&) {
        Choose(1, "2", "3", "7001");  // page 1's sheet, so pages 2 and 3 lose 7002 and 7003
        driver.click("cmdPrint");
    });
    EXPECT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(pages()[0][2], "        ZNP       7001" + std::string(41, ' ') + "   2");
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(18, 2, 7001), Repeat(4, 3, 7002)}));
    EXPECT_THAT(Count("SELECT COUNT(*) FROM TBL_MISSING_BAR_DRSNO WHERE DRSNo IN (7002, 7003)"), 2);
    EXPECT_EQ(ReprintRows(), 0);
    // The numbers used end at 7002, below the current 7003, which therefore stays.
    EXPECT_EQ(Current(), 7003);
}

// A number for new sheets must not be in use yet, while one for existing sheets must be. The same
// rule is applied again when Print is clicked, since the lines can change between the two.
TEST_F(ReprintTest, NumbersAreCheckedWhenTypedAndAgainAtPrint) {
    SaveRunsheet(12, 40);
    MarkPrinted(12);
    struct Case {
        int option;  // 0 new sheets, 1 their sheets
        const char* typed;
        const char* message;  // empty: accepted
    };
    // The stored numbers are 7001 to 7003: 7002 is refused for new sheets and accepted for
    // existing ones, and 6000 the other way round. Text without digits, or with a letter among
    // them, is refused as not found. The accepted 6000 has to stay last, because the print after
    // the loop works with what it leaves in the boxes.
    const Case cases[] = {
        {0, "7002", "This DRS No is Already Exists"}, {0, "DZNP", "This DRS No is Not Found"},
        {0, "12A4", "This DRS No is Not Found"},      {1, "6000", "This DRS No is Not Found"},
        {1, "DZNP7002", ""},                          {0, "6000", ""},
    };
    Scanner(12, [&](frmRunsheetReportPreprint& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // An answer is queued just for the cases that raise a message.
            if (*c.message) driver.answerDefault();
            Choose(c.option, "1", "2", c.typed);
            EXPECT_EQ(takePrompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            // A refused number is cleared. An accepted one keeps its digits: "DZNP7002" becomes
            // "7002". The substr runs for accepted cases alone; for "DZNP" it would start at npos
            // and throw.
            EXPECT_EQ(s.txtFromRSNo.text(), *c.message ? "" : std::string(c.typed).substr(std::string(c.typed).find_first_of("0123456789")));
            EXPECT_EQ(driver.focusedName(), *c.message ? "txtFromRSNo" : "cmdPrint");
        }
        // 6001, the second new sheet, was taken meanwhile: nothing prints.
        gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 6001 WHERE RunsheetNo = 12 AND SerialNo = 40");
        // Pages 1 and 2 would take 6000 and 6001. The first is still free, so the refusal shows
        // that the check at print covers the whole range and not just the number typed.
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"This DRS No is Already Exists"});
        EXPECT_EQ(s.txtFromRSNo.text(), "");
    });
    EXPECT_TRUE(printer->jobs().empty());
    EXPECT_EQ(ReprintRows(), 0);
}

// The run sheet starts without numbers, so the first print is an ordinary one that stamps 7001 to
// 7003. From then on it counts as printed, and a further print needs a starting number and a
// working printer before anything is written.
TEST_F(ReprintTest, APrintedRunsheetWithoutANumberOrAPrinterWritesNothing) {
    SaveRunsheet(12, 40);
    Scanner(12, [&](frmRunsheetReportPreprint& s) {
        // A first print of every page on new sheets leaves Print on.
        Choose(0, "1", "3", "7001");
        driver.click("cmdPrint");
        EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(18, 2, 7002), Repeat(4, 3, 7003)}));
        EXPECT_EQ(ReprintRows(), 0);  // not printed before: nothing renumbered or logged
        EXPECT_TRUE(s.cmdPrint.enabled());
        driver.answerDefault();
        // The first print emptied the number box, so this click comes without a starting number.
        // It is refused, the focus goes to that box, and Print stays off until a number is
        // entered.
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{
                                     "This Runsheet is Already Printed.  Please Enter the Bar Code Starting No."});
        EXPECT_EQ(driver.focusedName(), "txtFromRSNo");
        EXPECT_FALSE(s.cmdPrint.enabled());

        // The choice below is valid, 5001 and 5002 being unused, so the printer is the one reason
        // left to refuse. The job count and the stamps afterwards must be those of the first
        // print.
        printer->setAvailable(false);
        Choose(0, "2", "3", "5001");
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Printer Not Connected Contact Ur Administrator"});
    });
    EXPECT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(18, 2, 7002), Repeat(4, 3, 7003)}));
    EXPECT_EQ(ReprintRows(), 0);
}

// Takes line counts on both sides of the page breaks. The total stands on the row after the last
// line, 3 * lines + 1, and the entry note three rows further down: 17 lines give rows 52 and 55.
TEST_F(ReprintTest, ThePreviewLaysTheLinesOutOnTheSheetsPages) {
    struct Case {
        int lines;
        int summaryRow;  // the "Total Documents" row
        int pages;
        int gridRows;
        // Can be lower than `pages`. Through the table it follows lines / 18 + 1, so 17 lines give
        // 1 and 18 give 2, and `gridRows` grows with it from 56 by 54 for each further page.
        int lastPrintPage;
    };
    const Case cases[] = {{1, 4, 1, 56, 1},     {16, 49, 1, 56, 1},  {17, 52, 2, 56, 1},  {18, 55, 2, 110, 2},
                          {34, 103, 3, 110, 2}, {35, 106, 3, 110, 2}, {36, 109, 3, 164, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The line count doubles as the run sheet number, which gives each case a run sheet of its
        // own.
        SaveRunsheet(c.lines, c.lines);
        Scanner(c.lines, [&](frmRunsheetReportPreprint& s) {
            const int last = 3 * c.lines;
            const std::string serial = std::to_string(c.lines);
            // Serials are right-aligned in three characters, "  1" or " 16".
            EXPECT_EQ(s.msgGrid.textMatrix(last, 0), std::string(3 - serial.size(), ' ') + serial);
            EXPECT_EQ(s.msgGrid.textMatrix(last - 1, 1), "");
            EXPECT_EQ(s.msgGrid.textMatrix(c.summaryRow, 3), "Total Documents :" + std::to_string(c.lines));
            EXPECT_EQ(s.msgGrid.textMatrix(c.summaryRow + 3, 3), "Entered by   OPER7  at 05:30:05 PM");
            EXPECT_TRUE(s.msgGrid.cellBold(c.summaryRow + 3, 3));
            EXPECT_EQ(s.mintLastRow(), c.summaryRow + 3);
            EXPECT_EQ(s.mintPageCount(), c.pages);
            EXPECT_EQ(s.msgGrid.rows(), c.gridRows);
            EXPECT_EQ(s.mintLastPrintPage(), c.lastPrintPage);
            EXPECT_EQ(s.msgGrid.textMatrix(3, 3), std::string(30, ' '));  // "Scanner": no consignees
        });
    }
}

// A three-line party run sheet serves the consignee column and the find; one of 55 lines, long
// enough for four pages, serves the paging.
TEST_F(ReprintTest, PagingAndTheFindFollowTheSheetsPages) {
    std::vector<TextLine> party(3);
    party[0] = {"BLR", 5001, "ravi kumar", {}, {}};
    // The same consignee in other letter case: the comparison ignores case, so this line shows
    // "--do--" instead of the name.
    party[1] = {"BLR", 5002, "RAVI KUMAR", {}, {}};
    party[2] = {"MAA", 5003, std::nullopt, {}, {}};
    SaveRunsheet(12, party, "ScannerParty");
    SaveRunsheet(13, 55);
    Preview("mnu_Party_Preprint", 12, [&](frmRunsheetReportPreprint& s) {
        // Names are shown with capital initials and padded to 30 characters: 10 for the name and
        // 20 blanks. The repeat mark is padded to the same width, and a line without a consignee
        // is blank.
        EXPECT_EQ(s.msgGrid.textMatrix(3, 3), "Ravi Kumar" + std::string(20, ' '));
        EXPECT_EQ(s.msgGrid.textMatrix(6, 3), "   --do--" + std::string(21, ' '));
        EXPECT_EQ(s.msgGrid.textMatrix(9, 3), std::string(30, ' '));
        struct Find {
            const char* number;
            const char* origin;
            const char* consignee;
            int row;  // 0: no match
        };
        // Every filled field must match the same line: 5003 exists, but its origin is MAA, so 5003
        // with BLR finds nothing. "RAVI" matches part of the name on the first two lines and stops
        // at the first, row 3. Three empty fields match no line.
        const Find finds[] = {{"5002", "", "", 6}, {"", "MAA", "", 9}, {"", "", "RAVI", 3},
                              {"5001", "BLR", "RAVI KUMAR", 3}, {"5003", "BLR", "", 0}, {"", "", "", 0}};
        for (const Find& f : finds) {
            SCOPED_TRACE(std::string(f.number) + "/" + f.origin + "/" + f.consignee);
            driver.focus("msgGrid");
            driver.press(ui::key::F3);
            for (const char* typed : {f.number, f.origin, f.consignee}) {
                // Nothing empties the boxes here, so the results rely on F3 opening the find with
                // blank fields; a leftover 5002 would spoil the search for MAA.
                driver.type(typed);
                driver.press(ui::key::Return);
            }
            if (f.row == 0) driver.answerDefault();
            driver.click("cmdFraFind");
            EXPECT_EQ(takePrompts(), f.row ? std::vector<std::string>{} : std::vector<std::string>{"No Matches Found, Try Again"});
            if (f.row) {
                EXPECT_EQ(s.msgGrid.row(), f.row);
            }
            EXPECT_FALSE(s.fraFind.visible());
        }
    });
    Scanner(13, [&](frmRunsheetReportPreprint& s) {
        EXPECT_EQ(s.mintPageCount(), 4);
        EXPECT_EQ(s.lblPageNoValue.caption(), "1");
        EXPECT_FALSE(s.CmdPrv.enabled());
        // Pages start 54 rows apart, at 1, 55, 109 and 163.
        for (int top : {55, 109, 163}) {
            driver.click("cmdNext");
            EXPECT_EQ(s.msgGrid.topRow(), top);
        }
        EXPECT_EQ(s.lblPageNoValue.caption(), "4");
        driver.clickCell("msgGrid", 165, 0);
        EXPECT_EQ(s.msgGrid.textMatrix(165, 0), " 55");
        EXPECT_EQ(s.lblPageNoValue.caption(), "4");
        EXPECT_FALSE(s.cmdNext.enabled());
        driver.click("CmdPrv");
        EXPECT_EQ(s.msgGrid.topRow(), 109);
        // Scrolling refreshes the page from the current row, which it leaves
        // where it was.
        EXPECT_FALSE(s.msgGrid.scrollTrack());
        driver.scrollGrid("msgGrid", 1);
        EXPECT_TRUE(s.msgGrid.scrollTrack());
        EXPECT_EQ(s.msgGrid.topRow(), 1);
        EXPECT_EQ(s.msgGrid.row(), 109);
        // The current row is still 109, so the label gives (109 - 1) / 54 + 1 = 3 although the
        // grid shows its top.
        EXPECT_EQ(s.lblPageNoValue.caption(), "3");
    });
}

// Forty lines print on 40 / 18 + 1 = 3 pages, so 4 and 7 are too high and 0 is refused for either
// field. The focus stays in the field that was refused.
TEST_F(ReprintTest, ThePageFieldsAreCheckedAgainstTheLastPrintablePage) {
    SaveRunsheet(12, 40);
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        // What the box holds after the message. A start page of 0 is replaced by 1; the other
        // refusals empty the box.
        const char* left;
    };
    const Case cases[] = {{"txtStPgNo", "4", "Start Page No Does not exceeds No. of Pages", ""},
                          {"txtStPgNo", "0", "Start Page No Does not be zero", "1"},
                          {"txtEdPgNo", "7", "End Page No Does not exceeds No. of Pages", ""},
                          {"txtEdPgNo", "0", "End Page No Does not be zero", ""}};
    Scanner(12, [&](frmRunsheetReportPreprint& s) {
        driver.focus("msgGrid");
        driver.press(ui::key::Return);
        // The first Return moves from the grid to the options, the second takes the one offered
        // first.
        driver.press(ui::key::Return);  // "Selected Page With New DRS No.": both page fields open
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            driver.focus(c.field);
            driver.answerDefault();
            Field(c.typed);
            EXPECT_EQ(takePrompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(driver.get<ui::TextBox>(c.field).text(), c.left);
            EXPECT_EQ(driver.focusedName(), c.field);
        }
        // A pasted page past 32 bits in the boxes' three characters is past
        // the pages, never wrapped to another page.
        for (const Case& c : {Case{"txtStPgNo", "9e9", "Start Page No Does not exceeds No. of Pages", ""},
                              Case{"txtEdPgNo", "9e9", "End Page No Does not exceeds No. of Pages", ""}}) {
            SCOPED_TRACE(std::string("pasted into ") + c.field);
            driver.answerDefault();
            KeyIntoBox(driver, c.field, c.typed, Keyed::Pasted);
            EXPECT_EQ(takePrompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(driver.get<ui::TextBox>(c.field).text(), c.left);
            EXPECT_EQ(driver.focusedName(), c.field);
        }
        Choose(0, "3", "2", "5001");  // an end before the start is taken
        // The last number follows the page range even when it runs backwards: 5001 + (2 - 3) =
        // 5000.
        EXPECT_EQ(s.txtToRSNo.text(), "5000");
    });
}

// "All pages" fills in the whole range by itself and proposes the number after this PC's current
// one: 7100 gives 7101 for page 1 and 7102 for page 2.
TEST_F(ReprintTest, TheMainOfficeReprintsAllPagesFromThisPcsNextSheet) {
    // Set before the preview opens, which enables optAllPages by it.
    common::gMainOffice = true;
    common::gMonthDatabase = "ZNPJAN25";
    SaveRunsheet(12, 20);
    SetCurrent(7100);
    Scanner(12, [&](frmRunsheetReportPreprint& s) {
        EXPECT_TRUE(s.optAllPages.enabled());
        driver.focus("msgGrid");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "optAllPages");
        // The number box stays hidden until an option has been taken.
        EXPECT_FALSE(s.txtFromRSNo.visible());
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtStPgNo.text(), "1");
        EXPECT_EQ(s.txtEdPgNo.text(), "2");
        EXPECT_EQ(s.txtFromRSNo.text(), "7101");
        // The last number is worked out when Return confirms the first, not when 7101 is filled
        // in.
        EXPECT_EQ(s.txtToRSNo.text(), "");
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtToRSNo.text(), "7102");
        driver.click("cmdPrint");
    });
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7101), Repeat(2, 2, 7102)}));
    EXPECT_EQ(Current(), 7102);
}

// With the pickup centre flag set, new sheets print the local manifest, and existing sheets print
// nothing. Neither choice changes the lines' numbers or adds to the reprint log.
TEST_F(ReprintTest, APickupCentreReprintPrintsTheLocalManifest) {
    SaveRunsheet(12, 20);
    MarkPrinted(12);
    common::gPickupCenterReprint = true;
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        bool shown = false;
        driver.onModal("frmRunsheetReportPreprint", [&](ui::Form& form) {
            shown = true;
            Choose(option, "1", "2", option == 0 ? "5001" : "7001");
            driver.click("cmdPrint");
            // This handler isn't wrapped by Preview, so it has to close the form itself; the modal
            // open below waits for that.
            form.unload();
        });
        // The preview is opened without its selection screen, so the run sheet's number and date
        // are handed over in these globals.
        common::gSelectedRunsheetNo = 12;
        common::gSelectedRunsheetDate = TextRunDate();
        screens.open("frmRunsheetReportPreprint", ui::ShowMode::Modal);
        EXPECT_TRUE(shown);
    }
    ASSERT_EQ(printer->jobs().size(), 1u);  // "Existing" prints nothing
    EXPECT_THAT(joined(), ::testing::Contains(::testing::HasSubstr("LOCAL MANIFEST")));
    EXPECT_EQ(Stamps(12), Pages({Repeat(18, 1, 7001), Repeat(2, 2, 7002)}));
    EXPECT_EQ(ReprintRows(), 0);
    common::gPickupCenterReprint = false;
}

// Run sheets 12 and 14 are plain and 13 is a party one, all of the same day. The selection refuses
// or leaves out the other mode's, while the different branch code on 14 doesn't keep it off the
// list.
TEST_F(ReprintTest, TheSelectionOffersTheDatesRunsheetsOfTheMode) {
    // An area name fills its 30 characters: the column holds no longer one.
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, ActiveStatus) VALUES "
                             "('LONG', 'NORTH EAST INDUSTRIAL ESTATE 2', 1)");
    SaveRunsheet(12, 2);
    SaveRunsheet(13, 2, "ScannerParty");
    SaveRunsheet(14, 2);
    gMainConnection->execute("UPDATE RunsheetMaster SET AreaCode = 'LONG', BranchCode = 'BLR' WHERE RunsheetNo = 14");
    std::vector<std::string> listed;
    driver.onModal("frmRunsheetNoPreprint", [&](ui::Form& form) {
        EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
        driver.click("cmdEnter");
        driver.press(ui::key::Return);
        // 13 exists, but in the other mode; 99 doesn't exist at all. Both get the same message,
        // and the way back to the number box leads through cmdEnter again.
        for (const char* refused : {"13", "99"}) {
            driver.answerDefault();
            Field(refused);
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is no Such Runsheet No Available on this Date"});
            driver.click("cmdEnter");
            driver.press(ui::key::Return);
        }
        driver.press(ui::key::Return);  // the empty box: the list
        auto& list = driver.get<ui::ListBox>("lstRunsheetClose");
        for (int i = 0; i < list.listCount(); ++i) listed.push_back(list.list(i));
        form.unload();
    });
    shell::RunMenuCommand(screens, "mnu_preprint_scanner");
    // The area name is padded to 30 characters: "ANNA NAGAR" needs 20 blanks, and the long name
    // fills the column without any.
    EXPECT_THAT(listed, ElementsAre("12            ANNA NAGAR" + std::string(20, ' '),
                                    "14            NORTH EAST INDUSTRIAL ESTATE 2"));

    // The party reprint lists the party run sheets alone; a day without one
    // is told so under "Alert Message".
    for (const bool none : {false, true}) {
        SCOPED_TRACE(none);
        // Removes the one party run sheet, so the second round finds the day empty. The first
        // round has to come before it.
        if (none) gMainConnection->execute("DELETE FROM RunsheetMaster WHERE RunsheetMode = 'ScannerParty'");
        listed.clear();
        driver.onModal("frmRunsheetNoPreprint", [&](ui::Form& form) {
            driver.click("cmdEnter");
            driver.press(ui::key::Return);
            // Earlier messages are dropped so that the count below covers just what the empty
            // number box raises. The messages are read directly here because the title is checked
            // along with the prompt.
            driver.clearMessages();
            if (none) driver.answerDefault();
            driver.press(ui::key::Return);
            auto& list = driver.get<ui::ListBox>("lstRunsheetClose");
            for (int i = 0; i < list.listCount(); ++i) listed.push_back(list.list(i));
            if (none) {
                ASSERT_EQ(driver.messages().size(), 1u);
                EXPECT_EQ(driver.messages()[0].box.prompt, "There is no Runsheet No.");
                EXPECT_EQ(driver.messages()[0].box.title, "Alert Message");
                EXPECT_EQ(driver.focusedName(), "cmdEnter");
                EXPECT_FALSE(form.get<ui::Control>("fraRunsheetNo").visible());
            }
            form.unload();
        });
        shell::RunMenuCommand(screens, "mnu_Party_Preprint");
        if (none) EXPECT_TRUE(listed.empty());
        else EXPECT_THAT(listed, ElementsAre("13            ANNA NAGAR" + std::string(20, ' ')));
    }
}

// Comparing with an empty list makes a failure print the faults found.
TEST_F(ReprintTest, ThePreviewFitsItsWindow) {
    SaveRunsheet(12, 40);
    Scanner(12, [&](frmRunsheetReportPreprint& s) { EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{}); });
}

} // namespace
} // namespace despatchly::testing
