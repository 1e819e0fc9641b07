// The misroute details report opened from the menu: each misroute line of
// the period with its later delivery or without one, numbered in order, the
// branch list, the messages and the workbook named after the Show.

#include "delivery_station.h"
#include "report_workbook.h"
#include "reports/delivery/frm_misroute_det_rpt.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DateOf;
using Grid = std::vector<std::vector<std::string>>;

// The menu item and the form are asked for by these exact strings, so the spelling here has to
// follow the names the program gives them.
constexpr const char* kMisrouteItem = "mnu_misroute_Reprot";
constexpr const char* kMisrouteForm = "frmMisrouteDet_Rpt";

class MisrouteDetailsTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    // Writes one run sheet line. A misroute ("MR") and a delivery ("DE") are separate lines with
    // the same consignment number and origin, and the report pairs them. The area name is made
    // from the branch, so "ZNP" shows as "ZNP AREA".
    void line(local_days day, int runsheet, long long consignment, const char* reason, const char* branch,
              const char* created, const char* origin = "BLR") {
        // The parse result is dereferenced at once, so created has to be a full time of day: the
        // 10th with "09:00:00" becomes 10 January 2025, 09:00:00.
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, ReasonCode, "
            "BranchCode, AreaName, CreateDate) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)",
            {runsheet, DateOf(day), std::string(origin), static_cast<std::int64_t>(consignment), std::string(reason),
             std::string(branch), std::string(branch) + " AREA",
             *db::DateTime::parse(DateOf(day).toIsoString() + " " + created)});
    }

    // The cast holds because kMisrouteForm names this form class; a change of one needs a change
    // of the other.
    void open(const std::function<void(frmMisrouteDet_Rpt&)>& script) {
        openFromMenu(kMisrouteItem, kMisrouteForm,
                     [&](ui::Form& form) { script(static_cast<frmMisrouteDet_Rpt&>(form)); });
    }

    static local_days day(int d) { return local_days{year{2025} / 1 / d}; }

    // Sets the pickers without a key press, so the branch list stays as it was until Return is
    // pressed in the To date.
    void period(frmMisrouteDet_Rpt& screen, int from, int to) {
        screen.dtpFromDate.setValue(At(day(from)));
        screen.dtpToDate.setValue(At(day(to)));
    }
};

// A delivery counts when its own date lies in the period, whether before or after the misroute,
// and each pair gives a row. 80003 with one misroute and two deliveries gives two rows; 80004 with
// two misroutes and one delivery also gives two, both naming run sheet 1003.
TEST_F(MisrouteDetailsTest, EachMisrouteWithItsDeliveryInThePeriodOrWithout) {
    line(day(10), 1001, 80001, "MR", "ZNP", "09:00:00");  // delivered on the 12th
    line(day(12), 1005, 80001, "DE", "HSR", "11:15:30");
    line(day(10), 1001, 80002, "MR", "ZNP", "09:01:00");  // delivered only after the period
    line(day(16), 1009, 80002, "DE", "HSR", "10:00:00");
    line(day(12), 1005, 80002, "DE", "HSR", "11:20:00", "MAA");  // the same number from another origin
    line(day(11), 1002, 80003, "MR", "HSR", "08:30:00");  // delivered twice
    line(day(11), 1006, 80003, "DE", "ZNP", "15:00:00");
    line(day(13), 1007, 80003, "DE", "HSR", "16:00:00");
    line(day(12), 1004, 80004, "MR", "ZNP", "10:00:00");  // misrouted twice, delivered once before
    line(day(13), 1008, 80004, "MR", "ZNP", "10:30:00");
    line(day(11), 1003, 80004, "DE", "HSR", "14:00:00");
    line(day(12), 1005, 80005, "NA", "HSR", "11:00:00");  // not misrouted
    line(day(14), 1010, 80006, "MR", "ZNP", "09:00:00");  // both on the period's last day
    line(day(14), 1011, 80006, "DE", "MYS", "17:00:00");  // a branch of that day only
    // Codes kept with a trailing blank or in small letters are the codes.
    common::gMainConnection->execute(
        "UPDATE RunsheetDetails SET ReasonCode = 'MR ' WHERE RunsheetNo = 1001 AND ConsignmentNo = 80002");
    // The condition needs the consignment number, as run sheet 1005 also carries 80002 and 80005.
    // Row 1 of the expected grid must still show this delivery.
    common::gMainConnection->execute(
        "UPDATE RunsheetDetails SET ReasonCode = 'de ' WHERE RunsheetNo = 1005 AND ConsignmentNo = 80001");
    open([&](frmMisrouteDet_Rpt& screen) {
        EXPECT_EQ(screen.caption(), "Misroute Documents details Report.");
        period(screen, 10, 14);
        driver.focus("dtpFromDate");
        // The first Return moves on to the To date; the second takes the period, fills the branch
        // list and moves there.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        // The lines dated 10 to 14 January name three branches: HSR, MYS and ZNP. MYS stands only
        // on the delivery of the 14th, so a list that missed the last day would hold two.
        ASSERT_EQ(screen.cboBranch.listCount(), 3);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_TRUE(takePrompts().empty());
        const Grid grid = testing::GridCells(screen.msgGrid);
        const Grid expected = {
            {"S No", "RS Date", "Origin", "Consign No.", "RS No.", "Branch Name", "Area Name", "Create Date",
             "Delvy RS No", "Delvy Branch", "Delvy Area", "Delvy EntryTime"},
            {"1", "10-01-2025", "BLR", "80001", "1001", "ZNP", "ZNP AREA", "10-01-2025 09:00:00", "1005", "HSR",
             "HSR AREA", "12-01-2025 11:15:30"},
            {"2", "10-01-2025", "BLR", "80002", "1001", "ZNP", "ZNP AREA", "10-01-2025 09:01:00", "", "", "", ""},
            {"3", "11-01-2025", "BLR", "80003", "1002", "HSR", "HSR AREA", "11-01-2025 08:30:00", "1006", "ZNP",
             "ZNP AREA", "11-01-2025 15:00:00"},
            {"4", "11-01-2025", "BLR", "80003", "1002", "HSR", "HSR AREA", "11-01-2025 08:30:00", "1007", "HSR",
             "HSR AREA", "13-01-2025 16:00:00"},
            {"5", "12-01-2025", "BLR", "80004", "1004", "ZNP", "ZNP AREA", "12-01-2025 10:00:00", "1003", "HSR",
             "HSR AREA", "11-01-2025 14:00:00"},
            {"6", "13-01-2025", "BLR", "80004", "1008", "ZNP", "ZNP AREA", "13-01-2025 10:30:00", "1003", "HSR",
             "HSR AREA", "11-01-2025 14:00:00"},
            {"7", "14-01-2025", "BLR", "80006", "1010", "ZNP", "ZNP AREA", "14-01-2025 09:00:00", "1011", "MYS",
             "MYS AREA", "14-01-2025 17:00:00"}};
        EXPECT_EQ(grid, expected);
        EXPECT_EQ(screen.msgGrid.row(), 1);
        driver.pick("cboBranch", "HSR");
        driver.click("cmdShow");
        // The filter is on the branch of the misroute, not of the delivery: rows 1, 5 and 6 were
        // delivered at HSR but misrouted at ZNP and drop out, which leaves the two rows of 80003.
        Grid ofHsr = {expected[0], expected[3], expected[4]};
        ofHsr[1][0] = "1";  // numbered after the branch filter
        ofHsr[2][0] = "2";
        EXPECT_EQ(testing::GridCells(screen.msgGrid), ofHsr);
        // The period widened to the 16th finds the later delivery.
        period(screen, 10, 16);
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        // Column 8 is the delivery's run sheet. Row 2 is 80002, misrouted at ZNP, so 1009 also
        // shows that the earlier pick of HSR no longer filters once Return has taken the new
        // period.
        EXPECT_EQ(screen.msgGrid.textMatrix(2, 8), "1009");
        // From the 11th, the delivery on the period's first day is found.
        period(screen, 11, 14);
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        // The misroutes of the 10th are gone, so row 1 is now 80003 with its first delivery, on
        // the 11th.
        EXPECT_EQ(screen.msgGrid.textMatrix(1, 8), "1006");
    });
}

