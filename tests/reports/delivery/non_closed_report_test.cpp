// The open lines of a day, opened from the menu: the branch and run sheet
// lists, the lines in the grid with their area names, the messages, and
// the printout of 55 lines a page with the number of documents.

#include "delivery_station.h"
#include "reports/delivery/frm_non_closed_run_details.h"

#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/ui/keys.h"
#include "support/printable_area.h"
#include "sound_pdf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DeliveryStation;
using testing::StatusLine;
using Lines = std::vector<std::string>;

// Menu item and form name that the open helper hands to openFromMenu. The two must belong
// together, because open casts whatever form comes back to frmNonClosedRunDetails without checking
// its type.
constexpr const char* kNonClosedItem = "mnuNonclosed";
constexpr const char* kNonClosedForm = "frmNonClosedRunDetails";
using testing::kRule;

using testing::blanks;

// The tests work the form as a clerk would: aDay or a few added lines fill the tables, open brings
// the form up from its menu, choose goes through its date, branch and run sheet boxes, and the
// script then clicks a button and reads the grid, the prompts or the focus. Data goes in before
// open, apart from one test that closes the lines behind the open form.
class NonClosedReportTest : public ::testing::Test, public DeliveryStation {
protected:
    // The script runs inside the callback of openFromMenu, so the screen reference belongs to that
    // call and must not be kept after it. Values needed later, such as the counted round trips,
    // are copied out.
    void open(const std::function<void(frmNonClosedRunDetails&)>& script) {
        openFromMenu(kNonClosedItem, kNonClosedForm,
                     [&](ui::Form& form) { script(static_cast<frmNonClosedRunDetails&>(form)); });
    }

    // Enter in the date, the branch picked and Enter, the run sheet picked
    // and Enter; an empty text picks nothing.
    void choose(const std::string& branch, const std::string& runsheet = "") {
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        if (!branch.empty()) driver.pick("cboBranch", branch);
        driver.focus("cboBranch");
        driver.press(ui::key::Return);
        // Where a message keeps the focus off the run sheet list, the steps end here. Otherwise
        // the last Enter would go to whichever control holds the focus. A blank branch gets past
        // this point for the main office, whose run sheet list is then filled for all branches.
        if (driver.focusedName() != "cboRSNo") return;
        if (!runsheet.empty()) driver.pick("cboRSNo", runsheet);
        driver.press(ui::key::Return);
    }

    static Lines listOf(const ui::ComboBox& list) {
        Lines entries;
        for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
        return entries;
    }

    // A day of two branches: ZNP's run sheet 1001 with lines open (no
    // reason, an empty one) and closed (delivered, not delivered), 1002 with
    // an open line of an unknown area, 1003 with only closed lines; and
    // run sheet 2001 of branch OTH with an open line.
    std::vector<long long> aDay() {
        // Z99 gets no name here on purpose: the line on run sheet 1002 uses it to show that a line
        // with an unknown area is still listed, with an empty name.
        addArea("A01", "KORAMANGALA");
        addRunsheet(Today(), {1001});
        addRunsheet(Today(), {1002});
        addRunsheet(Today(), {1003});
        addRunsheet(Today(), {2001, "A01", "Scanner", 1, "OTH"});
        // The vector collects the open consignments of branch ZNP in the order the grid shows
        // them: two of run sheet 1001, then one of 1002. The open line of 2001 and that of the day
        // before are left out of it, so a test that counts all branches must add one for 2001.
        std::vector<long long> open = addStatusLines(Today(), 1001, {{.staff = "4001"}});
        addStatusLines(Today(), 1001, {{.reason = "DE"}, {.reason = "NA"}});
        open.push_back(addStatusLines(Today(), 1001, {{.reason = "", .staff = "4002"}})[0]);
        open.push_back(addStatusLines(Today(), 1002, {{.area = "Z99", .staff = "4003"}})[0]);
        addStatusLines(Today(), 1003, {{.reason = "DE"}});
        // The inner braces stand for one line with default values; a single empty pair would add
        // no line at all.
        addStatusLines(Today(), 2001, {{}});
        // Another day's open line is not listed.
        addStatusLines(Today() - days{1}, 1001, {{}});
        return open;
    }
};

