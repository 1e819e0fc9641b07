/*
 * Drives the scanner run sheet screen as a user would and stores lines behind its back.
 * StartRunsheet clicks New and hands over to WalkHeader, which fills the header by keyboard alone
 * and leaves the focus in the consignment box. AddLine skips the screen and inserts a row straight
 * into RunsheetDetails, so a test can set up another PC's lines.
 */
#include "scanner_station.h"

#include "common/shared_state.h"

namespace despatchly::testing {

using common::gMainConnection;

void ScannerRunsheetTest::SetUp() {
    EntryStationTest::SetUp();
    common::gRunsheetMode = "Scanner";
}

void ScannerRunsheetTest::StartRunsheet(const std::string& area, const std::string& staff) {
    driver.click("cmdNew");
    WalkHeader(area, staff);
}

void ScannerRunsheetTest::WalkHeader(const std::string& area, const std::string& staff) {
    // A failed ASSERT returns from WalkHeader alone; the calling test carries on.
    ASSERT_EQ(driver.focusedName(), "txtAreaCode");
    driver.type(area);
    driver.press(ui::key::Return);
    driver.type(staff);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // remarks
    driver.press(ui::key::Return);  // weight 0.250
    driver.pick("cboVehicleType", "BIKE");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // consignee
    driver.press(ui::key::Return);  // mobile number
    ASSERT_EQ(driver.focusedName(), "txtConsignmentNo");
}

void ScannerRunsheetTest::AddLine(const std::string& machine, const std::string& origin, long long number,
                                  const db::DateTime& date, long long runsheetNo, const std::string& rcode,
                                  const std::string& reason) {
    // The print status follows the number: 0 stays 0 for a pending line, while 4003 gives 1. An
    // empty reason is stored as NULL, not as an empty string.
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, RCode, ReasonCode, LoadDetails) "
          "VALUES (?, ?, 'AR1', 'RAMU', ?, ?, 1, 1, 'Scanner', ?, ?, ?, ?, 1)",
          {runsheetNo, date.dateOnly(), origin, number, runsheetNo == 0 ? 0 : 1, machine, rcode,
           reason.empty() ? db::Value() : db::Value(reason)});
}

} // namespace despatchly::testing
