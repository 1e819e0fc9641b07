/*
 * Puts up a scratch main office for the receiving tests, writes their rows straight into the month
 * database and drives the receiving window by clicks and keys. SetUp fills the shared connections
 * first, because the Add methods, Count and Received go through gMainConnection. ThroughMenu opens
 * the window and runs a test's body inside it; TakeBranch, FillReceiving and Scan act on the open
 * window, so they belong in that body, in that order. PrintedPage and GridRow turn what was
 * printed or shown into plain strings to compare.
 */
#include "received_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

using namespace common;

// The shared state is cleared before it is filled, so nothing an earlier test set in this process
// is carried in. The printers are made before the screens, whose constructor is handed *printers.
void ReceivingStationTest::SetUp() {
    ResetSharedState();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gAdminConnection = station.openAdmin();
    gMainOffice = true;
    gMonthDatabase = "ZNPMAR24";
    gUserName = "OPER1";
    gUserCategory = "Administrator";
    gMachineId = "PC-1";
    UseTarvolanCompany();
    UseLaserTextStyle();
    // The same day as kReceivingDay, so a date taken from this clock matches the rows that the Add
    // methods write by default.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{10});
    nondelivery::RegisterReprintAndReceivingScreens();
    printers = ScratchPrinters(station.folders().root());
    // Only an address is kept here; the recording printer is added to *printers, so the pointer
    // must not be used once that is gone.
    office = &AddCurrentRecordingPrinter(*printers, "Office Laser");
    screens = std::make_unique<shell::Screens>(app, *printers, station.folders().root() / "program");
    AddTarvolanBranches(*gAdminConnection);
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('NA', 'NOT AVAILABLE'), "
                             "('MR', 'MISROUTE'), ('PR', 'PARTY REFUSED'), ('DE', 'DELIVERED'), "
                             "('DEL', 'DELIVERED LATE'), ('FD', 'FORWARD DELIVERY')");
}

// The screens go first, while the form registrations and the printers they were built on still
// exist.
void ReceivingStationTest::TearDown() {
    screens.reset();
    // The registry is reached through static calls and outlives the fixture, so the names are
    // taken out by hand before the next SetUp registers its screens.
    for (const char* form : {"frmBranchNonDelvyEntry", "frmBranchNonDelvyReport", "frmNonDeliveryReprint",
                             "frmNormalNonDelReprint", "frmMisrouteLetter"})
        shell::ScreenRegistry::Unregister(form);
    // Members are destroyed only after TearDown, so the station still exists while the shared
    // state is reset.
    ResetSharedState();
}

// Only the header carries the branch; a line is tied to it by run sheet number and day together,
// so number 1 can stand for a different sheet on another day.
void ReceivingStationTest::AddRunsheet(int runsheetNo, const std::string& branch, const db::DateTime& day) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                             {runsheetNo, day, branch});
}

// The header is not looked for here, so a line can be added for a run sheet that has none.
void ReceivingStationTest::AddLine(int runsheetNo, const std::string& origin, long long number,
                                   const std::string& reason, const db::DateTime& day, const std::string& mobile,
                                   const std::string& area) {
    // SerialNo and EntryTime are the same on every line: a pending entry made at 10:00 that day is
    // later than the line, one made at 08:00 earlier. DRSNo follows the sheet, so sheet 3 gives
    // 30.
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, ReasonCode, "
        "Mobile_No, SerialNo, EntryTime, DRSNo) VALUES (?, ?, ?, ?, ?, ?, ?, 1, '09:00:00:000', ?)",
        {runsheetNo, day, area, origin, number, reason.empty() ? db::Value() : db::Value(reason), mobile,
         runsheetNo * 10});
}

// The serial is stored as given and nothing numbers it here, so the caller keeps serials apart
// within a branch and day.
void ReceivingStationTest::AddReceived(const std::string& branch, int serial, const std::string& origin,
                                       long long number, const std::string& status, const db::DateTime& day) {
    // PC-2 differs from the PC-1 that SetUp gives this station.
    gMainConnection->execute("INSERT INTO Run_NonDel_Received_Details (Received_Date, BranchCode, SerialNo, Origin, "
                             "ConsignmentNo, ReceivedBy, Doc_Status, Total_Docs, Machine_Id) "
                             "VALUES (?, ?, ?, ?, ?, 'CLERK', ?, 0, 'PC-2')",
                             {day, branch, serial, origin, number, status});
}

// Reads the first field of the first row, so the statement has to return a row, as a COUNT(*)
// does.
long long ReceivingStationTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

std::vector<ReceivedRow> ReceivingStationTest::Received() {
    std::vector<ReceivedRow> rows;
    // Bound to kReceivingDay: rows added for another day do not appear. The fixed order lets a
    // test compare the whole list at once.
    for (db::Recordset r = gMainConnection->query(
             "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Doc_Status, ReasonCode "
             "FROM Run_NonDel_Received_Details WHERE Received_Date = ? ORDER BY BranchCode, SerialNo",
             {kReceivingDay});
         !r.eof(); r.moveNext())
        rows.push_back({static_cast<int>(r.field(0).asInteger()), r.field(1).asText(), r.field(2).asInteger(),
                        r.field(3).asText(), r.field(4).asText(), r.field(5).asText()});
    return rows;
}

// The handler is set before the menu command runs, because the body is run from inside the modal
// window. If the window never opened, the body's checks would be skipped without a word; `shown`
// turns that into a failure.
void ReceivingStationTest::ThroughMenu(const std::function<void(nondelivery::frmBranchNonDelvyEntry&)>& body) {
    bool shown = false;
    driver.onModal("frmBranchNonDelvyEntry", [&](ui::Form& screen) {
        shown = true;
        body(dynamic_cast<nondelivery::frmBranchNonDelvyEntry&>(screen));
        // The body may have closed the window itself, and then there is no button left to press.
        if (screen.isLoaded())
            driver.click("cmdReturn");
    });
    shell::RunMenuCommand(*screens, "mnu_NonDelvy_RecEntry");
    EXPECT_TRUE(shown);
}

// Answers no question: for a branch that already has rows, the test must prepare the answer before
// calling this.
void ReceivingStationTest::TakeBranch(int index) {
    driver.click("cmdNew");
    driver.press(ui::key::Return);  // the date
    driver.focus("lstBranchName");
    auto& list = dynamic_cast<ui::ListBox&>(driver.control("lstBranchName"));
    list.setListIndex(index);
    driver.press(ui::key::Return);
}

// Sets no focus of its own. Each text goes to the control that has the focus, so it relies on
// Return moving on from one field to the next.
void ReceivingStationTest::FillReceiving(const std::string& receivedBy, const std::string& remarks,
                                         const std::string& reason) {
    driver.type(receivedBy);
    driver.press(ui::key::Return);
    driver.type(remarks);
    driver.press(ui::key::Return);
    driver.type(reason);
    driver.press(ui::key::Return);
}

void ReceivingStationTest::Scan(const std::string& code) {
    driver.type(code);
    driver.press(ui::key::Return);
}

// Job and page count from 0, and at() throws when either does not exist, so a missing page fails
// the test.
std::vector<std::string> ReceivingStationTest::PrintedPage(std::size_t job, std::size_t page) const {
    return PageLines(office->jobs().at(job).pages.at(page));
}

std::vector<std::string> GridRow(const ui::FlexGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.cols(); ++col)
        cells.push_back(grid.textMatrix(row, col));
    return cells;
}

} // namespace despatchly::testing
