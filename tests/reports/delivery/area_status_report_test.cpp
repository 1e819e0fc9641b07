// The run sheet lines of a day and area, opened from the menu: the area
// list, the lines in the grid with their incoming manifest number and
// status (or the consignee's name and address), the printout of 55 lines a
// page, the page-range reprint with every check of its boxes, and the
// printer's failures.

#include "delivery_station.h"

#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"
#include "support/printable_area.h"
#include "sound_pdf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DeliveryStation;
using testing::FailingPrinter;
using testing::StatusLine;
using Lines = std::vector<std::string>;

// Two reports share one pattern here: a test inserts run sheet lines, opens the form from its menu
// item, and drives the controls in a script that runs while the form is open. The grid is checked
// inside the script, the printed pages mostly after it. AreaReportTest holds the data and control
// helpers; the two print fixtures derived from it add what their report's lines need. Expected
// pages are rebuilt as text from the consignment numbers the inserts return, and they count on a
// clock standing at 10:00 on 14 January 2025.
constexpr const char* kStatusItem = "mnuSepRunAreaStatusWiseRpt";
constexpr const char* kStatusForm = "frmRunSheetAreaStatusRpt";
constexpr const char* kNameItem = "mnuRunsheetAreaWiseReport";
constexpr const char* kNameForm = "frmRunSheetAreaRpt";

using testing::blanks;
// The two leading blanks are not counted: rule(60) is 62 characters long.
std::string rule(int length) { return "  " + std::string(static_cast<std::size_t>(length), '-'); }

class AreaReportTest : public ::testing::Test, public DeliveryStation {
protected:
    // Every test starts with two areas and today's run sheet 1001, which has no lines until a test
    // adds them.
    AreaReportTest() {
        addArea("A01", "KORAMANGALA");
        addArea("A02", "INDIRANAGAR");
        addRunsheet(Today(), {1001});
    }

    // The script finds its controls through `driver`, so the form passed in is not needed.
    void openStatus(const std::function<void()>& script) {
        openFromMenu(kStatusItem, kStatusForm, [&](ui::Form&) { script(); });
    }
    void openNames(const std::function<void()>& script) {
        openFromMenu(kNameItem, kNameForm, [&](ui::Form&) { script(); });
    }

    // Enter in the date; the area picked when named, and Enter.
    void choose(const char* list, const std::string& area = "") {
        driver.focus("dtpRunSheetDate");
        driver.press(ui::key::Return);
        // A date without lines keeps the focus on the date box. Stopping here leaves the list
        // untouched, so a caller can check the message and the focus.
        if (driver.focusedName() != list) return;
        // Without a name nothing is picked, and the report then covers all areas of the day.
        if (!area.empty()) driver.pick(list, area);
        driver.press(ui::key::Return);
    }

    // The defaults make a manifest line that matches a run sheet line of today from BLR. Tests
    // pass another day or origin to break the match on purpose.
    void manifest(long long consignment, long long manifestNo, const std::string& status,
                  local_days day = Today(), const std::string& origin = "BLR", int serial = 1) {
        common::gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Status) VALUES (?, ?, 'MAA', ?, ?, ?, ?)",
            {testing::DateOf(day), manifestNo, origin, consignment, serial, status});
    }

    // Returns the consignment numbers in line order. They run on from one call to the next, so a
    // line added right after these has the last number plus one.
    std::vector<long long> lines(int count, const std::string& area = "A01") {
        return addStatusLines(Today(), 1001,
                              std::vector<StatusLine>(static_cast<std::size_t>(count), StatusLine{.area = area}));
    }

    // The page header with its rules of `rule` and its column heads.
    static Lines areaHeader(long long page, int ruleLength, const std::string& heads) {
        // The page number is set right in three columns, so page 2 gets two blanks before it and
        // page 19 one. The header fills entries 0 to 10 of a page, which puts the first body line
        // at index 11.
        const std::string n = std::to_string(page);
        return {"",
                blanks(62) + "Page No " + blanks(3 - static_cast<int>(n.size())) + n,
                "",
                blanks(40) + "ZENPUR EXPRESS",
                "",
                blanks(44) + "ZENPUR",
                "",
                "  RunSheet Area Name Wise Report as on 14-Jan-2025",
                rule(ruleLength),
                heads,
                rule(ruleLength)};
    }

    // The text is set in one go, not typed; it is the Return that makes the screen check the box.
    // `box` must name a text box, as the cast is not checked.
    void enter(const char* box, const std::string& text) {
        driver.focus(box);
        static_cast<ui::TextBox&>(driver.control(box)).setText(text);
        driver.press(ui::key::Return);
    }
};

