// The branch-wise delivery report as a supervisor meets it: opened by its
// menu item, filled by Show for a date, printed from the grid on the
// recording printer and exported to a workbook that is read back.

#include "report_station.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/pod/pod_report_screens.h"
#include "reports/pod/frm_branch_wise_nd_rpt.h"

#include <gtest/gtest.h>

#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using Lines = std::vector<std::string>;

constexpr const char* kBranchWiseForm = "frmBranchWiseNDRpt";
constexpr const char* kBranchWiseItem = "mnuBranchWiseDelRpt";
using testing::kRule;
// Printed lines above the first branch row on a page, so it serves as the index of that row as
// well.
constexpr std::size_t kBranchWiseHeaderLines = 8;

class BranchWiseReportTest : public ::testing::Test, public testing::ReportStation {
protected:
    // Both steps must be done before a test body runs: the tests write BranchMaster through the
    // admin connection, and open() goes through the menu to the form.
    BranchWiseReportTest() {
        gAdminConnection = station.openAdmin();
        RegisterPodReportScreens();
    }

    // The documents of a branch's run sheets for the day add up to its Load: sheets of 5 and 3
    // give 8. Load is thus independent of how many lines() rows are stored.
    void runsheet(const std::string& branch, int documents, local_days day = Today()) {
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, DocumentsCount) "
                                 "VALUES (?, ?, ?, ?)",
                                 {nextNo_++, DateOf(day), branch, documents});
    }
    // Run sheet lines stored under `branch` (a code, a name or nothing).
    void lines(const db::Value& branch, const std::optional<std::string>& reason, int count,
               local_days day = Today()) {
        // A count of zero writes nothing, which the percentage test uses for branches with no
        // delivery.
        for (int i = 0; i < count; ++i) {
            // One number serves as serial and, added to 70000, as consignment number, so no two
            // lines share a consignment.
            const int serial = nextNo_++;
            // The run sheet number is 1 for all lines, whatever numbers runsheet() gave out. The
            // expected counts therefore rest on branch and date, not on a link to a sheet.
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, BranchCode, "
                "ReasonCode) VALUES (1, ?, 'BLR', ?, ?, ?, ?)",
                {DateOf(day), 70000 + serial, serial, branch, reason ? db::Value(*reason) : db::Value()});
        }
    }
    // One consignment line of a manifest kind for `branch`.
    void manifest(const std::string& table, const std::string& branch, local_days day = Today()) {
        const int serial = nextNo_++;
        // These two tables are written with a manifest number and a destination as well, both
        // given as constants in the statement.
        const bool incoming = table == "Run_Manifest" || table == "Run_HOTCManifest";
        const std::string columns = incoming ? " (ManifestDate, ConsignmentNo, SerialNo, BranchCode, ManifestNo, "
                                               "Destination, Origin) VALUES (?, ?, ?, ?, 1, 'BLR', 'MAA')"
                                             : " (ManifestDate, ConsignmentNo, SerialNo, BranchCode, Origin) "
                                               "VALUES (?, ?, ?, ?, 'MAA')";
        // The three statement forms take the same four values in the same order. For
        // Run_Branch_LocalManifest the third one, the serial, fills Weight, as that statement
        // names no SerialNo. A new form must keep to this order.
        const std::string sql = table == "Run_Branch_LocalManifest"
                                    ? "INSERT INTO Run_Branch_LocalManifest (ManifestDate, ConsignmentNo, Weight, "
                                      "BranchCode, Origin) VALUES (?, ?, ?, ?, 'MAA')"
                                    : "INSERT INTO " + table + columns;
        gMainConnection->execute(sql, {DateOf(day), 90000 + serial, serial, branch});
    }

    void open(const std::function<void(frmBranchWiseNDRpt&)>& script) {
        // The cast is unchecked, so the menu item and form name constants must lead to a
        // frmBranchWiseNDRpt.
        openFromMenu(kBranchWiseItem, kBranchWiseForm,
                     [&](ui::Form& form) { script(static_cast<frmBranchWiseNDRpt&>(form)); });
    }
    // Reads a full row, so a comparison also catches a wrong value in a column the test is not
    // about.
    static Lines row(const ui::FlexGrid& grid, int r) {
        Lines cells;
        for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
        return cells;
    }

    // Shared by run sheets, lines and manifests, so numbers do not repeat within a test.
    int nextNo_ = 1;
};

