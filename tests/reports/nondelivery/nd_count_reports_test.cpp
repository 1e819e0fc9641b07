// The count reports of the Non Delivery menu on a month of ten actions,
// each opened by its menu command: the totals by status, the reason-wise
// and the branch-wise counts and the return and misroute documents, on
// their grids and on the recording printer, with their printer errors.

#include "nd_month_station.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::GridCells;
using testing::NDMonthStation;
using Cells = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;

using testing::B;
using testing::M;
// `n` must not be negative: the cast would turn -1 into the largest size and the string would
// throw.
std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// Every test here starts from the month's ten actions, put in by the constructor, and adds its own
// rows on top. The helpers enter a date range and read back the last printout, so the tests can
// state grid and page side by side.
struct NDCountReportsTest : ::testing::Test, NDMonthStation {
    NDCountReportsTest() { addMonth(); }

    // Enters the range in the From and To pickers with Enter.
    void range(local_days from, local_days to) {
        driver.setDate("dtpFromDate", At(from));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(to));
        // This Enter also runs the screen's check of the two dates. A test that passes a To date
        // before the From date must queue an answer to the message before calling `range`.
        driver.press(ui::key::Return);
    }
    // The one page of the last job, on "VKM3", inside the printable area.
    Lines onePage() {
        // Call this only after something was printed: `back()` on an empty job list is undefined.
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto printed = pages();
        // An assertion that returns early cannot be used in a function with a result, so the check
        // goes on and the next line guards the empty case itself.
        EXPECT_EQ(printed.size(), 1u);
        return printed.empty() ? Lines{} : printed[0];
    }
    const ui::FlexGrid& grid(ui::Form& form, const char* name) { return form.get<ui::FlexGrid>(name); }
};

// Builds the whole expected page of the totals by status: the common header, the title, the
// captions between rules, one line for each status in the order given, and the total. The counts
// come as text because their lengths enter the column sums.
Lines totalsPage(const std::string& title, const std::vector<std::pair<std::string, std::string>>& counts,
                 const std::string& total) {
    const std::string rule = M + B(11) + dashes(59);
    Lines lines = NDMonthStation::Joined(NDMonthStation::CountHeaderTop(36),
                                         {M + B(11) + title, "", rule,
                                          M + B(11) + "Sl.No" + B(2) + "Non Delivery Type" + B(19) + "Total Documents",
                                          rule, ""});
    int serial = 1;
    // Status, gap number and count add up to 38 whatever their lengths, which keeps the count
    // column in place. For "Misroute" and "2" the gap number is 25 - 8 + 8 + 5 - 1 = 29, and 8 +
    // 29 + 1 = 38.
    for (const auto& [status, count] : counts)
        lines.push_back(M + B(14) + std::to_string(serial++) + B(3) + status +
                        B(25 - int(status.size()) + 8 + 5 - int(count.size())) + count);
    lines.push_back(rule);
    // The numbers meet those of a status line: 18 + 18 letters + 20 gives 56 here, and 14 + 1 + 3
    // + 38 gives 56 there. With the total "10" the last gap number is 18.
    lines.push_back(M + B(18) + "Non Delivery Total" + B(7 + 8 + 5 - int(total.size())) + total);
    lines.push_back(rule);
    return lines;
}

