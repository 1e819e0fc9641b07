// Run sheet lines on no incoming manifest as a supervisor meets them:
// opened by its menu command, the period, origin and branch keyed with
// Enter, the lines the routine selects for this PC shown, printed on VKM3
// 55 to a page and exported to a workbook.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_runvs_imf.h"
#include "server/database_names.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;
using testing::MismatchStation;

// Enters run sheet and manifest lines, opens the screen through its menu item and drives it by
// keys and clicks, then checks the grid, the printed sheets, the exported workbook and the message
// boxes. Rows go in through line() and manifest(); showFor() takes the screen from the period to a
// shown list, before Print or Excel is clicked. Origin and branch are chosen between the Enters,
// in that order. One test runs the same routine from a second PC at the same moment and expects
// the two results to stay apart.
constexpr const char* kRunVsImfItem = "mnuRuns_MFDAte";
constexpr const char* kRunVsImfForm = "frmRunvsIMF";

// With Today() at 14-Jan-25 the period begins on 12-Jan-25, the date the printed title and the
// workbook's name must carry. It is worked out at program start, before a fixture exists, so
// Today() has to stay callable without one.
const local_days kRunVsImfFrom = MismatchStation::Today() - days{2};

// A run sheet line that differs from an ordinary one just in the fields a test names. An empty
// optional is stored as NULL. Designated initializers must follow the order of the fields, so
// moving a field breaks the tests that name it.
struct RunVsImfLine {
    std::string origin = "DEL";
    long long consignment = 0;
    std::optional<long long> barRsNo = 9001;
    std::optional<int> pageNo = 1;
    std::optional<std::string> branch = "B01";
    std::string area = "A1";
};

class RunvsImfTest : public ::testing::Test, public MismatchStation {
protected:
    // The serial number comes from the fixture's counter, so a line needs no more than a day and a
    // consignment. Number 15, staff code S7 and weight 0.25 are the same for each line and come
    // back in the expected rows.
    void line(local_days day, const RunVsImfLine& l) {
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
            "SerialNo, RunsheetMode, BranchCode, Weight, Bar_RSNo, PageNo) VALUES (15, ?, ?, 'S7', ?, ?, ?, "
            "'Scanner', ?, 0.25, ?, ?)",
            {DateOf(day), l.area, l.origin, l.consignment, serial_++, l.branch ? db::Value(*l.branch) : db::Value(),
             l.barRsNo ? db::Value(*l.barRsNo) : db::Value(), l.pageNo ? db::Value(*l.pageNo) : db::Value()});
    }
    // The table name is joined into the statement because a table cannot be a bound parameter. The
    // manifest is dated 20 days back, outside the period shown, so a line it takes off the list is
    // matched by origin and consignment and not by date.
    void manifest(const char* table, const std::string& origin, long long consignment) {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo) "
                                     "VALUES (?, 11, 'MAA', ?, ?, ?)",
                                 {DateOf(Today() - days{20}), origin, consignment, serial_++});
    }
    // The cast is unchecked: the menu item and form name must go on opening a frmRunvsIMF.
    void open(const std::function<void(frmRunvsIMF&)>& script) {
        openFromMenu(kRunVsImfItem, kRunVsImfForm, [&](ui::Form& form) { script(static_cast<frmRunvsIMF&>(form)); });
    }
    static void choose(ui::ComboBox& list, const std::string& entry) {
        // Clearing the choice first means an entry the list lacks, or the empty string of a case
        // without a filter, leaves nothing chosen instead of the previous case's entry.
        list.setListIndex(-1);
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == entry) list.setListIndex(i);
    }
    // The period keyed in, the origin and branch chosen with Enter, then Show.
    void showFor(frmRunvsIMF& screen, const std::string& origin, const std::string& branch) {
        screen.dtpFromDate.setValue(At(kRunVsImfFrom));
        screen.dtpToDate.setValue(At(Today()));
        driver.focus("dtpFromDate");
        // Two Enters go through both dates to the origin. Each list is set just before its own
        // Enter, since the Enters look the lists up and prompt when there is nothing to offer.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        choose(screen.cboOrigin, origin);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        choose(screen.cboBranch, branch);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
    }
    static Lines listed(const ui::FlexGrid& grid) {
        Lines codes;
        // Row 0 holds the captions and the last row stays empty, so both are left out; a grid of
        // two rows gives no codes. Columns 4 and 5 are origin and consignment, joined as in
        // "DEL103".
        for (int r = 1; r + 1 < grid.rows(); ++r) codes.push_back(grid.textMatrix(r, 4) + grid.textMatrix(r, 5));
        return codes;
    }
    // Shared by line() and manifest(), so no two rows of a test get the same serial. It begins
    // again at 1 in each test, as the framework builds a new fixture.
    int serial_ = 1;
};

