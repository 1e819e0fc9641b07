// The reason-wise non-delivery report as the main office meets it: opened
// by its menu item, a period processed on the server, Show's grid of one
// row per branch and one column per reason, the workbook read back, and
// two PCs processing different periods each shown their own counts.

#include "delivery_station.h"
#include "read_back.h"

#include "common/grid_export.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/delivery/frm_reason_wise_report.h"
#include "server/database_names.h"

#include <gtest/gtest.h>

#include <thread>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::GridCells;
using Lines = std::vector<std::string>;
using Grid = std::vector<Lines>;

constexpr const char* kMenuItem = "mnu_reason_wise_rpt";
constexpr const char* kScreen = "frmReasonWiseReport";
const local_days kFrom = testing::ReportStation::Today();
const local_days kTo = kFrom + days{1};
const local_days kLater = kFrom + days{2};

class ReasonWiseReportTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    // Three branches over the period: B01 with every kind of line, B02 with
    // reasons "MR" and "1X", B03 with a run sheet whose lines are all gone;
    // lines outside the period and lines not yet on a run sheet besides.
    ReasonWiseReportTest() {
        addRunsheet(kFrom, {1, "A01", "Scanner", 1, "B01"});
        addLines(kFrom, 1, {"DE", "DE", "DEL", "NA", "A", std::nullopt, ""});
        addRunsheet(kTo, {2, "A01", "Scanner", 1, "B01"});
        addLines(kTo, 2, {"DE", "NA"});
        addRunsheet(kTo, {3, "A02", "Scanner", 1, "B02"});
        addLines(kTo, 3, {"DE", "MR", "MR", "1X"});
        addRunsheet(kFrom, {4, "A03", "Scanner", 1, "B03"});
        addLines(kFrom, 0, {"NA", "NA"});
        addRunsheet(kLater, {5, "A01", "Scanner", 1, "B01"});
        addLines(kLater, 5, {"NA", "CL", "DE"});
    }

    void open(const std::function<void(frmReasonWiseReport&)>& script) {
        openFromMenu(kMenuItem, kScreen, [&](ui::Form& form) { script(static_cast<frmReasonWiseReport&>(form)); });
    }
    // The dates, Enter in each, then Process with its message.
    void processPeriod(local_days from, local_days to) {
        driver.setDate("dtpFromDate", At(from));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(to));
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.click("cmdProcess");
    }
};

const Lines kHeading = {"Branch", "Total Docs", "Tot Delvd", "Tot Non Delvy", "Difference", "1X", "A", "MR", "NA",
                        "Delvy %"};

TEST_F(ReasonWiseReportTest, APeriodsBranchesWithAColumnPerReasonAfterTheSummaries) {
    open([&](frmReasonWiseReport& screen) {
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cboBranch.enabled());
        processPeriod(kFrom, kTo);
        EXPECT_EQ(takePrompts(), Lines{"Process Completed"});
        EXPECT_FALSE(screen.cmdProcess.enabled());
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        ASSERT_EQ(screen.cboBranch.listCount(), 3);
        EXPECT_EQ(screen.cboBranch.text(), "");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // "A" and "1X" sort before the summary names, yet follow them; B03's
        // total of 0 leaves its percentage empty.
        EXPECT_EQ(GridCells(screen.msgGrid),
                  (Grid{kHeading,
                        {"B01", "9", "4", "3", "2", "", "1", "", "2", "44.44"},
                        {"B02", "4", "1", "3", "0", "1", "", "2", "", "25.00"},
                        {"B03", "0", "0", "0", "0", "", "", "", "", ""},
                        {"", "13", "5", "6", "2", "1", "1", "2", "2", ""}}));
        EXPECT_EQ(screen.msgGrid.colWidth(0), 1300);
        EXPECT_EQ(screen.msgGrid.colWidth(6), 1000);
        EXPECT_EQ(screen.msgGrid.rowHeight(3), 280);

        // One branch: its row and a totals row equal to it.
        screen.cboBranch.setListIndex(1);
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(screen.msgGrid), (Grid{kHeading,
                                                   {"B02", "4", "1", "3", "0", "1", "", "2", "", "25.00"},
                                                   {"", "4", "1", "3", "0", "1", "0", "2", "0", ""}}));
    });
}

TEST_F(ReasonWiseReportTest, TheWorkbookIsNamedAndHeadedByTheShownCounts) {
    open([&](frmReasonWiseReport& screen) {
        processPeriod(kFrom, kTo);
        screen.cboBranch.setListIndex(0);
        driver.click("cmdShow");
        const Grid shown = GridCells(screen.msgGrid);
        // Dates changed after the Show do not relabel the grid.
        driver.setDate("dtpFromDate", At(kLater));
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const std::filesystem::path file = ExcelExportFolder() / "Runsheet_Reasonwise_Rpt14Jan25.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), kExcelExportTitle);
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Branch: B01");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "Runsheet Date 14-Jan-25 - 15-Jan-25");
        ASSERT_EQ(shown.size(), 3u);
        testing::ExpectSheetHoldsGrid(sheet, 4, shown);
    });
}