TEST_F(MisrouteDetailsTest, AWrongPeriodAPeriodWithoutMisroutesAndTheWorkbook) {
    line(day(10), 1001, 80001, "MR", "ZNP", "09:00:00");
    line(day(12), 1005, 80001, "DE", "HSR", "11:15:30");
    open([&](frmMisrouteDet_Rpt& screen) {
        period(screen, 15, 14);
        driver.focus("dtpToDate");
        // The answer is set before the key press, because the message comes up while the press is
        // being handled.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Select Correct Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        period(screen, 20, 21);
        driver.press(ui::key::Return);  // no lines: an empty list, no message
        EXPECT_EQ(screen.cboBranch.listCount(), 0);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.answerDefault();
        driver.click("cmdShow");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "There is No Records");
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        period(screen, 10, 14);
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        driver.pick("cboBranch", "ZNP");
        driver.click("cmdShow");
        const Grid shown = testing::GridCells(screen.msgGrid);
        period(screen, 1, 2);  // not shown: the workbook keeps the Show's period
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
        const office::Workbook book =
            office::WorkbookReader::read(common::ExcelExportFolder() / "Misroute_Details_Rpt_10-Jan-25-14-Jan-25.xlsx");
        Grid expected = {{"The Tarvolan - Orvanta"},
                         {"Misroute Details Report - Branch : ZNP"},
                         {"From Date :10-Jan-2025 To Date:14-Jan-2025"},
                         {""}};
        // The heading lines have one text each, while the grid has twelve columns, so they are
        // padded with empty cells to compare equal with the sheet's rows.
        for (auto& row : expected) row.resize(12);
        expected.insert(expected.end(), shown.begin(), shown.end());
        EXPECT_EQ(testing::SheetTexts(book.activeSheet()), expected);
    });
}

// A busy period read through a relay that passes the first part of the
// report's answer and then closes, as a server stopped in the middle of it.
TEST_F(MisrouteDetailsTest, AShowCutShortLeavesNoRowAndNoWorkbookAndTheNextShowGivesEveryLine) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    constexpr int kBusyLines = 3000;
    {
        // One transaction spares a commit for each of the 3000 inserts, and the block ends it
        // before the main connection is put behind the relay.
        db::Transaction transaction(*common::gMainConnection);
        for (int i = 0; i < kBusyLines; ++i) line(day(10), 1001, 90000 + i, "MR", "ZNP", "09:00:00");
        transaction.commit();
    }
    testing::ServerProxy& relay = relayMainConnection();
    open([&](frmMisrouteDet_Rpt& screen) {
        period(screen, 10, 14);
        // The text is a piece of the report's query and has to match its SQL, so a change to that
        // query has to be followed here.
        showCutShort(relay, "DELV_ENTRYTIME FROM RunsheetDetails", screen.msgGrid);
        EXPECT_FALSE(screen.cmdExcel.enabled());

        driver.click("cmdShow");
        // No line has a delivery, so each gives one row: 3000 below the heading row. The second
        // Show starts over and does not add to what the first had read.
        EXPECT_EQ(screen.msgGrid.rows(), kBusyLines + 1);
        EXPECT_TRUE(screen.cmdExcel.enabled());
    });
}

} // namespace
} // namespace despatchly::reports