TEST_F(NDCountReportsTest, TotalsByStatusCountEveryBranchOrTheListedOneOnScreenAndPaper) {
    openFromMenu("MNU_ND_TOTAL_REPORT", "frmNDReport", [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "DateWise Non Delivery  Report");
        // The grid and the Esc hint stay hidden until Show has rows to put in the grid.
        EXPECT_FALSE(driver.control("msgGrid").visible());
        EXPECT_FALSE(driver.control("lblEscape").visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        range(Jan(10), Jan(20));  // the month's first and last day of actions
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        // The branch list is passed empty, which makes the report count every branch.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // Below the captions and the statuses come a blank row, the total and one more blank row.
        // The counts add up to the month's ten actions, so both end days of the range are
        // included.
        EXPECT_EQ(GridCells(grid(form, "msgGrid")),
                  (Cells{{"Serial No", "Non Delivery Type", "  Total Documents"},
                         {"1", "Misroute", "2"},
                         {"2", "Normal", "4"},
                         {"3", "Return", "4"},
                         {"", "", ""},
                         {"", "NonDelivery Total", "10"},
                         {"", "", ""}}));
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_TRUE(driver.control("lblEscape").visible());
        // Enter in the grid moves on to Print and takes the hint away with the focus.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        EXPECT_FALSE(driver.control("lblEscape").visible());
        driver.click("cmdPrint");
        // After a printout the screen is ready for the next range.
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(onePage(), totalsPage("Non Delivery Report : 10-Jan-2025 - 20-Jan-2025",
                                        {{"Misroute", "2"}, {"Normal", "4"}, {"Return", "4"}}, "10"));

        // One branch: the grid and the page count it, and the page names it.
        static_cast<ui::ComboBox&>(driver.control("cboBranchCode")).setText("B10");
        // The dates are still those entered above; only the branch has changed.
        driver.click("cmdShow");
        // Row 5 is the total: captions in row 0, three statuses in rows 1 to 3, a blank row 4.
        // Branch B10 has 1 + 3 + 1 = 5 of the ten actions.
        EXPECT_EQ(GridCells(grid(form, "msgGrid"))[5], (std::vector<std::string>{"", "NonDelivery Total", "5"}));
        driver.click("cmdPrint");
        EXPECT_EQ(onePage(), totalsPage("Non Delivery Report : 10-Jan-2025 - 20-Jan-2025  Branch : B10",
                                        {{"Misroute", "1"}, {"Normal", "3"}, {"Return", "1"}}, "5"));
    });
    // One job for each of the two Print clicks; Show prints nothing.
    EXPECT_EQ(printer->jobs().size(), 2u);
}

