// The hostile texts on the scanner manual run sheet: its number box and
// its consignment box.

#include "manual_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

struct ScannerManualCase : ManualRunsheetTest {
    static constexpr const char* kOrigin = "ZNP";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        Open();
        driver.click("cmdNew");
        driver.press(ui::key::Return);  // the date
        box("txtRunSheetNoValue");
        Open();
        EnterNumber("4711");
        WalkHeader("DE");
        box("txtConsignmentNo");
    }
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin IS NULL OR Origin = '' OR ConsignmentNo IS NULL "
                     "OR ConsignmentNo <= 0 OR RunsheetNo IS NULL OR RunsheetNo <= 0 OR RunsheetDate IS NULL OR "
                     "MachineId IS NULL OR SerialNo IS NULL");
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(ScannerManualRunsheet, HostileEntryTest, ::testing::Types<ScannerManualCase>);

} // namespace
} // namespace despatchly::testing
