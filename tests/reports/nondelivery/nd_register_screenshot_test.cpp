// The non-delivery registers, misroute, count and period reports opened by
// their menu items in a real Qt window, as they open and with their grids
// filled, saved as screenshots.

#include "menu_screenshot.h"
#include "nd_month_station.h"

#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using testing::NDAction;
using testing::NDMonthStation;
using RegisterShot = testing::MenuShot<NDMonthStation>;
using RegisterKeys = ui::headless::Driver;

// The day the detailed actions are dated and the daily screens are mostly opened on. overTheMonth
// asks for 1 to 31 January, so this has to stay inside that month for the period reports to cover
// the same actions.
const auto kDay = NDMonthStation::Jan(15);

// The month's counted actions, and on the 15th actions of every status
// with long addresses, a forwarding destination and misrouted manifest
// lines.
void aMonth(NDMonthStation& s) {
    s.addMonth();
    // Runs on across the statuses, so the twelve actions carry reminder numbers 1 to 12.
    int reminder = 1;
    for (const char* status : {"Remainder", "Return", "Misroute", "Normal"})
        for (int i = 0; i < 3; ++i) {
            NDAction a;
            a.day = kDay;
            a.status = status;
            // Within each status the second action differs in destination and the third in branch,
            // so reports that group by either have two groups to show.
            a.destination = i == 1 ? "COIMBATORE" : "MADURAI";
            a.branch = i == 2 ? "B20" : "B10";
            a.remainderNo = reminder++;
            a.from[0] = "SRI VENKATESWARA TEXTILES";
            a.from[1] = "12 TEMPLE STREET";
            a.to[0] = "MAHALAKSHMI ENTERPRISES";
            a.to[2] = "NEAR BUS STAND";
            a.fDestination = "TIRUCHIRAPPALLI";
            // reminder has already moved on by this line, so the third actions get 550004, 550007,
            // 550010 and 550013, a number of their own per status. The first two repeat 70001 and
            // 70002 under each status.
            a.consignNo = i == 2 ? 550000 + reminder : 70001 + i;  // the third on no manifest line
            s.addAction(a);
        }
    s.addManifestLines(kDay, "MISROUTE", 4);
    // Dated the day before the actions, but with the branch and consignment number of each
    // status's first action, so the pending documents and the register have one consignment in
    // common.
    s.addPendingDoc(kDay - std::chrono::days{1}, "B10", "MDU", 70001);
}

// Builds the steps for a screen with one date: sets it, presses Enter `returns` times to move on
// from it, then clicks `button`. A null button leaves the screen as the last Enter left it.
std::function<void(RegisterKeys&)> onDate(const char* date, std::chrono::local_days day, int returns,
                                  const char* button) {
    // Captured by value because the function runs long after onDate has returned. The names are
    // kept as bare pointers, so callers must pass string literals or other text that lives as
    // long.
    return [=](RegisterKeys& driver) {
        driver.setDate(date, NDMonthStation::At(day));
        for (int i = 0; i < returns; ++i) driver.press(ui::key::Return);
        if (button) driver.click(button);
    };
}

// The same for a screen with a period: the first date is confirmed before the second is set, as a
// user would fill them.
std::function<void(RegisterKeys&)> overTheMonth(const char* from, const char* to, int lists) {
    return [=](RegisterKeys& driver) {
        driver.setDate(from, NDMonthStation::At(NDMonthStation::Jan(1)));
        driver.press(ui::key::Return);
        driver.setDate(to, NDMonthStation::At(NDMonthStation::Jan(31)));
        // The bound is inclusive: one Enter confirms the end date and one more passes each list.
        // With lists = 2 that is three presses, with lists = 0 still one.
        for (int i = 0; i <= lists; ++i) driver.press(ui::key::Return);
        driver.click("cmdShow");
    };
}

