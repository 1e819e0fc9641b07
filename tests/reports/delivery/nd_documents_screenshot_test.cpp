// The non-delivery documents, origin-wise, deleted details and mobile
// number reports opened by their menu commands in a real Qt window (the
// offscreen platform under the test runner), their grids filled with values
// as wide as a station's; saved as screenshots. Each opens on its first box,
// and shows no caption cut, no value wider than its column and no control
// over another.

#include "report_screenshot.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_nd_documents_origin.h"
#include "reports/pod/pod_report_screens.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::ReportStation;

const QApplication& kNdDocumentsQt = testing::QtTestApplication();

// Non-delivered lines of today with their return POD columns, the deletion
// log of the last days and mobile numbers changed on run sheets.
class NdDocumentsScreenshotTest : public ::testing::Test, public ReportStation {
protected:
    NdDocumentsScreenshotTest() {
        RegisterPodReportScreens();
        gUserCategory = "Administrator";
        gMainConnection->execute(
            "INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('NA', 'NOBODY AVAILABLE AT ADDRESS')");
        db::Transaction transaction(*gMainConnection);
        const char* origins[] = {"BLR", "MAA", "DEL"};
        for (int i = 1; i <= 6; ++i) {
            const long long number = 712345670 + i;
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, AreaCode, "
                "StaffCode, BranchCode, AreaName, DRSNo, ReasonCode, LoadDetails, Mobile_No) VALUES (15401, ?, ?, ?, "
                "?, 'A01', '4001', 'ZENPUR MAIN', 'KORAMANGALA 3RD BLOCK', 250114001, 'NA', 1, '9800012345')",
                {DateOf(Today()), std::string(origins[i % 3]), number, i});
            gMainConnection->execute(
                "INSERT INTO tab_Deleted (EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, "
                "CreateUser, CreateDate) VALUES (?, ?, ?, ?, 'RunsheetNo  15401', 'COUNTER-PC-12', 'supervisor', ?)",
                {DateOf(Today() - days{1}), std::string(origins[i % 3]), number,
                 std::string(i % 2 ? "Incoming HOTC Manifest - Scanner" : "Scanner Manual RunSheet"),
                 db::DateTime::dateTime(2025, 1, 13, 17, 45, i)});
            gMainConnection->execute(
                "INSERT INTO TBL_ND_MOBILE_UPDATE (TRAN_DATE, DRS_NO, CONSIGNMENTNO, MOBILE_NO, CREATE_USER, "
                "CREATE_DATE, CREATE_MACHINE) VALUES (?, 250114001, ?, '919800012345', 'SUPERVISOR', ?, "
                "'COUNTER-PC-12')",
                {DateOf(Today()), std::string(origins[i % 3]) + std::to_string(number), DateOf(Today())});
        }
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, "
                                 "StaffCode) VALUES (250114001, ?, 'ZENPUR MAIN', 'A01', '4001')",
                                 {DateOf(Today())});
        transaction.commit();
    }
};

using NdDocumentsShot = testing::ScreenShot<ReportStation>;

// The period from `from` to today keyed with Enter.
void KeyPeriod(ReportStation& s, local_days from) {
    s.driver.setDate("dtpFromDate", ReportStation::At(from));
    s.driver.press(ui::key::Return);
    s.driver.setDate("dtpToDate", ReportStation::At(ReportStation::Today()));
    s.driver.press(ui::key::Return);
}

const NdDocumentsShot kNdDocumentsShots[] = {
    {"mnuNDDocumentsRpt", "frmNDDocumentsRpt", "nd-documents-report.png", "Non-Delivery Documents Report",
     "dtpFromDate",
     [](ReportStation& s, ui::Form&) {
         KeyPeriod(s, ReportStation::Today());
         for (int list = 0; list < 4; ++list) s.driver.press(ui::key::Return);
         s.driver.click("cmdShow");
     }},
    {"mnu_NonDel_OriginWise", "frmNDDocumentsOrigin", "nd-documents-origin-wise.png",
     "Non-Delivery Documents Report Origin Wise.", "dtpFromDate",
     [](ReportStation& s, ui::Form& form) {
         auto& screen = static_cast<frmNDDocumentsOrigin&>(form);
         s.driver.focus("dtpFromDate");
         s.driver.press(ui::key::Return);
         for (int i = 0; i < screen.lstOrigin.listCount(); ++i) screen.lstOrigin.setSelected(i, true);
         s.driver.press(ui::key::Return);
         s.driver.click("cmdShow");
     }},
    {"mnuDelDetailsRpt", "frmDeletedRpt", "deleted-details-report.png", "Deleted Details Report", "dtpFromDate",
     [](ReportStation& s, ui::Form&) {
         KeyPeriod(s, ReportStation::Today() - days{5});
         s.driver.click("cmdShow");
     }},
    {"ShowMobileNoReport", "frmMobileNoRpt", "mobile-no-report.png", "Mobile No Entry Report.", "dtpFromDate",
     [](ReportStation& s, ui::Form&) {
         KeyPeriod(s, ReportStation::Today() - days{2});
         s.driver.press(ui::key::Return);
         s.driver.click("cmdShow");
     }},
};

TEST_F(NdDocumentsScreenshotTest, EachScreenOpensOnItsFirstBoxAndShowsItsListWhole) {
    testing::ExpectScreensShownWhole<ReportStation>(*this, kNdDocumentsShots);
}

} // namespace
} // namespace despatchly::reports
