// The local manifest screen in a real window with lines listed and the edit
// frame open: no caption is cut, and the screenshot is kept for a developer
// to look at.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "local/frm_imf_misroute_entry.h"
#include "local/frm_lm_entry.h"
#include "local/frm_local_manifest_report.h"
#include "local/frm_local_misroute_entry.h"
#include "pending/frm_pending_doc_entry.h"
#include "pending/frm_pending_doc_report.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Qt needs its application object before the first widget exists. Binding it at namespace scope
// creates it before any test in this file runs.
const QApplication& kQt = QtTestApplication();

class LocalQtTest : public LocalStationTest {};

TEST_F(LocalQtTest, TheEntryScreenWithItsGridAndEditFrame) {
    common::gUserCategory = "Administrator";
    common::gDocKind = "LOCAL";
    // The screen is built here and not through the menu, so the test can drive it in a straight
    // line. The globals are set first, as the form may read them from its construction on.
    local::frmLocalManifest screen(app, *printers);
    screen.show();
    QtView view(app, driver);
    StartBranch("SPL");
    Scan("ABC123");
    Scan("COD200");
    driver.click("cmdEdit");
    // The newest scan is in row 1, so COD200 stands above ABC123. The check makes sure that lines
    // are listed before the picture is taken, since an empty grid could hide a cut caption.
    ASSERT_EQ(screen.msgGrid.textMatrix(1, 3), "200");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "local-manifest.png").isNull());
    // Comparing with an empty list and not with a count makes a failure name the captions at
    // fault.
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(LocalQtTest, TheMisrouteScreenWithItsTypeAndGrid) {
    // This fixture does not set the branch name as the misroute tests' own does, so it is set here
    // before New uses it.
    common::gUserBranchName = "GANDHIPURAM";
    local::frmLocalMisrouteEntry screen(app, *printers);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    driver.click("optIncoming");
    driver.press(ui::key::Return);
    // The first Return goes from the type to the remark; this one leaves the remark empty and
    // moves on to scanning.
    driver.press(ui::key::Return);
    Scan("ABC123");
    Scan("COD200");
    ASSERT_EQ(screen.msgGrid.textMatrix(1, 8), "Incoming");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "local-misroute.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(LocalQtTest, TheReportWithItsGrid) {
    AddLine(1, "ABC", 101, "B01", "PC-1", "SPL");
    AddLine(2, "ABC", 102, "B02");
    local::frmLocalManifestReport screen(app, *printers, station.folders().root());
    screen.show();
    QtView view(app, driver);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.click("cmdShow");
    // Row 2 is the line of B02, so the report lists both branches, with 101 above 102.
    ASSERT_EQ(screen.msgManifest.textMatrix(2, 3), "102");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "local-manifest-report.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(LocalQtTest, TheRrDocumentsScreenWithItsList) {
    // One statement adds two rows with a date placeholder each, which is why the same day is bound
    // twice.
    common::gMainConnection->execute(
        "INSERT INTO Run_NonDel_Received_Details (Received_Date, BranchCode, SerialNo, Origin, ConsignmentNo, "
        "Doc_Status, ReasonCode) VALUES (?, 'B01', 1, 'ABC', 201, 'To Branch', 'RR'), "
        "(?, 'B01', 2, 'ABC', 202, 'To Branch', 'RR')",
        {kManifestDay, kManifestDay});
    local::frmLMEntry screen(app, *printers, station.folders().root());
    screen.show();
    QtView view(app, driver);
    driver.focus("dtpTranDate");
    driver.press(ui::key::Return);
    driver.click("cmdShow");
    // The number is in column 2 here, not in column 3 as on the manifest grids.
    ASSERT_EQ(screen.msgGrid.textMatrix(2, 2), "202");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "local-rr-documents.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(LocalQtTest, TheIncomingMisrouteScreenWithItsGrid) {
    // The station code equals the destination of the manifest row below, and that row has the
    // origin and number scanned later. All three rows must be in place before the screen is used.
    common::gStationCode = "ZNP";
    common::gAdminConnection->execute(
        "INSERT INTO ReferenceNoMaster (ReferenceStartNo, ReferenceEndNo, LastReferenceNo) VALUES (100000, 199999, 100233)");
    common::gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('MAA', 'CHENNAI')");
    common::gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                                     "ConsignmentNo, SerialNo, NOOFPCS) VALUES (?, 1, 0.25, 'ZNP', 'ABC', 12345678, 1, 2)",
                                     {kManifestDay});
    local::frmIMF_Misroute_Entry screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    // Typed in lower case, while the city is stored as MAA; the first entry of the list is then
    // picked.
    driver.type("maa");
    driver.press(ui::key::Return);
    driver.pick("lstDestination", 0);
    driver.press(ui::key::Return);
    Scan("ABC12345678");
    // This check needs the scan to have added exactly one row, so the picture shows a filled grid.
    ASSERT_EQ(screen.CellGrid1.Rows(), 1);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "incoming-misroute.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(LocalQtTest, ThePendingDocumentsReportWithItsGrid) {
    common::gDocKind = "Pending";
    // Serials run per branch, so both lines have serial 1. In the report the line of B02 comes
    // second, which the check on row 2 relies on.
    common::gMainConnection->execute("INSERT INTO PendingDoc (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                                     "Remarks) VALUES (?, 'ABC', 101, 'B01', 1, 'SPL'), (?, 'ABC', 102, 'B02', 1, '')",
                                     {kManifestDay, kManifestDay});
    pending::frmPendingDocReport screen(app, *printers, station.folders().root());
    screen.show();
    QtView view(app, driver);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.click("cmdShow");
    ASSERT_EQ(screen.msgManifest.textMatrix(2, 3), "102");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "pending-documents-report.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

TEST_F(LocalQtTest, ThePendingDocumentsEntryWithItsGrid) {
    common::gDocKind = "Pending";
    pending::frmPendingDocEntry screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    // These Returns step through the fields ahead of the remark with their values left as they
    // stand.
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.type("URGENT");
    driver.press(ui::key::Return);
    Scan("MAA123");
    Scan("MAA124");
    // Lines are listed in the order scanned, so the second scan is in row 2; on the local manifest
    // screen the newest is in row 1.
    ASSERT_EQ(screen.msgGrid.textMatrix(2, 3), "124");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "pending-documents-entry.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
