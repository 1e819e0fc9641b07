// The run sheet monthly report opened from the menu: the day lines of a
// branch and range, the grand total, the working-month check at the main
// office, the print in both printer styles and the printer failures.

#include "platform/gfx/print_error.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "report_station.h"
#include "runsheet_rows.h"

#include <gtest/gtest.h>

#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::AddLine;
using testing::AddRunsheet;
using testing::FailingPrinter;
using testing::ReportStation;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kMonthlyItem = "mnu_RunsheetMonthlyReport";
constexpr const char* kMonthlyForm = "frmRunMonthlyRpt";

using testing::blanks;

class MonthlyReportTest : public ::testing::Test, public ReportStation {
protected:
    // The station code decides what counts as local: a document of origin TRZ goes into the Local
    // columns, one of BLR or MAA into Oth.Origin.
    MonthlyReportTest() { common::gStationCode = "TRZ"; }

    // Branch B1: documents on the 2nd and the 4th, none on the 3rd and 5th;
    // branch B2 on the 2nd, and under the same run sheet number on the 1st
    // and the 3rd; BRANCHCODE12 on the 3rd; B3 a run sheet without lines;
    // B0 a run sheet on the 5th alone and B4 on the 10th alone.
    static void documents() {
        // Run sheets carry the branch, the document lines do not. A line reaches its branch
        // through date and run sheet number together.
        AddRunsheet(Jan(2), 1, "B1");
        // Number 3 on three days shows that the number alone is not enough: consignments 10 and 11
        // must stay out of the figures of the 2nd.
        for (const local_days day : {Jan(1), Jan(2), Jan(3)}) AddRunsheet(day, 3, "B2");
        AddRunsheet(Jan(5), 6, "B0");
        AddRunsheet(Jan(10), 7, "B4");
        AddRunsheet(Jan(4), 2, "B1");
        AddRunsheet(Jan(3), 4, "B3");
        AddRunsheet(Jan(3), 5, "BRANCHCODE12");
        const struct {
            local_days day;
            int runsheet;
            const char* origin;
            long long cn;
            const char* reason;
        } lines[] = {
            {Jan(2), 1, "TRZ", 1, "DE"},  {Jan(2), 1, "TRZ", 2, "DEL"}, {Jan(2), 1, "TRZ", 3, "RF"},
            {Jan(2), 1, "TRZ", 4, ""},    {Jan(2), 1, "BLR", 5, "DE"},  {Jan(2), 1, "BLR", 5, "DE"},
            {Jan(4), 2, "BLR", 6, ""},    {Jan(2), 3, "TRZ", 7, "DE"},  {Jan(3), 1, "TRZ", 8, "DE"},
            {Jan(3), 5, "MAA", 9, "NA"},  {Jan(1), 3, "TRZ", 10, "DE"}, {Jan(3), 3, "BLR", 11, ""},
        };
        // The line of consignment 8 names run sheet 1 on the 3rd, a day on which no such run sheet
        // was added. It must therefore give branch B1 no documents on that day.
        for (const auto& line : lines)
            AddLine({line.day, 1, "D", line.origin, line.cn, line.runsheet, line.reason});
    }

    // Opens the screen, picks the range and the branch and shows; `then`
    // runs on the filled screen.
    void show(local_days from, local_days to, const std::string& branch,
              const std::function<void(ui::FlexGrid&)>& then = {}) {
        // The form is open only during this call. Checks that need its controls go into `then`;
        // the cells are copied to grid_ for checks made afterwards.
        openFromMenu(kMonthlyItem, kMonthlyForm, [&](ui::Form& form) {
            driver.setDate("dtpFromDate", At(from));
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "dtpToDate");
            driver.setDate("dtpToDate", At(to));
            driver.press(ui::key::Return);
            // When the range has no run sheets, Return leaves the focus on the to date. Setting it
            // here lets a range such as the 5th to the 2nd still reach cmdShow.
            if (driver.focusedName() != "cboBranchCode") driver.focus("cboBranchCode");
            driver.type(branch);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.click("cmdShow");
            EXPECT_EQ(driver.focusedName(), "msgGrid");
            auto& grid = form.get<ui::FlexGrid>("msgGrid");
            // The copy takes in the caption row and replaces what an earlier show left, so a test
            // may call show once for each case.
            grid_.clear();
            for (int r = 0; r < grid.rows(); ++r) {
                grid_.emplace_back();
                for (int c = 0; c < grid.cols(); ++c) grid_.back().push_back(grid.textMatrix(r, c));
            }
            if (then) then(grid);
        });
    }

    // Enter in the grid and Print.
    void print() {
        // Call this from within show, with the focus in the grid. An ASSERT that fails here ends
        // print alone, not the test that called it.
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        // Print is switched off and the focus goes to cmdExit after a failed print as well; the
        // test of the printer failures relies on that.
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    }

    // The cells of the last show, row by row with the captions first; still there after the form
    // has closed.
    Rows grid_;
};

