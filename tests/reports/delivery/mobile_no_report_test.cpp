// The mobile number report as a supervisor meets it through its command:
// the entries of a range with the run sheets they name, by branch, in a
// grid, a workbook and on paper form "VKM3".

#include "read_back.h"
#include "report_station.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_mobile_no_rpt.h"
#include "reports/pod/pod_report_screens.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using Lines = std::vector<std::string>;

using testing::kRule;

class MobileNoReportTest : public ::testing::Test, public testing::ReportStation {
protected:
    // The screens have to be registered before a test opens the report by its command.
    MobileNoReportTest() { RegisterPodReportScreens(); }

    // Writes one mobile number against a DRS number, which the report matches with a run sheet
    // number. The number need not belong to a run sheet.
    void entry(local_days day, long long drs, const std::string& consignment, const std::string& mobile) {
        gMainConnection->execute("INSERT INTO TBL_ND_MOBILE_UPDATE (TRAN_DATE, DRS_NO, CONSIGNMENTNO, MOBILE_NO, "
                                 "CREATE_USER, CREATE_DATE, CREATE_MACHINE) VALUES (?, ?, ?, ?, 'RAVI', ?, 'PC-07')",
                                 {DateOf(day), drs, consignment, mobile, DateOf(day)});
    }
    // The same number may be written for several days, as fill does with 1202.
    void runsheet(long long number, local_days day, const std::string& branch, const std::string& area,
                  const std::string& staff) {
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, "
                                 "StaffCode) VALUES (?, ?, ?, ?, ?)",
                                 {number, DateOf(day), branch, area, staff});
    }
    void open(const std::function<void(frmMobileNoRpt&)>& script) {
        openFromMenu("ShowMobileNoReport", "frmMobileNoRpt",
                     [&](ui::Form& form) { script(static_cast<frmMobileNoRpt&>(form)); });
    }
    // Return after each date makes the screen take it: the second one checks the range and then
    // fills the branch list or brings up a message.
    void range(local_days from, local_days to) {
        driver.setDate("dtpFromDate", At(from));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(to));
        driver.press(ui::key::Return);
    }
    static Lines entries(const ui::ComboBox& list) {
        Lines texts;
        for (int i = 0; i < list.listCount(); ++i) texts.push_back(list.list(i));
        return texts;
    }
    // The day's entries: one run sheet in each of two branches, one number
    // on two days' run sheets, one number with no run sheet at all.
    void fill() {
        runsheet(1201, Today(), "HOSUR", "A01", "4001");
        runsheet(1202, Today(), "ATTIBELE", "A07", "4002");
        // This run sheet is dated 11 January, before the range of 12 to 14 January, yet it appears
        // in the grid: the match is by number alone. Hence MAA77 gives two rows, with areas A08
        // and A07.
        runsheet(1202, Today() - days{3}, "ATTIBELE", "A08", "4003");
        entry(Today(), 1201, "BLR123", "9800012345");
        entry(Today() - days{1}, 1202, "MAA77", "9800054321");
        // Run sheet 9999 is not written, so this entry is shown with its branch, area and staff
        // empty.
        entry(Today(), 9999, "DEL5", "9700000001");
        entry(Today() - days{9}, 1201, "BOM1", "9600000000");  // outside the range
    }
};

TEST_F(MobileNoReportTest, EntriesComeWithTheirRunsheetsBranchByBranch) {
    fill();
    open([&](frmMobileNoRpt& screen) {
        EXPECT_EQ(screen.caption(), "Mobile No Entry Report.");
        driver.answerDefault();
        range(Today(), Today() - days{1});
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        range(Today() - days{2}, Today());
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        // After an empty entry the branches come in alphabetical order, each once, although
        // ATTIBELE has two run sheets.
        EXPECT_EQ(entries(screen.cboBranch), (Lines{"", "ATTIBELE", "HOSUR"}));
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        // Rows are ordered by branch, the empty one first, and the entry without a run sheet is
        // kept. Eight of the eleven columns have a heading, and an empty row closes the grid.
        EXPECT_EQ(testing::GridCells(screen.msgGrid),
                  (std::vector<Lines>{
                      {"S No", "Entry Date", "Branch", "DRS No", "AreaCode", "StaffCode", "Consign No", "Mobile No",
                       "", "", ""},
                      {"1", "14-01-2025", "", "9999", "", "", "DEL5", "9700000001", "", "", ""},
                      {"2", "13-01-2025", "ATTIBELE", "1202", "A08", "4003", "MAA77", "9800054321", "", "", ""},
                      {"3", "13-01-2025", "ATTIBELE", "1202", "A07", "4002", "MAA77", "9800054321", "", "", ""},
                      {"4", "14-01-2025", "HOSUR", "1201", "A01", "4001", "BLR123", "9800012345", "", "", ""},
                      {"", "", "", "", "", "", "", "", "", "", ""}}));
        driver.pick("cboBranch", "HOSUR");
        driver.click("cmdShow");
        // The three rows are the headings, the one HOSUR entry and the closing empty row.
        EXPECT_EQ(screen.msgGrid.rows(), 3);
        EXPECT_EQ(screen.msgGrid.textMatrix(1, 6), "BLR123");
        // No entry: no message, the grid keeps its headings.
        driver.answerDefault();
        range(Today() + days{1}, Today() + days{1});
        EXPECT_EQ(takePrompts(), Lines{"There is No Branch Details"});
        driver.click("cmdShow");
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(screen.msgGrid.rows(), 2);
    });
}