TEST_F(NonClosedReportTest, ABranchOfficeListsItsOwnOpenLinesWithTheirAreaNames) {
    const std::vector<long long> lines = aDay();
    open([&](frmNonClosedRunDetails& screen) {
        EXPECT_EQ(screen.caption(), "Non Closed RunSheet Details Report");
        choose("ZNP");
        // OTH also has an open line on this date, so its absence shows that the list is held to
        // the station's own branch.
        EXPECT_EQ(listOf(screen.cboBranch), Lines{"ZNP"});
        // Run sheet 1003 is missing because its one line is delivered. The outer parentheses keep
        // the macro from splitting the list at its comma.
        EXPECT_EQ(listOf(screen.cboRSNo), (Lines{"1001", "1002"}));
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "msgRunsheet");
        const std::vector<Lines> expected = {
            {"S No", "Origin", "Con. No", "RS. No", "Area Name", "Staff Name"},
            {"1", "BLR", std::to_string(lines[0]), "1001", "KORAMANGALA", "4001"},
            {"2", "BLR", std::to_string(lines[1]), "1001", "KORAMANGALA", "4002"},
            {"3", "BLR", std::to_string(lines[2]), "1002", "", "4003"},
            {"", "", "", "", "", ""},
        };
        EXPECT_EQ(gridOf(screen.msgRunsheet), expected);
        // One run sheet chosen: its open lines only.
        choose("ZNP", "1002");
        driver.click("cmdShow");
        // Three rows are the heading, the one open line of 1002 and the blank row that ends the
        // grid.
        EXPECT_EQ(screen.msgRunsheet.rows(), 3);
        EXPECT_EQ(screen.msgRunsheet.textMatrix(1, 2), std::to_string(lines[2]));
    });
}

TEST_F(NonClosedReportTest, TheMainOfficeListsEveryBranchAndABlankBranchMeansAll) {
    aDay();
    // Both globals are set before the form opens, so they hold from its first step on.
    common::gMainOffice = true;
    common::gMonthDatabase = "ZNPJAN25";
    open([&](frmNonClosedRunDetails& screen) {
        choose("");
        EXPECT_EQ(listOf(screen.cboBranch), (Lines{"OTH", "ZNP"}));
        EXPECT_EQ(listOf(screen.cboRSNo), (Lines{"1001", "1002", "2001"}));
        driver.click("cmdShow");
        // Six rows: the heading, three open lines of ZNP, one of OTH and the blank last row. The
        // line of 2001 comes fourth, after those of 1001 and 1002.
        EXPECT_EQ(screen.msgRunsheet.rows(), 6);
        EXPECT_EQ(screen.msgRunsheet.textMatrix(4, 3), "2001");
        choose("OTH");
        EXPECT_EQ(listOf(screen.cboRSNo), Lines{"2001"});
    });
}

