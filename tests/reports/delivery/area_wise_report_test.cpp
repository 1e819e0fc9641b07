// The area-wise delivery report as a supervisor meets it: opened by its menu
// item, the branch list filled by Enter in the date, a branch's day area by
// area with its totals, reasons and document counts shown by Show, and the
// grid printed on the recording printer.

#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_area_wise_nd_rpt.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using AreaWiseLines = std::vector<std::string>;
using AreaWiseGrid = std::vector<AreaWiseLines>;

// A run sheet line as return-POD entry leaves it.
struct AreaWiseLine {
    // The number alone does not tell two run sheets apart: 101 is used both for today and for two
    // days before, so date and number go together.
    int runsheet;
    std::string area;
    std::string origin;
    long long number;
    // No value is stored as NULL and "" as an empty string, and both are used. KORAMANGALA's line
    // without a reason falls into Difference, neither delivered nor not delivered.
    std::optional<std::string> reason;
    // Usually the branch's name, sometimes its code "ZNP", another branch's name or nothing. It
    // goes into the line's BranchCode column, apart from the branch of the run sheet that carries
    // the line.
    std::string podBranch = "ZENPUR MAIN";
    // Stored as text with a colon before the milliseconds, or as NULL. INDIRANAGAR has no scanned
    // line, so its Last Scan Time is expected blank.
    std::optional<std::string> scanTime = std::nullopt;
    // A 2 here is what the "2nd Load Entries" figure is about. The column holds a load number, not
    // an amount.
    int load = 1;
    int daysBefore = 0;
};

