// The destination-wise letter prints in a real window, saved as
// screenshots: their fields, the destinations with their marks, no caption
// cut.

#include "nd_letter_station.h"

#include "nondelivery/letters/frm_destination_wise.h"
#include "shell/menu_commands.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Midnight at the start of the given day in January 2025, the month of the rows added below.
std::chrono::local_seconds January(unsigned d) {
    using namespace std::chrono;
    // The month is written with its full namespace because this function has the same name and
    // would hide it.
    return local_seconds{local_days{year_month_day{year{2025}, std::chrono::January, day{d}}}};
}

TEST_F(NdLetterStation, TheExcludingScreenShowsItsDestinationsAndMarks) {
    // The two rows fall on the same day with different destinations, so the list has one line to
    // mark and one to leave.
    Add({.reference = 100241, .ndDate = "2025-01-10"});
    Add({.reference = 100242, .ndDate = "2025-01-10", .consignNo = 334455, .destination = "MADURAI"});
    shell::RunMenuCommand(screens, "mnuExcludingDesrtnWise");
    // This screen is not modal: the menu command returns with it loaded, and the test unloads it
    // at the end.
    ui::Form* f = screens.loaded("frmNonDeliveryDestnWise");
    ASSERT_NE(f, nullptr);
    driver.click("CmdNew");
    driver.setDate("DtpDate", January(10));
    driver.press(ui::key::Return);
    driver.pick("cboStatus", std::string("Remainder"));
    driver.press(ui::key::Return);
    driver.pick("lstDestination", std::string("MADURAI"));
    QtView view(app, driver);
    ASSERT_FALSE(view.screenshot(*f, station.folders().root(), "destination-wise-excluding.png").isNull());
    EXPECT_EQ(CaptionFaults(*f, ScreenMetrics()), std::vector<std::string>{});
    f->unload();
}

TEST_F(NdLetterStation, TheMisrouteOriginWiseScreenShowsItsFields) {
    Add({.reference = 100235, .ndDate = "2025-01-12", .status = "Misroute", .remainderNo = 0,
         .fDestination = "MADURAI"});
    // Set up before the menu command, because the screen is modal and the command returns only
    // once it is closed. The unload at the end of the handler is what lets the test go on.
    driver.onModal("frmNonDelDestnWise", [&](ui::Form& f) {
        driver.click("cmdNew");
        driver.setDate("dtpDate", January(12));
        driver.press(ui::key::Return);
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(f, station.folders().root(), "misroute-origin-wise.png").isNull());
        EXPECT_EQ(CaptionFaults(f, ScreenMetrics()), std::vector<std::string>{});
        f.unload();
    });
    shell::RunMenuCommand(screens, "mnuMisDestnWise");
}

} // namespace
} // namespace despatchly::testing
