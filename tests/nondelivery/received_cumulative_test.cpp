// The cumulative frame of the receiving window: the routine's counts of a
// date per branch equal the completion lists' counts, Show adds the totals,
// Print pages the counts on VKM3 and Excel writes the workbook; two PCs
// counting different dates each read their own rows.

#include "received_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/non_del_received_sets.h"
#include "platform/db/command.h"
#include "server/database_names.h"
#include "support/printable_area.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using nondelivery::frmBranchNonDelvyEntry;

// Seeds a working day for two branches and the day before for one of them, so that a count by date
// can be told from a count over the whole table. The tests open the frame through the menu, count
// a date with Enter in the picker, and then read the grid, the print job or the workbook. The
// count has to come before Show, Print and Excel, which work from its rows.
class ReceivingCumulativeTest : public ReceivingStationTest {
protected:
    void SetUp() override {
        ReceivingStationTest::SetUp();
        AddRunsheet(1, "B01");
        AddRunsheet(2, "B02");
        // Of B01's four lines the two NA and the MR count as not delivered and the DE does not,
        // which gives 3.
        AddLine(1, "ABC", 1, "NA");
        AddLine(1, "ABC", 2, "NA");
        AddLine(1, "ABC", 3, "MR");
        AddLine(1, "ABC", 4, "DE");
        AddLine(2, "ABC", 5, "NA");
        // B01 receives ABC1, ABC3 and XYZ9, so ABC2 stays pending (1), XYZ9 has no run sheet line
        // (excess 1), and the three statuses count one each.
        AddReceived("B01", 1, "ABC", 1, "To Branch");
        AddReceived("B01", 2, "ABC", 3, "MISROUTE");
        AddReceived("B01", 3, "XYZ", 9, "Return");  // excess
        AddReceived("B02", 1, "ABC", 5, "Return");
        // The day before: B01's line of ABC7 and its receipt of ABC2.
        const db::DateTime dayBefore = db::DateTime::date(2024, 3, 6);
        // Run sheet number 1 is used again under another date. If the date were ignored, ABC7
        // would raise B01's documents from 3 to 4, and the earlier receipt of ABC2 would clear its
        // pending line.
        AddRunsheet(1, "B01", dayBefore);
        AddLine(1, "ABC", 7, "NA", dayBefore);
        AddReceived("B01", 1, "ABC", 2, "To Branch", dayBefore);
    }
    // Cumulative, the date, Enter.
    void CountDay(const std::chrono::local_days& day) {
        driver.click("cmdCumulative");
        // The cast is to a reference, so a control of another type throws std::bad_cast here
        // instead of giving a null pointer.
        auto& picker = dynamic_cast<ui::DatePicker&>(driver.control("dtpPrintDate"));
        picker.setValue(day);
        driver.press(ui::key::Return);
    }
};

// The same day as kReceivingDay, in the type the picker takes.
constexpr std::chrono::local_days kDay{std::chrono::year{2024} / 3 / 7};

