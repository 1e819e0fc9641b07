/*
 * Prepares a station on which the computer run sheet screen can be played and turns short helper
 * calls into the operator's keystrokes. Both ways of opening the screen go through Play, which
 * sets the script as the modal handler first, so the script runs inside the open call.
 * StartRunsheet and StoreLine build on Enter, whereas AddLine bypasses the screen and inserts its
 * row directly.
 */
#include "computer_station.h"

#include "common/shared_state.h"
#include "printing/paper_form_operations.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/scanner_runsheet_screens.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"

#include <chrono>

namespace despatchly::testing {

namespace {

// One day feeds both the clock and the seeded lines, so what AddLine takes as today is today for
// the screen too.
constexpr std::chrono::local_days kPcDay{std::chrono::year{2025} / 3 / 10};

} // namespace

db::DateTime ComputerRunsheetTest::PcDay() { return runsheet::FromLocal(kPcDay).dateOnly(); }

db::DateTime ComputerRunsheetTest::DayBefore() { return runsheet::FromLocal(kPcDay - std::chrono::days{1}).dateOnly(); }

// The computer screen's code boxes take no digits, so its areas have letter
// codes; its staff codes are digits.
void ComputerRunsheetTest::SetUp() {
    EntryStationTest::SetUp();
    driver.clock().setNow(kPcDay + std::chrono::hours{10});
    common::gMachineId = "PC-1";
    UseLetterCodeAreas();
    Month("INSERT INTO Run_StaffMaster (StaffCode, StaffName) VALUES (1001, 'RAMU'), (1002, 'SOMU')");
    laser = &static_cast<gfx::RecordingPrinter&>(
        printers.add(std::make_unique<gfx::RecordingPrinter>(kPrinter, &printers.forms())));
    printers.setCurrent(kPrinter);
    printing::AddPaperForm(printers, kPrinter, gfx::FormSize{254000, 304800}, "VKM3");
    common::gReportPrinterType = "LASER";
    common::gLaserFontSize = 10;
    runsheet::RegisterRunsheetEntryScreens();
}

void ComputerRunsheetTest::TearDown() {
    // The registry outlives the fixture, so the screen is taken out again before the next SetUp
    // registers it.
    shell::ScreenRegistry::Unregister("frmComputerRunSheet");
    EntryStationTest::TearDown();
}

void ComputerRunsheetTest::Play(const Script& script, const std::function<void(shell::Screens&)>& open) {
    shell::Screens screens(app, printers, station.folders().root() / "program");
    bool shown = false;
    driver.onModal("frmComputerRunSheet", [&](ui::Form& opened) {
        shown = true;
        script(dynamic_cast<runsheet::frmComputerRunSheet&>(opened));
        // A script may have closed the screen itself; only one still loaded needs the click that
        // ends the modal call.
        if (opened.isLoaded())
            driver.click("cmdReturn");
    });
    open(screens);
    // Without this check, a script that was never played would let its test pass.
    EXPECT_TRUE(shown);
}

void ComputerRunsheetTest::FromMenuItem(const std::string& item, const Script& script) {
    SCOPED_TRACE(item);
    Play(script, [&](shell::Screens& screens) { shell::RunMenuCommand(screens, item); });
}

void ComputerRunsheetTest::OnManualScreen(const Script& script, int loadNo) {
    common::gRunsheetMode = "Manual";
    common::gLoadNo = loadNo;
    Play(script, [](shell::Screens& screens) { screens.open("frmComputerRunSheet", ui::ShowMode::Modal); });
}

void ComputerRunsheetTest::Enter(const std::string& text) {
    if (!text.empty())
        driver.type(text);
    driver.press(ui::key::Return);
}

void ComputerRunsheetTest::StartRunsheet(const std::string& area, const std::string& staff) {
    driver.click("cmdNew");
    // A failed ASSERT leaves this helper only, not the calling test, which runs on.
    ASSERT_EQ(Focused(), "txtAreaCode");
    Enter(area);
    Enter(staff);
    ASSERT_EQ(Focused(), "txtConsignmentNo");
}

void ComputerRunsheetTest::StoreLine(const std::string& code) {
    Enter(code);
    ASSERT_EQ(Focused(), "txtPartyCode") << code;
    // The boxes must already hold their values from an earlier line, since nothing is typed into
    // them here.
    for (int box = 0; box < 4; ++box)  // party code, consignee, two address lines
        Enter();
    ASSERT_EQ(Focused(), "txtConsignmentNo") << code;
}

void ComputerRunsheetTest::AddLine(const Line& l) {
    // Staff 1002 and group 1 are fixed for these rows; a test that needs another group updates the
    // row afterwards.
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, SerialNo, GroupNo, DeliveryStatus, LoadDetails, "
          "RunsheetMode, RunsheetPrintStatus, MachineId) "
          "VALUES (?, ?, ?, '1002', ?, ?, ?, 'OLD ST', 'CITY', ?, 1, ?, ?, ?, ?, ?)",
          {l.runsheetNo, l.day, l.area, l.origin, l.number, l.consignee, l.serial, l.deliveryStatus, l.load, l.mode,
           l.printStatus, l.machine});
}

} // namespace despatchly::testing
