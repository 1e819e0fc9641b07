// The delivery report on screen, opened from the main window's menu: the
// filter lists and their messages, the counts per run sheet, the orderings,
// the main-office sections and the workbook.

#include "delivery_station.h"

#include "common/grid_export.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DeliveryStation;
using testing::RunsheetHead;
using Grid = std::vector<std::vector<std::string>>;
using Row = std::vector<std::string>;

const Row kHeadings = {"Sl No",    "Runsheet No.", "Area Name", "Staff Name", "Delivery",
                       "Non Delivery", "Total",    "Out Time",  "In Time",    "NoOfPages"};

class DeliveryReportTest : public ::testing::Test, public DeliveryStation {
protected:
    local_days day(int d) const { return Today() + days{d - 14}; }
};

TEST_F(DeliveryReportTest, CountsPerRunSheetWithModeMarksOpenLinesInRedTimesPagesAndTotals) {
    addArea("A01", "KORAMANGALA");
    addRunsheet(Today(), {101, "A01", "Manual", 1, "ZNP", "4001"});
    addLines(Today(), 101, {"DE"}, 1);  // its pages: the last page printed
    addLines(Today(), 101, {"", std::nullopt}, 2);
    addRunsheet(day(13), {101, "A01", "Manual", 1, "ZNP", "4009"});  // the day before's run sheet 101
    addTimes(day(13), 101, "07:00:00", "08:00:00");
    addRunsheet(Today(), {102, "Z99", "Scanner", 1, "ZNP", "4002"});
    addLines(Today(), 102, {"DE", "DE", "NA"});
    addTimes(Today(), 102, "09:05:07.250", "18:30:00");
    addRunsheet(Today(), {103, "A01", "Computer", 1, "ZNP"});  // no lines: not listed
    addLines(day(13), 103, {"DE"});
    open([&](frmDeliveryRunsheet& screen) {
        EXPECT_EQ(screen.caption(), "Delivery Runsheet");
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_EQ(gridOf(screen.msgGridX), (Grid{kHeadings, Row(10)}));
        ASSERT_EQ(screen.cboOrderBy.listCount(), 5);
        enterFilters();
        EXPECT_EQ(driver.focusedName(), "msgGridX");
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_EQ(gridOf(screen.msgGridX),
                  (Grid{kHeadings,
                        {"1", "102(C)", "", "4002", "2", "1", "3", "09:05:07:250", "18:30:00:000", ""},
                        {"2", "101(M)", "KORAMANGALA", "4001", "1", "2", "3", "", "", "2"},
                        Row(10),
                        {"", "", "", "Total", "3", "3", "6", "", "", "2"},
                        Row(10),
                        Row(10)}));
        const ui::Color red = gfx::rgb(255, 0, 0);
        EXPECT_EQ(screen.msgGridX.cellFore(2, 1), red);
        EXPECT_EQ(screen.msgGridX.cellFore(2, 2), red);
        EXPECT_FALSE(screen.msgGridX.cellFore(2, 3).has_value());
        EXPECT_FALSE(screen.msgGridX.cellFore(1, 1).has_value());
        EXPECT_EQ(screen.msgGridX.colSel(), 6);
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        EXPECT_EQ(screen.Count_Docs(103, "DE"), 1);
    });
}

