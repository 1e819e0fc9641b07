// The local manifest comparisons as a supervisor meets them: opened by their
// menu commands, the period, direction and branch keyed with Enter, the
// lines the other register lacks shown in the direction's spreadsheet grid
// and exported to a workbook under its title rows.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_local_mismatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;
using testing::MismatchStation;

// Both ends belong to the period: lines dated on kFrom or kTo count, lines a day outside do not.
// The dates also stand as text in the expected workbook names, titles and cells, such as
// 01-Dec-2026_15-Dec-2026, so a change here has to be carried into those strings.
const local_days kFrom = local_days{year{2026} / 12 / 1}, kTo = local_days{year{2026} / 12 / 15};

class LocalMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    // Serves both local manifest tables, which share these five columns. The table name is joined
    // into the statement because a placeholder can stand for a value but not for a table. The
    // origin is stored just as passed, so a test can put " BLR" or "del" on one side.
    void branchLine(const char* table, local_days day, const std::string& branch, const std::string& origin,
                    long long consignment, const char* weight) {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, BranchCode, Origin, ConsignmentNo, Weight) VALUES (?, ?, ?, ?, ?)",
                                 {DateOf(day), branch, origin, consignment, db::Decimal::parse(weight)});
    }
    // Writes a run sheet's header, from which its lines get their branch. A line whose number has
    // no header is still compared and listed, but with an empty branch, and choosing a branch
    // leaves it out.
    void runsheet(local_days day, int number, const std::string& branch) {
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                                 {number, DateOf(day), branch});
    }
    // The three comparisons open under different form names but are all driven as
    // frmLocalMismatch. The static_cast is unchecked, so `item` has to open a screen of that
    // class.
    void open(const char* item, const char* form, const std::function<void(frmLocalMismatch&)>& script) {
        openFromMenu(item, form, [&](ui::Form& screen) { script(static_cast<frmLocalMismatch&>(screen)); });
    }
    // The period, Enter on the option `second` or the first, the branch
    // `branch` chosen (none when empty), then Show.
    void showFor(frmLocalMismatch& screen, bool second, const std::string& branch = "") {
        // Both dates are set before the first Enter, because Enter on dtpToDate refuses a period
        // that ends before it starts.
        screen.dtpFromDate.setValue(At(kFrom));
        screen.dtpToDate.setValue(At(kTo));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "optLocal");
        if (second) driver.focus("optRun");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        // Index -1 drops a choice left by an earlier call on the same screen. The loop then
        // selects the entry equal to `branch`; if there is none, the index stays at -1 and Show
        // runs for all branches without failing here, so a caller that depends on the branch has
        // to check cboBranch.text().
        screen.cboBranch.setListIndex(-1);
        for (int i = 0; i < screen.cboBranch.listCount(); ++i)
            if (screen.cboBranch.list(i) == branch) screen.cboBranch.setListIndex(i);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
    }
    // Row 0 is the heading and maxRows() itself is included, while columns count from 1. Cell
    // indexes in the result are therefore one lower than in the grid: rows(grid)[1][3] is column 4
    // of the first line.
    static std::vector<Lines> rows(const ui::SpreadGrid& grid) {
        std::vector<Lines> cells;
        for (int r = 0; r <= grid.maxRows(); ++r) {
            cells.emplace_back();
            for (int c = 1; c <= grid.maxCols(); ++c) cells.back().push_back(grid.cellText(c, r));
        }
        return cells;
    }
    static office::Workbook workbook(const std::string& name) {
        return office::WorkbookReader::read(common::ExcelExportFolder() / (name + ".xlsx"));
    }
};

