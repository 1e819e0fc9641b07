// Stored parcel manifest lines corrected in the weight edit grid, opened from
// its menu item: each accepted change reaches exactly its own line, stamped.

#include "manifests/frm_inc_mf_weight_edit.h"
#include "manifests/manifest_screens.h"

#include "manifest_station.h"
#include "shell/screen_registry.h"
#include "support/form_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

// Every line as "manifest/station/serial origin number weight branch stamp".
using Lines = std::vector<std::string>;

// Changes single cells of stored parcel lines in the grid and compares the whole table before and
// after, so a change that strays to another line fails as well. The constructor seeds four lines
// that share serials, numbers or origins across manifests and dates. A test opens the screen with
// fromMenu, narrows the lines with selectAndEdit, types into a cell and reads the table back
// through lines once the screen is closed.
class WeightEditTest : public ::testing::Test {
protected:
    WeightEditTest() {
        RegisterManifestScreens();
        common::gAdminConnection->execute(
            "INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('BR02', 'BRANCH TWO', 0)");
        struct Seed {
            db::DateTime date;
            long long manifestNo;
            const char* destination;
            int serial;
            const char* origin;
            // Needs 64 bits: 12345678901 is beyond the range of a 32-bit integer.
            long long number;
            // Kept as text and parsed into a decimal, so 12.340 is stored exactly and not through
            // a binary fraction.
            const char* weight;
            const char* branch;
        };
        const db::DateTime day = today();
        const db::DateTime earlier = db::DateTime::date(2020, 1, 15);
        // With the first branch and the first station chosen, the grid shows the two lines of
        // 7001. The line of 7002 repeats both serial 1 and number 12345678901, so an update keyed
        // on either alone would reach it too.
        for (const Seed& s : {Seed{day, 7001, "BLR", 1, "BLR", 12345678901, "12.340", "BR01"},
                              Seed{day, 7001, "BLR", 2, "MAA", 555, "2.000", "BR01"},
                              // Another manifest of the day: the same serial, the same number.
                              Seed{day, 7002, "MAA", 1, "MAA", 12345678901, "3.000", "BR02"},
                              Seed{earlier, 7000, "BLR", 1, "BLR", 777, "1.000", "BR01"}})
            gMainConnection->execute(
                "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, SerialNo, Origin, "
                "ConsignmentNo, Weight, Status, BranchCode) VALUES (?, ?, ?, ?, ?, ?, ?, 'HOTC NORMAL', ?)",
                {s.date, s.manifestNo, s.destination, s.serial, s.origin, s.number, db::Decimal::parse(s.weight),
                 s.branch});
    }
    db::DateTime today() const { return fixture.today(); }
    Lines lines() {
        Lines all;
        // The order is fixed because callers rely on positions: 7000 is at index 0, serial 1 of
        // 7001 at index 1.
        db::Recordset rows = gMainConnection->query(
            "SELECT ManifestNo, Destination, SerialNo, Origin, ConsignmentNo, Weight, BranchCode, ModiUser, "
            "ModiDate FROM Run_HOTCManifest ORDER BY ManifestNo, SerialNo");
        for (; !rows.eof(); rows.moveNext())
            all.push_back(rows["ManifestNo"].asText() + "/" + rows["Destination"].asText() + "/" +
                          rows["SerialNo"].asText() + " " + rows["Origin"].asText() + " " +
                          rows["ConsignmentNo"].asText() + " " + rows["Weight"].asDecimal(3).toString() + " " +
                          rows["BranchCode"].asText() + (rows["ModiUser"].isNull() ? "" : " " + rows["ModiUser"].asText()) +
                          (rows["ModiDate"].isNull() ? "" : " stamped"));
        // An unstamped line ends with its branch. The user is shown by name, but the date only as
        // "stamped", so the result does not depend on the clock.
        return all;
    }

