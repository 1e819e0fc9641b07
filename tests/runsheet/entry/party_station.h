#pragma once

// The scanner party run sheet screen open on a scratch entry station, with
// the steps an operator takes on it.

#include "entry_station.h"
#include "runsheet/entry/frm_scanner_party.h"

#include <string>

namespace despatchly::testing {

class ScannerPartyTest : public EntryScreenTest<runsheet::frmScannerParty> {
public:
    // The origin of the codes a test scans by default: another station, as
    // the screen looks the home station's bookings up in a trip of their
    // own.
    static constexpr const char* kScanOrigin = "BLR";

    void SetUp() override;

    // The screen opened as the menu opens it, for this PC and party type.
    void Open(const std::string& partyType = "Normal", const std::string& machine = "PC-1");
    // New R.Sheet with no unsaved line to offer, area and staff with Enter;
    // an ordinary run sheet goes on through `party`'s code and the boxes it
    // fills. The first scan's refusal for the empty pieces box is taken, so
    // the focus ends in the consignment box with one piece and the default
    // weight.
    void StartRunsheet(const std::string& area = "MGR", const std::string& staff = "RAMU",
                       const std::string& party = "PA");
    // New R.Sheet, then area and staff with Enter.
    void EnterAreaAndStaff(const std::string& area = "MGR", const std::string& staff = "RAMU");
    // Pieces "1", the default weight and the vehicle, each with Enter, back
    // to the consignment box.
    void TakePiecesRefusal();

    // A line of any PC as the screen stores it (RunsheetNo 0 while pending).
    void AddLine(const std::string& machine, const std::string& origin, long long number, const db::DateTime& date,
                 const std::string& mode = "ScannerParty", int serial = 1, int group = 1,
                 const std::string& consignee = "ACME TRADERS", long long runsheetNo = 0,
                 const std::string& rcode = "TD", const std::string& reason = "");
};

} // namespace despatchly::testing
