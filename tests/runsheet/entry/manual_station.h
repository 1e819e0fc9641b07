#pragma once

// The scanner manual run sheet screen open on a scratch entry station (the
// branch ZNP in the branch master, the reasons DE, DL, NC and TD), with the
// steps an operator takes on it.

#include "entry_station.h"
#include "runsheet/entry/frm_scanner_manual_runsheet.h"

#include <string>

namespace despatchly::testing {

class ManualRunsheetTest : public EntryScreenTest<runsheet::frmScannerManualRunSheet> {
public:
    void SetUp() override;

    void Open(const std::string& machine = "PC-1") { Show(machine); }
    // New, Enter on the picker's date, then the number with Enter.
    void EnterNumber(const std::string& number);
    // The header after the number: area, staff, no remark, the default
    // weight and `reason`, each with Enter; the focus ends in the
    // consignment box.
    void WalkHeader(const std::string& reason = "DE", const std::string& area = "MGR",
                    const std::string& staff = "RAMU");
    // The reason list's entry of `code` chosen.
    void PickReason(const std::string& code);
    // The picker's date.
    db::DateTime SheetDate();
    // A line of another run sheet, as saved.
    void AddSavedLine(long long runsheetNo, const db::DateTime& date, const std::string& origin, long long number,
                      const std::string& reason, const std::string& mode = "Manual");
};

} // namespace despatchly::testing