TEST_F(NDCountReportsTest, TotalsByStatusRefuseAToDateBeforeTheFromDateAndTellAnEmptyRange) {
    openFromMenu("MNU_ND_TOTAL_REPORT", "frmNDReport", [&](ui::Form& form) {
        // Queued first, because the last Enter inside `range` brings up the message.
        driver.answerDefault();
        // One day the wrong way round is the smallest range to be refused.
        range(Jan(20), Jan(19));
        EXPECT_EQ(takePrompts(), Lines{"To Date Cannot be Lessthan From Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // From and To on the same day is accepted, so the check refuses only an earlier To date.
        driver.setDate("dtpToDate", At(Jan(20)));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        driver.click("cmdShow");
        // This row is the mark for the check further down: the failed Show must leave it as it is.
        EXPECT_EQ(GridCells(grid(form, "msgGrid"))[2], (std::vector<std::string>{"2", "Normal", "1"}));
        // A day without actions keeps the grid and prints nothing.
        range(Jan(21), Jan(22));
        // Show and Print each look for records on their own, so both have to give the message and
        // send the focus back to the From date.
        for (const char* button : {"cmdShow", "cmdPrint"}) {
            driver.answerDefault();
            driver.click(button);
            // The button's name goes into the failure text, since both rounds run the same lines.
            ASSERT_EQ(takePrompts(), Lines{"There is No Records Found"}) << button;
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        }
        EXPECT_EQ(GridCells(grid(form, "msgGrid"))[2], (std::vector<std::string>{"2", "Normal", "1"}));
        // Esc in a picker closes the screen.
        driver.focus("dtpToDate");
        driver.press(ui::key::Escape);
        // The form object is still there to be asked, as the script runs before `openFromMenu`
        // returns.
        EXPECT_FALSE(form.visible());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

// Builds the expected reason-wise page of the 10th; the date is fixed in the title, so it fits no
// other day.
Lines reasonPage(const std::vector<std::tuple<std::string, std::string, std::string>>& reasons,
                 const std::string& total) {
    const std::string rule = M + B(5) + dashes(64);
    Lines lines = NDMonthStation::Joined(NDMonthStation::CountHeaderTop(36),
                                         {M + B(5) + "Non Delivery Reason Wise Report : 10-Jan-2025", rule,
                                          M + "Sl.No" + B(2) + "Reason Code" + B(2) + "Reason Name" + B(19) +
                                              "Total Documents",
                                          rule});
    int serial = 1;
    // Code and its gap number make 14, and name, gap number and count make 40. For "AI", "ADDRESS
    // INCOMPLETE" and "2" the gap numbers are 12 - 2 + 2 = 12 and 30 - 18 + 5 + 5 - 1 = 21.
    for (const auto& [code, name, count] : reasons)
        lines.push_back(M + B(7) + std::to_string(serial++) + B(3) + code + B(12 - int(code.size()) + 2) + name +
                        B(30 - int(name.size()) + 5 + 5 - int(count.size())) + count);
    lines.push_back(rule);
    // The total line has numbers of its own: 28 + 11 letters + 27 gives 66, while a reason line
    // comes to 7 + 1 + 3 + 14 + 40 = 65. The two cannot share one formula.
    lines.push_back(M + B(28) + "Grand Total" + B(14 + 8 + 5 - int(total.size())) + total);
    lines.push_back(rule);
    return lines;
}

TEST_F(NDCountReportsTest, ReasonWiseCountsADayForAllBranchesOrTheNamedOne) {
    // A third branch with no actions, stored before the screen opens so that its list includes it.
    // The last part of the test picks it to get an empty result.
    common::gAdminConnection->execute(
        "INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B30', 'EAST BRANCH')");
    openFromMenu("mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Non Delivery Reason Wise Report");
        EXPECT_FALSE(driver.control("MsgReason").visible());
        EXPECT_EQ(driver.focusedName(), "dtpNonDelDate");
        // The 11th has no actions. The screen finds that out on Enter, before Show, and keeps the
        // focus on the date.
        driver.setDate("dtpNonDelDate", At(Jan(11)));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Data in this Dates"});
        EXPECT_EQ(driver.focusedName(), "dtpNonDelDate");
        driver.setDate("dtpNonDelDate", At(Jan(10)));
        driver.press(ui::key::Return);
        auto& branches = static_cast<ui::ComboBox&>(driver.control("cboBranchCode"));
        // Stops the test if a branch is missing, because entries 0 and 2 are read next.
        ASSERT_EQ(branches.listCount(), 3);
        EXPECT_EQ(branches.list(0), "NORTH BRANCH");
        // EAST BRANCH comes last, so the list is not sorted by name.
        EXPECT_EQ(branches.list(2), "EAST BRANCH");
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "CmdShow");
        driver.press(ui::key::Return);  // Enter on Show runs it
        // The day's counts make 2 + 3 + 1 + 1 = 7, not the month's ten: this report covers a
        // single day.
        EXPECT_EQ(GridCells(grid(form, "MsgReason")),
                  (Cells{{"S.No", "Reason Code", "Reason Name", "No. of Docs"},
                         {"1", "AI", "ADDRESS INCOMPLETE", "2"},
                         {"2", "DL", "DOOR LOCKED", "3"},
                         {"3", "RF", "REFUSED", "1"},
                         {"4", "SH", "SHIFTED", "1"},
                         {"", "", "", ""},
                         {"", "", "Grand Total", "7"},
                         {"", "", "", ""}}));
        EXPECT_EQ(driver.focusedName(), "MsgReason");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        EXPECT_EQ(onePage(), reasonPage({{"AI", "ADDRESS INCOMPLETE", "2"},
                                         {"DL", "DOOR LOCKED", "3"},
                                         {"RF", "REFUSED", "1"},
                                         {"SH", "SHIFTED", "1"}},
                                        "7"));
        // The date keeps its value after printing, so the next branch can be picked without
        // entering it again.
        EXPECT_EQ(driver.focusedName(), "dtpNonDelDate");

        driver.pick("cboBranchCode", "SOUTH BRANCH");
        driver.click("CmdShow");
        // SOUTH BRANCH has three reasons that day, so the total stands in row 5, after the
        // captions, rows 1 to 3 and a blank row: 1 + 2 + 1 = 4.
        EXPECT_EQ(GridCells(grid(form, "MsgReason"))[5], (std::vector<std::string>{"", "", "Grand Total", "4"}));
        driver.click("cmdPrint");
        EXPECT_EQ(onePage(), reasonPage({{"AI", "ADDRESS INCOMPLETE", "1"}, {"DL", "DOOR LOCKED", "2"},
                                         {"RF", "REFUSED", "1"}},
                                        "4"));

        // A branch without actions that day: the message, and the grid
        // emptied but shown.
        driver.pick("cboBranchCode", "EAST BRANCH");
        driver.answerDefault();
        driver.click("CmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records Found"});
        EXPECT_TRUE(driver.control("MsgReason").visible());
        // Row 1 held the first reason before; now it is blank. Unlike the totals by status, this
        // screen does not keep the old rows when nothing is found.
        EXPECT_EQ(GridCells(grid(form, "MsgReason"))[1], (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(driver.focusedName(), "dtpNonDelDate");
    });
}

// The same ten actions as in the totals by status count as 8 here, since the 2 misroutes are left
// out of the branches and of the status block.
TEST_F(NDCountReportsTest, BranchWiseCountsEachBranchWithItsLocalDocumentsAndEachStatusWithoutMisroutes) {
    openFromMenu("mnu_NDBranchwiseReport", "frmNDBranchReport", [&](ui::Form& form) {
        range(Jan(10), Jan(20));  // the month's first and last day of actions
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // Two blocks share the grid, the branches with their grand total and then the statuses
        // with theirs. Both come to 8, as they split the same actions in two ways.
        EXPECT_EQ(GridCells(grid(form, "msgGrid")),
                  (Cells{{"Serial No", "Branch Name", "No. of Docs.", "Local Docs."},
                         {"1", "NORTH BRANCH", "4", "1"},
                         {"2", "SOUTH BRANCH", "4", "1"},
                         {"", "", "", ""},
                         {"", "Grand Total", "8", "2"},
                         {"", "", "", ""},
                         {"", "Normal", "4", ""},
                         {"", "Return", "4", ""},
                         {"", "", "", ""},
                         {"", "Total", "8", ""},
                         {"", "", "", ""}}));
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        const std::string rule = M + dashes(74);
        // Name, gap number and documents make 38, and the local count with its gap number makes
        // 15. For "NORTH BRANCH" and "4" the first gap number is 25 - 12 + 8 + 5 - 1 = 25. The
        // serial comes in already three characters wide, so that three blanks let the total line
        // use the same formula.
        const auto branch = [](const std::string& serial, const std::string& name, const std::string& docs,
                               const std::string& local) {
            return M + serial + B(3) + name + B(25 - int(name.size()) + 8 + 5 - int(docs.size())) + docs +
                   B(10 + 5 - int(local.size())) + local;
        };
        EXPECT_EQ(onePage(),
                  Joined(CountHeaderTop(36),
                         {M + "Non Delivery Report : 10-Jan-2025 - 20-Jan-2025", "", rule,
                          M + "Sl.No" + B(2) + "Branch Name" + B(25) + "No.of Docs" + B(3) + "Local Documents", rule,
                          "", branch("  1", "NORTH BRANCH", "4", "1"), branch("  2", "SOUTH BRANCH", "4", "1"), rule,
                          branch("   ", "Grand Total", "8", "2"), rule, "", M + "Normal" + B(12) + ":     4",
                          M + "Return" + B(12) + ":     4", "", M + B(10) + "Total " + B(8) + "8"}));
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");

        // A range without actions: the message, the grid as it was, no print.
        range(Jan(25), Jan(26));
        // Both buttons search again, so each gives its own message.
        for (const char* button : {"cmdShow", "cmdPrint"}) {
            driver.answerDefault();
            driver.click(button);
            ASSERT_EQ(takePrompts(), Lines{"Record Not Found"}) << button;
        }
        // Row 4 is the grand total, after the captions, two branches and a blank row; its 8 shows
        // that the earlier result was kept.
        EXPECT_EQ(GridCells(grid(form, "msgGrid"))[4][2], "8");
    });
    // The refused Print above must not have added a job.
    EXPECT_EQ(printer->jobs().size(), 1u);
}

// On the 10th there are three returns, with the destinations MADURAI, ZENPUR and none. The ZENPUR
// one is local to this station and is missing from the list; the one without a destination stays
// in, with an empty code.
TEST_F(NDCountReportsTest, ReturnDocumentsLeaveOutTheLocalReturnsAndMisroutesListThemAll) {
    struct Case {
        const char* item;
        const char* caption;
        const char* title;
        Cells rows;
    };
    // The consignment numbers of the month's actions run on from this one, so first + 2 is 700003
    // and first + 5 is 700006. They move together if the month's data changes its start.
    const long long first = 700001;
    const Case cases[] = {
        {"mnu_ND_Retrun_Report", "Date Wise Non Delivery Return Docs. Report",
         "Non Delivery Return Documents Report as on - 10-Jan-2025",
         {{"1", "MDU", std::to_string(first + 2)}, {"2", "", std::to_string(first + 4)}}},
        {"mnu_NonDel_Misroute_Report", "Date Wise Non Delivery Misroute Docs. Report",
         "Non Delivery Misroute Documents Report as on - 10-Jan-2025", {{"1", "CBA", std::to_string(first + 5)}}},
    };
    // A second code of the misroute's city, stored after the first: the lower
    // code is shown.
    common::gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('CBA', 'COIMBATORE')");
    // Both menu items open the same form, and the item decides its caption, title and rows.
    // Running both through the same steps shows that they differ in nothing else.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        openFromMenu(c.item, "frmNDReturnReport", [&](ui::Form& form) {
            EXPECT_EQ(form.caption(), c.caption);
            driver.setDate("dtpFromDate", At(Jan(10)));
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.click("cmdShow");
            // The expected grid is the captions, the case's rows and one blank row at the end.
            Cells expected = {{"Sl No", "Destination", "Consign No"}};
            expected.insert(expected.end(), c.rows.begin(), c.rows.end());
            expected.push_back({"", "", ""});
            EXPECT_EQ(GridCells(grid(form, "msgGrid")), expected);
            driver.click("cmdPrint");
            const std::string rule = M + dashes(64);
            Lines page = Joined(CountHeaderTop(40, "Phone: "),
                                {M + c.title, rule, M + "Sl.No" + B(2) + "Orgin" + B(10) + "Consign No", rule});
            // The code and its gap number make 20: 17 for the three letters of "MDU", 20 for an
            // empty code, so the consignment number stays in its column.
            for (const auto& row : c.rows)
                page.push_back(M + B(2) + row[0] + B(5) + row[1] + B(10 - int(row[1].size()) + 2 + 8) + row[2]);
            page.push_back(rule);
            EXPECT_EQ(onePage(), page);

            // A day without documents: the message, the grid empty under its
            // captions, nothing printed.
            const std::size_t jobs = printer->jobs().size();
            driver.setDate("dtpFromDate", At(Jan(11)));
            driver.answerDefault();
            driver.click("cmdShow");
            // The misroute report uses the same wording, "Return Docs." included.
            EXPECT_EQ(takePrompts(), Lines{"There is No Return Docs. in this Date"});
            EXPECT_EQ(GridCells(grid(form, "msgGrid")), (Cells{{"Sl No", "Destination", "Consign No"}, {"", "", ""}}));
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            // Print on a day without documents does nothing and says nothing, unlike the other
            // count reports, which give a message. No answer is queued for that reason.
            driver.click("cmdPrint");
            // Holds because `takePrompts` has already emptied the list of the message from Show.
            EXPECT_TRUE(driver.messages().empty());
            EXPECT_EQ(printer->jobs().size(), jobs);
        });
    }
}

