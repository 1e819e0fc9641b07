// The return POD cumulative report as a supervisor meets it, area-wise and
// branch-wise: opened by the two menu items, the lists filled by Enter, the
// grid filled by Show and the report printed on the recording printer.

#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_return_pod_cumulative_rpt.h"
#include "reports/pod/pod_report_screens.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;

constexpr const char* kPodCumulativeForm = "frmReturnPODCumulativeRpt";
constexpr const char* kAreaItem = "mnuRetAreaWise";
constexpr const char* kBranchItem = "mnuBranchWiseRpt";
using testing::kRule;
// The page header's lines, empty ones included.
constexpr std::size_t kPodCumulativeHeaderLines = 10;

// Tests put run sheet headers in with header() and the returned lines with returned(), then open()
// runs a script against the live screen. What was printed is mostly checked after open() returns.
// Today() is 14-Jan-25 here, the date the printed titles show.
class ReturnPodCumulativeTest : public ::testing::Test, public testing::ReportStation {
protected:
    ReturnPodCumulativeTest() { RegisterPodReportScreens(); }

    // TotDocs is the incoming count the report shows, and the return date is set one day after the
    // run sheet date. A header for yesterday therefore carries today as its return date, and a
    // report that selected by the wrong date column would pick it up.
    void header(const std::string& branch, const std::string& area, int rsNo, int docs, local_days day = Today()) {
        gMainConnection->execute("INSERT INTO tab_ReturnPODMaster (ReturnPODDate, RunsheetDate, BranchCode, "
                                 "DlyAreaName, TotDocs, RSNo) VALUES (?, ?, ?, ?, ?, ?)",
                                 {DateOf(day + days{1}), DateOf(day), branch, area, docs, rsNo});
    }
    // `count` lines scanned back under a branch and run sheet.
    void returned(const std::string& branch, int drsNo, int count, local_days day = Today()) {
        // The whole batch goes in as one transaction, ended by commit() after the last row.
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i) {
            // The number runs on across calls, so no two lines of a test share a consignment. The
            // first line gets serial 1 and consignment 50001.
            const int serial = nextNo_++;
            // drsNo is stored both as RunsheetNo and as DRSNo, so a line meets its header
            // whichever of the two is compared.
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, BranchCode, "
                "DRSNo, ReasonCode) VALUES (?, ?, 'BLR', ?, ?, ?, ?, 'DE')",
                {drsNo, DateOf(day), 50000 + serial, serial, branch, drsNo});
        }
        transaction.commit();
    }
    // Two branches, two areas each, with returned and missing PODs.
    void twoBranches() {
        // Today's headers add up to 17 documents: 5 + 2 for ZENPUR MAIN and 4 + 6 for HOSUR ROAD.
        // The tests' expected totals rest on these numbers, so a change here moves them all.
        header("ZENPUR MAIN", "KORAMANGALA", 71, 5);
        header("ZENPUR MAIN", "INDIRANAGAR", 72, 2);
        header("HOSUR ROAD", "BTM LAYOUT", 81, 4);
        header("HOSUR ROAD", "ELECTRONIC CITY PHASE TWO", 82, 6);
        // Yesterday's header must stay out of every expected result; its 9 documents would turn
        // the total of 17 into 26.
        header("HOSUR ROAD", "BTM LAYOUT", 91, 9, Today() - days{1});
        returned("ZENPUR MAIN", 71, 3);
        // Three lines come back against two documents, which makes the missing count -1. The
        // report shows the negative number and does not stop at zero.
        returned("ZENPUR MAIN", 72, 3);
        returned("ZENPUR MAIN", 99, 1);  // a run sheet without a header of its own
        returned("HOSUR ROAD", 81, 4);
        returned("HOSUR ROAD", 82, 1);
        // These two lines belong to yesterday, so run sheet 82 still counts 1 returned and 5
        // missing, not 3 and 3.
        returned("HOSUR ROAD", 82, 2, Today() - days{1});
    }

    // The cast is unchecked, so kPodCumulativeForm has to name the form class used here. The
    // reference serves only within the script.
    void open(const char* item, const std::function<void(frmReturnPODCumulativeRpt&)>& script) {
        openFromMenu(item, kPodCumulativeForm,
                     [&](ui::Form& form) { script(static_cast<frmReturnPODCumulativeRpt&>(form)); });
    }
    // Row 0 of the result is the heading, the last row the grand total.
    static std::vector<Lines> gridOf(const ui::FlexGrid& grid) { return testing::DeliveryStation::gridOf(grid); }
    static Lines listOf(const ui::ComboBox& list) {
        Lines items;
        for (int i = 0; i < list.listCount(); ++i) items.push_back(list.list(i));
        return items;
    }
    // Show, then Enter in the grid and Print.
    void showAndPrint() {
        driver.click("cmdShow");
        // Print stays disabled after Show until Enter is pressed in the grid, so the three steps
        // must keep this order.
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    }

    int nextNo_ = 1;
};