TEST_F(BranchWiseReportTest, PercentagesRoundHalfToEvenWithoutTrailingZeros) {
    struct Case {
        const char* branch;
        int load, delivered;
        const char* percent;
    };
    // B5 is 1 of 32, 3.125, which goes down to the even 3.12, and B6 is 3 of 32, 9.375, which goes
    // up to the even 9.38. A load of zero gives "0.00", but B7's 0 of 4 gives "0".
    const Case cases[] = {
        {"B0", 0, 0, "0.00"},  {"B1", 8, 7, "87.5"},  {"B2", 8, 8, "100"},  {"B3", 3, 1, "33.33"},
        {"B4", 3, 2, "66.67"}, {"B5", 32, 1, "3.12"}, {"B6", 32, 3, "9.38"}, {"B7", 4, 0, "0"},
    };
    for (const Case& c : cases) {
        runsheet(c.branch, c.load);
        lines(db::Value(std::string(c.branch)), "DE", c.delivered);
    }
    open([&](frmBranchWiseNDRpt& screen) {
        driver.click("cmdShow");
        // Row 0 is the heading, so case r - 1 stands in row r. This needs the branches listed in
        // the order of their codes, as the cases are.
        for (int r = 1; r <= static_cast<int>(std::size(cases)); ++r) {
            SCOPED_TRACE(cases[r - 1].branch);
            EXPECT_EQ(screen.msgDel.textMatrix(r, 1), cases[r - 1].branch);
            EXPECT_EQ(screen.msgDel.textMatrix(r, 10), cases[r - 1].percent);
        }
        // 22 of 90.
        EXPECT_EQ(row(screen.msgDel, 9),
                  (Lines{"", "Grand Total", "0", "0", "0", "0", "90", "22", "0", "-68", "24.44"}));
    });
}

// One branch with two run sheets of 5 and 3 documents, 5 document and 2 parcel
// manifest lines, 8 lines stored under its name: 6 "DE", 1 "DEL", 1 "NR".
TEST_F(BranchWiseReportTest, OneBranchsDayOnScreenAndOnPaper) {
    // Without this row nothing would join the lines stored as BRANCH ONE to the run sheets stored
    // as B01.
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B01', 'BRANCH ONE')");
    runsheet("B01", 5);
    runsheet("B01", 3);
    for (int i = 0; i < 5; ++i) manifest("Run_Manifest", "B01");
    for (int i = 0; i < 2; ++i) manifest("Run_HOTCManifest", "B01");
    const db::Value name(std::string("BRANCH ONE"));
    lines(name, "DE", 6);
    // DEL counts as delivered beside DE: 6 + 1 = 7 of 8, or 87.5. With the one NR the excess is 7
    // + 1 - 8 = 0.
    lines(name, "DEL", 1);
    lines(name, "NR", 1);
    open([&](frmBranchWiseNDRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        // Enter in the date just moves the focus. The grid stays empty until Show.
        EXPECT_EQ(screen.msgDel.textMatrix(1, 1), "");
        driver.click("cmdShow");
        EXPECT_EQ(row(screen.msgDel, 1), (Lines{"1", "B01", "5", "2", "0", "0", "8", "7", "1", "0", "87.5"}));
        EXPECT_EQ(row(screen.msgDel, 2), (Lines{"", "Grand Total", "5", "2", "0", "0", "8", "7", "1", "0", "87.5"}));
        driver.click("cmdPrint");
    });
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    // The five are the branch row, a rule, the totals line, a rule and the print time.
    ASSERT_EQ(page.size(), kBranchWiseHeaderLines + 5);
    EXPECT_EQ(page[kBranchWiseHeaderLines], "     1 B01      5    2      0      0      8      7      1      0   87.5");
    EXPECT_EQ(page[kBranchWiseHeaderLines + 1], kRule);
    // The branch column is five wide on paper, so "Grand Total" is cut to "Grand".
    EXPECT_EQ(page[kBranchWiseHeaderLines + 2],
              "       Grand    5    2      0      0      8      7      1      0   87.5");
    EXPECT_EQ(page[kBranchWiseHeaderLines + 3], kRule);
    // Compared up to the colon and space, leaving out the time itself.
    EXPECT_EQ(page[kBranchWiseHeaderLines + 4].substr(0, 19), "  Print Out Time : ");
    for (const std::string& line : page) EXPECT_EQ(line.find("No.of Docs"), std::string::npos) << line;
}

