// The return POD report as a supervisor meets it: opened by either menu
// item, the branch, area and DRS lists filled in turn by Enter, the grid
// filled by Show and the report printed on the recording printer.

#include "report_station.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/keys.h"
#include "reports/pod/pod_report_screens.h"
#include "reports/pod/frm_return_pod_rpt.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::FailingPrinter;
using Lines = std::vector<std::string>;

constexpr const char* kForm = "frmReturnPODRpt";
constexpr const char* kItem = "mnuRetPODReport";
// Rows reach past column 90, with the date in 82 to 89 and the reason behind it, so the rule spans
// 98 dashes after the two blanks of margin.
const std::string kReturnPodRule = "  " + std::string(98, '-');
// The page header's lines, empty ones included.
constexpr std::size_t kHeaderLines = 12;

// A run sheet line with its return-POD columns; nullopt leaves one missing.
struct PodLine {
    // The defaults describe a line that the report finds for today, so a test names only the
    // fields it is about. Designated initializers must follow the order of these members, so
    // moving one breaks the calls that name several.
    int runsheet = 501;
    // A missing value and an empty text are different cases: a line without a branch is passed
    // over when the list is filled, while an empty branch still counts.
    std::optional<std::string> branch = "ZENPUR MAIN";
    std::optional<std::string> area = "KORAMANGALA";
    std::optional<int> drs = 71;
    std::optional<std::string> reason = "DE";
    local_days day = testing::ReportStation::Today();
    local_days returned = testing::ReportStation::Today() + days{1};
};

// Tests store lines with add() or addMany(), and open() runs a script on the screen in which
// enterFilters() walks the date pickers and lists by Enter as a user would. Show reads the lines
// into the grid, Enter in the grid enables Print, and Print reads them again for the paper.
class ReturnPodReportTest : public ::testing::Test, public testing::ReportStation {
protected:
    ReturnPodReportTest() { RegisterPodReportScreens(); }

    void add(const PodLine& line) {
        // The number is both the serial and the tail of the consignment number, so the first line
        // added is 70001. Expected rows name these numbers and thus depend on the order of the
        // add() calls.
        const int serial = nextSerial_++;
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, StaffCode, "
            "BranchCode, AreaName, DRSNo, ReturnPODDate, ReasonCode) VALUES (?, ?, 'BLR', ?, ?, '4001', ?, ?, ?, ?, "
            "?)",
            {line.runsheet, DateOf(line.day), 70000 + serial, serial, opt(line.branch), opt(line.area),
             line.drs ? db::Value(*line.drs) : db::Value(), DateOf(line.returned), opt(line.reason)});
    }
    void addMany(int count) {
        db::Transaction transaction(*gMainConnection);
        // All lines are the default one and differ only in serial and consignment number.
        for (int i = 0; i < count; ++i) add({});
        transaction.commit();
    }
    // Turns nullopt into the default db::Value that add() uses for a missing column; an empty text
    // stays a text.
    static db::Value opt(const std::optional<std::string>& text) { return text ? db::Value(*text) : db::Value(); }

    // The cast is unchecked, so kForm has to name the form class used here. Unless a test passes
    // another item, the screen opens from mnuRetPODReport.
    void open(const std::function<void(frmReturnPODRpt&)>& script, const char* item = kItem) {
        openFromMenu(item, kForm, [&](ui::Form& form) { script(static_cast<frmReturnPODRpt&>(form)); });
    }
    // Enter through the pickers and the lists, typing each filter given.
    void enterFilters(const std::string& branch = "", const std::string& area = "", const std::string& drs = "") {
        driver.focus("dtpFromDate");
        // The first Enter goes on to the second date, the next one fills the branch list and moves
        // to it.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        // The first pair fixes the element type, which the braced pairs after it then take.
        for (const auto& [list, text] : {std::pair{"cboBranch", branch}, {"cboAreaName", area}, {"cboRSNo", drs}}) {
            // A step that finds nothing puts the focus elsewhere. Stopping there keeps further
            // Enter keys from raising a second message and leaves the focus for the test to check.
            if (driver.focusedName() != list) return;
            // An empty filter leaves the list blank, which means all values.
            if (!text.empty()) driver.type(text);
            driver.press(ui::key::Return);
        }
    }
    // Starts below the heading but includes the empty row at the bottom of the grid, so expected
    // columns end with an empty text.
    static Lines column(const ui::FlexGrid& grid, int col) {
        Lines cells;
        for (int r = 1; r < grid.rows(); ++r) cells.push_back(grid.textMatrix(r, col));
        return cells;
    }
    // Show with the filters blank, Enter in the grid and Print.
    void showAndPrint() {
        enterFilters();
        driver.click("cmdShow");
        // Print is disabled until this Enter in the grid.
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    }
    void printAll() {
        open([&](frmReturnPODRpt&) { showAndPrint(); });
    }

    int nextSerial_ = 1;
};

