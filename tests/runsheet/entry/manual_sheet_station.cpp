/*
 * Drives the manual run sheet screen through its menu items and keys, and reads and writes the run
 * sheet tables directly for the tests to compare. SetUp fixes the clock, the PC name and the
 * master data, which must be in place before OnScreen opens the form. Inside the script given to
 * OnScreen, StartSheet brings the focus to the origin box and KeyLine carries on from there.
 * AddLine and SheetLines go past the screen to the database, so they work before, during and after
 * a script.
 */
#include "manual_sheet_station.h"

#include "common/shared_state.h"
#include "pod/pod_screens.h"
#include "runsheet/entry/box_values.h"
#include "shell/screen_registry.h"

#include <chrono>

namespace despatchly::testing {

namespace {

// Fixed, so that the expected dates hold on whatever day the tests run; the day before is 9 March.
constexpr std::chrono::local_days kPcDay{std::chrono::year{2025} / 3 / 10};

} // namespace

db::DateTime ManualSheetTest::PcDay() { return runsheet::FromLocal(kPcDay).dateOnly(); }

db::DateTime ManualSheetTest::DayBefore() { return runsheet::FromLocal(kPcDay - std::chrono::days{1}).dateOnly(); }

// The screen's code boxes take no digits, so its areas have letter codes.
void ManualSheetTest::SetUp() {
    EntryStationTest::SetUp();
    driver.clock().setNow(kPcDay + std::chrono::hours{10});
    // Differs from the PC-2 that Line defaults to, so seeded lines count as keyed on another PC.
    common::gMachineId = "PC-1";
    UseLetterCodeAreas();
    Month("INSERT INTO Run_StaffMaster (StaffCode, StaffName) VALUES (101, 'RAMU'), (102, 'SOMU')");
    pod::RegisterPodScreens();
}

void ManualSheetTest::TearDown() {
    // Undoes the registration made in SetUp, which would otherwise outlast the test.
    shell::ScreenRegistry::Unregister("frmPodCreate");
    EntryStationTest::TearDown();
}

// Load 1 opens the first menu item, any other value the re-delivery item.
void ManualSheetTest::OnScreen(const Script& script, int loadNo) {
    SCOPED_TRACE(loadNo);
    const bool shown = FromMenu(loadNo == 1 ? "mnuManualRunsheet" : "mnuManualRunsheet2nd", "frmManualRunSheet",
                                [&](ui::Form& form) { script(dynamic_cast<runsheet::frmManualRunSheet&>(form)); });
    // Without this check a form that never opened would skip the script and its expectations
    // unnoticed.
    EXPECT_TRUE(shown);
}

// With no text it presses Return alone, which keeps what the box already holds.
void ManualSheetTest::Enter(const std::string& text) {
    if (!text.empty())
        driver.type(text);
    driver.press(ui::key::Return);
}

// A failed ASSERT leaves only this helper, not the test that called it.
void ManualSheetTest::StartSheet(const std::string& number, const std::string& area, const std::string& staff) {
    driver.click("cmdNew");
    ASSERT_EQ(Focused(), "dtpRunsheetDate");
    Enter();
    ASSERT_EQ(Focused(), "txtRunsheetNo");
    Enter(number);
    ASSERT_EQ(Focused(), "txtAreaCode") << number;
    Enter(area);
    Enter(staff);
    ASSERT_EQ(Focused(), "txtOrigin");
}

// The party code is passed over empty; the Return on the last address line stores the line.
void ManualSheetTest::KeyLine(const std::string& origin, const std::string& number, const std::string& consignee,
                              const std::string& address1, const std::string& address2) {
    ASSERT_EQ(Focused(), "txtOrigin");
    Enter(origin);
    Enter(number);
    ASSERT_EQ(Focused(), "txtPartyCode") << number;
    Enter();
    Enter(consignee);
    Enter(address1);
    Enter(address2);
}

std::vector<std::string> ManualSheetTest::TakePrompts() {
    std::vector<std::string> prompts = driver.prompts();
    driver.clearMessages();
    return prompts;
}

// Staff 102, the consignee name and group 1 are fixed; the eleven bound values must keep the order
// of the question marks.
void ManualSheetTest::AddLine(const Line& l) {
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "ConsigneeName, SerialNo, GroupNo, DeliveryStatus, LoadDetails, RunsheetMode, RunsheetPrintStatus, "
          "MachineId) VALUES (?, ?, ?, '102', ?, ?, 'OLD CONSIGNEE', ?, 1, ?, ?, ?, ?, ?)",
          {l.runsheetNo, l.day, l.area, l.origin, l.number, l.serial, l.deliveryStatus, l.load, l.mode,
           l.printStatus, l.machine});
}

// LineId settles the order when two lines share a serial. A line reads like "ZNP 1234567 #1 g1".
std::vector<std::string> ManualSheetTest::SheetLines(long long runsheetNo) {
    std::vector<std::string> lines;
    for (db::Recordset r = common::gMainConnection->query(
             "SELECT Origin, ConsignmentNo, SerialNo, GroupNo FROM RunsheetDetails WHERE RunsheetNo = ? "
             "ORDER BY SerialNo, LineId",
             {runsheetNo});
         !r.eof(); r.moveNext())
        lines.push_back(r.field(0).asText() + " " + r.field(1).asText() + " #" + r.field(2).asText() + " g" +
                        r.field(3).asText());
    return lines;
}

} // namespace despatchly::testing