// Goes through the frame in the order a clerk would, comparing the grid first with the completion
// lists and then with fixed figures, so that an error common to both ways of counting still shows.
TEST_F(ReceivingCumulativeTest, TheCountsOfADateEqualTheListsAndShowAddsTheTotals) {
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        driver.click("cmdCumulative");
        EXPECT_TRUE(s.fraCumulative.visible());
        EXPECT_EQ(driver.focusedName(), "dtpPrintDate");
        // Before a count the grid has its heading and one more row.
        EXPECT_EQ(s.msgCum.rows(), 2);
        EXPECT_EQ(GridRow(s.msgCum, 0),
                  (std::vector<std::string>{"Branch", "Tot Non Delvy Docs", "Tot Recd Docs", "Pending Doc",
                                            "Excess Docs", "Branch Docs", "Return Docs", "Misroute Docs"}));
        // No date is set here: Enter counts the date the picker opens with, which is the receiving
        // day.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        ASSERT_EQ(s.cboBranch.listCount(), 2);
        EXPECT_EQ(s.cboBranch.text(), "");
        // Leaving the branch empty means every counted branch: the heading, B01, B02 and the
        // totals make four rows.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        ASSERT_EQ(s.msgCum.rows(), 4);
        // Each count as the completion lists of the branch count it.
        for (int row = 1; row <= 2; ++row) {
            const std::string branch = s.msgCum.textMatrix(row, 0);
            // Column 3 is the pending count and column 4 the excess; rows 1 and 2 are the
            // branches, and the totals row has no list to compare with.
            EXPECT_EQ(s.msgCum.textMatrix(row, 3),
                      std::to_string(nondelivery::NotReceivedLines(*gMainConnection, kReceivingDay, branch).size()));
            EXPECT_EQ(s.msgCum.textMatrix(row, 4),
                      std::to_string(nondelivery::ExcessReceipts(*gMainConnection, kReceivingDay, branch).size()));
        }
        EXPECT_EQ(GridRow(s.msgCum, 1), (std::vector<std::string>{"B01", "3", "3", "1", "1", "1", "1", "1"}));
        EXPECT_EQ(GridRow(s.msgCum, 2), (std::vector<std::string>{"B02", "1", "1", "0", "0", "0", "1", "0"}));
        EXPECT_EQ(GridRow(s.msgCum, 3), (std::vector<std::string>{"", "4", "4", "1", "1", "1", "2", "1"}));

        // One branch typed.
        s.cboBranch.setText("B02");
        driver.click("cmdShow");
        EXPECT_EQ(s.msgCum.rows(), 3);
        // Column 6 is Return Docs. The total is B02's 1 and not the 2 of both branches, so the
        // totals follow the branch chosen.
        EXPECT_EQ(s.msgCum.textMatrix(2, 6), "1");

        // The answer is queued before the click because the message comes up while Excel is being
        // handled.
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        EXPECT_TRUE(std::filesystem::exists(common::ExcelExportFolder() / "Branch_Non_Delivery_Rpt07Mar24.xlsx"));

        s.cboBranch.setText("");
        // Show is not clicked again after the branch is cleared, yet the page has B01 and totals
        // of 4: Print goes by the branch box, not by the B02 rows last shown.
        driver.click("cmdPrint");
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM3");
        const std::vector<std::string> page = PrintedPage(0, 0);
        ASSERT_GE(page.size(), 15u);
        EXPECT_EQ(page[7], "  Non Delivery Documents Cumulative Report Branch -");
        EXPECT_EQ(page[9], "  Branch Tot ND Doc Received Pending Excess   To Branch Return   Misroute");
        EXPECT_EQ(page[11], "  B01             3        3        1        1        1        1        1");
        EXPECT_EQ(page[14], "  Toal            4        4        1        1        1        2        1");

        driver.click("cmdCancel");
        EXPECT_FALSE(s.fraCumulative.visible());
        EXPECT_EQ(driver.focusedName(), "cmdReturn");
    });
}

// With nothing counted, Enter goes to Cancel instead of the branch box. Show still puts a totals
// row of noughts at row 2, while Print makes no job and gives no message.
TEST_F(ReceivingCumulativeTest, ADateWithoutRowsGivesTotalsOfNoughtAndNoPrint) {
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        CountDay(std::chrono::local_days{std::chrono::year{2024} / 3 / 9});
        EXPECT_EQ(driver.focusedName(), "cmdCancel");
        EXPECT_EQ(s.cboBranch.listCount(), 0);
        driver.click("cmdShow");
        EXPECT_EQ(s.msgCum.rows(), 3);
        EXPECT_EQ(GridRow(s.msgCum, 2), (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "0"}));
        driver.click("cmdPrint");
        EXPECT_TRUE(office->jobs().empty());
        EXPECT_TRUE(driver.messages().empty());
        // Escape is pressed in the picker, a second way out of the frame besides Cancel.
        driver.focus("dtpPrintDate");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(s.fraCumulative.visible());
    });
}

