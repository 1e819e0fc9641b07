// The run sheet log opened from the menu: the date's lines with their log
// columns, the six orderings, the filters typed or picked through the
// look-ups, the messages and keys, and the workbook named after the Show.

#include "delivery_station.h"
#include "report_workbook.h"
#include "reports/delivery/frm_rs_log_rpt.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DateOf;
using testing::DeliveryStation;
using testing::GridCells;
using Grid = std::vector<std::vector<std::string>>;

// Drives the run sheet log form from its menu item and compares its grid, focus, messages and
// exported workbook with expected text. The fixture first stores run sheet headers and
// RunsheetDetails rows, then open() hands the live form to a script that presses keys and clicks
// buttons. Enter in the date has to come before Show, since Show is disabled when the form opens,
// and Enter in the filled grid turns Excel on. The connection, the main office flag, the working
// month and the look-up value are globals shared with the form, so they have to be set before the
// step that reads them.
constexpr const char* kLogItem = "mnu_RS_log";
constexpr const char* kLogForm = "frmRSLog_Rpt";

// The cases build this with positional braces, so the order of the fields matters. The branch is
// the line's own and may differ from that of its run sheet's header; the area is A01 unless a line
// names another.
struct LogLine {
    int runsheet;
    int serial;
    const char* origin;
    long long consignment;
    const char* entryTime;
    const char* branch;
    const char* podScan;  // nullptr: none
    const char* reason;   // nullptr: none
    const char* machine;
    const char* area = "A01";
};

class RsLogReportTest : public ::testing::Test, public DeliveryStation {
protected:
    // Writes one RunsheetDetails row straight into the database. What LogLine does not carry is
    // the same for every line (load 1, mode Scanner, user RAVI, weight 1.250, page 1), except
    // Bar_RSNo, which is 7000 plus the serial, so serial 1 gives 7001.
    void addLine(local_days day, const LogLine& l) {
        // A nullptr becomes an empty database value, not an empty text, so a line without a reason
        // or a POD scan differs from one with a blank text.
        auto text = [](const char* value) { return value ? db::Value(std::string(value)) : db::Value(); };
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
            "LoadDetails, ReasonCode, RunsheetMode, EntryTime, BranchCode, PODScanTime, CreateUser, CreateDate, "
            "MachineId, Weight, PageNo, Bar_RSNo, Mobile_No) VALUES (?, ?, ?, ?, ?, ?, 1, ?, 'Scanner', ?, ?, ?, "
            "'RAVI', ?, ?, ?, 1, ?, '9845012345')",
            {l.runsheet, DateOf(day), std::string(l.area), std::string(l.origin),
             static_cast<std::int64_t>(l.consignment), l.serial, text(l.reason), std::string(l.entryTime),
             std::string(l.branch), text(l.podScan), *db::DateTime::parse("2025-01-14 10:05:03"),
             std::string(l.machine), db::Decimal(1250, 3), static_cast<std::int64_t>(7000 + l.serial)});
    }

    // Run sheets 1001 of ZNP and 1002 of HSR, a line not yet saved under a
    // run sheet, one in an area without a name and one of another day.
    void aDay() {
        // A01 is the one area given a name. The line in Z99 (80005) therefore never reaches the
        // grid: the day stores five lines and shows four.
        addArea("A01", "KORAMANGALA");
        addRunsheet(Today(), {1001, "A01", "Scanner", 1, "ZNP"});
        addRunsheet(Today(), {1002, "A01", "Scanner", 1, "HSR"});
        addLine(Today(), {1001, 1, "BLR", 80003, "10:05:03:120", "ZNP", "17:10:00", "DE", "PC-1"});
        addLine(Today(), {1001, 2, "MAA", 80001, "09:00:00", "HSR", nullptr, "NA", "PC-2"});  // keyed to the second
        addLine(Today(), {1002, 1, "BLR", 80002, "11:30:00:000", "AAA", "16:00:00", nullptr, "PC-1"});
        // Run sheet 0 has no header. The line is still listed, but a filter on branch ZNP does not
        // find it although ZNP is its own branch, because that filter goes by the header.
        addLine(Today(), {0, 1, "DEL", 80004, "08:00:00:000", "ZNP", nullptr, nullptr, "PC-3"});
        addLine(Today(), {1002, 2, "CCU", 80005, "12:00:00:000", "HSR", nullptr, nullptr, "PC-1", "Z99"});
        addLine(Today() - days{1}, {1001, 1, "BLR", 80006, "10:00:00:000", "ZNP", nullptr, "DE", "PC-1"});
    }

    // The cast is unchecked, so kLogForm has to name the form that is a frmRSLog_Rpt. The script
    // runs while the form is open; references to its controls must not outlive it.
    void open(const std::function<void(frmRSLog_Rpt&)>& script) {
        openFromMenu(kLogItem, kLogForm, [&](ui::Form& form) { script(static_cast<frmRSLog_Rpt&>(form)); });
    }

    // Enter in the date opens Show.
    void enterDate() {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
    }

    // The consignment numbers of the grid's rows, in order.
    static std::vector<std::string> consignments(const ui::FlexGrid& grid) {
        // Row 0 holds the headings and column 2 the consignment number. A list without records
        // keeps one blank row, so it would give one empty text here, not an empty vector.
        std::vector<std::string> numbers;
        for (int r = 1; r < grid.rows(); ++r) numbers.push_back(grid.textMatrix(r, 2));
        return numbers;
    }
};

