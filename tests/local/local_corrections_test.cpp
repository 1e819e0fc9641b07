// The corrections of the local manifest entry: a grid line taken up with F2
// and saved through the scan box, F5's delete with its log and the closing
// of the gap, and the edit frame's branch move.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "support/scan_trips.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLocalManifest;
using ui::MsgResult;

// Drives the form by keys and clicks and then compares the stored rows, the grid and the messages.
// Lines are put in the table before the form opens, the branch is continued, and a grid row is
// chosen before F2 or F5 acts on it; the branch move works from its own frame and needs no grid
// row. Answers to message boxes are queued before the key that raises them, so their order in a
// test is the order in which the form asks. Tests that loop over cases empty the table first,
// because serials start again at 1.
class LocalCorrectionsTest : public LocalStationTest {
protected:
    // The branch from the list (continuing this PC's lines), the remark box
    // left with Enter, then F3 and Up to the grid row of `serial`.
    void ContinueBranch() {
        // This PC must already have a line of the day on the branch: the queued Yes is for the
        // question whether to continue, which the first Return raises.
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }
    // F3 has to land on the wanted row or below it, since the loop only moves up. Grid rows count
    // from 1 with the newest line on top, so the row is not the serial.
    void SelectRow(frmLocalManifest& s, int row) {
        driver.press(ui::key::F3);
        while (s.msgGrid.row() > row)
            driver.press(ui::key::Up);
    }
    // The column name is joined into the SQL because a placeholder can stand only for a value; the
    // day, branch and serial are bound. The line asked for must exist, as its first field is read
    // directly.
    std::string Stored(const char* column, int serial, const std::string& branch = "B01") {
        return gMainConnection
            ->query(std::string("SELECT ") + column +
                        " FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ? AND SerialNo = ?",
                    {kManifestDay, branch, serial})
            .field(0)
            .asText();
    }
};

