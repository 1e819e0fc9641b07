/*
 * Builds and takes down the station that the local manifest tests share, and holds their helpers
 * for storing, reading and driving. SetUp opens the databases into the shared connections and
 * fixes the user, both clocks, the printer and the screens. The helpers then work on those shared
 * connections and on the driver's current focus, so they need SetUp to have run. ThroughMenu runs
 * a test's body inside the modal screen, where StartBranch and Scan send their keys.
 */
#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "local/local_screens.h"
#include "printing/paper_form_operations.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

using namespace common;

void LocalStationTest::SetUp() {
    ResetSharedState();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gAdminConnection = station.openAdmin();
    clock = std::make_unique<ServerClock>();
    // The server's clock and the PC's clock further down are set apart but to the same moment, so
    // a test can move one without the other.
    clock->setNow(db::DateTime::dateTime(2024, 3, 7, 10, 0, 0));
    gUserName = "OPER1";
    gUserCategory = "Operator";
    gUserBranchCode = "B01";
    gMachineId = "PC-1";
    UseTarvolanCompany();
    UseLaserTextStyle();
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{10});
    local::RegisterLocalScreens();
    printers = ScratchPrinters(station.folders().root());
    // The recording printer is added to the set before the screens are built on it; its jobs are
    // what PrintedPage reads.
    office = &AddCurrentRecordingPrinter(*printers, kOfficePrinter);
    screens = std::make_unique<shell::Screens>(app, *printers, station.folders().root() / "program");
    AddTarvolanBranches(*gAdminConnection);
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR'), "
                             "('COD', 'CASH ON DELIVERY'), ('PRO', 'PRIORITY')");
}

void LocalStationTest::TearDown() {
    screens.reset();
    shell::ScreenRegistry::Unregister("frmLocalManifest");
    clock.reset();
    ResetSharedState();
}

void LocalStationTest::AddLine(int serial, const std::string& origin, long long number, const std::string& branch,
                               const std::string& machine, const std::string& remarks, const db::DateTime& day) {
    // The weight is fixed at 0.25 and the creating user is OPER2, so stored lines can be told from
    // those the operator OPER1 saves.
    gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                             "Weight, Remarks, MachineId, CreateUser, DOC_STATUS) VALUES (?, ?, ?, ?, ?, 0.25, ?, ?, "
                             "'OPER2', 'Normal')",
                             {day, origin, number, branch, serial, remarks, machine});
}

// Reads the first row without checking for one, so the query must return a row, as COUNT(*) does.
long long LocalStationTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

std::vector<StoredLine> LocalStationTest::Lines() { return LinesOf("Run_LocalManifest"); }

std::vector<StoredLine> LocalStationTest::LinesOf(const char* table) {
    std::vector<StoredLine> lines;
    // A placeholder cannot stand for a table name, so the name is joined into the text; the date
    // is still bound.
    for (db::Recordset rows = gMainConnection->query(
             std::string("SELECT SerialNo, Origin, ConsignmentNo, BranchCode, MachineId FROM ") + table +
                 " WHERE ManifestDate = ? ORDER BY BranchCode, SerialNo",
             {kManifestDay});
         !rows.eof(); rows.moveNext())
        lines.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                         rows.field(2).asInteger(), rows.field(3).asText(), rows.field(4).asText()});
    return lines;
}

std::vector<std::string> LocalStationTest::PrintedPage(std::size_t job, std::size_t page) const {
    return PageLines(office->jobs().at(job).pages.at(page));
}

// The body runs during the menu command, not after it, and the flag fails a test whose screen
// never opened.
void LocalStationTest::ThroughMenu(const std::function<void(local::frmLocalManifest&)>& body) {
    bool shown = false;
    driver.onModal("frmLocalManifest", [&](ui::Form& screen) {
        shown = true;
        body(dynamic_cast<local::frmLocalManifest&>(screen));
        if (screen.isLoaded())
            driver.click("cmdExit");
    });
    shell::RunMenuCommand(*screens, "mnu_local_manifest");
    EXPECT_TRUE(shown);
}

void LocalStationTest::StartBranch(const std::string& remark) {
    driver.click("cmdNew");
    driver.focus("lstBranchName");
    driver.press(ui::key::Return);
    driver.type(remark);
    driver.press(ui::key::Return);  // the remark
}

// The keys go to whatever has the focus, so the scan box must have it already.
void LocalStationTest::Scan(const std::string& code) {
    driver.type(code);
    driver.press(ui::key::Return);
}

} // namespace despatchly::testing
