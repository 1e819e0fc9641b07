// The non-delivery daily report on paper: Print with its page headers,
// five-line actions and summary, Reprint's page count and page boxes, and the
// page-range print, all on the recording printer through the screen's
// buttons.

#include "nd_report_station.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::NDAction;
using testing::NDReportStation;
using testing::blanks;
using testing::kMargin;
using Pages = testing::ReportPages;


using testing::kNDDailyForm;
using testing::kNDDailyItem;
// The margin is part of the expected text because the recorded lines are compared whole, from
// their first character.
const std::string kDashes = kMargin + std::string(136, '-');
// The pieces add up to 136 characters, the width of the dashes, with BCode in the last five. The
// blanks inside the Consignor and Consignee literals count towards that sum.
const std::string kCaptions = kMargin + "S.No" + blanks(1) + "Ref.No" + blanks(2) + "Con.No" + blanks(7) +
                              "Destination" + blanks(5) + "B.Date" + blanks(6) + "Consignor " + blanks(17) +
                              "Consignee " + blanks(17) + "Reason" + blanks(1) + "Re.No" + blanks(1) + "Status" +
                              blanks(4) + "BCode";

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

struct NDDailyPrintTest : ::testing::Test, NDReportStation {
    // This overload hides the one of the station, so the call inside has to be qualified. It fixes
    // the menu item and the form for all tests below.
    void onDay(local_days day, const std::function<void()>& script) {
        NDReportStation::onDay(kNDDailyItem, kNDDailyForm, day, script);
    }
    void enter(const char* box, const std::string& text) { enterPage(box, text); }
    // For a day with actions only: after a printout the focus goes to cmdExit, while an empty day
    // sends it back to dtpDate. The pages returned are those of the latest printout.
    Pages printDay(local_days day) {
        onDay(day, [&] {
            driver.click("cmdPrint");
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        return reportPages();
    }
    // Reprint, then the range `first` to `last` printed.
    Pages reprint(local_days day, int first, int last) {
        // The start has to be entered first, because accepting it fills the end box with the page
        // limit, which the second entry then replaces. The range must lie within that limit, or
        // the focus never reaches the print button.
        onDay(day, [&] {
            driver.click("cmdReprint");
            enter("txtStartPageNo", std::to_string(first));
            enter("txtEndPageNo", std::to_string(last));
            EXPECT_EQ(driver.focusedName(), "cmdFraReprint");
            driver.click("cmdFraReprint");
            EXPECT_FALSE(driver.control("fraReprint").visible());
            EXPECT_EQ(driver.focusedName(), "dtpDate");
        });
        return reportPages();
    }
    // The page limit Reprint gives: what an accepted start page puts into
    // the end box.
    std::string limitOf(local_days day) {
        // Filled from inside the script, as the box is read while the screen is open. Nothing is
        // printed, and the day must have actions, since otherwise Reprint opens no frame.
        std::string limit;
        onDay(day, [&] {
            driver.click("cmdReprint");
            enter("txtStartPageNo", "1");
            limit = static_cast<ui::TextBox&>(driver.control("txtEndPageNo")).text();
        });
        return limit;
    }
};

// The header lines of page `pageNo` of the day 15-01-2025.
std::vector<std::string> header(int pageNo, bool captions) {
    // Ten lines, or twelve with the captions and their second rule. Tests rely on both numbers:
    // the first action stands at index 12, and index 10 is the first line below the header of a
    // page that holds only the summary.
    std::vector<std::string> lines = {"",
                                      "",
                                      kMargin + blanks(115) + "Page No: " + std::to_string(pageNo),
                                      kMargin + blanks(24) + "ZENPUR EXPRESS CARGOS",
                                      "",
                                      kMargin + blanks(31) + "ZENPUR",
                                      "",
                                      kMargin + blanks(22) + "NON DELIVERY DAILY REPORT",
                                      kMargin + "Date: 15-01-2025",
                                      kDashes};
    if (captions) lines.insert(lines.end(), {kCaptions, kDashes});
    return lines;
}

// Nine lines: five counts with an empty line between them and none after the last. The caller
// supplies all the counts, and nothing here checks that the parts add up to the total.
std::vector<std::string> summary(int total, int returns, int local, int reminders, int rest) {
    const auto line = [](const char* label, int count) {
        return kMargin + blanks(15) + label + " " + std::to_string(count);
    };
    return {line("Total Non Delivery   :", total), "", line("Return               :", returns),   "",
            line("Local Return         :", local), "", line("Remainder            :", reminders), "",
            line("Rest                 :", rest)};
}

// The five lines of a plain action of addActions.
std::vector<std::string> action(int serial, long long reference, const std::string& status = "Normal",
                                const std::string& reNo = "  -  ", const std::string& destination = "MADURAI") {
    // The serial is right-aligned to three characters, and the second number is the reference plus
    // 500000, so 100001 is followed by 600001. The destination is padded to 16, which for MADURAI
    // means 9 blanks, so a longer name than 16 does not fit this helper.
    std::string first = kMargin +
                        std::string(serial < 10    ? "  "
                                    : serial < 100 ? " "
                                                   : "") +
                        std::to_string(serial) + "  " + std::to_string(reference) + "  " +
                        std::to_string(500000 + reference) + "       " + destination +
                        blanks(16 - static_cast<int>(destination.size())) + "10-Jan-25   " + "SENDER" + blanks(21) +
                        "RECEIVER" + blanks(19) + "DL     " + reNo + " " + status;
    // The expected lines carry no trailing blanks, so a status or a field that ends in blanks is
    // cut here too.
    first.erase(first.find_last_not_of(' ') + 1);
    // The four empty lines stand for the address lines, which the plain actions leave blank. An
    // action takes five lines whether or not they are filled.
    return {first, "", "", "", ""};
}

// A page of `count` plain actions from serial `first`, as addActions gives
// them (references from 100001 in serial order).
std::vector<std::string> actionPage(int pageNo, int first, int count) {
    std::vector<std::string> lines = header(pageNo, true);
    // Serial and reference run in step, serial 13 having reference 100013. That holds only when
    // the actions were added in one unbroken run after the table was emptied.
    for (int s = first; s < first + count; ++s) append(lines, action(s, 100000 + s));
    return lines;
}

TEST_F(NDDailyPrintTest, TheDayOfTenActionsPrintsItsSummaryOnAPageOfItsOwn) {
    const local_days day = Jan(15);
    const std::vector<std::pair<const char*, int>> statuses = {
        {"Return", 0}, {"Return", 0}, {"Return", 0}, {"Remainder", 1}, {"Remainder", 2},
        {"Normal", 0}, {"Normal", 0}, {"Normal", 0}, {"Normal", 0},    {"Misroute", 0}};
    // The names bind to the elements themselves, so comparing the address of the status picks out
    // the first entry alone, although the two after it are Return as well.
    for (const auto& [status, reminder] : statuses) {
        NDAction a{day, status};
        a.remainderNo = reminder;
        // One return goes back to the station's own city.
        if (&status == &statuses.front().first) a.destination = "ZENPUR";
        addAction(a);
    }
    const Pages printed = printDay(day);
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM4");
    std::vector<std::string> page1 = header(1, true);
    int serial = 1;
    for (const auto& [status, reminder] : statuses) {
        // Padded to five characters like the dash form, so that the status after it keeps its
        // column.
        const std::string reNo = reminder == 0 ? "  -  " : std::to_string(reminder) + "    ";
        append(page1, action(serial, 100000 + serial, status, reNo, serial == 1 ? "ZENPUR" : "MADURAI"));
        ++serial;
    }
    // With 12 header lines, 50 lines of actions and these 3, the page stands at 65 lines. The nine
    // lines of the summary would make 74, more than the 73 of a page filled with twelve actions.
    append(page1, {"", kDashes, ""});
    std::vector<std::string> page2 = header(2, false);
    // The three returns split into two ordinary ones and the local one to ZENPUR. Two reminders
    // follow, and the rest is the four Normal actions plus the Misroute.
    append(page2, summary(10, 2, 1, 2, 5));
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], page1);
    EXPECT_EQ(printed[1], page2);
    // The first line of an action in its columns.
    EXPECT_EQ(printed[0][12],
              "    1  100001  600001       ZENPUR          10-Jan-25   SENDER                     RECEIVER"
              "                   DL       -   Return");
    // The fourth action starts after three blocks of five lines, at 12 + 15 = 27.
    EXPECT_EQ(printed[0][27],
              "    4  100004  600004       MADURAI         10-Jan-25   SENDER                     RECEIVER"
              "                   DL     1     Remainder");