TEST_F(BranchWiseReportTest, CountsManifestsAndLinesStoredUnderTheBranchNameOrCode) {
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('ZNP', 'ZENPUR MAIN')");
    runsheet("ZNP", 6);
    runsheet("ZNP", 4);
    runsheet("HSR", 2);
    // A table is named as often as it should count: 2, 1, 1 and 3 in the four manifest columns.
    for (const char* table : {"Run_Manifest", "Run_Manifest", "Run_HOTCManifest", "Run_LocalManifest",
                              "Run_Branch_LocalManifest", "Run_Branch_LocalManifest", "Run_Branch_LocalManifest"})
        manifest(table, "ZNP");
    // Yesterday's manifest, lines and run sheet must not show in today's figures.
    manifest("Run_Manifest", "ZNP", Today() - days{1});
    manifest("Run_Branch_LocalManifest", "HSR");
    lines(db::Value(std::string("ZENPUR MAIN")), "DE", 3);
    lines(db::Value(std::string("ZNP")), "DEL", 2);
    lines(db::Value(std::string("ZNP")), "NA", 1);
    // An empty reason counts as not delivered, together with the 'NA', which makes 2. The two
    // lines below with NULL as reason count as neither.
    lines(db::Value(std::string("ZENPUR MAIN")), "", 1);
    lines(db::Value(std::string("ZNP")), std::nullopt, 2);
    // Lines without a branch belong to no row and are missing from the grand total too: it has 5 +
    // 1 = 6 delivered.
    lines(db::Value(), "DE", 4);
    // HSR has no BranchMaster row, yet its line is counted by code.
    lines(db::Value(std::string("HSR")), "DE", 1);
    lines(db::Value(std::string("ZNP")), "DE", 2, Today() - days{1});
    runsheet("ZNP", 0, Today() - days{1});
    open([&](frmBranchWiseNDRpt& screen) {
        driver.click("cmdShow");
        EXPECT_EQ(driver.focusedName(), "msgDel");
        EXPECT_EQ(row(screen.msgDel, 0), (Lines{"S.No", "BCode", "IMF Docs", "IMF HOTC", "HO LMF", "Branch LMF",
                                                "Load", "Delivered", "Non Delvy", "Excess", " % "}));
        EXPECT_EQ(row(screen.msgDel, 1), (Lines{"1", "HSR", "0", "0", "0", "1", "2", "1", "0", "-1", "50"}));
        // Delivered is 3 under the name and 2 under the code, non-delivered 2, load 6 + 4 = 10:
        // excess 5 + 2 - 10 = -3, and 5 of 10 is 50.
        EXPECT_EQ(row(screen.msgDel, 2), (Lines{"2", "ZNP", "2", "1", "1", "3", "10", "5", "2", "-3", "50"}));
        EXPECT_EQ(row(screen.msgDel, 3),
                  (Lines{"", "Grand Total", "2", "1", "1", "4", "12", "6", "2", "-4", "50"}));
        EXPECT_EQ(screen.msgDel.rows(), 4);
        EXPECT_FALSE(screen.proBar.visible());
        // The bar ends at the number of branches, 2. Show hides it, while printing leaves it
        // visible at the same value.
        EXPECT_EQ(screen.proBar.value(), 2);
        driver.click("cmdPrint");
        EXPECT_TRUE(screen.proBar.visible());
        EXPECT_EQ(screen.proBar.value(), 2);
    });
}

