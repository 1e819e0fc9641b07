// The hostile texts on the COD run sheet, opened from its menu item.

#include "cod_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

struct CodRunsheetCase : CodRunsheetTest {
    static constexpr const char* kOrigin = "COD";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        OnScreen([&] {
            StartSheet();
            box("txtConsignmentNo");
            // The line boxes of the master's consignment.
            driver.focus("txtConsignmentNo");
            driver.pressCtrl('A');
            Scan(kCode);
            for (const char* name : {"txtMobileNo", "txtConsigneeName", "txtAddress2", "txtWeight", "txtCODAmount"})
                box(name);
        });
    }
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin IS NULL OR Origin = '' OR ConsignmentNo IS NULL "
                     "OR ConsignmentNo <= 0 OR RunsheetDate IS NULL OR MachineId IS NULL OR SerialNo IS NULL OR "
                     "GroupNo IS NULL OR BranchCode IS NULL");
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(CodRunsheet, HostileEntryTest, ::testing::Types<CodRunsheetCase>);

} // namespace
} // namespace despatchly::testing
