// The half-page incoming manifest print opened from the menu: each manifest
// of the ticked stations a print document of its own on "VKM2", two lines
// side by side, the serials of a long manifest whole, the grid of the day's
// lines and the messages.

#include "manifest_station.h"
#include "reports/manifest/frm_in_mf_origin_wise_rpt.h"

#include "platform/ui/keys.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using testing::DocLine;
using testing::FailingPrinter;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

constexpr const char* kOriginWiseItem = "mnuIncMFDestnWise";
constexpr const char* kOriginWiseForm = "frmInMFOriginWiseRpt";
using testing::blanks;
using testing::kRule;

class HalfPrintTest : public ::testing::Test, public ManifestStation {
protected:
    // The station code is a global that the sheet prints behind "ORGIN". The constructor runs
    // before each test body, so it is in place before a window is opened.
    HalfPrintTest() { common::gStationCode = "ZNP"; }

    // The form lives as long as the modal call. What a script has printed is looked at after
    // open() has returned.
    void open(const std::function<void(frmInMFOriginWiseRpt&)>& script) {
        openFromMenu(kOriginWiseItem, kOriginWiseForm,
                     [&](ui::Form& form) { script(static_cast<frmInMFOriginWiseRpt&>(form)); });
    }

    // Three lines in manifest `no` of `station`, the third made by OPER3.
    void threeLines(const std::string& station, long long no) {
        // The consignment numbers carry the manifest's: manifest 4 gets 4001 to 4003, so a line on
        // a sheet shows where it came from. The third line differs on purpose: its zero weight
        // prints as blanks on the sheet but as "0.000" in the grid, and its user is the one named
        // in "M.F By".
        addDocLines({{.station = station, .manifestNo = no, .origin = "ABC", .consignmentNo = no * 1000 + 1,
                      .weight = "1.500", .serial = 1},
                     {.station = station, .manifestNo = no, .origin = "ABC", .consignmentNo = no * 1000 + 2,
                      .weight = "12.500", .serial = 2},
                     {.station = station, .manifestNo = no, .origin = "ABC", .consignmentNo = no * 1000 + 3,
                      .weight = "0.000", .user = "OPER3", .serial = 3}});
    }

    // Enter on today, every station ticked, Enter in the list.
    void tickAll(frmInMFOriginWiseRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        // Enter on the date is what fills the station list. Without it the loop below would have
        // nothing to tick.
        ASSERT_EQ(driver.focusedName(), "lstDestn");
        for (int i = 0; i < screen.lstDestn.listCount(); ++i) driver.pick("lstDestn", i);
        // Enter leaves the list for the Print button because something is ticked; with nothing
        // ticked the focus would stay in the list.
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdPrint");
    }
};