TEST_F(RunvsImfTest, ListsTheLinesOfThePeriodOnNoIncomingManifest) {
    line(Today(), {.consignment = 101});                        // on a document manifest
    manifest("Run_Manifest", "DEL", 101);
    line(Today(), {.consignment = 102});                        // on a parcel manifest
    manifest("Run_HOTCManifest", "DEL", 102);
    line(Today(), {.consignment = 103});                        // on a manifest of another origin
    manifest("Run_Manifest", "BLR", 103);
    // A line of the day before with no Bar RSNo, page or branch: it is still listed when no branch
    // is chosen, its three NULLs shown as empty cells.
    line(Today() - days{1}, {.origin = "BLR", .consignment = 104, .barRsNo = std::nullopt, .pageNo = std::nullopt,
                             .branch = std::nullopt});
    // Entered after 103 but expected before it, as area A0 comes before A1 on the same day; branch
    // B02 takes it off the list for B01.
    line(Today(), {.consignment = 105, .branch = "B02", .area = "A0"});
    line(Today() - days{3}, {.consignment = 106});              // before the period
    struct Case {
        const char* origin;
        const char* branch;
        Lines listed;
    };
    // The filters narrow step by step: no choice gives three lines, origin DEL drops BLR104, and
    // branch B01 then drops DEL105. The earlier day comes first.
    const Case cases[] = {{"", "", {"BLR104", "DEL105", "DEL103"}},
                          {"DEL", "", {"DEL105", "DEL103"}},
                          {"DEL", "B01", {"DEL103"}},
                          {"AMD", "", {}}};
    open([&](frmRunvsIMF& screen) {
        EXPECT_EQ(screen.caption(), "Runsheet Vs Incoming Manifest");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.origin) + "/" + c.branch);
            // Origin AMD gets a line that is on a manifest of its own, so it can be chosen and
            // still has nothing to show. Were it not in the list, choose() would leave the origin
            // blank and the lines of the other origins would appear.
            if (std::string_view(c.origin) == "AMD") line(Today(), {.origin = "AMD", .consignment = 107});
            if (std::string_view(c.origin) == "AMD") manifest("Run_Manifest", "AMD", 107);
            showFor(screen, c.origin, c.branch);
            EXPECT_EQ(listed(screen.msgGrid), c.listed);
            EXPECT_EQ(driver.focusedName(), "msgGrid");
            // Without lines the grid keeps its caption row and one empty row.
            if (c.listed.empty()) { EXPECT_EQ(screen.msgGrid.rows(), 2); }
        }
        EXPECT_TRUE(driver.messages().empty());
        // The last case left the grid empty, so the whole list is shown again before its rows are
        // read.
        showFor(screen, "", "");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 0),
                  (Lines{"S No", "RS Date", "Area Code", "Staff Code", "Origin", "Consign No.", "Weight", "RS No.",
                         "Bar RSNo", "Page No", "Branch"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1),
                  (Lines{"1", "13-01-2025", "A1", "S7", "BLR", "104", "0.250", "15", "", "", ""}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 3),
                  (Lines{"3", "14-01-2025", "A1", "S7", "DEL", "103", "0.250", "15", "9001", "1", "B01"}));
        // The pickers moved after Show: the workbook keeps the shown period.
        screen.dtpToDate.setValue(screen.dtpFromDate.value());
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    // A name made from the pickers as they now stand would end in 12Jan25_12Jan25.
    const auto file = common::ExcelExportFolder() / "RS_IMF__Mis_Report_12Jan25_14Jan25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    EXPECT_EQ(book.activeSheet().cell(1, 0).text, "Incoming Manifest - Missing weighted Consignment details report");
    EXPECT_EQ(book.activeSheet().cell(2, 0).text, "Runsheet From Date 12-Jan-25 To Date : 14-Jan-25");
}

