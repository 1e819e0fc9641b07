#pragma once

// A scratch station with the scanner run sheet screen open on it: one
// branch's areas, the delivery types, the vehicle types and a run sheet
// number range, and the login of one PC.

#include "entry_station.h"
#include "runsheet/entry/frm_scanner_runsheet.h"

#include <string>

namespace despatchly::testing {

// Counts every run sheet line of the station.
inline constexpr const char* kLines = "SELECT COUNT(*) FROM RunsheetDetails";

class ScannerRunsheetTest : public EntryScreenTest<runsheet::frmScannerRunSheet> {
public:
    // The origin of the codes a test scans by default: the home station.
    static constexpr const char* kScanOrigin = "ZNP";

    void SetUp() override;

    // The screen opened as the menu opens it, for this PC.
    void Open(const std::string& machine = "PC-1") { Show(machine); }
    // New R.Sheet with no unsaved line to offer, then the header walked
    // through with Enter: area, staff, remarks, weight, vehicle, consignee,
    // mobile number; the focus ends in the consignment box.
    void StartRunsheet(const std::string& area = "AR1", const std::string& staff = "RAMU");
    void WalkHeader(const std::string& area, const std::string& staff);

    // A line of any PC, as stored by a scanner screen (RunsheetNo 0 while
    // pending).
    void AddLine(const std::string& machine, const std::string& origin, long long number, const db::DateTime& date,
                 long long runsheetNo = 0, const std::string& rcode = "TD", const std::string& reason = "");
};

} // namespace despatchly::testing
