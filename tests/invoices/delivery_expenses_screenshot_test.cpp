// The delivery expenses reports opened by their menu items in a real Qt
// window (the offscreen platform under the test runner), their grids filled,
// saved as screenshots.

#include "report_station.h"

#include "invoices/frm_delivery_expenses_cum_rpt.h"
#include "invoices/frm_delivery_expenses_rpt.h"
#include "invoices/frm_delvy_exp_invoice.h"
#include "invoices/invoice_screens.h"
#include "platform/db/connection.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/keys.h"
#include "shell/menu_commands.h"
#include "support/qt_view.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace despatchly::invoices {
namespace {

// The fixture seeds a rate, two cities and four incoming consignments, and its helpers do the
// driving: shoot opens a form and takes its picture, showIncoming walks a form to Show,
// datesFitWhole measures the date boxes. No picture is compared with an earlier one; the tests
// judge the title, the date widths, the focus and a row count.
class ExpenseScreenshot : public ::testing::Test, public testing::ReportStation {
protected:
    ExpenseScreenshot() {
        // Qt needs its application object before the first widget, so this comes ahead of anything
        // that could build a window.
        testing::QtTestApplication();
        RegisterInvoiceScreens();
        auto admin = station.openAdmin();
        admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)", {db::DateTime::date(2017, 7, 1)});
        common::gMainConnection->execute(
            "INSERT INTO CityMaster (CityCode, CityName, Region) VALUES ('MAA', 'Chennai', 'ARANI'), "
            "('BLR', 'Bangalore', 'KARNATAKA')");
        const db::DateTime today = db::DateTime::date(2025, 1, 14);
        // Odd numbers come from MAA and even ones from BLR: i = 2 gives consignment 1002 from BLR
        // at 1.6 kg. No test here sets the date pickers, so the rows show only while the period a
        // form opens with takes in this day.
        for (int i = 1; i <= 4; ++i)
            common::gMainConnection->execute(
                "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
                "SerialNo) VALUES (?, 11, ?, 'ZNP', ?, ?, ?)",
                {today, 0.8 * i, i % 2 ? "MAA" : "BLR", 1000 + i, i});
    }

    // Opens the menu item, runs `fill` in the real window, saves it.
    template <typename Screen>
    void shoot(const char* item, const char* form, const char* file, const std::string& title,
               const std::function<void(Screen&)>& fill) {
        qtui::QtFrontEnd frontEnd(app);
        QImage shot;
        // The timer is armed before the menu command because it can fire only once an event loop
        // runs, which happens while RunMenuCommand has the form open. The lambda holds locals of
        // shoot by reference, so it has to finish before shoot returns.
        QTimer::singleShot(0, [&] {
            // The cast is unchecked: the form name passed in must belong to the class given as
            // Screen.
            auto& screen = static_cast<Screen&>(*app.findForm(form));
            fill(screen);
            // Pending events are handled here, so that what fill changed is laid out and painted
            // before the grab.
            QTest::qWait(50);
            QMainWindow* window = frontEnd.windowOf(screen)->window();
            shot = window->grab().toImage();
            shot.save(QDir::current().filePath(file), "PNG");
            EXPECT_EQ(window->windowTitle(), QString::fromStdString(title));
            for (const char* picker : {"dtpFromDate", "dtpToDate"}) datesFitWhole(*window, picker);
            // Unloading comes last because the grab, the title and the date boxes all need the
            // live window.
            screen.unload();
        });
        shell::RunMenuCommand(screens, item);
        // The image is still null if the lambda never ran, so a menu item that opens nothing fails
        // here.
        ASSERT_FALSE(shot.isNull());
    }

    // The date a picker shows fits its box, none of its digits cut.
    static void datesFitWhole(const QMainWindow& window, const char* picker) {
        const auto* box = window.findChild<QWidget*>(picker);
        const auto* edit = box ? box->findChild<QLineEdit*>() : nullptr;
        // An ASSERT leaves only this function, so after a missing picker the lambda in shoot still
        // goes on to unload the form.
        ASSERT_NE(edit, nullptr) << picker;
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        constexpr int kTextMargin = 2;  // a line edit's own inset on each side
        // Both sides lose the frame and the margin: with a frame of 1 pixel, 2 * (1 + 2) = 6
        // pixels go, and a box 100 wide has 94 left for the date.
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()),
                  edit->width() - 2 * (frame + kTextMargin))
            << picker << " shows " << edit->text().toStdString();
    }

    // The Enter chain for every incoming station, then Show.
    template <typename Screen>
    void showIncoming(Screen& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        // The type has to be set before the next Enter, which reads it to go on to the region; the
        // region itself stays as the form has it.
        screen.cboType.setText("Incoming");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.click("chkSelect");
        // Clicking the check box takes the focus away from the list, so it is put back before
        // Enter continues the chain.
        driver.focus("lstDestn");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
    }
};