// The cases stop at different steps, and each step has its own wording, icon, title and focus.
// With no area, for instance, the branch list fills, then the area step finds nothing and goes
// back to the first date; with no DRS the focus returns to the branch.
TEST_F(ReturnPodReportTest, EachListStepTellsWhenItFindsNothing) {
    struct Case {
        const char* name;
        std::vector<PodLine> lines;
        std::string prompt;
        ui::MsgIcon icon;
        std::string title;
        std::string focus;
    };
    const Case cases[] = {
        {"no branch", {{.branch = std::nullopt}}, "Record Not Found ........!", ui::MsgIcon::Exclamation,
         "Zenpur Express", "dtpFromDate"},
        {"no area", {{.area = std::nullopt}}, "Record Not Found.......!", ui::MsgIcon::Exclamation, "Zenpur Express",
         "dtpFromDate"},
        {"no DRS", {{.drs = std::nullopt}}, "Record Not Found", ui::MsgIcon::Information, "Despatchly", "cboBranch"},
        {"outside the dates", {{.day = Today() - days{1}}}, "Record Not Found ........!", ui::MsgIcon::Exclamation,
         "Zenpur Express", "dtpFromDate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and a line left from an earlier one would satisfy the step
        // that is meant to fail.
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        for (const PodLine& line : c.lines) add(line);
        open([&](frmReturnPODRpt&) {
            driver.answerDefault();
            enterFilters();
            // Exactly one message shows that the walk ended at the failing step.
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, c.icon);
            EXPECT_EQ(driver.messages()[0].box.title, c.title);
            EXPECT_EQ(driver.focusedName(), c.focus);
            // Without this the next case would count this message too.
            driver.clearMessages();
        });
    }
}

