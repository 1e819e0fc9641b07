// The hostile texts on the computer run sheet, opened from its menu item.

#include "computer_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

// Supplies what the shared hostile text suite needs from a screen: an origin, a walk to its entry
// boxes, and a count of incomplete rows.
struct ComputerCase : ComputerRunsheetTest {
    static constexpr const char* kOrigin = "BLR";
    // The screen is opened twice, since the area box is tried before a run sheet is started and
    // the consignment box only after.
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        OnScreen([&](runsheet::frmComputerRunSheet&) {
            driver.click("cmdNew");
            box("txtAreaCode");
        });
        OnScreen([&](runsheet::frmComputerRunSheet&) {
            StartRunsheet();
            box("txtConsignmentNo");
        });
    }
    // A row counts once however many of its columns are missing.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin IS NULL OR Origin = '' OR ConsignmentNo IS NULL "
                     "OR ConsignmentNo <= 0 OR RunsheetDate IS NULL OR MachineId IS NULL OR SerialNo IS NULL OR "
                     "AreaCode IS NULL");
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(ComputerRunsheet, HostileEntryTest, ::testing::Types<ComputerCase>);

} // namespace
} // namespace despatchly::testing
