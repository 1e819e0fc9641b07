// A document scanned into the day's local manifest goes on a scanner run
// sheet while the station's local manifest check is on; one that is not on
// it is refused.

#include "../runsheet/entry/scanner_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"

namespace despatchly::testing {
namespace {

class LocalManifestRunsheetTest : public ScannerRunsheetTest {};

TEST_F(LocalManifestRunsheetTest, TheScannerRunsheetTakesOnlyWhatTheLocalManifestHolds) {
    common::gLocalManifestCheck = true;
    common::gMachineId = "PC-1";
    common::gAdminConnection->execute(
        "INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('ZNP', 'ZENPUR', 0)");
    Month("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR')");
    gfx::Printers::Options options;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    options.systemPrinters = false;
    gfx::Printers printers(options);
    {
        local::frmLocalManifest manifest(app, printers);
        manifest.show();
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.type("ABC123");
        driver.press(ui::key::Return);
        ASSERT_EQ(manifest.txtTotalDocs.text(), "1");
        manifest.unload();
    }
    Open();
    StartRunsheet();
    Scan("ABC123");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ABC' AND ConsignmentNo = 123"), 1);
    Scan("ABC124");
    EXPECT_EQ(Status(), "Consignment Number : 124 Not Scanned in Local Manifest");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 1);
    Close();
}

} // namespace
} // namespace despatchly::testing