TEST_F(HalfPrintTest, EachManifestOfTheTickedStationsIsADocumentOfItsOwnWithTwoLinesSideBySide) {
    for (long long no : {4, 5}) threeLines("BLR", no);
    std::vector<DocLine> longOne;
    for (int s = 1; s <= 105; ++s) longOne.push_back({.station = "BLR", .manifestNo = 6, .origin = "ABC", .serial = s});
    addDocLines(longOne);
    for (long long no : {1, 2, 3}) threeLines("MAA", no);
    // The day before: BLR's manifest 4 again, BLR's 7, and a station of that day alone.
    const auto dayBefore = Today() - std::chrono::days{1};
    // The same number 4 on another day must not add to today's manifest 4, whose sheet still
    // counts three documents. Number 7 must not become a document at all.
    addDocLines({{.day = dayBefore, .station = "BLR", .manifestNo = 4, .origin = "ABC", .serial = 4},
                 {.day = dayBefore, .station = "BLR", .manifestNo = 7, .origin = "ABC", .serial = 1},
                 {.day = dayBefore, .station = "AHD", .manifestNo = 8, .origin = "ABC", .serial = 1}});
    open([&](frmInMFOriginWiseRpt& screen) {
        tickAll(screen);
        // AHD sorts before BLR, so BLR in the first place shows that a station with lines on the
        // other day alone is not listed.
        EXPECT_EQ(screen.lstDestn.list(0), "BLR");
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    const auto& jobs = printer->jobs();
    ASSERT_EQ(jobs.size(), 6u);
    // Stations in the order of the list, and within a station the manifests by number: first the
    // three of BLR, then the three of MAA.
    const std::vector<std::string> numbers = {"4", "5", "6", "1", "2", "3"};
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        SCOPED_TRACE("document " + std::to_string(j + 1));
        EXPECT_EQ(jobs[j].settings.formName, "VKM2");
        EXPECT_EQ(testing::ItemsPastPrintableArea(jobs[j]), Lines{});
        const Lines page = testing::PageLines(jobs[j].pages.at(0));
        ASSERT_GT(page.size(), 10u);
        EXPECT_EQ(page[9], blanks(64) + "MF.No.  : " + numbers[j]);
        EXPECT_EQ(page[10], std::string("  ORGIN :     ZNP          DESTINATION :     ") + (j < 3 ? "BLR" : "MAA"));
    }
    const Lines first = testing::PageLines(jobs[0].pages.at(0));
    // The documents are set in pairs from left to right, so three of them take two lines, the
    // second half empty.
    const Lines expected = {
        "",
        blanks(12) + "ZENPUR EXPRESS",
        "",
        blanks(16) + "ZENPUR",
        "",
        blanks(62) + "Phone : 0431-2400200",
        blanks(7) + "INCOMING COURIER MANIFEST",
        "",
        blanks(64) + "Date : 14-Jan-2025",
        blanks(64) + "MF.No.  : 4",
        "  ORGIN :     ZNP          DESTINATION :     BLR",
        kRule,
        "  SNoConsign. No     Weight RemarksStatus SNoConsign. No     Weight RemarksStatus",
        kRule,
        "   1 ABC 4001         1.500        NORMAL    2 ABC 4002        12.500        NORMAL",
        "   3 ABC 4003                      NORMAL",
        kRule,
        "",
        "  M.F By : OPER3                 Tot No. Doc :   3  10:00:00  Checked By",
        "  Print Out Time :  14-01-2025 10:00:00",
    };
    EXPECT_EQ(first, expected);
    // The long manifest keeps its serials whole and goes on to the end on
    // further forms, without a heading.
    ASSERT_GT(jobs[2].pages.size(), 1u);
    const Lines next = testing::PageLines(jobs[2].pages[1]);
    EXPECT_NE(next.at(0).find(" ABC 500"), std::string::npos) << next.at(0);
    for (const std::string& line : next) EXPECT_EQ(line.find("INCOMING COURIER MANIFEST"), std::string::npos);
    // Where the manifest ends is not fixed to a certain page, so its pages are joined before the
    // last serial and the total are looked for.
    Lines all;
    for (const auto& page : jobs[2].pages)
        for (const std::string& line : testing::PageLines(page)) all.push_back(line);
    // 105 is odd, so it stands in the left half and begins its line. Serials are set two wide
    // after the margin, and three digits push the line on instead of being cut.
    const auto last = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("  105 ", 0) == 0; });
    EXPECT_NE(last, all.end());
    EXPECT_NE(std::find_if(all.begin(), all.end(),
                           [](const std::string& l) { return l.find("Tot No. Doc : 105") != std::string::npos; }),
              all.end());
}

// A manifest of 25 documents, the heading, 13 lines and the closing block,
// stands on one form in both printer styles: the closing block stays with
// its lines, the dot-matrix one at a closer line feed.
TEST_F(HalfPrintTest, TwentyFiveDocumentsStandOnOneFormInEitherStyle) {
    std::vector<DocLine> lines;
    for (int s = 1; s <= 25; ++s) lines.push_back({.station = "BLR", .manifestNo = 9, .origin = "ABC", .serial = s});
    addDocLines(lines);
    for (const bool laser : {true, false}) {
        SCOPED_TRACE(laser ? "laser" : "dot-matrix");
        UseStyle(laser);
        // Both styles print to the same printer, so the job of this pass is told from the earlier
        // ones by the count.
        const std::size_t before = printer->jobs().size();
        open([&](frmInMFOriginWiseRpt& screen) {
            tickAll(screen);
            driver.click("cmdPrint");
        });
        ASSERT_EQ(printer->jobs().size(), before + 1);
        const gfx::PrintJob& job = printer->jobs().back();
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const Lines page = testing::PageLines(job.pages[0]);
        ASSERT_GT(page.size(), 4u);
        // The laser style sets two blanks before every line compared below, the dot-matrix style
        // none.
        const std::string margin = laser ? "  " : "";
        EXPECT_NE(std::ranges::find_if(page, [](const std::string& l) { return l.ends_with("INCOMING COURIER MANIFEST"); }),
                  page.end());
        // Twelve pairs leave document 25 alone on the thirteenth line, which is why it can be
        // found at the start of a line.
        const auto last = std::ranges::find_if(page, [&](const std::string& l) { return l.rfind(margin + "25 ABC ", 0) == 0; });
        ASSERT_NE(last, page.end());
        ASSERT_LT(last + 1, page.end());
        // The rule has to follow the last document directly, with the total and the time as the
        // two last lines of the same page: the closing block has not moved to another form.
        EXPECT_EQ(*(last + 1), margin + std::string(80, '-'));
        EXPECT_NE(page[page.size() - 2].find("Tot No. Doc :  25"), std::string::npos) << page[page.size() - 2];
        EXPECT_EQ(page.back().rfind(margin + "Print Out Time : ", 0), 0u) << page.back();
    }
}

