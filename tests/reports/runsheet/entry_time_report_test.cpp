// The run sheet entry time report opened from the menu: the first and last
// entry times of each run sheet of a date, the empty date, and the printout
// of 45 run sheets a page on the recording printer at the station's
// settings.

#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "runsheet_rows.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::AddArea;
using testing::AddHeader;
using testing::AddTimedLine;
using testing::GridCells;
using testing::ReportStation;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kEntryTimeItem = "mnu_EntryTimeRpt";
constexpr const char* kEntryTimeForm = "frmRunShtTimeRpt";

using testing::blanks;

class EntryTimeReportTest : public ::testing::Test, public ReportStation {
protected:
    // Runs after the station is built. The phone number goes into the page head, and the two areas
    // are the ones the master knows; A09, used below, is left out of it on purpose.
    EntryTimeReportTest() {
        common::gMainBranchPhone = "0431-2400100";
        AddArea("A01", "Gandhi Nagar");
        AddArea("A02", "Railway Colony");
    }

    // Enters the date and shows; `then` runs on the shown screen.
    void show(local_days date, const std::function<void(ui::Form&)>& then) {
        // Enter in the date only moves on to Show; it is the click that fills the grid. A date
        // without run sheets raises its message within that click, so a test expecting it has to
        // set the answer before calling this.
        openFromMenu(kEntryTimeItem, kEntryTimeForm, [&](ui::Form& form) {
            EXPECT_EQ(driver.focusedName(), "dtpRunSheetDate");
            driver.setDate("dtpRunSheetDate", At(date));
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.click("cmdShow");
            then(form);
        });
    }

};

const std::vector<std::string> kEntryTimeCaptions = {"S.No",       "Dely.Area Name", "No. of Docs",
                                            "RunSheetNo", "Starting Time",  "Closing Time"};
// The grid ends in one empty row of six cells, which is also what stands alone under the captions
// when nothing is found.
const std::vector<std::string> kEntryTimeEmpty(6, "");