// One row stands for each of today's headers, with the lines matched on branch and run sheet
// number together. The test follows the state of the Print button as well: disabled on opening and
// after Show, enabled by Enter in the grid, disabled again once printed.
TEST_F(ReturnPodCumulativeTest, AreaWiseRowPerHeaderWithReturnedAndMissing) {
    twoBranches();
    // If lines were matched by run sheet number alone, KORAMANGALA would show 5 returned and 0
    // missing in place of 3 and 2.
    returned("HOSUR ROAD", 71, 2);  // the other branch's lines under the same run sheet number
    open(kAreaItem, [&](frmReturnPODCumulativeRpt& screen) {
        EXPECT_EQ(screen.caption(), "Return POD Cumulative Report");
        EXPECT_EQ(screen.lblArea.caption(), "Retrun POD Cumulative Report - Area Wise");
        EXPECT_TRUE(screen.cboRSNo.visible());
        EXPECT_FALSE(screen.msgReturnPOD.visible());
        EXPECT_FALSE(screen.cmdPrint.enabled());
        driver.click("cmdShow");
        EXPECT_TRUE(screen.msgReturnPOD.visible());
        EXPECT_EQ(driver.focusedName(), "msgReturnPOD");
        // The totals are 4 + 6 + 2 + 5 = 17 incoming and 4 + 1 + 3 + 3 = 11 returned, leaving 6.
        // The negative row counts in: 0 + 5 - 1 + 2 = 6. The line of run sheet 99 has no header
        // and appears nowhere.
        EXPECT_EQ(gridOf(screen.msgReturnPOD),
                  (std::vector<Lines>{
                      {"S No", "Branch Delivery Area Name", "DRSNo", "Incoming Docs", "Return POD Docs",
                       "Missing Return POD"},
                      {"1", "BTM LAYOUT", "81", "4", "4", "0"},
                      {"2", "ELECTRONIC CITY PHASE TWO", "82", "6", "1", "5"},
                      {"3", "INDIRANAGAR", "72", "2", "3", "-1"},
                      {"4", "KORAMANGALA", "71", "5", "3", "2"},
                      {"", "", "Grand Total", "17", "11", "6"}}));
        EXPECT_FALSE(screen.cmdPrint.enabled());
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_FALSE(screen.cmdPrint.enabled());
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM3");
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    // Seven lines follow the header: four rows, a rule, the grand total and a closing rule.
    ASSERT_EQ(page.size(), kPodCumulativeHeaderLines + 7);
    EXPECT_EQ(page[1], "  " + std::string(60, ' ') + "Page No   1");
    EXPECT_EQ(page[6], "  Return POD Cumulative Area Wise Report as on 14-Jan-25");
    EXPECT_EQ(page[7], kRule);
    EXPECT_EQ(page[8], "  SNo Branch Del. AreaName RSNo.          Inc.Docs   Ret.Docs   Miss Ret.POD");
    // The rows are sorted by the text after the six-character serial column, so the check does not
    // depend on their printed order. That puts BTM LAYOUT at 0, ELECTRONIC CITY at 1 and
    // INDIRANAGAR at 2.
    Lines rows(page.begin() + kPodCumulativeHeaderLines, page.begin() + kPodCumulativeHeaderLines + 4);
    std::sort(rows.begin(), rows.end(),
              [](const std::string& a, const std::string& b) { return a.substr(6) < b.substr(6); });
    // The comparison starts behind the serial, which the sort has moved about. The paper cuts the
    // area name to 20 characters, where the grid showed it whole.
    EXPECT_EQ(rows[1].substr(5), " ELECTRONIC CITY PHAS 82                      6          1            5");
    EXPECT_EQ(rows[2].substr(5), " INDIRANAGAR          72                      2          3           -1");
    EXPECT_EQ(page[kPodCumulativeHeaderLines + 4], kRule);
    EXPECT_EQ(page[kPodCumulativeHeaderLines + 5],
              "      Grand Total :                               17         11            6");
    EXPECT_EQ(page[kPodCumulativeHeaderLines + 6], kRule);
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs()[0]), Lines{});
}