// The tests index columns by their place in this list: 2 is the consignment, 3 the run sheet, 8
// the entry time and 14 the weight. A column added or moved shifts those numbers and the width of
// 18 used for blank rows.
const std::vector<std::string> kHeaders = {"Area Name",  "Origin",    "Consign. No", "RS No.",   "RS SNo",
                                           "Load",       "Reason",    "RS Mode",     "Entry Time", "Branch",
                                           "PODScanTime", "CreateUser", "CreateDate", "MachineId", "Weight",
                                           "PageNo",     "Bar_RSNo",  "MOBILE_NO"};

TEST_F(RsLogReportTest, TheDaysLinesWithAKnownAreaInEachOfTheSixOrders) {
    aDay();
    open([&](frmRSLog_Rpt& screen) {
        EXPECT_EQ(screen.caption(), "Runsheet Log Report.");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cmdExcel.enabled());
        EXPECT_EQ(screen.cboOrderBy.listIndex(), -1);
        enterDate();
        EXPECT_TRUE(screen.cmdShow.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdFindOrigin");
        struct Case {
            int order;
            std::vector<std::string> shown;
        };
        // Index 2 follows the entry time: 08:00, 09:00, 10:05, 11:30. Index 3 follows the POD
        // scan, with 80001 and 80004, which have none, before 16:00 and 17:10. PostgreSQL by
        // itself sorts nulls last in ascending order, so a plain ORDER BY would fail there. Index
        // 5 goes by the line's own branch: AAA, HSR, then ZNP at 08:00 and at 10:05.
        const Case cases[] = {{-1, {"80004", "80003", "80001", "80002"}}, {0, {"80004", "80003", "80001", "80002"}},
                              {1, {"80002", "80003", "80004", "80001"}},  {2, {"80004", "80001", "80003", "80002"}},
                              {3, {"80001", "80004", "80002", "80003"}},  {4, {"80002", "80004", "80003", "80001"}},
                              {5, {"80002", "80001", "80004", "80003"}}};
        for (const Case& c : cases) {
            // With no ordering picked the index is -1, which names no entry of the list, so the
            // trace uses its own word for it.
            SCOPED_TRACE(c.order < 0 ? std::string("none") : screen.cboOrderBy.list(c.order));
            screen.cboOrderBy.setListIndex(c.order);
            driver.click("cmdShow");
            EXPECT_TRUE(takePrompts().empty());
            EXPECT_EQ(consignments(screen.msgManifest), c.shown);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
        }
        EXPECT_EQ(screen.cboOrderBy.list(5), "BranchCode,EntryTime");
        screen.cboOrderBy.setListIndex(0);
        driver.click("cmdShow");
        const Grid grid = GridCells(screen.msgManifest);
        // The heading row and four lines. In this order run sheet 0 comes first, so grid[2] is
        // 80003 and grid[3] is 80001.
        ASSERT_EQ(grid.size(), 5u);
        EXPECT_EQ(grid[0], kHeaders);
        EXPECT_EQ(grid[2], (std::vector<std::string>{"KORAMANGALA", "BLR", "80003", "1001", "1", "1", "DE",
                                                     "Scanner", "10:05:03:120", "ZNP", "17:10:00", "RAVI",
                                                     "14-01-2025 10:05:03", "PC-1", "1.250", "1", "7001",
                                                     "9845012345"}));
        EXPECT_EQ(grid[1][3], "0");
        // This line was stored as 09:00:00; the grid fills in the missing milliseconds.
        EXPECT_EQ(grid[3][8], "09:00:00:000");
        EXPECT_EQ(screen.msgManifest.row(), 1);
        EXPECT_TRUE(screen.msgManifest.visible());
    });
}

