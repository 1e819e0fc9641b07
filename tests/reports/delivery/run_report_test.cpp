// The weight-wise run sheet report opened from the menu: the period's lines
// at or above the weight in each of the six orders, the origin list, the
// weight box, the messages and the workbook named after the Show.

#include "delivery_station.h"
#include "report_workbook.h"
#include "reports/delivery/frm_run_report.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DateOf;
using Grid = std::vector<std::vector<std::string>>;

// Checks the weight-wise run sheet report by storing lines around a chosen period, opening the
// form from its menu item and reading back the grid, the origin list, the messages and the
// workbook. Enter in the two dates loads the origins of the period, and Show then lists the lines
// that match dates, origin and lowest weight. The grid always ends in a blank row, which the
// helper and the workbook comparison both leave out. The title and file name of the workbook
// follow the last Show, not what the boxes hold at the time of the export.
constexpr const char* kWeightItem = "mnu_Report_RS_Weight";
constexpr const char* kWeightForm = "frmRunReport";

class RunReportTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    // Stores one line through the shared connection. The weight is parsed from text to keep its
    // exact decimals; nullptr stores the line without a weight. Staff code and serial are the same
    // for every line.
    void line(local_days day, int runsheet, const char* origin, long long consignment, const char* weight,
              const char* area) {
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, Weight, AreaCode, "
            "StaffCode, SerialNo) VALUES (?, ?, ?, ?, ?, ?, '4001', 1)",
            {runsheet, DateOf(day), std::string(origin), static_cast<std::int64_t>(consignment),
             weight ? db::Value(db::Decimal::parse(weight)) : db::Value(), std::string(area)});
    }

    // Two days: lines of two origins and areas, one without a weight, one
    // not yet under a run sheet, one before the period.
    void aPeriod() {
        // The weights sit around the limit of 2.5 used below: 80001 has exactly 2.500 and 80004
        // has 2.499. 80006 has no weight and is never listed, not even from weight 0.
        const local_days first = Today() - days{1};
        line(first, 1002, "MAA", 80001, "2.500", "A02");
        line(first, 1001, "BLR", 80002, "0.750", "A01");
        line(first, 1001, "BLR", 80003, "5.000", "A03");
        line(Today(), 0, "BLR", 80004, "2.499", "A01");
        line(Today(), 1003, "DEL", 80005, "9.125", "A01");
        line(Today(), 1003, "DEL", 80006, nullptr, "A01");
        line(Today() - days{5}, 1000, "BLR", 80007, "7.000", "A01");
    }

    void open(const std::function<void(frmRunReport&)>& script) {
        openFromMenu(kWeightItem, kWeightForm, [&](ui::Form& form) { script(static_cast<frmRunReport&>(form)); });
    }

    // The period from yesterday and Enter through the chain.
    void enterPeriod(frmRunReport& screen) {
        // Only the start is moved; the end keeps the day the form opened with, which is today. The
        // first Enter goes on to the end date, the second checks the period, loads the origins and
        // moves to their list.
        screen.dtpFromDate.setValue(At(Today() - days{1}));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }

    static std::vector<std::string> consignments(const ui::FlexGrid& grid) {
        std::vector<std::string> numbers;
        // Stops one short of the last row, which is blank. A grid without lines has two rows and
        // so gives an empty vector.
        for (int r = 1; r < grid.rows() - 1; ++r) numbers.push_back(grid.textMatrix(r, 4));
        return numbers;
    }
};