TEST_F(LocalCorrectionsTest, AnEditSavesTheTakenUpLineUnderItsSerial) {
    struct Case {
        const char* name;
        const char* typedCode;  // typed over the taken-up code; empty keeps it
        std::vector<StoredLine> after;
        const char* status;      // of line 2 afterwards
        // Doubles as the outcome: empty means the save went through, text means it was refused.
        const char* statusLine;  // after the save
    };
    const Case cases[] = {
        {"unchanged code keeps the loaded status",
         "",
         {{1, "ABC", 101, "B01", "PC-1"}, {2, "ABC", 102, "B01", "PC-1"}, {3, "ABC", 103, "B01", "PC-1"}},
         "Damaged",
         ""},
        {"a code already on the date is refused",
         "ABC103",
         {{1, "ABC", 101, "B01", "PC-1"}, {2, "ABC", 102, "B01", "PC-1"}, {3, "ABC", 103, "B01", "PC-1"}},
         "Damaged",
         "Consignment No. ABC 103 Already Exists!"},
        {"a free code replaces the old one",
         "PRO555",
         {{1, "ABC", 101, "B01", "PC-1"}, {2, "PRO", 555, "B01", "PC-1"}, {3, "ABC", 103, "B01", "PC-1"}},
         "Damaged",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gMainConnection->execute("DELETE FROM Run_LocalManifest");
        for (int serial = 1; serial <= 3; ++serial)
            AddLine(serial, "ABC", 100 + serial);
        // A status other than the "Normal" a new scan starts with, so "Damaged" in the box can
        // only have come from the stored line.
        gMainConnection->execute("UPDATE Run_LocalManifest SET DOC_STATUS = 'Damaged' WHERE SerialNo = 2");
        ThroughMenu([&](frmLocalManifest& s) {
            ContinueBranch();
            driver.press(ui::key::F4);
            // Three lines stand newest first as 3, 2, 1, so row 2 is serial 2, the one marked
            // "Damaged".
            SelectRow(s, 2);
            EXPECT_TRUE(s.lblEdit.visible());
            driver.press(ui::key::F2);
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            EXPECT_EQ(s.txtConsignmentNo.text(), "ABC102");
            EXPECT_EQ(s.cboStatus.text(), "Damaged");
            EXPECT_FALSE(s.lblEdit.visible());
            if (*c.typedCode) {
                // F2 has filled the box with ABC102, so it is emptied before the new code is
                // typed.
                s.txtConsignmentNo.setText("");
                driver.type(c.typedCode);
            }
            driver.press(ui::key::Return);
            EXPECT_EQ(Lines(), c.after);
            EXPECT_EQ(Stored("DOC_STATUS", 2), c.status);
            EXPECT_EQ(s.lblDisplay.caption(), c.statusLine);
            // Only a save that went through writes the user; a refused edit leaves the line
            // without one.
            EXPECT_EQ(Stored("ModiUser", 2), *c.statusLine ? "" : "OPER1");
            // The edit has ended: the next scan is a new line.
            Scan("ABC900");
            // Serial 4 follows the three lines in each case, so a refused edit ends too and does
            // not lead the next scan back to serial 2.
            EXPECT_EQ(Stored("ConsignmentNo", 4), "900");
        });
    }
}

// The lines of two PCs alternate within B01, and B02 has serials of its own, to show how far the
// renumbering reaches.
TEST_F(LocalCorrectionsTest, F5DeletesTheLineLogsItAndClosesTheGap) {
    // Both settings count for the delete: an Administrator outside the main office is not even
    // asked.
    common::gMainOffice = true;
    common::gUserCategory = "Administrator";
    AddLine(1, "ABC", 101);
    AddLine(2, "ABC", 102, "B01", "PC-2");
    AddLine(3, "ABC", 103);
    AddLine(4, "ABC", 104, "B01", "PC-2");
    AddLine(5, "ABC", 105);
    AddLine(1, "ABC", 201, "B02");
    AddLine(2, "ABC", 202, "B02");
    ThroughMenu([&](frmLocalManifest& s) {
        driver.click("cmdNew");
        driver.focus("lstBranchName");
        driver.pick("lstBranchName", 1);  // the main office heads the list
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        ASSERT_EQ(s.lblBranchCode.caption(), "B01");
        driver.press(ui::key::Return);
        // The grid lists only the lines of PC-1, serials 5, 3 and 1 from the top, so row 2 is
        // serial 3.
        SelectRow(s, 2);  // serial 3
        ASSERT_EQ(s.msgGrid.textMatrix(2, 1), "3");
        driver.clearMessages();
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Are u Sure to Delete this Record"});
        // With serial 3 gone, 104 moves from 4 to 3 and 105 from 5 to 4. The line of PC-2 is
        // renumbered as well, while B02 keeps its 1 and 2.
        EXPECT_EQ(Lines(), (std::vector<StoredLine>{{1, "ABC", 101, "B01", "PC-1"},
                                                    {2, "ABC", 102, "B01", "PC-2"},
                                                    {3, "ABC", 104, "B01", "PC-2"},
                                                    {4, "ABC", 105, "B01", "PC-1"},
                                                    {1, "ABC", 201, "B02", "PC-1"},
                                                    {2, "ABC", 202, "B02", "PC-1"}}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE origin = 'ABC' AND ConsignmentNo = 103 "
                        "AND EntryType = 'Local Manifest Entry'"),
                  1);
        // The lines that merely change serial leave no entry in the log.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
        // The label shows 2, not the branch's highest serial, which is now 4.
        EXPECT_EQ(s.lblSerialNoValue.caption(), "2");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_TRUE(s.lblSelectGrid.visible());

        driver.clearMessages();
        SelectRow(s, 1);
        // No goes to the question and the default answer to the message that follows it, so they
        // are queued in this order.
        driver.answer(MsgResult::No);
        driver.answerDefault();
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are u Sure to Delete this Record",
                                                              "Delete Process is Not Possible. Kindly Contact Head Office"}));
        // Seven lines were added and one was deleted, so six remain after the No.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest"), 6);
    });
}

