// The misroute reports opened from their menu commands: the misrouted
// manifest lines without an entry and the entries without a misrouted line
// on the grid, their printouts, the range of all the day's entries and the
// printer failures, on the recording printer.

#include "nd_report_station.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::NDAction;
using testing::NDReportStation;
using testing::blanks;
using testing::kMargin;
using testing::right;
using testing::trimmed;
using Pages = testing::ReportPages;
using Lines = std::vector<std::string>;

constexpr const char* kManifestItem = "mnu_ManifestVsND_Report";
constexpr const char* kEntriesItem = "mnu_NDVsManifest_Report";
constexpr const char* kMisrouteForm = "frmMisrouteReport";


struct NDMisrouteTest : ::testing::Test, NDReportStation {
    NDMisrouteTest() { common::gMainBranchPhone = "0431-2400100"; }
    // Preview of the mode's list for 15 January, then `script`.
    void preview(const char* item, const std::function<void(ui::Form&)>& script) {
        openFromMenu(item, kMisrouteForm, [&](ui::Form& form) {
            driver.setDate("dtpDate", At(Jan(15)));
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.click("cmdShow");
            script(form);
        });
    }
    // Print after the list, with Enter in the grid.
    Pages print(const char* item) {
        preview(item, [&](ui::Form&) {
            driver.press(ui::key::Return);
            EXPECT_TRUE(driver.control("cmdPrint").enabled());
            driver.click("cmdPrint");
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
        });
        return reportPages();
    }
    Pages reprint(int first, int last) {
        onDay(kEntriesItem, kMisrouteForm, Jan(15), [&] {
            driver.click("cmdReprint");
            enterPage("txtStartPageNo", std::to_string(first));
            enterPage("txtEndPageNo", std::to_string(last));
            driver.click("cmdFraReprint");
            EXPECT_FALSE(driver.control("fraReprint").visible());
            EXPECT_EQ(driver.focusedName(), "dtpDate");
        });
        return reportPages();
    }
};