TEST_F(ExpenseScreenshot, TheReportShowsItsChoicesStationsAndCharges) {
    std::string focused;
    shoot<frmDeliveryExpensesRpt>("mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt", "delivery-expenses-report.png",
                                  "Delivery Expenses Report", [&](frmDeliveryExpensesRpt& screen) {
                                      showIncoming(screen);
                                      // The focus is noted while the form is open, since shoot has
                                      // unloaded it by the time the expectation runs.
                                      focused = driver.focusedName();
                                  });
    EXPECT_EQ(focused, "msgGrid");
}

// The posting frame over the grid as it stands while the rows are posted:
// its caption, the wait label and the status bar's panel.
TEST_F(ExpenseScreenshot, ThePostingFrameShowsItsProgressInTheStatusBar) {
    shoot<frmDeliveryExpensesRpt>("mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt",
                                  "delivery-expenses-posting.png", "Delivery Expenses Report",
                                  [&](frmDeliveryExpensesRpt& screen) {
                                      showIncoming(screen);
                                      // The frame and the panel text are set by hand and no
                                      // posting is run, so the picture holds still; BLR 1002 is
                                      // one of the seeded consignments.
                                      screen.fraUpdate.setVisible(true);
                                      screen.StatusBar1.setPanelText(1, "RO Accounts - BLR 1002");
                                  });
}

TEST_F(ExpenseScreenshot, TheCumulativeReportShowsItsCitiesAndTotals) {
    std::string focused;
    shoot<frmDeliveryExpensesCumRpt>("mnu_delivery_cum_rpt", "frmDeliveryExpensesCumRpt",
                                     "delivery-expenses-cumulative.png", "Delivery Expenses Cumulative Report",
                                     [&](frmDeliveryExpensesCumRpt&) {
                                         driver.focus("dtpFromDate");
                                         driver.press(ui::key::Return);
                                         driver.press(ui::key::Return);
                                         // This form has no delivery type; Process takes that
                                         // place in the chain, and a single Enter in the city list
                                         // is enough before Show.
                                         driver.click("cmdProcess");
                                         driver.press(ui::key::Return);
                                         driver.click("chkSelect");
                                         driver.focus("lstDestn");
                                         driver.press(ui::key::Return);
                                         driver.click("cmdShow");
                                         focused = driver.focusedName();
                                     });
    EXPECT_EQ(focused, "msgGrid");
}

TEST_F(ExpenseScreenshot, TheInvoiceScreenShowsItsChoicesAndTheRowGrid) {
    common::gDrsPrefix = "DZNP";
    const db::DateTime today = db::DateTime::date(2025, 1, 14);
    // The lightest row weighs 0.7 kg, above the half kilogram an origin needs to be listed, so
    // both origins are offered and all six rows are expected. The four Run_Manifest rows of the
    // fixture do not count, as this screen lists runsheet lines.
    for (int i = 1; i <= 6; ++i)
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ReasonCode, Weight, "
            "NoOfPcs) VALUES (41, ?, ?, ?, 'DE', ?, 1)",
            {today, i % 2 ? "MAA" : "BLR", 3000 + i, 0.7 * i});
    std::string focused;
    int rows = 0;
    shoot<frmDelvyExpInvoice>("mnu_delvy_Inv_generate", "frmDelvyExpInvoice", "delivery-expense-invoice.png",
                              "Delivery Expenses Invoice Generate", [&](frmDelvyExpInvoice& screen) {
                                  showIncoming(screen);
                                  focused = driver.focusedName();
                                  rows = screen.GridRowCount;
                              });
    // The invoice screen leaves the focus on Show, where the two reports move it to their grid.
    EXPECT_EQ(focused, "cmdShow");
    EXPECT_EQ(rows, 6);
}

} // namespace
} // namespace despatchly::invoices