    void fromMenu(const std::function<void(frmIncMFWeightEdit&)>& script) {
        EXPECT_TRUE(fixture.fromMenu("mnu_IncMF_WeightEdit", "frmIncMFWeightEdit", "cmdExit",
                                     [&](ui::Form& form) { script(static_cast<frmIncMFWeightEdit&>(form)); }));
    }
    // Date, branch (the first), station (the first), no origin, Edit.
    void selectAndEdit() {
        // Return leads through the filters in this order. The focus checks catch a filter that
        // refuses its value, and a failed one leaves only this helper.
        driver.focus("dtpEntryDate");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cboBranch");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cboMFOrigin");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtOrigin");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "cmdEdit");
        driver.click("cmdEdit");
        ASSERT_EQ(driver.focusedName(), "dgdIncMF");
    }

    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
};

TEST_F(WeightEditTest, EachAcceptedChangeReachesExactlyItsLineStamped) {
    struct Case {
        const char* what;
        // Column 1 is the origin, 2 the number, 3 the weight and 6 the branch; 0, 4 and 5 are
        // locked.
        int col;
        const char* typed;
        const char* message;  // none: no message
        // An accepted value moves one column on, and from column 6 back to 0. A number of 0 or one
        // that already exists stays on column 2.
        int colAfter;
        const char* lineAfter;  // the changed line; none: nothing changed
    };
    // A value that is put back, such as a weight of 0 or an unknown branch, still stamps the line,
    // whereas a duplicate number or an origin that is too long leaves it unstamped. A number is a
    // duplicate only together with its origin, on any date: 777 is held by BLR in 2020 and is
    // refused, while 555 is held by MAA alone and passes for BLR.
    const Case cases[] = {
        {"a weight of 0 puts the old back, moves on and stamps", 3, "0", nullptr, 4,
         "7001/BLR/1 BLR 12345678901 12.340 BR01 OPER1 stamped"},
        {"an unchanged weight likewise", 3, "12.34", nullptr, 4, "7001/BLR/1 BLR 12345678901 12.340 BR01 OPER1 stamped"},
        {"a new weight", 3, "4.5", nullptr, 4, "7001/BLR/1 BLR 12345678901 4.500 BR01 OPER1 stamped"},
        {"an unknown branch", 6, "XX", "Enter Correct Branch Code", 0,
         "7001/BLR/1 BLR 12345678901 12.340 BR01 OPER1 stamped"},
        {"a known branch, typed as it is", 6, "BR02", nullptr, 0, "7001/BLR/1 BLR 12345678901 12.340 BR02 OPER1 stamped"},
        {"a blank origin", 1, " ", nullptr, 2, "7001/BLR/1 BLR 12345678901 12.340 BR01 OPER1 stamped"},
        {"a new origin, in capitals", 1, "maa", nullptr, 2, "7001/BLR/1 MAA 12345678901 12.340 BR01 OPER1 stamped"},
        // The changed line itself is stamped, not the lines of the new
        // number, nor those of the old one on another manifest.
        {"a new number", 2, "888", nullptr, 3, "7001/BLR/1 BLR 888 12.340 BR01 OPER1 stamped"},
        {"a number held under another origin alone", 2, "555", nullptr, 3,
         "7001/BLR/1 BLR 555 12.340 BR01 OPER1 stamped"},
        {"a number of 0 stays, without a move", 2, "0", nullptr, 2,
         "7001/BLR/1 BLR 12345678901 12.340 BR01 OPER1 stamped"},
        {"a number of the same origin on another date", 2, "777", "Consign No.: 777 Already Exist", 2, nullptr},
        {"the line's own number", 2, "12345678901", "Consign No.: 12345678901 Already Exist", 2, nullptr},
        // A value the line cannot hold ends the change with nothing written.
        {"an origin longer than the column", 1, "ABCDEFGHIJK",
         "Error: The origin or the branch code is longer than its column.\rOperation Terminated.Please Try Again.", 2,
         nullptr},
    };
    // Taken once for all cases, which works because each round ends by restoring the changed line.
    const Lines before = lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is opened anew for each case, so no cell position or open edit carries over
        // from the one before.
        fromMenu([&](frmIncMFWeightEdit& screen) {
            selectAndEdit();
            ASSERT_EQ(screen.dgdIncMF.rowCount(), 2);  // the BR01 lines of BLR
            EXPECT_EQ(screen.dgdIncMF.row(), 1);
            EXPECT_EQ(screen.dgdIncMF.cellText(0, 3), "12.340");
            driver.clickCell("dgdIncMF", 0, c.col);
            // Queued before the Return that brings up the message, and only where one is expected.
            if (c.message)
                driver.answer(MsgResult::Ok);
            driver.type(c.typed);
            driver.press(Return);
            // Compares the complete list, so an unexpected or a repeated message fails as well.
            EXPECT_EQ(driver.prompts(), c.message ? Lines{c.message} : Lines{});
            EXPECT_EQ(screen.dgdIncMF.col(), c.colAfter);
            // True when the text starts with "Error: ", which marks the case where the write
            // itself is given up. The screen then leaves the grid for the exit button.
            if (c.message && std::string(c.message).rfind("Error: ", 0) == 0) {
                EXPECT_EQ(driver.messages().back().box.title, "Error");
                EXPECT_EQ(driver.focusedName(), "cmdExit");
                EXPECT_EQ(screen.dgdIncMF.cellText(0, 1), "BLR");  // read again as stored
            }
        });
        // Starts from all four lines, so for a case without lineAfter the table must be exactly as
        // before.
        Lines expected = before;
        if (c.lineAfter)
            expected[1] = c.lineAfter;  // 7001/BLR/1 (7000 comes first)
        EXPECT_EQ(lines(), expected);
        driver.clearMessages();
        // Undoes the case, clearing the stamp too, since before has none. Both keys are needed:
        // serial 1 also exists on 7000 and 7002.
        gMainConnection->execute("UPDATE Run_HOTCManifest SET Origin = 'BLR', ConsignmentNo = 12345678901, "
                                 "Weight = 12.34, BranchCode = 'BR01', ModiUser = NULL, ModiDate = NULL "
                                 "WHERE ManifestNo = 7001 AND SerialNo = 1");
    }
}

