// The bulk reminder entry in a real window after a scan and with its
// register frame open, and the misroute print entry after a scan, saved as
// screenshots: no caption cut, the focus where the keys leave it.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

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

TEST_F(NonDelStation, TheBulkReminderRegisterFrameShowsItsGridWithNoCaptionCut) {
    Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
          "FromAddr1, RemainderNo, Status) VALUES (101, ?, 123456, 'CHENNAI', 'MO', ?, 'RAVI KUMAR', 2, 'Remainder')",
          {db::DateTime::date(2025, 3, 12), db::DateTime::date(2025, 3, 11)});
    OpenScreen<nondelivery::frmNonDelRemainder>("mnuNonDelRem", "frmNonDelRemainder",
                                                [&](nondelivery::frmNonDelRemainder& f) {
        driver.click("cmdEdit");
        driver.setDate("dtpfraDate", std::chrono::local_seconds{std::chrono::local_days{kWednesday}});
        driver.press(ui::key::Return);
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "bulk-reminder-register.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(Focused(), "txtfraCNo");
    });
}

TEST_F(NonDelStation, TheMisroutePrintEntryShowsItsFieldsWithNoCaptionCut) {
    Open("mnu_Misroute_P", [&](nondelivery::frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "misroute-print-entry.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(Focused(), "dtpBookingDate");
    }, "frmNonDelPrint");
}

} // namespace
} // namespace despatchly::testing
