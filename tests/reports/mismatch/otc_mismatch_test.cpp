// Parcel manifest weights against the uploaded OTC weights as a supervisor
// meets them: opened by its menu command, the period keyed with Enter, the
// lighter manifest lines listed by the least difference, exported, and
// given the OTC weight by Update.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_otc_mismatch_rpt.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;
using testing::MismatchStation;

constexpr const char* kOtcItem = "mnu_OTC_Mismatch_Report";
constexpr const char* kOtcForm = "frmOTCMismatch_Rpt";

// With today at 14 January 2025 the period starts on the 11th. The constant is set outside any
// fixture, so it cannot depend on what a station sets up.
const local_days kOtcFrom = MismatchStation::Today() - days{3};

// SetUp gives each test the same parcel lines and OTC weights. A test adds its own rows before the
// Show that should see them.
class OtcMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    void SetUp() override {
        // The pickers start at the server's date.
        gAdminConnection = station.openAdmin();
        // Update writes this name into the lines it changes, and weights() reads it back.
        gUserName = "SUPERVISOR";
        // Against their OTC weights 1001 is lighter by 0.550, 1003 by 0.500 and 1004 by 0.499. The
        // other consignments can never be listed: 1002 is equal, 1005 is heavier and 1006 has
        // nothing to compare with.
        parcel(Today(), "DEL", 1001, "1.200");
        otc("DEL", 1001, 1.75);
        parcel(Today() - days{1}, "DEL", 1002, "2.000");  // as heavy as the OTC weight
        otc("DEL", 1002, 2.0);
        parcel(Today() - days{1}, "BLR", 1003, "1.000");  // exactly half a kilogram lighter
        otc("BLR", 1003, 1.5);
        parcel(Today() - days{2}, "BLR", 1004, "1.001");  // 0.499 lighter
        otc("BLR", 1004, 1.5);
        parcel(Today() - days{2}, "AMD", 1005, "3.000");  // heavier
        otc("AMD", 1005, 2.5);
        parcel(Today(), "AMD", 1006, "0.500");  // no OTC weight
        parcel(Today() - days{10}, "DEL", 1001, "1.200");  // the same consignment before the period
    }
    // The connection is a global that outlives the fixture, so it is let go here, while the
    // station it was opened from still exists.
    void TearDown() override { gAdminConnection.reset(); }
    // The weight is passed as text and parsed as a decimal, so a value such as 1.001 goes in
    // exactly. That matters for the lines that sit on or just beside the half kilogram.
    void parcel(local_days day, const std::string& origin, long long consignment, const char* weight) {
        gMainConnection->execute("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, "
                                 "ConsignmentNo, SerialNo, Weight) VALUES (?, 21, 'ZNP', ?, ?, ?, ?)",
                                 {DateOf(day), origin, consignment, serial_++, db::Decimal::parse(weight)});
    }
    void otc(const std::string& origin, long long consignment, double weight) {
        gMainConnection->execute("INSERT INTO tbl_OTC_Incoming (Origin, ConsignNo, NoOfPcs, Weight) VALUES (?, ?, 1, ?)",
                                 {origin, consignment, weight});
    }
    // Each line's weight and who changed it, in date order.
    Lines weights(long long consignment) {
        // A line nobody has changed reads "1.200 ", with the space kept before the empty user
        // name; a changed one reads "1.750 SUPERVISOR stamped". The date order puts the line of
        // 1001 from before the period first.
        Lines found;
        db::Recordset rows = gMainConnection->query(
            "SELECT Weight, ModiUser, ModiDate FROM Run_HOTCManifest WHERE ConsignmentNo = ? ORDER BY ManifestDate",
            {consignment});
        for (; !rows.eof(); rows.moveNext())
            found.push_back(rows.field(0).asDecimal(3).toString() + " " + rows.field(1).asText() +
                            (rows.field(2).isNull() ? "" : " stamped"));
        return found;
    }
    void open(const std::function<void(frmOTCMismatch_Rpt&)>& script) {
        openFromMenu(kOtcItem, kOtcForm, [&](ui::Form& form) { script(static_cast<frmOTCMismatch_Rpt&>(form)); });
    }
    // The period keyed in, the least difference typed, then Show.
    void showFor(frmOTCMismatch_Rpt& screen, const std::string& least) {
        // Both dates are in place before the first Enter, so each Enter checks the final pair. If
        // one were refused, the focus would stay on its date and the expectation on txtDiff would
        // show it.
        screen.dtpFromDate.setValue(At(kOtcFrom));
        screen.dtpToDate.setValue(At(Today()));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtDiff");
        screen.txtDiff.setText(least);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
    }
    // An empty result still has one blank row under the heading, so rows without a date are passed
    // over. The codes join origin and number, as in "DEL1001".
    static Lines listed(const ui::FlexGrid& grid) {
        Lines codes;
        for (int r = 1; r < grid.rows(); ++r)
            if (!grid.textMatrix(r, 0).empty()) codes.push_back(grid.textMatrix(r, 2) + grid.textMatrix(r, 3));
        return codes;
    }
    // The server refuses every change to the parcel lines of a consignment.
    void refuseUpdatesOf(long long consignment) {
        // The number is joined into the statement because the definition of a trigger takes no
        // bound parameters. It comes from an integer, so it needs no quoting.
        const std::string number = std::to_string(consignment);
        if (station.engine() == db::Engine::Sqlite) {
            // In SQLite, ABORT undoes only the statement that failed and leaves the transaction
            // open. Updates made earlier in it survive unless the screen rolls them back.
            gMainConnection->execute("CREATE TRIGGER refuse_weight BEFORE UPDATE ON Run_HOTCManifest WHEN "
                                     "OLD.ConsignmentNo = " + number + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
            return;
        }
        // PostgreSQL needs the function before the trigger that calls it. The quotes are doubled
        // because the body is itself a quoted text, and returning NEW lets the updates of other
        // consignments go through.
        gMainConnection->execute("CREATE FUNCTION refuse_weight() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF "
                                 "OLD.ConsignmentNo = " + number + " THEN RAISE EXCEPTION ''refused''; END IF; "
                                 "RETURN NEW; END'");
        gMainConnection->execute("CREATE TRIGGER refuse_weight BEFORE UPDATE ON Run_HOTCManifest FOR EACH ROW "
                                 "EXECUTE FUNCTION refuse_weight()");
    }
    int serial_ = 1;
};