TEST_F(LocalCorrectionsTest, RightsRefuseTheDeleteAndTheMove) {
    struct Case {
        const char* category;
        bool mainOffice;
        // True means the form asks before deleting. The test answers No, so the line stays in
        // either case.
        bool deletes;
        bool moves;
    };
    // The main office is needed for the delete but not for an Administrator's move. "Super
    // Administrator" may move but not delete, and "Supervisior" the other way round; the
    // categories are compared as text, so the spelling matters.
    const Case cases[] = {
        {"Operator", true, false, false},
        {"Administrator", false, false, true},
        {"Supervisior", true, true, false},
        {"Super Administrator", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        common::gUserCategory = c.category;
        common::gMainOffice = c.mainOffice;
        gMainConnection->execute("DELETE FROM Run_LocalManifest");
        AddLine(1, "ABC", 101);
        ThroughMenu([&](frmLocalManifest& s) {
            driver.click("cmdNew");
            driver.focus("lstBranchName");
            // In the main office the list starts with that office, so B01 has to be picked at
            // index 1.
            if (c.mainOffice)
                driver.pick("lstBranchName", 1);
            driver.answer(MsgResult::Yes);
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            driver.press(ui::key::F3);
            driver.clearMessages();
            if (c.deletes) {
                driver.answer(MsgResult::No);
                driver.answerDefault();
            }
            driver.press(ui::key::F5);
            // An allowed delete shows the question and, after No, the refusal message, two
            // prompts; a category without the right gets none.
            EXPECT_EQ(driver.prompts().size(), c.deletes ? 2u : 0u);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest"), 1);
            driver.clearMessages();
            // Only a refused move shows a message, so an answer is queued just for that case.
            if (!c.moves)
                driver.answerDefault();
            driver.click("cmdEdit");
            EXPECT_EQ(s.fraEdit.visible(), c.moves);
            EXPECT_EQ(driver.prompts(), c.moves ? std::vector<std::string>{}
                                                : std::vector<std::string>{"Edit Option is not available. Contact Main Office"});
        });
    }
}

TEST_F(LocalCorrectionsTest, TheMovesLookUpOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    // The comparison rests on the engine's own count of its steps, not on time, so without a count
    // there is nothing to compare.
    if (!EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    common::gUserCategory = "Administrator";
    AddLine(1, "ABC", 101);
    AddLine(2, "ABC", 102);
    ThroughMenu([&](frmLocalManifest& s) {
        driver.click("cmdEdit");
        driver.press(ui::key::Return);
        // The box cleared and the next code scanned into it.
        auto lookUp = [&](const std::string& code) {
            s.txtEditConNo.setText("");
            driver.focus("txtEditConNo");
            Scan(code);
        };
        // Five thousand lines more of the day, on both branches.
        auto busyDay = [&] {
            // Numbers from 500000 and serials from 10 stay clear of the two lines looked up, so
            // the extra rows add bulk without changing either answer.
            AddNumberedRows(*gMainConnection, "Run_LocalManifest",
                            "ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, MachineId",
                            "?, 'ABC', 500000 + i, CASE WHEN i % 2 = 0 THEN 'B01' ELSE 'B02' END, 10 + i, 'PC-2'",
                            {kManifestDay}, 5000);
        };
        ExpectScanWorkDoesNotGrowWithTheDay(lookUp, "ABC101", busyDay, "ABC102");
        EXPECT_EQ(s.txtEditBranch.text(), "B01");
    });
}

// B02 holds serials 1 to 7, so the moved line must become 8, and B01 must close from 1, 2, 3 to 1,
// 2.
TEST_F(LocalCorrectionsTest, TheMoveGivesTheNextSerialOfTheTargetAndClosesUpTheOldBranch) {
    common::gUserCategory = "Administrator";
    for (int serial = 1; serial <= 7; ++serial)
        AddLine(serial, "ABC", 200 + serial, "B02");
    AddLine(1, "ABC", 101);
    AddLine(2, "ABC", 102);
    AddLine(3, "ABC", 103);
    // The number under another origin; ABC102 on another date, in a branch first by code.
    AddLine(1, "XYZ", 999, "B03");
    // A look-up that left out the date could find B00 here instead of B01.
    AddLine(1, "ABC", 102, "B00", "PC-1", "", db::DateTime::date(2024, 3, 6));
    ThroughMenu([&](frmLocalManifest& s) {
        driver.click("cmdEdit");
        EXPECT_EQ(driver.focusedName(), "dtpEditDate");
        driver.press(ui::key::Return);
        driver.answerDefault();
        // 999 is on the day only under XYZ, so the number alone must not be enough to find a line.
        Scan("ABC999");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Correct Consignment No."});
        Scan("ABC102");
        EXPECT_EQ(s.txtEditBranch.text(), "B01");
        EXPECT_EQ(driver.focusedName(), "cmdFind");
        // The handler is set before the click because the branch help opens as a modal form while
        // the click is still running.
        driver.onModal("FrmhelpNew", [&](ui::Form&) {
            driver.type("B02");
            driver.click("cmd_ok");
        });
        driver.click("cmdFind");
        EXPECT_EQ(s.txtEditBranch.text(), "B02");
        driver.answerDefault();
        driver.click("cmdUpdate");
        // The refusal of ABC999 is still in the list of prompts, so only the last one is compared.
        EXPECT_EQ(driver.prompts().back(), "Successfully Updated");
        EXPECT_EQ(Stored("ConsignmentNo", 8, "B02"), "102");
        // Unlike an edit through the scan box, a move does not write the modifying user.
        EXPECT_EQ(Stored("ModiUser", 8, "B02"), "");
        // ABC103 has come down from serial 3 to 2, the place ABC102 left.
        EXPECT_EQ(Stored("ConsignmentNo", 2), "103");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest WHERE BranchCode = 'B01'"), 2);
        EXPECT_TRUE(s.fraEdit.visible());
    });
}

} // namespace
} // namespace despatchly::testing
