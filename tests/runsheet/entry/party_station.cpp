/*
 * Opens the party run sheet screen for a chosen party type and walks it to the consignment box,
 * with its own set of areas and stored lines. Open puts the party type in shared state, and
 * StartRunsheet reads it back there to decide whether the party boxes come up, so Open goes first.
 * StartRunsheet builds on EnterAreaAndStaff and ends in TakePiecesRefusal, which needs the focus
 * in the pieces box.
 */
#include "party_station.h"

#include "common/shared_state.h"

namespace despatchly::testing {

// The party screen's code boxes take no digits, so its areas have letter
// codes.
void ScannerPartyTest::SetUp() {
    EntryStationTest::SetUp();
    common::gRunsheetMode = "ScannerParty";
    Month("DELETE FROM Run_AreaMaster");
    // Columns are code, name, type, active status and branch, with the numbers as text for
    // std::stoi. OLD has status 0 and BLA belongs to BLR, so each differs from the active ZNP
    // areas in one respect.
    const char* areas[][5] = {{"MGR", "MG ROAD", "1", "1", "ZNP"}, {"FRT", "FORT", "3", "1", "ZNP"},
                              {"HUB", "HUB", "2", "1", "ZNP"},     {"OLD", "OLD TOWN", "1", "0", "ZNP"},
                              {"CMP", "CAMP", "5", "1", "ZNP"},    {"BLA", "BRIGADE", "1", "1", "BLR"}};
    for (const auto& a : areas)
        Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID, ActiveStatus, BranchCode) "
              "VALUES (?, ?, ?, ?, ?)",
              {a[0], a[1], std::stoi(a[2]), std::stoi(a[3]), a[4]});
}

void ScannerPartyTest::Open(const std::string& partyType, const std::string& machine) {
    common::gPartyType = partyType;
    Show(machine);
}

void ScannerPartyTest::EnterAreaAndStaff(const std::string& area, const std::string& staff) {
    driver.click("cmdNew");
    ASSERT_EQ(Focused(), "txtAreaCode");
    driver.type(area);
    driver.press(ui::key::Return);
    driver.type(staff);
    driver.press(ui::key::Return);
}

void ScannerPartyTest::StartRunsheet(const std::string& area, const std::string& staff, const std::string& party) {
    EnterAreaAndStaff(area, staff);
    if (common::gPartyType == "Normal") {
        ASSERT_EQ(Focused(), "txtPartyCode");
        driver.type(party);
        for (int box = 0; box < 5; ++box)  // party code, mobile, consignee, two address lines
            driver.press(ui::key::Return);
    }
    ASSERT_EQ(Focused(), "txtConsignmentNo");
    // The answer is queued before Return, because the key press itself brings up the message.
    driver.answerDefault();
    driver.press(ui::key::Return);
    ASSERT_EQ(driver.prompts().back(), "Enter No. Of Pieces");
    TakePiecesRefusal();
}

void ScannerPartyTest::TakePiecesRefusal() {
    ASSERT_EQ(Focused(), "txtPieces");
    driver.press(ui::key::Return);  // one piece: the default weight
    driver.press(ui::key::Return);  // weight
    driver.press(ui::key::Return);  // vehicle
    ASSERT_EQ(Focused(), "txtConsignmentNo");
}

void ScannerPartyTest::AddLine(const std::string& machine, const std::string& origin, long long number,
                               const db::DateTime& date, const std::string& mode, int serial, int group,
                               const std::string& consignee, long long runsheetNo, const std::string& rcode,
                               const std::string& reason) {
    // Print status follows the run sheet number: 0 stores 0 for a pending line, 7001 would store
    // 1. Empty rcode and reason become NULL.
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "ConsigneeName, SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, RCode, ReasonCode, "
          "LoadDetails, Weight, NoOfPcs) VALUES (?, ?, 'FRT', 'SOMU', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0.5, 2)",
          {runsheetNo, date.dateOnly(), origin, number, consignee, serial, group, mode, runsheetNo == 0 ? 0 : 1,
           machine, rcode.empty() ? db::Value() : db::Value(rcode), reason.empty() ? db::Value() : db::Value(reason)});
}

} // namespace despatchly::testing