// The four lines of A01 each stand for one case: two manifest lines, a manifest line without
// status, one of another day, and one from another origin.
TEST_F(AreaReportTest, EachLineShowsItsFirstManifestLineOfTheDayOrNone) {
    const std::vector<long long> c = lines(4);
    lines(1, "A02");
    manifest(c[0], 11, "NORMAL");
    manifest(c[0], 12, "MISROUTE", Today(), "BLR", 2);  // a second manifest line gives no second report line
    manifest(c[1], 13, "", Today());
    // The helper takes the status as a string and cannot store NULL, so it is set afterwards
    // through the manifest number, which only this line has.
    common::gMainConnection->execute("UPDATE Run_Manifest SET Status = NULL WHERE ManifestNo = 13");
    manifest(c[2], 14, "NORMAL", Today() - days{1});  // manifested another day
    manifest(c[3], 15, "NORMAL", Today(), "TRZ");      // another station's consignment
    common::gMainConnection->execute("UPDATE RunsheetDetails SET Remarks = 'FRAGILE' WHERE ConsignmentNo = ?",
                                     {c[0]});
    openStatus([&] {
        EXPECT_EQ(driver.control("cmdReprint").enabled(), true);
        // No area is named, so the grid should hold the lines of both areas.
        choose("cboAreaName");
        auto& list = driver.get<ui::ComboBox>("cboAreaName");
        // Both areas are listed because each has a line on this day.
        ASSERT_EQ(list.listCount(), 2);
        EXPECT_EQ(list.list(0), "KORAMANGALA");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "msgRunsheet");
        const auto s = [](long long n) { return std::to_string(n); };
        // The two kinds of missing status differ: a manifest line whose status is NULL gives an
        // empty text, while a line without a matching manifest gives a single blank. After the
        // lines come an empty row and the total.
        const std::vector<Lines> all = {
            {"S No", "Origin", "Con. No", "RunSheet No", "AreaCode", "StaffCode", "Manifest No", "Status", "Remarks"},
            {"1", "BLR", s(c[0]), "1001", "A01", "4001", "11", "NORMAL", "FRAGILE"},
            {"2", "BLR", s(c[1]), "1001", "A01", "4001", "13", "", ""},
            {"3", "BLR", s(c[2]), "1001", "A01", "4001", "", " ", ""},
            {"4", "BLR", s(c[3]), "1001", "A01", "4001", "", " ", ""},
            {"5", "BLR", s(c[3] + 1), "1001", "A02", "4001", "", " ", ""},
            {"", "", "", "", "", "", "", "", ""},
            {"", "", "", "", "Tot No. Docs", "5", "", "", ""},
        };
        EXPECT_EQ(gridOf(driver.get<ui::FlexGrid>("msgRunsheet")), all);
        // A second Show replaces the grid: the A02 line that was number 5 becomes number 1, and
        // the total falls to 1.
        choose("cboAreaName", "INDIRANAGAR");
        driver.click("cmdShow");
        EXPECT_EQ(gridOf(driver.get<ui::FlexGrid>("msgRunsheet")),
                  (std::vector<Lines>{all[0], {"1", "BLR", s(c[3] + 1), "1001", "A02", "4001", "", " ", ""}, all[6],
                                      {"", "", "", "", "Tot No. Docs", "1", "", "", ""}}));
    });
}

// A name two areas share stands for the least of their codes: the lines
// of the other stay out.
TEST_F(AreaReportTest, ANameOfTwoAreasStandsForTheLeastOfTheirCodes) {
    addArea("A03", "INDIRANAGAR");
    // The A03 line is added first and so has the lower consignment number; taking the first line
    // found under the name would show the wrong one.
    lines(1, "A03");
    const long long ofA02 = lines(1, "A02")[0];
    openStatus([&] {
        choose("cboAreaName", "INDIRANAGAR");
        driver.click("cmdShow");
        const std::vector<Lines> grid = gridOf(driver.get<ui::FlexGrid>("msgRunsheet"));
        // Heading, one line, empty row and total: a line of A03 would make it five.
        ASSERT_EQ(grid.size(), 4u);
        EXPECT_EQ(grid[1][2], std::to_string(ofA02));
        EXPECT_EQ(grid[1][4], "A02");
    });
}