// The lines come in the order of their manifest dates: HYD1009 on the 11th, BLR1004 on the 12th,
// BLR1003 on the 13th and DEL1001 on the 14th.
TEST_F(OtcMismatchTest, ListsTheLinesLighterThanTheirOtcWeightByTheLeastDifference) {
    struct Case {
        const char* least;
        const char* origin;
        Lines listed;
    };
    // An empty least difference works like 0.000. At 0.500 a line exactly that much lighter is
    // kept and the one at 0.499 goes; 0.560 is above the largest difference of 0.550, so nothing
    // is left.
    const Case cases[] = {{"0.000", "", {"HYD1009", "BLR1004", "BLR1003", "DEL1001"}},
                          {"", "", {"HYD1009", "BLR1004", "BLR1003", "DEL1001"}},
                          {"0.500", "", {"BLR1003", "DEL1001"}},
                          {"0.500", "DEL", {"DEL1001"}},
                          {"0.560", "", {}}};
    // Origin and number must both match, so the DEL weight does not count for the BLR line and
    // 1007 is never listed.
    parcel(Today(), "BLR", 1007, "1.000");  // its number's OTC weight under another origin
    otc("DEL", 1007, 1.5);
    parcel(Today() + days{1}, "DEL", 1008, "1.000");  // the day after the period
    otc("DEL", 1008, 1.5);
    parcel(kOtcFrom, "HYD", 1009, "1.000");  // the first day of the period
    otc("HYD", 1009, 1.2);
    open([&](frmOTCMismatch_Rpt& screen) {
        EXPECT_EQ(screen.caption(), "OTC Mismatch Report");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.least) + " " + c.origin);
            // Takes back the origin chosen by the case before, which would otherwise narrow this
            // one.
            screen.cboOrigin.setListIndex(-1);
            showFor(screen, c.least);
            // Looks at the first character, so an empty origin skips the second Show. An origin is
            // chosen only after showFor, whose Enter on the to date looks up the origins of the
            // period.
            if (*c.origin) {
                for (int i = 0; i < screen.cboOrigin.listCount(); ++i)
                    if (screen.cboOrigin.list(i) == c.origin) screen.cboOrigin.setListIndex(i);
                driver.click("cmdShow");
            }
            EXPECT_EQ(listed(screen.msgGrid), c.listed);
            EXPECT_EQ(screen.msgGrid.rows(), c.listed.empty() ? 2 : static_cast<int>(c.listed.size()) + 1);
        }
        // This covers the case with an empty result too: Show gives no message for it, only the
        // blank row.
        EXPECT_TRUE(driver.messages().empty());
        // The list offers each origin with a parcel line in the period, whether or not a line of
        // it is too light. AMD is there although neither of its lines can be listed.
        EXPECT_EQ(screen.cboOrigin.listCount(), 4);
        EXPECT_EQ(screen.cboOrigin.list(0), "AMD");
        showFor(screen, "0.500");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 0),
                  (Lines{"IMF Date", "Destination", "Origin", "Consign No", "IMF Wgt", "OTC Wgt", "Diff Wgt"}));
        // Row 1 is BLR1003 from the 13th, so 1001 stands in row 2, with 1.750 - 1.200 = 0.550 as
        // its difference.
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 2),
                  (Lines{"2025-01-14", "ZNP", "DEL", "1001", "1.200", "1.750", "0.550"}));
        // The pickers moved after Show: the workbook keeps the shown period.
        screen.dtpToDate.setValue(screen.dtpFromDate.value());
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    const auto file = common::ExcelExportFolder() / "OTC_Mismatch_Rpt_2025-01-11_2025-01-14.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    EXPECT_EQ(book.activeSheet().cell(1, 0).text, "OTC Mismatch Report");
    EXPECT_EQ(book.activeSheet().cell(2, 0).text, "From Date:11-01-2025-14-01-2025");
}