TEST_F(BranchWiseReportTest, ADateWithoutRunSheetsIsToldAndKeysMoveTheFocus) {
    // A manifest alone does not bring a branch into the report. It takes a run sheet on that date.
    manifest("Run_Manifest", "ZNP");
    open([&](frmBranchWiseNDRpt& screen) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        // Set up before the click, since the message comes up during it.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found "});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // The heading and one blank row remain after a Show that finds nothing.
        EXPECT_EQ(screen.msgDel.rows(), 2);
        EXPECT_EQ(screen.msgDel.textMatrix(1, 1), "");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.focus("msgDel");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        driver.focus("msgDel");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

TEST_F(BranchWiseReportTest, PagesHold55BranchesAndTheTotalsLineSaysGrand) {
    // The full page and one branch more. With 55 the second page carries the totals alone, with 56
    // one branch row and the totals.
    for (int branches : {55, 56}) {
        SCOPED_TRACE(branches);
        // The codes repeat in the second round, so sheets left from the first would double the
        // loads.
        gMainConnection->execute("DELETE FROM RunsheetMaster");
        // Adding 100 keeps the numbers at three digits, so the codes sort as text in the order
        // they are made.
        for (int b = 1; b <= branches; ++b) runsheet("BRANCH" + std::to_string(100 + b), 2);
        open([&](frmBranchWiseNDRpt&) {
            driver.click("cmdShow");
            driver.click("cmdPrint");
        });
        ASSERT_FALSE(printer->jobs().empty());
        // Both rounds print on the same printer, so the latest job is the one to look at.
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM4");
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 2u);
        const Lines& first = pages[0];
        EXPECT_EQ(first[0], "  " + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(first[4], "  Branch Wise Delivery Details Report : 14-Jan-25");
        EXPECT_EQ(first[5], kRule);
        EXPECT_EQ(first[6], "  S.No BCode DOCS HOTC HO LMF Br LMF   Load   Delvy  N Del  Excess    %");
        // The code is cut to its first five letters. Nothing was delivered, so the excess is 0 - 2
        // = -2 and the percentage "0".
        EXPECT_EQ(first[kBranchWiseHeaderLines],
                  "     1 BRANC    0    0      0      0      2      0      0     -2      0");
        // 55 branch rows and a closing rule.
        EXPECT_EQ(first.size(), kBranchWiseHeaderLines + 56);
        EXPECT_EQ(first.back(), kRule);
        const Lines& second = pages[1];
        EXPECT_EQ(second[0], "  " + std::string(60, ' ') + "Page No:   2");
        // 8 + 0 + 4 lines for 55 branches and 8 + 1 + 4 for 56.
        EXPECT_EQ(second.size(), kBranchWiseHeaderLines + (branches - 55) + 4);
        const Lines footer(second.end() - 4, second.end());
        EXPECT_EQ(footer[0], kRule);
        // Loads are 55 x 2 = 110 and 56 x 2 = 112, and the excess is the same with a minus. A zero
        // share reads "0.00" in the totals but "0" in a branch row.
        EXPECT_EQ(footer[1], "       Grand    0    0      0      0 " + std::string(branches == 55 ? "   110" : "   112") +
                                 "      0      0 " + (branches == 55 ? "  -110" : "  -112") + "   0.00");
        EXPECT_EQ(footer[2], kRule);
        EXPECT_EQ(footer[3].substr(0, 19), "  Print Out Time : ");
    }
}

TEST_F(BranchWiseReportTest, PaperAndWorkbookKeepTheDateOfTheShow) {
    runsheet("ZNP", 3);
    lines(db::Value(std::string("ZNP")), "DE", 2);
    open([&](frmBranchWiseNDRpt& screen) {
        driver.click("cmdShow");
        // The heading, ZNP's row and the grand total are copied straight after Show, to be held
        // against the workbook later.
        Lines shown[3] = {row(screen.msgDel, 0), row(screen.msgDel, 1), row(screen.msgDel, 2)};
        // Moves the date on without another Show. Both the printed title and the workbook's file
        // name must still say 14 January.
        screen.dtpFromDate.setValue(At(Today() + days{3}));
        driver.click("cmdPrint");
        EXPECT_EQ(pages()[0][4], "  Branch Wise Delivery Details Report : 14-Jan-25");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const std::filesystem::path file = common::ExcelExportFolder() / "Branchwise_Delivery_Rpt14Jan25.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "");
        // The grid starts at sheet row 4, counted from zero, with its heading, below the title
        // rows. Eleven columns are compared as displayed text.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 11; ++c)
                EXPECT_EQ(sheet.cell(4 + r, c).displayText(), shown[r][static_cast<std::size_t>(c)]) << r << "," << c;
    });
}

} // namespace
} // namespace despatchly::reports
