// The hostile texts on the DRS entry, opened from its menu item: the run
// sheet number, who received it, the reason, the mobile number, the COD
// amount and the consignment.

#include "closing_station.h"

#include "common/shared_state.h"
#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

struct DrsEntryCase : ClosingTest {
    static constexpr const char* kOrigin = "ZIZ";
    void SetUp() override {
        ClosingTest::SetUp();
        RecordOut(kRunsheet);
        RecordIn(kRunsheet, 2);
    }
    void Through(const std::function<void()>& steps) {
        ThroughMenu("mnu_DRS_Enttry", "frmDRSEntry", "cmdReturn", [&](ui::Form&) { steps(); });
    }
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        Through([&] {
            driver.click("cmdNew");
            driver.press(ui::key::Return);  // the date
            box("txtRunsheetNo");
        });
        Through([&] {
            driver.click("cmdNew");
            driver.press(ui::key::Return);
            Enter(std::to_string(kRunsheet));
            box("txtReceivedBy");
            driver.focus("txtReceivedBy");
            driver.pressCtrl('A');
            Enter("RAMESH");
            box("txtReasonCode");
            driver.focus("txtReasonCode");
            driver.pressCtrl('A');
            Enter("DL");
            for (const char* name : {"txtMobileNo", "txtCODAmt", "txtConsignmentNo"}) box(name);
        });
    }
    // Lines other than the sheet's three, or a reason no master holds.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo <> ? OR ConsignmentNo NOT IN (1001, 1002, "
                     "1003) OR (TRIM(ReasonCode) <> '' AND ReasonCode NOT IN (SELECT ReasonCode FROM "
                     "Run_ReasonMaster))",
                     {kRunsheet}) +
               (Count("SELECT COUNT(*) FROM RunsheetDetails") == 3 ? 0 : 1);
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(DrsEntry, HostileEntryTest, ::testing::Types<DrsEntryCase>);

} // namespace
} // namespace despatchly::testing
