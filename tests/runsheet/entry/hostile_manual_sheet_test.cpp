// The hostile texts on the manual run sheet and the pickup log, each opened
// from its menu item.

#include "manual_sheet_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

// Adapts the manual run sheet to the shared suite, with the origin and consignment boxes tried on
// a started sheet.
struct ManualSheetCase : ManualSheetTest {
    static constexpr const char* kOrigin = "ZNP";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        OnScreen([&](runsheet::frmManualRunSheet&) {
            driver.click("cmdNew");
            Enter();  // the date
            box("txtRunsheetNo");
        });
        // A second opening gives the line boxes a fresh screen, away from whatever the texts left
        // in the number box.
        OnScreen([&](runsheet::frmManualRunSheet&) {
            StartSheet("3001");
            box("txtOrigin");
            // The origin box may still hold a hostile text, so its content is selected and
            // replaced by ZNP before the consignment box is tried.
            driver.focus("txtOrigin");
            driver.pressCtrl('A');
            Enter("ZNP");
            box("txtConsignmentNo");
        });
    }
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin IS NULL OR Origin = '' OR ConsignmentNo IS NULL "
                     "OR ConsignmentNo <= 0 OR RunsheetNo IS NULL OR RunsheetNo <= 0 OR RunsheetDate IS NULL OR "
                     "MachineId IS NULL OR SerialNo IS NULL");
    }
};

// The pickup log stores to its own table and leaves by cmdExit, so it goes through FromMenu
// directly with that button named.
struct PickupCase : EntryStationTest {
    static constexpr const char* kOrigin = "ZNP";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        EXPECT_TRUE(FromMenu(
            "mnu_PickupEntry", "frmPickupRunsheet",
            [&](ui::Form&) {
                driver.click("cmdNew");
                for (const char* name : {"txtStaff", "txtRemarks", "txtCovers"}) box(name);
            },
            "cmdExit"));
    }
    // Remarks are left out of the check, so a pickup without them still counts as whole.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM tbl_Pickup_Runsheet WHERE RefNo IS NULL OR RefNo <= 0 OR PickupDate IS NULL "
                     "OR StaffName IS NULL OR StaffName = '' OR Branch IS NULL OR Branch = '' OR PartyCode IS NULL OR "
                     "TotalCovers IS NULL OR MachineId IS NULL");
    }
};

using Screens = ::testing::Types<ManualSheetCase, PickupCase>;
INSTANTIATE_TYPED_TEST_SUITE_P(ManualSheetAndPickup, HostileEntryTest, Screens);

} // namespace
} // namespace despatchly::testing