TEST_F(ReasonWiseReportTest, AReversedRangeIsToldAndAnEmptyPeriodShowsTheBareHeading) {
    open([&](frmReasonWiseReport& screen) {
        driver.setDate("dtpFromDate", At(kTo));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.setDate("dtpToDate", At(kFrom));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");

        // A period without run sheets: no branch, and Show gives the
        // heading alone, no failure.
        const local_days empty = kFrom + days{10};
        driver.setDate("dtpFromDate", At(empty));
        driver.setDate("dtpToDate", At(empty));
        driver.answerDefault();
        driver.answerDefault();
        driver.click("cmdProcess");
        EXPECT_EQ(takePrompts(), (Lines{"Process Completed", "There is No Branch Details"}));
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_EQ(screen.cboBranch.listCount(), 0);
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(screen.msgGrid), (Grid{{"Branch", "Delvy %"}, {"", ""}}));
        EXPECT_TRUE(driver.messages().empty());
    });
}

// A stored reason code is a column heading, never statement text.
TEST_F(ReasonWiseReportTest, AReasonCodeThatReadsAsSqlIsAColumnLikeAnyOther) {
    addRunsheet(kFrom, {6, "A01", "Scanner", 1, "B04"});
    addLines(kFrom, 6, {"A]';--", "DE"});
    open([&](frmReasonWiseReport& screen) {
        processPeriod(kFrom, kFrom);
        takePrompts();
        driver.click("cmdShow");
        const Grid grid = GridCells(screen.msgGrid);
        ASSERT_EQ(grid.size(), 5u);
        EXPECT_EQ(grid[0], (Lines{"Branch", "Total Docs", "Tot Delvd", "Tot Non Delvy", "Difference", "A", "A]';--",
                                  "NA", "Delvy %"}));
        EXPECT_EQ(grid[3], (Lines{"B04", "2", "1", "1", "0", "", "1", "", "50.00"}));
    });
}

// PC-2 processes another period while this PC's counts wait for Show; each
// Show reads its own PC's rows.
TEST_F(ReasonWiseReportTest, TwoPcsProcessingDifferentPeriodsEachShowTheirOwn) {
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    std::unique_ptr<db::Connection> pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open([&](frmReasonWiseReport& screen) {
        // Both Process at once.
        std::thread theirs([&] {
            db::Command routine(*pc2, "sp_Runsheet_Reasonwise");
            routine.addInput("FromDate", db::Value::Kind::DateTime, DateOf(kLater));
            routine.addInput("ToDate", db::Value::Kind::DateTime, DateOf(kLater));
            routine.execute();
        });
        processPeriod(kFrom, kTo);
        theirs.join();
        takePrompts();
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(screen.msgGrid).back(), (Lines{"", "13", "5", "6", "2", "1", "1", "2", "2", ""}));

        // PC-2's Show on the same screen reads PC-2's period only.
        std::swap(gMainConnection, pc2);
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(screen.msgGrid),
                  (Grid{{"Branch", "Total Docs", "Tot Delvd", "Tot Non Delvy", "Difference", "CL", "NA", "Delvy %"},
                        {"B01", "3", "1", "2", "0", "1", "1", "33.33"},
                        {"", "3", "1", "2", "0", "1", "1", ""}}));
        std::swap(gMainConnection, pc2);
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(screen.msgGrid).size(), 5u);
        EXPECT_EQ(GridCells(screen.msgGrid)[1], (Lines{"B01", "9", "4", "3", "2", "", "1", "", "2", "44.44"}));
    });
}

TEST(ReasonDeliveredPercentageTest, RoundsHalfAwayFromNoughtToTwoDecimals) {
    struct Case {
        std::int64_t delivered, total;
        const char* text;
    };
    for (const Case& c : {Case{4, 9, "44.44"}, Case{1, 8, "12.50"}, Case{1, 3, "33.33"}, Case{2, 3, "66.67"},
                          Case{1, 16, "6.25"}, Case{1, 32, "3.13"}, Case{5, 5, "100.00"}, Case{0, 7, "0.00"},
                          Case{3, 0, ""}})
        EXPECT_EQ(ReasonDeliveredPercentage(c.delivered, c.total), c.text) << c.delivered << "/" << c.total;
}

} // namespace
} // namespace despatchly::reports
