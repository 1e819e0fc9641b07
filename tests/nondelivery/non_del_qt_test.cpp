// The return and misroute screen in a real window during an entry, saved as
// a screenshot: the title, the fields of the mode, no caption cut.

#include "non_del_station.h"

#include "nondelivery/frm_normal_non_del.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// The Qt application of all this program's windows, made before any test
// starts.
const QApplication& kQt = QtTestApplication();

// The booking date has the focus after the scan, so the picture is of an entry already under way,
// with the consignment's fields filled. The return, misroute and entry screens are pictured in
// separate tests because their fields differ.
TEST_F(NonDelStation, TheReturnScreenShowsItsFieldsWithNoCaptionCut) {
    Open("MNU_RETURN_ENTRY", [&](nondelivery::frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        // The view is made after the date and the scan, so the screenshot has the state those keys
        // left.
        QtView view(app, driver);
        const QImage shot = view.screenshot(f, station.folders().root(), "return-action-entry.png");
        // An assertion that fails in here leaves only this callback, not the test. It keeps the
        // caption check from running on a screen that gave no picture.
        ASSERT_FALSE(shot.isNull());
        // Comparing with an empty list, not a count, makes a failure print the faults found.
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(Focused(), "dtpBookingDate");
    });
}

TEST_F(NonDelStation, TheMisrouteScreenShowsItsFieldsWithNoCaptionCut) {
    Open("mnu_Misroute", [&](nondelivery::frmNonDel& f) {
        StartEntry(kWednesday);
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "misroute-action-entry.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
    });
}

TEST_F(NonDelStation, TheReminderEntryScreenShowsItsFieldsWithNoCaptionCut) {
    // An earlier reminder of the same consignment, dated 11 March, one day before the entry's
    // date. It has to be in the register before the scan.
    Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
          "FromAddr1, ToAddr1, ReasonCode, RemainderNo, Status) VALUES (101, ?, 123456, 'CHENNAI', 'MO', ?, "
          "'RAVI KUMAR', 'ABC TRADERS', 'DL', 1, 'Remainder')",
          {db::DateTime::date(2025, 3, 11), db::DateTime::date(2025, 3, 10)});
    OpenScreen<nondelivery::frmNormalNonDel>("MNU_REMAINDER_ENTRY", "frmNormalNonDel",
                                             [&](nondelivery::frmNormalNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "reminder-action-entry.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        // With that reminder found, the scan goes on to the reason code, not to the booking date
        // as on the return screen.
        EXPECT_EQ(Focused(), "txtReasonCode");
    });
}

TEST_F(NonDelStation, TheFindFrameShowsItsGridWithNoCaptionCut) {
    // The action carries the date asked for below, 12 March, so that the grid has a row to draw.
    Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
          "FromAddr1, Status) VALUES (101, ?, 123456, 'CHENNAI', 'MO', ?, 'RAVI KUMAR', 'Return')",
          {db::DateTime::date(2025, 3, 12), db::DateTime::date(2025, 3, 11)});
    Open("MNU_RETURN_ENTRY", [&](nondelivery::frmNonDel& f) {
        driver.click("cmdEdit");
        // The picker takes a time, so the calendar day is turned into its midnight.
        driver.setDate("dtpfraDate", std::chrono::local_seconds{std::chrono::local_days{kWednesday}});
        driver.press(ui::key::Return);
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "return-find-frame.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(Focused(), "txtfraCNo");
    });
}

TEST_F(NonDelStation, TheEntryScreensFindFrameShowsItsBranchComboAndGridWithNoCaptionCut) {
    Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
          "FromAddr1, RemainderNo, Status) VALUES (101, ?, 123456, 'CHENNAI', 'MO', ?, 'RAVI KUMAR', 2, 'Remainder')",
          {db::DateTime::date(2025, 3, 12), db::DateTime::date(2025, 3, 11)});
    // This screen is a form type of its own, so its type and name are given here, where Open hands
    // over frmNonDel.
    OpenScreen<nondelivery::frmNormalNonDel>("MNU_REMAINDER_ENTRY", "frmNormalNonDel",
                                             [&](nondelivery::frmNormalNonDel& f) {
        driver.click("cmdEdit");
        driver.setDate("dtpfraDate", std::chrono::local_seconds{std::chrono::local_days{kWednesday}});
        // The date's Enter is followed by two more, and the focus ends on the branch combo, the
        // control this picture is about.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "reminder-find-frame.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(Focused(), "cboBCode");
    });
}

} // namespace
} // namespace despatchly::testing