TEST_F(NonClosedReportTest, EachMessageWithItsFocus) {
    struct Case {
        const char* name;
        std::function<void()> act;
        Lines prompts;
        const char* focus;
    };
    aDay();
    open([&](frmNonClosedRunDetails& screen) {
        // The cases share one open form and run in this order, so each starts from the state the
        // one before left behind. No case picks a branch, which the last three depend on.
        const Case cases[] = {
            {"a date without open lines",
             [&] {
                 driver.setDate("dtpRunsheetDate", At(Today() + days{3}));
                 driver.press(ui::key::Return);
             },
             {"There is No Record"}, "dtpRunsheetDate"},
            {"Show with no branch",
             [&] { driver.click("cmdShow"); }, {"Select Branch Code"}, "cboBranch"},
            {"Print with no branch",
             [&] { driver.click("cmdPrint"); }, {"Select Branch Code"}, "cboBranch"},
            {"Enter in the branch list with none picked",
             [&] {
                 driver.focus("cboBranch");
                 driver.press(ui::key::Return);
             },
             {"Select Branch"}, "cboBranch"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The answer is set up before the act, because the prompt appears while the act is
            // still running.
            driver.answerDefault();
            c.act();
            EXPECT_EQ(takePrompts(), c.prompts);
            EXPECT_EQ(driver.focusedName(), c.focus);
        }
        // Show and Print of a branch with nothing open on the date.
        choose("ZNP");
        // The lines are closed after the branch is chosen. Closed earlier, Enter in the date would
        // already stop at "There is No Record" and Show would never be reached with a branch.
        common::gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DE'");
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        // The heading and the blank row are what remains of an empty grid.
        EXPECT_EQ(screen.msgRunsheet.rows(), 2);
        driver.focus("cmdShow");
        driver.answerDefault();
        driver.click("cmdPrint");
        // Print words its message differently from Show, and the trailing blank in Show's text
        // counts in the comparison.
        EXPECT_EQ(takePrompts(), Lines{"There is no record"});
        EXPECT_TRUE(printer->jobs().empty());
    });
}

TEST_F(NonClosedReportTest, EscInTheGridBringsThePickerBackToToday) {
    aDay();
    open([&](frmNonClosedRunDetails& screen) {
        choose("ZNP");
        driver.click("cmdShow");
        // Moved off today without Enter; otherwise the picker would already stand on today and the
        // last check would prove nothing about Esc.
        screen.dtpRunsheetDate.setValue(At(Today() - days{2}));
        driver.focus("msgRunsheet");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        EXPECT_EQ(screen.dtpRunsheetDate.date(), Today());
    });
}

TEST_F(NonClosedReportTest, ShowSendsAsManyStatementsForManyLinesAsForOne) {
    addArea("A01", "KORAMANGALA");
    addRunsheet(Today(), {1001});
    std::vector<long long> trips;
    int added = 0;
    for (int lines : {1, 40}) {
        // The second pass adds 39 lines to the one already there, so the day holds 40. The run
        // sheet itself is added once, before the loop.
        addStatusLines(Today(), 1001, std::vector<StatusLine>(static_cast<std::size_t>(lines - added), StatusLine{}));
        added = lines;
        open([&](frmNonClosedRunDetails& screen) {
            choose("ZNP");
            // The first Show may prepare its statement; the second sends it alone.
            driver.click("cmdShow");
            const long long before = common::gMainConnection->roundTrips().total();
            driver.click("cmdShow");
            trips.push_back(common::gMainConnection->roundTrips().total() - before);
            EXPECT_EQ(screen.msgRunsheet.rows(), lines + 2);
        });
    }
    // The counts are compared with each other and not with a fixed number. A query sent for each
    // line, for its area name say, would make the second count larger.
    EXPECT_EQ(trips[1], trips[0]);
}

class NonClosedPrintTest : public NonClosedReportTest {
protected:
    // Run sheet 1001 is added on each call, so a test that calls this again first empties both
    // tables.
    std::vector<long long> lines(int count) {
        addRunsheet(Today(), {1001});
        return addStatusLines(Today(), 1001, std::vector<StatusLine>(static_cast<std::size_t>(count), StatusLine{}));
    }

    void print() {
        open([&](frmNonClosedRunDetails&) {
            choose("ZNP");
            driver.click("cmdPrint");
        });
    }

    // Eleven lines, so the first body line of a page has index 11. The page number is
    // right-aligned in three columns: two blanks before 9, one before 10. The date in the title is
    // fixed text and holds while the station's clock stands at 14 January 2025.
    static Lines header(int page) {
        return {"",
                blanks(62) + "Page No " + std::string(page < 10 ? 2 : 1, ' ') + std::to_string(page),
                "",
                blanks(40) + "ZENPUR EXPRESS",
                "",
                blanks(44) + "ZENPUR",
                "",
                "  Non Closed Runsheet Details Report as on 14-Jan-25",
                kRule,
                "  SNo Origin  Consign. No  RunSheetNo AreaCode   SCode",
                kRule};
    }

    // The serial is right-aligned in three columns, so 7 gets two blanks and 56 one; it must not
    // be longer than three digits here. The other blanks are fixed and suit the default lines on
    // run sheet 1001.
    static std::string body(long long serial, long long consignment) {
        const std::string s = std::to_string(serial);
        return "  " + blanks(3 - static_cast<int>(s.size())) + s + " BLR     " + blanks(7) +
               std::to_string(consignment) + " " + blanks(6) + "1001 A01        4001";
    }

    static Lines closing(long long documents) {
        return {kRule, "  No.of Docs :  " + std::to_string(documents), kRule,
                "  Print Out Time :  14-01-2025 10:00:00"};
    }
};

TEST_F(NonClosedPrintTest, FiftyFiveLinesAPageTheSerialRunningOnAndTheDocumentCountAtTheEnd) {
    struct Case {
        int lines;
        std::vector<int> perPage;
    };
    // With exactly 55 lines the page turns as soon as it is full, so the closing stands on a
    // second page under headings with no body line. With 56, the second page carries one line,
    // numbered 56.
    const Case cases[] = {{1, {1}}, {55, {55, 0}}, {56, {55, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        const std::vector<long long> consignments = lines(c.lines);
        print();
        ASSERT_FALSE(printer->jobs().empty());
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.perPage.size());
        // Counts across the pages and is not reset between them, as it also picks the consignment:
        // serial 55 stands for printed number 56.
        std::size_t serial = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            Lines expected = header(static_cast<int>(p + 1));
            for (int i = 0; i < c.perPage[p]; ++i, ++serial)
                expected.push_back(body(static_cast<long long>(serial + 1), consignments[serial]));
            // A page that is followed by another ends with a rule alone; the document count and
            // the time belong to the last page.
            if (p + 1 < printed.size()) expected.push_back(kRule);
            else for (const std::string& line : closing(c.lines)) expected.push_back(line);
            EXPECT_EQ(printed[p], expected) << "page " << p + 1;
        }
    }
}

TEST_F(NonClosedPrintTest, ASerialPastThreeDigitsKeepsAllItsDigitsAndALongStaffCodeIsCut) {
    lines(1000);
    // The 1001st line, put in last but expected at the head of the list, where its eleven-letter
    // staff code must be cut to RAMES.
    common::gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                     "AreaCode, StaffCode) VALUES (1001, ?, 'BLR', 5, 'A01', 'RAMESHKUMAR')",
                                     {testing::DateOf(Today())});
    print();
    const auto printed = pages();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0][11].substr(2, 4), "  1 ");
    EXPECT_EQ(printed[0][11].substr(printed[0][11].size() - 5), "RAMES");
    const Lines& last = printed.back();
    // Guards the indexes counted from the end. The closing takes the last four lines, so size
    // minus 5 is the last body line and size minus 3 the document count.
    ASSERT_GT(last.size(), 16u);
    EXPECT_EQ(last[last.size() - 5].substr(0, 11), "  1001 BLR ");
    EXPECT_EQ(last[last.size() - 3], "  No.of Docs :  1001");
}