TEST_F(NDMisrouteTest, EachDirectionListsWhatTheOtherRegisterLacks) {
    // Misrouted lines 70001 and 70002 and a line 70003 not misrouted, and
    // misrouted lines 70004 and 70005 of the day before; an entry of 70001,
    // one of a consignment on no line, one of 70003, one of 70005, and, on
    // another day, one of 70002 and one of a consignment on no line.
    addManifestLines(Jan(15), "MISROUTE", 2);
    addManifestLines(Jan(15), "OK", 1);
    addManifestLines(Jan(14), "MISROUTE", 2);
    const auto entry = [&](local_days day, long long consignNo, const char* branch, const char* lineTwo) {
        NDAction a{day, "Remainder", "MADURAI", branch, 2};
        a.consignNo = consignNo;
        a.from[1] = lineTwo;
        addAction(a);
    };
    entry(Jan(15), 70001, "B1", "LINE TWO");
    entry(Jan(15), 555, "B2", "LINE TWO");
    entry(Jan(16), 70002, "B1", "LINE TWO");
    entry(Jan(15), 70003, "B3", "");
    entry(Jan(15), 70005, "B3", "");
    entry(Jan(16), 556, "B1", "");

    preview(kManifestItem, [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Misroute Report");
        EXPECT_EQ(form.width(), 8880);
        EXPECT_FALSE(driver.control("cmdReprint").visible());
        EXPECT_FALSE(driver.control("cmdShow").enabled());
        EXPECT_EQ(driver.focusedName(), "msgMisroute");
        EXPECT_EQ(testing::GridCells(form.get<ui::FlexGrid>("msgMisroute")),
                  (std::vector<Lines>{{" Manifest.No.", " Serial.No", " Consign No", "Origin"},
                                      {"11", "2", "70002", "MAA"},
                                      {"", "", "", ""}}));
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
    preview(kEntriesItem, [&](ui::Form& form) {
        EXPECT_EQ(form.width(), 11310);
        EXPECT_TRUE(driver.control("cmdReprint").visible());
        const auto& grid = form.get<ui::FlexGrid>("msgMisroute");
        EXPECT_EQ(grid.font().sizePoints, 8);
        const Lines first = {"1", "100002", "555", "MADURAI", "10-Jan-25", "SENDER",
                             "RECEIVER", "DL", "Remainder", "2", "-", "B2"};
        Lines second = first;
        second[5] = "LINE TWO";
        second[6] = "";
        const Lines notMisrouted = {"2", "100004", "70003", "MADURAI", "10-Jan-25", "SENDER",
                                    "RECEIVER", "DL", "Remainder", "2", "-", "B3"};
        Lines misroutedTheDayBefore = notMisrouted;
        misroutedTheDayBefore[0] = "3";
        misroutedTheDayBefore[1] = "100005";
        misroutedTheDayBefore[2] = "70005";
        EXPECT_EQ(testing::GridCells(grid),
                  (std::vector<Lines>{{"S.No", "Ref.No", "Con.No", "Destination", "Booking Date", "Consignor",
                                       "Consignee", "Reason Code", "Status", "R.No", "F.Destination", "Branch Code"},
                                      first,
                                      second,
                                      Lines(12, ""),
                                      notMisrouted,
                                      Lines(12, ""),
                                      misroutedTheDayBefore,
                                      Lines(12, ""),
                                      Lines(12, "")}));
        EXPECT_EQ(grid.mergeCells(), ui::GridMerge::Free);
    });

    // A day whose misrouted lines all have their entry, and a day without
    // entries.
    common::gMainConnection->execute("DELETE FROM Run_Manifest WHERE ConsignmentNo = 70002");
    struct Case {
        const char* item;
        local_days day;
        const char* message;
        ui::MsgIcon icon;
    };
    for (const Case &c :
         {Case{kManifestItem, Jan(15), "No Mistroute Records Found .....    ", ui::MsgIcon::Information},
          Case{kEntriesItem, Jan(17), "Misroute Records Not Found .....   ", ui::MsgIcon::Critical}}) {
        SCOPED_TRACE(c.item);
        onDay(c.item, kMisrouteForm, c.day, [&] {
            driver.clearMessages();
            driver.answerDefault();
            driver.click("cmdShow");
            ASSERT_EQ(driver.prompts(), Lines{c.message});
            EXPECT_EQ(driver.messages()[0].box.icon, c.icon);
            EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express Cargos");
            EXPECT_FALSE(driver.control("msgMisroute").visible());
            EXPECT_EQ(driver.focusedName(), "dtpDate");
        });
    }
}

// The header of page `pageNo` of the manifest lines' printout.
Lines manifestHeader(int pageNo) {
    return {"",
            "",
            kMargin + blanks(60) + "Page No: " + right(std::to_string(pageNo), 3),
            "",
            kMargin + blanks(34) + "ZENPUR EXPRESS CARGOS",
            "",
            kMargin + blanks(42) + "ZENPUR",
            kMargin + blanks(60) + "Phone :0431-2400100",
            kMargin + "Manifest - Non Del Misroute Report",
            kMargin + "Date : 15-Jan-2025",
            kMargin + std::string(65, '-'),
            kMargin + "S.No.   ManifestNo   Consign. No.    M.Sl.No   Origin",
            kMargin + std::string(65, '-')};
}

TEST_F(NDMisrouteTest, ManifestLinesPrintThirtyNineToAPage) {
    const std::string rule = kMargin + std::string(65, '-');
    for (const int count : {38, 39, 40}) {
        SCOPED_TRACE(count);
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        addManifestLines(Jan(15), "MISROUTE", count);
        const int firstSerial = 70000 + static_cast<int>(count == 38 ? 1 : count == 39 ? 39 : 78);
        Pages expected = {manifestHeader(1)};
        expected[0].push_back("");
        for (int serial = 1; serial <= count; ++serial) {
            if (serial == 40) expected.push_back(manifestHeader(2));
            const std::string number = std::to_string(serial);
            expected.back().push_back(kMargin + right(number, 3) + blanks(5) + "11" + blanks(11) +
                                      std::to_string(firstSerial + serial - 1) + blanks(12) +
                                      right(std::to_string(firstSerial - 70000 + serial - 1), 3) + blanks(9) +
                                      "MAA");
            if (serial == 39) expected.back().push_back(rule);
        }
        if (count == 39) expected.push_back(manifestHeader(2));
        expected.back().push_back(rule);
        const Pages printed = print(kManifestItem);
        ASSERT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(printer->jobs().back().pages.size(), expected.size());
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    }
}

// The running number past 999 prints whole.
TEST_F(NDMisrouteTest, ARunningNumberPastNineHundredNinetyNinePrintsWhole) {
    common::gMainConnection->execute("DELETE FROM Run_Manifest");
    addManifestLines(Jan(15), "MISROUTE", 1001);
    const Pages printed = print(kManifestItem);
    ASSERT_FALSE(printed.empty());
    const Lines& last = printed.back();
    const auto numbered = [&](const std::string& number) {
        return std::any_of(last.begin(), last.end(), [&](const std::string& line) {
            return line.rfind(kMargin + number + blanks(5) + "11" + blanks(11), 0) == 0;
        });
    };
    EXPECT_TRUE(numbered("999"));
    EXPECT_TRUE(numbered("1000"));
    EXPECT_TRUE(numbered("1001"));
}

// Manifest serials past 999 print whole, widening their field; the lines
// differ only in the serial's width.
TEST_F(NDMisrouteTest, ManifestSerialsPastThreeDigitsPrintWhole) {
    common::gMainConnection->execute("DELETE FROM Run_Manifest");
    const int serials[] = {999, 1000, 1107};
    for (const int serial : serials)
        common::gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Status) "
            "VALUES (?, 11, 'MAA', 'MAA', ?, ?, 'MISROUTE')",
            {testing::DateOf(Jan(15)), 70000 + serial, serial});
    Lines expected = manifestHeader(1);
    expected.push_back("");
    for (int n = 1; n <= 3; ++n)
        expected.push_back(kMargin + right(std::to_string(n), 3) + blanks(5) + "11" + blanks(11) +
                           std::to_string(70000 + serials[n - 1]) + blanks(12) + std::to_string(serials[n - 1]) +
                           blanks(9) + "MAA");
    expected.push_back(kMargin + std::string(65, '-'));
    EXPECT_EQ(print(kManifestItem), Pages{expected});
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
}