TEST_F(WeightEditTest, KeysOfTheLockedColumnsAreDroppedAndFiltersNarrowTheLines) {
    const Lines before = lines();
    fromMenu([&](frmIncMFWeightEdit& screen) {
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        selectAndEdit();
        // The typed text holds a digit and a letter, so neither kind of key may open an edit in
        // these columns.
        for (int col : {0, 4, 5}) {
            driver.clickCell("dgdIncMF", 0, col);
            driver.type("9x");
            driver.press(Return);
            EXPECT_FALSE(screen.dgdIncMF.isEditing());
        }
        // Letters refused in the number, digits in the origin.
        driver.clickCell("dgdIncMF", 1, 2);
        driver.type("ab");
        EXPECT_FALSE(screen.dgdIncMF.isEditing());
        // Escape leaves the grid for the exit button without writing anything.
        driver.press(Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // An origin prefix with a wildcard matches only itself.
        driver.focus("txtOrigin");
        // In an SQL LIKE pattern an underscore stands for any one character, so passed on as it is
        // it would match both lines; taken literally it matches none.
        driver.type("_");
        driver.click("cmdEdit");
        EXPECT_EQ(screen.dgdIncMF.rowCount(), 0);
        screen.txtOrigin.setText("MA");
        driver.click("cmdEdit");
        // MA is a prefix of MAA, the origin of serial 2, and not of BLR, so one of the two lines
        // remains.
        EXPECT_EQ(screen.dgdIncMF.rowCount(), 1);
        // No parcel line on the day: the branch list stays.
        screen.dtpEntryDate.setValue(screen.dtpEntryDate.value() - std::chrono::days{1});
        // The date was changed by code, and the Return pressed in its field is what makes the
        // screen look up the day and show the message.
        driver.focus("dtpEntryDate");
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        EXPECT_EQ(driver.prompts(), Lines{"There is No Incoming HOTC Entries In This Date"});
        // Both branches, BR02 from the constructor included, are still offered after the day
        // without lines.
        EXPECT_EQ(screen.cboBranch.listCount(), 2);
    });
    // Dropped keys, Escape and the changed filters must not have stored or stamped anything.
    EXPECT_EQ(lines(), before);
}

} // namespace
} // namespace despatchly::manifests
