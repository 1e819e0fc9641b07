/*
 * Builds the world the screen tests run in: a scratch database, recording printers, and the global
 * connections and settings of the program. The constructor fills that shared state and seeds the
 * tables, and the destructor resets it, so only one station can be in use at a time. Open and
 * OpenScreen both end in OpenForm, which runs the test's script while the menu command shows the
 * form; the script then drives the form through the keyboard helpers. Month and Count work on the
 * connection held in the globals.
 */
#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/non_delivery_screens.h"
#include "nondelivery/shared_instances.h"
#include "printing/paper_form_operations.h"
#include "shell/menu_commands.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

using namespace common;

namespace {

// Keeps PDF output and printer settings below the scratch root and leaves the system's printers
// out, so a run does not depend on the PC's printers.
gfx::Printers::Options PrinterOptions(const ScratchFolders& folders) {
    gfx::Printers::Options options;
    options.pdfFolder = folders.root() / "pdf";
    options.settingsFolder = folders.root() / "printer-settings";
    options.systemPrinters = false;
    return options;
}

} // namespace

// Members initialize in the order the header declares them: station comes first because printers
// and screens take its folders, and printers must exist before office and label can refer to what
// was added to it.
NonDelStation::NonDelStation(const std::string& labelPrinterName)
    : printers(PrinterOptions(station.folders())),
      office(static_cast<gfx::RecordingPrinter&>(
          printers.add(std::make_unique<gfx::RecordingPrinter>(kOfficePrinter, &printers.forms())))),
      label(static_cast<gfx::RecordingPrinter&>(
          printers.add(std::make_unique<gfx::RecordingPrinter>(labelPrinterName, &printers.forms())))),
      screens(app, printers, station.folders().root()) {
    // Has to come before the assignments below, which it could otherwise undo.
    ResetSharedState();
    const db::ServerSettings& s = station.settings();
    gDbEngine = s.engine == db::Engine::Postgres ? "POSTGRES" : "SQLITE";
    gServerName = s.engine == db::Engine::Postgres ? s.host : s.dataDir.string();
    gDbPort = s.port;
    gDbServerDatabase = s.database;
    gDbUser = s.user;
    gDbPassword = s.password;
    gAdminDatabase = s.adminDatabase;
    gMonthDatabase = kTestMonth;
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gAdminConnection = station.openAdmin();
    gUserName = "OPER1";
    gCompanyName = "Tarvolan Couriers";
    gLeftMargin = "  ";
    nondelivery::RegisterNonDeliveryScreens();
    printers.setCurrent(kOfficePrinter);
    for (const gfx::RecordingPrinter* printer : {&office, &label})
        printing::AddPaperForm(printers, printer->deviceName(), gfx::FormSize{101600, 76200}, "VKML");

    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                              "('CBE', 'COIMBATORE', 0), ('MO', 'MAIN OFFICE', 1)");
    gAdminConnection->execute("INSERT INTO ReferenceNoMaster (ReferenceStartNo, ReferenceEndNo, LastReferenceNo) "
                              "VALUES (100000, 199999, 100233)");
    Month("INSERT INTO CityMaster (CityCode, CityName) VALUES ('MAA', 'CHENNAI'), ('IXM', 'MADURAI'), "
          "('AB', 'ABHAPUR')");
    Month("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DL', 'DOOR LOCKED'), "
          "('AR', 'ADDRESS REFUSED')");
    // The only runsheet line: the F5 test reads this table without a WHERE and expects the reason,
    // 'DL' here, to end up as empty text.
    Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, DeliveryStatus, "
          "ReasonCode, RunsheetPrintStatus) VALUES (?, 5012, 3, 'MAA', 123456, 'N', 'DL', 1)",
          {db::DateTime::date(2025, 3, 12)});
}

// The body runs before any member is destroyed, so the instances are closed while the station and
// its database still exist.
NonDelStation::~NonDelStation() {
    nondelivery::CloseRecordAccessInstances();
    ResetSharedState();
}

void NonDelStation::Open(const char* menuItem, const std::function<void(nondelivery::frmNonDel&)>& script,
                         const char* formName) {
    OpenScreen<nondelivery::frmNonDel>(menuItem, formName, script);
}

void NonDelStation::OpenForm(const char* menuItem, const char* formName,
                             const std::function<void(ui::Form&)>& script) {
    // Set by the handler and checked after the command returns. Without it, a menu command that
    // opened no such form would skip the script, and with it every expectation inside.
    bool shown = false;
    driver.onModal(formName, [&](ui::Form& form) {
        shown = true;
        script(form);
        // A script may have closed the form itself, for example with Esc, so only a loaded form is
        // unloaded.
        if (form.isLoaded()) form.unload();
    });
    shell::RunMenuCommand(screens, menuItem);
    EXPECT_TRUE(shown);
}

void NonDelStation::StartEntry(std::chrono::year_month_day day) {
    driver.click("cmdNew");
    driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{day}});
    driver.press(ui::key::Return);
}

void NonDelStation::Scan(const std::string& code) {
    driver.type(code);
    driver.press(ui::key::Return);
}

void NonDelStation::Enter(const std::string& text) {
    if (!text.empty()) driver.type(text);
    driver.press(ui::key::Return);
}

void NonDelStation::Month(const std::string& sql, const db::Params& params) { gMainConnection->execute(sql, params); }

long long NonDelStation::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

std::string NonDelStation::Focused() {
    ui::Control* focused = driver.activeForm().activeControl();
    return focused ? focused->name() : std::string{};
}

void MakeUnwritable(NonDelStation& s, const std::string& table) {
    // The rename comes first because the view takes over the table's name. DISTINCT keeps
    // PostgreSQL from treating the view as updatable; SQLite refuses writes to a plain view
    // anyway.
    s.Month("ALTER TABLE " + table + " RENAME TO " + table + "_Kept");
    s.Month("CREATE VIEW " + table + " AS SELECT DISTINCT * FROM " + table + "_Kept");
}

// The entry of S1 from the consignment on: the addresses, the reason taken
// with Enter and the remarks, up to Save.
void AddressesReasonRemarks(NonDelStation& s) {
    s.driver.press(ui::key::Return);       // booking date: into the reason list
    s.driver.press(ui::key::Escape);       // reason list: to From line 1
    s.Enter("ravi kumar");
    s.Enter();                             // blank From line 2: To line 1
    s.Enter("abc traders");
    s.Enter();                             // blank To line 2: the reason list
    s.Enter();                             // takes DOOR LOCKED
    s.Enter("called twice");
    s.Enter();                             // Remarks 2: Save
}

} // namespace despatchly::testing