// 777 is on the branch manifest alone, so the first direction must list it; 778 and 779 match
// despite small letters and a trailing blank. The manifest line of 780 is dated 28 November,
// outside the period, so it does not cover the run sheet line of 1 December, which the second
// direction must list.
TEST_F(LocalMismatchTest, BranchManifestLinesOnNoRunSheetOfThePeriodAndBack) {
    branchLine("Run_Branch_LocalManifest", kFrom, "B02", "DEL", 777, "0.5");   // one side only, on the first day
    branchLine("Run_Branch_LocalManifest", kFrom + days{5}, "B02", "del", 778, "1.0");   // both, in small letters
    branchLine("Run_Branch_LocalManifest", kFrom + days{6}, "B03", "DEL ", 779, "2");    // both, a trailing blank
    branchLine("Run_Branch_LocalManifest", kFrom - days{3}, "B04", "DEL", 780, "1");     // before the period
    runsheetLine(kFrom + days{9}, {.origin = "DEL", .consignment = 778, .runsheetNo = 71});
    runsheetLine(kFrom + days{9}, {.origin = "DEL", .consignment = 779, .runsheetNo = 71});
    runsheetLine(kFrom, {.origin = "DEL", .consignment = 780, .runsheetNo = 72});  // the other side only, on the first day
    runsheet(kFrom + days{9}, 71, "B02");
    runsheet(kFrom, 72, "B05");
    gMainConnection->execute("UPDATE RunsheetDetails SET DRSNo = 4401, AreaName = 'MG ROAD', ReturnPODDate = ? "
                             "WHERE ConsignmentNo = 780", {DateOf(kFrom + days{10})});
    gMainConnection->execute("INSERT INTO tab_ReturnPODMaster (RSNo, StaffName) VALUES (4401, 'RAVI')");
    // Gives 777 the incoming manifest shown in its last three cells: 04-12-2026, 12 and BOM. If
    // that lookup went by number alone, the BLR lines below would add a row to 777 and manifest
    // data to 780.
    manifestLine(kFrom + days{3}, {.origin = "DEL", .consignment = 777, .manifestNo = 12, .destination = "BOM"});
    // The same numbers under another origin are other consignments.
    for (const long long number : {777, 780})
        manifestLine(kFrom + days{3}, {.origin = "BLR", .consignment = number, .manifestNo = 13, .destination = "MAA"});
    open("mnu_LocalMismatch", "frmLocalMismatch", [&](frmLocalMismatch& screen) {
        EXPECT_EQ(screen.caption(), "Branch Local Mismatch Vs Runsheet Mismatch Report");
        EXPECT_FALSE(screen.sp1.visible());
        EXPECT_FALSE(screen.sp2.visible());
        showFor(screen, false);
        EXPECT_TRUE(screen.sp1.visible());
        EXPECT_FALSE(screen.sp2.visible());
        // B02 and B03 have manifest lines in the period. B04's one line is dated before it, so B04
        // is not offered.
        EXPECT_EQ(screen.cboBranch.listCount(), 2);
        EXPECT_EQ(driver.focusedName(), "sp1");
        // The whole grid is compared: the heading, the one mismatch and a blank row after it,
        // which is why maxRows() is 2 for a single line.
        EXPECT_EQ(rows(screen.sp1),
                  (std::vector<Lines>{{"Sl No", "Local MF. Date", "Branch", "Origin", "Consignment No.", "Weight", "PCS",
                                       "Manifest Date", "MF. No.", "MF. Origin"},
                                      {"1", "01-12-2026", "B02", "DEL", "777", "0.500", "1", "04-12-2026", "12", "BOM"},
                                      Lines(10, "")}));
        // The pickers moved after Show: the workbook keeps the shown period.
        const auto to = screen.dtpToDate.value();
        screen.dtpToDate.setValue(screen.dtpFromDate.value());
        driver.answerDefault();
        driver.click("cmdExcel");
        screen.dtpToDate.setValue(to);
        EXPECT_EQ(driver.messages().back().box.title, "Result");
        EXPECT_EQ(takePrompts(), Lines{"Export complete."});
        showFor(screen, true);
        EXPECT_TRUE(screen.sp2.visible());
        EXPECT_FALSE(screen.sp1.visible());
        // The last three cells belong to the incoming manifest. DEL 780 has none, as its number
        // was manifested under BLR, so they show empty, 0 and empty.
        EXPECT_EQ(rows(screen.sp2)[1], (Lines{"1", "01-Dec-2026", "DEL", "780", "72", "11-Dec-2026", "RAVI",
                                              "MG ROAD", "4401", "", "0", ""}));
        EXPECT_EQ(screen.sp2.maxRows(), 2);
        // A branch narrows the run sheets listed, not those compared.
        driver.answerDefault();
        showFor(screen, true, "B02");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records to Display"});
        EXPECT_EQ(driver.focusedName(), "sp2");
        EXPECT_EQ(screen.sp2.maxRows(), 1);
        showFor(screen, true, "B05");
        EXPECT_EQ(rows(screen.sp2)[1][3], "780");
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    // The file name carries the direction and the period shown. It ends in 15-Dec-2026 although
    // the To picker stood on 1 December when cmdExcel was clicked.
    const office::Workbook local = workbook("LMF_Mismatch_Branch_01-Dec-2026_15-Dec-2026");
    const office::Worksheet& sheet = local.activeSheet();
    // Workbook rows and columns count from 0. Each of the three title rows is merged over the full
    // width of its table: columns 0 to 9 for these ten columns, 0 to 11 for the twelve of the run
    // sheet workbook.
    EXPECT_EQ(sheet.mergedRanges(),
              (std::vector<office::CellRange>{{0, 0, 0, 9}, {1, 0, 1, 9}, {2, 0, 2, 9}}));
    EXPECT_EQ(sheet.cell(0, 0).text, "The Tarvolan - Orvanta");
    EXPECT_EQ(sheet.cell(1, 0).text, "Branch Local Manifest details - NOT in Runsheet");
    EXPECT_EQ(sheet.cell(2, 0).text, "From Date01-Dec-2026 To 15-Dec-2026");
    // The headings are in row 3 and the first line in row 4. The sheet differs from the grid in
    // wording and number format: Consign No. for Consignment No., and 0.5 for 0.500.
    EXPECT_EQ(sheet.cell(3, 4).text, "Consign No.");
    EXPECT_EQ(sheet.cell(4, 4).displayText(), "777");
    EXPECT_EQ(sheet.cell(4, 5).displayText(), "0.5");
    const office::Workbook runsheets = workbook("DRS_Mismatch_Branch_01-Dec-2026_15-Dec-2026");
    EXPECT_EQ(runsheets.activeSheet().mergedRanges(),
              (std::vector<office::CellRange>{{0, 0, 0, 11}, {1, 0, 1, 11}, {2, 0, 2, 11}}));
    EXPECT_EQ(runsheets.activeSheet().cell(1, 0).text, "Runsheet Details - NOT in Branch Local Manifest");
    EXPECT_EQ(runsheets.activeSheet().cell(3, 11).text, "IMF Origin");
    EXPECT_EQ(runsheets.activeSheet().cell(4, 6).text, "RAVI");
}

// 501 is on the head office manifest alone and 503 on the branch manifest alone. 502 is on both,
// and the blank before one of its origins must not part them. 501 has two incoming manifest lines,
// which give it two rows instead of one being picked.
TEST_F(LocalMismatchTest, HeadOfficeAgainstBranchManifestsBothWays) {
    branchLine("Run_LocalManifest", kFrom, "B02", "BLR", 501, "1.25");  // head office only, on the first day
    branchLine("Run_LocalManifest", kFrom + days{1}, "B02", " BLR", 502, "1");    // both, a leading blank
    branchLine("Run_Branch_LocalManifest", kFrom + days{2}, "B07", "BLR", 502, "1");
    branchLine("Run_Branch_LocalManifest", kFrom, "B07", "BLR", 503, "3");  // branch only, on the first day
    manifestLine(kFrom, {.origin = "BLR", .consignment = 501, .manifestNo = 31});
    manifestLine(kFrom, {.origin = "BLR", .consignment = 501, .manifestNo = 32});
    open("mnu_HOVsBranch", "frmBranchLocalMismatch", [&](frmLocalMismatch& screen) {
        EXPECT_EQ(screen.lblDesc.caption(), "--");
        showFor(screen, false);
        EXPECT_EQ(screen.lblDesc.caption(), "HO Local manifest Details NOT IN Branch Local Manifest");
        const auto listed = rows(screen.sp1);
        // The four rows are the heading, two rows of 501 and the closing blank row. ASSERT leaves
        // the script if the count is off, before listed[2] could be read past the end.
        ASSERT_EQ(listed.size(), 4u) << "one row for each incoming manifest line";
        EXPECT_EQ(listed[1], (Lines{"1", "01-12-2026", "B02", "BLR", "501", "1.250", "1", "01-12-2026", "31", "MAA"}));
        EXPECT_EQ(listed[2][8], "32");
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
        // Here both directions use sp1 and lblDesc tells them apart, whereas the branch against
        // run sheet comparison shows its second direction in sp2.
        showFor(screen, true);
        EXPECT_EQ(screen.lblDesc.caption(), "Branch Local manifest Details NOT IN HO Local Manifest");
        EXPECT_EQ(rows(screen.sp1)[1], (Lines{"1", "01-12-2026", "B07", "BLR", "503", "3.000", "1", "", "0", ""}));
        EXPECT_EQ(screen.sp1.maxRows(), 2);
    });
    const office::Workbook book = workbook("HO_Branch_LMF_Mismatch_01-Dec-2026_15-Dec-2026");
    EXPECT_EQ(book.activeSheet().cell(1, 0).text, "HO Local Manifest details - NOT IN Branch Local Manifest");
    EXPECT_EQ(book.activeSheet().cell(3, 0).text, "SlNo");
    EXPECT_EQ(book.activeSheet().cell(5, 4).displayText(), "501");
}

// 601 is on the head office manifest alone, 603 on a run sheet alone, and 602 on both, its run
// sheet origin written with a blank in front. Run sheet 82 gets no header, which the branch check
// at the end relies on.
TEST_F(LocalMismatchTest, HeadOfficeManifestAgainstRunSheetsInAFlexGrid) {
    branchLine("Run_LocalManifest", kFrom, "B02", "BLR", 601, "1.5");   // one side only, on the first day
    branchLine("Run_LocalManifest", kFrom + days{1}, "B02", "BLR", 602, "1");     // both, a trailing blank
    runsheetLine(kFrom + days{2}, {.origin = " BLR", .consignment = 602, .runsheetNo = 81});
    runsheetLine(kFrom, {.origin = "AMD", .consignment = 603, .runsheetNo = 82});  // run sheet only, on the first day
    runsheet(kFrom + days{2}, 81, "B02");
    manifestLine(kFrom, {.origin = "BLR", .consignment = 601, .manifestNo = 41, .destination = "DEL"});
    // Puts 601 into a second incoming manifest table under number 42, beside the line that
    // manifestLine wrote, so the list has to read both tables and show two rows.
    gMainConnection->execute("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (?, 42, 'HYD', 'BLR', 601, 1)",
                             {DateOf(kFrom)});
    open("mnu_Ho_localMismatch", "frmHOLocalMismatch", [&](frmLocalMismatch& screen) {
        EXPECT_EQ(screen.caption(), "HO Local Mismatch Vs Runsheet Mismatch Report");
        showFor(screen, false);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        std::vector<Lines> cells = testing::GridCells(screen.msgGrid);
        ASSERT_EQ(cells.size(), 3u) << "one row for each incoming manifest line, document or parcel";
        EXPECT_EQ(cells[0], (Lines{"LMF Date", "Branch", "Origin", "Consignment No.", "Weight", "PCS", "MF Date",
                                   "MF No.", "MF Origin"}));
        // The order of the two rows is not part of the expectation. They are alike up to the
        // manifest number, so sorting everything below the heading brings 41 first and 42, with
        // HYD, second.
        std::sort(cells.begin() + 1, cells.end());
        EXPECT_EQ(cells[1], (Lines{"01-12-2026", "B02", "BLR", "601", "1.500", "1", "01-12-2026", "41", "DEL"}));
        EXPECT_EQ(cells[2][8], "HYD");
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
        showFor(screen, true);
        // 603 has neither a run sheet header nor an incoming manifest, so its branch and last
        // three cells are empty. A missing manifest number is blank in this grid, where the
        // spreadsheet grid shows 0, and no blank row follows the lines.
        EXPECT_EQ(testing::GridCells(screen.msgGrid),
                  (std::vector<Lines>{{"RS Date", "Origin", "Consignment No.", "RS No.", "Rtn Pod Date", "Staff",
                                       "Branch", "Delvy Line", "DRS No.", "IMF Date", "IMF No.", "IMF Origin"},
                                      {"01-12-2026", "AMD", "603", "82", "", "", "", "", "2", "", "", ""}}));
        // Its run sheet has no header, so a branch leaves it out.
        driver.answerDefault();
        showFor(screen, true, "B02");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records to Display"});
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
    });
    const office::Workbook book = workbook("LMF_Mismatch_HO_01-Dec-2026_15-Dec-2026");
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(1, 0).text, "HO Local Manifest details - NOT in Runsheet");
    EXPECT_EQ(sheet.cell(2, 0).text, "From Date01-Dec-2026 To 15-Dec-2026");
    // This workbook has four merged ranges instead of three and its headings in row 4 instead of
    // row 3.
    EXPECT_EQ(sheet.cell(4, 0).text, "LMF Date");
    EXPECT_EQ(sheet.mergedRanges().size(), 4u);
    EXPECT_EQ(sheet.mergedRanges()[0], (office::CellRange{0, 0, 0, 8}));
}

// Each line shows its own days, whether its neighbour's are the same,
// another, missing, or the return POD date that stands for none.
TEST_F(LocalMismatchTest, EachLineShowsItsOwnDaysBesideItsNeighbours) {
    const local_days kNoPod = local_days{year{1900} / 1 / 1};
    // Each entry shares some dates with the one above and changes or lacks others: 702 has 701's
    // run sheet day but no incoming manifest, 704 has 703's run sheet day but another incoming
    // one. A value carried over from the row above would show up as a wrong cell.
    const struct {
        long long consignment;
        local_days runsheetDay;
        std::optional<local_days> returnPod, incoming;
        Lines shown;  // run sheet, return POD and incoming manifest dates
    } lines[] = {
        {701, kFrom, kNoPod, kFrom + days{2}, {"01-Dec-2026", "", "03-12-2026"}},
        {702, kFrom, kFrom + days{4}, std::nullopt, {"01-Dec-2026", "05-Dec-2026", ""}},
        {703, kFrom + days{1}, std::nullopt, kFrom + days{2}, {"02-Dec-2026", "", "03-12-2026"}},
        {704, kFrom + days{1}, kFrom + days{4}, kFrom, {"02-Dec-2026", "05-Dec-2026", "01-12-2026"}},
    };
    for (const auto& line : lines) {
        runsheetLine(line.runsheetDay, {.origin = "DEL", .consignment = line.consignment});
        if (line.returnPod)
            gMainConnection->execute("UPDATE RunsheetDetails SET ReturnPODDate = ? WHERE ConsignmentNo = ?",
                                     {DateOf(*line.returnPod), line.consignment});
        if (line.incoming) manifestLine(*line.incoming, {.origin = "DEL", .consignment = line.consignment});
    }
    open("mnu_LocalMismatch", "frmLocalMismatch", [&](frmLocalMismatch& screen) {
        showFor(screen, true);
        const auto listed = rows(screen.sp2);
        // Four lines, the heading and the closing blank row make six. The loop expects the lines
        // in the order of the table, which is also ascending consignment number, and skips the
        // heading with i + 1.
        ASSERT_EQ(listed.size(), std::size(lines) + 2);
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const Lines& row = listed[i + 1];
            EXPECT_EQ(row[3], std::to_string(lines[i].consignment));
            EXPECT_EQ((Lines{row[1], row[5], row[9]}), lines[i].shown) << lines[i].consignment;
        }
    });
}

