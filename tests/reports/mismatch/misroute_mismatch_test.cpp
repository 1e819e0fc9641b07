// Run sheet misroutes and returns against the outgoing manifest as a
// supervisor meets them: opened by its menu command, the dates and reason
// keyed with Enter, the lines no outgoing manifest of the period carries
// shown in the grid and exported to a workbook.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_misroute_mismatch.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::MismatchStation;
using testing::RunsheetLine;

constexpr const char* kMisrouteItem = "mnu_mis_run_omf";
constexpr const char* kMisrouteForm = "frmMisrouteMismatch";

// Google Test builds a new fixture object for each test, so each starts with its own station and
// with serial numbers from 1. The leading colons matter: inside despatchly a plain testing:: means
// the project's own namespace.
class MisrouteMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    // The cast is not checked at run time, so the form name passed here must be the one under
    // which frmMisrouteMismatch is registered.
    void open(const std::function<void(frmMisrouteMismatch&)>& script) {
        openFromMenu(kMisrouteItem, kMisrouteForm,
                     [&](ui::Form& form) { script(static_cast<frmMisrouteMismatch&>(form)); });
    }
    // The period from the run sheet date to `to`, the reason `reason` (none
    // when empty), then Show.
    void showFor(frmMisrouteMismatch& screen, local_days to, const std::string& reason) {
        // Enter on the run sheet date carries it into the from date, and Enter there carries it
        // into the to date. The to date can therefore be set only after both, or the second Enter
        // would overwrite it.
        driver.focus("dtpRunDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        screen.dtpToDate.setValue(At(to));
        driver.press(ui::key::Return);
        // Clears the choice of an earlier call. When no entry equals the reason, the list stays at
        // -1, which is how an empty reason becomes no choice at all.
        screen.cboReason.setListIndex(-1);
        for (int i = 0; i < screen.cboReason.listCount(); ++i)
            if (screen.cboReason.list(i) == reason) screen.cboReason.setListIndex(i);
        driver.click("cmdShow");
    }
    // Joins origin and number, as in "BLR102". The loop stops one row early because a filled grid
    // ends in a blank row: with 7 rows it reads rows 1 to 5.
    static Lines consignments(const ui::FlexGrid& grid) {
        Lines listed;
        for (int r = 1; r + 1 < grid.rows(); ++r) listed.push_back(grid.textMatrix(r, 2) + grid.textMatrix(r, 3));
        return listed;
    }
};

// A line counts as sent on only if an outgoing line has its origin and number and a date within
// the period. Today is 14 January 2025 here, so the period runs from the 14th to the 17th, both
// days included.
TEST_F(MisrouteMismatchTest, ListsTheClosedLinesNoOutgoingManifestOfThePeriodCarries) {
    const local_days to = Today() + days{3};
    // Each line closed today, with the outgoing line beside it.
    struct Case {
        const char* name;
        RunsheetLine line;
        // Without a date no outgoing line is inserted for the case, and sentAs is not read.
        std::optional<local_days> sentOn;
        const char* sentAs;
    };
    const Case cases[] = {
        {"misroute sent on the period's last day", {.origin = "BLR", .consignment = 101, .reason = "MD"}, to, "BLR"},
        {"misroute sent on after the period", {.origin = "BLR", .consignment = 102, .reason = "MD"}, to + days{1}, "BLR"},
        {"misroute sent under another origin", {.origin = "BLR", .consignment = 103, .reason = "MD"}, Today(), "DEL"},
        {"misroute of the home station", {.origin = "ZNP", .consignment = 104, .reason = "MD"}, Today(), "ZNP"},
        {"return not sent", {.origin = "AMD", .consignment = 105, .reason = "RO"}, std::nullopt, ""},
        {"return sent", {.origin = "AMD", .consignment = 106, .reason = "RO"}, Today(), "AMD"},
        {"delivered", {.origin = "AMD", .consignment = 107, .reason = "DL"}, std::nullopt, ""},
        {"misroute sent on before the period", {.origin = "BLR", .consignment = 109, .reason = "MD"},
         Today() - days{1}, "BLR"},
    };
    // Inserting in table order fixes the serial numbers: consignment 105 is the fifth case, hence
    // the "5" under "RS Sl No." in the row checked below.
    for (const Case& c : cases) {
        runsheetLine(Today(), c.line);
        if (c.sentOn) outgoing(*c.sentOn, c.sentAs, c.line.consignment, "FWD");
    }
    runsheetLine(Today() - days{1}, {.consignment = 108, .reason = "MD"});  // another run sheet date
    struct Choice {
        const char* reason;
        Lines listed;
    };
    // 101 and 106 drop out because their outgoing lines match. 102 was sent on the 18th, 109 on
    // the 13th and 103 under DEL, so these three stay. 104 stays although an outgoing line of the
    // same day matches it, because its origin is the home station. 107 has neither of the two
    // reasons. The order goes by origin, so 109 comes before 104 although it was inserted later.
    const Choice choices[] = {{"Misroute", {"BLR102", "BLR103", "BLR109", "ZNP104"}},
                              {"Return", {"AMD105"}},
                              {"Both", {"AMD105", "BLR102", "BLR103", "BLR109", "ZNP104"}},
                              {"", {"AMD105", "BLR102", "BLR103", "BLR109", "ZNP104"}}};
    open([&](frmMisrouteMismatch& screen) {
        EXPECT_EQ(screen.caption(), "Runsheet Misroute Docs Vs OMF Mismatch Report.");
        EXPECT_FALSE(screen.prgBar.visible());
        // All choices run on the same open screen, so each Show must replace the lines of the one
        // before and not add to them.
        for (const Choice& choice : choices) {
            SCOPED_TRACE(choice.reason);
            showFor(screen, to, choice.reason);
            EXPECT_EQ(consignments(screen.msgGrid), choice.listed);
            EXPECT_FALSE(screen.prgBar.visible());
        }
        // The grid still holds the last choice, the one without a reason: a heading, five lines
        // and a closing blank row make the 7 rows.
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 0),
                  (Lines{"S No", "RS Date", "Origin", "Consign No.", "Area Code", "Runsheet No.", "RS Sl No.", "Reason"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1), (Lines{"1", "14-Jan-25", "AMD", "105", "A01", "501", "5", "RO"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 6), Lines(8, ""));
        EXPECT_EQ(screen.msgGrid.rows(), 7);
    });
}

