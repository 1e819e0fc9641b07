#include "scanner_station.h"

#include "common/shared_state.h"
#include "shell/server_values.h"

namespace despatchly::testing {

using common::gMainConnection;

void ScannerRunsheetTest::SetUp() {
    common::ResetSharedState();
    gMainConnection = station.openMonth();
    common::gAdminConnection = station.openAdmin();
    common::gUserName = "RAVI";
    common::gUserBranchCode = "ZNP";
    common::gBranchCode = "ZNP";
    common::gCompanyName = "Tarvolan Couriers";
    common::gAppVersion = "1.0.27";
    common::gDefaultWeight = 0.25;
    common::gRunsheetMode = "Scanner";
    common::gLoadNo = 1;

    const char* areas[][4] = {{"AR1", "MG ROAD", "1", "1"}, {"AR3", "FORT", "3", "1"}, {"AR2", "HUB", "2", "1"},
                              {"AR9", "OLD TOWN", "1", "0"}, {"AR5", "CAMP", "5", "1"}};
    for (const auto& a : areas)
        Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
              "VALUES (?, ?, 'ZNP', ?, ?)",
              {a[0], a[1], std::stoi(a[2]), std::stoi(a[3])});
    Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
          "VALUES ('BL1', 'BRIGADE', 'BLR', 1, 1)");
    Month("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName, DISP_RS_STATUS, Sorting_Order) VALUES "
          "('TD', 'TO BE DELIVERED', 1, 1), ('NC', 'NO CONTACT', 1, 2), ('DE', 'DELIVERED', 0, 3)");
    Month("INSERT INTO Run_Vehicle_Type_Master (Vehicle_Type, Active_Status) VALUES ('BIKE', 1), ('VAN', 1), "
          "('CART', 0)");
    common::gAdminConnection->execute("INSERT INTO RunsheetNoMaster (RunsheetStartNo, RunsheetEndno) VALUES (?, ?)",
                                      {kFirstRunsheetNo, kLastRunsheetNo});
}

void ScannerRunsheetTest::TearDown() {
    Close();
    common::ResetSharedState();
}

void ScannerRunsheetTest::Open(const std::string& machine) {
    Close();
    common::gMachineId = machine;
    screen_ = std::make_unique<runsheet::frmScannerRunSheet>(app);
    screen_->show();
}

void ScannerRunsheetTest::Close() {
    if (screen_ && screen_->isLoaded())
        screen_->unload();
    screen_.reset();
}

void ScannerRunsheetTest::StartRunsheet(const std::string& area, const std::string& staff) {
    driver.click("cmdNew");
    WalkHeader(area, staff);
}

void ScannerRunsheetTest::WalkHeader(const std::string& area, const std::string& staff) {
    ASSERT_EQ(driver.focusedName(), "txtAreaCode");
    driver.type(area);
    driver.press(ui::key::Return);
    driver.type(staff);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // remarks
    driver.press(ui::key::Return);  // weight 0.250
    driver.pick("cboVehicleType", "BIKE");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // consignee
    driver.press(ui::key::Return);  // mobile number
    ASSERT_EQ(driver.focusedName(), "txtConsignmentNo");
}

void ScannerRunsheetTest::Scan(const std::string& code) {
    driver.type(code);
    driver.press(ui::key::Return);
}

void ScannerRunsheetTest::Save(const std::string& mobile, ui::MsgResult print) {
    driver.press(ui::key::F6);
    driver.press(ui::key::Return);
    driver.type(mobile);
    driver.answer(print);
    driver.press(ui::key::Return);
}

db::DateTime ScannerRunsheetTest::Today() const { return shell::GetServerDate().dateOnly(); }

long long ScannerRunsheetTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

void ScannerRunsheetTest::Month(const std::string& sql, const db::Params& params) { gMainConnection->execute(sql, params); }

void ScannerRunsheetTest::AddLine(const std::string& machine, const std::string& origin, long long number,
                                  const db::DateTime& date, long long runsheetNo, const std::string& rcode,
                                  const std::string& reason) {
    Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
          "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, RCode, ReasonCode, LoadDetails) "
          "VALUES (?, ?, 'AR1', 'RAMU', ?, ?, 1, 1, 'Scanner', ?, ?, ?, ?, 1)",
          {runsheetNo, date.dateOnly(), origin, number, runsheetNo == 0 ? 0 : 1, machine, rcode,
           reason.empty() ? db::Value() : db::Value(reason)});
}

} // namespace despatchly::testing
