#pragma once

// The computer run sheet screen on a scratch entry station: areas with
// letter codes, delivery staff, a recording laser printer as the default
// printer with the "VKM3" paper form, and the PC's clock on a fixed day. The
// screen is opened through its menu command (or, for "Manual" mode, which no
// menu sets, through the screen registry as the menu does) and driven with
// the operator's keys.

#include "entry_station.h"
#include "runsheet/entry/frm_computer_runsheet.h"

#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"

#include <functional>
#include <string>

namespace despatchly::shell {
class Screens;
}

namespace despatchly::testing {

class ComputerRunsheetTest : public EntryStationTest {
public:
    static constexpr const char* kPrinter = "Office Laser";

    void SetUp() override;
    void TearDown() override;

    // The PC's day.
    static db::DateTime PcDay();
    static db::DateTime DayBefore();

    using Script = std::function<void(runsheet::frmComputerRunSheet&)>;
    // The screen opened by the menu item, `script` played on it, then Exit.
    void FromMenuItem(const std::string& item, const Script& script);
    // "ScannerParty" from the first-load item.
    void OnScreen(const Script& script) { FromMenuItem("MNU_RUNSHEET_ENTRY", script); }
    // The screen opened in "Manual" mode.
    void OnManualScreen(const Script& script, int loadNo = 1);

    // Typing and Enter.
    void Enter(const std::string& text = {});
    // New R.Sheet (no unsaved line offered), area and staff with Enter.
    void StartRunsheet(const std::string& area = "MGR", const std::string& staff = "1001");
    // A consignment with Enter through party code, consignee and both
    // address lines as they stand: the line stored.
    void StoreLine(const std::string& code);
    std::string Focused() { return driver.focusedName(); }

    // A line of any PC, mode or day, as a run sheet screen stores it.
    struct Line {
        std::string machine = "PC-1";
        std::string mode = "ScannerParty";
        std::string origin = "BLR";
        long long number = 0;
        db::DateTime day = PcDay();
        long long runsheetNo = 0;
        int printStatus = 0;
        int serial = 1;
        std::string consignee = "RAVI TRADERS";
        std::string deliveryStatus = "D";
        int load = 1;
        std::string area = "MGR";
    };
    void AddLine(const Line& line);

private:
    void Play(const Script& script, const std::function<void(shell::Screens&)>& open);

public:
    gfx::Printers printers{[this] {
        gfx::Printers::Options options;
        options.pdfFolder = station.folders().root() / "pdf";
        options.settingsFolder = station.folders().root() / "printer-settings";
        options.systemPrinters = false;
        return options;
    }()};
    gfx::RecordingPrinter* laser = nullptr;
};

} // namespace despatchly::testing
