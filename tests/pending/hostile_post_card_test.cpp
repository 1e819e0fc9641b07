// The hostile texts on the post card entry, opened from its menu item.

#include "../masters/master_station.h"

#include "pending/pending_screens.h"
#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

// Runs the shared hostile text suite against the post card entry, whose consignment box is the one
// box handed to the callback after the date is passed.
struct PostCardCase : MasterStation {
    static constexpr const char* kOrigin = "ZNP";
    PostCardCase() { pending::RegisterPendingScreens(); }
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        driver.onModal("frmPostCardEntry", [&](ui::Form& form) {
            driver.click("cmdNew");
            driver.press(ui::key::Return);  // the date
            box("txtConsignmentNo");
            // A form still showing after the callback is unloaded directly, which ends the modal
            // without a button click.
            if (form.visible()) form.unload();
        });
        chooseMenu("mnuPostCardEntry");
    }
    // ConsignmentNo is compared with '' here, so blank text counts as half written just as NULL
    // does.
    long long HalfWritten() {
        return month("SELECT COUNT(*) FROM PostCardEntry WHERE ConsignmentNo IS NULL OR ConsignmentNo = '' OR "
                     "BranchCode IS NULL OR PostCardReason IS NULL")
            .field(0)
            .asInteger();
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(PostCards, HostileEntryTest, ::testing::Types<PostCardCase>);

} // namespace
} // namespace despatchly::testing
