// The run sheet daily and monthly reports opened by their menu items in a
// real Qt window (the offscreen platform under the test runner), filled,
// saved as screenshots.

#include "platform/db/connection.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "runsheet_rows.h"
#include "shell/menu_commands.h"
#include "support/qt_view.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;

// One screen to photograph: the menu item and form to open, the window title expected, the
// picture's file name, the keys that fill the screen, and the control that should hold the focus
// afterwards.
struct Shot {
    const char* item;
    const char* form;
    const char* caption;
    const char* file;
    std::function<void(ui::headless::Driver&)> keys;
    const char* focused;
};

TEST(RunsheetReportScreenshot, TheDailyAndMonthlyScreensShowTheirFilledGrids) {
    testing::QtTestApplication();
    const local_days day = testing::ReportStation::Today();
    const Shot shots[] = {
        {"mnu_RunsheetDailyReport", "frmRunSheetDailyReport", "RunSheet Daily Report", "runsheet-daily-report.png",
         [](ui::headless::Driver& driver) { driver.press(ui::key::Return); }, "msgParticulars"},
        {"mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", "Runsheet Monthly Report.", "runsheet-monthly-report.png",
         [day](ui::headless::Driver& driver) {
             // The range starts on 11 January, which takes in the three filled days, 12 to 14
             // January.
             driver.setDate("dtpFromDate", testing::ReportStation::At(day - days{3}));
             driver.press(ui::key::Return);
             driver.press(ui::key::Return);
             driver.press(ui::key::Down);
             driver.press(ui::key::Return);
             driver.click("cmdShow");
         },
         "msgGrid"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.form);
        testing::ReportStation station;
        common::gStationCode = "TRZ";
        // Goes back from 14 to 12 January with 4, 5 and 6 lines, so the days show different
        // counts.
        for (int i = 0; i < 3; ++i) {
            testing::AddRunsheet(day - days{i}, 1, "ZNP-CITY");
            // The remainders mix the kinds of line: n = 0 gives sheet 1, N, BLR and RF, while n =
            // 1 gives sheet 2, D, TRZ and DE. Odd lines carry TRZ, the station code set above, and
            // even ones BLR.
            for (int n = 0; n < 4 + i; ++n)
                testing::AddLine({day - days{i}, n % 2 + 1, n % 3 ? "D" : "N", n % 2 ? "TRZ" : "BLR", 100 + n, 1,
                                  n % 3 ? "DE" : "RF"});
        }
        testing::AddAction(day, "Remainder", 1);
        // The front end is attached before the menu command so that the form gets a real window,
        // and being declared after the station it is destroyed before it.
        qtui::QtFrontEnd frontEnd(station.app);
        QImage shot;
        std::string focused;
        // The menu command below blocks while the screen is open, so the work is queued first and
        // runs from the event loop once the form is up. That is also why findForm can be
        // dereferenced here.
        QTimer::singleShot(0, [&] {
            ui::Form& screen = *station.app.findForm(s.form);
            s.keys(station.driver);
            // The focus is noted straight after the keys, before the wait lets further events run.
            focused = station.driver.focusedName();
            // Lets Qt handle pending events, so the filled grid is painted before the window is
            // grabbed.
            QTest::qWait(50);
            QMainWindow* window = frontEnd.windowOf(screen)->window();
            shot = window->grab().toImage();
            shot.save(QDir::current().filePath(s.file), "PNG");
            EXPECT_EQ(window->windowTitle().toStdString(), s.caption);
            // Closing the form ends the modal loop; without it the menu command would not return.
            screen.unload();
        });
        shell::RunMenuCommand(station.screens, s.item);
        // The picture stays null if the queued step did not run or grabbed nothing, and the test
        // then stops before the next screen.
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(focused, s.focused);
    }
}

