/*
 * Builds the branch station the closing tests run on and gives them short ways to put run sheets
 * in the database, drive the screens and read back what was written. SetUp fills the shared
 * connections and user values first, because the helpers and the screens work through those
 * globals and not through arguments. The server's day is read once into `today` and dates the rows
 * written for run sheets. Helpers for message boxes and modal screens queue their reaction, so
 * they are called before the key or click that brings the box up. TearDown takes the screens,
 * their registrations and the shared state away again.
 */
#include "closing_station.h"

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/ui/date_format.h"
#include "runsheet/closing/closing_screens.h"
#include "runsheet/entry/box_values.h"
#include "support/open_transaction_check.h"

#include <algorithm>
#include <cctype>

namespace despatchly::testing {

using common::gMainConnection;

void ClosingTest::SetUp() {
    common::ResetSharedState();
    db::ServerSettings settings = station.settings();
    settings.clientHost = kPc;
    gMainConnection = db::Connection::open(settings, kTestMonth, std::chrono::seconds(30));
    common::gAdminConnection = station.openAdmin();
    ExpectNoTransactionWhileWaiting(driver);
    common::gUserName = "OP1";
    common::gUserCategory = "Operator";
    common::gUserBranchCode = "ZNP";
    common::gBranchCode = "ZNP";
    common::gMachineId = kPc;
    common::gCompanyName = kCompany;
    common::gMonthDatabase = kTestMonth;
    common::gDrsPrefix = "DZNP";
    // Starts as a branch. A test that needs the main office switches this on before it opens its
    // screen.
    common::gMainOffice = false;
    today = gMainConnection->query("SELECT SERVER_NOW()").field(0).asDateTime().dateOnly();
    // The screens' clock is put at 10:00 on the server's day, so a date they take from it matches
    // the run sheets even when the test PC has another date.
    driver.clock().setNow(runsheet::ToLocal(today) + std::chrono::hours{10});
    driver.setComputerName(kPc);
    runsheet::RegisterClosingScreens();
    gfx::Printers::Options options;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    options.systemPrinters = false;
    printers = std::make_unique<gfx::Printers>(options);
    // Screens is given a reference to the printers, so those are made first. TearDown lets go of
    // the screens first for the same reason.
    screens = std::make_unique<shell::Screens>(app, *printers, station.folders().root() / "program");
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DE', 'DELIVERED'), "
                             "('DL', 'DOOR LOCKED')");
    AddRunsheet(kRunsheet, "ZNP", "A01", {1001, 1002, 1003});
}

void ClosingTest::TearDown() {
    screens.reset();
    shell::ScreenRegistry::Unregister("frmDRS_TimeEntry");
    for (const char* form : {"frmDRSEntry", "frmND_Reason_Update", "frmMobileNoUpdate", "frmRunClose",
                             "frmCompRunClose", "frmMisrouteClose", "frmRunsheetClose"})
        shell::ScreenRegistry::Unregister(form);
    common::ResetSharedState();
}

// DocumentsCount is taken from the list, so header and lines agree: {1001, 1002, 1003} gives a
// count of 3 and serials 1 to 3. An empty list leaves a header with count 0 and no lines.
void ClosingTest::AddRunsheet(long long runsheetNo, const std::string& branch, const std::string& area,
                              const std::vector<long long>& numbers, const std::string& origin) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                             "LoadDetails, DocumentsCount, BranchCode) VALUES (?, ?, ?, 'S01', 'Scanner', 1, ?, ?)",
                             {runsheetNo, today, area, static_cast<long long>(numbers.size()), branch});
    int serial = 0;
    for (long long number : numbers)
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
            "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, LoadDetails, BranchCode, PageNo, "
            "Bar_RSNo, DeliveryStatus) VALUES (?, ?, ?, 'S01', ?, ?, ?, 1, 'Scanner', 1, 'PC-1', 1, ?, 1, ?, 'D')",
            {runsheetNo, today, area, origin, number, ++serial, branch, runsheetNo * 100 + 1});
}

