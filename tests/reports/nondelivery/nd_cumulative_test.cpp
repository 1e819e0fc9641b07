// The non-delivery cumulative report opened from the Non Delivery menu: the
// status list on Enter with the hold to the working month, the counts per
// destination on the grid, and the printout of 55 destinations a page.

#include "nd_month_station.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::GridCells;
using testing::NDMonthStation;
using Cells = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;

// Shared by `onDay` and by the working month test, which opens the screen itself because it has to
// check what the first Enter does.
constexpr const char* kCumulativeItem = "mnuNDCumRpt";
constexpr const char* kCumulativeForm = "frmNonDelCumRpt";
using testing::B;
using testing::kRule;
using testing::M;

// Puts in no actions by itself, so each test chooses its own: the month's ten, or a number of
// destinations that fills pages exactly.
struct NDCumulativeTest : ::testing::Test, NDMonthStation {
    // Opens the screen, confirms `day` with Enter and runs `script`.
    void onDay(local_days day, const std::function<void(ui::Form&)>& script) {
        openFromMenu(kCumulativeItem, kCumulativeForm, [&](ui::Form& form) {
            driver.setDate("dtpNDDate", At(day));
            // Enter looks up the day's statuses. On a day without actions it brings up a message,
            // so `onDay` is meant for days that have some.
            driver.press(ui::key::Return);
            script(form);
        });
    }
};

// The cumulativeHeader of page `pageNo` of the 10th of January.
Lines cumulativeHeader(int pageNo) {
    // The number is padded to three characters. The title's date is fixed, so this header fits
    // printouts of the 10th only.
    const std::string page = std::to_string(pageNo);
    // Centred in the laser style's 90 columns: 34.5 and 42 blanks.
    return {"",
            M + B(60) + "Page No " + B(3 - int(page.size())) + page,
            "",
            M + B(34) + "ZENPUR EXPRESS CARGOS",
            "",
            M + B(42) + "ZENPUR",
            "",
            M + "Non Delivery Cumulative Report as on 10-Jan-25",
            kRule,
            M + "SNo Origin" + B(15) + "No.of Docs",
            kRule};
}

// One data line of the printout. The serial is padded to 3, and destination, gap number and count
// make 33: for "COIMBATORE" and 2 the gap number is 20 - 10 + 1 + 12 - 1 = 22. A destination over
// 20 characters would break the sum's intent.
std::string line(int serial, const std::string& destination, int count) {
    const std::string s = std::to_string(serial), c = std::to_string(count);
    return M + B(3 - int(s.size())) + s + " " + destination + B(20 - int(destination.size()) + 1 + 12 - int(c.size())) +
           c;
}

// Ends level with the data lines: 4 + 13 letters + 20 gives 37, as does 3 + 1 + 33 in `line`. For
// 56 the gap number is 18.
std::string totalLine(int total) {
    const std::string t = std::to_string(total);
    return M + B(4) + "Total No Docs" + B(7 + 1 + 12 - int(t.size())) + t;
}

TEST_F(NDCumulativeTest, TheDayCountsEachDestinationForEveryStatusOrTheChosenOne) {
    addMonth();
    onDay(Jan(10), [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Non Delivery  Cumulative Report");
        auto& statuses = static_cast<ui::ComboBox&>(driver.control("cboDelType"));
        // The list is filled from the day's actions by the Enter in `onDay`.
        ASSERT_EQ(statuses.listCount(), 3);
        EXPECT_EQ(driver.focusedName(), "cboDelType");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        const auto& grid = form.get<ui::FlexGrid>("msgRunsheet");
        // The action without a destination gets a row of its own, and its empty name sorts first.
        // The counts make 1 + 2 + 2 + 2 = 7.
        EXPECT_EQ(GridCells(grid), (Cells{{"S No", "Origin", "No.of Docs"},
                                          {"1", "", "1"},
                                          {"2", "COIMBATORE", "2"},
                                          {"3", "MADURAI", "2"},
                                          {"4", "ZENPUR", "2"},
                                          {"", "Grand Total", "7"}}));
        EXPECT_EQ(driver.focusedName(), "msgRunsheet");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        Lines page = cumulativeHeader(1);
        for (const Lines more = {line(1, "", 1), line(2, "COIMBATORE", 2), line(3, "MADURAI", 2),
                                 line(4, "ZENPUR", 2), kRule, totalLine(7), kRule};
             const std::string& l : more)
            page.push_back(l);
        // Compares the complete set of pages, so an extra page would fail as well as a wrong line.
        EXPECT_EQ(pages(), std::vector<Lines>{page});

        // Of the seven actions three are returns, one for each of three destinations; COIMBATORE
        // drops out and the serials close up.
        driver.pick("cboDelType", "Return");
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(grid), (Cells{{"S No", "Origin", "No.of Docs"},
                                          {"1", "", "1"},
                                          {"2", "MADURAI", "1"},
                                          {"3", "ZENPUR", "1"},
                                          {"", "Grand Total", "3"}}));
        // A status no row of the day has.
        statuses.setText("Remainder");
        // The message comes up during the click on Show, so its answer is queued first.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        // The old rows are gone and one blank row is left under the captions.
        EXPECT_EQ(GridCells(grid), (Cells{{"S No", "Origin", "No.of Docs"}, {"", "", ""}}));
        EXPECT_EQ(driver.focusedName(), "dtpNDDate");
        // Print searches again with the same status and has a message of its own, worded
        // differently from the one of Show.
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"There is no record"});
    });
    // The job of the first printout; the refused Print added none.
    EXPECT_EQ(printer->jobs().size(), 1u);
}

