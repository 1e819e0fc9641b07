// The run sheet daily report opened from the menu: the grid a date's Enter
// fills, the one-page print from its cells and the printer failures.

#include "platform/gfx/print_error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "runsheet_rows.h"

#include <gtest/gtest.h>

#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::AddAction;
using testing::AddLine;
using testing::FailingPrinter;
using testing::ReportStation;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kDailyItem = "mnu_RunsheetDailyReport";
constexpr const char* kDailyForm = "frmRunSheetDailyReport";

using testing::blanks;

local_days Mar(unsigned d) { return local_days{year{2025} / 3 / day{d}}; }

class DailyReportTest : public ::testing::Test, public ReportStation {
protected:
    // The branch code ends the title line of the printout, as in "05-Mar-25 - ZNP".
    DailyReportTest() { common::gBranchCode = "ZNP"; }

    // The day of the reading aid: 10 first-load lines (7 delivered), 2
    // second-load lines (1 delivered), one consignment on both loads; two
    // first reminders, a return and four plain actions.
    static void scenario() {
        // Raised before use, so the first load holds 1001 to 1010 and the seven delivered ones are
        // 1001 to 1007.
        long long cn = 1000;
        for (int i = 0; i < 10; ++i) AddLine({Mar(5), 1, i < 7 ? "D" : "N", "BLR", ++cn});
        // 1001 goes out twice more on the second load, but only this line also shares BLR with the
        // first load. The expected repeat count is 1, so the MAA line does not count as a repeat.
        AddLine({Mar(5), 2, "D", "BLR", 1001});
        AddLine({Mar(5), 2, "N", "MAA", 1001});
        for (int i = 0; i < 2; ++i) AddAction(Mar(5), "Remainder", 1);
        AddAction(Mar(5), "Return", 0);
        for (int i = 0; i < 4; ++i) AddAction(Mar(5), "Normal", 0);
    }

    // Opens the screen, fills it for `date` and runs `then` on it.
    void fill(local_days date, const std::function<void(ui::FlexGrid&)>& then) {
        // Enter in the picker is what fills the grid and moves the focus there; this screen has no
        // Show step. The checks inside make a broken focus path show up here, before `then` looks
        // at any figures.
        openFromMenu(kDailyItem, kDailyForm, [&](ui::Form& form) {
            EXPECT_EQ(driver.focusedName(), "dtpDate");
            driver.setDate("dtpDate", At(date));
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "msgParticulars");
            then(form.get<ui::FlexGrid>("msgParticulars"));
        });
    }

    // Enter in the grid, then Print.
    void printFilled() {
        // The grid must have the focus when this is called, as Enter goes to the focused control
        // and moves on to Print from there.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
    }

    static Rows gridOf(const ui::FlexGrid& grid) {
        Rows rows;
        for (int r = 0; r < grid.rows(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < grid.cols(); ++c) rows.back().push_back(grid.textMatrix(r, c));
        }
        return rows;
    }
};

// Takes exactly 20 figures in the order given below; the index is unchecked, so a shorter list
// would read past its end. Figures 0 to 8 and 10 to 12 fill rows of three, figure 9 stands alone
// in the second column, and 13 to 19 go in the third.
Rows expectedGrid(const std::vector<std::string>& figures) {
    // figures: A1 D1 N1 A2 D2 N2 T T T S R R R R1 R2 R3 R4 RT MR TOT
    const auto f = [&](std::size_t i) { return figures[i]; };
    return {{"Particulars", "Tot No. Docs", "Delvy Docs", "Non Delvy Docs"},
            {"1st Load Runsheet Doc", f(0), f(1), f(2)},
            {"2st Load Runsheet Doc", f(3), f(4), f(5)},
            {"Total No.Of Documents", f(6), f(7), f(8)},
            {"", "", "", ""},
            {"Same Docs of 1st, 2nd Load", f(9), "", ""},
            {"", "", "", ""},
            {"Runsheet Details", f(10), f(11), f(12)},
            {"", "", "", ""},
            {"Non Delivery Details", "", "", ""},
            {"", "", "", ""},
            {"Remainder 1", "", f(13), ""},
            {"Remainder 2", "", f(14), ""},
            {"Remainder 3", "", f(15), ""},
            {"Remainder 4", "", f(16), ""},
            {"Return Documents", "", f(17), ""},
            {"MisRoute Documents", "", f(18), ""},
            {"", "", "", ""},
            {"Total Documents", "", f(19), ""}};
}

