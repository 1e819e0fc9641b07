// The hostile texts on the branch non-delivery received entry, opened from
// its menu item: who received them, the reason and the consignment.

#include "received_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

struct ReceivedCase : ReceivingStationTest {
    static constexpr const char* kOrigin = "ABC";
    // Branch B01's run sheet of the day with one line not delivered; the
    // main office has a run sheet too.
    void SetUp() override {
        ReceivingStationTest::SetUp();
        AddRunsheet(1, "B01");
        AddLine(1, "ABC", 100, "NA");
        AddRunsheet(2, "MO");
    }
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry&) {
            TakeBranch(1);
            box("txtReceivedBy");
            driver.focus("txtReceivedBy");
            driver.pressCtrl('A');
            FillReceiving("CLERK", "", "NA");
            box("txtReasonCode");
            driver.focus("txtReasonCode");
            driver.pressCtrl('A');
            driver.type("NA");
            driver.press(ui::key::Return);
            box("txtConsignmentNo");
        });
    }
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE Origin IS NULL OR Origin = '' OR "
                     "ConsignmentNo IS NULL OR ConsignmentNo <= 0 OR ReceivedBy IS NULL OR ReceivedBy = '' OR "
                     "Machine_Id IS NULL");
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(ReceivedEntry, HostileEntryTest, ::testing::Types<ReceivedCase>);

} // namespace
} // namespace despatchly::testing
