// The incoming manifest control sheet opened from the menu: one row per
// manifest and origin with its lines counted in each status of the status
// master (matched whatever the case), a status renamed between two Shows,
// origins that interleave within a manifest, the statements of a Show, the
// Manifest By list, and the printout of 60 rows on page 1 and 61 after.

#include "manifest_station.h"
#include "reports/manifest/frm_manifest_docs_report.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::reports {
namespace {

using testing::DocLine;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

constexpr const char* kControlSheetItem = "mnuManifestDocsOriginReport";
constexpr const char* kControlSheetForm = "frmManifestDocsReport";

class ControlSheetTest : public ::testing::Test, public ManifestStation {
protected:
    // The ids follow the order of the list, which makes EXCESS number 3, the one a test renames
    // later. The names are in capitals while the lines of aDay() spell theirs otherwise, so counts
    // come out right only if case is ignored.
    ControlSheetTest() {
        int id = 1;
        for (const char* status : {"NORMAL", "MISROUTE", "EXCESS"})
            common::gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)",
                                             {id++, status});
    }

    void open(const std::function<void(frmManifestDocsReport&)>& script) {
        openFromMenu(kControlSheetItem, kControlSheetForm,
                     [&](ui::Form& form) { script(static_cast<frmManifestDocsReport&>(form)); });
    }

    // Manifest 11 of MAA with its origins interleaving, manifest 12 of BLR.
    void aDay() {
        addDocLines({{.station = "MAA", .manifestNo = 11, .origin = "ABC"},
                     {.station = "MAA", .manifestNo = 11, .origin = "XYZ"},
                     {.station = "MAA", .manifestNo = 11, .origin = "ABC", .status = "misroute"},
                     {.station = "MAA", .manifestNo = 11, .origin = "XYZ", .status = "Excess", .user = "OPER2"},
                     {.station = "BLR", .manifestNo = 12, .origin = "ABC"},
                     {.station = "BLR", .manifestNo = 12, .origin = "ABC"}});
        common::gMainConnection->execute("UPDATE Run_Manifest SET TotalDocs = 4 WHERE ManifestNo = 11");
        common::gMainConnection->execute("UPDATE Run_Manifest SET TotalDocs = 2 WHERE ManifestNo = 12");
    }

    // Enter on the date fills the Manifest By list and moves the focus there.
    void enterDate() {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
    }
};

TEST_F(ControlSheetTest, EachManifestAndOriginCountsItsLinesPerStatusWhateverTheCase) {
    aDay();
    open([&](frmManifestDocsReport& screen) {
        enterDate();
        EXPECT_EQ(driver.focusedName(), "cboManifestBy");
        // Reads are compared as a difference, since opening the form and entering the date have
        // already made some. Two per Show means that no query is made per manifest or per status.
        const auto reads = common::gMainConnection->roundTrips().reads;
        driver.click("cmdShow");
        EXPECT_EQ(common::gMainConnection->roundTrips().reads - reads, 2) << "the statuses and the lines";
        // Status columns are in order of name, not of id. For manifest 11 the ABC lines give one
        // Misroute and one Normal, the XYZ lines one Excess and one Normal. The Total Docs. sum
        // goes over the rows, so manifest 11 counts twice: 2 + 4 + 4 = 10.
        const std::vector<Lines> expected = {
            {"SNo", "Destn.", "Manifest No", "Manifest By", "Total Docs.", "Excess", "Misroute", "Normal", "Grand Tot."},
            {"1", "BLR", "12", "", "2", "0", "0", "2", "2"},
            {"2", "MAA", "11", "", "4", "0", "1", "1", "2"},
            {"3", "MAA", "11", "", "4", "1", "0", "1", "2"},
            {"", "", "", "Total", "10", "1", "1", "4", "6"},
        };
        EXPECT_EQ(testing::GridCells(screen.msgManifest), expected);
        EXPECT_EQ(screen.msgManifest.textMatrix(2, 1) + screen.msgManifest.textMatrix(3, 1), "MAAMAA");
        // A status renamed between two Shows heads its column anew.
        common::gMainConnection->execute("UPDATE StatusMaster SET StatusName = 'SHORT' WHERE StatusId = 3");
        // With EXCESS renamed, the line keyed "Excess" has no column any more and drops out of the
        // counts, while this new one falls under Short. The grand total therefore stays at 6: 1
        // Misroute, 4 Normal and 1 Short. DEL sorts between BLR and MAA and has no TotalDocs, so
        // its cell is blank and the sum stays 10.
        addDocLines({{.station = "DEL", .manifestNo = 13, .origin = "ABC", .status = "Short"}});
        const auto again = common::gMainConnection->roundTrips().reads;
        driver.click("cmdShow");
        EXPECT_EQ(common::gMainConnection->roundTrips().reads - again, 2) << "however many manifests and statuses";
        const auto grid = testing::GridCells(screen.msgManifest);
        EXPECT_EQ(grid[0], (Lines{"SNo", "Destn.", "Manifest No", "Manifest By", "Total Docs.", "Misroute", "Normal",
                                  "Short", "Grand Tot."}));
        EXPECT_EQ(grid[2], (Lines{"2", "DEL", "13", "", "", "0", "0", "1", "1"}));
        EXPECT_EQ(grid.back(), (Lines{"", "", "", "Total", "10", "1", "4", "1", "6"}));
    });
}

