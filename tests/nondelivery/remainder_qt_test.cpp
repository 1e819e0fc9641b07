// The bulk reminder entry in a real window after a scan, saved as a
// screenshot: the header and scan rows, no caption cut, the focus back on
// the consignment field.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

const QApplication& kQt = QtTestApplication();

TEST_F(NonDelStation, TheBulkReminderEntryShowsItsFieldsWithNoCaptionCut) {
    common::gCompanyCity = "ORVANTA";
    OpenScreen<nondelivery::frmNonDelRemainder>("mnuNonDelRem", "frmNonDelRemainder",
                                                [&](nondelivery::frmNonDelRemainder& f) {
        StartEntry(kWednesday);
        driver.press(ui::key::Return);  // the branch the field took
        driver.press(ui::key::Return);  // the booking date
        Scan("MAA123456");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "bulk-reminder-entry.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(f.lblReferenceValue.caption(), "100234");
        EXPECT_EQ(Focused(), "txtConsign");
    });
}

} // namespace
} // namespace despatchly::testing
