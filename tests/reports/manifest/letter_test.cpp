// The incoming manifest action letter opened from the menu: the origin and
// status lists of a date, the grid, the letter of 40 lines on its first
// page under the opening paragraph and 50 on the others, and its messages.

#include "manifest_station.h"
#include "reports/manifest/frm_inc_mf_letter_rpt.h"

#include "platform/ui/keys.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using testing::DocLine;
using testing::FailingPrinter;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

// The menu command and the form name must belong together, because open casts whatever form comes
// up to frmIncMFLetterRpt without a check.
constexpr const char* kLetterItem = "mnu_IMF_Action";
constexpr const char* kLetterForm = "frmIncMFLetterRpt";
using testing::blanks;
using testing::kRule;

class LetterTest : public ::testing::Test, public ManifestStation {
protected:
    void open(const std::function<void(frmIncMFLetterRpt&)>& script) {
        openFromMenu(kLetterItem, kLetterForm, [&](ui::Form& form) { script(static_cast<frmIncMFLetterRpt&>(form)); });
    }

    // Enter on today, the origin and the status picked, Show.
    void choose(const std::string& origin, const std::string& status) {
        // Enter carries the focus from date to origin to status to Show, and each stop is checked
        // before the next pick. A failed ASSERT_EQ here leaves only this helper, so the calling
        // script still goes on.
        driver.focus("dtpManifestDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cboOrigin");
        driver.pick("cboOrigin", origin);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cboStatus");
        driver.pick("cboStatus", status);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
    }

    // The twelve lines that head each page; only the page number, counted from 1, varies. The
    // date, and VKM/ABC for the origin, are fixed text, so this fits only a letter for ABC printed
    // with the test clock at 14 January 2025. The phone number is the one the ManifestStation
    // constructor sets.
    static Lines address(int page) {
        return {"", "", blanks(67) + "Page No : " + std::to_string(page), blanks(37) + "ZENPUR EXPRESS", "",
                blanks(41) + "ZENPUR", blanks(54) + "Phone No :0431-2400100", "",
                "  To" + blanks(45) + "Date : 14-Jan-2025", "       The Manager,", "       VKM/ABC", ""};
    }
};

