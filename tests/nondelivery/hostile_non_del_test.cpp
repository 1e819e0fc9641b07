// The hostile texts on the non-delivery entries, each opened from its menu
// item: the return, the misroute, the normal entry, the reminder and the
// bulk reminder entry.

#include "non_del_station.h"

#include "support/hostile_entry.h"

namespace despatchly::testing {
namespace {

template <class Mode>
struct NonDelCase : NonDelStation {
    static constexpr const char* kOrigin = "MAA";
    void OnEntryBoxes(const std::function<void(const std::string&)>& box) {
        OpenForm(Mode::kItem, Mode::kForm, [&](ui::Form&) {
            StartEntry(kWednesday);
            // The bulk entry's branch, taken by itself, and booking date.
            for (int header = 0; header < Mode::kHeaderBoxes; ++header) driver.press(ui::key::Return);
            box(Mode::kBox);
        });
    }
    // Actions stored without what every action holds.
    long long HalfWritten() {
        return Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo IS NULL OR ReferenceNo <= 0 OR "
                     "NDDate IS NULL OR ConsignNo IS NULL OR ConsignNo <= 0 OR Status IS NULL OR BranchCode IS NULL");
    }
};

struct Return {
    static constexpr const char* kItem = "MNU_RETURN_ENTRY";
    static constexpr const char* kForm = "frmNonDel";
    static constexpr const char* kBox = "txtConsignNo";
    static constexpr int kHeaderBoxes = 0;
};
struct Misroute {
    static constexpr const char* kItem = "mnu_Misroute";
    static constexpr const char* kForm = "frmNonDel";
    static constexpr const char* kBox = "txtConsignNo";
    static constexpr int kHeaderBoxes = 0;
};
struct Normal {
    static constexpr const char* kItem = "mnu_NonDelivery_Entry";
    static constexpr const char* kForm = "frmNormalNonDel";
    static constexpr const char* kBox = "txtConsign";
    static constexpr int kHeaderBoxes = 0;
};
struct Reminder {
    static constexpr const char* kItem = "MNU_REMAINDER_ENTRY";
    static constexpr const char* kForm = "frmNormalNonDel";
    static constexpr const char* kBox = "txtConsign";
    static constexpr int kHeaderBoxes = 0;
};

struct BulkReminder {
    static constexpr const char* kItem = "mnuNonDelRem";
    static constexpr const char* kForm = "frmNonDelRemainder";
    static constexpr const char* kBox = "txtConsign";
    static constexpr int kHeaderBoxes = 2;
};

using Screens = ::testing::Types<NonDelCase<Return>, NonDelCase<Misroute>, NonDelCase<Normal>, NonDelCase<Reminder>,
                                 NonDelCase<BulkReminder>>;
INSTANTIATE_TYPED_TEST_SUITE_P(NonDeliveryEntries, HostileEntryTest, Screens);

} // namespace
} // namespace despatchly::testing