TEST_F(RunReportTest, TheLinesAtOrAboveTheWeightInEachOfTheSixOrders) {
    aPeriod();
    open([&](frmRunReport& screen) {
        EXPECT_EQ(screen.caption(), "Runsheet Weighted Consignment No. Report");
        EXPECT_EQ(screen.cboOrderBy.listIndex(), 0);
        EXPECT_EQ(screen.txtWeight.text(), "");
        driver.click("cmdShow");  // the weight box still blank
        EXPECT_EQ(screen.txtWeight.text(), "0");
        // The form opens with today as both dates, so the lines of yesterday are not there yet.
        EXPECT_EQ(consignments(screen.msgGrid), (std::vector<std::string>{"80004", "80005"}));
        enterPeriod(screen);
        EXPECT_EQ(driver.focusedName(), "cboOrigin");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        driver.type("2.5");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        EXPECT_EQ(screen.txtWeight.text(), "2.500");
        struct Case {
            int order;
            std::vector<std::string> shown;
        };
        // From 2.5 the limit itself counts: 80001 stays and 80004 falls out by 0.001.
        const Case cases[] = {{0, {"80003", "80001", "80005"}}, {1, {"80003", "80001", "80005"}},
                              {2, {"80003", "80001", "80005"}}, {3, {"80001", "80003", "80005"}},
                              {4, {"80003", "80001", "80005"}}, {5, {"80001", "80003", "80005"}}};
        for (const Case& c : cases) {
            SCOPED_TRACE(screen.cboOrderBy.list(c.order));
            screen.cboOrderBy.setListIndex(c.order);
            driver.click("cmdShow");
            EXPECT_TRUE(takePrompts().empty());
            EXPECT_EQ(consignments(screen.msgGrid), c.shown);
            EXPECT_EQ(driver.focusedName(), "msgGrid");
        }
        screen.txtWeight.setText("0");
        // All six orders put the day first, so run sheet 0 of today follows 1001 and 1002 of
        // yesterday. Index 2 then goes from heavy to light within each day: 5.000, 2.500, 0.750,
        // then 9.125, 2.499.
        const Case all[] = {{0, {"80002", "80003", "80001", "80004", "80005"}},
                            {1, {"80002", "80003", "80001", "80004", "80005"}},
                            {2, {"80003", "80001", "80002", "80005", "80004"}},
                            {3, {"80002", "80001", "80003", "80004", "80005"}},
                            {4, {"80002", "80003", "80001", "80004", "80005"}},
                            {5, {"80002", "80001", "80003", "80004", "80005"}}};
        for (const Case& c : all) {
            SCOPED_TRACE(screen.cboOrderBy.list(c.order));
            screen.cboOrderBy.setListIndex(c.order);
            driver.click("cmdShow");
            EXPECT_EQ(consignments(screen.msgGrid), c.shown);
        }
        screen.cboOrderBy.setListIndex(0);
        driver.click("cmdShow");
        const Grid grid = testing::GridCells(screen.msgGrid);
        // The headings, five lines and the closing blank row.
        ASSERT_EQ(grid.size(), 7u);
        EXPECT_EQ(grid[0], (std::vector<std::string>{"S No", "RS Date", "RS No.", "Origin", "Consign No.", "Weight",
                                                     "Area Code", "Staff Code"}));
        EXPECT_EQ(grid[1], (std::vector<std::string>{"1", "13-01-2025", "1001", "BLR", "80002", "0.750", "A01",
                                                     "4001"}));
        EXPECT_EQ(grid[4], (std::vector<std::string>{"4", "14-01-2025", "0", "BLR", "80004", "2.499", "A01",
                                                     "4001"}));
        EXPECT_EQ(grid[6], std::vector<std::string>(8));
    });
}

TEST_F(RunReportTest, TheOriginListTheDateCheckAndTheWeightKeys) {
    aPeriod();
    open([&](frmRunReport& screen) {
        enterPeriod(screen);
        // Each origin is listed once: the six lines of the period come from BLR, MAA and DEL.
        ASSERT_EQ(screen.cboOrigin.listCount(), 3);
        EXPECT_EQ(screen.cboOrigin.list(0), "BLR");
        EXPECT_EQ(screen.cboOrigin.listIndex(), -1);
        driver.pick("cboOrigin", "DEL");
        driver.click("cmdShow");
        // DEL has two lines today, but 80006 has no weight.
        EXPECT_EQ(consignments(screen.msgGrid), (std::vector<std::string>{"80005"}));
        // The start is now a day after the end. The check runs on Enter in the end date, which
        // keeps the focus and leaves the list of origins and its pick alone.
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        driver.focus("dtpToDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_EQ(screen.cboOrigin.text(), "DEL");
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        // A period in the right order but without lines passes the date check and fails on the
        // origins instead, which empties the list.
        screen.dtpToDate.setValue(At(Today() + days{2}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is No origin Details"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_EQ(screen.cboOrigin.listCount(), 0);
        driver.click("cmdShow");  // no rows: no message, the empty grid
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        driver.focus("txtWeight");
        // The letter is refused and so is the fourth decimal, while the keys around them are
        // taken. The 0 that Show left in the blank box is typed over.
        driver.type("12a.3456");
        EXPECT_EQ(screen.txtWeight.text(), "12.345");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_EQ(screen.txtWeight.text(), "0.000");
    });
}

TEST_F(RunReportTest, TheWorkbookIsNamedAndHeadedAfterTheShownPeriodAndOrigin) {
    aPeriod();
    open([&](frmRunReport& screen) {
        enterPeriod(screen);
        driver.pick("cboOrigin", "BLR");
        driver.click("cmdShow");
        const Grid shown = testing::GridCells(screen.msgGrid);
        // Changed after the Show, so the file name and the heading have to keep 14 January as the
        // end.
        screen.dtpToDate.setValue(At(Today() + days{9}));  // not shown yet
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
        const office::Workbook book =
            office::WorkbookReader::read(common::ExcelExportFolder() / "Run_Report_13Jan25_14Jan25.xlsx");
        Grid expected = {{"The Tarvolan - Orvanta"},
                         {"Runsheet Report - Origin: BLR"},
                         {"Runsheet From Date 13-Jan-25 To Date : 14-Jan-25"},
                         {""}};
        for (auto& row : expected) row.resize(8);
        // Four heading rows come first, then the grid's headings at index 4 and its lines from 5
        // on.
        expected.insert(expected.end(), shown.begin(), shown.end() - 1);  // the sheet ends at its last value
        // Weights are numbers shown with three decimals; the reader gives their value.
        expected[5][5] = "0.75";
        // The third line needs no change, as 2.499 has no trailing zeros to lose.
        expected[6][5] = "5";
        EXPECT_EQ(testing::SheetTexts(book.activeSheet()), expected);
        // Rows and columns count from 0 here: the first line under the headings, in the column RS
        // Date.
        EXPECT_EQ(book.activeSheet().cell(5, 1).displayText(), "13-01-2025");
    });
}

} // namespace
} // namespace despatchly::reports