// TEST_F builds a new fixture for every test, so the serial numbers start at 1 again in each of
// them.
class AreaWiseReportTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    // Runs before the test body, because aBranchDay writes BranchMaster through this connection
    // while run sheet lines go through gMainConnection.
    AreaWiseReportTest() { gAdminConnection = station.openAdmin(); }

    // Writes the whole list in one transaction, committed after the last row. The table is not
    // emptied first, so a second call adds to what is there.
    void lines(const std::vector<AreaWiseLine>& lines) {
        db::Transaction transaction(*gMainConnection);
        for (const AreaWiseLine& l : lines) {
            // Taken from the counter that count() uses too, so two lines with the same
            // consignment, such as 1002 on sheets 101 and 105, still differ in serial.
            const int serial = serial_++;
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
                "ReasonCode, BranchCode, PODScanTime, LoadDetails) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {l.runsheet, DateOf(Today() - days{l.daysBefore}), l.area, l.origin, l.number, serial,
                 l.reason ? db::Value(*l.reason) : db::Value(), l.podBranch,
                 l.scanTime ? db::Value(*l.scanTime) : db::Value(), l.load});
        }
        transaction.commit();
    }
    // The statement must hold exactly three placeholders, in the order date, branch, number. The
    // number lands in SerialNo for the miscellaneous documents but in ConsignmentNo for the two
    // local manifests, and the shared counter keeps it distinct.
    void count(const std::string& sql, const std::string& branch, local_days day = Today()) {
        gMainConnection->execute(sql, {DateOf(day), branch, serial_++});
    }

    // Branch ZNP's day: run sheets in four areas, a fifth listed among the
    // exception areas and a second load; a run sheet of HSR in one of them;
    // the day's miscellaneous and local manifest documents.
    void aBranchDay() {
        // Ties the code ZNP to the name ZENPUR MAIN. The day's lines carry one or the other, and
        // the delivered figures expect both to count for ZNP.
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('ZNP', 'ZENPUR MAIN')");
        // A03 is left out of these areas on purpose of the expected row: with no name to show, the
        // report falls back to the code "A03".
        addArea("A01", "KORAMANGALA");
        addArea("A02", "INDIRANAGAR");
        addArea("M01", "MISROUTE");
        addArea("X01", "AIRPORT");
        // Makes AIRPORT's area an exception area: its row, its 'NA' and its second load belong in
        // the report just when chKArea is checked.
        gMainConnection->execute("INSERT INTO RUN_LED_EXCEPTION_AREA (AreaCode) VALUES ('X01')");
        // DE and DEL share the name DELIVERED. The reason rows are kept by code, so DEL gets a row
        // of its own while DE, being delivered, gets none.
        for (const auto& [code, name] : {std::pair{"DE", "DELIVERED"}, std::pair{"DEL", "DELIVERED"},
                                         std::pair{"NA", "NOBODY AVAILABLE"}, std::pair{"DL", "DOOR LOCKED"}})
            gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)",
                                     {code, name});
        // A01 gets two run sheets, 101 and 105, so that one consignment can go out twice in the
        // same area on one day.
        for (const auto& [number, area] : {std::pair{101, "A01"}, std::pair{102, "A02"}, std::pair{103, "M01"},
                                           std::pair{104, "X01"}, std::pair{105, "A01"}, std::pair{106, "A03"}})
            addRunsheet(Today(), {number, area});
        addRunsheet(Today(), {201, "A01", "Scanner", 1, "HSR"});
        // Repeats today's number and area on another date, so a report that joined lines to sheets
        // by number alone would pick up the older lines.
        addRunsheet(Today() - days{2}, {101, "A01"});
        lines({
            {101, "A01", "BLR", 1001, "DE", "ZENPUR MAIN", "10:05:00:000"},
            {101, "A01", "BLR", 1002, "NA", "ZENPUR MAIN", "11:30:00:000"},
            {105, "A01", "BLR", 1002, "DE", "ZENPUR MAIN", "16:45:10:250", 2},  // delivered on its second load
            {101, "A01", "BLR", 1003, "DEL", "ZNP"},
            {101, "A01", "BLR", 1004, std::nullopt},
            {201, "A01", "BLR", 6001, "DE", "HOSUR", "18:00:00:000", 2},
            {102, "A02", "MAA", 2001, ""},
            {102, "A02", "MAA", 2002, "DL", ""},
            {102, "A02", "MAA", 2003, "DE"},
            {103, "M01", "DEL", 3001, "NA"},
            {103, "M01", "DEL", 3002, "DE"},
            {104, "X01", "BLR", 4001, "NA", "ZENPUR MAIN", "09:00:00:000", 2},
            {106, "A03", "BLR", 5001, "DE", "ZNP"},
            // Two days before: the same run sheet and area, delivered late on
            // its second load; no figure of today counts it.
            {101, "A01", "BLR", 1009, "DE", "ZENPUR MAIN", "23:59:00:000", 2, 2},
            {101, "A01", "BLR", 1010, "NA", "ZENPUR MAIN", std::nullopt, 1, 2},
        });
        // Two rows for today and one for yesterday, and "Misc. Docs Received" must read 2.
        constexpr const char* misc = "INSERT INTO Misscellaneous (PendingDate, BranchCode, SerialNo) VALUES (?, ?, ?)";
        count(misc, "ZNP");
        count(misc, "ZNP");
        count(misc, "ZNP", Today() - days{1});
        count("INSERT INTO Run_LocalManifest (ManifestDate, BranchCode, ConsignmentNo, Origin) VALUES (?, ?, ?, 'MAA')",
              "ZNP");
        // Three rows for ZNP and one for HSR. The closing row expects 3, so the count must be
        // limited to the chosen branch.
        constexpr const char* branchLocal =
            "INSERT INTO Run_Branch_LocalManifest (ManifestDate, BranchCode, ConsignmentNo) VALUES (?, ?, ?)";
        for (const char* branch : {"ZNP", "ZNP", "ZNP", "HSR"}) count(branchLocal, branch);
    }

    void open(const std::function<void(frmAreaWiseNDRpt&)>& script) {
        // The cast is unchecked: the menu item and form name given here must lead to a
        // frmAreaWiseNDRpt, or the script would work on the wrong type.
        openFromMenu("mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt",
                     [&](ui::Form& form) { script(static_cast<frmAreaWiseNDRpt&>(form)); });
    }
    // Enter in the date, then the branch picked and Enter in its box.
    void chooseBranch(const std::string& branch) {
        // The first Enter has to come before the pick, since it is what fills the branch list. The
        // second Enter takes the focus on to cmdShow.
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.pick("cboBCode", branch);
        driver.press(ui::key::Return);
    }

    int serial_ = 1;
};

