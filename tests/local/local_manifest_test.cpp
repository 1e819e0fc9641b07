// The local manifest entry, opened from "Local Manifest Entry": the branch,
// the scans and what each stores or refuses.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLocalManifest;
using ui::MsgResult;

// Works through the form as an operator would: a branch is chosen, the remark box is left with
// Enter, and codes are scanned. After a scan the tests compare the stored lines with what the form
// shows, that is the grid, the totals, the status line and the focus. Lines that must exist
// beforehand are added before the form opens, on other branches, PCs or dates as the rule under
// test needs. Answers to message boxes are queued before the key that raises them.
class LocalManifestTest : public LocalStationTest {
protected:
    std::vector<std::string> GridRow(frmLocalManifest& s, int row) {
        std::vector<std::string> cells;
        // Columns 1 to 7 hold serial, origin, number, branch, weight, remark and status; column 0
        // is left out.
        for (int col = 1; col < 8; ++col)
            cells.push_back(s.msgGrid.textMatrix(row, col));
        return cells;
    }
};

TEST_F(LocalManifestTest, AScanStoresTheFirstLineOfTheDayAndRefusesWhatItMust) {
    ThroughMenu([&](frmLocalManifest& s) {
        EXPECT_EQ(s.caption(), "Local Manifest Entry (HO-Branch)");
        EXPECT_EQ(s.lblTitle.caption(), "Local Manifest Entry");
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(s.txtConsignmentNo.enabled());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        driver.click("cmdNew");
        EXPECT_EQ(ui::formatDateTime(s.dtpManifestDate.value(), "dd-MMM-yyyy"), "07-Mar-2024");
        EXPECT_FALSE(s.dtpManifestDate.enabled());
        ASSERT_EQ(s.lstBranchName.listCount(), 1);
        // The name is filled with blanks to 40 characters, 11 letters and 29 spaces, and the
        // branch code follows after one more space in the same entry.
        EXPECT_EQ(s.lstBranchName.list(0), std::string("GANDHIPURAM") + std::string(29, ' ') + " B01       ");
        EXPECT_EQ(driver.focusedName(), "txtBranchName");
        driver.focus("lstBranchName");
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtBranchName.text(), "GANDHIPURAM");
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");
        EXPECT_EQ(s.txtWeight.text(), "0.250");
        EXPECT_EQ(driver.focusedName(), "txtRemarks");
        // Typed in small letters to show that the box turns the remark into capitals.
        driver.type("spl");
        EXPECT_EQ(s.txtRemarks.text(), "SPL");
        driver.press(ui::key::Return);
        EXPECT_TRUE(s.fraIndicator.visible());
        EXPECT_EQ(s.cboStatus.text(), "Normal");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        // The code is split into its letters and its digits: abc123 is stored as origin ABC and
        // number 123.
        Scan("abc123");
        db::Recordset row = gMainConnection->query(
            "SELECT ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, Remarks, DOC_STATUS, MachineId, "
            "CreateUser, CreateDate, ModiUser FROM Run_LocalManifest");
        ASSERT_FALSE(row.eof());
        EXPECT_EQ(row.field(0).asDateTime(), kManifestDay);
        EXPECT_EQ(row.field(1).asText(), "ABC");
        EXPECT_EQ(row.field(2).asInteger(), 123);
        EXPECT_EQ(row.field(3).asText(), "B01");
        EXPECT_EQ(row.field(4).asInteger(), 1);
        EXPECT_DOUBLE_EQ(row.field(5).asDouble(), 0.25);
        EXPECT_EQ(row.field(6).asText(), "SPL");
        EXPECT_EQ(row.field(7).asText(), "Normal");
        EXPECT_EQ(row.field(8).asText(), "PC-1");
        EXPECT_EQ(row.field(9).asText(), "OPER1");
        EXPECT_EQ(row.field(10).asDateTime(), db::DateTime::dateTime(2024, 3, 7, 10, 0, 0));
        // A new line has no modifying user; the column stays null until an edit is saved.
        EXPECT_TRUE(row.field(11).isNull());
        EXPECT_EQ(s.txtTotalDocs.text(), "1");
        EXPECT_EQ(s.lblSerialNoValue.caption(), "1");
        EXPECT_EQ(GridRow(s, 1), (std::vector<std::string>{"1", "ABC", "123", "B01", "0.250", "SPL", "Normal"}));
        // The grid has two rows more than it has lines: the heading in row 0 and one after the
        // last line.
        EXPECT_EQ(s.msgGrid.rows(), 3);
        // The remark lock is off, so the remark goes with the line it was saved on.
        EXPECT_EQ(s.txtRemarks.text(), "");
        EXPECT_EQ(s.txtConsignmentNo.text(), "");

        struct Refusal {
            const char* code;
            const char* statusLine;  // the status line after it
            std::vector<std::string> messages;
        };
        // A duplicate and an unknown city are reported on the status line, and a code without
        // three letters in front gets a message box. The last four, among them number 0 and
        // letters between the digits, are dropped without a word. In all eight the box is emptied,
        // keeps the focus and stores nothing.
        const Refusal refusals[] = {
            {"ABC123", "Consignment No. ABC 123 Already Exists!", {}},
            {"XYZ9", "XYZ - City Code Not in CityMaster", {}},
            {"AB123", "", {"Enter Correct Origin"}},
            {"123", "", {"Enter Correct Origin"}},
            {"ABC0", "", {}},
            {"ABC12E5", "", {}},
            {"ABC12X34", "", {}},
            {"AB123456789012345", "", {}},
        };
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.code);
            // Cleared for each code, so that text left by an earlier refusal cannot pass for the
            // result of this one.
            s.lblDisplay.setCaption("");
            driver.clearMessages();
            // One answer for each message expected; a silent refusal gets none.
            for (std::size_t i = 0; i < r.messages.size(); ++i)
                driver.answerDefault();
            Scan(r.code);
            EXPECT_EQ(s.lblDisplay.caption(), r.statusLine);
            EXPECT_EQ(driver.prompts(), r.messages);
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest"), 1);

        // F1 starts a new header; a day picked there gives way to the server's.
        driver.press(ui::key::F1);
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        EXPECT_EQ(s.lblBranchCode.caption(), "");
        // The date box can be used after F1, but Return puts 7 March back in place of the 1 March
        // set here.
        driver.setDate("dtpManifestDate", std::chrono::local_days{std::chrono::year{2024} / 3 / 1});
        driver.press(ui::key::Return);
        EXPECT_EQ(ui::formatDateTime(s.dtpManifestDate.value(), "dd-MMM-yyyy"), "07-Mar-2024");
        EXPECT_EQ(driver.focusedName(), "txtBranchName");
    });
}