TEST_F(EntryTimeReportTest, EachRunsheetShowsTheTimesOfItsFirstAndLastLine) {
    AddHeader({Jan(14), 5, "A01", "7", "Scanner", 3});
    // Stored times come in several shapes. The grid shows 09:05:03 for this one, with the hour
    // padded and the last group dropped, and 14:20:09 for the one with a date in front.
    AddTimedLine(Jan(14), 5, "A01", 1, "Gandhi Nagar", "9:05:03:120");
    AddTimedLine(Jan(14), 5, "A01", 2, "Gandhi Nagar", "09:30:00:000");
    AddTimedLine(Jan(14), 5, "A01", 3, "Gandhi Nagar", "2025-01-14 14:20:09");
    // One document: its only line starts and closes it; no area name stored.
    AddHeader({Jan(14), 6, "A02", "7", "Scanner", 1});
    // The master has a name for A02, yet the grid shows an empty one: the name is taken from the
    // run sheet's line.
    AddTimedLine(Jan(14), 6, "A02", 1, "", "10:00:00:000");
    // Four documents but lines 1 and 2 only: the last line is the first.
    AddHeader({Jan(14), 7, "A01", "7", "Scanner", 4});
    AddTimedLine(Jan(14), 7, "A01", 1, "Gandhi Nagar Extension Colony", "11:11:11:000");
    AddTimedLine(Jan(14), 7, "A01", 2, "Gandhi Nagar Extension Colony", "11:12:00:000");
    // An area no master knows, and a run sheet without lines (the line of
    // its number in another area is not its own): left out.
    AddHeader({Jan(14), 8, "A09", "7", "Scanner", 1});
    AddTimedLine(Jan(14), 8, "A09", 1, "Nowhere", "12:00:00:000");
    AddHeader({Jan(14), 9, "A02", "7", "Scanner", 2});
    AddTimedLine(Jan(14), 9, "A01", 1, "Gandhi Nagar", "13:00:00:000");
    // Run sheets of the day before and after.
    for (const auto& [day, number] : {std::pair{Jan(13), 10}, std::pair{Jan(15), 11}}) {
        // Each has a full header and line under a known area, so only the date can keep it out of
        // the grid.
        AddHeader({day, number, "A01", "7", "Scanner", 1});
        AddTimedLine(day, number, "A01", 1, "Gandhi Nagar", "08:00:00:000");
    }
    show(Jan(14), [&](ui::Form& form) {
        EXPECT_EQ(driver.focusedName(), "msgRunSheet");
        EXPECT_TRUE(driver.control("cmdPrint").enabled());
        // Rows go by area code, then run sheet number: 5 and 7 of A01 come before 6 of A02. Serial
        // numbers are given to the rows shown, without gaps for those left out.
        EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgRunSheet")),
                  (Rows{kEntryTimeCaptions,
                        {"1", "Gandhi Nagar", "3", "5", "09:05:03", "14:20:09"},
                        {"2", "Gandhi Nagar Extension Colony", "4", "7", "11:11:11", "11:11:11"},
                        {"3", "", "1", "6", "10:00:00", "10:00:00"},
                        kEntryTimeEmpty}));
        driver.click("cmdPrint");
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    const std::vector<std::string>& page = printed[0];
    const std::string rule = "  " + std::string(67, '-');
    // The print shortens what the grid shows in full: the area name is cut to 20 characters,
    // giving "Gandhi Nagar Extensi". An empty name keeps its width, so the later columns stay in
    // line.
    const std::vector<std::string> expected = {
        "",
        "",
        "  " + blanks(60) + "Page No:   1",
        "",
        "  " + blanks(38) + "ZENPUR EXPRESS",
        "",
        "  " + blanks(42) + "ZENPUR",
        "  " + blanks(60) + "Phone No :0431-2400100",
        "",
        "  " + blanks(6) + "Runsheet Entry Time Report",
        "",
        "",
        "  Date : 14-Jan-2025",
        rule,
        "  S.No Area Name" + blanks(12) + "Doc Count RunSheet No    Start Time End Time",
        rule,
        "     1 Gandhi Nagar                 3              5 09:05:03   14:20:09",
        "     2 Gandhi Nagar Extensi         4              7 11:11:11   11:11:11",
        "     3                              1              6 10:00:00   10:00:00",
        rule,
        "  Print Out Time :  14-01-2025 10:00:00",
    };
    EXPECT_EQ(page, expected);
}

TEST_F(EntryTimeReportTest, ADateWithoutRunsheetsSaysSoAndPrintsNothing) {
    // A run sheet exists on the 13th while the 12th is asked for, so the message must depend on
    // the date and not on an empty table.
    AddHeader({Jan(13), 5, "A01", "7", "Scanner", 1});
    AddTimedLine(Jan(13), 5, "A01", 1, "Gandhi Nagar", "9:05:03:120");
    driver.answerDefault();
    show(Jan(12), [&](ui::Form& form) {
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Found..........!"});
        EXPECT_EQ(driver.focusedName(), "dtpRunSheetDate");
        EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgRunSheet")), (Rows{kEntryTimeCaptions, kEntryTimeEmpty}));
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        // Tries the way to Print by hand: with the button off, neither Enter in the grid nor a
        // click may raise a message or start a job.
        driver.focus("msgRunSheet");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(EntryTimeReportTest, PagesHold45RunsheetsAndBreakOnlyWhenAnotherFollows) {
    const std::string rule = "  " + std::string(67, '-');
    // Rows expected on each page. Exactly 45 must not bring an empty second page; 46 puts one row
    // on page 2, and 91 fills two pages and starts a third.
    for (const std::vector<int>& perPage : {std::vector<int>{45}, {45, 1}, {45, 45, 1}}) {
        int count = 0;
        for (int n : perPage) count += n;
        SCOPED_TRACE(count);
        // The rounds share one station, and run sheets left from the round before would fall on
        // the same date and be counted again.
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        for (int i = 1; i <= count; ++i) {
            AddHeader({Jan(14), 100 + i, "A01", "7", "Scanner", 1});
            AddTimedLine(Jan(14), 100 + i, "A01", 1, "Gandhi Nagar", "08:00:00:000");
        }
        // The printer keeps the jobs of earlier rounds, so the check is for one more job and not
        // for a fixed number.
        const std::size_t before = printer->jobs().size();
        show(Jan(14), [&](ui::Form&) {
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
        });
        ASSERT_EQ(printer->jobs().size(), before + 1);
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), perPage.size());
        int serial = 1;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const std::vector<std::string>& page = printed[p];
            // Sixteen lines of heading, the rows and a closing rule, plus the print time on the
            // last page only. A single page of 45 has 16 + 45 + 2 = 63 lines; with a page after
            // it, it has 62.
            ASSERT_EQ(page.size(), 16u + static_cast<std::size_t>(perPage[p]) + (p + 1 == printed.size() ? 2 : 1));
            EXPECT_EQ(page[2], "  " + blanks(60) + "Page No:   " + std::to_string(p + 1));
            // The serial number runs on over the pages, so page 2 starts at 46 with run sheet 146.
            // It is raised here with the row and must not be reset per page.
            for (int r = 0; r < perPage[p]; ++r, ++serial) {
                const std::string s = std::to_string(serial);
                const std::string no = std::to_string(100 + serial);
                // The fixed 12 blanks before the run sheet number are right only for three digits,
                // which holds here as the numbers run from 101 to at most 191. The serial is
                // padded to 4, as it grows from one digit to two.
                EXPECT_EQ(page[16 + static_cast<std::size_t>(r)], "  " + blanks(4 - static_cast<int>(s.size())) + s +
                                                                     " Gandhi Nagar" + blanks(9) + "        1" +
                                                                     blanks(12) + no + " 08:00:00   08:00:00");
            }
            EXPECT_EQ(page[16 + static_cast<std::size_t>(perPage[p])], rule);
        }
        EXPECT_EQ(printed.back().back(), "  Print Out Time :  14-01-2025 10:00:00");
    }
}

} // namespace
} // namespace despatchly::reports