// The rows below the area rows that do not change with the exception areas.
AreaWiseGrid AreaWiseClosingRows(const AreaWiseGrid& reasons, const std::string& reasonTotal,
                                 const std::string& secondLoad) {
    // Rows are ten cells wide like the grid, as the tests compare whole rows. The caller's reason
    // rows go between this title and the blank row that follows.
    AreaWiseGrid rows = {{"", "", "", "Non Delivery -Reason wise", "", "", "", "", "", ""}};
    rows.insert(rows.end(), reasons.begin(), reasons.end());
    // The last three figures are fixed because they count documents of the branch's day, not run
    // sheet lines: 2, 1 and 3 as aBranchDay stores them, whether or not AIRPORT is shown.
    const AreaWiseGrid after = {{"", "", "", "", "", "", "", "", "", ""},
                                {"", "", "", "Total", reasonTotal, "", "", "", "", ""},
                                {"", "", "", "2nd Load Entries", secondLoad, "", "", "", "", ""},
                                {"", "", "", "Misc. Docs Received", "2", "", "", "", "", ""},
                                {"", "", "", "Local Manifest Docs", "1", "", "", "", "", ""},
                                {"", "", "", "Branch Local Manifest Docs", "3", "", "", "", "", ""}};
    rows.insert(rows.end(), after.begin(), after.end());
    return rows;
}

// One screen is shown twice in a row and the whole grid compared after each Show, so rows left
// over from the first Show would fail the second.
TEST_F(AreaWiseReportTest, ABranchsDayAreaByAreaWithDistinctTotalsWithAndWithoutTheExceptionAreas) {
    aBranchDay();
    // Ten columns. "RS No" stays blank in the area rows, because a row may gather several run
    // sheets, as KORAMANGALA's does.
    const AreaWiseLines heading = {"S.No", "BCode",     "RS No",     "Area Code",  "Last Scan Time",
                                   "Load", "Delivered", "Non-Delvy", "Difference", "%"};
    const AreaWiseLines empty(10, "");
    // KORAMANGALA: 6 lines of any branch, 'DE' twice and 'DEL' once under
    // the branch's name or code, one 'NA', one without a reason; HOSUR's
    // later scan is not the branch's.
    const AreaWiseGrid areas = {
        {"1", "ZNP", "", "KORAMANGALA", "16:45:10:250", "6", "3", "1", "2", "50"},
        {"2", "ZNP", "", "INDIRANAGAR", "", "3", "1", "1", "1", "33.33"},
        {"3", "ZNP", "", "A03", "", "1", "1", "0", "0", "100"},
        {"4", "ZNP", "", "MISROUTE", "", "2", "1", "1", "0", "50"},
    };
    // What changes with the check box. Area rows shared by both cases are kept outside, and the
    // AIRPORT row is added in the loop.
    struct Case {
        bool allAreas;
        AreaWiseLines subTotal, grandTotal;
        AreaWiseGrid reasons;
        std::string reasonTotal, secondLoad;
    };
    // Ten consignments (BLR 1002 on two run sheets), two of them
    // misrouted, five delivered with 'DE'; 'DEL', '' and 'DL' and the
    // misrouted 'NA' not delivered. AIRPORT adds one 'NA' on a second load.
    const Case cases[] = {
        {false, {"", "", "", "Sub Total", "", "12", "6", "3", "3", ""},
         {"", "", "", "Grand Total", "", "8", "5", "2", "1", "62.5"},
         {{"1", "DEL", "", "DELIVERED", "1", "", "", "", "", ""},
          {"2", "DL", "", "DOOR LOCKED", "1", "", "", "", "", ""},
          {"3", "NA", "", "NOBODY AVAILABLE", "1", "", "", "", "", ""}},
         "3", "1"},
        {true, {"", "", "", "Sub Total", "", "13", "6", "4", "3", ""},
         {"", "", "", "Grand Total", "", "9", "5", "3", "1", "55.56"},
         {{"1", "DEL", "", "DELIVERED", "1", "", "", "", "", ""},
          {"2", "DL", "", "DOOR LOCKED", "1", "", "", "", "", ""},
          {"3", "NA", "", "NOBODY AVAILABLE", "2", "", "", "", "", ""}},
         "4", "2"},
    };
    open([&](frmAreaWiseNDRpt& screen) {
        EXPECT_EQ(screen.caption(), " Area wise Delivery Report");
        EXPECT_TRUE(screen.cmdPrint.enabled());
        // The loop's first case relies on the exception areas being left out, which is also how
        // the form opens.
        EXPECT_FALSE(screen.chKArea.checked());
        chooseBranch("ZNP");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.allAreas ? "all areas" : "exception areas left out");
            // Checking the box is followed by a new Show, which is what rebuilds the grid.
            screen.chKArea.setChecked(c.allAreas);
            driver.click("cmdShow");
            // Focus on the grid lets the user go on to printing with Enter, and the progress bar
            // is gone once the rows stand.
            EXPECT_EQ(driver.focusedName(), "msgDel");
            EXPECT_FALSE(screen.proBar.visible());
            AreaWiseGrid wanted = {heading};
            wanted.insert(wanted.end(), areas.begin(), areas.end());
            // AIRPORT's one line was not delivered: load 1, delivered 0, difference 1 - 0 - 1 = 0.
            // A share of nothing reads "0.00" here, not "0".
            if (c.allAreas) wanted.push_back({"5", "ZNP", "", "AIRPORT", "09:00:00:000", "1", "0", "1", "0", "0.00"});
            wanted.push_back(c.subTotal);
            wanted.push_back(empty);
            wanted.push_back(c.grandTotal);
            const AreaWiseGrid closing = AreaWiseClosingRows(c.reasons, c.reasonTotal, c.secondLoad);
            wanted.insert(wanted.end(), closing.begin(), closing.end());
            EXPECT_EQ(testing::GridCells(screen.msgDel), wanted);
        }
    });
}