TEST_F(NDCountReportsTest, FiftyOneDocumentsPrintTheLastOnASecondPageUnderItsHeader) {
    // One more than the 50 documents that fit on a page, all on a day that has no misroutes of its
    // own.
    for (int i = 0; i < 51; ++i) add(Jan(12), "Misroute", "MADURAI", "B10", "DL");
    openFromMenu("mnu_NonDel_Misroute_Report", "frmNDReturnReport", [&](ui::Form&) {
        driver.setDate("dtpFromDate", At(Jan(12)));
        driver.press(ui::key::Return);
        // Printing works without Show, as Print fetches its own rows.
        driver.click("cmdPrint");
    });
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 2u);
    // 13 header lines and 50 documents. The closing rule is not on this page, as the list goes on.
    EXPECT_EQ(printed[0].size(), 13u + 50u);
    // The header is printed again with its own page number, in the third line.
    EXPECT_EQ(printed[1][2], M + B(65) + "Page No  :  2");
    // 13 header lines, the last document and the closing rule.
    EXPECT_EQ(printed[1].size(), 13u + 2u);
    // Index 13 is the first line below the header, and the serial runs on from the page before
    // instead of starting again at 1.
    EXPECT_EQ(printed[1][13].substr(0, 5), M + " 51");
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
}

