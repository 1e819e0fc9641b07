// The hostile texts on the local manifest entry, opened from its menu item.

#include "local_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

struct LocalManifestCase : LocalStationTest {
    static constexpr const char* kOrigin = "ABC";
    // The branch is started first, as both boxes belong to the entry that follows it. The callback
    // gets each box name while the screen is open.
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        ThroughMenu([&](local::frmLocalManifest&) {
            StartBranch();
            box("txtConsignmentNo");
            box("txtRemarks");
        });
    }
    // Counts rows that lack a part of their key data; a consignment number of zero or below counts
    // as lacking too.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM Run_LocalManifest WHERE ManifestDate IS NULL OR Origin IS NULL OR "
                     "Origin = '' OR ConsignmentNo IS NULL OR ConsignmentNo <= 0 OR BranchCode IS NULL OR "
                     "SerialNo IS NULL OR MachineId IS NULL");
    }
};

// Runs the shared typed tests with this struct as the screen under test.
INSTANTIATE_TYPED_TEST_SUITE_P(LocalManifest, HostileEntryTest, ::testing::Types<LocalManifestCase>);

} // namespace
} // namespace despatchly::testing