TEST_F(AreaReportTest, ADayWithoutLinesIsToldOnEnterAndAnAreaWithoutLinesShowsAnEmptyGrid) {
    lines(2);
    openStatus([&] {
        driver.setDate("dtpRunSheetDate", At(Today() + days{2}));
        // The answer is set up before Enter is pressed, because the message appears during that
        // key press.
        driver.answerDefault();
        // Enter is refused, so `choose` returns before it reaches the area list.
        choose("cboAreaName");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Records not Found");
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "dtpRunSheetDate");
        driver.click("cmdShow");
        EXPECT_TRUE(takePrompts().empty());
        // With no lines the grid has two rows, not the three that heading, empty row and total
        // would take.
        EXPECT_EQ(gridOf(driver.get<ui::FlexGrid>("msgRunsheet")).size(), 2u);
        EXPECT_EQ(driver.focusedName(), "msgRunsheet");
    });
}

TEST_F(AreaReportTest, AtTheMainOfficeADateOfAnotherMonthMovesIntoTheWorkingMonthSilently) {
    common::gMainOffice = true;
    common::gMonthDatabase = "ZNPJAN25";
    // The run sheet is on the day the date is expected to move to, so that the second Enter finds
    // a line there.
    addRunsheet(local_days{year{2025} / 1 / 30}, {1002});
    addStatusLines(local_days{year{2025} / 1 / 30}, 1002, {{}});
    openStatus([&] {
        driver.focus("dtpRunSheetDate");
        driver.setDate("dtpRunSheetDate", At(local_days{year{2024} / 12 / 30}));
        driver.press(ui::key::Return);
        EXPECT_TRUE(takePrompts().empty());
        // The day of the month is kept: 30 December 2024 becomes 30 January 2025.
        EXPECT_EQ(driver.get<ui::DatePicker>("dtpRunSheetDate").date(), local_days{year{2025} / 1 / 30});
        // The first Enter only moves the date and stays in the box; the second one accepts it and
        // goes on to the area list.
        EXPECT_EQ(driver.focusedName(), "dtpRunSheetDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboAreaName");
        EXPECT_EQ(driver.get<ui::ComboBox>("cboAreaName").listCount(), 1);
    });
}

TEST_F(AreaReportTest, ShowSendsAsManyStatementsForManyLinesAsForOne) {
    std::vector<long long> trips;
    int added = 0;
    for (int count : {1, 40}) {
        // The lines of the first pass stay, so the second adds 39 to reach 40.
        const std::vector<long long> c = lines(count - added);
        // The consignment number doubles as the serial, which gives each line of manifest 11 a
        // serial of its own.
        for (long long consignment : c) manifest(consignment, 11, "NORMAL", Today(), "BLR", static_cast<int>(consignment));
        added = count;
        openStatus([&] {
            choose("cboAreaName", "KORAMANGALA");
            // The first Show may prepare its statement; the second sends it alone.
            driver.click("cmdShow");
            const long long before = common::gMainConnection->roundTrips().total();
            driver.click("cmdShow");
            trips.push_back(common::gMainConnection->roundTrips().total() - before);
            // Three rows come on top of the lines: the heading, the empty row and the total.
            EXPECT_EQ(driver.get<ui::FlexGrid>("msgRunsheet").rows(), count + 3);
        });
    }
    // The two counts are compared with each other, so the test does not depend on how many
    // statements one Show takes. A query per line would make the second count larger.
    EXPECT_EQ(trips[1], trips[0]);
}

// Rebuilds the status report's pages line by line, for full prints and for reprints of a page
// range.
class AreaStatusPrintTest : public AreaReportTest {
protected:
    static Lines header(long long page) { return areaHeader(page, 60, "  SNo Origin Con.No.     Incoming Status     Remarks"); }

    // The serial is set right in three columns: 7 gets two blanks before it, 56 gets one. It suits
    // serials up to 999; the test that reaches 1000 checks that line by its first characters
    // instead.
    static std::string body(long long serial, long long consignment) {
        const std::string s = std::to_string(serial);
        return "  " + blanks(3 - static_cast<int>(s.size())) + s + " BLR    " + std::to_string(consignment) +
               blanks(7) + " NORMAL";
    }