    // Reprint from the list: the small window, the frame, a start page past
    // the limit refused, then pages 1 to 2 again.
    openFromMenu(kNDDailyItem, kNDDailyForm, [&](ui::Form& form) {
        driver.setDate("dtpDate", At(day));
        driver.press(ui::key::Return);
        driver.click("cmdScreen");
        EXPECT_EQ(form.width(), 11400);
        driver.click("cmdReprint");
        EXPECT_EQ(form.height(), 5745);
        EXPECT_EQ(form.width(), 7045);
        EXPECT_TRUE(driver.control("fraReprint").visible());
        EXPECT_FALSE(driver.control("cmdFraReprint").enabled());
        // The default answer is set before the entry that raises the prompt, since the prompt
        // comes up during that entry.
        driver.answerDefault();
        // The ten actions take two pages, so 3 is the first start page to be refused. The refusal
        // empties the box.
        enter("txtStartPageNo", "3");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Starting Page Exceeds the Total No. Of Pages."});
        EXPECT_EQ(static_cast<ui::TextBox&>(driver.control("txtStartPageNo")).text(), "");
        enter("txtStartPageNo", "1");
        EXPECT_EQ(static_cast<ui::TextBox&>(driver.control("txtEndPageNo")).text(), "2");
        // The end box already holds the limit 2. Return accepts it, and only then does the print
        // button become enabled.
        driver.press(ui::key::Return);
        EXPECT_TRUE(driver.control("cmdFraReprint").enabled());
        driver.click("cmdFraReprint");
        EXPECT_FALSE(driver.control("fraReprint").visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
    // A reprinted range closes a little differently from the full printout: the page of actions
    // loses the empty line after its last rule, and the summary page gains one right below its ten
    // header lines.
    page1.pop_back();
    page2.insert(page2.begin() + 10, "");
    EXPECT_EQ(reportPages(), (Pages{page1, page2}));
}

TEST_F(NDDailyPrintTest, TheSummaryStandsUnderTheLastActionsOrOnItsOwnPage) {
    struct Case {
        int actions;
        std::vector<std::vector<std::string>> pages;
    };
    // The closing under the last actions when they do not fill the page: an empty line, the rule
    // and, if asked for, another empty line.
    const auto closing = [](std::vector<std::string> page, bool third) {
        append(page, {"", kDashes});
        if (third) page.push_back("");
        return page;
    };
    // The actions added here are all Normal, so the whole total falls under Rest.
    const auto withSummary = [](std::vector<std::string> page, int total) {
        append(page, summary(total, 0, 0, 0, total));
        return page;
    };
    // After the twelfth action the rule follows at once, without the empty line before it: 12 + 60
    // + 1 = 73 lines.
    const auto fullPage = [](int pageNo, int first) {
        std::vector<std::string> page = actionPage(pageNo, first, 12);
        page.push_back(kDashes);
        return page;
    };
    // The counts sit on both sides of each change. Nine actions with closing and summary take 12 +
    // 45 + 3 + 9 = 69 lines and stay on one page, while ten push the summary to page 2. Twelve
    // fill a page, so the summary follows alone, and the thirteenth opens a second page of actions
    // that has room for it.
    const Case cases[] = {
        {1, {withSummary(closing(actionPage(1, 1, 1), true), 1)}},
        {9, {withSummary(closing(actionPage(1, 1, 9), true), 9)}},
        {10, {closing(actionPage(1, 1, 10), true), withSummary(header(2, false), 10)}},
        {12, {fullPage(1, 1), withSummary(header(2, false), 12)}},
        {13, {fullPage(1, 1), withSummary(closing(actionPage(2, 13, 1), true), 13)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        // Emptied for each case, so that serials and references start again at 1 and 100001, as
        // actionPage expects.
        clearActions();
        addActions(Jan(15), c.actions);
        EXPECT_EQ(printDay(Jan(15)), c.pages);
        // Each page of the report, a full one included, stands on its own
        // sheet.
        EXPECT_EQ(printer->jobs().back().pages.size(), c.pages.size());
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
    }
}

TEST_F(NDDailyPrintTest, EachAddressLinePrintsTheConsignorsAndTheConsigneesOwnLine) {
    NDAction addressed{Jan(15)};
    // Index 0 is the name on the first line of the action; indexes 1 to 3 fall on the three lines
    // below it. The gaps differ between the two parties, so a line that took its text from the
    // wrong party or index would show.
    addressed.from[1] = "2 NORTH STREET";
    addressed.from[3] = "SALEM";
    addressed.to[1] = "14 LAKE ROAD";
    addressed.to[2] = "ANNA NAGAR";
    addAction(addressed);
    const Pages pages = printDay(Jan(15));
    ASSERT_EQ(pages.size(), 1u);
    const std::size_t first = header(1, true).size();
    // Guards the slice below, which takes the three lines after the first and would otherwise run
    // past the end of the page.
    ASSERT_GT(pages[0].size(), first + 3);
    const std::string indent = kMargin + blanks(54);
    // The consignor starts after 54 blanks and the consignee 27 further on. 2 NORTH STREET has 14
    // characters, so 13 blanks follow it; the second line has no consignor text and gets all 27.
    // Trailing blanks are cut, so SALEM ends its line.
    EXPECT_EQ(Pages({{pages[0].begin() + static_cast<long>(first) + 1, pages[0].begin() + static_cast<long>(first) + 4}}),
              (Pages{{indent + "2 NORTH STREET" + blanks(13) + "14 LAKE ROAD", indent + blanks(27) + "ANNA NAGAR",
                      indent + "SALEM"}}));
}

// Each action prints its own booking date, whatever the one before it had;
// an empty one leaves its field blank.
TEST_F(NDDailyPrintTest, EachActionPrintsItsOwnBookingDate) {
    // The order covers a changed date, an empty one after a filled one, and a date that returns
    // after the gap. A date carried over from the action before would break the list.
    const std::optional<local_days> booked[] = {Jan(10), Jan(11), std::nullopt, Jan(11), Jan(10)};
    for (const std::optional<local_days>& day : booked) {
        NDAction action{Jan(15)};
        action.booked = day;
        addAction(action);
    }
    const Pages pages = printDay(Jan(15));
    ASSERT_EQ(pages.size(), 1u);
    const std::size_t first = header(1, true).size();
    std::vector<std::string> dates;
    for (std::size_t a = 0; a < std::size(booked); ++a) {
        const std::size_t line = first + 5 * a;
        ASSERT_GT(pages[0].size(), line);
        // The field starts at 44: a margin of 2, then 42 characters of serial, numbers and
        // destination. Ten characters take in the date of nine and the blank after it, so an empty
        // date reads as ten blanks.
        dates.push_back(pages[0][line].substr(44, 10));
    }
    EXPECT_EQ(dates, (std::vector<std::string>{"10-Jan-25 ", "11-Jan-25 ", blanks(10), "11-Jan-25 ", "10-Jan-25 "}));
}

// A consignor, a consignee or a destination wider than its field keeps its
// first characters, counted as characters where they lie beyond ASCII; a
// narrower one is padded to its field by characters too. The address lines
// under the first take the same cut.
TEST_F(NDDailyPrintTest, ATextKeepsTheFirstCharactersThatFitItsField) {
    struct Case {
        std::string text;
        std::string destination;  // in its field of 15 characters
        std::string address;      // in its field of 26
    };
    // In the fourth text the accented letter is the 26th character but takes two bytes in UTF-8,
    // so a cut at 26 bytes would split it. The last text fills the 26 exactly and stays whole, and
    // the three accented letters are padded by 12 and 23, not by fewer for their extra bytes.
    const Case cases[] = {
        {"SENDER", "SENDER" + blanks(9), "SENDER" + blanks(20)},
        {"\u00c9VORA-SUD TRADING COMPANY LIMITED", "\u00c9VORA-SUD TRADI", "\u00c9VORA-SUD TRADING COMPANY "},
        {"\u00c5\u00c4\u00d6", "\u00c5\u00c4\u00d6" + blanks(12), "\u00c5\u00c4\u00d6" + blanks(23)},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY\u00c9Z", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQRSTUVWXY\u00c9"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clearActions();
        NDAction action{Jan(15)};
        action.destination = c.text;
        action.from[0] = c.text;
        action.to[0] = c.text;
        action.to[1] = c.text;
        addAction(action);
        const Pages pages = printDay(Jan(15));
        ASSERT_EQ(pages.size(), 1u);
        const std::size_t first = header(1, true).size();
        ASSERT_GT(pages[0].size(), first + 1);
        // The blank after each field belongs to the layout and not to the field, so a text that
        // fills its field still stands apart from the next one.
        EXPECT_EQ(pages[0][first], kMargin + "  1  100001  600001       " + c.destination + " 10-Jan-25   " + c.address +
                                       " " + c.address + " DL     " + "  -   Normal");
        // Only the consignee has a second line, so it stands behind the 54 blanks and the empty
        // consignor field of 27. It is trimmed because a cut text may end in a blank, as the
        // second case does.
        EXPECT_EQ(pages[0][first + 1], kMargin + blanks(54 + 27) + testing::trimmed(c.address));
    }
}

// At the laser style the whole printout takes one size: the station's laser
// size while every page stands on its sheet at that size, the largest
// smaller one in half points at which every page does when one does not.
TEST_F(NDDailyPrintTest, TheLaserSizeIsTheLargestAtWhichEveryPageStandsOnItsSheet) {
    struct Case {
        int laserSize;
        int actions;
        double size;
    };
    // The fullest page decides, not the number of actions. Eight actions with their summary take
    // 64 lines and ten without it 65, so both reach 10.5 when the laser size is 12 and stay at 10
    // when it is 10. Nine with summary take 69 lines and get 9.5, while a full page of 73 gets 9.
    const Case cases[] = {{10, 8, 10}, {10, 9, 9.5}, {10, 10, 10}, {10, 11, 9.5}, {10, 12, 9},
                          {10, 25, 9}, {12, 8, 10.5}, {12, 9, 9.5}, {12, 10, 10.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.actions) + " actions at " + std::to_string(c.laserSize) + " points");
        // Set before the screen is opened and printed, as the size is a global of the station and
        // not an argument of the printout.
        common::gLaserFontSize = c.laserSize;
        clearActions();
        addActions(Jan(15), c.actions);
        printDay(Jan(15));
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), std::vector<std::string>{});
        // A set with one member also proves that no page or line was printed at a size of its own.
        EXPECT_EQ(testing::FontSizesOf(job), std::set<double>{c.size});
    }
}

TEST_F(NDDailyPrintTest, ADayWithoutActionsPrintsNothing) {
    // The default answer has to be in place before Print, which tells the empty day in a message
    // box.
    driver.answerDefault();
    onDay(Jan(16), [&] {
        driver.click("cmdPrint");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"There is No Entry in this date."}));
        EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(NDDailyPrintTest, ReprintLimitsThePagesToThoseOfTheFullPrintout) {
    // The limit counts a summary page of its own. A last page of up to nine actions has room for
    // the summary, one of ten to twelve does not: 21 = 12 + 9 gives 2 pages, 22 = 12 + 10 gives 3,
    // and 34 = 24 + 10 gives 4.
    const std::pair<int, const char*> cases[] = {{1, "1"},  {9, "1"},  {10, "2"}, {12, "2"}, {13, "2"},
                                                 {21, "2"}, {22, "3"}, {24, "3"}, {34, "4"}};
    for (const auto& [actions, limit] : cases) {
        SCOPED_TRACE(actions);
        clearActions();
        addActions(Jan(15), actions);
        EXPECT_EQ(limitOf(Jan(15)), limit);
    }
}

TEST_F(NDDailyPrintTest, ARangeReprintsThePagesOfTheFullPrintout) {
    struct Case {
        int actions;
        int first, last;
        std::vector<int> fullPages; // the pages of the full printout it repeats
        bool ownSummaryPage;        // then reprinted with the range's closing
    };
    // A range that takes in the last actions brings the summary along: with 34 actions page 3
    // holds the last ten, so asking for 3 to 3 prints page 4 too. With 40 actions the summary
    // stands under the four actions of page 4, and that page repeats unchanged.
    const Case cases[] = {
        {40, 2, 3, {2, 3}, false}, {40, 4, 4, {4}, false}, {34, 3, 3, {3, 4}, true},
        {34, 4, 4, {4}, true},     {36, 4, 4, {4}, true},  {36, 3, 4, {3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.actions) + ": " + std::to_string(c.first) + "-" + std::to_string(c.last));
        clearActions();
        addActions(Jan(15), c.actions);
        const local_days on = Jan(15);
        // Kept as a copy, because the reprint below makes a newer printout and reportPages then
        // gives that one.
        const Pages full = printDay(on);
        const Pages again = reprint(on, c.first, c.last);
        ASSERT_EQ(again.size(), c.fullPages.size());
        for (std::size_t i = 0; i < again.size(); ++i) {
            // The page numbers count from 1, the list from 0. The page is copied so that it can be
            // adapted to the closing of a range.
            std::vector<std::string> expected = full[static_cast<std::size_t>(c.fullPages[i] - 1)];
            const bool summaryPage = c.ownSummaryPage && c.fullPages[i] == 4;
            // Only the ten actions of page 3 out of 34 end with an empty line that the range
            // leaves out. With 36 actions page 3 is full and ends in its rule, so nothing is taken
            // off.
            const bool lastOfRows = c.ownSummaryPage && c.fullPages[i] == 3 && c.actions == 34;
            if (summaryPage) expected.insert(expected.begin() + 10, "");
            if (lastOfRows) expected.pop_back();
            EXPECT_EQ(again[i], expected) << "page " << c.fullPages[i];
        }
    }
}

TEST_F(NDDailyPrintTest, TheRangeOfTheTenActionsEndsWithTheSummaryPage) {
    addActions(Jan(15), 10);
    const Pages again = reprint(Jan(15), 1, 2);
    ASSERT_EQ(again.size(), 2u);
    std::vector<std::string> page1 = actionPage(1, 1, 10);
    append(page1, {"", kDashes});
    std::vector<std::string> page2 = header(2, false);
    // The empty line a range puts between the header and its summary, which the full printout does
    // not have.
    page2.push_back("");
    append(page2, summary(10, 0, 0, 0, 10));
    EXPECT_EQ(again[0], page1);
    EXPECT_EQ(again[1], page2);
}

TEST_F(NDDailyPrintTest, EachPageBoxCheckTellsItsFaultEmptiesTheBoxAndKeepsTheFocus) {
    struct Case {
        std::string start; // entered first; "" leaves the start box alone
        const char* box;
        std::string value;
        const char* message;
    };
    // The 34 actions make four pages, so 5 is one past the limit for either box. The number of
    // twenty nines does not fit a 64-bit integer and must still be told as too large. An end of 1
    // lies within the limit and fails only against the start of 2.
    const Case cases[] = {
        {"", "txtStartPageNo", "0", "Starting Page Cannot be Zero or Lessthan Zero."},
        {"", "txtStartPageNo", "5", "Starting Page Exceeds the Total No. Of Pages."},
        {"", "txtStartPageNo", "99999999999999999999", "Starting Page Exceeds the Total No. Of Pages."},
        {"1", "txtEndPageNo", "0", "End Page Cannot be Zero or Lessthan Zero."},
        {"2", "txtEndPageNo", "1", "Ending Page No. Can't be Lessthan the Starting Page No."},
        {"1", "txtEndPageNo", "5", "End Page No Can't Exceeds the Total No. Of Pages."},
    };
    addActions(Jan(15), 34);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.value);
        // Each case opens the screen anew, so no box, button or message carries over from the one
        // before.
        onDay(Jan(15), [&] {
            driver.click("cmdReprint");
            EXPECT_TRUE(driver.control("fraReprint").visible());
            EXPECT_FALSE(driver.control("cmdFraReprint").enabled());
            EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
            if (!c.start.empty()) enter("txtStartPageNo", c.start);
            // Whatever the accepted start may have raised is dropped, so the list holds only the
            // prompt of the box under test.
            driver.clearMessages();
            driver.answerDefault();
            enter(c.box, c.value);
            // Stops the script when the prompt is not the one expected, since the lines below read
            // the first message.
            ASSERT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
            EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
            EXPECT_EQ(static_cast<ui::TextBox&>(driver.control(c.box)).text(), "");
            EXPECT_EQ(driver.focusedName(), c.box);
            EXPECT_FALSE(driver.control("cmdFraReprint").enabled());
        });
    }
}

