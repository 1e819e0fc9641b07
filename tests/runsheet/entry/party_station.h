#pragma once

// The scanner party run sheet screen open on a scratch entry station, with
// the steps an operator takes on it.

#include "entry_station.h"
#include "runsheet/entry/frm_scanner_party.h"

#include <memory>
#include <string>

namespace despatchly::testing {

class ScannerPartyTest : public EntryStationTest {
public:
    void SetUp() override;
    void TearDown() override;

    // The screen opened as the menu opens it, for this PC and party type.
    void Open(const std::string& partyType = "Normal", const std::string& machine = "PC-1");
    void Close();
    // New R.Sheet with no unsaved line to offer, area and staff with Enter;
    // an ordinary run sheet goes on through `party`'s code and the boxes it
    // fills. The first scan's refusal for the empty pieces box is taken, so
    // the focus ends in the consignment box with one piece and the default
    // weight.
    void StartRunsheet(const std::string& area = "MGR", const std::string& staff = "RAMU",
                       const std::string& party = "PA");
    // Pieces "1", the default weight and the vehicle, each with Enter, back
    // to the consignment box.
    void TakePiecesRefusal();
    void Scan(const std::string& code);
    // F6, the contact name as offered, the contact number, and the print
    // question answered.
    void Save(const std::string& mobile, ui::MsgResult print);

    // A line of any PC as the screen stores it (RunsheetNo 0 while pending).
    void AddLine(const std::string& machine, const std::string& origin, long long number, const db::DateTime& date,
                 const std::string& mode = "ScannerParty", int serial = 1, int group = 1,
                 const std::string& consignee = "ACME TRADERS", long long runsheetNo = 0,
                 const std::string& rcode = "TD", const std::string& reason = "");

    runsheet::frmScannerParty& screen() { return *screen_; }
    std::string Status() { return screen().lblMessage.caption(); }
    std::string Focused() { return driver.focusedName(); }

private:
    std::unique_ptr<runsheet::frmScannerParty> screen_;
};

} // namespace despatchly::testing
