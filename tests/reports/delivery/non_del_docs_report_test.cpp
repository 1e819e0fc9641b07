// The non-delivered documents report as a supervisor meets it: opened by its
// menu item, the branch list filled by Enter in the date, the count per
// branch recorded with the return POD shown in the grid by Show.

#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_non_del_docs_rpt.h"
#include "reports/pod/pod_report_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;

constexpr const char* kNonDelDocsForm = "frmNonDelDocsRpt";
constexpr const char* kNonDelDocsItem = "mnuNonDelDocsReport";

// Every test gets a station of its own with three branches on file. A test adds its run sheet
// lines first and works the screen inside the script given to open, where the form is at hand.
class NonDelDocsReportTest : public ::testing::Test, public testing::ReportStation {
protected:
    NonDelDocsReportTest() {
        gAdminConnection = station.openAdmin();
        RegisterPodReportScreens();
        // The doubled quote is SQL for one apostrophe, so the branch is KORA'S END. The second
        // test types that name as its filter, which puts an apostrophe through the report's
        // lookup.
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('ZNP', 'ZENPUR MAIN'), "
                                  "('HSR', 'HOSUR ROAD'), ('KRM', 'KORA''S END')");
    }

    // `count` lines of `branch` (a branch name), returned unless told not.
    void lines(const std::string& branch, const std::string& reason, int count, bool returned = true,
               local_days day = Today()) {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i) {
            // The serial runs on over all calls in a test, so consignment numbers stay distinct:
            // the first line is 60001 whichever branch it belongs to.
            const int serial = nextNo_++;
            // BranchCode holds the branch name here, not its code. The code in the grid therefore
            // has to be found through BranchMaster, as ZNP is for ZENPUR MAIN.
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, BranchCode, "
                "ReasonCode, ReturnPODDate) VALUES (1, ?, 'BLR', ?, ?, ?, ?, ?)",
                {DateOf(day), 60000 + serial, serial, branch, reason,
                 returned ? db::Value(DateOf(day + days{1})) : db::Value()});
        }
        transaction.commit();
    }

    void open(const std::function<void(frmNonDelDocsRpt&)>& script) {
        // The cast is unchecked and holds only while the menu item opens this very form.
        openFromMenu(kNonDelDocsItem, kNonDelDocsForm,
                     [&](ui::Form& form) { script(static_cast<frmNonDelDocsRpt&>(form)); });
    }
    static Lines row(const ui::FlexGrid& grid, int r) {
        return testing::DeliveryStation::gridOf(grid).at(static_cast<std::size_t>(r));
    }
    // The data rows without their serials, in branch order: the database
    // returns the groups in an order of its own.
    static std::vector<Lines> branchRows(const ui::FlexGrid& grid, int count) {
        std::vector<Lines> rows;
        for (int r = 1; r <= count; ++r) {
            // The serial is checked before it is cut off, since sorting the rows afterwards would
            // break its sequence. Row 0 is the heading, so data starts at 1.
            EXPECT_EQ(grid.textMatrix(r, 0), std::to_string(r));
            Lines cells = row(grid, r);
            cells.erase(cells.begin());
            rows.push_back(cells);
        }
        // With the serial gone, cell 1 is the branch name.
        std::sort(rows.begin(), rows.end(), [](const Lines& a, const Lines& b) { return a[1] < b[1]; });
        return rows;
    }

    int nextNo_ = 1;
};