TEST_F(NDDailyPrintTest, PageBoxesTakeDigitsOnlyAndUpReturnsToTheStart) {
    addActions(Jan(15), 13);
    onDay(Jan(15), [&] {
        driver.click("cmdReprint");
        // The letters are dropped as they are typed, and the digit between them stays.
        driver.type("a1b");
        EXPECT_EQ(static_cast<ui::TextBox&>(driver.control("txtStartPageNo")).text(), "1");
        // Return on a blank box is not an error: no prompt comes up and the focus stays. Only the
        // print button treats an empty start as zero, as the end of this test shows.
        static_cast<ui::TextBox&>(driver.control("txtStartPageNo")).setText("  ");
        driver.press(ui::key::Return);
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        // Thirteen actions make two pages, so 2 is both the last start allowed and the limit put
        // into the end box.
        enter("txtStartPageNo", "2");
        EXPECT_EQ(driver.focusedName(), "txtEndPageNo");
        EXPECT_EQ(static_cast<ui::TextBox&>(driver.control("txtEndPageNo")).text(), "2");
        driver.press(ui::key::Up);
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        // A range edited after its checks is checked again when printed.
        enter("txtEndPageNo", "2");
        EXPECT_TRUE(driver.control("cmdFraReprint").enabled());
        // The text is set directly, without Return, so the box skips its own check and the print
        // button stays enabled. The click therefore has to check the range again; it refuses,
        // keeps the frame open and returns to the box at fault.
        static_cast<ui::TextBox&>(driver.control("txtStartPageNo")).setText("");
        driver.answerDefault();
        driver.click("cmdFraReprint");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Starting Page Cannot be Zero or Lessthan Zero."}));
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        EXPECT_TRUE(driver.control("fraReprint").visible());
        driver.click("cmdCancel");
        EXPECT_FALSE(driver.control("fraReprint").visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
    // Neither the refused range nor the cancelled one reached the printer.
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(NDDailyPrintTest, ReprintOfADayWithoutActionsOpensNoFrame) {
    driver.answerDefault();
    onDay(Jan(15), [&] {
        driver.click("cmdReprint");
        // Reprint words its message for an empty day differently from Print, so the two texts
        // cannot share one expectation.
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"There is No Records in this date"}));
        EXPECT_FALSE(driver.control("fraReprint").visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
}

TEST_F(NDDailyPrintTest, PrinterFailuresOfPrintAndOfTheRangeGetTheirOwnMessages) {
    testing::FailingPrinter& failing = useFailingPrinter();
    addActions(Jan(15), 3);
    struct Case {
        bool range;
        int number;
        std::string prompt;
        ui::MsgIcon icon;
        const char* title;
    };
    // Print gives the same message for both error numbers. The range does so only for 482 and
    // shows 484 as a plain information box; the empty prompt marks that case, whose text is built
    // from the error itself.
    const Case cases[] = {
        {false, 482, "Printer not Connected Properly.Please, Contact Your Administrator.", ui::MsgIcon::Critical,
         "Printer Error"},
        {false, 484, "Printer not Connected Properly.Please, Contact Your Administrator.", ui::MsgIcon::Critical,
         "Printer Error"},
        {true, 482, "Printer not Connected Properly.Please, Contact Your Administrator.", ui::MsgIcon::Critical,
         "Printer Error"},
        {true, 484, "", ui::MsgIcon::Information, "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.range) + " " + std::to_string(c.number));
        // Set before the screen opens, so that the printer already fails when the button is
        // clicked.
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", c.number);
        onDay(Jan(15), [&] {
            clickPrint(c.range);
            // For the marked case the expected text is the number, three blanks and the wording of
            // the failure just set.
            expectTold(c.prompt.empty() ? "484   " + std::string(failing.failure->what()) : c.prompt, c.icon,
                       c.title);
            // After a failure the focus goes to cmdExit for the range as well, whereas a range
            // that printed returns to dtpDate. The frame stays open in that case, so the same
            // range can be tried again.
            EXPECT_EQ(driver.focusedName(), "cmdExit");
            EXPECT_EQ(driver.control("fraReprint").visible(), c.range);
        });
        // The failure comes before a job is begun, so neither an open job nor a finished one may
        // be left behind.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
