// The hostile texts on the pending documents entry, opened from its menu
// item: the branch name, the remark and the consignment.

#include "../local/local_station.h"

#include "common/shared_state.h"
#include "pending/pending_screens.h"
#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

// Runs the shared hostile text suite against the pending entry. OnEntryBoxes opens the form by its
// menu command and walks it in order, handing the suite each box name when the walk reaches that
// box. HalfWritten then gives the suite a count of stored rows that lack a required value.
struct PendingCase : LocalStationTest {
    static constexpr const char* kOrigin = "ABC";
    void SetUp() override {
        LocalStationTest::SetUp();
        common::gMonthDatabase = "ZNPMAR24";
        pending::RegisterPendingScreens();
    }
    void TearDown() override {
        shell::ScreenRegistry::Unregister("frmPendingDocEntry");
        LocalStationTest::TearDown();
    }
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        driver.onModal("frmPendingDocEntry", [&](ui::Form& screen) {
            driver.click("cmdNew");
            driver.press(ui::key::Return);  // the date
            box("txtBranchName");
            // Whatever the callback left here is wiped, so Return acts on a blank name and the
            // walk goes on from a listed branch.
            driver.focus("txtBranchName");
            driver.pressCtrl('A');
            driver.press(ui::key::Delete);
            driver.press(ui::key::Return);  // the list from the blank name
            driver.pick("lstBranchName", 0);
            driver.press(ui::key::Return);
            box("txtRemarks");
            driver.focus("txtRemarks");
            driver.pressCtrl('A');
            driver.press(ui::key::Delete);
            driver.press(ui::key::Return);
            box("txtConsignmentNo");
            // The callback may already have closed the form, so the click depends on it still
            // being loaded.
            if (screen.isLoaded()) driver.click("cmdReturn");
        });
        shell::RunMenuCommand(*screens, "mnu_PendingDocuments_Entry");
    }
    // NULL is tested apart from '' and <= 0, since SQL comparisons with NULL are never true.
    // Remarks is not checked, so a blank remark does not count.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM PendingDoc WHERE PendingDate IS NULL OR Origin IS NULL OR Origin = '' OR "
                     "ConsignmentNo IS NULL OR ConsignmentNo <= 0 OR BranchCode IS NULL OR SerialNo IS NULL OR "
                     "MachineId IS NULL");
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(PendingDocuments, HostileEntryTest, ::testing::Types<PendingCase>);

} // namespace
} // namespace despatchly::testing