// Needs `today`, so it comes after SetUp. A day in March 2024 gives "Mar24", then "MAR24" and the
// month database "ZNPMAR24". Only the name changes; the open connection stays as it is. It inserts
// area A01 itself, a row that CorrectionTest already has, so the tests there set gMainOffice
// directly.
void ClosingTest::BecomeMainOffice() {
    common::gMainOffice = true;
    std::string month = ui::formatDateTime(runsheet::ToLocal(today), "MMMyy");
    // Goes through unsigned char because toupper is undefined for negative char values.
    std::transform(month.begin(), month.end(), month.begin(), [](unsigned char c) { return std::toupper(c); });
    common::gMonthDatabase = "ZNP" + month;
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID) "
                             "VALUES ('A01', 'MG ROAD', 'ZNP', 1)");
    common::gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('ZNP', 'ZENPUR BRANCH')");
}

void ClosingTest::ReturnWithUndelivered() {
    RecordOut(kRunsheet);
    // The 2 matches the two codes inserted below; change them together.
    RecordIn(kRunsheet, 2);
    for (const char* code : {"ZIZ1001", "ZIZ1002"})
        gMainConnection->execute("INSERT INTO tbl_DRS_TIME_NON_DELVY_CONNO (DRS_DATE, RS_NO, CONSIGNMENTNO, "
                                 "CANCELSTATUS, CREATEUSER) VALUES (?, ?, ?, 0, 'OP1')",
                                 {today, kRunsheet, code});
}

void ClosingTest::RecordOut(long long runsheetNo, int documents) {
    db::Command routine(*gMainConnection, "SP_DRS_SCANTIME_INSERT");
    routine.addInput("RS_DATE", db::Value::Kind::DateTime, today)
        .addInput("RUNSHEETNO", db::Value::Kind::Integer, runsheetNo)
        .addInput("ENTRYTYPE", db::Value::Kind::Text, "DRS-OUT")
        .addInput("TOT_DOCS", db::Value::Kind::Integer, documents)
        .addInput("PAGES", db::Value::Kind::Integer, 1)
        .addInput("USERNAME", db::Value::Kind::Text, "OP1");
    routine.execute();
}

// Uses the same routine as RecordOut, but here TOT_DOCS carries the documents that came back, not
// those taken out, and PAGES is 0.
void ClosingTest::RecordIn(long long runsheetNo, int notDelivered) {
    db::Command routine(*gMainConnection, "SP_DRS_SCANTIME_INSERT");
    routine.addInput("RS_DATE", db::Value::Kind::DateTime, today)
        .addInput("RUNSHEETNO", db::Value::Kind::Integer, runsheetNo)
        .addInput("ENTRYTYPE", db::Value::Kind::Text, "DRS-IN")
        .addInput("TOT_DOCS", db::Value::Kind::Integer, notDelivered)
        .addInput("PAGES", db::Value::Kind::Integer, 0)
        .addInput("USERNAME", db::Value::Kind::Text, "OP1");
    routine.execute();
}

// Reads the first row without looking for the end, so the query must return one. SELECT COUNT(*)
// does so even for an empty table.
long long ClosingTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

db::Recordset ClosingTest::Row(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params);
}

void ClosingTest::ThroughMenu(const char* item, const char* form, const char* exitButton,
                              const std::function<void(ui::Form&)>& body) {
    bool shown = false;
    // Registered before the menu command, because the screen runs inside that command and `body`
    // with it. A return or a failed ASSERT in `body` leaves only `body`, so the exit button is
    // still pressed.
    driver.onModal(form, [&](ui::Form& screen) {
        shown = true;
        body(screen);
        if (screen.isLoaded())
            driver.click(exitButton);
    });
    shell::RunMenuCommand(*screens, item);
    // Without this, a menu item that opens nothing would pass, as none of the checks in `body`
    // would have run.
    EXPECT_TRUE(shown) << item;
}

void ClosingTest::Enter(const std::string& text) {
    driver.type(text);
    driver.press(ui::key::Return);
}

void ClosingTest::Answer(int boxes) {
    for (int box = 0; box < boxes; ++box)
        driver.answerDefault();
}

} // namespace despatchly::testing