TEST_F(NDCountReportsTest, PrinterFailuresAnswerAsEachReportsConventionSays) {
    // The printer list takes ownership; the cast reference stays behind so that each case can set
    // `failure`.
    auto& failing = static_cast<testing::FailingPrinter&>(
        printers.add(std::make_unique<testing::FailingPrinter>("Failing Printer", &printers.forms())));
    // Made current before any screen opens, so that each print below goes to it.
    printers.setCurrent("Failing Printer");
    struct Case {
        const char* item;
        const char* form;
        const char* date;
        int number;
        bool both;  // the not-connected message, then the description
    };
    // The return report stands apart: it gives one message where the other three give two. Two
    // forms are run with both numbers to show that the answer does not depend on the number.
    const Case cases[] = {
        {"MNU_ND_TOTAL_REPORT", "frmNDReport", "dtpFromDate", 482, true},
        {"MNU_ND_TOTAL_REPORT", "frmNDReport", "dtpFromDate", 484, true},
        {"mnu_NDBranchwiseReport", "frmNDBranchReport", "dtpFromDate", 484, true},
        {"mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", "dtpNonDelDate", 482, true},
        {"mnu_ND_Retrun_Report", "frmNDReturnReport", "dtpFromDate", 482, false},
        {"mnu_ND_Retrun_Report", "frmNDReturnReport", "dtpFromDate", 484, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.number));
        // Set before the screen opens and replaced in each round, so the description checked below
        // is the one of this case.
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", c.number);
        openFromMenu(c.item, c.form, [&](ui::Form& form) {
            driver.setDate(c.date, At(Jan(10)));
            // Two answers are queued for every case, which covers the reports with two messages.
            driver.answer(ui::MsgResult::Ok);
            driver.answer(ui::MsgResult::Ok);
            driver.click("cmdPrint");
            // Stops this script on a wrong count, since the entries are read by index next.
            ASSERT_EQ(driver.messages().size(), c.both ? 2u : 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected contact ur Administrator");
            EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express Cargos");
            EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
            if (c.both) {
                // Compared with the error's own text, so the second message must pass the
                // printer's description on unchanged.
                EXPECT_EQ(driver.messages()[1].box.prompt, failing.failure->what());
                EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::Critical);
                EXPECT_EQ(driver.messages()[1].box.title, "Despatchly");
            }
            // A failed print must not close the screen: it stays open with the focus on the date,
            // ready for another try.
            EXPECT_TRUE(form.visible());
            EXPECT_EQ(driver.focusedName(), c.date);
            // The messages were read without being taken, so they are cleared here; otherwise the
            // next case would count them too.
            driver.clearMessages();
        });
        // The failure must come before a job is recorded, so not even an empty one is left.
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