TEST_F(ReturnPodReportTest, ShowListsTheLinesOfTheChosenFiltersInRunsheetOrder) {
    // Run sheet 502 is added before 501, so the expected order can only come from sorting.
    add({.runsheet = 502, .branch = "ZENPUR MAIN", .area = "KORAMANGALA", .drs = 72});
    add({.runsheet = 501, .branch = "ZENPUR MAIN", .area = "KORAMANGALA", .drs = 71});
    add({.runsheet = 503, .branch = "ZENPUR MAIN", .area = "INDIRANAGAR", .drs = 73, .reason = "NA"});
    add({.runsheet = 504, .branch = "HOSUR", .area = "BAGALUR", .drs = 74});
    // A return POD undone again: empty texts and DRS 0 still count.
    add({.runsheet = 505, .branch = "", .area = "", .drs = 0, .reason = ""});
    // A line without a DRS number has a branch and an area but is in none of the expected results,
    // even with all filters blank.
    add({.runsheet = 506, .drs = std::nullopt});
    struct Case {
        std::string branch, area, drs;
        Lines runsheets;
    };
    // Blanks around a typed branch are ignored. A DRS of "0" is a real filter that finds run sheet
    // 505 alone, not a sign for no filter. The empty text closing each list is the grid's last
    // row.
    const Case cases[] = {
        {"", "", "", {"501", "502", "503", "504", "505", ""}},
        {"  ZENPUR MAIN ", "", "", {"501", "502", "503", ""}},
        {"ZENPUR MAIN", "KORAMANGALA", "", {"501", "502", ""}},
        {"ZENPUR MAIN", "KORAMANGALA", "72", {"502", ""}},
        {"", "", "0", {"505", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch + "/" + c.area + "/" + c.drs);
        open([&](frmReturnPODRpt& screen) {
            enterFilters(c.branch, c.area, c.drs);
            // Reaching Show means that none of the list steps stopped on the way.
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.click("cmdShow");
            EXPECT_EQ(driver.focusedName(), "msgReturn");
            EXPECT_EQ(column(screen.msgReturn, 3), c.runsheets);
            EXPECT_FALSE(screen.cmdPrint.enabled());
            driver.press(ui::key::Return);
            EXPECT_TRUE(screen.cmdPrint.enabled());
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
        });
    }
    open([&](frmReturnPODRpt& screen) {
        enterFilters();
        // The three entries are ZENPUR MAIN, HOSUR and the empty branch of run sheet 505.
        EXPECT_EQ(screen.cboBranch.listCount(), 3);
        driver.click("cmdShow");
        const ui::FlexGrid& grid = screen.msgReturn;
        EXPECT_EQ(grid.textMatrix(0, 7), "RPOD Date");
        // The first row is run sheet 501, which was added second and so has consignment 70002. The
        // grid writes the return date as 15-Jan-25, while the paper has 15-01-25.
        EXPECT_EQ((Lines{grid.textMatrix(1, 0), grid.textMatrix(1, 1), grid.textMatrix(1, 2), grid.textMatrix(1, 4),
                         grid.textMatrix(1, 5), grid.textMatrix(1, 6), grid.textMatrix(1, 7), grid.textMatrix(1, 8)}),
                  (Lines{"1", "BLR", "70002", "ZENPUR MAIN", "KORAMANGALA", "4001", "15-Jan-25", "DE"}));
        // Run sheet 505 comes last, with its empty texts shown as empty cells.
        EXPECT_EQ((Lines{grid.textMatrix(5, 0), grid.textMatrix(5, 4), grid.textMatrix(5, 5), grid.textMatrix(5, 8)}),
                  (Lines{"5", "", "", ""}));
    });
}

TEST_F(ReturnPodReportTest, PageUpStepsBackEscLeavesAndEnterAgainRefillsWithoutRepeats) {
    add({.runsheet = 501});
    add({.runsheet = 502, .branch = "HOSUR", .area = "BAGALUR"});
    struct Case {
        const char* control;
        int key;
        const char* focus;
    };
    // Each case sets the focus itself, so the order does not matter. No list has been filled at
    // this point, and Enter on the DRS list goes on to Show all the same.
    const Case cases[] = {
        {"dtpFromDate", ui::key::Escape, "cmdExit"}, {"dtpToDate", ui::key::PageUp, "dtpFromDate"},
        {"dtpToDate", ui::key::Escape, "cmdExit"},   {"cboBranch", ui::key::PageUp, "dtpToDate"},
        {"cboBranch", ui::key::Escape, "cmdExit"},   {"cboAreaName", ui::key::PageUp, "cboBranch"},
        {"cboRSNo", ui::key::PageUp, "cboAreaName"}, {"cboRSNo", ui::key::Escape, "cmdExit"},
        {"cboRSNo", ui::key::Return, "cmdShow"},     {"msgReturn", ui::key::Escape, "dtpFromDate"},
    };
    open([&](frmReturnPODRpt& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.key));
            driver.focus(c.control);
            driver.press(c.key);
            EXPECT_EQ(driver.focusedName(), c.focus);
        }
        // The second round would count four entries if a refill added to the list instead of
        // replacing it.
        for (int round = 0; round < 2; ++round) {
            driver.focus("dtpToDate");
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            EXPECT_EQ(screen.cboBranch.listCount(), 2);
            // With the branch left blank, the areas of both branches are listed.
            EXPECT_EQ(screen.cboAreaName.listCount(), 2);
        }
    });
}