// The header of page `pageNo` of the entries' printout and range.
Lines entriesHeader(int pageNo, bool captions) {
    Lines lines = {"",
                   "",
                   kMargin + blanks(115) + "Page No: " + std::to_string(pageNo),
                   kMargin + blanks(24) + "ZENPUR EXPRESS CARGOS",
                   "",
                   kMargin + blanks(32) + "ZENPUR",
                   "",
                   kMargin + blanks(107) + "Phone : 0431-2400100",
                   kMargin + "NON DELIVERY DOCS VS INCOMING MANIFEST REPORT",
                   kMargin + "Date: 15-01-2025",
                   kMargin + std::string(136, '-')};
    if (captions)
        lines.insert(lines.end(), {kMargin + "S.No Ref.No  Con.No       Destination     B.Date      Consignor" +
                                       blanks(18) + "Consignee" + blanks(18) + "Reason Re.No Status    BCode",
                                   kMargin + std::string(136, '-')});
    return lines;
}

// The printout of `count` plain entries of addActions.
Pages expectedEntries(int count) {
    const std::string rule = kMargin + std::string(136, '-');
    Pages pages;
    for (int serial = 1; serial <= count; ++serial) {
        if ((serial - 1) % 12 == 0) pages.push_back(entriesHeader(static_cast<int>(pages.size()) + 1, true));
        pages.back().insert(pages.back().end(),
                            {trimmed(kMargin + right(std::to_string(serial), 3) + "  " +
                                     std::to_string(100000 + serial) + "  " + std::to_string(600000 + serial) +
                                     "       MADURAI         10-Jan-25   SENDER" + blanks(21) + "RECEIVER" +
                                     blanks(19) + "DL       -   Normal"),
                             "", "", "", ""});
        if (serial % 12 == 0) pages.back().push_back(rule);
    }
    const int onLastPage = count % 12;
    if (onLastPage != 0) pages.back().insert(pages.back().end(), {"", rule, ""});
    if (onLastPage == 0 || onLastPage >= 10) pages.push_back(entriesHeader(static_cast<int>(pages.size()) + 1, false));
    return pages;
}