TEST_F(NonClosedPrintTest, OnThePdfPrinterTheListIsASoundPdfWithItsColumnsInLine) {
    // A one-digit run sheet and staff code beside the 1001 and 4001 of the other 60 lines: numbers
    // of different length show whether the columns really line up on the right.
    addRunsheet(Today(), {7});
    addStatusLines(Today(), 7, {{.staff = "9"}});
    lines(60);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    print();
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const std::string text = testing::SoundPdfText(printers.pdf().files()[0]);
    // Every body line has its consignment's and run sheet's last digits and
    // its area's first letter in the same columns.
    std::istringstream rows(text);
    std::vector<std::size_t> consignmentEnd, runsheetEnd, areaAt;
    for (std::string row; std::getline(rows, row);) {
        const auto blr = row.find("BLR");
        if (blr == std::string::npos) continue;
        const auto area = row.find("A01");
        ASSERT_NE(area, std::string::npos) << row;
        areaAt.push_back(area);
        // Works backwards from the area. In "BLR 712 1001 A01" the area is at 13, the run sheet
        // ends at 11 and starts at 8, and the consignment ends at 6.
        runsheetEnd.push_back(row.find_last_not_of(' ', area - 1));
        const auto runsheetAt = row.find_last_of(' ', runsheetEnd.back()) + 1;
        consignmentEnd.push_back(row.find_last_not_of(' ', runsheetAt - 1));
    }
    // One line of run sheet 7 and 60 of 1001, over all pages. Without this count, lines lost from
    // the text would go unnoticed by the loop below.
    ASSERT_EQ(areaAt.size(), 61u) << text;
    for (std::size_t i = 1; i < areaAt.size(); ++i) {
        EXPECT_EQ(areaAt[i], areaAt[0]) << text;
        EXPECT_EQ(runsheetEnd[i], runsheetEnd[0]) << text;
        EXPECT_EQ(consignmentEnd[i], consignmentEnd[0]) << text;
    }
    const auto docs = text.find("No.of Docs");
    ASSERT_NE(docs, std::string::npos) << text;
    // The last character that is not blank must be the final digit of 61, so nothing may follow
    // the count on its line. If 61 were missing, find's npos plus 1 would wrap to 0 and the
    // comparison would fail.
    EXPECT_EQ(text.substr(docs, text.find('\n', docs) - docs).find_last_not_of(' '),
              text.substr(docs, text.find('\n', docs) - docs).find("61") + 1)
        << text;
}

} // namespace
} // namespace despatchly::reports