    // `documents` counts the lines of this print job, not those of the whole day: a reprint of
    // page 2 alone closes with 55.
    static Lines closing(long long documents) {
        return {rule(60), blanks(32) + "Total No.Docs  " + std::to_string(documents),
                "  Print Out Time :  14-01-2025 10:00:00"};
    }

    // `count` lines of area A01, each on the day's manifest.
    std::vector<long long> manifestedLines(int count) {
        const std::vector<long long> c = lines(count);
        // The manifest inserts, up to 1000 of them, share one transaction, which is committed
        // before a report reads them.
        db::Transaction transaction(*common::gMainConnection);
        for (long long consignment : c) manifest(consignment, 11, "NORMAL", Today(), "BLR", static_cast<int>(consignment));
        transaction.commit();
        return c;
    }

    // The pages printed from page `firstPage` on, `perPage` lines each, the
    // serial running on from the first line of `firstPage`.
    void expectPages(const std::vector<long long>& consignments, long long firstPage, const std::vector<int>& perPage) {
        ASSERT_FALSE(printer->jobs().empty());
        // Looks at the latest job, so tests that print several times in a loop can call this after
        // each print.
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), perPage.size());
        // Turns the page number into an index: page 3 starts at (3 - 1) * 55 = 110, which is
        // serial 111.
        std::size_t line = static_cast<std::size_t>((firstPage - 1) * 55);
        long long documents = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            // The page number follows the place in the job, so a page with nothing but closing
            // lines is still numbered after the one before it.
            Lines expected = header(firstPage + static_cast<long long>(p));
            for (int i = 0; i < perPage[p]; ++i, ++line, ++documents)
                expected.push_back(body(static_cast<long long>(line + 1), consignments[line]));
            // A page that is followed by another ends with a rule alone; the total and the print
            // time stand only on the last one.
            if (p + 1 < printed.size())
                expected.push_back(rule(60));
            else
                for (const std::string& l : closing(documents)) expected.push_back(l);
            EXPECT_EQ(printed[p], expected) << "page " << p + 1;
        }
    }

    // Needs the form open and its area chosen. Both boxes have to be accepted before cmdReprint1
    // is enabled, so it is clicked last.
    void reprint(const std::string& first, const std::string& last) {
        driver.click("cmdReprint");
        enter("txtStartPageNo", first);
        enter("txtToPageNo", last);
        driver.click("cmdReprint1");
    }
};