TEST_F(NDCumulativeTest, FiftyFiveDestinationsFillAPageAndTheRuleAndHeaderFollowAtOnce) {
    struct Case {
        int destinations;
        std::vector<std::size_t> linesOnPages;  // data lines on each page
    };
    // A full page breaks at once, without looking whether more follows: 55 destinations give a
    // second page with just the header and the total. 56 put one line there, and 111 = 55 + 55 + 1
    // need a third page.
    const Case cases[] = {{55, {55, 0}}, {56, {55, 1}}, {111, {55, 55, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destinations);
        // The three cases share one fixture, so the destinations of the round before have to go
        // first.
        clearActions();
        for (int d = 0; d < c.destinations; ++d) {
            char name[16];
            // The zeros keep the report's order by name equal to the order of the numbers, which
            // the expected lines below rely on.
            std::snprintf(name, sizeof name, "CITY %03d", d + 1);
            add(Jan(10), "Normal", name, "B10", "DL");
        }
        onDay(Jan(10), [&](ui::Form&) { driver.click("cmdPrint"); });
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.linesOnPages.size());
        // Declared outside the page loop because the serials run on across pages: the second page
        // of 111 starts at 56.
        int serial = 1;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE(p + 1);
            Lines expected = cumulativeHeader(static_cast<int>(p) + 1);
            for (std::size_t i = 0; i < c.linesOnPages[p]; ++i, ++serial) {
                char name[16];
                std::snprintf(name, sizeof name, "CITY %03d", serial);
                expected.push_back(line(serial, name, 1));
            }
            // Any page but the last closes with a rule alone; the last has a rule, the total of
            // the whole report and another rule. With no data lines on the last page, its rule
            // follows directly on the header's.
            if (p + 1 < printed.size())
                expected.push_back(kRule);
            else
                for (const std::string& l : {kRule, totalLine(c.destinations), kRule}) expected.push_back(l);
            EXPECT_EQ(printed[p], expected);
        }
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    }
}

TEST_F(NDCumulativeTest, AWorkingMonthOfTheYearBeforeTakesTodaysDayClampedToTheMonth) {
    addMonth();
    struct Case {
        const char* monthDatabase;
        local_days today;
        local_days held;
    };
    // In the first case today's 15 exists in December and is kept. In the second the 31st does not
    // exist in November, so the date is held to the 30th.
    const Case cases[] = {
        {"ZNPDEC24", Jan(15), local_days{year{2024} / 12 / 15}},
        {"ZNPNOV24", Jan(31), local_days{year{2024} / 11 / 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monthDatabase);
        // The working month is read from this global, so it is set before the screen opens, as is
        // the clock.
        common::gMonthDatabase = c.monthDatabase;
        driver.clock().setNow(At(c.today) + hours(10));
        openFromMenu(kCumulativeItem, kCumulativeForm, [&](ui::Form& form) {
            // The 10th of January lies outside both working months, which makes the first Enter
            // replace it.
            driver.setDate("dtpNDDate", At(Jan(10)));
            driver.press(ui::key::Return);
            const auto& picker = form.get<ui::DatePicker>("dtpNDDate");
            EXPECT_EQ(picker.date(), c.held);
            // The focus stays on the picker, so the user sees the changed date and has to confirm
            // it.
            EXPECT_EQ(driver.focusedName(), "dtpNDDate");
            // The second Enter finds the date in the working month and goes
            // on to the status list: the month's database has no actions
            // that day.
            driver.answerDefault();
            driver.press(ui::key::Return);
            // The second Enter must leave the held date alone; only a date outside the working
            // month is replaced.
            EXPECT_EQ(picker.date(), c.held);
            EXPECT_EQ(takePrompts(), Lines{"There is No Record"});
            EXPECT_EQ(driver.focusedName(), "dtpNDDate");
        });
    }
}

TEST_F(NDCumulativeTest, PrinterFailuresGetTheNotConnectedMessageAndTheDescription) {
    addMonth();
    auto& failing = static_cast<testing::FailingPrinter&>(
        printers.add(std::make_unique<testing::FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    // Both numbers have to lead to the same two messages.
    for (int number : {482, 484}) {
        SCOPED_TRACE(number);
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", number);
        onDay(Jan(10), [&](ui::Form& form) {
            // One answer for each of the two messages, queued before the click.
            driver.answer(ui::MsgResult::Ok);
            driver.answer(ui::MsgResult::Ok);
            driver.click("cmdPrint");
            // Taking the prompts also clears them, so the second round starts from an empty list.
            // The order matters: the general message first, then the printer's own text.
            EXPECT_EQ(takePrompts(),
                      (Lines{"Printer Not Connected contact ur Administrator", failing.failure->what()}));
            EXPECT_TRUE(form.visible());
        });
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