TEST_F(RsLogReportTest, TypedFiltersNarrowTheListAndANumberThatIsNoNumberFindsNothing) {
    aDay();
    open([&](frmRSLog_Rpt& screen) {
        enterDate();
        struct Case {
            const char* origin;
            const char* branch;
            const char* runsheet;
            const char* machine;
            std::vector<std::string> shown;  // empty: "There is No Records"
        };
        // The branch cases tell the header from the line: 80002 has branch AAA of its own but is
        // found under HSR, the branch of 1002, while 80001 has HSR of its own and is not found
        // there, as its header 1001 is ZNP. Spaces around a run sheet number and the case of a
        // machine name make no difference, and 0 is a number to look for, not a blank filter.
        const Case cases[] = {{"BLR", "", "", "", {"80003", "80002"}},
                              {"", "ZNP", "", "", {"80003", "80001"}},  // by the header's branch
                              {"", "", " 1002 ", "", {"80002"}},
                              {"", "", "0", "", {"80004"}},
                              {"", "", "10a", "", {}},
                              {"", "", "-1", "", {}},
                              {"", "", "", "pc-2", {"80001"}},
                              {"BLR", "HSR", "", "PC-1", {"80002"}},
                              {"", "HSR", "1001", "", {}}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.origin) + "|" + c.branch + "|" + c.runsheet + "|" + c.machine);
            // All four boxes are written for each case, blanks included, so that no filter of the
            // case before stays in force.
            screen.txtOrigin.setText(c.origin);
            screen.txtBranch.setText(c.branch);
            screen.txtRunsheetNo.setText(c.runsheet);
            screen.txtMachineId.setText(c.machine);
            // The answer has to be queued before the click, because the message box comes up while
            // the click is still being handled.
            if (c.shown.empty()) driver.answerDefault();
            driver.click("cmdShow");
            if (c.shown.empty()) {
                ASSERT_EQ(driver.messages().size(), 1u);
                EXPECT_EQ(driver.messages()[0].box.prompt, "There is No Records");
                EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
                driver.clearMessages();
                EXPECT_EQ(driver.focusedName(), "cmdExit");
                // A Show that finds nothing replaces the earlier rows with the headings and one
                // blank row of 18 cells.
                EXPECT_EQ(GridCells(screen.msgManifest), (Grid{kHeaders, Grid::value_type(18)}));
            } else {
                EXPECT_TRUE(takePrompts().empty());
                EXPECT_EQ(consignments(screen.msgManifest), c.shown);
            }
        }
    });
}

TEST_F(RsLogReportTest, EachLookUpFillsItsBoxAndMovesOnAndACancelLeavesItEmpty) {
    aDay();
    open([&](frmRSLog_Rpt& screen) {
        enterDate();
        // The box is a reference to a control of the open form, which is why the cases are built
        // inside the script.
        struct Case {
            const char* button;
            ui::TextBox& box;
            const char* typed;  // narrows the list before Enter
            const char* filled;
            const char* next;
        };
        const Case cases[] = {{"cmdFindOrigin", screen.txtOrigin, "", "BLR", "cmdFindBranch"},
                              {"cmdFindBranch", screen.txtBranch, "ZN", "ZNP", "cmdFindRSNo"},
                              {"cmdFindRSNo", screen.txtRunsheetNo, "", "1001", "cmdFindMachine"},
                              {"cmdFindMachine", screen.txtMachineId, "PC-1", "PC-1", "cmdShow"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            // A text left from before shows that the look-up replaces what the box held.
            c.box.setText("old");
            // The handler has to be in place before the click, since the click does not come back
            // until the look-up window is closed.
            driver.onModal("frmHelp3", [&](ui::Form& help) {
                EXPECT_EQ(help.caption(), "Runsheet Details - Help ");
                if (*c.typed) driver.type(c.typed);
                driver.press(ui::key::Return);
            });
            driver.click(c.button);
            EXPECT_EQ(c.box.text(), c.filled);
            EXPECT_EQ(driver.focusedName(), c.next);
        }
        EXPECT_EQ(common::gLookupValue2, "");
        // All four picks apply together: origin BLR, header branch ZNP, run sheet 1001 and machine
        // PC-1 leave 80003 alone.
        driver.click("cmdShow");
        EXPECT_EQ(consignments(screen.msgManifest), std::vector<std::string>{"80003"});
        driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(ui::key::Escape); });
        driver.focus("cmdFindBranch");
        driver.click("cmdFindBranch");
        EXPECT_EQ(screen.txtBranch.text(), "");
        EXPECT_EQ(driver.focusedName(), "cmdFindBranch");
        // A look-up of another day lists that day's values and leaves the day.
        screen.dtpDate.setValue(At(Today() - days{1}));
        // The day before has a line under run sheet 1001 but no header, and this look-up lists
        // headers. No handler is registered, as no window is to open.
        driver.click("cmdFindRSNo");
        EXPECT_EQ(screen.txtRunsheetNo.text(), "");  // no header that day: no window
        driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(ui::key::Return); });
        driver.click("cmdFindMachine");
        EXPECT_EQ(screen.txtMachineId.text(), "PC-1");
        EXPECT_EQ(screen.dtpDate.date(), Today() - days{1});
    });
}