TEST_F(AreaStatusPrintTest, FiftyFiveLinesAPageTheSerialRunningOnAndAFullLastPageFollowedByOneWithTheClosingLines) {
    struct Case {
        int lines;
        std::vector<int> perPage;
    };
    // A full last page leaves no room for the closing lines: 55 lines give a second page with
    // header and closing but no body, while 56 put one line on it.
    const Case cases[] = {{55, {55, 0}}, {56, {55, 1}}, {111, {55, 55, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The cases share one database, so the lines of the case before must go or they would be
        // printed too.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        const std::vector<long long> consignments = manifestedLines(c.lines);
        openStatus([&] {
            choose("cboAreaName");
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        expectPages(consignments, 1, c.perPage);
    }
}

TEST_F(AreaStatusPrintTest, AReprintPrintsItsPagesWithTheirNumbersAndSerials) {
    const std::vector<long long> consignments = manifestedLines(111);
    struct Case {
        const char* first;
        const char* last;
        long long firstPage;
        std::vector<int> perPage;
    };
    // Page 2 of 111 lines is full, so reprinting it alone gives a second sheet, numbered 3, with
    // the closing lines. Page 3 holds one line and needs no further sheet.
    const Case cases[] = {{"2", "2", 2, {55, 0}}, {"1", "3", 1, {55, 55, 1}}, {"3", "3", 3, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "-" + c.last);
        openStatus([&] {
            choose("cboAreaName");
            reprint(c.first, c.last);
            EXPECT_TRUE(takePrompts().empty());
            // After a reprint the frame stays open with the focus in its first box, ready for
            // another range.
            EXPECT_TRUE(driver.control("fraReprint").visible());
            EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        });
        expectPages(consignments, c.firstPage, c.perPage);
    }
}

TEST_F(AreaStatusPrintTest, EachPageBoxCheckTellsItsMessageAndPrintsNothing) {
    manifestedLines(111);  // 3 pages of KORAMANGALA's lines of the day
    // Lines of the day before and of another area, which the pages leave out.
    addStatusLines(Today() - days{1}, 1001, std::vector<StatusLine>(55, StatusLine{.area = "A01"}));
    // Counting either extra set of 55 would give 111 + 55 = 166 lines, which is 4 pages, and page
    // 4 would no longer be refused as it is below.
    lines(55, "A02");
    struct Case {
        const char* name;
        std::string start;  // entered first when `box` is the end box
        const char* box;
        std::string value;
        const char* message;
        ui::MsgIcon icon;
        const char* focus;  // the box refused
    };
    const auto info = ui::MsgIcon::Information;
    const Case cases[] = {
        {"a blank first page", "", "txtStartPageNo", " ", "Enter Starting PageNumber ", info, "txtStartPageNo"},
        {"a first page past the last", "", "txtStartPageNo", "4", "Pl. Correct Start Page No.", info,
         "txtStartPageNo"},
        {"a first page of 0", "", "txtStartPageNo", "0", "Pl. Correct Start Page No.", info, "txtStartPageNo"},
        {"a blank last page", "2", "txtToPageNo", "", "Enter Ending Page Number ", info, "txtToPageNo"},
        {"a last page past the last", "2", "txtToPageNo", "4", "page exist", ui::MsgIcon::None, "txtToPageNo"},
        {"a last page before the first", "2", "txtToPageNo", "1", "Pl. Correct Start Page No.", info, "txtToPageNo"},
        {"a last page of 0", "2", "txtToPageNo", "0", "Pl. Correct Start Page No.", info, "txtToPageNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is opened anew for each case, so no case sees page numbers left by the one
        // before.
        openStatus([&] {
            choose("cboAreaName", "KORAMANGALA");
            driver.click("cmdReprint");
            EXPECT_TRUE(driver.control("fraReprint").visible());
            EXPECT_FALSE(driver.control("cmdReprint1").enabled());
            EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
            // Comparing with a std::string compares the text; two `const char*` would compare
            // addresses.
            if (c.box == std::string("txtToPageNo")) {
                enter("txtStartPageNo", c.start);
                // Accepting the first page fills the end box with the last page there is, 3 for
                // these 111 lines.
                EXPECT_EQ(driver.get<ui::TextBox>("txtToPageNo").text(), "3");
                EXPECT_EQ(driver.focusedName(), "txtToPageNo");
            }
            driver.answerDefault();
            enter(c.box, c.value);
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.message);
            EXPECT_EQ(driver.messages()[0].box.icon, c.icon);
            EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
            driver.clearMessages();
            EXPECT_EQ(driver.focusedName(), c.focus);
            // A refused box is blanked, but may hold a blank instead of nothing, hence the Trim.
            EXPECT_EQ(common::Trim(driver.get<ui::TextBox>(c.focus).text()), "");
            EXPECT_FALSE(driver.control("cmdReprint1").enabled());
        });
        // Print was never enabled, so not one of the refused entries may have left a job.
        EXPECT_TRUE(printer->jobs().empty());
    }
    // The accepted range enables Print; Cancel hides the frame and keeps
    // the pages for the next reprint.
    openStatus([&] {
        choose("cboAreaName", "KORAMANGALA");
        driver.click("cmdReprint");
        // Both ends of the range lie within the 3 pages, so no message is expected and the focus
        // moves on to Print.
        enter("txtStartPageNo", "2");
        enter("txtToPageNo", "3");
        EXPECT_TRUE(driver.control("cmdReprint1").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdReprint1");
        driver.click("cmdCancel");
        EXPECT_FALSE(driver.control("fraReprint").visible());
        driver.click("cmdReprint");
        EXPECT_EQ(driver.get<ui::TextBox>("txtStartPageNo").text(), "2");
        EXPECT_EQ(driver.get<ui::TextBox>("txtToPageNo").text(), "3");
    });
}

// The range counts 55 lines a page: 55 lines are one page, 56 two.
TEST_F(AreaStatusPrintTest, TheRangeCountsFiftyFiveLinesAPage) {
    struct Case {
        int lines;
        const char* pages;
    };
    for (const Case& c : {Case{55, "1"}, Case{56, "2"}}) {
        SCOPED_TRACE(c.lines);
        // No manifest lines are made in this test, so clearing the run sheet lines is enough.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        lines(c.lines);
        openStatus([&] {
            choose("cboAreaName");
            driver.click("cmdReprint");
            enter("txtStartPageNo", "1");
            // The end box is read right after the first page is accepted, when it shows the number
            // of pages counted.
            EXPECT_EQ(driver.get<ui::TextBox>("txtToPageNo").text(), c.pages);
        });
    }
}

TEST_F(AreaStatusPrintTest, ADayAndAreaWithoutLinesPrintsTheClosingLinesAloneOnThePrintersOwnPaper) {
    lines(3);
    openStatus([&] {
        choose("cboAreaName", "KORAMANGALA");
        // The area has to have lines to be picked from the list. They move to A02 only afterwards,
        // so the print finds none for the chosen area.
        common::gMainConnection->execute("UPDATE RunsheetDetails SET AreaCode = 'A02'");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    // The report's form is not set when there is nothing to list, and the one page printed has no
    // header either.
    EXPECT_NE(printer->jobs()[0].settings.formName, "VKM3");
    EXPECT_EQ(pages(), (std::vector<Lines>{closing(0)}));
}

TEST_F(AreaStatusPrintTest, ASerialPastThreeDigitsKeepsAllItsDigits) {
    // 18 full pages take 990 lines, so page 19 holds serials 991 to 1000 and shows both widths on
    // one page.
    const std::vector<long long> consignments = manifestedLines(1000);
    openStatus([&] {
        choose("cboAreaName");
        reprint("19", "19");
    });
    const auto printed = pages();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0][1], blanks(62) + "Page No  19");
    EXPECT_EQ(printed[0].back(), "  Print Out Time :  14-01-2025 10:00:00");
    // Index 11 is the first line after the header: serial 991, the consignment at index 990.
    EXPECT_EQ(printed[0][11], body(991, consignments[990]));
    // Nine lines further down stands serial 1000. Its fourth digit takes one more column instead
    // of being cut.
    EXPECT_EQ(printed[0][20].substr(0, 7), "  1000 ");
}

TEST_F(AreaStatusPrintTest, APrinterFailureIsToldAndTheJobThrownAway) {
    // The printer list takes ownership; the reference is kept so that each case can set the
    // failure it wants.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    manifestedLines(2);
    struct Case {
        const char* name;
        gfx::PrintError failure;
        // The prompts expected, in order; an empty list means that the failure is passed over in
        // silence.
        Lines told;
    };
    // 482 and 484 give the same message, 396 gives none, and another number is shown together with
    // its own text.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Counter Printer is not available", 482), {"Printer not connected"}},
        {"484", gfx::PrintError::notAvailable("Counter Printer is not available", 484), {"Printer not connected"}},
        {"396", gfx::PrintError::insidePage("Orientation"), {}},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         {"380 : Invalid property value     "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        openStatus([&] {
            choose("cboAreaName");
            // An answer is set up only where a message is expected.
            if (!c.told.empty()) driver.answerDefault();
            driver.click("cmdPrint");
            // These messages carry the title "Zenpur Express", unlike the "Despatchly" of the page
            // box checks.
            for (const auto& shown : driver.messages()) EXPECT_EQ(shown.box.title, "Zenpur Express");
            EXPECT_EQ(takePrompts(), c.told);
            // The report stays open after a failure, so the user can try again.
            EXPECT_EQ(driver.activeForm().name(), kStatusForm);
        });
        // A job that failed must not be counted among the finished ones.
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(AreaStatusPrintTest, OnThePdfPrinterTheListIsASoundPdfWithItsColumnsInLine) {
    manifestedLines(60);
    // The PDF printer takes the place of the test printer, so the result is read from its files
    // and not from `printer`.
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    openStatus([&] {
        choose("cboAreaName");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const std::string text = testing::SoundPdfText(printers.pdf().files()[0]);
    // Every body line has its serial's last digit, its consignment and its
    // status in the same columns.
    std::istringstream rows(text);
    std::vector<std::size_t> serialEnd, consignmentAt, statusAt;
    for (std::string row; std::getline(rows, row);) {
        const auto blr = row.find("BLR");
        // Only body lines contain the origin; headers, rules and closing lines are passed over.
        if (blr == std::string::npos) continue;
        // The serial is set right, so the column of its last digit is compared, not that of its
        // first: 1 and 60 start in different columns but end in the same one.
        serialEnd.push_back(row.find_last_not_of(' ', blr - 1));
        consignmentAt.push_back(row.find_first_not_of(' ', blr + 3));
        statusAt.push_back(row.find("NORMAL"));
    }
    // The 60 lines stand on two pages, 55 and 5, so the comparison below also covers the page
    // break.
    ASSERT_EQ(serialEnd.size(), 60u) << text;
    for (std::size_t i = 1; i < serialEnd.size(); ++i) {
        EXPECT_EQ(serialEnd[i], serialEnd[0]) << text;
        EXPECT_EQ(consignmentAt[i], consignmentAt[0]) << text;
        EXPECT_EQ(statusAt[i], statusAt[0]) << text;
    }
    const auto docs = text.find("Total No.Docs");
    ASSERT_NE(docs, std::string::npos) << text;
    // Cuts out the rest of the total's line, so that digits further down in the text cannot be
    // taken for the total.
    const std::string total = text.substr(docs, text.find('\n', docs) - docs);
    // Reads the last two characters that are not blank, whatever the spacing between the words and
    // the number.
    EXPECT_EQ(total.substr(total.find_last_not_of(' ') - 1, 2), "60") << text;
}

class AreaNamePrintTest : public AreaReportTest {
protected:
    // Fills in the consignee of a run sheet line that already exists. A null pointer stores NULL,
    // which is not the same as an empty text.
    void consignee(long long consignment, const char* name, const char* address1, const char* address2) {
        const auto value = [](const char* text) { return text ? db::Value(std::string(text)) : db::Value(); };
        common::gMainConnection->execute("UPDATE RunsheetDetails SET ConsigneeName = ?, ConsigneeAddress1 = ?, "
                                         "ConsigneeAddress2 = ? WHERE ConsignmentNo = ?",
                                         {value(name), value(address1), value(address2), consignment});
    }
};

TEST_F(AreaNamePrintTest, EachLineShowsAndPrintsItsConsigneeAndAddressInTheCondensedFont) {
    // The lines differ in what is missing: nothing, the second address line, name and first
    // address line, or the whole address.
    const std::vector<long long> c = lines(4);
    consignee(c[0], "RAVI KUMAR", "12 MG ROAD", "BANGALORE");
    consignee(c[1], "SITA", "4 HOSUR ROAD", nullptr);
    consignee(c[2], nullptr, nullptr, "KORAMANGALA");
    consignee(c[3], "A CONSIGNEE WITH A VERY LONG NAME INDEED", nullptr, nullptr);
    openNames([&] {
        EXPECT_EQ(driver.activeForm().caption(), "RunSheet Area Name wise Report");
        choose("cboAreawise");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        const auto s = [](long long n) { return std::to_string(n); };
        // The two address parts are joined by a comma as soon as one of them is there, so "4 HOSUR
        // ROAD," ends with one and ",KORAMANGALA" starts with one. With both missing the cell is
        // empty.
        EXPECT_EQ(gridOf(driver.get<ui::FlexGrid>("msgRunsheet")),
                  (std::vector<Lines>{{"S No", "Origin", "Con. No", "Consignee Name", "Adress", "Remarks"},
                                      {"1", "BLR", s(c[0]), "RAVI KUMAR", "12 MG ROAD,BANGALORE", ""},
                                      {"2", "BLR", s(c[1]), "SITA", "4 HOSUR ROAD,", ""},
                                      {"3", "BLR", s(c[2]), "", ",KORAMANGALA", ""},
                                      {"4", "BLR", s(c[3]), "A CONSIGNEE WITH A VERY LONG NAME INDEED", "", ""},
                                      {"", "", "", "", "", ""},
                                      {"", "", "", "", "Tot No. Docs", "4"}}));
        // Enter in the grid goes to Print, Esc in the area list to Exit.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.focus("cboAreawise");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    const gfx::PrintJob& job = printer->jobs()[0];
    EXPECT_EQ(job.settings.formName, "VKM3");
    EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    // Builds a body line for a serial of one digit. The name is filled up to 30 columns and must
    // be passed already cut to that length.
    const auto line = [&](int serial, long long consignment, const std::string& name, const std::string& address) {
        std::string text = "    " + std::to_string(serial) + " BLR    " + std::to_string(consignment) + blanks(7) +
                           " " + name + blanks(30 - static_cast<int>(name.size())) + " " + address;
        // Trailing blanks are dropped, which matters for the fourth line, where no address follows
        // the name.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    Lines expected = areaHeader(1, 95, "  SNo Origin Con.No.     Consignee Name" + blanks(18) + "Address" + blanks(18) +
                                           "Remarks");
    // The long name is cut to its first 30 characters on paper, though the grid above shows it
    // whole.
    expected.insert(expected.end(), {line(1, c[0], "RAVI KUMAR", "12 MG ROAD,BANGALORE"),
                                     line(2, c[1], "SITA", "4 HOSUR ROAD,"), line(3, c[2], "", ",KORAMANGALA"),
                                     line(4, c[3], "A CONSIGNEE WITH A VERY LONG N", ""), rule(95),
                                     blanks(32) + "Total No.Docs  4", "  Print Out Time :  14-01-2025 10:00:00"});
    EXPECT_EQ(printed[0], expected);
}

TEST_F(AreaNamePrintTest, OnADotMatrixPrinterTheHeadsBodyAndClosingLinesAreCondensed) {
    // The style has to be in place before the report prints, as it decides the fonts recorded in
    // the job.
    UseDotMatrixStyle();
    lines(2);
    openNames([&] {
        choose("cboAreawise");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    std::vector<std::string> condensed, normal;
    // Sorts the texts of the first page by font: those in "Draft 12Cpi" count as condensed, the
    // rest as normal.
    for (const gfx::DrawOp& op : printer->jobs()[0].pages[0].ops)
        if (const auto* text = std::get_if<gfx::TextOp>(&op))
            (text->font->name == "Draft 12Cpi" ? condensed : normal).emplace_back(text->text);
    const auto has = [](const Lines& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    for (const char* part : {"Consignee Name", "BLR", "Total No.Docs", "Print Out Time", "-----"})
        EXPECT_TRUE(has(condensed, part)) << part;
    EXPECT_TRUE(has(normal, "RunSheet Area Name Wise Report as on"));
    // Together with the check above, this shows that no body line is left in the normal font.
    EXPECT_FALSE(has(normal, "BLR"));
}

TEST_F(AreaNamePrintTest, TheReprintIsOfferedAsOnTheStatusReportAndCancelBlanksItsBoxes) {
    // 56 lines make two pages, so page 3 is refused and page 2 holds a single line.
    const std::vector<long long> c = lines(56);
    openNames([&] {
        choose("cboAreawise");
        driver.click("cmdReprint");
        EXPECT_TRUE(driver.control("fraReprint").visible());
        driver.answerDefault();
        enter("txtStartPageno", "3");
        EXPECT_EQ(takePrompts(), Lines{"Pl. Correct Start Page No."});
        // The refused 3 is replaced by a page that exists, and the reprint then goes ahead.
        enter("txtStartPageno", "2");
        enter("txtToPageno", "2");
        driver.click("cmdReprint1");
        EXPECT_EQ(driver.focusedName(), "txtStartPageno");
        driver.click("Command3");
        EXPECT_FALSE(driver.control("fraReprint").visible());
        // Cancel leaves a single blank in each box, where the status report keeps the numbers
        // entered.
        EXPECT_EQ(driver.get<ui::TextBox>("txtStartPageno").text(), " ");
        EXPECT_EQ(driver.get<ui::TextBox>("txtToPageno").text(), " ");
    });
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0][1], blanks(62) + "Page No   2");
    // The first 14 characters take in the serial, the origin and the first digit of the
    // consignment: serial 56 comes first on page 2.
    EXPECT_EQ(printed[0][11].substr(0, 14), "   56 BLR    " + std::to_string(c[55]).substr(0, 1));
    // The total is the last line but one, before the print time. It counts the one line reprinted,
    // not the 56 of the day.
    EXPECT_EQ(printed[0][printed[0].size() - 2], blanks(32) + "Total No.Docs  1");
}

} // namespace
} // namespace despatchly::reports