TEST_F(MobileNoReportTest, PrintsTheGridsColumnsInsideThePrintableArea) {
    fill();
    {
        db::Transaction transaction(*gMainConnection);
        // With the four rows that fill gives in the range, 52 more make 56: 55 on the first page
        // and one on the second. Each number is "CCU" and eleven digits, fourteen characters,
        // which takes up the whole width of its printed column.
        for (int i = 0; i < 52; ++i) entry(Today(), 1201, "CCU" + std::to_string(10000000000 + i), "9800000000");
        transaction.commit();
    }
    open([&](frmMobileNoRpt&) {
        range(Today() - days{2}, Today());
        // Printing works from the range alone, without a Show before it.
        driver.focus("cboBranch");
        driver.click("cmdPrint");
    });
    ASSERT_FALSE(printer->jobs().empty());
    const gfx::PrintJob& job = printer->jobs().back();
    EXPECT_EQ(job.settings.formName, "VKM3");
    EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 2u);
    const Lines& first = pages[0];
    EXPECT_EQ(first[0], "  " + std::string(60, ' ') + "Page No:   1");
    EXPECT_EQ(first[7], "  Mobile No Entry Report : 12-Jan-25 To : 14-Jan-25");
    EXPECT_EQ(first[8], kRule);
    EXPECT_EQ(first[9], "    SNo Entry Date Branch     DRS No Area   Staff    Consign No     Mobile No");
    EXPECT_EQ(first[11], "      1 14-01-2025              9999                 DEL5           9700000001");
    EXPECT_EQ(first[12], "      2 13-01-2025 ATTIBELE     1202 A08    4003     MAA77          9800054321");
    // The page has eleven header lines, so serial number n stands at index 10 + n: the fifth row,
    // the first added number after BLR123, is at 15.
    EXPECT_EQ(first[13 + 2], "      5 14-01-2025 HOSUR        1201 A01    4001     CCU10000000000 9800000000");
    // Eleven header lines, 55 rows and one closing line make 67.
    EXPECT_EQ(first.size(), 11u + 55 + 1);
    // The total counts rows, not entries: 55 entries lie in the range, but MAA77 is counted once
    // for each of its two run sheets.
    EXPECT_EQ(pages[1][pages[1].size() - 3], "  No.of Docs :  56");
}

TEST_F(MobileNoReportTest, TheWorkbookIsNamedAndHeadedByTheShow) {
    fill();
    open([&](frmMobileNoRpt& screen) {
        range(Today() - days{2}, Today());
        driver.pick("cboBranch", "HOSUR");
        driver.click("cmdShow");
        const std::vector<Lines> shown = testing::GridCells(screen.msgGrid);
        // The branch is cleared after the Show, and the heading must still say HOSUR: the workbook
        // follows what was shown, not what the controls hold now.
        screen.cboBranch.setText("");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const std::filesystem::path file = ExcelExportFolder() / "MobileNo_Entry_Report_12Jan25_14Jan25.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Mobile No Entry Report - Branch: HOSUR");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "Entry From Date 12-Jan-25 To Date : 14-Jan-25");
        // Sheet rows count from 0: the heading texts come first and the grid starts at row 4.
        testing::ExpectSheetHoldsGrid(sheet, 4, shown);
    });
}

} // namespace
} // namespace despatchly::reports
