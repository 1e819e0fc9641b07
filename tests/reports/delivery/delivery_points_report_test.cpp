// The delivery points report opened from the menu: the return-POD headers
// of a period by branch and area, the lists filled by Enter, the messages
// and the workbook named and headed after the Show.

#include "delivery_station.h"
#include "report_workbook.h"
#include "reports/delivery/frm_delvy_point_report.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DateOf;
using Grid = std::vector<std::vector<std::string>>;

constexpr const char* kPointsItem = "mnu_Delvy_Report";
constexpr const char* kPointsForm = "frmDelvyPointReport";

class DeliveryPointsTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    void header(local_days day, int runsheet, const char* branch, const char* area, const char* lastTime,
                std::optional<int> points) {
        common::gMainConnection->execute(
            "INSERT INTO tab_ReturnPODMaster (ReturnPODDate, RunsheetDate, BranchCode, StaffName, DlyAreaName, "
            "RSNo, LastDelvyTime, DelvyPoint) VALUES (?, ?, ?, 'MANI', ?, ?, ?, ?)",
            {DateOf(day), DateOf(day), std::string(branch), std::string(area), runsheet,
             lastTime ? db::Value(std::string(lastTime)) : db::Value(), points ? db::Value(*points) : db::Value()});
    }

    void aPeriod() {
        header(Today(), 1012, "ZNP", "KORAMANGALA", "2025-01-14 17:45:10", 14);
        header(Today(), 1003, "ZNP", "HSR LAYOUT", "2025-01-14 16:05:00", 9);
        header(Today() - days{1}, 1020, "HSR", "KORAMANGALA", nullptr, std::nullopt);
        header(Today() - days{1}, 1021, "HSR", "INDIRANAGAR", nullptr, std::nullopt);  // an area of HSR's only
        header(Today() - days{4}, 1001, "ZNP", "KORAMANGALA", "2025-01-10 12:00:00", 3);
    }

    void open(const std::function<void(frmDelvyPointReport&)>& script) {
        openFromMenu(kPointsItem, kPointsForm,
                     [&](ui::Form& form) { script(static_cast<frmDelvyPointReport&>(form)); });
    }

    void enterPeriod(frmDelvyPointReport& screen, local_days from) {
        screen.dtpFromDate.setValue(At(from));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }
};

const std::vector<std::string> kPointsHeaders = {"RS Date",    "Runsheet No.",    "Branch",      "Area Name",
                                           "Staff Name", "Last Delvy Time", "Delvy Points"};

TEST_F(DeliveryPointsTest, TheHeadersOfThePeriodByBranchAndArea) {
    aPeriod();
    open([&](frmDelvyPointReport& screen) {
        EXPECT_EQ(screen.caption(), "Delivery Points Report.");
        enterPeriod(screen, Today() - days{1});
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        ASSERT_EQ(screen.cboBranch.listCount(), 2);
        EXPECT_EQ(screen.cboBranch.list(0), "HSR");
        driver.click("cmdShow");
        const Grid all = {kPointsHeaders,
                          {"13 Jan 2025", "1020", "HSR", "KORAMANGALA", "MANI", "", ""},
                          {"13 Jan 2025", "1021", "HSR", "INDIRANAGAR", "MANI", "", ""},
                          {"14 Jan 2025", "1003", "ZNP", "HSR LAYOUT", "MANI", "16:05:00:000", "9"},
                          {"14 Jan 2025", "1012", "ZNP", "KORAMANGALA", "MANI", "17:45:10:000", "14"}};
        EXPECT_EQ(testing::GridCells(screen.msgGrid), all);
        driver.focus("cboBranch");
        driver.pick("cboBranch", "ZNP");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboAreaName");
        ASSERT_EQ(screen.cboAreaName.listCount(), 2);
        EXPECT_EQ(screen.cboAreaName.list(0), "HSR LAYOUT");
        driver.pick("cboAreaName", "KORAMANGALA");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_EQ(testing::GridCells(screen.msgGrid), (Grid{kPointsHeaders, all[4]}));
        // New dates keep the area picked until Enter in the branch list.
        enterPeriod(screen, Today() - days{4});
        EXPECT_EQ(screen.cboAreaName.text(), "KORAMANGALA");
        driver.click("cmdShow");
        EXPECT_EQ(screen.msgGrid.rows(), 4);
    });
}

TEST_F(DeliveryPointsTest, AWrongPeriodAndAPeriodWithoutHeaders) {
    aPeriod();
    open([&](frmDelvyPointReport& screen) {
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        driver.focus("dtpToDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Select Correct From or To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_EQ(screen.cboBranch.listCount(), 0);
        driver.answerDefault();
        driver.click("cmdShow");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "There is No Records");
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_EQ(testing::GridCells(screen.msgGrid), (Grid{kPointsHeaders, std::vector<std::string>(7)}));
    });
}

TEST_F(DeliveryPointsTest, TheWorkbookIsHeadedByTheShownBranchAndArea) {
    aPeriod();
    struct Case {
        const char* branch;
        const char* area;
        const char* heading;
    };
    const Case cases[] = {{"", "", ""},
                          {"ZNP", "", "Branch: ZNP"},
                          {"", "HSR LAYOUT", " - Delivery Area Name: HSR LAYOUT"},
                          {"ZNP", "HSR LAYOUT", "Branch: ZNP - Delivery Area Name: HSR LAYOUT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        open([&](frmDelvyPointReport& screen) {
            enterPeriod(screen, Today() - days{1});
            if (*c.branch) driver.pick("cboBranch", c.branch);
            driver.press(ui::key::Return);
            if (*c.area) driver.pick("cboAreaName", c.area);
            driver.click("cmdShow");
            const Grid shown = testing::GridCells(screen.msgGrid);
            screen.cboBranch.clear();  // the lists as they stand later play no part
            driver.answerDefault();
            driver.click("cmdExcel");
            driver.clearMessages();
            const office::Workbook book =
                office::WorkbookReader::read(common::ExcelExportFolder() / "Delivery_Points_Rpt13Jan25_14Jan25.xlsx");
            Grid expected = {{"The Tarvolan - Orvanta"}, {c.heading}, {"Runsheet Date 13-Jan-25-14-Jan-25"}, {""}};
            for (auto& row : expected) row.resize(7);
            expected.insert(expected.end(), shown.begin(), shown.end());
            EXPECT_EQ(testing::SheetTexts(book.activeSheet()), expected);
        });
    }
}

} // namespace
} // namespace despatchly::reports
