// The area-wise cumulative report, opened from the main window's menu: run
// sheet lines per area and manifest lines per status, on screen and on paper.

#include "reports/runsheet/frm_run_area_cum_rpt.h"

#include "platform/gfx/print_error.h"
#include "platform/ui/keys.h"
#include "report_station.h"

#include <gtest/gtest.h>

#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::ReportStation;

// Both menu items open the one form named by kForm. The item decides the kind: the run sheet kind
// shows the area list, the manifest kind hides it, so its focus path is one Enter shorter.
constexpr const char* kRunsheetItem = "mnuRunsheetCumulativeArea";
constexpr const char* kManifestItem = "mnuManifestCumulativeRpt";
constexpr const char* kForm = "frmRunAreaCumRpt";

// googletest builds a new fixture object for each test, so the station is set up anew each time.
// Within one test, rows, messages and the driver's state carry over from one opened screen to the
// next.
class AreaReportTest : public ::testing::Test, public ReportStation {
protected:
    // The cast is unchecked, so kForm has to name the form class that the scripts expect. A script
    // runs on the open screen, and the reference it gets should not be kept after it returns.
    void open(const char* item, const std::function<void(frmRunAreaCumRpt&)>& script) {
        openFromMenu(item, kForm, [&](ui::Form& form) { script(static_cast<frmRunAreaCumRpt&>(form)); });
    }

    // Copies the heading row and the blank rows too, so comparing the result with a literal also
    // catches a row too many, a missing spacer or a wrong order.
    static std::vector<std::vector<std::string>> gridOf(const ui::FlexGrid& grid) {
        std::vector<std::vector<std::string>> cells;
        for (int r = 0; r < grid.rows(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < grid.cols(); ++c) row.push_back(grid.textMatrix(r, c));
            cells.push_back(row);
        }
        return cells;
    }

    // Enter in the picker, then (run sheet kind) Enter in the area list
    // with `area` typed, then Show.
    void showFor(const std::string& area = "") {
        // The order matters because keys go to whichever control has the focus. Enter in the
        // picker moves the run sheet kind to the area list, where the text is typed. The manifest
        // kind goes straight to Show, so the second Enter is skipped there and callers leave
        // `area` empty.
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        if (!area.empty()) driver.type(area);
        if (driver.focusedName() == "cboAreaName") driver.press(ui::key::Return);
        driver.click("cmdShow");
    }

    // Offset from Today() by d - 14: day(14) is Today() itself, day(13) the day before, day(15)
    // the day after and day(20) six days later.
    local_days day(int d) const { return Today() + days{d - 14}; }
};

using Grid = std::vector<std::vector<std::string>>;
const std::vector<std::string> kRunsheetHeadings = {"Serial No", "  AreaCode", "  Total Documents"};

TEST_F(AreaReportTest, RunSheetKindCountsTheDaysLinesPerAreaOrForOneArea) {
    // Added as B07, A01, A02, while the list and the grid are expected as A01, A02, B07, so the
    // order must come from the report and not from the order of entry.
    addRunsheetLines(Today(), "B07", 3);
    addRunsheetLines(Today(), "A01", 2);
    addRunsheetLines(Today(), "A02", 1);
    // Neighbouring days use areas that also have lines today. If the date condition slipped, A01
    // would show 7 instead of 2, and A02 would show 5 instead of 1.
    addRunsheetLines(day(13), "A01", 5);
    addRunsheetLines(day(15), "A02", 4);  // the area shown alone, the day after
    open(kRunsheetItem, [&](frmRunAreaCumRpt& screen) {
        EXPECT_EQ(screen.caption(), "RunSheet Cumulative Report - Areawise");
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_FALSE(screen.msgGrid.visible());
        EXPECT_TRUE(screen.cboAreaName.visible());
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cmdPrint.enabled());

        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboAreaName");
        // Three areas of the day plus a blank entry at the top. Leaving that blank entry chosen is
        // what asks for all areas.
        EXPECT_EQ(screen.cboAreaName.listCount(), 4);
        EXPECT_EQ(screen.cboAreaName.list(0), "");
        EXPECT_EQ(screen.cboAreaName.list(3), "B07");
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdShow.enabled());
        EXPECT_TRUE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_TRUE(screen.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        // Headings, one numbered row per area, two blank rows, then the total of 2 + 1 + 3 = 6.
        const Grid all = {kRunsheetHeadings,   {"1", "A01", "2"}, {"2", "A02", "1"}, {"3", "B07", "3"},
                          {"", "", ""},        {"", "", ""},       {"", "Total", "6"}};
        EXPECT_EQ(gridOf(screen.msgGrid), all);
        EXPECT_EQ(screen.msgGrid.colWidth(0), 1200);
        EXPECT_EQ(screen.msgGrid.colWidth(1), 2600);
        EXPECT_EQ(screen.msgGrid.colWidth(2), 2500);

        // Esc hides the grid and goes back to the date; one area chosen.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        showFor("A02");
        // The total follows the chosen area: 1, neither the day's 6 nor the 5 that A02 has when
        // the next day is added.
        const Grid one = {kRunsheetHeadings, {"1", "A02", "1"}, {"", "", ""}, {"", "", ""}, {"", "Total", "1"}};
        EXPECT_EQ(gridOf(screen.msgGrid), one);

        // "!" in the list goes back to the date; Esc there closes.
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        // No Enter follows: typing the character alone has to move the focus.
        driver.type("!");
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.visible());
    });
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(AreaReportTest, ManifestKindCountsTheDaysLinesPerStatusBelowAnEmptyRow) {
    addManifestLines(Today(), "OK", 3);
    addManifestLines(Today(), "MISROUTE", 2);
    // SHORT occurs only on the next day, so it must not get a row at all. The other two stray sets
    // share a status with today and would raise OK to 4 or MISROUTE to 8.
    addManifestLines(day(15), "SHORT", 4);
    addManifestLines(day(15), "OK", 1);  // a status of the day on another day
    addManifestLines(day(13), "MISROUTE", 6);
    open(kManifestItem, [&](frmRunAreaCumRpt& screen) {
        EXPECT_FALSE(screen.cboAreaName.visible());
        EXPECT_FALSE(screen.lblArea.visible());
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdShow.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // Unlike the run sheet kind, a blank row follows the headings, the serial column stays
        // empty and one blank row, not two, stands before the total. The statuses come out as
        // MISROUTE, OK although OK was added first.
        const Grid expected = {{"Serial No", "  Status", "  Total Documents"},
                               {"", "", ""},
                               {"", "    MISROUTE", "2"},
                               {"", "    OK", "3"},
                               {"", "", ""},
                               {"", "Total", "5"}};
        EXPECT_EQ(gridOf(screen.msgGrid), expected);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
    });
}