TEST_F(ReturnPodReportTest, PickersShowTodayOnFocusAndTheMainOfficeHoldsAnotherMonthsDate) {
    add({});
    // A branch installation: a picker shows today whenever it gets the focus.
    open([&](frmReturnPODRpt& screen) {
        for (const char* picker : {"dtpFromDate", "dtpToDate"}) {
            SCOPED_TRACE(picker);
            driver.setDate(picker, At(local_days{year{2025} / 1 / 3}));
            // The focus has to leave the picker first, so that the next line really gives it the
            // focus.
            driver.focus("cboBranch");
            driver.focus(picker);
            EXPECT_EQ(screen.get<ui::DatePicker>(picker).date(), Today());
        }
    });
    // The main office working in February: a January date gives way to
    // today's day fitted to the month (the 31st becomes the 28th), the
    // focus stays and no list is filled.
    gMainOffice = true;
    gMonthDatabase = "VKMFEB25";
    // The day is 31 and February 2025 has 28 days, so the fitted date is 28 February.
    driver.clock().setNow(At(local_days{year{2025} / 1 / 31}) + std::chrono::hours(10));
    open([&](frmReturnPODRpt& screen) {
        for (const char* picker : {"dtpFromDate", "dtpToDate"}) {
            SCOPED_TRACE(picker);
            driver.focus(picker);
            // The date is set after the focus arrives, so nothing that focusing puts into the
            // picker can replace it before Enter.
            driver.setDate(picker, At(local_days{year{2025} / 1 / 20}));
            driver.press(ui::key::Return);
            EXPECT_EQ(screen.get<ui::DatePicker>(picker).date(), local_days{year{2025} / 2 / 28});
            EXPECT_EQ(driver.focusedName(), picker);
        }
        // The date is changed without a message, and Enter does not go on to fill the branches.
        EXPECT_EQ(screen.cboBranch.listCount(), 0);
        EXPECT_TRUE(driver.messages().empty());
    });
}

// The table is empty and Show is clicked without walking the lists, so the message comes from Show
// itself, which then returns to the first date.
TEST_F(ReturnPodReportTest, BothMenuItemsOpenTheScreenAndShowWithoutLinesSaysSo) {
    for (const char* item : {"mnuRetPODReport", "mnu_Return_Pod_Rpt"}) {
        open([&](frmReturnPODRpt& screen) {
            EXPECT_EQ(screen.caption(), "Return POD Report.");
            EXPECT_FALSE(screen.cmdPrint.enabled());
            driver.answerDefault();
            driver.click("cmdShow");
            ASSERT_EQ(takePrompts(), Lines{"Records Not Found "});
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        }, item);
    }
}

TEST_F(ReturnPodReportTest, PagesHold55LinesAndSerialsRunOn) {
    struct Case {
        int lines;
        std::size_t secondPageLines;
    };
    // With 55 lines the first page is full and the second has only the footer; with 56 it has one
    // row above it.
    for (const Case& c : {Case{55, 0}, Case{56, 1}}) {
        SCOPED_TRACE(c.lines);
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        // Restarting is possible because the rows were just deleted; it makes the first printed
        // consignment 70001 in both cases.
        nextSerial_ = 1;
        addMany(c.lines);
        printAll();
        ASSERT_FALSE(printer->jobs().empty());
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 2u);
        const Lines& first = pages[0];
        EXPECT_EQ(first[1], "  " + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(first[8], "  Return POD Report From : 14-Jan-25 To : 14-Jan-25");
        EXPECT_EQ(first[9], kReturnPodRule);
        EXPECT_EQ(first[10], "  SNo Origin  Con. No        RS. No         Branch     Area Name            SCode "
                             "RPOD Date Reason");
        // The branch is cut to 10 characters, giving ZENPUR MAI, and the area is padded to 20.
        EXPECT_EQ(first[kHeaderLines], "    1 BLR              70001            501 ZENPUR MAI KORAMANGALA          "
                                       "4001  15-01-25  DE");
        EXPECT_EQ(first[kHeaderLines + 54].substr(0, 5), "   55");
        EXPECT_EQ(first[kHeaderLines + 55], kReturnPodRule);
        // Twelve header lines, 55 rows and the closing rule make 68 lines.
        EXPECT_EQ(first.size(), kHeaderLines + 56);
        const Lines& second = pages[1];
        EXPECT_EQ(second[1], "  " + std::string(60, ' ') + "Page No:   2");
        // With 55 lines there is no row here; the footer stands in its place.
        if (c.secondPageLines) {
            EXPECT_EQ(second[kHeaderLines].substr(0, 5), "   56");
        }
        const Lines footer(second.end() - 4, second.end());
        EXPECT_EQ(footer[0], kReturnPodRule);
        // The count covers the whole report, not just the lines of this page.
        EXPECT_EQ(footer[1], "  No.of Docs :  " + std::to_string(c.lines));
        EXPECT_EQ(footer[2], kReturnPodRule);
        EXPECT_EQ(footer[3].substr(0, 19), "  Print Out Time : ");
        // That is 12 + 0 + 4 = 16 lines for the first case and 17 for the second.
        EXPECT_EQ(second.size(), kHeaderLines + c.secondPageLines + 4);
    }
}

