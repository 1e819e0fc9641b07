// The non-delivery entries without a pending document of the day before,
// opened from the mismatch reports menu: the branch list and the grid of
// one branch or all, the printout with its print-out time, the range with
// the day's register pendingSummary, and the printer failures of both.

#include "nd_report_station.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::NDAction;
using testing::NDReportStation;
using testing::blanks;
using testing::kMargin;
using Pages = testing::ReportPages;
using Lines = std::vector<std::string>;

constexpr const char* kPendingItem = "mnu_NonDelPendingMisMatch_Report";
constexpr const char* kPendingForm = "frmNonDelPendingMismatchReport";
// Two dashes shorter than the 136 of the rules in pendingHeader; this one closes the entries of a
// page.
const std::string kPendingRule = kMargin + std::string(134, '-');


// Being fixture and station in one, it lets each test start with its own station and only the
// three cities below. A test adds its entries before it opens the screen, as the branch list is
// filled from them.
struct NDPendingMismatchTest : ::testing::Test, NDReportStation {
    NDPendingMismatchTest() {
        addCity("MDU", "MADURAI");
        addCity("MAA", "CHENNAI");
        addCity("ZNP", "ZENPUR");
    }
    // Opens the screen on 15 January with the branch `branch` chosen in
    // the list and runs `script`.
    void onBranch(const std::string& branch, const std::function<void(ui::Form&)>& script) {
        // The keys follow the order of the screen: Return on the date fills the branch list, so
        // the list can be searched only after it, and Return on the list moves on to cmdScreen. An
        // empty `branch` matches the blank first entry and stands for all branches. A branch that
        // is not in the list leaves the selection as it was.
        openFromMenu(kPendingItem, kPendingForm, [&](ui::Form& form) {
            driver.setDate("dtpDate", At(Jan(15)));
            driver.press(ui::key::Return);
            auto& list = form.get<ui::ComboBox>("cboBranchCode");
            for (int i = 0; i < list.listCount(); ++i)
                if (list.list(i) == branch) list.setListIndex(i);
            driver.press(ui::key::Return);
            script(form);
        });
    }
    // `count` entries of branch B1 to Madurai on 15 January, in reference
    // order, and one of the day that has its pending document.
    void addEntries(int count) {
        // One transaction holds all the rows, so a failure on the way leaves no half-filled day
        // behind.
        db::Transaction transaction(*common::gMainConnection);
        for (int i = 0; i < count; ++i) addAction({Jan(15), "Normal", "MADURAI", "B1"});
        // Consignment 999 has its document on the 14th at the same branch, so it is never listed,
        // yet the day's register counts it as the local return. With a `count` of 0 it is the
        // day's one entry, and the report finds nothing to list.
        NDAction pending{Jan(15), "Return", "ZENPUR", "B1"};
        pending.consignNo = 999;
        addAction(pending);
        addPendingDoc(Jan(14), "B1", "ZNP", 999);
        transaction.commit();
    }
    // Prints all branches from the main button and hands back the printed pages. The focus check
    // shows that the click ran through to its end.
    Pages print() {
        onBranch("", [&](ui::Form&) {
            driver.click("cmdPrint");
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        return reportPages();
    }
    // Prints pages `first` to `last` through the range frame. A range that went through hides the
    // frame and puts the focus back on the date, unlike the full print, which ends on cmdExit; the
    // failure tests below rely on that difference.
    Pages reprint(int first, int last) {
        onBranch("", [&](ui::Form&) {
            driver.click("cmdReprint");
            enterPage("txtStartPageNo", std::to_string(first));
            enterPage("txtEndPageNo", std::to_string(last));
            EXPECT_EQ(driver.focusedName(), "cmdFraReprint");
            driver.click("cmdFraReprint");
            EXPECT_FALSE(driver.control("fraReprint").visible());
            EXPECT_EQ(driver.focusedName(), "dtpDate");
        });
        return reportPages();
    }
};

// Ten lines without captions, twelve with them. The short form heads a last page that holds no
// entries, only the print-out time or the summary.
Lines pendingHeader(int pageNo, bool captions) {
    Lines lines = {"",
                   "",
                   kMargin + blanks(115) + "Page No: " + std::to_string(pageNo),
                   kMargin + blanks(24) + "ZENPUR EXPRESS CARGOS",
                   "",
                   kMargin + blanks(31) + "ZENPUR",
                   "",
                   kMargin + blanks(20) + "NON DELEIVERY MISMATCH REPORT",
                   kMargin + "Date: 15-01-2025",
                   kMargin + std::string(136, '-')};
    if (captions)
        lines.insert(lines.end(), {kMargin + "S.No" + blanks(1) + "Ref.No" + blanks(2) + "Con.No" + blanks(7) +
                                       "Destination" + blanks(5) + "B.Date" + blanks(6) + "Consignor " + blanks(17) +
                                       "Consignee " + blanks(17) + "ReasonCode" + blanks(1) + "Detail" + blanks(4) +
                                       "BCode",
                                   kMargin + std::string(136, '-')});
    return lines;
}

// The five lines of entry `serial` of addEntries.
Lines entry(int serial) {
    // The serial is set to the right in three places, so `serial` may not pass 999. Reference and
    // consignment number both follow from it: entry 7 is 100007 and 600007. That holds only while
    // the entries of addEntries are the first references of the day, which is why the printout
    // test clears the actions before each count.
    const std::string number = std::to_string(serial);
    return {kMargin + blanks(3 - static_cast<int>(number.size())) + number + blanks(2) +
                std::to_string(100000 + serial) + blanks(2) + std::to_string(600000 + serial) + blanks(7) + "MADURAI" +
                blanks(9) + "10/01/2025" + blanks(2) + "SENDER" + blanks(21) + "RECEIVER" + blanks(19) + "DL" +
                blanks(9) + "Normal" + blanks(4) + "B1",
            "", "", "", ""};
}

const std::string kPrintOutTime = kMargin + "Print Out Time :  15-01-2025 10:00:00";

// The full printout of `count` entries.
Pages expectedPendingPrint(int count) {
    // Twelve entries of five lines fill a page, and a full page ends with the rule alone. A
    // part-filled last page gets an empty line, the rule and another empty line. With ten or more
    // entries on the last page the time no longer fits and moves to a page of its own without
    // captions: 11 and 12 entries both give two pages, 13 also give two with the time under entry
    // 13, and 25 give three.
    Pages pages;
    for (int serial = 1; serial <= count; ++serial) {
        // The page number is taken from the pages so far, so it is worked out before the new page
        // is added: entry 13 finds one page and heads page 2.
        if ((serial - 1) % 12 == 0) pages.push_back(pendingHeader(static_cast<int>(pages.size()) + 1, true));
        const Lines lines = entry(serial);
        pages.back().insert(pages.back().end(), lines.begin(), lines.end());
        if (serial % 12 == 0) pages.back().push_back(kPendingRule);
    }
    // A remainder of 0 means a full last page, not an empty one, so 12 and 24 both count as 12
    // here.
    const int last = count % 12 == 0 ? 12 : count % 12;
    if (last < 12) pages.back().insert(pages.back().end(), {"", kPendingRule, ""});
    if (last >= 10) pages.push_back(pendingHeader(static_cast<int>(pages.size()) + 1, false));
    pages.back().push_back(kPrintOutTime);
    return pages;
}

// The day's register: the listed entries and the local return with its
// pending document.
Lines pendingSummary(int listed) {
    // The one entry beyond `listed` is consignment 999 of addEntries. It raises the total and
    // makes the local return 1: for 25 listed entries the total is 26 and the rest 25.
    const auto line = [](const char* label, int count) {
        return kMargin + blanks(15) + label + " " + std::to_string(count);
    };
    return {"",
            line("Total Non Delivery   :", listed + 1),
            "",
            line("Return               :", 0),
            "",
            line("Local Return         :", 1),
            "",
            line("Remainder            :", 0),
            "",
            line("Rest                 :", listed)};
}

TEST_F(NDPendingMismatchTest, EntriesWithoutAPendingDocumentOfTheDayBeforeAreListedByBranch) {
    // Two codes for one city name. The pending document of consignment 15 is filed under SXM,
    // while the entry is looked up under SLM, the first code, so the document does not match and
    // the entry stays listed.
    addCity("SLM", "SALEM");
    addCity("SXM", "SALEM");
    const auto add = [&](const char* destination, const char* branch, long long consignNo) {
        NDAction a{Jan(15), "Normal", destination, branch};
        a.consignNo = consignNo;
        addAction(a);
    };
    add("MADURAI", "B01", 11);  // pending the day before: not listed
    addPendingDoc(Jan(14), "B01", "MDU", 11);
    add("MADURAI", "B01", 12);  // pending on the day itself: listed
    addPendingDoc(Jan(15), "B01", "MDU", 12);
    add("CHENNAI", "B02", 13);  // pending the day before at another branch: listed
    addPendingDoc(Jan(14), "B01", "MAA", 13);
    add("NOWHERE", "B01", 14);  // no city: never listed
    add("SALEM", "B02", 15);    // two cities: listed once, under the first code
    addPendingDoc(Jan(14), "B02", "SXM", 15);
    NDAction other{Jan(16), "Normal", "MADURAI", "B01"};
    addAction(other);           // another day
    // The 2 is the reminder number shown under R.No. A filled third sender line gives the entry a
    // second grid row, which repeats the serial and the other columns but shows that line as
    // consignor and no consignee.
    NDAction addressed{Jan(15), "Remainder", "CHENNAI", "B01", 2};
    addressed.consignNo = 16;
    addressed.from[2] = "LINE THREE";
    addAction(addressed);

    const Lines heading = {"S.No",      "Ref.No",      "Con.No", "Destination", "Booking Date",  "Consignor",
                           "Consignee", "Reason Code", "Status", "R.No",        "F.Destination", "Branch Code"};
    const Lines empty(12, "");
    const auto entryRow = [](const char *serial, const char *reference, const char *consignNo, const char *destination,
                             const char *from, const char *status, const char *reminder, const char *branch) {
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        return Lines{serial,
                     reference,
                     consignNo,
                     destination,
                     "10/01/2025",
                     from,
                     from == std::string("SENDER") ? "RECEIVER" : "",
                     "DL",
                     status,
                     reminder,
                     "-",
                     branch};
    };
    struct Case {
        std::string branch;
        std::vector<Lines> rows;
    };
    // Entries come in order of destination name, not of reference: 100003 to CHENNAI stands before
    // 100002 to MADURAI. An empty row follows each entry and one more closes the grid. Choosing
    // B02 starts the serials again, so SALEM is 4 among all branches and 2 there.
    const Case cases[] = {
        {"",
         {heading, entryRow("1", "100003", "13", "CHENNAI", "SENDER", "Normal", "-", "B02"), empty,
          entryRow("2", "100007", "16", "CHENNAI", "SENDER", "Remainder", "2", "B01"),
          entryRow("2", "100007", "16", "CHENNAI", "LINE THREE", "Remainder", "2", "B01"), empty,
          entryRow("3", "100002", "12", "MADURAI", "SENDER", "Normal", "-", "B01"), empty,
          entryRow("4", "100005", "15", "SALEM", "SENDER", "Normal", "-", "B02"), empty, empty}},
        {"B02",
         {heading, entryRow("1", "100003", "13", "CHENNAI", "SENDER", "Normal", "-", "B02"), empty,
          entryRow("2", "100005", "15", "SALEM", "SENDER", "Normal", "-", "B02"), empty, empty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("branch '" + c.branch + "'");
        onBranch(c.branch, [&](ui::Form& form) {
            const auto& list = form.get<ui::ComboBox>("cboBranchCode");
            // The texts are read by index below, so a shorter list has to stop the script here.
            // The list is the same whichever branch is chosen, and the entry of the 16th adds
            // nothing to it.
            ASSERT_EQ(list.listCount(), 3);
            EXPECT_EQ((Lines{list.list(0), list.list(1), list.list(2)}), (Lines{"", "B01", "B02"}));
            EXPECT_EQ(driver.focusedName(), "cmdScreen");
            driver.click("cmdScreen");
            // Showing the grid enlarges the form, and Escape has to undo both the size and the
            // grid before the focus goes on to cmdPrint.
            EXPECT_EQ(form.height(), 8640);
            EXPECT_EQ(form.width(), 11400);
            const auto& grid = form.get<ui::FlexGrid>("msgScreen");
            EXPECT_TRUE(grid.visible());
            EXPECT_EQ(testing::GridCells(grid), c.rows);
            driver.press(ui::key::Escape);
            EXPECT_EQ(form.height(), 5745);
            EXPECT_FALSE(grid.visible());
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
        });
    }
}

TEST_F(NDPendingMismatchTest, ADayWithoutEntriesIsToldAndOffersNoBranch) {
    // The day is not bare: its one entry has a pending document, so the message comes from the
    // report's own selection and not from an empty table.
    addEntries(0);
    openFromMenu(kPendingItem, kPendingForm, [&](ui::Form& form) {
        EXPECT_FALSE(driver.control("cmdScreen").enabled());
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        driver.setDate("dtpDate", At(Jan(15)));
        // The answer is set before the key that brings up the message, and set again before the
        // second one.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Record Not Exist.....!"});
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_EQ(form.get<ui::ComboBox>("cboBranchCode").listCount(), 0);
        EXPECT_FALSE(driver.control("cmdScreen").enabled());
        driver.answerDefault();
        driver.click("cmdReprint");
        EXPECT_EQ(takePrompts(), Lines{"Record Not Exist.....!"});
        EXPECT_FALSE(driver.control("fraReprint").visible());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(NDPendingMismatchTest, ThePrintoutEndsWithItsTimeAndARangeWithTheDaysSummary) {
    // The four counts reach each way the last page can end: 11 leaves it part-filled but without
    // room for the time, 12 fills it exactly, 13 puts one entry on a second page, and 25 gives a
    // middle page to reprint alone.
    for (const int count : {11, 12, 13, 25}) {
        SCOPED_TRACE(count);
        clearActions();
        addEntries(count);
        const Pages full = print();
        ASSERT_EQ(printer->jobs().back().settings.formName, "VKM4");
        EXPECT_EQ(full, expectedPendingPrint(count));
        EXPECT_EQ(printer->jobs().back().pages.size(), full.size());
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});

        // The range of every page ends with the pendingSummary where the full
        // printout has its time, after the rule without its empty line.
        Pages expected = full;
        // The expected range is made from the full printout. The time goes first, then the empty
        // line after the rule, wherever it stands: with 11 entries it ends the page before the
        // last, with 13 or 25 the last page itself, and with 12 there is none to take. The summary
        // is then added to the last page.
        Lines& last = expected.back();
        last.pop_back();
        const int onLastPage = count % 12;
        if (onLastPage == 10 || onLastPage == 11)
            expected[expected.size() - 2].pop_back();
        else if (onLastPage != 0)
            last.pop_back();
        const Lines tail = pendingSummary(count);
        last.insert(last.end(), tail.begin(), tail.end());
        const int pages = static_cast<int>(full.size());
        EXPECT_EQ(reprint(1, pages), expected);
        // A range that stops before the last page carries no summary: page 2 of three comes out
        // just as in the full printout.
        if (count == 25) {
            EXPECT_EQ(reprint(2, 2), Pages{full[1]});
            EXPECT_EQ(reprint(1, 3), expected);
        }
        // Page 1 holds all twelve entries, so asking for it alone also brings page 2 with the
        // summary.
        if (count == 12) { EXPECT_EQ(reprint(1, 1), expected) << "the range of the last page of entries"; }
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    }
}

TEST_F(NDPendingMismatchTest, ASummaryCountThatFailsIsToldAndPrintsNothing) {
    addEntries(5);
    const std::size_t jobs = printer->jobs().size();
    onBranch("", [&](ui::Form&) {
        driver.click("cmdReprint");
        enterPage("txtStartPageNo", "1");
        enterPage("txtEndPageNo", "1");
        // The register's counts read a month that cannot be read.
        const std::string month = common::gMonthDatabase;
        common::gMonthDatabase = "ZNPFEB24";
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdFraReprint");
        common::gMonthDatabase = month;
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.title, "Error");
        EXPECT_NE(driver.messages()[0].box.prompt.find("ZNPFEB24"), std::string::npos) << driver.messages()[0].box.prompt;
        // After a failure the frame stays open and the focus goes to cmdExit, where a range that
        // printed would have closed it.
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_TRUE(driver.control("fraReprint").visible());
    });
    EXPECT_EQ(printer->jobs().size(), jobs);
    EXPECT_FALSE(printer->jobStarted());
}

TEST_F(NDPendingMismatchTest, PrinterFailuresAreToldAndLeaveNoJob) {
    // The reference is kept so that each case can give the same printer another failure.
    testing::FailingPrinter& failing = useFailingPrinter();
    addEntries(3);
    // `range` chooses between the range frame and the full print, and `told` says whether a
    // message is expected. Both numbers of an unavailable printer give the same text, while a
    // setting refused inside a page passes in silence; all of them end on cmdExit with no job.
    struct Case {
        bool range;
        gfx::PrintError failure;
        bool told;
    };
    const Case cases[] = {
        {false, gfx::PrintError::notAvailable("Failing Printer is not available", 482), true},
        {false, gfx::PrintError::notAvailable("Failing Printer is not available", 484), true},
        {false, gfx::PrintError::insidePage("Orientation"), false},
        {true, gfx::PrintError::notAvailable("Failing Printer is not available", 482), true},
        {true, gfx::PrintError::notAvailable("Failing Printer is not available", 484), true},
        {true, gfx::PrintError::insidePage("Orientation"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.range) + " " + c.failure.what());
        failing.failure = c.failure;
        onBranch("", [&](ui::Form&) {
            clickPrint(c.range);
            if (c.told) {
                expectTold("Printer not Connected Properly.Please, Contact Your Administrator.", ui::MsgIcon::Critical,
                           "Printer Error");
            } else {
                EXPECT_TRUE(driver.messages().empty());
            }
            EXPECT_EQ(driver.focusedName(), "cmdExit");
            // Only the range cases opened the frame, and a failure does not close it.
            EXPECT_EQ(driver.control("fraReprint").visible(), c.range);
        });
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