TEST_F(NDMisrouteTest, EntriesPrintTwelveToAPageWithAClosingPageAfterTenToTwelve) {
    for (const int count : {9, 10, 11, 12, 13}) {
        SCOPED_TRACE(count);
        clearActions();
        addActions(Jan(15), count);
        const Pages printed = print(kEntriesItem);
        ASSERT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(printed, expectedEntries(count));
        EXPECT_EQ(printer->jobs().back().pages.size(), printed.size());
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    }
}

TEST_F(NDMisrouteTest, ARangeReprintsEveryEntryOfTheDayWithItsClosingPage) {
    // 34 entries: pages of 12, 12 and 10, then the closing page. The range
    // takes every entry of the day, also one on a misrouted line, which the
    // printout leaves out; the next day's entries are not of it.
    addActions(Jan(15), 34);
    addActions(Jan(16), 12);
    const Pages full = expectedEntries(34);
    Pages expected = {full[1], full[2], full[3]};
    expected[1].pop_back();  // a range leaves out the empty line under the rule
    EXPECT_EQ(reprint(2, 3), expected);
    EXPECT_EQ(reprint(4, 4), Pages{full[3]});
    ASSERT_EQ(printer->jobs().back().settings.formName, "VKM4");
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    common::gMainConnection->execute(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Status) "
        "VALUES (?, 11, 'MAA', 'MAA', 600001, 1, 'MISROUTE')",
        {testing::DateOf(Jan(15))});
    EXPECT_EQ(reprint(1, 1)[0], full[0]);

    struct Case {
        std::string start;  // entered first; "" leaves the start box alone
        const char* box;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"", "txtStartPageNo", "0", "Starting Page Cannot be Zero or Lessthan Zero."},
        {"", "txtStartPageNo", "5", "Starting Page Exceeds the Total No. Of Pages."},
        {"1", "txtEndPageNo", "0", "End Page Cannot be Zero or Lessthan Zero."},
        {"3", "txtEndPageNo", "2", "Ending Page No. Can't be Lessthan the Starting Page No."},
        {"2", "txtEndPageNo", "5", "End Page No Can't Exceeds the Total No. Of Pages."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.value);
        onDay(kEntriesItem, kMisrouteForm, Jan(15), [&] {
            driver.click("cmdReprint");
            EXPECT_FALSE(driver.control("cmdFraReprint").enabled());
            if (!c.start.empty()) enterPage("txtStartPageNo", c.start);
            driver.clearMessages();
            driver.answerDefault();
            enterPage(c.box, c.value);
            ASSERT_EQ(driver.prompts(), Lines{c.message});
            EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
            EXPECT_EQ(static_cast<ui::TextBox&>(driver.control(c.box)).text(), "");
            EXPECT_EQ(driver.focusedName(), c.box);
            EXPECT_FALSE(driver.control("cmdFraReprint").enabled());
        });
    }
    onDay(kEntriesItem, kMisrouteForm, Jan(17), [&] {
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdReprint");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records in this date"});
        EXPECT_FALSE(driver.control("fraReprint").visible());
    });
}

TEST_F(NDMisrouteTest, PrinterFailuresOfThePrintoutAndTheRangeAreToldAndLeaveNoJob) {
    testing::FailingPrinter& failing = useFailingPrinter();
    addActions(Jan(15), 3);
    struct Case {
        bool range;
        int number;
        std::string prompt;  // empty: the number and the description
        ui::MsgIcon icon;
        const char* title;
    };
    const Case cases[] = {
        {false, 482, "Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information,
         "Zenpur Express Cargos"},
        {false, 484, "Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information,
         "Zenpur Express Cargos"},
        {true, 482, "Printer not Connected Properly.Please, Contact Your Administrator.", ui::MsgIcon::Critical,
         "Printer Error"},
        {true, 484, "", ui::MsgIcon::Information, "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.range) + " " + std::to_string(c.number));
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", c.number);
        preview(kEntriesItem, [&](ui::Form&) {
            driver.press(ui::key::Return);
            clickPrint(c.range);
            expectTold(c.prompt.empty() ? "484   " + std::string(failing.failure->what()) : c.prompt, c.icon,
                       c.title);
            EXPECT_EQ(driver.control("fraReprint").visible(), c.range);
            EXPECT_EQ(driver.control("cmdPrint").enabled(), c.range);
        });
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