// Checks the page break: 58 added branches with B01 and B02 make 60, split 52 and 8. The added run
// sheets have no lines, so a branch is reported even when its counts are nought.
TEST_F(ReceivingCumulativeTest, SixtyBranchesPrintFiftyTwoOnTheFirstPage) {
    // Codes run from C10 to C67 on run sheets 110 to 167, clear of the numbers 1 and 2 used in the
    // set-up.
    for (int branch = 10; branch < 68; ++branch)
        AddRunsheet(100 + branch, "C" + std::to_string(branch));
    ThroughMenu([&](frmBranchNonDelvyEntry&) {
        CountDay(kDay);
        driver.click("cmdPrint");
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(ItemsPastPrintableArea(office->jobs()[0]), std::vector<std::string>{});
        // The report's pages, each on a sheet of its own.
        std::vector<std::string> lines;
        // The sheets are joined into one list so that the page break can be found by its heading
        // and the lines on either side counted.
        for (std::size_t sheet = 0; sheet < office->jobs()[0].pages.size(); ++sheet)
            for (const std::string& line : PrintedPage(0, sheet))
                lines.push_back(line);
        const std::string pageTwo = "  " + std::string(60, ' ') + "Page No:   2";
        const auto second = std::find(lines.begin(), lines.end(), pageTwo);
        ASSERT_NE(second, lines.end());
        // Counts branch rows by their start. After the two-space margin, "B0" matches B01 and B02
        // but not the heading "Branch"; a "C" needs a digit next, at index 3, and the size test
        // comes before that index is read.
        auto counts = [](auto from, auto to) {
            return std::count_if(from, to, [](const std::string& l) {
                return l.rfind("  B0", 0) == 0 || (l.rfind("  C", 0) == 0 && l.size() > 4 && std::isdigit(l[3]));
            });
        };
        EXPECT_EQ(counts(lines.begin(), second), 52);
        EXPECT_EQ(counts(second, lines.end()), 8);
        // One line lies between the closing rule and the page number line, hence the step back of
        // two.
        EXPECT_EQ(*(second - 2), "  " + std::string(80, '-'));  // the rule closing page 1
        EXPECT_EQ(lines.back(), "  " + std::string(80, '-'));
        EXPECT_EQ(lines[lines.size() - 2].substr(0, 6), "  Toal");
    });
}

// The second PC of another computer name, or of this one (two users of one
// terminal server): another run of the program either way.
class ReceivingCumulativePcs : public ReceivingCumulativeTest, public ::testing::WithParamInterface<bool> {};

// The order matters: the window counts 7 March, the second connection counts 8 March, and only
// then does Show read. Totals still at 4 prove that the later count did not replace the window's
// rows.
TEST_P(ReceivingCumulativePcs, TwoPcsCountingDifferentDatesEachReadTheirOwn) {
    AddRunsheet(3, "B02", db::DateTime::date(2024, 3, 8));
    AddLine(3, "ABC", 6, "NA", db::DateTime::date(2024, 3, 8));
    const db::ServerSettings other = GetParam() ? testing::SameNamedPc(station.settings(), "second run")
                                                : testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, kTestMonth, server::kMonthConnectionTimeout);
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        CountDay(kDay);
        db::Command routine(*pc2, "sp_Non_Delivery_Cumulative_Report");
        routine.addInput("FromDate", db::Value::Kind::DateTime, db::DateTime::date(2024, 3, 8));
        routine.addInput("ToDate", db::Value::Kind::DateTime, db::DateTime::date(2024, 3, 8));
        routine.execute();
        driver.click("cmdShow");
        EXPECT_EQ(GridRow(s.msgCum, 3), (std::vector<std::string>{"", "4", "4", "1", "1", "1", "2", "1"}));
    });
    // Run on the second connection, so CLIENT_RUN() picks that run's rows. B02's line of 8 March
    // is the one row; B01 has no run sheet that day.
    db::Recordset theirs = pc2->query("SELECT BranchCode, Tot_Non_Delvy_Docs, ReportDate FROM "
                                      "tbl_Non_Delivery_Cum_Temp2 WHERE RunKey = CLIENT_RUN()");
    ASSERT_FALSE(theirs.eof());
    EXPECT_EQ(theirs.field(0).asText(), "B02");
    EXPECT_EQ(theirs.field(1).asInteger(), 1);
    EXPECT_EQ(theirs.field(2).asDateTime(), db::DateTime::date(2024, 3, 8));
    theirs.moveNext();
    EXPECT_TRUE(theirs.eof());
}

// Bool() runs the test twice: false opens the connection as PC-2, true as another run under the
// station's own name.
INSTANTIATE_TEST_SUITE_P(AnotherNameOrThisOne, ReceivingCumulativePcs, ::testing::Bool());

} // namespace
} // namespace despatchly::testing