TEST_F(RsLogReportTest, AtTheMainOfficeEnterMovesTheDateIntoTheWorkingMonthWithoutOpeningShow) {
    aDay();
    common::gMainOffice = true;
    // Makes December 2024 the working month, while the dates set below lie in 2025.
    common::gMonthDatabase = "VKMDEC24";
    open([&](frmRSLog_Rpt& screen) {
        driver.focus("dtpDate");
        // A day past the end of the month counts on from its first: 1 February plus 30 days is 3
        // March.
        screen.dtpDate.setValue(At(local_days{year{2025} / 2 / 31}));  // 3 March
        screen.dtpDate.setValue(At(local_days{year{2025} / 1 / 31}));
        driver.press(ui::key::Return);
        // The day of the month is kept: 31 January becomes 31 December.
        EXPECT_EQ(screen.dtpDate.date(), local_days{year{2024} / 12 / 31});
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdFindOrigin");
        driver.focus("dtpDate");
        // The date now lies in the working month, so this second Enter is the one that opens Show.
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdShow.enabled());
        driver.focus("dtpDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

TEST_F(RsLogReportTest, TheGridsKeysAndTheWorkbookNamedAfterTheShownDay) {
    aDay();
    open([&](frmRSLog_Rpt& screen) {
        enterDate();
        driver.click("cmdShow");
        // Taken before Escape hides the grid; the export further down still has to give these same
        // rows.
        const Grid shown = GridCells(screen.msgManifest);
        driver.focus("msgManifest");
        driver.press(ui::key::Return);
        EXPECT_TRUE(screen.cmdExcel.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdExcel");
        driver.focus("msgManifest");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen.msgManifest.visible());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        screen.dtpDate.setValue(At(Today() + days{5}));  // not shown: the name keeps the Show's day
        driver.answerDefault();
        driver.click("cmdExcel");
        EXPECT_EQ(driver.messages().at(0).box.icon, ui::MsgIcon::Information);
        driver.clearMessages();
        const office::Workbook book =
            office::WorkbookReader::read(common::ExcelExportFolder() / "RUNSHEET_LOG_RPT14-Jan.xlsx");
        // Four heading rows stand above the grid. They are widened to 18 cells because the sheet's
        // texts are compared as full rows.
        Grid expected = {{"The Tarvolan - Orvanta"}, {"RUNSHEET ENTRIES REPORT"}, {"RUNSHEET DATE:14-01-2025"}, {""}};
        for (Grid::value_type& row : expected) row.resize(18);
        expected.insert(expected.end(), shown.begin(), shown.end());
        // The column headings are at index 4, so the lines start at 5.
        for (std::size_t r = 5; r < expected.size(); ++r) expected[r][14] = "1.25";  // a number shown "0.000"
        EXPECT_EQ(testing::SheetTexts(book.activeSheet()), expected);
    });
}

// A busy day read through a relay that stops the answer part way, as a
// server stopped in the middle of it: Excel, which Enter in the earlier
// Show's grid enabled, stays off over the empty grid until a Show comes
// whole.
TEST_F(RsLogReportTest, AShowCutShortLeavesNoRowAndNoWorkbookAndTheNextShowGivesEveryLine) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    constexpr int kBusyLines = 3000;
    addArea("A01", "KORAMANGALA");
    {
        // One transaction holds all the lines, and the block ends it before the form opens and
        // reads them.
        db::Transaction transaction(*common::gMainConnection);
        // Run sheet 1001 gets no header here; the lines are listed all the same.
        for (int i = 0; i < kBusyLines; ++i)
            addLine(Today(), {1001, i + 1, "BLR", 90000 + i, "10:05:03:120", "ZNP", nullptr, nullptr, "PC-1"});
        transaction.commit();
    }
    open([&](frmRSLog_Rpt& screen) {
        enterDate();
        driver.click("cmdShow");
        driver.focus("msgManifest");
        driver.press(ui::key::Return);
        ASSERT_TRUE(screen.cmdExcel.enabled());

        // The text picks out the form's own query as the answer to cut. It has to match the end of
        // that query's column list, so a change to the columns has to be made here too.
        showCutShort(relayMainConnection(), "RD.Mobile_No FROM RunsheetDetails", screen.msgManifest);
        EXPECT_FALSE(screen.cmdExcel.enabled());

        driver.click("cmdShow");
        // The lines and the heading row, 3001 in all. Excel comes back with the whole Show,
        // without another Enter in the grid.
        EXPECT_EQ(screen.msgManifest.rows(), kBusyLines + 1);
        EXPECT_TRUE(screen.cmdExcel.enabled());
    });
}

} // namespace
} // namespace despatchly::reports