// A master status beyond ASCII counts the lines keyed with it, whatever
// the case of their ASCII letters.
TEST_F(ControlSheetTest, AStatusBeyondAsciiCountsItsLines) {
    common::gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (4, ?)",
                                     {std::string("\u00E9cart")});
    // The accented letter is the same in both spellings and just the ASCII letters change case, so
    // both lines must meet in one column. The third line, with no status given, brings the row's
    // grand total to 3.
    addDocLines({{.station = "MAA", .manifestNo = 11, .origin = "ABC", .status = "\u00E9cart"},
                 {.station = "MAA", .manifestNo = 11, .origin = "ABC", .status = "\u00E9CART"},
                 {.station = "MAA", .manifestNo = 11, .origin = "ABC"}});
    open([&](frmManifestDocsReport& screen) {
        enterDate();
        driver.click("cmdShow");
        const auto grid = testing::GridCells(screen.msgManifest);
        ASSERT_GE(grid.size(), 2u);
        // The column is looked up by its heading, so the test doesn't depend on where a name
        // beyond ASCII sorts. The ASSERTs around it guard the indexing that follows.
        const auto column = std::find(grid[0].begin(), grid[0].end(), "\u00E9cart");
        ASSERT_NE(column, grid[0].end());
        EXPECT_EQ(grid[1][static_cast<std::size_t>(column - grid[0].begin())], "2");
        EXPECT_EQ(grid[1].back(), "3");
    });
}