// Several menu items share a form, so a row is told apart by its item and its picture name, not by
// its form. Rows that click cmdReprint end at txtStartPageNo, the others at a grid. The number of
// Enters belongs to the screen and the button: the mismatch report takes two before cmdScreen but
// one before cmdReprint. The reason-wise report has no button to click and is shown for 10
// January, a day that gets its actions from addMonth alone.
const RegisterShot kRegisterShots[] = {
    {"MNU_REMAINDER_DAILY_REPORT", "frmDailyReport", "Daily Report", "reminder-daily-report", aMonth,
     "dtpDate", onDate("dtpDate", kDay, 1, "cmdScreen"), "msgScreen"},
    {"MNU_RETURN_DAILY_REPORT", "frmDailyReport", "Daily Report", "return-daily-report", aMonth, "dtpDate",
     onDate("dtpDate", kDay, 1, "cmdScreen"), "msgScreen"},
    {"MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", "Daily Report", "misroute-daily-report", aMonth,
     "dtpDate", onDate("dtpDate", kDay, 1, "cmdScreen"), "msgScreen"},
    {"MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", "Daily Report", "misroute-daily-reprint", aMonth,
     "dtpDate", onDate("dtpDate", kDay, 1, "cmdReprint"), "txtStartPageNo"},
    {"mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", "Non Delivery Mismatch Report",
     "nd-pending-mismatch-report", aMonth, "dtpDate", onDate("dtpDate", kDay, 2, "cmdScreen"), "msgScreen"},
    {"mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", "Non Delivery Mismatch Report",
     "nd-pending-mismatch-reprint", aMonth, "dtpDate", onDate("dtpDate", kDay, 1, "cmdReprint"), "txtStartPageNo"},
    {"mnu_ManifestVsND_Report", "frmMisrouteReport", "Misroute Report", "misroute-manifest-report", aMonth,
     "dtpDate", onDate("dtpDate", kDay, 1, "cmdShow"), "msgMisroute"},
    {"mnu_NDVsManifest_Report", "frmMisrouteReport", "Misroute Report", "misroute-entries-report", aMonth, "dtpDate",
     onDate("dtpDate", kDay, 1, "cmdShow"), "msgMisroute"},
    {"mnu_NDVsManifest_Report", "frmMisrouteReport", "Misroute Report", "misroute-entries-reprint", aMonth,
     "dtpDate", onDate("dtpDate", kDay, 1, "cmdReprint"), "txtStartPageNo"},
    {"MNU_ND_TOTAL_REPORT", "frmNDReport", "DateWise Non Delivery  Report", "nd-totals-report", aMonth,
     "dtpFromDate", overTheMonth("dtpFromDate", "dtpToDate", 1), "msgGrid"},
    {"mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", "Non Delivery Reason Wise Report",
     "nd-reason-wise-report", aMonth, "dtpNonDelDate", onDate("dtpNonDelDate", NDMonthStation::Jan(10), 3, nullptr),
     "MsgReason"},
    {"mnu_NDBranchwiseReport", "frmNDBranchReport", "DateWise Non Delivery  Report", "nd-branch-wise-report",
     aMonth, "dtpFromDate", overTheMonth("dtpFromDate", "dtpToDate", 0), "msgGrid"},
    {"mnu_ND_Retrun_Report", "frmNDReturnReport", "Date Wise Non Delivery Return Docs. Report", "nd-return-report",
     aMonth, "dtpFromDate", onDate("dtpFromDate", kDay, 1, "cmdShow"), "msgGrid"},
    {"mnu_NonDel_Misroute_Report", "frmNDReturnReport", "Date Wise Non Delivery Misroute Docs. Report",
     "nd-misroute-report", aMonth, "dtpFromDate", onDate("dtpFromDate", kDay, 1, "cmdShow"), "msgGrid"},
    {"mnuNDCumRpt", "frmNonDelCumRpt", "Non Delivery  Cumulative Report", "nd-cumulative-report", aMonth,
     "dtpNDDate", onDate("dtpNDDate", kDay, 2, "cmdShow"), "msgRunsheet"},
    {"mnuNonDeliveryReportReasonwise", "frmNonDelReport", "Non Delivery Report", "nd-period-reason-wise", aMonth,
     "DTPFrom", overTheMonth("DTPFrom", "DTPTo", 2), "msgArea"},
    {"mnuNonDeliveryReportBranchwise", "frmNonDelReport", "Non Delivery Report", "nd-period-branch-wise", aMonth,
     "DTPFrom", overTheMonth("DTPFrom", "DTPTo", 2), "msgArea"},
    {"mnuNonDeliveryReportConsignmentwise", "frmNonDelReport", "Non Delivery Report", "nd-period-consignment-wise",
     aMonth, "DTPFrom", overTheMonth("DTPFrom", "DTPTo", 2), "msgArea"},
};

class NDRegisterScreenshot : public ::testing::TestWithParam<RegisterShot> {};

TEST_P(NDRegisterScreenshot, OpensAtItsFirstBoxAndShowsItsRows) { testing::ExpectMenuScreenshot(GetParam()); }

// A new row in the table becomes a test of its own. googletest requires the names within a suite
// to be unique, so rows that share an item and a form still need different names from ShotName.
INSTANTIATE_TEST_SUITE_P(EachScreen, NDRegisterScreenshot, ::testing::ValuesIn(kRegisterShots), testing::ShotName());

} // namespace
} // namespace despatchly::reports