// ZENPUR MAIN counts 3 lines with NR and 1 with an empty reason, HOSUR ROAD 7 and GONE BRANCH 1,
// which makes the total of 12.
TEST_F(NonDelDocsReportTest, CountsReturnedLinesNotDeliveredPerBranchWithTheirTotal) {
    lines("ZENPUR MAIN", "NR", 3);
    lines("ZENPUR MAIN", "", 1);          // an empty reason is not delivered
    lines("ZENPUR MAIN", "DE", 2);        // delivered lines never count
    lines("ZENPUR MAIN", "DEL", 2);
    lines("ZENPUR MAIN", "NR", 2, false);  // no return POD yet
    // DL counts as not delivered, unlike DE and DEL.
    lines("HOSUR ROAD", "DL", 7);
    lines("GONE BRANCH", "NA", 1);         // a name no branch carries
    // Lines of the day before must stay out, or HOSUR ROAD would show 12 instead of 7.
    lines("HOSUR ROAD", "NR", 5, true, Today() - days{1});
    open([&](frmNonDelDocsRpt& screen) {
        EXPECT_EQ(screen.caption(), " Non Delivered Docs Report ");
        EXPECT_FALSE(screen.proBar.visible());
        driver.click("cmdShow");
        EXPECT_EQ(driver.focusedName(), "msgDel");
        EXPECT_EQ(row(screen.msgDel, 0), (Lines{"S.No", "BCode", "Branch Name", "Non.Delv.Docs"}));
        // A name missing from BranchMaster keeps its row with an empty code and still enters the
        // total.
        EXPECT_EQ(branchRows(screen.msgDel, 3),
                  (std::vector<Lines>{
                      {"", "GONE BRANCH", "1"}, {"HSR", "HOSUR ROAD", "7"}, {"ZNP", "ZENPUR MAIN", "4"}}));
        EXPECT_EQ(row(screen.msgDel, 4), (Lines{"", "", "No.of Docs", "12"}));
        // The heading, three branches and the total row make five.
        EXPECT_EQ(screen.msgDel.rows(), 5);
        EXPECT_FALSE(screen.proBar.visible());
        // The bar is hidden again but keeps its last value, equal to the number of branch rows.
        EXPECT_EQ(screen.proBar.value(), 3);
        // Print has nothing behind it.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_TRUE(screen.visible());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(NonDelDocsReportTest, TheBranchListTakesEveryReasonAndABranchNarrowsTheCount) {
    // These delivered lines put HOSUR ROAD in the list and leave it nothing to count, which the
    // last part of the test relies on.
    lines("HOSUR ROAD", "DE", 2);
    lines("KORA'S END", "NR", 2);
    lines("ZENPUR MAIN", "NR", 1);
    lines("ZENPUR MAIN", "", 1, false);  // no reason: not listed by itself
    open([&](frmNonDelDocsRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBCode");
        Lines listed;
        for (int i = 0; i < screen.cboBCode.listCount(); ++i) listed.push_back(screen.cboBCode.list(i));
        // Each name comes once however many lines it has, in alphabetical order.
        EXPECT_EQ(listed, (Lines{"HOSUR ROAD", "KORA'S END", "ZENPUR MAIN"}));
        driver.type("KORA'S END");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_EQ(row(screen.msgDel, 1), (Lines{"1", "KRM", "KORA'S END", "2"}));
        EXPECT_EQ(row(screen.msgDel, 2), (Lines{"", "", "No.of Docs", "2"}));
        // A branch with delivered lines alone is listed but has nothing to count.
        screen.cboBCode.setText("HOSUR ROAD");
        // The answer is set before the click, because the message comes up while the click is
        // handled.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // The grid is back to its heading and one blank row, so the count of the earlier branch
        // does not linger.
        EXPECT_EQ(screen.msgDel.rows(), 2);
        EXPECT_EQ(screen.msgDel.textMatrix(1, 2), "");
    });
}

TEST_F(NonDelDocsReportTest, ADateWithoutLinesKeepsTheListAndKeysMoveTheFocus) {
    lines("ZENPUR MAIN", "NR", 1);
    open([&](frmNonDelDocsRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        // The list must hold one name here for the later check, that a failed date leaves it
        // alone, to mean anything.
        ASSERT_EQ(screen.cboBCode.listCount(), 1);
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // The only line is of today, so two days back finds nothing.
        screen.dtpFromDate.setValue(At(Today() - days{2}));
        driver.focus("dtpFromDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(screen.cboBCode.listCount(), 1);
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // Escape depends on where it is pressed: from the grid it goes back to the date, from the
        // date on to Exit.
        driver.focus("msgDel");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

} // namespace
} // namespace despatchly::reports