// The branch list is filled only by Enter on an option, and kept when the
// period has no branch; Show without an option lists the second direction.
TEST_F(LocalMismatchTest, TheBranchListFollowsEnterOnAnOptionOnly) {
    branchLine("Run_Branch_LocalManifest", kFrom + days{1}, "B02", "DEL", 901, "1");
    branchLine("Run_Branch_LocalManifest", kFrom + days{1}, "B03", "DEL", 902, "1");
    runsheetLine(kFrom + days{1}, {.origin = "DEL", .consignment = 903, .runsheetNo = 91});
    open("mnu_LocalMismatch", "frmLocalMismatch", [&](frmLocalMismatch& screen) {
        screen.dtpFromDate.setValue(At(kFrom));
        screen.dtpToDate.setValue(At(kTo));
        driver.click("cmdShow");
        EXPECT_TRUE(screen.sp2.visible());
        EXPECT_EQ(screen.sp2.cellText(4, 1), "903");
        showFor(screen, false, "B03");
        EXPECT_EQ(screen.sp1.cellText(5, 1), "902");
        EXPECT_EQ(screen.sp1.maxRows(), 2);
        // The run sheets' branches: none in the period, so the list stays.
        driver.focus("optRun");
        // No run sheet header is seeded in this test, so there is no branch to load. Enter on the
        // option already swaps the grids, before Show is clicked.
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.cboBranch.listCount(), 2);
        EXPECT_EQ(screen.cboBranch.text(), "B03");
        EXPECT_TRUE(screen.sp2.visible());
        EXPECT_FALSE(screen.sp1.visible());
        // A period before every line keeps it too.
        screen.dtpFromDate.setValue(At(kFrom - days{30}));
        screen.dtpToDate.setValue(At(kFrom - days{20}));
        driver.focus("optLocal");
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.cboBranch.text(), "B03");
        driver.focus("dtpToDate");
        // This is 31 October, one day before the From date of 1 November. Enter refuses it and
        // keeps the focus here instead of moving on to the options.
        screen.dtpToDate.setValue(At(kFrom - days{31}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
    });
}

