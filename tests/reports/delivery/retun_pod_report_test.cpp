// The return POD count by branch as a supervisor meets it: opened by its
// menu command, the branch list filled by Enter in the date, the counts of
// the older return-POD entry shown by Show and printed on the recording
// printer.

#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_retun_pod_report.h"
#include "reports/pod/pod_report_screens.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;

constexpr const char* kRetunPodForm = "frmRetunPODReport";
constexpr const char* kRetunPodItem = "mnuReturnPODCumulativeReport";
const std::string kRetunPodRule = "  " + std::string(85, '-');
// Lines on a page before its first branch: the heading is at index 4, a rule at 5, the column
// names at 6, and the first branch line at 8.
constexpr std::size_t kRetunPodHeaderLines = 8;

class RetunPodReportTest : public ::testing::Test, public testing::ReportStation {
protected:
    RetunPodReportTest() {
        // branch() writes through gAdminConnection, so it is opened before a test body runs.
        gAdminConnection = station.openAdmin();
        RegisterPodReportScreens();
    }

    // Several areas may carry the same branch code; their returns then add up under that branch.
    void area(int delyId, const std::string& branch) {
        gMainConnection->execute("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, ?, ?)",
                                 {delyId, branch, "AREA " + std::to_string(delyId)});
    }
    void branch(const std::string& code, const std::string& name) {
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)", {code, name});
    }
    // `count` lines returned on `day` in the delivery area `delyId`.
    void returned(int delyId, int count, local_days day = Today(), bool withConsignment = true) {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i) {
            // The number runs on across calls, so no two lines of a test share a serial or a
            // consignment number. A line without a consignment stores NULL there but still uses up
            // a serial.
            const int serial = nextNo_++;
            gMainConnection->execute(
                "INSERT INTO ReturnPOD (ReturnDate, DelyId, Origin, RunSheetNo, ConsignmentNo, SerialNo) "
                "VALUES (?, ?, 'BLR', 501, ?, ?)",
                {DateOf(day), delyId, withConsignment ? db::Value(40000 + serial) : db::Value(), serial});
        }
        transaction.commit();
    }
    // Three branches, one without a branch master row, and lines that do
    // not count.
    void threeBranches() {
        // What counts today is ZNP 3 + 2 = 5 from its two areas, HSR 4 and XYZ 1, together 10. XYZ
        // has an area but no name, so its count appears under an empty one. The tests below rest
        // on these sums.
        branch("ZNP", "ZENPUR MAIN");
        branch("HSR", "HOSUR ROAD AND SOUTH");
        area(1, "ZNP");
        area(2, "ZNP");
        area(3, "HSR");
        area(4, "XYZ");
        returned(1, 3);
        returned(2, 2);
        returned(3, 4);
        returned(4, 1);
        returned(9, 2);                          // an area the master lacks
        returned(3, 1, Today(), false);          // no consignment number
        returned(1, 5, Today() - days{1});       // another day
    }

    void open(const std::function<void(frmRetunPODReport&)>& script) {
        openFromMenu(kRetunPodItem, kRetunPodForm,
                     [&](ui::Form& form) { script(static_cast<frmRetunPODReport&>(form)); });
    }
    // A row the grid lacks throws from at() instead of reading past the end.
    static Lines row(const ui::FlexGrid& grid, int r) {
        return testing::DeliveryStation::gridOf(grid).at(static_cast<std::size_t>(r));
    }

    int nextNo_ = 1;
};

