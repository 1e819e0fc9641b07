// The COD screens in a real window: the run sheet screen with a run sheet
// taken up by New R.Sheet, and the three report screens with rows shown;
// every caption fits.

#include "cod_station.h"

#include "cod/frm_cod_cum_rpt.h"
#include "cod/frm_cod_daily_statement.h"
#include "cod/frm_cod_report.h"
#include "runsheet/entry/box_values.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Bound at namespace scope so that the application object is there before a test opens a window;
// Qt needs one before any widget is made.
const QApplication& kQt = QtTestApplication();

TEST_F(CodRunsheetTest, TheScreenWithResumedLinesCutsNoCaption) {
    AddLine("PC-1", 1111111111, Today(), 0, "D", 1, "", "COD", 1);
    AddLine("PC-1", 1111111112, Today(), 0, "D", 1, "", "COD", 2);
    OnScreen([&] {
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdNew");
        // Set by hand, as resuming lines gives no such message, so that the caption check also
        // measures the status line with text in it.
        screen().lblMessage.setCaption("Alreary Scanned : 1234567890 ........!");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(screen(), station.folders().root(), "cod-runsheet.png").isNull());
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_EQ(CaptionFaults(screen(), ScreenMetrics()), std::vector<std::string>{});
    });
}

// A report screen opened by its menu item, `show` run on it, then saved.
void Report(CodRunsheetTest& t, const char* item, const char* name, const char* file,
            const std::function<void(ui::Form&)>& show) {
    // Sets the clock to ten hours into Today() before the form opens, so a screen that starts from
    // the PC's date lands on the day the test's rows carry.
    t.driver.clock().setNow(runsheet::ToLocal(t.Today()) + std::chrono::hours(10));  // the PC's day
    t.FromMenu(item, name, [&](ui::Form& form) {
        // The rows are shown before the view is made, so both the picture and the caption check
        // see the filled screen.
        show(form);
        QtView view(t.app, t.driver);
        ASSERT_FALSE(view.screenshot(form, t.station.folders().root(), file).isNull());
        EXPECT_EQ(CaptionFaults(form, ScreenMetrics()), std::vector<std::string>{});
    });
}

// The run sheet's master row and its line are planted separately and belong together through
// number 4711 and the same date.
TEST_F(CodRunsheetTest, TheDailyStatementShowsItsDayAndCutsNoCaption) {
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, RunsheetMode) VALUES "
          "(4711, ?, 'ZNP', 'COD')",
          {Today()});
    AddLine("PC-1", 1111111111, Today(), 4711, "D", 1, "DE");
    // No WHERE is needed, as the line just added is the only one in the table.
    Month("UPDATE RunsheetDetails SET COD_AMOUNT = 250.5");
    Report(*this, "mnu_COD_Statement", "frmCODDailyStatement", "cod-daily-statement.png", [&](ui::Form&) {
        driver.focus("dtpRSTDate");
        driver.press(ui::key::Return);
        driver.pick("cboBranch", "ZNP");
        driver.click("cmdShow");
    });
}

TEST_F(CodRunsheetTest, TheConsignmentDetailsReportShowsTheMasterAndCutsNoCaption) {
    // Gives every row of the COD master the test's day, so that the report for that day has
    // something to show.
    common::gAdminConnection->execute("UPDATE TBL_PRO_COD_MASTER SET TRAN_DATE = ?", {Today()});
    Report(*this, "mnu_cod_rpt02", "frmCOD_Report", "cod-report.png", [&](ui::Form& form) {
        // The form arrives as a plain ui::Form. A cast to a reference throws if the menu item
        // opened another form, so a wrong screen fails the test at once.
        dynamic_cast<cod::frmCOD_Report&>(form).cboReport.setListIndex(0);
        driver.click("cmdShow");
    });
}

TEST_F(CodRunsheetTest, TheCodDrsReportShowsItsRowsAndCutsNoCaption) {
    // The line uses kNumber, a consignment the COD master also knows, so the report has both a run
    // sheet line and a master row to work from.
    AddLine("PC-1", kNumber, Today(), 4711, "D", 1, "DE");
    common::gAdminConnection->execute("UPDATE TBL_PRO_COD_MASTER SET TRAN_DATE = ?", {Today()});
    Report(*this, "mnu_cod_rpt03", "frmCOD_CumRpt", "cod-drs-report.png", [&](ui::Form& form) {
        // Process raises a message box, so its answer is queued first. It runs before Show, which
        // then lists the rows.
        driver.answerDefault();
        driver.click("cmdProcess");
        dynamic_cast<cod::frmCOD_CumRpt&>(form).cboReport.setListIndex(0);
        driver.click("cmdShow");
    });
}

} // namespace
} // namespace despatchly::testing