// Each direction of the three comparisons against a fixture whose pairs of
// lines differ from a matching pair in one element: the origin, the number,
// the compared line's day, the listed line's day or its branch.
TEST_F(LocalMismatchTest, EachKeyElementPeriodDayAndBranchDecidesWhetherALineIsListed) {
    constexpr const char* kBranchManifest = "Run_Branch_LocalManifest";
    constexpr const char* kHeadOfficeManifest = "Run_LocalManifest";
    constexpr const char* kRunsheets = "RunsheetDetails";
    struct Direction {
        const char* item;
        const char* form;
        bool second;
        const char* listed;
        const char* compared;
    };
    const Direction directions[] = {
        {"mnu_LocalMismatch", "frmLocalMismatch", false, kBranchManifest, kRunsheets},
        {"mnu_LocalMismatch", "frmLocalMismatch", true, kRunsheets, kBranchManifest},
        {"mnu_Ho_localMismatch", "frmHOLocalMismatch", false, kHeadOfficeManifest, kRunsheets},
        {"mnu_Ho_localMismatch", "frmHOLocalMismatch", true, kRunsheets, kHeadOfficeManifest},
        {"mnu_HOVsBranch", "frmBranchLocalMismatch", false, kHeadOfficeManifest, kBranchManifest},
        {"mnu_HOVsBranch", "frmBranchLocalMismatch", true, kBranchManifest, kHeadOfficeManifest},
    };
    // The defaults describe a counterpart that matches: the same origin, number and day as the
    // listed line. A case overrides one field, so a wrong result points to that field.
    struct Side {
        std::string origin = "BLR";
        long long offset = 0;  // added to the case's number
        local_days day = kFrom + days{3};
    };
    struct Case {
        const char* name;
        local_days listedDay;
        std::string branch;
        // Empty when the line has no counterpart. The two flags after it are the results without a
        // branch and with B02; they differ in the last case alone, whose line is B03's.
        std::optional<Side> compared;
        bool listedForAll;
        bool listedForB02;
    };
    // The cases stand on both sides of each end of the period. A counterpart of 1 or 15 December
    // counts as present, one of 30 November or 16 December does not; a listed line of 15 December
    // appears, one of 30 November or 16 December does not.
    const Case cases[] = {
        {"on the other side", kFrom + days{3}, "B02", Side{}, false, false},
        {"there on the first day", kFrom + days{3}, "B02", Side{.day = kFrom}, false, false},
        {"there on the last day", kFrom + days{3}, "B02", Side{.day = kTo}, false, false},
        {"there under another origin", kFrom + days{3}, "B02", Side{.origin = "DEL"}, true, true},
        {"another number there", kFrom + days{3}, "B02", Side{.offset = 50}, true, true},
        {"there the day before the period", kFrom + days{3}, "B02", Side{.day = kFrom - days{1}}, true, true},
        {"there the day after the period", kFrom + days{3}, "B02", Side{.day = kTo + days{1}}, true, true},
        {"on the last day, not there", kTo, "B02", std::nullopt, true, true},
        {"the day before the period", kFrom - days{1}, "B02", std::nullopt, false, false},
        {"the day after the period", kTo + days{1}, "B02", std::nullopt, false, false},
        {"another branch's", kFrom + days{3}, "B03", std::nullopt, true, false},
    };
    // A run sheet line's branch is its run sheet's.
    const auto put = [&](const char* table, local_days day, const std::string& branch, const std::string& origin,
                         long long number) {
        // The branch is turned into a run sheet number, 81 for B02 and 82 otherwise, which in
        // these cases means B03. Both numbers depend on the headers written at the start of each
        // direction.
        if (std::string(table) == kRunsheets)
            runsheetLine(day, {.origin = origin, .consignment = number, .runsheetNo = branch == "B02" ? 81 : 82});
        else
            branchLine(table, day, branch, origin, number, "1");
    };
    for (const Direction& direction : directions) {
        SCOPED_TRACE(std::string(direction.form) + (direction.second ? " second" : " first"));
        // The six directions share one database, and the table listed in one is the table compared
        // in another. Lines left from the previous direction would count as counterparts under the
        // same numbers.
        for (const char* table : {kBranchManifest, kHeadOfficeManifest, kRunsheets, "RunsheetMaster"})
            gMainConnection->execute(std::string("DELETE FROM ") + table);
        // The headers stay on one day inside the period, so the day cases vary nothing but the
        // date of the line itself.
        runsheet(kFrom + days{3}, 81, "B02");
        runsheet(kFrom + days{3}, 82, "B03");
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            // The cases take 640001 to 640011. The offset of 50 moves a counterpart above that
            // range, so it cannot match another case by chance.
            const long long number = 640001 + static_cast<long long>(i);
            put(direction.listed, c.listedDay, c.branch, "BLR", number);
            if (c.compared)
                put(direction.compared, c.compared->day, "B02", c.compared->origin, number + c.compared->offset);
        }
        for (const std::string branch : {"", "B02"}) {
            open(direction.item, direction.form, [&](frmLocalMismatch& screen) {
                showFor(screen, direction.second, branch);
                // showFor leaves no branch chosen when B02 is missing from the list. Without this
                // check, results for all branches would be judged by the flags for B02.
                ASSERT_EQ(screen.cboBranch.text(), branch);
                // The consignment number sits in a different column from one layout to another, so
                // every cell of the visible grids goes into one set. The six-digit numbers do not
                // occur among the dates and codes, so looking up the text is enough.
                std::set<std::string> shown;
                if (screen.msgGrid.visible())
                    for (const Lines& row : testing::GridCells(screen.msgGrid)) shown.insert(row.begin(), row.end());
                for (const ui::SpreadGrid* grid : {&screen.sp1, &screen.sp2})
                    if (grid->visible())
                        for (const Lines& row : rows(*grid)) shown.insert(row.begin(), row.end());
                for (std::size_t i = 0; i < std::size(cases); ++i) {
                    SCOPED_TRACE(std::string(cases[i].name) + (branch.empty() ? "" : ", branch B02"));
                    EXPECT_EQ(shown.contains(std::to_string(640001 + i)),
                              branch.empty() ? cases[i].listedForAll : cases[i].listedForB02);
                }
            });
        }
    }
}

} // namespace
} // namespace despatchly::reports