// Number 555 came in twice, under AAA with 9.0 and under ABC with 1.5, so the weight must be found
// by origin and number together.
TEST_F(LocalManifestTest, AScanTakesTheIncomingWeightAndAPastedDashLeavesTheOrigin) {
    // Stored first: the number under another origin.
    gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (?, 0, 9.0, 'B01', 'AAA', 555, 1)",
                             {db::DateTime::date(2024, 3, 2)});
    gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (?, 1, 1.5, 'B01', 'ABC', 555, 1)",
                             {db::DateTime::date(2024, 3, 2)});
    ThroughMenu([&](frmLocalManifest& s) {
        StartBranch();
        // The dash stands inside the origin, so it has to be dropped before the letters are split
        // off: A-BC555 becomes ABC and 555.
        driver.setClipboardText("A-BC555");
        driver.pressCtrl('V');
        driver.press(ui::key::Return);
        EXPECT_EQ(Lines(), (std::vector<StoredLine>{{1, "ABC", 555, "B01", "PC-1"}}));
        // Multiplied by 1000, the weight 1.5 compares as 1500.
        EXPECT_DOUBLE_EQ(Count("SELECT Weight * 1000 FROM Run_LocalManifest"), 1500);
        EXPECT_EQ(s.msgGrid.textMatrix(1, 5), "1.500");
        // The incoming weight goes to the line only; the box keeps its 0.250 for the next scan.
        EXPECT_EQ(s.txtWeight.text(), "0.250");
    });
}