// Here each returned line of the branch counts, whether or not its run sheet has a header. ZENPUR
// MAIN gets 3 + 3 + 1 = 7 with run sheet 99 included, so the totals read 12 returned and 5 missing
// where the area-wise report has 11 and 6.
TEST_F(ReturnPodCumulativeTest, BranchWiseSumsHeadersAndCountsEveryLineOfTheBranch) {
    twoBranches();
    open(kBranchItem, [&](frmReturnPODCumulativeRpt& screen) {
        EXPECT_EQ(screen.lblArea.caption(), "Retrun POD Cumulative Report - Branch Wise");
        EXPECT_FALSE(screen.cboRSNo.visible());
        EXPECT_FALSE(screen.lblRsNo.visible());
        driver.focus("dtpRunsheetDate");
        // Enter on the date fills the branch list, and each branch stands in it once although it
        // has two headers.
        driver.press(ui::key::Return);
        EXPECT_EQ(listOf(screen.cboBranchCode), (Lines{"HOSUR ROAD", "ZENPUR MAIN"}));
        // With the run sheet list hidden, Enter on the branch goes straight to Show.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        std::vector<Lines> grid = gridOf(screen.msgReturnPOD);
        // The size is asserted first because the rows are indexed right after it.
        ASSERT_EQ(grid.size(), 4u);
        EXPECT_EQ(grid[0], (Lines{"S No", "Branch Name", "Incoming Docs", "Return POD Docs", "Missing Return POD"}));
        EXPECT_EQ(grid[1][0], "1");
        EXPECT_EQ(grid[2][0], "2");
        // The order of the branches is left open. The serials are checked in grid order before the
        // sort, and each sorted row is then compared with its own serial, so only the name and the
        // counts are tested there.
        std::vector<Lines> branches = {grid[1], grid[2]};
        std::sort(branches.begin(), branches.end(), [](const Lines& a, const Lines& b) { return a[1] < b[1]; });
        EXPECT_EQ(branches[0], (Lines{branches[0][0], "HOSUR ROAD", "10", "5", "5"}));
        EXPECT_EQ(branches[1], (Lines{branches[1][0], "ZENPUR MAIN", "7", "7", "0"}));
        EXPECT_EQ(grid[3], (Lines{"", "Grand Total", "17", "12", "5"}));
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    // Two rows and a footer of four lines; unlike the area-wise footer it ends with the print
    // time.
    ASSERT_EQ(page.size(), kPodCumulativeHeaderLines + 6);
    EXPECT_EQ(page[6], "  Return POD Cumulative Branch Wise Report as on 14-Jan-25");
    EXPECT_EQ(page[8], "  SNo Branch Name Inc.Docs   Ret.POD Docs      Missing Ret.POD");
    EXPECT_EQ(page[kPodCumulativeHeaderLines + 3], "      Grand Total :                17         12            5");
    // Only the 19 characters of the label are compared, not the time behind it.
    EXPECT_EQ(page[kPodCumulativeHeaderLines + 5].substr(0, 19), "  Print Out Time : ");
}

// Each Enter fills the next list from what was chosen before it, and Show then applies both the
// branch and the run sheet number.
TEST_F(ReturnPodCumulativeTest, TheListsNarrowTheAreaWiseReport) {
    twoBranches();
    open(kAreaItem, [&](frmReturnPODCumulativeRpt& screen) {
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        driver.type("ZENPUR MAIN");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboRSNo");
        // The list holds the run sheets of the branch's headers for that date. Number 99 has lines
        // but no header, and 81 and 82 belong to the other branch.
        EXPECT_EQ(listOf(screen.cboRSNo), (Lines{"71", "72"}));
        driver.type("72");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // The heading row is taken from the grid itself, so only the data row and the total are
        // under test.
        EXPECT_EQ(gridOf(screen.msgReturnPOD),
                  (std::vector<Lines>{gridOf(screen.msgReturnPOD)[0],
                                      {"1", "INDIRANAGAR", "72", "2", "3", "-1"},
                                      {"", "", "Grand Total", "2", "3", "-1"}}));
        // A run sheet number that is no number matches nothing.
        screen.cboRSNo.setText("7'2");
        // The answer is set before the click, because the message comes up while the click is
        // being handled.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        // The grid of the earlier successful Show is hidden again, so no old rows stay on view
        // beside the message.
        EXPECT_FALSE(screen.msgReturnPOD.visible());
    });
}

TEST_F(ReturnPodCumulativeTest, ADateWithoutHeadersIsToldAndKeysMoveTheFocus) {
    header("ZENPUR MAIN", "KORAMANGALA", 71, 5);
    open(kAreaItem, [&](frmReturnPODCumulativeRpt& screen) {
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        // This one entry is the mark for the later check that a failed refill leaves the list
        // alone.
        ASSERT_EQ(screen.cboBranchCode.listCount(), 1);
        driver.click("cmdShow");
        EXPECT_TRUE(screen.msgReturnPOD.visible());
        // Escape in the grid hides it and goes back to the date.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.msgReturnPOD.visible());
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        // The only header is for today, so two days ahead there is nothing to find.
        screen.dtpRunsheetDate.setValue(At(Today() + days{2}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Record"});
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        // Finding nothing keeps the focus on the date and leaves the list as the earlier date
        // filled it.
        EXPECT_EQ(screen.cboBranchCode.listCount(), 1);
        // With the branch text cleared, the date alone decides that Show finds nothing.
        screen.cboBranchCode.setText("");
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        EXPECT_FALSE(screen.msgReturnPOD.visible());
        // The button is enabled by hand, since without rows the screen would not do it; this
        // reaches the check that printing makes for itself.
        screen.cmdPrint.setEnabled(true);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"There is no record"});
        EXPECT_FALSE(screen.cmdPrint.enabled());
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    EXPECT_TRUE(printer->jobs().empty());
}

// The printed pages as their headers start them: a sheet the printer went
// on to because the text ran past its bottom belongs to the page before.
std::vector<Lines> pagesOf(const std::vector<Lines>& sheets) {
    std::vector<Lines> pages;
    for (const Lines& sheet : sheets) {
        // Sheets are told apart by the "Page No" text of the header, so a change of that wording
        // would join all sheets into one page.
        const bool headed =
            std::any_of(sheet.begin(), sheet.end(), [](const std::string& l) { return l.find("Page No") != l.npos; });
        // The test for an empty result keeps back() valid when the very first sheet has no header.
        if (headed || pages.empty())
            pages.push_back(sheet);
        else
            pages.back().insert(pages.back().end(), sheet.begin(), sheet.end());
    }
    return pages;
}

// 55 rows fill a page; serials run on, and the totals of a full last page
// go below the header of a new one. Every line stays on its sheet.
TEST_F(ReturnPodCumulativeTest, PagesHold55RowsInBothModes) {
    for (const char* item : {kAreaItem, kBranchItem}) {
        // 54 rows leave room for the totals, 55 fill the page so that the totals go alone to the
        // second, and 56 carry one row over with them.
        for (int rows : {54, 55, 56}) {
            SCOPED_TRACE(std::string(item) + " " + std::to_string(rows));
            // The rounds share one database, so the headers of the round before have to go first.
            gMainConnection->execute("DELETE FROM tab_ReturnPODMaster");
            // Every header has a branch of its own, so the branch-wise report also gives one row
            // per header and both modes share the same row counts.
            for (int r = 1; r <= rows; ++r) header("BRANCH " + std::to_string(100 + r), "AREA", 100 + r, 2);
            open(item, [&](frmReturnPODCumulativeRpt&) { showAndPrint(); });
            ASSERT_FALSE(printer->jobs().empty());
            // Jobs pile up over the rounds; the latest one is last.
            const gfx::PrintJob& job = printer->jobs().back();
            EXPECT_EQ(job.settings.formName, "VKM3");
            EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
            const auto pages = pagesOf(this->pages());
            ASSERT_EQ(pages.size(), rows < 55 ? 1u : 2u);
            const Lines& first = pages[0];
            EXPECT_EQ(first[kPodCumulativeHeaderLines].substr(0, 6), "    1 ");
            // The area-wise footer is a rule, the total and a rule; the branch-wise one adds the
            // print time. Comparing the pointers is enough, as the loop takes them from these same
            // constants.
            const std::size_t footer = item == kAreaItem ? 3 : 4;
            if (rows < 55) {
                EXPECT_EQ(first.size(), kPodCumulativeHeaderLines + rows + footer);
                continue;
            }
            // Ten header lines, 55 rows and the closing rule make 66 lines, without any totals.
            EXPECT_EQ(first.size(), kPodCumulativeHeaderLines + 56);
            EXPECT_EQ(first.back(), kRule);
            const Lines& second = pages[1];
            EXPECT_EQ(second[1], "  " + std::string(60, ' ') + "Page No   2");
            // For 56 rows area-wise this is 10 + 1 + 3 = 14 lines; for 55 rows there is no row,
            // and the footer follows the header at once.
            EXPECT_EQ(second.size(), kPodCumulativeHeaderLines + (rows - 55) + footer);
            if (rows == 56) { EXPECT_EQ(second[kPodCumulativeHeaderLines].substr(0, 6), "   56 "); }
            EXPECT_EQ(second[kPodCumulativeHeaderLines + (rows - 55)], kRule);
        }
    }
}

// On the PDF printer: a sound file of two pages whose counts stand in line
// under one another, the totals under the rows.
TEST_F(ReturnPodCumulativeTest, ThePdfIsSoundAndItsColumnsLineUp) {
    // Documents equal the row number, so the last row reads 56, 0 and 56 and the total is 56 * 57
    // / 2 = 1596. The differing widths of 56 and 1596 show whether the counts are aligned on the
    // right.
    for (int r = 1; r <= 56; ++r) header("BRANCH " + std::to_string(100 + r), "AREA", 100 + r, r);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    open(kAreaItem, [&](frmReturnPODCumulativeRpt&) { showAndPrint(); });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starting at -1 makes the check fail if the status is never set.
    int status = -1;
    // This test needs qpdf and pdftotext on the machine. The output of qpdf is thrown away and
    // only its exit status counts.
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // The layout mode keeps the horizontal positions as blanks, and the column checks below depend
    // on that.
    const std::string text = gfx::tools::run("pdftotext -layout " + gfx::tools::quote(pdf) + " -");
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Gives the first line holding the text, or an empty string when there is none.
    const auto lineWith = [&](const std::string& needle) {
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.find(needle) != l.npos; });
        return at == lines.end() ? std::string{} : *at;
    };
    const std::string heading = lineWith("Branch Del. AreaName");
    const std::string first = lineWith("BRANCH"), last = lineWith("AREA                 156");
    const std::string total = lineWith("Grand Total :");
    // The lines must be there before positions are compared, since find() on an empty line gives
    // npos.
    ASSERT_FALSE(heading.empty() || last.empty() || total.empty()) << text;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Page No") != l.npos; }),
              2)
        << text;
    const std::size_t left = heading.find("SNo");
    // The serial is set to the right under the three letters of SNo, so the two digits of 56 start
    // one column in.
    EXPECT_EQ(last.find("56"), left + 1) << text;
    EXPECT_EQ(last.find("156"), heading.find("RSNo.")) << text;
    // The counts of the last row (56, 0, 56) and the totals end in the same columns.
    EXPECT_EQ(last.rfind("56") + 2, total.rfind(std::to_string(56 * 57 / 2)) + 4) << text;
    // The rule has to begin in the same column as the heading.
    EXPECT_EQ(lineWith(std::string(80, '-')).find('-'), left) << text;
}

} // namespace
} // namespace despatchly::reports