TEST_F(ReturnPodReportTest, EachLinePrintsItsOwnReturnDateWhereTheDateChangesFromLineToLine) {
    // The offsets give the 15th twice, the 16th twice and the 15th again. A date kept from the
    // line before, or printed once for a group, would show up at one of these changes.
    for (const int back : {1, 1, 2, 2, 1}) add({.returned = Today() + days{back}});
    printAll();
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    Lines dates;
    // The return date takes the 8 characters from column 82.
    for (std::size_t i = kHeaderLines; i < kHeaderLines + 5; ++i) dates.push_back(pages[0][i].substr(82, 8));
    EXPECT_EQ(dates, (Lines{"15-01-25", "15-01-25", "16-01-25", "16-01-25", "15-01-25"}));
}

TEST_F(ReturnPodReportTest, ALineWithoutAReasonOrWithAnAreaBeyondAsciiPrintsEachFieldToItsWidth) {
    // The area has 22 characters and must be cut to 20. In UTF-8 three of the letters kept take
    // two bytes each, so a cut by bytes would come too early and shift the columns after it.
    add({.area = "ŚRĪNAGAR KOLONI PAŠCIM", .reason = std::nullopt});
    add({.branch = "HOSUR", .area = "BAGALUR"});
    printAll();
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    // Without a reason the line ends right after the date, with no blanks behind it; the second
    // line shows that its columns still match.
    EXPECT_EQ(Lines(pages[0].begin() + kHeaderLines, pages[0].begin() + kHeaderLines + 2),
              (Lines{"    1 BLR              70001            501 ZENPUR MAI ŚRĪNAGAR KOLONI PAŠC 4001  15-01-25",
                     "    2 BLR              70002            501 HOSUR      BAGALUR              4001  15-01-25  DE"}));
}

TEST_F(ReturnPodReportTest, PrintReadsTheFiltersAsTheyStandAndNothingFoundIsTold) {
    add({.runsheet = 501});
    add({.runsheet = 502, .branch = "HOSUR"});
    open([&](frmReturnPODRpt& screen) {
        enterFilters();
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        // The grid still shows both lines, but Print looks at the filter again and prints run
        // sheet 502 alone.
        screen.cboBranch.setText("HOSUR");
        driver.click("cmdPrint");
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NE(pages[0][kHeaderLines].find("502 HOSUR"), std::string::npos);
        // The rule straight after the first row shows that nothing else was printed.
        EXPECT_EQ(pages[0][kHeaderLines + 1], kReturnPodRule);
        // The count is kept so that the failed print can be shown to have added no job.
        const std::size_t jobs = printer->jobs().size();
        screen.cboBranch.setText("NOWHERE");
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"There is no record"});
        EXPECT_EQ(printer->jobs().size(), jobs);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
    });
    testing::ExpectNextPrintOnOwnPaper(*printer);
}