TEST_F(AreaWiseReportTest, EachStepTellsWhatIsMissingAndKeysMoveTheFocus) {
    aBranchDay();
    // Gives BDR a run sheet in X01 only, so the branch is offered in the list while Show without
    // the exception areas finds nothing for it.
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode) "
                             "VALUES (301, ?, 'BDR', 'X01')",
                             {DateOf(Today())});
    open([&](frmAreaWiseNDRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBCode");
        AreaWiseLines branches;
        for (int i = 0; i < screen.cboBCode.listCount(); ++i) branches.push_back(screen.cboBCode.list(i));
        // Sorted first, so the test does not depend on the order of the list. A branch is expected
        // once however many run sheets it has.
        std::sort(branches.begin(), branches.end());
        EXPECT_EQ(branches, (AreaWiseLines{"BDR", "HSR", "ZNP"}));
        // A blank branch goes nowhere on Enter and is told on Show.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBCode");
        // The answer is set up before the click, because the message appears while the click is
        // being handled.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), AreaWiseLines{"Select Branch Code"});
        EXPECT_EQ(driver.focusedName(), "cboBCode");
        // BDR's only run sheet lies in an exception area.
        driver.pick("cboBCode", "BDR");
        driver.answerDefault();
        driver.click("cmdShow");
        // Show's message is "Records Not Found " with a trailing space, while Enter in the date
        // says "Record Not Found". The two texts are compared exactly.
        EXPECT_EQ(takePrompts(), AreaWiseLines{"Records Not Found "});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // An unsuccessful Show leaves the heading and one row below it.
        EXPECT_EQ(screen.msgDel.rows(), 2);
        // A day without run sheets keeps the list as it was.
        driver.setDate("dtpFromDate", At(Today() - days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), AreaWiseLines{"Record Not Found"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(screen.cboBCode.listCount(), 3);
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.focus("cboBCode");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // In the grid Enter leads forward to Print and Escape back to the date, whereas Escape in
        // the date or the branch box leads to Exit.
        driver.focus("msgDel");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.focus("msgDel");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

// Run sheets whose branch is stored in two letter cases part the areas with
// a sub-total between them.
TEST_F(AreaWiseReportTest, ABranchCodeStoredInAnotherCaseClosesTheAreasBeforeWithASubTotal) {
    // Neither area is given a name here, so the grid shows the codes A01 and A02.
    addRunsheet(Today(), {101, "A01"});
    addRunsheet(Today(), {102, "A02", "Scanner", 1, "znp"});
    lines({{101, "A01", "BLR", 1001, "DE", "ZNP"}, {102, "A02", "BLR", 1002, "DE", "znp"}});
    open([&](frmAreaWiseNDRpt& screen) {
        // Picking ZNP must bring the "znp" sheet too: the lookup ignores case, while the change of
        // group between the rows does not.
        chooseBranch("ZNP");
        driver.click("cmdShow");
        const AreaWiseGrid grid = testing::GridCells(screen.msgDel);
        ASSERT_GE(grid.size(), 5u);
        EXPECT_EQ(grid[1], (AreaWiseLines{"1", "ZNP", "", "A01", "", "1", "1", "0", "0", "100"}));
        EXPECT_EQ(grid[2], (AreaWiseLines{"", "", "", "Sub Total", "", "1", "1", "0", "0", ""}));
        // The serial number runs on over the sub-total, and the row shows the branch code in the
        // case in which it is stored.
        EXPECT_EQ(grid[3], (AreaWiseLines{"2", "znp", "", "A02", "", "1", "1", "0", "0", "100"}));
        EXPECT_EQ(grid[4], (AreaWiseLines{"", "", "", "Sub Total", "", "1", "1", "0", "0", ""}));
        // The grand total spans both groups: 1 + 1 delivered of 1 + 1.
        EXPECT_EQ(grid[6], (AreaWiseLines{"", "", "", "Grand Total", "", "2", "2", "0", "0", "100"}));
    });
}

// The misrouted consignments leave the grand total's load and not-delivered
// figures, so its percentage may pass a hundred: printed whole, never cut.
TEST_F(AreaWiseReportTest, MisroutedConsignmentsLeaveTheGrandTotalsLoadAndItsPercentagePrintsWhole) {
    struct Case {
        const char* name;
        std::vector<AreaWiseLine> lines;
        AreaWiseLines grandTotal;
        std::string printed;
    };
    // First case: load 4 - 1 misrouted = 3, delivered 4, not delivered 0 - 1 = -1, difference 3 -
    // 4 + 1 = 0, and 4 of 3 is 133.33. Second case: load 2 - 2 = 0, delivered 1, not delivered 1 -
    // 2 = -1, and a load of zero gives "0.00" instead of a division.
    const Case cases[] = {
        {"three delivered and one misrouted delivered",
         {{101, "A01", "BLR", 1, "DE", "ZNP"},
          {101, "A01", "BLR", 2, "DE", "ZNP"},
          {101, "A01", "BLR", 3, "DE", "ZNP"},
          {103, "M01", "DEL", 9, "DE", "ZNP"}},
         {"", "", "", "Grand Total", "", "3", "4", "-1", "0", "133.33"},
         "              Grand Total                                3     4    -1     0 133.33"},
        {"all misrouted, one delivered",
         {{103, "M01", "DEL", 9, "DE", "ZNP"}, {103, "M01", "DEL", 10, "NA", "ZNP"}},
         {"", "", "", "Grand Total", "", "0", "1", "-1", "0", "0.00"},
         "              Grand Total                                0     1    -1     0  0.00"},
    };
    addArea("M01", "MISROUTE");
    addRunsheet(Today(), {101, "A01"});
    addRunsheet(Today(), {103, "M01"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run sheets stay for both cases, but the lines of the case before must go or they
        // would be counted again.
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        lines(c.lines);
        open([&](frmAreaWiseNDRpt& screen) {
            chooseBranch("ZNP");
            driver.click("cmdShow");
            const AreaWiseGrid grid = testing::GridCells(screen.msgDel);
            // Looked up by its label, as the number of area rows above it differs between the
            // cases.
            const auto total = std::find_if(grid.begin(), grid.end(),
                                            [](const AreaWiseLines& row) { return row[3] == "Grand Total"; });
            ASSERT_NE(total, grid.end());
            EXPECT_EQ(*total, c.grandTotal);
            driver.click("cmdPrint");
        });
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 1u);
        // The percentage has five places after a space. 133.33 needs six, so its line grows by one
        // character instead of losing a digit.
        EXPECT_NE(std::find(pages[0].begin(), pages[0].end(), c.printed), pages[0].end());
    }
}

// The print copies the grid as it stands, under the date and branch of the
// Show that filled it.
TEST_F(AreaWiseReportTest, ThePrintCopiesTheGridUnderTheShowsDateAndBranch) {
    aBranchDay();
    open([&](frmAreaWiseNDRpt& screen) {
        chooseBranch("ZNP");
        driver.click("cmdShow");
        // Date and branch are changed without another Show, so the form's fields and the grid now
        // disagree. The paper must keep to the grid's.
        driver.setDate("dtpFromDate", At(Today() - days{3}));
        screen.cboBCode.setText("HSR");
        driver.focus("msgDel");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        // Printing brings the progress bar back and leaves it visible, unlike Show, which hides
        // it.
        EXPECT_TRUE(screen.proBar.visible());
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM4");
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs()[0]), AreaWiseLines{});
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const AreaWiseLines& page = pages[0];
    const std::string rule = "  " + std::string(80, '-');
    // The date and ZNP are those of the Show, although the fields read three days earlier and HSR
    // by the time of printing.
    const AreaWiseLines top = {
        "",
        "  " + std::string(60, ' ') + "Page No:   1",
        "ZENPUR EXPRESS",
        "",
        "ZENPUR",
        "  " + std::string(60, ' ') + "Phone No :",
        "  Branch Wise Delivery Report : 14-Jan-25",
        "  Branch: ZNP",
        rule,
        "  S.No BCode  ACode                     LScan Time  Load  Delvy. NonDely Diff.  %",
        rule,
    };
    // The 17 are the grid's rows without its heading: 4 areas, sub-total, blank, grand total,
    // reason title, 3 reasons, blank and 5 closing rows. The 2 are the rule and the print time.
    ASSERT_EQ(page.size(), top.size() + 17 + 2);
    for (std::size_t i = 0; i < top.size(); ++i)
        if (i != 2 && i != 4) { EXPECT_EQ(page[i], top[i]) << i; }
    EXPECT_NE(page[2].find("ZENPUR EXPRESS"), std::string::npos);
    const std::size_t body = top.size();
    EXPECT_EQ(page[body], "     1 ZNP    KORAMANGALA               16:45:10:250     6     3     1     2    50");
    EXPECT_EQ(page[body + 1], "     2 ZNP    INDIRANAGAR                                3     1     1     1 33.33");
    // A sub-total has no percentage, and the line ends at the difference without trailing spaces.
    EXPECT_EQ(page[body + 4], "              Sub Total                                 12     6     3     3");
    EXPECT_EQ(page[body + 5], "");
    EXPECT_EQ(page[body + 6], "              Grand Total                                8     5     2     1  62.5");
    EXPECT_EQ(page[body + 8], "     1 DEL    DELIVERED                 1");
    // The text column is 25 wide, so the 26 letters and spaces of "Branch Local Manifest Docs"
    // lose their final s on paper, though not in the grid.
    EXPECT_EQ(page[body + 16], "              Branch Local Manifest Doc 3");
    EXPECT_EQ(page[body + 17], rule);
    EXPECT_EQ(page[body + 18], "  Print Out Time :  14-01-2025 10:00:00");
}

} // namespace
} // namespace despatchly::reports