// Columns four to eleven are four pairs of other origin and local: incoming, delivered, not
// delivered and percentage delivered.
const std::vector<std::string> kCaptions = {"S.No",  "Date",       "BranchCode", "Oth.Origin", "Local", "OthOrigin",
                                            "Local", "Oth.Origin", "Local",      "Oth.Origin", "Local"};
// The blank row that parts the day lines from the grand total. It is also the only row under the
// captions when the from date is after the to date.
const std::vector<std::string> kEmpty(11, "");

TEST_F(MonthlyReportTest, DayLinesWithoutGapsTheLastZeroDayAndTheGrandTotal) {
    documents();
    // Consignment 5 is in twice: it counts once as incoming but twice as delivered, hence 2 of 1
    // and 200.0%. Of the four local documents DE and DEL count as delivered and RF as not
    // delivered, while the blank reason counts as neither: 2 of 4 is 50.0%.
    const std::vector<std::string> second = {"1", "02-Jan-25", "B1", "1", "4", "2", "2", "0", "1", "200.0%", "50.0%"};
    // One document from elsewhere without a reason, so neither delivered nor undelivered. On a day
    // with documents a side that has none shows 0.0%, not a blank.
    const std::vector<std::string> fourth = {"2", "04-Jan-25", "B1", "1", "0", "0", "0", "0", "0", "0.0%", "0.0%"};
    // Puts three leading cells before the six sums and two blank percentages after them, which
    // makes the eleven cells of a grid row.
    auto total = [](std::vector<std::string> figures) {
        std::vector<std::string> row = {"", "", "GRAND TOTAL"};
        row.insert(row.end(), figures.begin(), figures.end());
        row.insert(row.end(), {"", ""});
        return row;
    };
    struct Case {
        const char* name;
        local_days from, to;
        std::string branch;
        Rows rows;
    };
    // Days without documents are left out, except the last day of the range, which gets a line of
    // zeros with blank percentages. From the 2nd to the 5th B1 has lines for the 2nd, 4th and 5th;
    // up to the 4th there is no zero line. The total adds the days: 1 + 1 = 2 from elsewhere, 4 +
    // 0 = 4 local. A branch with no documents in the range has the zero line but no total.
    const Case cases[] = {
        {"zero day last", Jan(2), Jan(5), "B1",
         {kCaptions, second, fourth, {"3", "05-Jan-25", "B1", "0", "0", "0", "0", "0", "0", "", ""}, kEmpty,
          total({"2", "4", "2", "2", "0", "1"})}},
        {"documents on the last day", Jan(1), Jan(4), "B1",
         {kCaptions, second, fourth, kEmpty, total({"2", "4", "2", "2", "0", "1"})}},
        {"another branch", Jan(2), Jan(2), "B2",
         {kCaptions, {"1", "02-Jan-25", "B2", "0", "1", "0", "1", "0", "0", "0.0%", "100.0%"}, kEmpty,
          total({"0", "1", "0", "1", "0", "0"})}},
        {"a branch without documents", Jan(2), Jan(5), "B3",
         {kCaptions, {"1", "05-Jan-25", "B3", "0", "0", "0", "0", "0", "0", "", ""}}},
        {"from after to", Jan(5), Jan(2), "B1", {kCaptions, kEmpty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, as a range may bring up a message. Clearing the messages at the end
        // of the round keeps one case apart from the next.
        driver.answerDefault();
        show(c.from, c.to, c.branch, [&](ui::FlexGrid&) {
            driver.press(ui::key::Return);
            // What can be printed is told by the date cell of the first row: a zero line has a
            // date and enables cmdPrint, the blank row does not. The size is checked first so that
            // row 1 exists.
            const bool printable = c.rows.size() > 1 && !c.rows[1][1].empty();
            EXPECT_EQ(driver.control("cmdPrint").enabled(), printable);
        });
        EXPECT_EQ(grid_, c.rows);
        driver.clearMessages();
    }
}

// The run sheets lie on the 1st to the 5th and on the 10th, so the range from the 6th to the 9th
// falls just between them.
TEST_F(MonthlyReportTest, ARangeWithoutRunsheetsSaysSoAndKeepsTheToDate) {
    documents();
    openFromMenu(kMonthlyItem, kMonthlyForm, [&](ui::Form& form) {
        driver.setDate("dtpFromDate", At(Jan(6)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(Jan(9)));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Exist......!"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_EQ(form.get<ui::ComboBox>("cboBranchCode").listCount(), 0);
        // PageUp steps back one field, which lets the user correct the from date without leaving
        // the form.
        driver.press(ui::key::PageUp);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.setDate("dtpFromDate", At(Jan(1)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(Jan(31)));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        const auto& branches = form.get<ui::ComboBox>("cboBranchCode");
        // B2 has three run sheets but is listed once, and B3 is listed although its run sheet has
        // no lines. The list is sorted and not in the order of adding, which began with B1.
        EXPECT_EQ(branches.listCount(), 6);
        EXPECT_EQ(branches.list(0), "B0");
        EXPECT_EQ(branches.list(4), "B4");
        EXPECT_EQ(branches.list(5), "BRANCHCODE12");
        // A blank branch enables nothing.
        driver.press(ui::key::Return);
        EXPECT_FALSE(driver.control("cmdShow").enabled());
        // Typed in the branch box, this character is taken as a step back to the to date and not
        // as text.
        driver.type("!");
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

// Builds a printed day or total line with its margin of two blanks. The serial number of the grid
// is not printed, so there are ten cells at most, and none may be wider than its column.
std::string fields(const std::vector<std::string>& cells) {
    // The widths add up to 99, and nine single blanks between the columns make 108, the length of
    // the rule.
    const int widths[] = {9, 11, 10, 8, 10, 8, 10, 8, 13, 12};
    std::string line = "  ";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int pad = widths[i] - static_cast<int>(cells[i].size());
        // Date and branch are set to the left, figures to the right: a 1 in the third column, ten
        // wide, has nine blanks before it.
        line += i < 2 ? cells[i] + blanks(pad) : blanks(pad) + cells[i];
        if (i + 1 < cells.size()) line += " ";
    }
    // Blank percentages at the end would leave trailing blanks, which the printed lines do not
    // have. Were the whole line blank, npos + 1 would be 0 and all of it would go.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

TEST_F(MonthlyReportTest, TheLaserPrintoutHoldsTheHeaderTheDayLinesAndTheBoldTotal) {
    documents();
    show(Jan(2), Jan(5), "B1", [&](ui::FlexGrid&) { print(); });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM3");
    const std::string rule = "  " + std::string(108, '-');
    // Centring ZENPUR EXPRESS, 14 characters, on 45 leaves 31, so 15.5 blanks on each side, taken
    // as 16. For the 6 of ZENPUR, 19.5 becomes 20. The page has the same day lines as the grid,
    // without the serial number.
    const std::vector<std::string> expected = {
        "",
        "  " + blanks(93) + "Page No: 1",
        // Centred on the 45 characters of the five-to-the-inch face the
        // sheet holds after the margin.
        "  " + blanks(16) + "ZENPUR EXPRESS",
        "",
        "  " + blanks(20) + "ZENPUR",
        "",
        "  " + blanks(22) + "Runsheet Report From 02-Jan-25 To 05-Jan-25",
        rule,
        "  " + blanks(26) + "Tot.Inc Docs    Tot.Delvd Docs     Tot.NDel Docs        Percentage",
        "  Date      Branch Code Oth.Origin    Local Oth.Origin    Local Oth.Origin    Local    Oth.Origin        Local",
        rule,
        fields({"02-Jan-25", "B1", "1", "4", "2", "2", "0", "1", "200.0%", "50.0%"}),
        fields({"04-Jan-25", "B1", "1", "0", "0", "0", "0", "0", "0.0%", "0.0%"}),
        fields({"05-Jan-25", "B1", "0", "0", "0", "0", "0", "0", "", ""}),
        "",
        rule,
        fields({"", "GRAND TOTAL", "2", "4", "2", "2", "0", "1", "", ""}),
        rule,
        "  Print Out Time :  14-01-2025 10:00:00"};
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], expected);
    const auto printed = gfx::linesOf(printer->jobs()[0].pages[0]);
    for (const gfx::PrintedLine& line : printed) {
        const bool total = line.text.find("GRAND TOTAL") != std::string::npos;
        // Checks both ways: the total must be bold and no other line may be.
        EXPECT_EQ(line.font.bold, total) << line.text;
        if (line.text.find("ZENPUR") != std::string::npos) { EXPECT_EQ(line.font.name, "Sans Serif 5cpi"); }
    }
}

TEST_F(MonthlyReportTest, TheDotMatrixPrintoutCutsALongBranchAndKeepsTheCompanyAtFiveToTheInch) {
    UseDotMatrixStyle();
    documents();
    show(Jan(3), Jan(3), "BRANCHCODE12", [&](ui::FlexGrid&) { print(); });
    ASSERT_EQ(pages().size(), 1u);
    const std::vector<std::string> page = pages()[0];
    // Without a margin an empty line leaves nothing on the page.
    const std::string rule(108, '-');
    // Here the two centred lines fit a width of 40: 13 + 14 + 13 for the company and 17 + 6 + 17
    // for the line below it. BRANCHCODE12 loses its last character to the column of 11, and
    // substr(2) takes off the margin that fields puts in front.
    const std::vector<std::string> expected = {
        blanks(93) + "Page No: 1",
        blanks(13) + "ZENPUR EXPRESS",
        blanks(17) + "ZENPUR",
        blanks(22) + "Runsheet Report From 03-Jan-25 To 03-Jan-25",
        rule,
        blanks(26) + "Tot.Inc Docs    Tot.Delvd Docs     Tot.NDel Docs        Percentage",
        "Date      Branch Code Oth.Origin    Local Oth.Origin    Local Oth.Origin    Local    Oth.Origin        Local",
        rule,
        fields({"03-Jan-25", "BRANCHCODE1", "1", "0", "0", "0", "1", "0", "0.0%", "0.0%"}).substr(2),
        "",
        rule,
        fields({"", "GRAND TOTAL", "1", "0", "0", "0", "1", "0", "", ""}).substr(2),
        rule,
        "Print Out Time :  14-01-2025 10:00:00"};
    EXPECT_EQ(page, expected);
    const auto printed = gfx::linesOf(printer->jobs()[0].pages[0]);
    // The face changes within the page: five to the inch for the company, ten for the title,
    // twelve for the day line.
    for (const gfx::PrintedLine& line : printed) {
        if (line.text.find("ZENPUR") != std::string::npos) { EXPECT_EQ(line.font.name, "Sans Serif 5cpi"); }
        if (line.text.find("Runsheet Report") != std::string::npos) { EXPECT_EQ(line.font.name, "Draft 10Cpi"); }
        if (line.text.find("BRANCHCODE1") != std::string::npos) { EXPECT_EQ(line.font.name, "Draft 12Cpi"); }
    }
}

TEST_F(MonthlyReportTest, ABranchWithoutDocumentsStillPrintsItsZeroLine) {
    documents();
    show(Jan(2), Jan(5), "B3", [&](ui::FlexGrid&) { print(); });
    ASSERT_EQ(pages().size(), 1u);
    const std::vector<std::string> page = pages()[0];
    // Eleven header lines, the zero line and the print time. No total and no closing rules are
    // printed when the branch has no documents. The size is asserted because the next checks index
    // into the page.
    ASSERT_EQ(page.size(), 13u);
    EXPECT_EQ(page[11], fields({"05-Jan-25", "B3", "0", "0", "0", "0", "0", "0", "", ""}));
    EXPECT_EQ(page[12], "  Print Out Time :  14-01-2025 10:00:00");
}

TEST_F(MonthlyReportTest, AtTheMainOfficeADateOfAnotherMonthTakesTodaysDayInTheWorkingMonth) {
    struct Case {
        const char* month;
        local_days expected;
    };
    // Today is the 31st, and the working month comes from the end of the database name. A month
    // that has no 31st gives its last day: 30 for April, 28 for February 2025 and 29 for the leap
    // year 2024. March keeps the 31.
    const Case cases[] = {{"ZNPAPR25", local_days{year{2025} / 4 / 30}},
                          {"ZNPFEB25", local_days{year{2025} / 2 / 28}},
                          {"ZNPFEB24", local_days{year{2024} / 2 / 29}},
                          {"ZNPMAR25", local_days{year{2025} / 3 / 31}}};
    common::gMainOffice = true;
    // The day is taken from this clock, so it has to stand on a 31st for the short months to
    // matter.
    driver.clock().setNow(At(Jan(31)) + hours(9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        common::gMonthDatabase = c.month;
        openFromMenu(kMonthlyItem, kMonthlyForm, [&](ui::Form& form) {
            for (const char* picker : {"dtpFromDate", "dtpToDate"}) {
                driver.focus(picker);
                driver.setDate(picker, At(Jan(31)));
                // The first Return only replaces the date and stays on the picker, so that the new
                // date can be seen. The second Return finds a date within the working month and
                // moves on.
                driver.press(ui::key::Return);
                EXPECT_EQ(form.get<ui::DatePicker>(picker).date(), c.expected);
                EXPECT_EQ(driver.focusedName(), picker);
                // Only the to date brings up a message, as no run sheets were added in this test.
                driver.answerDefault();
                driver.press(ui::key::Return);
                if (std::string(picker) == "dtpFromDate")
                    EXPECT_EQ(driver.focusedName(), "dtpToDate");
                else  // moved on to the branches: none in that month
                    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Exist......!"});
            }
        });
        driver.clearMessages();
    }
}

TEST_F(MonthlyReportTest, PrinterFailuresAreToldOnceAndTheJobIsThrownAway) {
    // The printer list takes ownership, and the reference stays in use to set the failure and to
    // read the attempts.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    documents();
    const std::string notConnected = "Printer Not Connected. Please Contact Your Administrator.";
    struct Case {
        gfx::PrintError failure;
        std::optional<ui::MessageBox> told;
    };
    // The two failures of kind notAvailable share one message in place of their own text. A change
    // refused inside a page is passed over in silence, and another failure shows its own text
    // under a different title.
    const Case cases[] = {
        {gfx::PrintError::notAvailable("Failing Printer is not available", 482),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}},
        {gfx::PrintError::notAvailable("Failing Printer is not available", 484),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}},
        {gfx::PrintError::insidePage("Orientation"), std::nullopt},
        {gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         ui::MessageBox{"Invalid property value", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Kimbrelo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure.number());
        failing.failure = c.failure;
        // One printer object serves all the cases, so the count starts again for each. It must end
        // at 1: a failed print is not tried a second time.
        failing.attempts = 0;
        // No answer is set for the silent failure, since no message may come up there.
        if (c.told) driver.answerDefault();
        show(Jan(2), Jan(5), "B1", [&](ui::FlexGrid&) { print(); });
        EXPECT_EQ(failing.attempts, 1);
        if (c.told) {
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.told->prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, c.told->icon);
            EXPECT_EQ(driver.messages()[0].box.title, c.told->title);
        } else {
            EXPECT_TRUE(driver.messages().empty());
        }
        driver.clearMessages();
        // After the failure no job may be left open and none may be kept as printed, or the next
        // case would start from a half-done one.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