// A weight past what the lines keep is refused at its box at the scan, and
// nothing is stored; the largest they keep is stored as typed.
TEST_F(LocalManifestTest, AWeightBeyondTheLinesIsRefusedAtTheScan) {
    struct Case {
        const char* weight;
        bool paste;
        bool stored;
    };
    // The limit is seven digits before the point. 99999999 has eight and is refused, 9999999.999
    // is the largest that passes, and 1e308 is short as text but far too large as a value.
    const Case cases[] = {
        {"1e308", true, false},
        {"99999999", false, false},
        {"999999999999999", true, false},  // as long as the box takes
        {"9999999.999", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paste ? "pasted " : "typed ") + c.weight);
        // Each case scans the same ABC777, which would be refused as a duplicate if an earlier
        // case had left it stored.
        gMainConnection->execute("DELETE FROM Run_LocalManifest");
        driver.clearMessages();
        ThroughMenu([&](frmLocalManifest& s) {
            StartBranch();
            driver.focus("txtWeight");
            // Selects the 0.250 already in the box, so the new weight replaces it instead of being
            // added to it.
            driver.pressCtrl('A');
            if (c.paste) {
                driver.setClipboardText(c.weight);
                driver.pressCtrl('V');
            } else {
                driver.type(c.weight);
            }
            if (!c.stored) driver.answerDefault();
            driver.focus("txtConsignmentNo");
            driver.type("ABC777");
            driver.press(ui::key::Return);
            if (!c.stored) {
                EXPECT_EQ(driver.prompts(),
                          std::vector<std::string>{"Weight is too large: enter at most 7 digits before the point"});
                // The focus goes back to the weight, the field to correct, and not to the scan
                // box.
                EXPECT_EQ(driver.focusedName(), "txtWeight");
                EXPECT_TRUE(Lines().empty());
                // Leaves only the function handed to ThroughMenu; the loop goes on with the next
                // case.
                return;
            }
            EXPECT_TRUE(driver.prompts().empty());
            EXPECT_EQ(Lines().size(), 1u);
            EXPECT_EQ(s.msgGrid.textMatrix(1, 5), "9999999.999");
        });
    }
}

TEST_F(LocalManifestTest, AConsignmentStandsOncePerDayOverEveryBranch) {
    // On another branch and from another PC, yet it still blocks the number for the whole day.
    AddLine(1, "ABC", 500, "B02", "PC-2");
    AddLine(1, "ABC", 501, "B01", "PC-1", "", db::DateTime::date(2024, 3, 6));
    ThroughMenu([&](frmLocalManifest& s) {
        StartBranch();
        ASSERT_EQ(s.lblBranchCode.caption(), "B01");
        Scan("ABC500");
        EXPECT_EQ(s.lblDisplay.caption(), "Consignment No. ABC 500 Already Exists!") << "on another branch that day";
        Scan("ABC501");
        // The empty line also shows that an accepted scan clears the refusal left by ABC500.
        EXPECT_EQ(s.lblDisplay.caption(), "") << "on a manifest of another day";
    });
    // ABC501 gets serial 1, because the line of 6 March does not count towards the serials of this
    // day.
    EXPECT_EQ(Lines(), (std::vector<StoredLine>{{1, "ABC", 501, "B01", "PC-1"}, {1, "ABC", 500, "B02", "PC-2"}}));
}

TEST_F(LocalManifestTest, TheRemarkLockKeepsTheRemarkAndF4TogglesIt) {
    ThroughMenu([&](frmLocalManifest& s) {
        StartBranch("COD");
        driver.press(ui::key::F4);
        EXPECT_TRUE(s.chkLock.checked());
        Scan("ABC1");
        EXPECT_EQ(s.txtRemarks.text(), "COD");
        driver.press(ui::key::F4);
        // Unlocking does not empty the box at once: ABC2 is still saved with COD, and only then is
        // the remark cleared. That is why two lines carry it.
        Scan("ABC2");
        EXPECT_EQ(s.txtRemarks.text(), "");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest WHERE Remarks = 'COD'"), 2);
    });
}

