/*
 * Builds the scratch station that the COD tests run on and plays an operator's keystrokes against
 * it. SetUp fills the masters, registers the screens and installs the print services in
 * process-wide state, which TearDown takes back. Screens are opened through FromMenu, which
 * OnScreen narrows to the run sheet screen; the entry helpers then act on whatever control has the
 * focus, so they belong inside the steps passed to it.
 */
#include "cod_station.h"

#include "cod/cod_screens.h"
#include "printing/frm_page_preview.h"
#include "printing/frm_printer_setup.h"
#include "printing/print_preview_module.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"

namespace despatchly::testing {

using common::gMainConnection;

void CodRunsheetTest::SetUp() {
    EntryStationTest::SetUp();
    common::gAdminConnection->execute(
        "INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch, MobileNo1) VALUES "
        "('ZNP', 'ZENPUR MAIN', 1, '9840012345'), ('BLR', 'BENGALURU', 0, NULL)");
    common::gAdminConnection->execute(
        "UPDATE TBL_PRO_COD_MASTER SET ACT_WEIGHT = 1.2, CONSIGNEE_PHONE = '9876543210' WHERE CONSIGNMENT_NO = ?",
        {kCode});
    // C03 is inactive and CB1 belongs to the other branch, so a list filtered by status or branch
    // has rows to leave out.
    Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) VALUES "
          "('C01', 'COD ZONE', 'ZNP', 6, 1), ('C02', 'COD EAST', 'ZNP', 6, 1), ('C03', 'COD OLD', 'ZNP', 6, 0), "
          "('ZCN', 'ZONE CENTRAL', 'ZNP', 6, 1), "
          "('CB1', 'BLR COD', 'BLR', 6, 1)");
    common::gUserBranchMobile = "9840012345";
    common::gCompanyCity = "Zenpur";
    cod::RegisterCodScreens();
    runsheet::RegisterLaserPrintScreens();
    // Both folders lie under the station's own root and system printers are left out, so results
    // do not depend on the printers of the PC running the tests.
    gfx::Printers::Options options;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    options.systemPrinters = false;
    printers = std::make_unique<gfx::Printers>(options);
    // The preview factory takes a reference to the printers, so they must be made first.
    printing::InstallPrintPreviewServices(*printers, printing::frmPagePreview::factory(app, *printers));
    common::gStationCode = "ZNP";
    common::gDrsPrefix = "DZNP";
    common::gMainBranchPhone = "0431-2400100";
}

void CodRunsheetTest::TearDown() {
    shell::ScreenRegistry::Unregister("frmCOD_RS");
    shell::ScreenRegistry::Unregister("frmCODDailyStatement");
    shell::ScreenRegistry::Unregister("frmCOD_Report");
    shell::ScreenRegistry::Unregister("frmCOD_CumRpt");
    shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
    shell::ScreenRegistry::Unregister("frmManualRSPrint");
    // The hook and the preview globals outlive the fixture and would carry over into the next
    // test; they are cleared while the printers still exist.
    runsheet::SetSavedRunsheetPrinter({});
    printing::gPrintPreview().reset();
    printing::gPrintSetupCancelled() = false;
    EntryStationTest::TearDown();
}

void CodRunsheetTest::FromMenu(const char* item, const char* form, const std::function<void(ui::Form&)>& steps,
                               const char* exitButton) {
    shell::Screens screens(app, *printers, station.folders().root() / "program");
    bool shown = false;
    // The handler is set before the menu command runs, because the modal form is played from
    // within that command.
    driver.onModal(form, [&](ui::Form& opened) {
        shown = true;
        steps(opened);
        // The steps may already have closed the form, and then there is no exit button to click.
        if (opened.isLoaded())
            driver.click(exitButton);
    });
    shell::RunMenuCommand(screens, item);
    // Without this check a menu item that opens nothing would skip every step and still pass.
    EXPECT_TRUE(shown) << item;
}

void CodRunsheetTest::OnScreen(const std::function<void()>& steps, const char* item, const std::string& machine) {
    common::gMachineId = machine;
    FromMenu(item, "frmCOD_RS",
             [&](ui::Form& opened) {
                 // screen() is valid only while the steps run; the cast throws if another type of
                 // form was opened.
                 screen_ = &dynamic_cast<cod::frmCOD_RS&>(opened);
                 steps();
                 screen_ = nullptr;
             },
             "cmdReturn");
}

void CodRunsheetTest::StartSheet() {
    driver.click("cmdNew");
    driver.press(ui::key::Return);  // the branch list
    driver.press(ui::key::Return);  // its first branch
    driver.press(ui::key::Return);  // the COD area list
    driver.press(ui::key::Return);  // its first area, the staff "COD"
    driver.press(ui::key::Return);  // the vehicle type
}

void CodRunsheetTest::Scan(const std::string& code) {
    driver.type(code);
    driver.press(ui::key::Return);
}

void CodRunsheetTest::EnterConsignment(const std::string& code, ui::MsgResult print) {
    Scan(code);
    // Mobile number, consignee, the two address lines, the weight.
    for (int box = 0; box < 5; ++box)
        driver.press(ui::key::Return);
    // The answer is queued ahead of the Enter that raises the print question.
    driver.answer(print);
    driver.press(ui::key::Return);  // the COD amount
}

std::string CodRunsheetTest::LastPrompt() {
    const std::vector<std::string> prompts = driver.prompts();
    return prompts.empty() ? std::string() : prompts.back();
}

void CodRunsheetTest::AddLine(const std::string& machine, long long number, const db::DateTime& date,
                              long long runsheetNo, const std::string& status, int load, const std::string& reason,
                              const std::string& mode, int serial) {
    // The branch is ZNP whatever the run sheet, and COD_AMOUNT is not set here. Run sheet 0 gives
    // print status 0, any other number 1; an empty reason is stored as NULL.
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "ConsigneeName, GroupNo, SerialNo, DeliveryStatus, LoadDetails, RunsheetMode, RunsheetPrintStatus, "
          "MachineId, Weight, Mobile_No, ReasonCode, BranchCode) "
          "VALUES (?, ?, 'C01', 'COD', 'COD', ?, 'RAVI', 1, ?, ?, ?, ?, ?, ?, 0.25, '', ?, 'ZNP')",
          {runsheetNo, date, number, serial, status, load, mode, runsheetNo == 0 ? 0 : 1, machine,
           reason.empty() ? db::Value() : db::Value(reason)});
}

} // namespace despatchly::testing