// BLR's manifest 1 beside MAA's manifest 1 of the same day: each station's
// sheet and its grid hold that station's lines alone.
TEST_F(HalfPrintTest, AStationsSheetAndGridLeaveAnotherStationsManifestOfTheSameNumber) {
    threeLines("MAA", 1);
    // A different origin and consignment from MAA's lines, so that a line that strayed onto the
    // wrong sheet can be recognised by its text.
    addDocLines({{.station = "BLR", .manifestNo = 1, .origin = "XYZ", .consignmentNo = 9001, .serial = 1}});
    open([&](frmInMFOriginWiseRpt& screen) {
        tickAll(screen);
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
    });
    const auto& jobs = printer->jobs();
    ASSERT_EQ(jobs.size(), 2u);
    // BLR comes first although its line was stored second. For each sheet the total shows that no
    // line was added, and the text in other names a line that must be absent.
    const struct {
        const char* station;
        const char* total;
        const char* other;  // the other station's consignment
    } sheets[] = {{"BLR", "Tot No. Doc :   1", "ABC 1001"}, {"MAA", "Tot No. Doc :   3", "XYZ 9001"}};
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        SCOPED_TRACE(sheets[j].station);
        Lines all;
        for (const auto& page : jobs[j].pages)
            for (const std::string& line : testing::PageLines(page)) all.push_back(line);
        ASSERT_GT(all.size(), 10u);
        EXPECT_EQ(all[9], blanks(64) + "MF.No.  : 1");
        EXPECT_TRUE(all[10].ends_with(sheets[j].station)) << all[10];
        auto holds = [&](const char* text) {
            return std::ranges::any_of(all, [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(holds(sheets[j].total));
        EXPECT_FALSE(holds(sheets[j].other));
    }
    open([&](frmInMFOriginWiseRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(screen.lstDestn.list(1), "MAA");
        // MAA alone is ticked this time. If the grid went by manifest number without the station,
        // BLR's XYZ 9001 would stand among these rows.
        driver.pick("lstDestn", 1);
        driver.click("cmdShow");
        EXPECT_EQ(testing::GridCells(screen.msgManifest),
                  (std::vector<Lines>{{"Sl.No", "M.F No.", "Origin", "Con. No", "Weight", "Status", "Remarks"},
                                      {"1", "1", "ABC", "1001", "1.500", "NORMAL", ""},
                                      {"2", "1", "ABC", "1002", "12.500", "NORMAL", ""},
                                      {"3", "1", "ABC", "1003", "0.000", "NORMAL", ""},
                                      Lines(7)}));
    });
}

TEST_F(HalfPrintTest, TheGridTheMessagesAndAPrinterFailureThatEndsTheRun) {
    for (long long no : {1, 2}) threeLines("MAA", no);
    addDocLines({{.day = Today() - std::chrono::days{1}, .manifestNo = 1, .serial = 4}});  // the day before
    open([&](frmInMFOriginWiseRpt& screen) {
        // No manifest is stored for tomorrow, so Enter reports that and keeps the focus on the
        // date.
        driver.setDate("dtpFromDate", At(Today() + std::chrono::days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Incoming Manifest in This Date"});
        EXPECT_TRUE(screen.lstDestn.visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // No date is set again after tomorrow's was refused, yet the next Enter finds today's
        // manifests: by then, after leaving the field and coming back to it, the date is on today
        // again.
        driver.focus("cmdExit");
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "lstDestn") << "nothing ticked";
        driver.click("cmdShow");
        EXPECT_FALSE(screen.cmdShow.enabled());
        // The heading, two manifests of three lines and an empty row at the end make eight. The
        // line of the day before would have made it nine.
        EXPECT_EQ(screen.msgManifest.rows(), 8);
        EXPECT_EQ(testing::GridCells(screen.msgManifest)[3], (Lines{"3", "1", "ABC", "1003", "0.000", "NORMAL", ""}));
    });
    // The reference outlives the move into the printer list, which owns the printer from here on;
    // the test uses it to set the failure and to count the attempts.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    failing.failure = gfx::PrintError::notAvailable("not available", 482);
    open([&](frmInMFOriginWiseRpt& screen) {
        tickAll(screen);
        // One answer for the one message expected, although two manifests are waiting to be
        // printed.
        driver.answerDefault();
        driver.click("cmdPrint");
        // The messages are read in full here, and not through takePrompts(), because the title is
        // checked as well. They are then cleared by hand.
        ASSERT_EQ(driver.messages().size(), 1u) << "told once, the second manifest not tried";
        EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
        EXPECT_EQ(driver.messages()[0].box.title, "Printer Error");
        driver.clearMessages();
        // The first failure ends the run: manifest 2 is not sent to the printer, so the user is
        // not told the same thing for each manifest.
        EXPECT_EQ(failing.attempts, 1);
    });
    EXPECT_TRUE(failing.jobs().empty());
}

} // namespace
} // namespace despatchly::reports