TEST_F(AreaReportTest, NoRecordsSendsThePickerBackToTodayAndFocusesTheGrid) {
    // The two kinds differ in what a fruitless Show leaves behind. The run sheet grid keeps the
    // rows of the last successful showing, while the manifest grid is back to its headings and one
    // blank row.
    struct Case {
        const char* item;
        Grid gridAfter;
    };
    const Case cases[] = {
        {kRunsheetItem, {kRunsheetHeadings, {"1", "A01", "2"}, {"", "", ""}, {"", "", ""}, {"", "Total", "2"}}},
        {kManifestItem, {{"Serial No", "  Status", "  Total Documents"}, {"", "", ""}}},
    };
    addRunsheetLines(Today(), "A01", 2);
    addManifestLines(Today(), "OK", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        open(c.item, [&](frmRunAreaCumRpt& screen) {
            // A successful showing for today comes first. Without it there would be no old rows,
            // and the grid checks below could not tell a kept grid from a cleared one.
            showFor();
            driver.focus("dtpDate");
            driver.setDate("dtpDate", At(day(20)));
            driver.press(ui::key::Return);
            if (driver.focusedName() == "cboAreaName") {
                // A day without lines gives an empty list, without even the blank entry that heads
                // a filled one.
                EXPECT_EQ(screen.cboAreaName.listCount(), 0);
                driver.press(ui::key::Return);
            }
            // Set before the click, because the message box comes up while the click is being
            // handled.
            driver.answerDefault();
            driver.click("cmdShow");
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, "Records not found");
            EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
            EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
            // The driver keeps messages across screens, so without this the count of 1 would not
            // hold for the second kind.
            driver.clearMessages();
            EXPECT_EQ(screen.dtpDate.date(), Today());
            EXPECT_EQ(driver.focusedName(), "msgGrid");
            EXPECT_TRUE(screen.msgGrid.visible());
            EXPECT_FALSE(screen.cmdPrint.enabled());
            EXPECT_EQ(gridOf(screen.msgGrid), c.gridAfter);
        });
    }
}

TEST_F(AreaReportTest, ThePickerTakesTodayAgainOnFocusAndKeepsToTheWorkingMonthAtTheMainOffice) {
    addRunsheetLines(local_days{year{2025} / 4 / 30}, "A01", 1);
    open(kRunsheetItem, [&](frmRunAreaCumRpt& screen) {
        driver.setDate("dtpDate", At(day(20)));
        // The picker has to lose the focus first, since it is the return to it that puts today's
        // date back.
        driver.focus("cmdExit");
        driver.focus("dtpDate");
        EXPECT_EQ(screen.dtpDate.date(), Today());

        // Set with the screen already open, so the limit has to be read when Enter is pressed.
        // With the April 2025 database, 31 March lies outside the month and becomes 30 April.
        common::gMainOffice = true;
        common::gMonthDatabase = "ZNPAPR25";
        driver.setDate("dtpDate", At(local_days{year{2025} / 3 / 31}));
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.dtpDate.date(), local_days(year{2025} / 4 / 30));
        // The first Enter only corrects the date: the focus stays and the list is not loaded. The
        // second accepts 30 April and lists the blank entry and A01, hence 2.
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_EQ(screen.cboAreaName.listCount(), 0);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboAreaName");
        EXPECT_EQ(screen.cboAreaName.listCount(), 2);
    });
    EXPECT_TRUE(driver.messages().empty());
}

} // namespace
} // namespace despatchly::reports