TEST_F(RunvsImfTest, TheDatesAndListsAreCheckedOnEnter) {
    open([&](frmRunvsIMF& screen) {
        screen.dtpFromDate.setValue(At(Today()));
        // A period from 14-Jan to 13-Jan ends before it begins, so Enter is refused and the focus
        // stays on the date to be mended.
        screen.dtpToDate.setValue(At(Today() - days{1}));
        driver.focus("dtpToDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // The period is now in order, but the table has no lines, so the same Enter goes on to the
        // origin look-up and is told there is nothing to choose.
        screen.dtpToDate.setValue(At(Today()));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No origin Details"});
        driver.focus("cboOrigin");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Branch Details"});
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        driver.answerDefault();
        // Print without a shown list is answered with a prompt, and no job may reach the printer.
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"There is no record"});
        EXPECT_TRUE(printer->jobs().empty());
    });
}

TEST_F(RunvsImfTest, PrintsFiftyFiveLinesAPageAndAPageOfItsOwnForTheFooterAfterAFullOne) {
    for (int count : {55, 56}) {
        SCOPED_TRACE(count);
        // Both counts run in one test on one database, so the lines of the first round must go
        // before the second.
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        {
            // The block ends the transaction before the screen opens, with the rows committed for
            // the routine to find.
            db::Transaction transaction(*gMainConnection);
            for (int i = 1; i <= count; ++i) line(Today(), {.consignment = 5000 + i});
            transaction.commit();
        }
        open([&](frmRunvsIMF& screen) {
            showFor(screen, "", "B01");
            driver.click("cmdPrint");
            EXPECT_TRUE(driver.messages().empty());
        });
        ASSERT_FALSE(printer->jobs().empty());
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto sheets = pages();
        ASSERT_EQ(sheets.size(), 2u);
        // Detail lines are told from titles and captions by " DEL " with its blanks, which the
        // caption "SNo Origin" does not contain.
        const auto details = [](const Lines& sheet) {
            return std::count_if(sheet.begin(), sheet.end(),
                                 [](const std::string& l) { return l.find(" DEL ") != std::string::npos; });
        };
        EXPECT_EQ(details(sheets[0]), 55);
        // After 55 lines the second sheet has no detail and carries the footer alone; after 56 it
        // has one.
        EXPECT_EQ(details(sheets[1]), count - 55);
        const Lines& first = sheets[0];
        EXPECT_NE(std::find(first.begin(), first.end(),
                            "  Incoming Manifest - Missing weighted Consignment details report : 12-Jan-25 To : 14-Jan-25"),
                  first.end());
        EXPECT_NE(std::find(first.begin(), first.end(), "  Branch - B01"), first.end());
        EXPECT_NE(std::find(first.begin(), first.end(),
                            "  SNo Origin  Con. No        Weight  RS. No    DRS No.   Page No"),
                  first.end());
        EXPECT_NE(std::find(first.begin(), first.end(),
                            "    1 DEL               5001     0.250             15      9001   1"),
                  first.end());
        const Lines& last = sheets[1];
        // The last 12 characters hold the page number set to the right, "Page No:   2".
        EXPECT_EQ(last.front().substr(last.front().size() - 12), "Page No:   2");
        EXPECT_EQ(last[last.size() - 3], "  No.of Docs :  " + std::to_string(count));
        // Just the 19 characters of the label are compared, leaving the time itself out.
        EXPECT_EQ(last.back().substr(0, 19), "  Print Out Time : ");
    }
}

