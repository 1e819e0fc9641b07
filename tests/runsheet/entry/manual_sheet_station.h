#pragma once

// The manual run sheet screen on a scratch entry station: areas with letter
// codes, delivery staff 101 and 102, the real dummy POD entry, and the PC's
// clock on a fixed day. The screen is opened through its menu commands and
// driven with the operator's keys.

#include "entry_station.h"
#include "runsheet/entry/frm_manual_runsheet.h"

#include <functional>
#include <string>

namespace despatchly::testing {

class ManualSheetTest : public EntryStationTest {
public:
    static constexpr const char* kCompany = "Tarvolan Couriers";

    void SetUp() override;
    void TearDown() override;

    // The PC's day, and the day before.
    static db::DateTime PcDay();
    static db::DateTime DayBefore();

    using Script = std::function<void(runsheet::frmManualRunSheet&)>;
    // The screen opened by "Manual Runsheet" of the first load (or of the
    // re-delivery), `script` played on it, then Exit.
    void OnScreen(const Script& script, int loadNo = 1);

    // Typing and Enter.
    void Enter(const std::string& text = {});
    // New R.Sheet, the date as offered, the number, area and staff: the
    // focus in the origin box.
    void StartSheet(const std::string& number, const std::string& area = "MGR", const std::string& staff = "101");
    // A line keyed through every box: stored unless a box refuses.
    void KeyLine(const std::string& origin, const std::string& number, const std::string& consignee,
                 const std::string& address1 = "MAIN ROAD", const std::string& address2 = "CHENNAI");
    std::string Focused() { return driver.focusedName(); }
    // The prompts shown since the last call.
    std::vector<std::string> TakePrompts();

    // A line of any sheet, PC or day.
    struct Line {
        long long runsheetNo = 3001;
        db::DateTime day = PcDay();
        std::string mode = "Manual";
        std::string origin = "ZNP";
        long long number = 0;
        int serial = 1;
        std::string deliveryStatus = "D";
        int load = 1;
        int printStatus = 0;
        std::string machine = "PC-2";
        std::string area = "MGR";
    };
    void AddLine(const Line& line);
    // Origin, number, serial and group of the sheet's lines, by serial.
    std::vector<std::string> SheetLines(long long runsheetNo = 3001);
};

} // namespace despatchly::testing