TEST(RunsheetReportScreenshot, TheTimeSheetShowsItsBranchesInTheSpreadsheetGrid) {
    testing::QtTestApplication();
    testing::ReportStation station;
    const db::DateTime today = testing::DateOf(testing::ReportStation::Today());
    // Run sheet, line and local manifest are tied together by number: for i = 2, run sheet 1002 of
    // HSR holds consignment 80002, entered at 12:15, and the manifest for that consignment was
    // created at 02:40. The times are built by putting one digit into the text, so i has to stay
    // below 10.
    for (int i = 1; i <= 3; ++i) {
        const std::string branch = i == 1 ? "ZNP" : i == 2 ? "HSR" : "TRZ";
        common::gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) "
                                         "VALUES (?, ?, ?)",
                                         {1000 + i, today, branch});
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, EntryTime) "
            "VALUES (?, ?, 'BLR', ?, 1, ?)",
            {1000 + i, today, 80000 + i, "1" + std::to_string(i) + ":15:00:000"});
        common::gMainConnection->execute(
            "INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, CreateDate) "
            "VALUES (?, 'BLR', ?, ?, ?)",
            {today, 80000 + i, branch, *db::DateTime::parse("2025-01-14 0" + std::to_string(i) + ":40:00")});
    }
    qtui::QtFrontEnd frontEnd(station.app);
    QImage shot;
    QTimer::singleShot(0, [&] {
        ui::Form& screen = *station.app.findForm("frmTimeSheet");
        // Show is clicked without entering a date; the station's clock stands on the same day as
        // the rows above.
        station.driver.click("cmdShow");
        QTest::qWait(50);
        QMainWindow* window = frontEnd.windowOf(screen)->window();
        shot = window->grab().toImage();
        shot.save(QDir::current().filePath("time-sheet-report.png"), "PNG");
        EXPECT_EQ(window->windowTitle().toStdString(), "Runsheet - Time sheet Report");
        screen.unload();
    });
    shell::RunMenuCommand(station.screens, "mnu_Time_sheet");
    ASSERT_FALSE(shot.isNull());
}

// The heading over the grid names the column pairs (other origins and
// local) of the incoming, delivered, undelivered and percentage columns:
// each of its four groups stands over its pair at the screen's font.
TEST(RunsheetReportScreenshot, TheMonthlyHeadingsStandOverTheirColumnPairs) {
    testing::QtTestApplication();
    testing::ReportStation station;
    const testing::TextMetrics metrics = testing::ScreenMetrics();
    station.openFromMenu("mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", [&](ui::Form& form) {
        const auto& heading = form.get<ui::Label>("lblHeading");
        const auto& grid = form.get<ui::FlexGrid>("msgGrid");
        const std::string caption = heading.caption();
        std::vector<std::pair<double, double>> groups;  // each group's left and right edge
        // Groups are parted by two or more blanks, and a single blank stays inside a group. The
        // caption "  In  Out Now" would give "In" at 2 to 4 and "Out Now" at 6 to 13.
        for (std::size_t at = caption.find_first_not_of(' '); at != std::string::npos;) {
            std::size_t end = caption.find("  ", at);
            if (end == std::string::npos) end = caption.size();
            // An edge is the width of all the text before it, blanks included, because character
            // counts do not give positions in a proportional font.
            groups.emplace_back(heading.left() + metrics.width(heading.font(), caption.substr(0, at)),
                                heading.left() + metrics.width(heading.font(), caption.substr(0, end)));
            at = caption.find_first_not_of(' ', end);
        }
        // The loop below indexes four groups, so a different number has to stop here. The ASSERT
        // leaves just this script, and openFromMenu then closes the form.
        ASSERT_EQ(groups.size(), 4u);
        // Columns 0 to 2 stand before the pairs. Pair 0 is columns 3 and 4, and pair 3 is columns
        // 9 and 10.
        int pairLeft = grid.left() + grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2);
        for (int pair = 0; pair < 4; ++pair) {
            const int pairRight = pairLeft + grid.colWidth(3 + 2 * pair) + grid.colWidth(4 + 2 * pair);
            EXPECT_GE(groups[pair].first, pairLeft) << pair;
            EXPECT_LE(groups[pair].second, pairRight) << pair;
            // The pairs adjoin, so the right edge of one is the left edge of the next.
            pairLeft = pairRight;
        }
        form.unload();
    });
}

} // namespace
} // namespace despatchly::reports