TEST_F(ReturnPodReportTest, AnUnreachablePrinterIsToldOnceAndClosesTheScreen) {
    FailingPrinter& failing = useFailingPrinter();
    add({});
    // Both codes are raised as a printer not available and must lead to the same message and the
    // same closing of the screen.
    for (int code : {482, 484}) {
        SCOPED_TRACE(code);
        // The failure is in place before the screen opens, so the first print meets it.
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", code);
        open([&](frmReturnPODRpt& screen) {
            driver.answerDefault();
            showAndPrint();
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
            EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
            EXPECT_EQ(driver.messages()[0].box.title, "Printer Error");
            EXPECT_FALSE(screen.visible());
            // The next code expects exactly one message, so this one must not be left over.
            driver.clearMessages();
        });
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(ReturnPodReportTest, AnyOtherPrinterErrorIsToldAndTheScreenStaysToPrintAgain) {
    FailingPrinter& failing = useFailingPrinter();
    add({});
    failing.failure = gfx::PrintError(gfx::PrintErrorKind::Other, 1004, "Paper out");
    open([&](frmReturnPODRpt& screen) {
        driver.answerDefault();
        showAndPrint();
        ASSERT_EQ(driver.messages().size(), 1u);
        // The prompt is the error's code and text joined by a colon, and the title is the company
        // name instead of "Printer Error".
        EXPECT_EQ(driver.messages()[0].box.prompt, "1004 : Paper out");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        EXPECT_TRUE(screen.visible());
        EXPECT_TRUE(failing.jobs().empty());
        failing.failure.reset();
        // Print is clicked again without another Enter in the grid, so the failed attempt has to
        // leave the button enabled.
        driver.click("cmdPrint");
        EXPECT_EQ(failing.jobs().size(), 1u);
    });
}

// A busy period read through a relay that passes the first part of the
// report's answer and then closes, as a server stopped in the middle of it.
TEST_F(ReturnPodReportTest, AShowOrAPrintCutShortLeavesNoRowAndPrintsNothing) {
    // The relay passes on a server's answers, so the test is skipped on other engines.
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    constexpr int kBusyLines = 3000;
    // The cut has to fall inside the answer. Branch and area alone are 22 characters a line, or
    // 66000 for 3000 lines, against the 65536 bytes let through; fewer lines might fit whole.
    constexpr std::size_t kPassedBytes = 64 * 1024;
    // The relay finds the report's query by this piece of its text, so the queries that fill the
    // lists pass whole. It has to change along with the report's SQL.
    constexpr const char* kReportQuery = "ReasonCode, DRSNo FROM RunsheetDetails";
    addMany(kBusyLines);
    testing::ServerProxy& relay = relayMainConnection();
    open([&](frmReturnPODRpt& screen) {
        // The lists are filled before the cut is set up, so the walk itself is not disturbed.
        enterFilters();
        relay.cutAnswerTo(kReportQuery, kPassedBytes);
        driver.answerDefault();
        driver.click("cmdShow");
        // Makes sure that the cut really happened; the checks that follow would otherwise prove
        // nothing about it.
        ASSERT_TRUE(relay.answerWithheld());
        EXPECT_EQ(takePrompts(), Lines{db::kLostNothingChanged});
        // Rows that arrived before the break must not stay in the grid, where they could pass for
        // the full report.
        EXPECT_EQ(column(screen.msgReturn, 0), Lines{""}) << "one empty row under the heading";

        // Enter in the grid enables Print even with only the empty row, which lets the print be
        // cut in its turn.
        driver.focus("msgReturn");
        driver.press(ui::key::Return);
        // A cut serves for one answer and is set again for the print; the later Show and Print run
        // whole.
        relay.cutAnswerTo(kReportQuery, kPassedBytes);
        driver.answerDefault();
        driver.click("cmdPrint");
        ASSERT_TRUE(relay.answerWithheld());
        EXPECT_EQ(takePrompts().size(), 1u);
        EXPECT_TRUE(printer->jobs().empty());

        // After two broken answers the same screen must be able to read everything again, without
        // being reopened.
        driver.click("cmdShow");
        // The 3000 lines and the empty row at the bottom.
        EXPECT_EQ(column(screen.msgReturn, 0).size(), static_cast<std::size_t>(kBusyLines + 1));
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    const auto printed = pages();
    const Lines& last = printed.back();
    // The footer's last four lines are a rule, the count, a rule and the print time, so the count
    // is third from the end.
    EXPECT_EQ(last[last.size() - 3], "  No.of Docs :  " + std::to_string(kBusyLines));
}

} // namespace
} // namespace despatchly::reports