TEST_F(LocalManifestTest, ABranchTypedByNameGivesNoWeightTillTheFirstLine) {
    ThroughMenu([&](frmLocalManifest& s) {
        driver.click("cmdNew");
        driver.type("nowhere");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Branch Name does not exist ....."});
        EXPECT_EQ(driver.focusedName(), "txtBranchName");
        // Typed without clearing the box first, so the refused name must not remain in front of
        // the new one.
        driver.type("peelamedu");
        driver.press(ui::key::Return);
        EXPECT_EQ(s.lblBranchCode.caption(), "B02");
        // Choosing a branch from the list fills in 0.250, but typing its name leaves the weight
        // empty. The first line is therefore stored with 0, and the box shows 0.250 only after it.
        EXPECT_EQ(s.txtWeight.text(), "");
        driver.press(ui::key::Return);
        Scan("ABC77");
        EXPECT_EQ(Lines(), (std::vector<StoredLine>{{1, "ABC", 77, "B02", "PC-1"}}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest WHERE Weight = 0"), 1);
        EXPECT_EQ(s.txtWeight.text(), "0.250");
    });
}

TEST_F(LocalManifestTest, ASecondPcContinuesTheSerialsAndListsOnlyItsOwnLines) {
    for (int serial = 1; serial <= 7; ++serial)
        AddLine(serial, "ABC", 100 + serial);
    AddLine(8, "ABC", 108, "B01", "PC-2");
    // Serial 30 would upset both the count and the next serial if the form did not keep to the
    // day.
    AddLine(30, "ABC", 130, "B01", "PC-1", "", db::DateTime::date(2024, 3, 6));  // this PC's, the day before
    ThroughMenu([&](frmLocalManifest& s) {
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.answer(MsgResult::No);
        driver.press(ui::key::Return);
        // Seven counts this PC's lines of the day only, without serial 8 of PC-2 or the line of
        // the day before.
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Already Entered 7 Documents. Do U want to Continue"});
        EXPECT_EQ(driver.focusedName(), "lstBranchName");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        EXPECT_EQ(s.lblSerialNoValue.caption(), "7");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), "7");
        EXPECT_EQ(s.msgGrid.rows(), 9);
        driver.press(ui::key::Return);
        Scan("ABC200");
        // The next serial follows the last one of the branch over all PCs: 8 belongs to PC-2, so
        // this scan gets 9.
        EXPECT_EQ(s.lblSerialNoValue.caption(), "9");
        EXPECT_EQ(s.txtTotalDocs.text(), "9");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), "9");
        // Row 2 goes from 9 straight to 7, as serial 8 was entered on the other PC.
        EXPECT_EQ(s.msgGrid.textMatrix(2, 1), "7");
    });
}

TEST_F(LocalManifestTest, TheGridListsTheLatestTwentyOrAll) {
    for (int serial = 1; serial <= 25; ++serial)
        AddLine(serial, "ABC", 100 + serial);
    ThroughMenu([&](frmLocalManifest& s) {
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        // Twenty lines and the two extra rows make 22. With 25 on top, row 20 holds serial 6, and
        // 5 to 1 are left out.
        EXPECT_EQ(s.msgGrid.rows(), 22);
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), "25");
        EXPECT_EQ(s.msgGrid.textMatrix(20, 1), "6");
        driver.click("chkDisplayAll");
        driver.focus("txtConsignmentNo");
        Scan("ABC900");
        // The scan adds serial 26, so all 26 lines and the two extra rows make 28, and serial 1
        // stands last in row 26.
        EXPECT_EQ(s.msgGrid.rows(), 28);
        EXPECT_EQ(s.msgGrid.textMatrix(26, 1), "1");
    });
}

} // namespace
} // namespace despatchly::testing