TEST_F(ControlSheetTest, TheManifestByListFiltersTheColumnItWasFilledFrom) {
    aDay();
    open([&](frmManifestDocsReport& screen) {
        enterDate();
        // No manifest has a Manifest By yet, so the list falls back to the users who keyed the
        // lines, and the filter must then compare that same column. OPER2 keyed a single line, the
        // Excess one: headings, one row and the total make 3 rows.
        ASSERT_EQ(screen.cboManifestBy.listCount(), 2) << "no Manifest By: the creating users";
        EXPECT_EQ(screen.cboManifestBy.list(1), "OPER2");
        driver.pick("cboManifestBy", "OPER2");
        driver.click("cmdShow");
        EXPECT_EQ(screen.msgManifest.rows(), 3);
        EXPECT_EQ(screen.msgManifest.textMatrix(1, 5), "1");
    });
    // One filled Manifest By is enough to switch the list over: RAVI is its sole entry and the
    // creating users are gone from it.
    common::gMainConnection->execute("UPDATE Run_Manifest SET ManifestBy = 'RAVI' WHERE ManifestNo = 12");
    open([&](frmManifestDocsReport& screen) {
        enterDate();
        ASSERT_EQ(screen.cboManifestBy.listCount(), 1);
        driver.pick("cboManifestBy", "RAVI");
        driver.click("cmdShow");
        EXPECT_EQ(testing::GridCells(screen.msgManifest)[1], (Lines{"1", "BLR", "12", "RAVI", "2", "0", "0", "2", "2"}));
        // A day without lines.
        driver.setDate("dtpDate", At(Today() + std::chrono::days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found"});
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
}

TEST_F(ControlSheetTest, PrintWantsAShowAndStatusesFirst) {
    aDay();
    open([&](frmManifestDocsReport&) {
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Show the Control Sheet before Printing"});
    });
    // Without any status there are no columns to count in, so Show refuses. That refused Show must
    // not count as one for Print, which still asks for it and sends no job to the printer.
    common::gMainConnection->execute("DELETE FROM StatusMaster");
    open([&](frmManifestDocsReport&) {
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Status in Status Master"});
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Show the Control Sheet before Printing"});
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(ControlSheetTest, SixtyRowsOnTheFirstPageAndSixtyOneAfter) {
    struct Case {
        int rows;
        std::vector<int> perPage;
    };
    // Exactly 60 rows fill page 1 and still give a second page, without rows, for the totals and
    // signature. For 122 rows the split is 60 + 61 = 121, which leaves one for page 3.
    const Case cases[] = {{60, {60, 0}}, {61, {60, 1}}, {122, {60, 61, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Every case numbers its manifests from 1001 again, so the lines of the previous case have
        // to go first.
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        std::vector<DocLine> lines;
        for (int m = 1; m <= c.rows; ++m) lines.push_back({.station = "BLR", .manifestNo = 1000 + m});
        addDocLines(lines);
        open([&](frmManifestDocsReport&) {
            enterDate();
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            ASSERT_EQ(driver.focusedName(), "cmdPrint");
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
        });
        ASSERT_FALSE(printer->jobs().empty());
        // The printer keeps the jobs of the earlier cases too; the last one belongs to this case.
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.perPage.size());
        const std::string rule = "  " + std::string(150, '-');
        // Runs on across the pages, so a row lost or repeated at a page break shifts every serial
        // and manifest number after it.
        int serial = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            const Lines& page = printed[p];
            // Guards the fixed indexes below: the heading block takes up to index 10 and the rows
            // begin at 11.
            ASSERT_GT(page.size(), 10u);
            EXPECT_EQ(page[1], std::string(62, ' ') + "Page No:   " + std::to_string(p + 1));
            EXPECT_EQ(page[7], "  Manifest Docs Status Wise Report as on 14-Jan-2025");
            EXPECT_EQ(page[8], rule);
            EXPECT_EQ(page[9], "  SNo Origin Manifest No    Excess        Misroute      Normal");
            EXPECT_EQ(page[10], rule);
            int rows = 0;
            // Rows run up to the next rule. On a page without rows the loop doesn't get past its
            // condition or stops at once, which gives the 0 expected for the second page of 60
            // rows.
            for (std::size_t i = 11; i < page.size() && page[i] != rule; ++i, ++rows) {
                const std::string s = std::to_string(++serial);
                // The serial is right-aligned in 3 places, so 7 is printed as "  7". A count of
                // zero is printed as a dash, and each manifest here has its one line under Normal.
                EXPECT_EQ(page[i], "  " + std::string(3 - s.size(), ' ') + s + " BLR    " + std::to_string(1000 + serial) +
                                       std::string(8, ' ') + "             -             -             1");
            }
            EXPECT_EQ(rows, c.perPage[p]) << "page " << p + 1;
        }
        const Lines& last = printed.back();
        ASSERT_GE(last.size(), 5u);
        const std::string total = std::to_string(c.rows);
        // Counted from the end, since the number of rows above varies. The total is right-aligned
        // in 14 places: for 60 rows that is 12 spaces and "60". Columns with nothing counted show
        // a dash here as well.
        EXPECT_EQ(last[last.size() - 5], "             Total" + std::string(20, ' ') + "-             -" +
                                             std::string(14 - total.size(), ' ') + total);
        EXPECT_EQ(last[last.size() - 2], "  Signature   : " + std::string(40, ' ') + "Checked By :");
        EXPECT_EQ(last.back(), "  Print Out Time :  14-01-2025 10:00:00");
    }
}

} // namespace
} // namespace despatchly::reports