TEST_F(DeliveryReportTest, EachOrderEntryListsTheRunSheetsInItsOwnOrder) {
    addArea("A01", "BANASWADI");
    addArea("A02", "ADUGODI");
    addRunsheet(Today(), {201, "A01", "Scanner", 2, "ZNP", "S3"});
    addRunsheet(Today(), {202, "A02", "Scanner", 2, "MYS", "S1"});
    addRunsheet(Today(), {203, "A01", "Scanner", 1, "MYS", "S2"});
    for (int rs : {201, 202, 203}) addLines(Today(), rs, {"DE"});
    struct Case {
        int entry;
        const char* text;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {0, "LoadDetails,AM.AREANAME", {"203(C)", "202(C)", "201(C)"}},
        {1, "LoadDetails,RM.RunsheetNo", {"203(C)", "201(C)", "202(C)"}},
        {2, "RM.BranchCode,LoadDetails,AM.AREANAME", {"203(C)", "202(C)", "201(C)"}},
        {3, "LoadDetails,STAFFCODE", {"203(C)", "202(C)", "201(C)"}},
        {4, "RM.BranchCode,RM.RunsheetNo", {"202(C)", "203(C)", "201(C)"}},
    };
    common::gMainOffice = true;  // every branch in the list
    common::gMonthDatabase = "VKMJAN25";
    for (const Case& c : cases) {
        open([&](frmDeliveryRunsheet& screen) {
            EXPECT_EQ(screen.cboOrderBy.list(c.entry), c.text);
            driver.focus("dtpDate");
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            screen.cboOrderBy.setListIndex(c.entry);
            driver.press(ui::key::Return);
            std::vector<std::string> order;
            for (int r = 1; r <= 3; ++r) order.push_back(screen.msgGridX.textMatrix(r, 1));
            EXPECT_EQ(order, c.order) << c.text;
        });
    }
}

TEST_F(DeliveryReportTest, ListsAndEmptyResultsAreToldAndLeaveTheGridAsItWas) {
    addRunsheet(Today(), {301, "A01", "Scanner", 4});
    addLines(Today(), 301, {"DE"});
    addRunsheet(day(10), {302, "A01", "Scanner", 4});  // a header without lines
    addRunsheet(day(11), {303, "A01", "Scanner", 0});  // no load
    addRunsheet(Today(), {304, "A01", "Scanner", 6, "MYS"});  // another branch's
    addLines(Today(), 304, {"DE"});
    addRunsheet(day(12), {305, "A01", "Scanner", 7});         // another day's load
    open([&](frmDeliveryRunsheet& screen) {
        // The branch installation offers only the user's branch; the loads
        // of the day, of every branch or of the branch chosen.
        enterFilters();
        EXPECT_EQ(screen.cboBranch.listCount(), 1);
        ASSERT_EQ(screen.cboLoad.listCount(), 2);
        EXPECT_EQ(screen.cboLoad.list(1), "6");
        enterFilters("ZNP");
        ASSERT_EQ(screen.cboLoad.listCount(), 1);
        EXPECT_EQ(screen.cboLoad.list(0), "4");
        const Grid shown = gridOf(screen.msgGridX);
        ASSERT_EQ(shown[1][1], "301(C)");
        EXPECT_EQ(shown[2][1], "") << "the run sheet of the branch chosen alone";

        struct Case {
            const char* what;
            local_days date;
            std::string load;
            std::string order;
            std::string message;
            std::string focus;
        };
        const Case cases[] = {
            {"no run sheet", day(9), "", "", "There is No Runsheet Details", "dtpDate"},
            {"no load", day(11), "", "", "There is No Runsheet Details in this Date", "dtpDate"},
            {"load not a number", Today(), "X", "", "Records Not Found", "cboOrderBy"},
            {"headers without lines", day(10), "", "", "Records Not Found", "cboOrderBy"},
            {"order none of the entries", Today(), "", "LoadDetails", "Select Order By", "cboOrderBy"},
            {"blank order", Today(), "", " ", "Select Order By", "cboOrderBy"},
        };
        for (const Case& c : cases) {
            takePrompts();
            driver.focus("dtpDate");
            screen.dtpDate.setValue(At(c.date));
            driver.answerDefault();
            driver.press(ui::key::Return);
            if (driver.focusedName() == "cboBranch") driver.press(ui::key::Return);
            if (driver.focusedName() == "cboLoad") {
                driver.type(c.load);
                driver.press(ui::key::Return);
                if (!c.order.empty()) screen.cboOrderBy.setText(c.order);
                driver.press(ui::key::Return);
            }
            EXPECT_EQ(takePrompts(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(driver.focusedName(), c.focus) << c.what;
            EXPECT_EQ(gridOf(screen.msgGridX), shown) << c.what;
        }
    });
}

TEST_F(DeliveryReportTest, TheWorkbookIsNamedAndHeadedAfterTheShownGrid) {
    addArea("A01", "KORAMANGALA");
    addRunsheet(Today(), {401, "A01", "Scanner", 3});
    addLines(Today(), 401, {"DE", "NA"});
    open([&](frmDeliveryRunsheet& screen) {
        enterFilters("ZNP", "3");
        const Grid shown = gridOf(screen.msgGridX);
        // A later Show that finds nothing leaves the earlier grid and name.
        screen.dtpDate.setValue(At(day(2)));
        driver.focus("cboOrderBy");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Found"});
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const std::filesystem::path file = common::ExcelExportFolder() / "DRS_Delivery_Report14Jan25.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Branch: ZNP - Load: 3");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "Runsheet Date 14-Jan-25");
        EXPECT_EQ(sheet.cell(3, 0).displayText(), "");
        for (std::size_t r = 0; r < shown.size(); ++r)
            for (std::size_t c = 0; c < shown[r].size(); ++c)
                EXPECT_EQ(sheet.cell(static_cast<int>(4 + r), static_cast<int>(c)).displayText(), shown[r][c])
                    << r << "," << c;
    });
}

