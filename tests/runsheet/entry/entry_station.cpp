/*
 * Builds the scratch state that the run sheet entry tests start from and takes it down again.
 * SetUp logs an operator in first, which opens the month and admin connections, and then seeds the
 * masters through those same shared connections, so the order can't be turned round. The SQL
 * helpers work on the shared month connection, so they need a logged-in station. FromMenu plays a
 * script on a screen opened through the real menu command, and TearDown resets the shared state
 * for the next test.
 */
#include "entry_station.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "runsheet/entry/scanner_runsheet_screens.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "shell/server_values.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

using common::gMainConnection;

// The rows come in contrasting kinds: active and inactive, the home branch ZNP and the other
// branch BLR, filled and NULL columns. Tests of lists and lookups depend on that mix, so a changed
// row can alter their counts.
void SeedEntryMasters(db::Connection& month, db::Connection& admin) {
    const char* areas[][4] = {{"AR1", "MG ROAD", "1", "1"}, {"AR3", "FORT", "3", "1"}, {"AR2", "HUB", "2", "1"},
                              {"AR9", "OLD TOWN", "1", "0"}, {"AR5", "CAMP", "5", "1"}};
    // The table holds text only, so the type and the active flag go through stoi: AR3 becomes type
    // 3, active 1, and AR9 is the inactive one.
    for (const auto& a : areas)
        month.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
                      "VALUES (?, ?, 'ZNP', ?, ?)",
                      {a[0], a[1], std::stoi(a[2]), std::stoi(a[3])});
    month.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
                  "VALUES ('BL1', 'BRIGADE', 'BLR', 1, 1)");
    month.execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName, DISP_RS_STATUS, Sorting_Order) VALUES "
                  "('TD', 'TO BE DELIVERED', 1, 1), ('NC', 'NO CONTACT', 1, 2), ('DE', 'DELIVERED', 0, 3)");
    month.execute("INSERT INTO Run_Vehicle_Type_Master (Vehicle_Type, Active_Status) VALUES ('BIKE', 1), "
                  "('VAN', 1), ('CART', 0)");
    month.execute("INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, MobileNo, BranchCode) "
                  "VALUES ('PA', 'ACME TRADERS', '4 MILL ROAD', 'ZENPUR', '9845012345', 'ZNP'), "
                  "('PB', 'BHARAT STORES', '9 TANK STREET', NULL, NULL, 'ZNP'), "
                  "('BA', 'BLR MART', '1 MG ROAD', 'BENGALURU', '9000000001', 'BLR')");
    // The number range goes to the admin database, not to the month's.
    admin.execute("INSERT INTO RunsheetNoMaster (RunsheetStartNo, RunsheetEndno) VALUES (?, ?)",
                  {kFirstRunsheetNo, kLastRunsheetNo});
    admin.execute("INSERT INTO TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONSIGNEE_ADDRESS1, "
                  "CONSIGNEE_ADDRESS2, CONSIGNEE_PHONE, CONS_VALUE, ACT_WEIGHT) VALUES "
                  "('COD1234567890', 'RAVI', '1 MAIN ST', 'CHENNAI', '9123456789', 1500, 0.5), "
                  "('COD1234567891', 'LATHA', '2 NEW ST', NULL, '9123400000', 820.5, 1.25)");
}

void LogInEntryOperator(const TestStation& station) {
    // The reset has to come first, as it would wipe the values set below.
    common::ResetSharedState();
    gMainConnection = station.openMonth();
    common::gAdminConnection = station.openAdmin();
    common::gUserName = "RAVI";
    common::gUserBranchCode = "ZNP";
    common::gBranchCode = "ZNP";
    common::gCompanyName = kCompanyName;
    common::gAppVersion = "1.0.27";
    common::gDefaultWeight = 0.25;
    common::gLoadNo = 1;
}

void EntryStationTest::SetUp() {
    LogInEntryOperator(station);
    SeedEntryMasters(*gMainConnection, *common::gAdminConnection);
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
}

void EntryStationTest::TearDown() { common::ResetSharedState(); }

db::DateTime EntryStationTest::Today() const { return shell::GetServerDate().dateOnly(); }

// Returns whether the modal handler ran, so a menu item that opens another form gives false and
// the script's checks don't run.
bool EntryStationTest::FromMenu(const std::string& item, const std::string& form,
                                const std::function<void(ui::Form&)>& script, const std::string& exitButton) {
    runsheet::RegisterRunsheetEntryScreens();
    gfx::Printers::Options options;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    // Printing is kept to PDF files under the station's own folder, whatever printers the PC has.
    options.systemPrinters = false;
    gfx::Printers printers(options);
    shell::Screens screens(app, printers, station.folders().root() / "program");
    bool shown = false;
    // The handler is set before the menu command runs, because the script has to play while the
    // form is up.
    driver.onModal(form, [&](ui::Form& opened) {
        shown = true;
        script(opened);
        // The script may have closed the form itself; the exit button is clicked only on one still
        // loaded.
        if (opened.isLoaded())
            driver.click(exitButton);
    });
    shell::RunMenuCommand(screens, item);
    // Registration isn't tied to the local screens object, so the names are taken out again by
    // hand.
    for (const char* name : {"frmScannerRunSheet", "frmScannerParty", "frmScannerManualRunSheet", "frmComputerRunSheet",
                             "frmManualRunSheet", "frmPickupRunsheet"})
        shell::ScreenRegistry::Unregister(name);
    return shown;
}

// The seeded areas are deleted first, so a test calling this finds no AR codes left.
void EntryStationTest::UseLetterCodeAreas() {
    Month("DELETE FROM Run_AreaMaster");
    const char* areas[][5] = {{"MGR", "MG ROAD", "1", "1", "ZNP"}, {"FRT", "FORT", "3", "1", "ZNP"},
                              {"HUB", "HUB", "2", "1", "ZNP"},     {"OLD", "OLD TOWN", "1", "0", "ZNP"},
                              {"BLA", "BRIGADE", "1", "1", "BLR"}};
    for (const auto& a : areas)
        Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID, ActiveStatus, BranchCode) "
              "VALUES (?, ?, ?, ?, ?)",
              {a[0], a[1], std::stoi(a[2]), std::stoi(a[3]), a[4]});
}

// Reads the first column of the first row as a number. It also serves for a single stored value,
// such as a SerialNo, provided the query finds a row.
long long EntryStationTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

// Every line gets serial 1 on manifest 1, so lines differ by consignment number, weight and
// pieces.
void EntryStationTest::AddManifestLine(long long consignmentNo, double weight, int pieces) {
    Month("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, NOOFPCS, "
          "Destination) VALUES (?, 1, 'ZNP', ?, 1, ?, ?, 'ZNP')",
          {Today(), consignmentNo, weight, pieces});
}

void EntryStationTest::Month(const std::string& sql, const db::Params& params) {
    gMainConnection->execute(sql, params);
}


} // namespace despatchly::testing