TEST_F(RetunPodReportTest, CountsPerBranchOfTheDeliveryAreaOnScreenAndOnPaper) {
    threeBranches();
    open([&](frmRetunPODReport& screen) {
        EXPECT_EQ(screen.caption(), "Return POD Cumulative Reprt");
        EXPECT_TRUE(screen.cmdPrint.enabled());
        driver.click("cmdShow");
        EXPECT_EQ(driver.focusedName(), "msgRunsheet");
        EXPECT_EQ(row(screen.msgRunsheet, 0), (Lines{"S No", "BranchName", "No.of.Docs"}));
        std::vector<Lines> branches = {row(screen.msgRunsheet, 1), row(screen.msgRunsheet, 2),
                                       row(screen.msgRunsheet, 3)};
        // The serials are checked in grid order first, then dropped, so that sorting by name
        // leaves the test independent of the order in which the branches come.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(branches[static_cast<std::size_t>(r)][0], std::to_string(r + 1));
        for (Lines& cells : branches) cells.erase(cells.begin());
        std::sort(branches.begin(), branches.end());
        EXPECT_EQ(branches, (std::vector<Lines>{{"", "1"}, {"HOSUR ROAD AND SOUTH", "4"}, {"ZENPUR MAIN", "5"}}));
        // An empty row parts the branches from the total, which makes six rows: heading, three
        // branches, blank, total.
        EXPECT_EQ(row(screen.msgRunsheet, 4), (Lines{"", "", ""}));
        EXPECT_EQ(row(screen.msgRunsheet, 5), (Lines{"", "Grand Total", "10"}));
        EXPECT_EQ(screen.msgRunsheet.rows(), 6);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM3");
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs()[0]), Lines{});
    // Without this-> the name would mean the variable being declared, not the fixture's method.
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    // Three branch lines, the closing rule and the total follow the heading: 8 + 5 = 13.
    ASSERT_EQ(page.size(), kRetunPodHeaderLines + 5);
    EXPECT_EQ(page[4], "  ReturnPOD Cumulative Report as on 14-Jan-2025");
    EXPECT_EQ(page[5], kRetunPodRule);
    EXPECT_EQ(page[6], "  SNo Branch Name    No.of.Docs");
    Lines lines(page.begin() + kRetunPodHeaderLines, page.begin() + kRetunPodHeaderLines + 3);
    // The serial and the blank after it fill the first six characters; comparing from the seventh
    // sorts by name, with the nameless branch first.
    std::sort(lines.begin(), lines.end(),
              [](const std::string& a, const std::string& b) { return a.substr(6) < b.substr(6); });
    EXPECT_EQ(lines[0].substr(5), "                          1");
    // The name column on paper is narrower than the grid's: SOUTH is cut off here, though the grid
    // shows the whole name.
    EXPECT_EQ(lines[1].substr(5), " HOSUR ROAD AND           4");
    EXPECT_EQ(page[kRetunPodHeaderLines + 3], kRetunPodRule);
    EXPECT_EQ(page[kRetunPodHeaderLines + 4], "               Total No.Docs  10");
}

