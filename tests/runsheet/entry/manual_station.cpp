/*
 * Takes the manual run sheet screen through its header by focus, typed text and Return, and stores
 * the branch, reason, area and saved-line rows the tests lean on. EnterNumber starts at cmdNew and
 * WalkHeader picks up from the area box, so they are called in that order on an open screen. Focus
 * is asserted between steps; a failed ASSERT_EQ leaves just the helper, and the calling test
 * carries on.
 */
#include "manual_station.h"

#include "common/shared_state.h"
#include "platform/ui/clock.h"
#include "runsheet/entry/box_values.h"

#include <chrono>

namespace despatchly::testing {

void ManualRunsheetTest::SetUp() {
    EntryScreenTest::SetUp();
    common::gRunsheetMode = "Manual";
    // The PC's day is the server's day.
    driver.clock().setNow(std::chrono::floor<std::chrono::milliseconds>(ui::SystemClock().now()));
    common::gAdminConnection->execute(
        "INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('ZNP', 'ZENPUR', 0)");
    Month("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DL', 'DOOR LOCKED')");
    // The screen's area box takes no digits.
    Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) VALUES "
          "('MGR', 'MG ROAD', 'ZNP', 1, 1), ('FRT', 'FORT', 'ZNP', 3, 1), ('HUB', 'HUB', 'ZNP', 2, 1)");
}

void ManualRunsheetTest::EnterNumber(const std::string& number) {
    driver.click("cmdNew");
    ASSERT_EQ(Focused(), "dtpRunSheetDateValue");
    driver.press(ui::key::Return);
    ASSERT_EQ(Focused(), "txtRunSheetNoValue");
    driver.type(number);
    driver.press(ui::key::Return);
}

void ManualRunsheetTest::WalkHeader(const std::string& reason, const std::string& area, const std::string& staff) {
    ASSERT_EQ(Focused(), "txtAreaCode");
    driver.type(area);
    driver.press(ui::key::Return);
    driver.type(staff);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // no remark
    driver.press(ui::key::Return);  // weight 0.250
    ASSERT_EQ(Focused(), "cboReason");
    PickReason(reason);
    driver.press(ui::key::Return);
    ASSERT_EQ(Focused(), "txtConsignmentNo");
}

void ManualRunsheetTest::PickReason(const std::string& code) {
    ui::ComboBox& reasons = screen().cboReason;
    // The code sits in the last five characters of an entry, padded with blanks: a tail of "   DL"
    // trims to "DL". Entries need at least five characters, since size() - 5 is unsigned and
    // substr throws when it wraps.
    for (int at = 0; at < reasons.listCount(); ++at)
        if (runsheet::TrimBlanks(reasons.list(at).substr(reasons.list(at).size() - 5)) == code) {
            driver.pick("cboReason", at);
            return;
        }
    ADD_FAILURE() << "no reason " << code;
}

db::DateTime ManualRunsheetTest::SheetDate() {
    return runsheet::FromLocal(screen().dtpRunSheetDateValue.value()).dateOnly();
}

void ManualRunsheetTest::AddSavedLine(long long runsheetNo, const db::DateTime& date, const std::string& origin,
                                      long long number, const std::string& reason, const std::string& mode) {
    // One reason fills both RCode and ReasonCode, and an empty one stores NULL in both. Print
    // status 1 marks the line as saved, and PC-9 keeps it apart from a screen opened for the
    // default PC-1.
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, RCode, ReasonCode, BranchCode, LoadDetails) "
          "VALUES (?, ?, 'FRT', 'SOMU', ?, ?, 1, 1, ?, 1, 'PC-9', ?, ?, 'ZNP', 1)",
          {runsheetNo, date.dateOnly(), origin, number, mode, reason.empty() ? db::Value() : db::Value(reason),
           reason.empty() ? db::Value() : db::Value(reason)});
}

} // namespace despatchly::testing
