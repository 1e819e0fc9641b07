// The COD consignment details report's three kinds over the COD master, the
// incoming COD manifests and the COD run sheets, and their workbooks.

#include "cod_station.h"

#include "cod/frm_cod_report.h"
#include "common/grid_export.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "support/failing_folder.h"

#include <fstream>

namespace despatchly::testing {
namespace {

class CodReportTest : public CodRunsheetTest {
public:
    // Three COD consignments of today: one on two incoming COD manifests and
    // a run sheet, one on no manifest, one on a manifest only; one of the
    // next day's first moment.
    void SetUp() override {
        CodRunsheetTest::SetUp();
        common::gAdminConnection->execute(
            "INSERT INTO TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONS_VALUE, ACT_WEIGHT) VALUES "
            "('COD1234567892', 'MEENA', 75, 2)");
        common::gAdminConnection->execute(
            "UPDATE TBL_PRO_COD_MASTER SET TRAN_DATE = ?, BOOKING_DATE = ?, DESTINATION = 'ZENPUR', "
            "CONSIGNEE_PINCODE = '600001'",
            {runsheet::FromLocal(runsheet::ToLocal(Today()) + std::chrono::hours(15)), Today()});
        common::gAdminConnection->execute(
            "UPDATE TBL_PRO_COD_MASTER SET CONSIGNEE_ADDRESS1 = ? WHERE CONSIGNMENT_NO = 'COD1234567891'",
            {std::string("2 NEW ST\r\nBACK LANE")});
        // Two of the day's first moment, and one of the next day's, in no
        // kind of today's report.
        common::gAdminConnection->execute(
            "UPDATE TBL_PRO_COD_MASTER SET TRAN_DATE = ? WHERE CONSIGNMENT_NO IN ('COD1234567890', 'COD1234567891')",
            {Today()});
        common::gAdminConnection->execute(
            "INSERT INTO TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONS_VALUE, ACT_WEIGHT, TRAN_DATE) "
            "VALUES ('COD1234567893', 'ANAND', 40, 1, ?)",
            {runsheet::FromLocal(runsheet::ToLocal(Today()) + std::chrono::days(1))});
        auto manifest = [&](const char* table, long long number, int manifestNo) {
            Month(std::string("INSERT INTO ") + table +
                      " (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, Destination) "
                      "VALUES (?, ?, 'COD', ?, 1, 1, 'MAA')",
                  {Today(), manifestNo, number});
        };
        manifest("Run_Manifest", kNumber, 11);
        manifest("Run_HOTCManifest", kNumber, 12);
        manifest("Run_Manifest", 1234567892, 13);
        AddLine("PC-1", kNumber, Today(), 4711);
        driver.clock().setNow(runsheet::ToLocal(Today()) + std::chrono::hours(10));  // the PC's day
    }
    // The kind chosen and Show.
    void ShowKind(cod::frmCOD_Report& s, int kind) {
        s.cboReport.setListIndex(kind);
        driver.click("cmdShow");
    }
    std::string Cell(cod::frmCOD_Report& s, int row, int col) { return s.msgGrid.textMatrix(row, col); }
};

TEST_F(CodReportTest, TheThreeKindsListTheirConsignmentsAndTheirWorkbooksReadBack) {
    FromMenu("mnu_cod_rpt02", "frmCOD_Report", [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_Report&>(form);
        EXPECT_EQ(s.msgGrid.textMatrix(0, 13), "Entry Time");
        driver.click("cmdShow");  // no kind chosen: nothing happens
        EXPECT_EQ(s.msgGrid.rows(), 2);

        ShowKind(s, 0);
        ASSERT_EQ(s.msgGrid.cols(), 14);
        ASSERT_EQ(s.msgGrid.rows(), 6);  // four rows and the empty one
        EXPECT_EQ(Cell(s, 0, 0), "SlNo");
        EXPECT_EQ(Cell(s, 0, 11), "IMF Date");
        EXPECT_EQ(Cell(s, 1, 2), "COD1234567890");
        EXPECT_EQ(Cell(s, 2, 2), "COD1234567890");  // two manifests, two rows
        EXPECT_NE(Cell(s, 1, 13), Cell(s, 2, 13));
        EXPECT_EQ(Cell(s, 1, 1), Today().toIsoString().substr(0, 10));
        EXPECT_EQ(Cell(s, 1, 7), "CHENNAI,600001");
        EXPECT_EQ(Cell(s, 3, 2), "COD1234567891");
        EXPECT_EQ(Cell(s, 3, 6), "2 NEW STBACK LANE");
        EXPECT_EQ(Cell(s, 3, 11), "");
        EXPECT_EQ(Cell(s, 4, 2), "COD1234567892");
        EXPECT_EQ(Cell(s, 5, 2), "");

        const std::string from = ui::formatDateTime(runsheet::ToLocal(Today()), "dd-MMM");
        const std::string fromYear = ui::formatDateTime(runsheet::ToLocal(Today()), "dd-MMM-yyyy");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const office::Workbook details =
            office::WorkbookReader::read(common::ExcelExportFolder() / ("COD_Details_Rpt_" + from + from + ".xlsx"));
        EXPECT_EQ(details.activeSheet().cell(1, 0).displayText(),
                  "COD Consignment Details Report as on " + fromYear + "  - " + fromYear);
        EXPECT_EQ(details.activeSheet().cell(4, 2).displayText(), "CONSIGNMENT_No");
        EXPECT_EQ(details.activeSheet().cell(6, 2).displayText(), "COD1234567890");

        ShowKind(s, 1);
        ASSERT_EQ(s.msgGrid.cols(), 11);
        ASSERT_EQ(s.msgGrid.rows(), 3);
        EXPECT_EQ(Cell(s, 1, 2), "COD1234567891");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const office::Workbook mismatch = office::WorkbookReader::read(
            common::ExcelExportFolder() / ("COD_VS_IMF_Mismatch_" + from + from + ".xlsx"));
        EXPECT_EQ(mismatch.activeSheet().cell(1, 0).displayText(),
                  "COD VS IMF Mismatch as on " + fromYear + "  - " + fromYear);
        EXPECT_EQ(mismatch.activeSheet().cell(5, 2).displayText(), "COD1234567891");

        ShowKind(s, 2);
        ASSERT_EQ(s.msgGrid.rows(), 4);
        EXPECT_EQ(Cell(s, 1, 2), "COD1234567891");
        EXPECT_EQ(Cell(s, 2, 2), "COD1234567892");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const office::Workbook offRunsheets = office::WorkbookReader::read(
            common::ExcelExportFolder() / ("COD_VS_RS_Mismatch_" + from + from + ".xlsx"));
        EXPECT_EQ(offRunsheets.activeSheet().cell(1, 0).displayText(),
                  "COD VS RS Mismatch as on " + fromYear + "  - " + fromYear);
        EXPECT_EQ(offRunsheets.activeSheet().cell(5, 2).displayText(), "COD1234567891");
        EXPECT_EQ(offRunsheets.activeSheet().cell(6, 2).displayText(), "COD1234567892");

        // Filters narrow every kind; a later empty result empties the grid.
        s.txtConsignNo.setText("COD1234567892");
        ShowKind(s, 2);
        EXPECT_EQ(s.msgGrid.rows(), 3);
        s.txtPickupLoc.setText("NOWHERE");
        ShowKind(s, 2);
        EXPECT_EQ(s.msgGrid.rows(), 2);
        EXPECT_EQ(Cell(s, 1, 2), "");
        EXPECT_EQ(Cell(s, 0, 2), "Consign No.");

        s.dtpFromDate.setValue(runsheet::ToLocal(runsheet::FromLocal(runsheet::ToLocal(Today()) + std::chrono::hours(48))));
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(LastPrompt(), "Select From/To Date");
        EXPECT_EQ(Focused(), "dtpToDate");
    });
}

// The look-ups offer the consignments of the range, not the next day's, the
// consignments narrowed to the pickup location chosen.
TEST_F(CodReportTest, TheLookUpsOfferTheConsignmentsOfTheRange) {
    common::gAdminConnection->execute(
        "UPDATE TBL_PRO_COD_MASTER SET Pickup_Loc = CASE WHEN CONSIGNMENT_NO = 'COD1234567891' THEN 'T NAGAR' "
        "ELSE 'ADYAR' END");
    const db::DateTime tomorrow = runsheet::FromLocal(runsheet::ToLocal(Today()) + std::chrono::days(1));
    common::gAdminConnection->execute("UPDATE TBL_PRO_COD_MASTER SET TRAN_DATE = ? WHERE TRAN_DATE < ?",
                                      {Today(), tomorrow});
    // The first column of the rows a look-up offers; its first row taken.
    std::vector<std::string> texts;
    const auto offered = [&](const char* button) {
        texts = {"no look-up shown"};
        driver.onModal("FrmhelpNew", [&](ui::Form&) {
            auto& grid = driver.get<ui::DataGrid>("Grid");
            texts.clear();
            for (int row = 0; row < grid.rowCount(); ++row) texts.push_back(grid.cellText(row, 0));
            driver.click("cmd_ok");
        });
        driver.click(button);
        return texts;
    };
    FromMenu("mnu_cod_rpt02", "frmCOD_Report", [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_Report&>(form);
        EXPECT_EQ(offered("cmdPL_Search"), (std::vector<std::string>{"ADYAR", "T NAGAR"}));
        EXPECT_EQ(s.txtPickupLoc.text(), "ADYAR");
        EXPECT_EQ(offered("cmdCNo_Search"), (std::vector<std::string>{"COD1234567890", "COD1234567892"}))
            << "the location's";
        EXPECT_EQ(s.txtConsignNo.text(), "COD1234567890");
        s.txtPickupLoc.setText("");
        EXPECT_EQ(offered("cmdCNo_Search"),
                  (std::vector<std::string>{"COD1234567890", "COD1234567891", "COD1234567892"}))
            << "every location's";
    });
}

// The Excel button after an earlier workbook: a full disk or a read-only
// folder is told with the file and its cause, and the earlier workbook
// stays as it was, with no part of the new one beside it.
TEST_F(CodReportTest, AFailedWorkbookKeepsTheEarlierOneWhole) {
    using despatchly::testing::FailingFolder;
    namespace fs = std::filesystem;
    const auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string from = ui::formatDateTime(runsheet::ToLocal(Today()), "dd-MMM");
    for (const FolderFault fault : {FolderFault::DiskFull, FolderFault::ReadOnly}) {
        SCOPED_TRACE(FailingFolder::cause(fault));
        FromMenu("mnu_cod_rpt02", "frmCOD_Report", [&](ui::Form& form) {
            auto& s = dynamic_cast<cod::frmCOD_Report&>(form);
            ShowKind(s, 0);
            driver.answerDefault();
            driver.click("cmdExcel");
            const fs::path file = common::ExcelExportFolder() / ("COD_Details_Rpt_" + from + from + ".xlsx");
            const std::string earlier = bytesOf(file);
            ASSERT_FALSE(earlier.empty());

            s.txtConsignNo.setText("COD1234567891");
            ShowKind(s, 0);
            driver.answerDefault();
            {
                FailingFolder failing(file.parent_path(), fault);
                driver.click("cmdExcel");
            }
            EXPECT_EQ(LastPrompt(),
                      "Cannot write the Excel file " + file.string() + ": " + FailingFolder::cause(fault));
            EXPECT_EQ(bytesOf(file), earlier);
            EXPECT_EQ(office::WorkbookReader::read(file).activeSheet().cell(6, 2).displayText(), "COD1234567890");
            EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
                << "no part of the new workbook";
        });
    }
}

} // namespace
} // namespace despatchly::testing