TEST_F(LetterTest, TheListsOfTheDateAndTheGridOfTheChosenStatus) {
    // Manifest 12 is seeded before 11, so the consignment numbers run against the manifest order:
    // 500001 falls to manifest 12 and 500002 to manifest 11. The grid must then show 11 first,
    // which proves it is sorted and not left in the order of entry.
    addDocLines({{.manifestNo = 12, .origin = "ABC", .status = "MISROUTE"},
                 {.manifestNo = 11, .origin = "ABC", .status = "MISROUTE"},
                 {.manifestNo = 11, .origin = "ABC"},
                 {.manifestNo = 11, .origin = "XYZ", .status = "SHORT"},
                 {.manifestNo = 11, .origin = "XYZ", .status = "MISROUTE"},
                 // The day before's, in no list or grid of today.
                 {.day = Today() - std::chrono::days{1}, .manifestNo = 11, .origin = "ABC", .status = "EXCESS"},
                 {.day = Today() - std::chrono::days{1}, .manifestNo = 13, .origin = "ABC", .status = "MISROUTE"},
                 {.day = Today() - std::chrono::days{1}, .manifestNo = 11, .origin = "DEF"}});
    open([&](frmIncMFLetterRpt& screen) {
        EXPECT_FALSE(screen.cmdShow.enabled());
        choose("ABC", "MISROUTE");
        // ABC and XYZ only: DEF has lines on the day before alone, and the repeated ABC lines
        // count once.
        EXPECT_EQ(screen.cboOrigin.listCount(), 2);
        Lines statuses;
        for (const auto& item : screen.cboStatus.items()) statuses.push_back(item.text);
        // The statuses are those of the picked origin on that day, under a blank first entry.
        // SHORT belongs to XYZ and EXCESS to the day before, so neither may appear, and the two
        // MISROUTE lines of ABC give one entry.
        EXPECT_EQ(statuses, (Lines{"", "MISROUTE", "NORMAL"}));
        const auto grid = testing::GridCells(screen.msgGrid);
        ASSERT_EQ(grid.size(), 4u);
        EXPECT_EQ(grid[1], (Lines{"1", "11", "ABC", "500002", "MISROUTE"}));
        EXPECT_EQ(grid[2], (Lines{"2", "12", "ABC", "500001", "MISROUTE"}));
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        // The blank status enables nothing.
        driver.focus("cboStatus");
        driver.pick("cboStatus", "");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboStatus");
        // A date without manifests.
        driver.focus("dtpManifestDate");
        // Nothing is seeded two days ahead. The answer is set before Enter is pressed, since the
        // message comes up while that key is being handled.
        driver.setDate("dtpManifestDate", At(Today() + std::chrono::days{2}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Manifest Details Not Exist........!"});
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        // The refused date stays in the box for the operator to correct.
        EXPECT_EQ(screen.dtpManifestDate.date(), Today() + std::chrono::days{2});
    });
}

TEST_F(LetterTest, FortyLinesUnderTheOpeningParagraphThenFiftyAPage) {
    // For a number of seeded lines, the consignment lines expected on each page; the length of
    // perPage is also the expected number of pages.
    struct Case {
        int lines;
        std::vector<int> perPage;
    };
    // Each limit is tried when just filled and when passed by one. With 40 lines the first page is
    // full, so the closing goes to a second page with 0 consignment lines; 90 fills 40 and 50 and
    // needs a third page in the same way.
    const Case cases[] = {{40, {40, 0}}, {41, {40, 1}}, {90, {40, 50, 0}}, {91, {40, 50, 1}}};
    // Deleting the rows does not reset the station's number counter. The first case uses 500001 to
    // 500040, so the second starts at 500041.
    long long seeded = 0;  // consignment numbers run on from case to case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Lines of another case left in the table would be printed too and upset the page counts.
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        addDocLines({.origin = "ABC", .status = "MISROUTE"}, c.lines);
        open([&](frmIncMFLetterRpt&) {
            choose("ABC", "MISROUTE");
            driver.press(ui::key::Return);
            ASSERT_EQ(driver.focusedName(), "cmdPrint");
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
        });
        ASSERT_FALSE(printer->jobs().empty());
        // The printer keeps its earlier jobs, so the letter of this case is the last one.
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto printed = pages();
        // The sizes must agree before the loop, which reads perPage with the page's index.
        ASSERT_EQ(printed.size(), c.perPage.size());
        // Serial numbers run on over the pages: in the case of 41 lines the second page starts
        // with 41.
        int serial = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            // The expected top is 19 lines on the first page, made of 12 of address, 4 of opening
            // and 3 of column heading, and 15 on the others, which lack the opening.
            Lines head = address(static_cast<int>(p + 1));
            if (p == 0)
                for (const std::string& line :
                     {std::string("  Sir,"), std::string(),
                      std::string("       Kindly take note of the Status for the following Consignments in the"),
                      std::string("  following referred Manifest Nos.   Dated   14-Jan-2025")})
                    head.push_back(line);
            for (const std::string& line : {kRule, std::string("  S No Consignment No. MF No.    Status"), kRule})
                head.push_back(line);
            const Lines& page = printed[p];
            ASSERT_GE(page.size(), head.size());
            EXPECT_EQ(Lines(page.begin(), page.begin() + static_cast<long>(head.size())), head);
            int lines = 0;
            // The consignment lines end at the next rule, which starts the closing, or at the end
            // of the page when no closing follows.
            for (std::size_t i = head.size(); i < page.size() && page[i] != kRule; ++i, ++lines) {
                const std::string s = std::to_string(++serial);
                // The blanks shrink as the serial number grows, so the later columns stay in
                // place. In the case of 41 lines the last line has serial 41 and number 500000 +
                // 40 + 41 = 500081.
                EXPECT_EQ(page[i], "  " + s + blanks(5 - static_cast<int>(s.size())) + "ABC " +
                                       std::to_string(500000 + seeded + serial) + "      11        MISROUTE");
            }
            EXPECT_EQ(lines, c.perPage[p]);
        }
        const Lines& last = printed.back();
        // Guards the step back of five lines from the end, which needs at least that many.
        ASSERT_GE(last.size(), 5u);
        EXPECT_EQ(Lines(last.end() - 5, last.end()),
                  (Lines{kRule, "  Print Out Date/Time 14-Jan-25 10:00:00", blanks(52) + "For Zenpur Express", "",
                         blanks(57) + "Manager."}));
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        seeded += c.lines;
    }
}

TEST_F(LetterTest, TheMessagesOfPrintNothingToPrintAndAPrinterFailure) {
    addDocLines({{.origin = "ABC", .status = "MISROUTE"}});
    // The printer list takes ownership; the reference is kept to set the failure and to look at
    // the jobs afterwards.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    failing.failure = gfx::PrintError::notAvailable("not available", 484);
    open([&](frmIncMFLetterRpt& screen) {
        choose("ABC", "MISROUTE");
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Printer Not Connected. Contact System Administrator......!"});
        EXPECT_EQ(driver.focusedName(), "cmdReturn");
        // The rows change under the open screen while MISROUTE stays picked. Print must read the
        // table again, not trust the grid it has already filled, and so finds nothing.
        common::gMainConnection->execute("UPDATE Run_Manifest SET Status = 'SHORT'");
        driver.answerDefault();
        driver.click("cmdPrint");
        // The messages are read directly here because the title is checked as well as the prompt.
        // A count of one relies on takePrompts having removed the printer message.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Records Not Found ........!");
        EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        EXPECT_TRUE(screen.visible());
    });
    // Neither attempt may leave a job behind, not the failed one nor the one without records.
    EXPECT_TRUE(failing.jobs().empty());
}

} // namespace
} // namespace despatchly::reports