// Walks the Enter key from field to field. A value that is refused raises its message and leaves
// the focus where it was, so the user can correct it at once.
TEST_F(MisrouteMismatchTest, TheDatesAndTheReasonAreCheckedOnEnter) {
    open([&](frmMisrouteMismatch& screen) {
        EXPECT_EQ(driver.focusedName(), "dtpRunDate");
        screen.dtpRunDate.setValue(At(Today() - days{2}));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(screen.dtpFromDate.value(), At(Today() - days{2}));
        driver.press(ui::key::Return);
        EXPECT_EQ(screen.dtpToDate.value(), At(Today() - days{2}));
        // The from date is 12 January by now, so the 11th lies before it and is refused; the same
        // day as the from date is accepted further down.
        screen.dtpToDate.setValue(At(Today() - days{3}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        screen.dtpToDate.setValue(At(Today() - days{2}));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboReason");
        driver.answerDefault();
        driver.press(ui::key::Return);
        // The title has to be read first, because takePrompts empties the message list.
        EXPECT_EQ(driver.messages().back().box.title, "Despatchly");
        EXPECT_EQ(takePrompts(), Lines{"Select Reason"});
        EXPECT_EQ(driver.focusedName(), "cboReason");
        screen.cboReason.setListIndex(2);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.focus("dtpFromDate");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // No run sheet line was inserted in this test, so Show finds nothing. It says so and
        // leaves the grid visible with its heading and one blank row.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records Found"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_TRUE(screen.msgGrid.visible());
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        EXPECT_FALSE(screen.prgBar.visible());
    });
}

// Uses one line more than the bar's full value of 100, so a bar that simply counted lines would
// run past its end.
TEST_F(MisrouteMismatchTest, TheProgressStopsFullAndTheWorkbookIsNamedAndHeadedFromTheShow) {
    {
        // One transaction covers all the inserts, and the block ends it before the screen reads
        // the table.
        db::Transaction transaction(*gMainConnection);
        for (int i = 1; i <= 101; ++i) runsheetLine(Today(), {.consignment = 5000 + i, .reason = "MD"});
        transaction.commit();
    }
    open([&](frmMisrouteMismatch& screen) {
        showFor(screen, Today() + days{2}, "Both");
        EXPECT_EQ(screen.prgBar.value(), 100);
        // A heading, 101 lines and the closing blank row.
        EXPECT_EQ(screen.msgGrid.rows(), 103);
        // The pickers changed after the Show do not rename the workbook.
        screen.dtpRunDate.setValue(At(Today() + days{5}));
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    // The name carries the 14th, the run sheet date at the time of the Show, and not the 19th that
    // the picker holds when the export starts.
    const auto file = common::ExcelExportFolder() / "Run_Misroute_Rtn_Mismatch_Rpt14Jan25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(0, 0).text, "The Tarvolan - Orvanta");
    EXPECT_EQ(sheet.cell(1, 0).text, "Runsheet Misroute/Retrun docs Vs OMF mismatch Report");
    // The from date was never typed: it is the run sheet date carried over by Enter. The to date
    // is the one set in showFor, two days later.
    EXPECT_EQ(sheet.cell(2, 0).text, "Outgoing Manifest From Date 14-Jan-25 To Date 16-Jan-25");
    EXPECT_EQ(sheet.cell(4, 3).text, "Consign No.");
    EXPECT_EQ(sheet.cell(5, 3).displayText(), "5001");
    EXPECT_EQ(sheet.cell(105, 0).displayText(), "101");
}

} // namespace
} // namespace despatchly::reports