TEST_F(DailyReportTest, TheDayOfFirstAndSecondLoadsFillsTheGridAndPrintsOnOnePage) {
    scenario();
    fill(Mar(5), [&](ui::FlexGrid& grid) {
        // The totals add the loads: 10 + 2 = 12, 7 + 1 = 8 and 3 + 1 = 4. The details row takes
        // the one repeat off the first and last of these, giving 11 and 3, and leaves the 8
        // delivered as they are. The last figure adds the reminders and returns, 2 + 1 = 3; plain
        // actions do not count.
        EXPECT_EQ(gridOf(grid), expectedGrid({"10", "7", "3", "2", "1", "1", "12", "8", "4", "1", "11", "8", "3",
                                              "2", "0", "0", "0", "1", "0", "3"}));
        EXPECT_EQ(grid.fixedCols(), 0);
        EXPECT_EQ(grid.colWidth(0), 3500);
        printFilled();
        // A finished print turns the button off and returns to the date, so the grid has to be
        // filled again before another print.
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM2");
    const std::string m = "  ";
    // Builds a printed row: the caption padded to 30, then each figure right-aligned in 8 after
    // one blank, so "10" becomes seven blanks and "10". Trailing blanks are cut, which lets the
    // row with figures {"1", "", ""} end right after its 1.
    const auto line = [&](const std::string& caption, std::vector<std::string> figures) {
        std::string text = m + caption + blanks(30 - static_cast<int>(caption.size()));
        for (const std::string& figure : figures) text += " " + blanks(8 - static_cast<int>(figure.size())) + figure;
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    const std::string rule = m + std::string(80, '-');
    // Ten dashes after 29 blanks end in the same column as the first figure, which fills columns
    // up to 39 of the text after the margin.
    const std::string underline = m + blanks(29) + std::string(10, '-');
    // The print is not a plain copy of the grid. Reminder, return and misroute figures move from
    // the grid's third column to the first printed one, and most blank rows are dropped. The print
    // time comes from the station's clock, not from the report's date.
    const std::vector<std::string> expected = {
        m + blanks(60) + "Page No :  1", "", "", m + blanks(11) + "Zenpur Express", "", m + blanks(15) + "Zenpur", "",
        m + blanks(5) + "Runsheet Daily Report As On -05-Mar-25 - ZNP", "", "", rule,
        m + "     Particulars" + blanks(15) + "Inc Docs Dely Docs Non Dely Doc", rule,
        line("1st Load Runsheet Doc", {"10", "7", "3"}), line("2st Load Runsheet Doc", {"2", "1", "1"}),
        line("Total No.Of Documents", {"12", "8", "4"}), line("Same Docs of 1st, 2nd Load", {"1", "", ""}),
        line("Runsheet Details", {"11", "8", "3"}), m + "Non Delivery Details", "", line("Remainder 1", {"2"}),
        line("Remainder 2", {"0"}), line("Remainder 3", {"0"}), line("Remainder 4", {"0"}),
        line("Return Documents", {"1"}), line("MisRoute Documents", {"0"}), underline, line("Total Documents", {"3"}),
        underline, m + "Print Out Time :  14-01-2025 10:00:00"};
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], expected);
}

TEST_F(DailyReportTest, ADayWithoutLinesOrActionsShowsZeroInEveryFigure) {
    // The only rows lie one day before and one day after the date asked for, so a date condition
    // that is too wide would show up as a figure other than zero.
    AddLine({Mar(4), 1, "D", "BLR", 7});
    AddAction(Mar(6), "Return", 0);
    fill(Mar(5), [&](ui::FlexGrid& grid) {
        // Zeros are expected as the text "0"; an empty cell would not match.
        EXPECT_EQ(gridOf(grid), expectedGrid(std::vector<std::string>(20, "0")));
    });
}

TEST_F(DailyReportTest, LinesOfOtherStatusesAndOddActionsCountOnlyWhereTheyBelong) {
    AddLine({Mar(5), 1, "D", "BLR", 1});
    // Status X counts among the documents of its load but neither as delivered nor as undelivered,
    // so the first load reads 2, 1, 0.
    AddLine({Mar(5), 1, "X", "BLR", 2});
    AddLine({Mar(5), 2, "N", "BLR", 1});
    AddLine({Mar(5), 2, "D", "BLR", 1});
    // Only reminders 1 to 4 have a row, so numbers 5 and 0 are left out of the grid and of its
    // total. The Normal action below carries a 1 but is no reminder either.
    AddAction(Mar(5), "Remainder", 5);
    AddAction(Mar(5), "Remainder", 0);
    AddAction(Mar(5), "Remainder", 4);
    AddAction(Mar(5), "Misroute", 0);
    AddAction(Mar(5), "Normal", 1);
    fill(Mar(5), [&](ui::FlexGrid& grid) {
        // Consignment 1 went out three times: 2 repeats.
        EXPECT_EQ(gridOf(grid), expectedGrid({"2", "1", "0", "2", "1", "1", "4", "2", "1", "2", "2", "2", "-1", "0",
                                              "0", "0", "1", "0", "1", "2"}));
    });
}

TEST_F(DailyReportTest, CompanyNamesAreCentredInThirtySixHalvesToEven) {
    struct Case {
        int length;
        int before;
    };
    // The indent is (36 - length) / 2, with halves going to the even number: 33 gives 1.5 and so
    // 2, 35 gives 0.5 and so 0. Cutting off the fraction would fail at 33, rounding halves up
    // would fail at 35. Length 14 gives an exact 11.
    for (const Case c : {Case{33, 2}, Case{35, 0}, Case{36, 0}, Case{14, 11}}) {
        SCOPED_TRACE(c.length);
        common::gCompanyName = std::string(static_cast<std::size_t>(c.length), 'N');
        common::gCompanyCity = std::string(static_cast<std::size_t>(c.length), 'C');
        fill(Mar(5), [&](ui::FlexGrid&) { printFilled(); });
        // Still one page in each round although a job is printed every time, so the pages read
        // here belong to the latest job only.
        ASSERT_EQ(pages().size(), 1u);
        EXPECT_EQ(pages()[0][3], "  " + blanks(c.before) + common::gCompanyName);
        EXPECT_EQ(pages()[0][5], "  " + blanks(c.before) + common::gCompanyCity);
    }
}

TEST_F(DailyReportTest, TheTitleCarriesTheDayOfTheFillAfterThePickerMoved) {
    scenario();
    fill(Mar(5), [&](ui::FlexGrid&) {
        // Taking the focus changes the picker without refilling the grid. The way back to the grid
        // skips Enter in the picker, so its rows are still those of 5 March, and the title must
        // name that day.
        driver.focus("dtpDate");  // back to today's date
        EXPECT_EQ(dynamic_cast<ui::DatePicker&>(driver.control("dtpDate")).date(), Today());
        driver.focus("msgParticulars");
        printFilled();
    });
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0][7], "       Runsheet Daily Report As On -05-Mar-25 - ZNP");
    // Position 32 is just past the margin of 2 and the caption width of 30, which leaves the three
    // figures of the first-load row.
    EXPECT_EQ(pages()[0][13].substr(32), "       10        7        3");
}

