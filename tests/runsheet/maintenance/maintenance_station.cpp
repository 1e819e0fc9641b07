/*
 * Sets up and takes down the station that the maintenance tests share, and offers them helpers to
 * save rows and open screens. The rows go straight into the month database by SQL, and the screens
 * then read them through the same shared connection. Tests save their rows first, then call
 * ThroughMenu, which runs their steps while the modal form is open.
 */
#include "maintenance_station.h"

#include "common/shared_state.h"
#include "runsheet/maintenance/maintenance_screens.h"
#include "shell/screen_registry.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

using common::gMainConnection;

void MaintenanceTest::SetUp() {
    // Comes first, because it would wipe the connections and the login values set below.
    common::ResetSharedState();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    common::gAdminConnection = station.openAdmin();
    common::gUserName = "ADMIN";
    common::gUserCategory = "Administrator";
    common::gMachineId = "PC-1";
    common::gBranchCode = "ZNP";
    common::gCompanyName = kCompany;
    common::gMonthDatabase = "ZNPDEC24";
    // Fixed at ten o'clock on the day of the saved lines, so the screens' default date finds them.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 12 / 16} + std::chrono::hours{10});
    runsheet::RegisterMaintenanceScreens();
    gfx::Printers::Options options;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    options.systemPrinters = false;
    printers = std::make_unique<gfx::Printers>(options);
    screens = std::make_unique<shell::Screens>(app, *printers, station.folders().root() / "program");
}

void MaintenanceTest::TearDown() {
    // The screens hold a reference to the printers and use the shared state, so they go before
    // that state is reset.
    screens.reset();
    shell::ScreenRegistry::Unregister("frmRunsheetDelete");
    shell::ScreenRegistry::Unregister("frmEditRunsheet");
    common::ResetSharedState();
}

void MaintenanceTest::AddRunsheet(long long runsheetNo, int documents, const db::DateTime& day) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                             "LoadDetails, DocumentsCount, BranchCode) VALUES (?, ?, 'AR1', 'RAMU', 'Scanner', 1, ?, 'ZNP')",
                             {runsheetNo, day.dateOnly(), documents});
}

void MaintenanceTest::AddLine(const SavedLineRow& l) {
    // Counts on through the whole program run, so serial numbers differ between lines but do not
    // start at 1 in each test.
    static int serial = 0;
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, SerialNo, "
        "GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, "
        "LoadDetails, BranchCode, AreaName, DRSNo, ReturnPODDate) "
        "VALUES (?, ?, 'AR1', 'RAMU', ?, ?, ?, 1, 'Scanner', 1, 'PC-1', ?, ?, ?, ?, 'ZNP', 'MG ROAD', 4401, ?)",
        {l.runsheetNo, l.day.dateOnly(), l.origin, l.number, ++serial, l.consignee, l.address1, l.address2, l.load,
         l.returnPod ? db::Value(l.returnPod->dateOnly()) : db::Value()});
}

void MaintenanceTest::AddLocalManifest(const std::string& origin, long long number, const db::DateTime& day) {
    gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, ?, ?)",
                             {day.dateOnly(), origin, number});
}

// Reads the first field of the first row, so the query has to return one, as COUNT(*) does.
long long MaintenanceTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

void MaintenanceTest::ThroughMenu(const char* item, const char* form, const std::function<void(ui::Form&)>& body) {
    // If the menu item opened nothing, the body and its checks would be skipped and the test would
    // pass; this flag turns that into a failure.
    bool shown = false;
    driver.onModal(form, [&](ui::Form& screen) {
        shown = true;
        body(screen);
        // The body may have closed the screen itself.
        if (screen.isLoaded())
            driver.click("cmdExit");
    });
    shell::RunMenuCommand(*screens, item);
    EXPECT_TRUE(shown) << item;
}

} // namespace despatchly::testing