TEST_F(RetunPodReportTest, AChosenBranchIsCountedAloneAndNamedInTheHeading) {
    threeBranches();
    open([&](frmRetunPODReport& screen) {
        driver.focus("dtpRetunPODDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        // One entry per branch code: ZNP's two areas give one, XYZ is listed without a branch
        // name, and the area missing from the master adds none.
        ASSERT_EQ(screen.cboBranchCode.listCount(), 3);
        EXPECT_EQ(screen.cboBranchCode.listIndex(), -1);
        // Pins the entry that the next line picks by index.
        EXPECT_EQ(screen.cboBranchCode.list(2), "ZNP");
        screen.cboBranchCode.setListIndex(2);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_EQ(row(screen.msgRunsheet, 1), (Lines{"1", "ZENPUR MAIN", "5"}));
        // With one branch the blank row is row 2 and the total moves up to row 3.
        EXPECT_EQ(row(screen.msgRunsheet, 3), (Lines{"", "Grand Total", "5"}));
        driver.click("cmdPrint");
        // Enter on the date again empties the choice.
        driver.focus("dtpRetunPODDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.cboBranchCode.text(), "");
    });
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    EXPECT_EQ(page[4], "  ReturnPOD Cumulative Report as on 14-Jan-2025    Branch Name : ZENPUR MAIN");
    EXPECT_EQ(page[kRetunPodHeaderLines], "    1 ZENPUR MAIN              5");
}

TEST_F(RetunPodReportTest, ADateWithoutReturnPodsIsToldAtEveryStep) {
    threeBranches();
    open([&](frmRetunPODReport& screen) {
        screen.dtpRetunPODDate.setValue(At(Today() + days{1}));
        driver.focus("dtpRetunPODDate");
        // The answer is set up before the key that raises the message, as it is for the clicks
        // further down.
        driver.answerDefault();
        driver.press(ui::key::Return);
        // The comparison is exact: Enter in the date says "found", while Show and Print say
        // "Found".
        EXPECT_EQ(takePrompts(), Lines{"Record not found"});
        EXPECT_EQ(driver.focusedName(), "dtpRetunPODDate");
        EXPECT_EQ(screen.cboBranchCode.listCount(), 0);
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Record not Found"});
        // Show leaves the grid up even with nothing to count. The first Escape hides it and
        // returns to the date; Escape in the date then moves on to Exit.
        EXPECT_TRUE(screen.msgRunsheet.visible());
        EXPECT_EQ(driver.focusedName(), "msgRunsheet");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.msgRunsheet.visible());
        EXPECT_EQ(driver.focusedName(), "dtpRetunPODDate");
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Record not Found"});
        EXPECT_EQ(driver.focusedName(), "dtpRetunPODDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    EXPECT_TRUE(printer->jobs().empty());
}

// A page holds 55 lines below the heading, repeated on the next page; the
// total line always follows the last line. Every line stays on its sheet.
TEST_F(RetunPodReportTest, PagesHold55BranchesAndTheTotalAlwaysFollows) {
    // One branch below a full page, exactly full, and one over. With 55 the total no longer fits
    // and goes alone under a repeated heading.
    for (int branches : {54, 55, 56}) {
        SCOPED_TRACE(branches);
        // The rounds share one database, so the areas are made anew each time. The returns stay:
        // they are entered once for areas 1 to 56, and those whose area is absent in a round are
        // not counted.
        gMainConnection->execute("DELETE FROM DelyAreaMaster");
        for (int b = 1; b <= branches; ++b) area(b, "B" + std::to_string(100 + b));
        if (branches == 54)
            for (int b = 1; b <= 56; ++b) returned(b, 1);
        open([&](frmRetunPODReport&) { driver.click("cmdPrint"); });
        ASSERT_FALSE(printer->jobs().empty());
        // Each round adds a print job, so the last one is this round's.
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        // Sheets the printer went on to past a sheet's bottom belong to the page before.
        std::vector<Lines> pages;
        for (const Lines& sheet : this->pages()) {
            // The first sheet always opens a page, so back() below is never called on an empty
            // list.
            if (pages.empty() || std::any_of(sheet.begin(), sheet.end(), [](const std::string& l) {
                    return l.find("ReturnPOD Cumulative Report as on") != l.npos;
                }))
                pages.push_back(sheet);
            else
                pages.back().insert(pages.back().end(), sheet.begin(), sheet.end());
        }
        ASSERT_EQ(pages.size(), branches < 55 ? 1u : 2u);
        const std::string total = "               Total No.Docs  " + std::to_string(branches);
        if (branches < 55) {
            // For 54 branches: 8 + 54 + 2 = 64 lines, the last two being the rule and the total.
            EXPECT_EQ(pages[0].size(), kRetunPodHeaderLines + branches + 2);
            EXPECT_EQ(pages[0].back(), total);
            // There is no second page to look at in this round.
            continue;
        }
        // A full page is 8 heading lines, 55 branches and a closing rule, 64 in all, without the
        // total.
        EXPECT_EQ(pages[0].size(), kRetunPodHeaderLines + 56);
        EXPECT_EQ(pages[0].back(), kRetunPodRule);
        EXPECT_EQ(pages[1][4], "  ReturnPOD Cumulative Report as on 14-Jan-2025");
        // The second page has 8 + 0 + 2 = 10 lines for 55 branches and 8 + 1 + 2 = 11 for 56.
        EXPECT_EQ(pages[1].size(), kRetunPodHeaderLines + (branches - 55) + 2);
        // The serial runs on over the page break instead of starting again at 1.
        if (branches == 56) { EXPECT_EQ(pages[1][kRetunPodHeaderLines].substr(0, 6), "   56 "); }
        EXPECT_EQ(pages[1].back(), total);
    }
}

} // namespace
} // namespace despatchly::reports