TEST_F(DailyReportTest, PrintStaysOffUntilTheGridIsFilled) {
    openFromMenu(kDailyItem, kDailyForm, [&](ui::Form&) {
        driver.focus("msgParticulars");
        // In an unfilled grid Enter neither turns Print on nor moves the focus, unlike in
        // printFilled().
        driver.press(ui::key::Return);
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        EXPECT_EQ(driver.focusedName(), "msgParticulars");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.focus("dtpDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(DailyReportTest, EveryPrinterFailureShowsItsDescriptionAndPrintStaysOn) {
    // The station's printer list takes ownership of the object; the reference is kept so that each
    // round can set another failure on it. It prints nothing until made the current printer below.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    scenario();
    // The first two share their text and differ only in number, so the trace shows the number to
    // tell the rounds apart. The others cover an error from within a page and one of no special
    // kind.
    const gfx::PrintError failures[] = {gfx::PrintError::notAvailable("Failing Printer is not available", 482),
                                        gfx::PrintError::notAvailable("Failing Printer is not available", 484),
                                        gfx::PrintError::insidePage("Orientation"),
                                        gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value")};
    for (const gfx::PrintError& failure : failures) {
        SCOPED_TRACE(failure.number());
        failing.failure = failure;
        driver.answerDefault();
        fill(Mar(5), [&](ui::FlexGrid&) {
            printFilled();
            // The opposite of a finished print: the button stays on and keeps the focus, so the
            // user can try again without filling the grid once more.
            EXPECT_TRUE(driver.control("cmdPrint").enabled());
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
        });
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, failure.what());
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
        // Needed for the next round, which again expects exactly one message.
        driver.clearMessages();
        // A failure must leave neither a job still open nor one recorded as printed.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
