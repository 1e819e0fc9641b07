// The hostile texts on the return POD entry and the dummy POD entry, each
// opened from its menu item.

#include "ret_pod_entry_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

struct ReturnPodCase : RetPodEntryBase {
    static constexpr const char* kOrigin = "ABC";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        Open();
        driver.click("cmdNew");
        Enter();
        Enter();
        box("txtManifestBy");
        form_->unload();
        form_ = nullptr;
        ReadyToScan();
        box("txtConsignmentNo");
    }
    // Lines other than the sheet's three, or a returned line without its
    // reason or day.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo NOT IN (123, 124, 125) OR "
                     "(ReturnPODDate IS NOT NULL AND (ReasonCode IS NULL OR DeliveryStatus IS NULL))");
    }
};

struct DummyPodCase : PodStation {
    static constexpr const char* kOrigin = "ABC";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        OpenFromMenu("mnupod", "frmPodCreate", [&](ui::Form&) {
            driver.click("cmdNew");
            Enter();  // the date
            box("txtOrigin");
            driver.focus("txtOrigin");
            driver.pressCtrl('A');
            Enter("abc");
            box("txtWeight");
            driver.focus("txtWeight");
            driver.pressCtrl('A');
            Enter("1.5");
            Enter("1");
            box("txtConsignmentNo");
        });
    }
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM DummyPOD WHERE Origin IS NULL OR Origin = '' OR ConsignmentNo IS NULL OR "
                     "ConsignmentNo <= 0 OR MACHINEID IS NULL");
    }
};

using Screens = ::testing::Types<ReturnPodCase, DummyPodCase>;
INSTANTIATE_TYPED_TEST_SUITE_P(PodEntries, HostileEntryTest, Screens);

} // namespace
} // namespace despatchly::testing