TEST_F(RunvsImfTest, ASerialAndARunSheetPagePastNineHundredNinetyNinePrintWhole) {
    {
        db::Transaction transaction(*gMainConnection);
        // Both the serial and the page number reach four digits in columns that otherwise take
        // three. "    1 DEL" becomes "  1000 DEL": the rest of the line moves one place to the
        // right and no digit is dropped.
        for (int i = 1; i <= 1000; ++i) line(Today(), {.consignment = 5000 + i, .pageNo = 1001});
        transaction.commit();
    }
    open([&](frmRunvsIMF& screen) {
        showFor(screen, "", "B01");
        driver.click("cmdPrint");
    });
    const auto sheets = pages();
    ASSERT_FALSE(sheets.empty());
    Lines printed;
    // At 55 lines a page the thousandth is the tenth line of sheet 19; joining the sheets spares
    // the test that count.
    for (const Lines& sheet : sheets) printed.insert(printed.end(), sheet.begin(), sheet.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(),
                        "  1000 DEL               6000     0.250             15      9001 1001"),
              printed.end());
}

TEST_F(RunvsImfTest, AnUnreachablePrinterClosesTheScreen) {
    line(Today(), {.consignment = 101});
    testing::FailingPrinter& failing = useFailingPrinter();
    const std::string notConnected = "Printer Not Connected. Please Contact Your Administrator.";
    // `told` is the message box expected, or none at all, and `closes` says whether the screen
    // goes away after it. Of the three failures 482 alone closes it; 396 passes without a word,
    // and the last is told as number and text with five trailing blanks.
    struct Case {
        const char* name;
        gfx::PrintError failure;
        std::optional<ui::MessageBox> told;
        bool closes;
    };
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Failing Printer is not available", 482),
         ui::MessageBox{notConnected, ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Printer Error"}, true},
        {"396", gfx::PrintError::insidePage("Orientation"), std::nullopt, false},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         ui::MessageBox{"380 : Invalid property value     ", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1,
                        "Zenpur Express"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        // The screen is opened afresh for each case, since the first one closes it.
        open([&](frmRunvsIMF& screen) {
            showFor(screen, "", "");
            clickTold("cmdPrint", c.told);
            EXPECT_EQ(screen.visible(), !c.closes);
        });
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(RunvsImfTest, TwoPcsShowingDifferentPeriodsAtOnceEachListTheirOwn) {
    line(Today(), {.consignment = 101});
    // Six days back is 2025-01-08, the one day the second PC asks for and outside the period of
    // the first.
    line(Today() - days{6}, {.consignment = 102});
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open([&](frmRunvsIMF& screen) {
        // The routine runs on the second PC's own connection while this screen runs it for its own
        // period. The thread uses pc2 by reference, so it is joined before the lists are checked
        // and before pc2 can go.
        std::thread theirs([&] {
            db::Command routine(*pc2, "RUNSHEET_IMF_MISMATCH_DETAILS");
            routine.addInput("FromDate", db::Value::Kind::Text, std::string("2025-01-08"));
            routine.addInput("ToDate", db::Value::Kind::Text, std::string("2025-01-08"));
            routine.execute();
        });
        showFor(screen, "", "");
        theirs.join();
        EXPECT_EQ(listed(screen.msgGrid), Lines{"DEL101"});
        driver.click("cmdPrint");
        EXPECT_EQ(pages().at(0).back().find("102"), std::string::npos);
    });
    // Read over the second PC's connection, so CLIENT_RUN() picks that PC's rows: exactly one is
    // expected, consignment 102, with 101 kept out.
    db::Recordset theirs =
        pc2->query("SELECT ConsignmentNo FROM tbl_Runsheet_IMF_Mismatch_Temp WHERE RunKey = CLIENT_RUN()");
    ASSERT_FALSE(theirs.eof());
    EXPECT_EQ(theirs.field(0).asInteger(), 102);
    theirs.moveNext();
    EXPECT_TRUE(theirs.eof());
}

} // namespace
} // namespace despatchly::reports