// The first pair runs backwards, from the 14th to the 13th. The second is in order, but no parcel
// line is dated the 15th, so there is no origin to offer. Both times the focus stays on the to
// date.
TEST_F(OtcMismatchTest, TheDatesAreCheckedOnEnter) {
    open([&](frmOTCMismatch_Rpt& screen) {
        screen.dtpFromDate.setValue(At(Today()));
        screen.dtpToDate.setValue(At(Today() - days{1}));
        driver.focus("dtpToDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Check From Date or To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        screen.dtpToDate.setValue(At(Today() + days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Origin "});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
    });
}

TEST_F(OtcMismatchTest, UpdateGivesTheListedLinesTheirOtcWeightAfterYes) {
    open([&](frmOTCMismatch_Rpt& screen) {
        driver.click("cmdUpdate");  // before any Show
        EXPECT_TRUE(driver.messages().empty());
        showFor(screen, "0.500");
        // The first round declines, to show that the question alone changes nothing. No is also
        // the default button, so a hasty Enter does not start the update.
        driver.answer(ui::MsgResult::No);
        driver.click("cmdUpdate");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Do You Want to Update 2 Lines?");
        EXPECT_EQ(ui::defaultResult(driver.messages()[0].box), ui::MsgResult::No);
        driver.clearMessages();
        EXPECT_EQ(weights(1001), (Lines{"1.200 ", "1.200 "}));
        // Answers are used in the order they are queued: Yes goes to the question and the default
        // to the message about the saved lines.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdUpdate");
        EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Update 2 Lines?", "Successfully Saved: 2 Lines"}));
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_EQ(screen.msgGrid.textMatrix(2, 4), "1.200");  // the grid is not refreshed
    });
    EXPECT_EQ(weights(1001), (Lines{"1.200 ", "1.750 SUPERVISOR stamped"}));  // not the line before the period
    EXPECT_EQ(weights(1003), Lines{"1.500 SUPERVISOR stamped"});
    EXPECT_EQ(weights(1004), Lines{"1.001 "});  // not listed at 0.500
}

// At 0.000 the listed lines are 1004, 1003 and 1001, in that order. The first two updates succeed
// before the third is refused, so their old weights can only come back if the whole update is
// rolled back.
TEST_F(OtcMismatchTest, AFailureMidwayLeavesEveryWeightAsItWas) {
    open([&](frmOTCMismatch_Rpt& screen) {
        showFor(screen, "0.000");
        // The trigger is put in after Show, so listing the lines is not affected.
        refuseUpdatesOf(1001);  // the last listed line
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdUpdate");
        // An ASSERT in a script leaves only the script, and the checks after open still run. The
        // two messages are the question and the error.
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[1].box.title, "Despatchly");  // as on every screen
        driver.clearMessages();
    });
    // The user name must be empty and the stamp absent too, so a rollback that restored only the
    // weights would fail here.
    EXPECT_EQ(weights(1003), Lines{"1.000 "});
    EXPECT_EQ(weights(1004), Lines{"1.001 "});
    EXPECT_EQ(weights(1001), (Lines{"1.200 ", "1.200 "}));
}

} // namespace
} // namespace despatchly::reports