TEST_F(DeliveryReportTest, TheWorkbookHeadingBeforeAnyShowTakesTheFieldsAsTheyStand) {
    open([&](frmDeliveryRunsheet& screen) {
        screen.cboLoad.setText("7");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const office::Workbook book =
            office::WorkbookReader::read(common::ExcelExportFolder() / "DRS_Delivery_Report14Jan25.xlsx");
        EXPECT_EQ(book.activeSheet().cell(1, 0).displayText(), " - Load: 7");
        EXPECT_EQ(book.activeSheet().cell(4, 1).displayText(), "Runsheet No.");
    });
}

TEST_F(DeliveryReportTest, AtTheMainOfficeADateOutsideTheWorkingMonthIsMovedInFirstThenManifestsFollow) {
    common::gMainOffice = true;
    common::gMonthDatabase = "VKMNOV24";
    const local_days inMonth{year{2024} / 11 / 30};
    addRunsheet(inMonth, {501, "A01", "Scanner", 1, "MYS"});
    addLines(inMonth, 501, {"DE", std::nullopt});
    addManifestLines(inMonth, "Received", 2);
    addManifestLines(inMonth, "Short", 1);
    addParcelLines(inMonth, "Received", 4);
    // The day before's run sheet and manifests.
    addRunsheet(inMonth - days{1}, {502, "A01", "Scanner", 1, "BLR"});
    addManifestLines(inMonth - days{1}, "Received", 5);
    addParcelLines(inMonth - days{1}, "Received", 3);
    open([&](frmDeliveryRunsheet& screen) {
        screen.dtpDate.setValue(At(local_days{year{2024} / 11 / 3}));
        driver.focus("cboOrderBy");
        screen.dtpDate.setValue(At(local_days{year{2024} / 12 / 31}));
        screen.cboOrderBy.setListIndex(0);
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.dtpDate.value(), At(inMonth));
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "cboOrderBy");
        EXPECT_EQ(screen.msgGridX.textMatrix(1, 1), "");
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdPrint.enabled());
        EXPECT_EQ(gridOf(screen.msgGridX),
                  (Grid{kHeadings,
                        {"1", "501(C)", "", "4001", "1", "1", "2", "", "", ""},
                        Row(10),
                        {"", "", "", "Total", "1", "1", "2", "", "", "0"},
                        {"", "", "Incoming Manifest Details", "", "", "", "", "", "", ""},
                        {"", "1", "Received", "2", "", "", "", "", "", ""},
                        {"", "2", "Short", "1", "", "", "", "", "", ""},
                        {"", "", "Total No.Docs", "3", "", "", "", "", "", ""},
                        {"", "", "HOTC Manifest Details", "", "", "", "", "", "", ""},
                        {"", "1", "Received", "4", "", "", "", "", "", ""},
                        {"", "", "Total No.Docs", "4", "", "", "", "", "", ""},
                        Row(10),
                        Row(10)}));
        EXPECT_EQ(screen.msgGridX.cellFore(4, 2), gfx::rgb(255, 0, 0));
        // The branch list holds every branch of the date.
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(screen.cboBranch.listCount(), 1);
        EXPECT_EQ(screen.cboBranch.list(0), "MYS");
    });
}

} // namespace
} // namespace despatchly::reports
