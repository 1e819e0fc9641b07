// The local misroute entry, opened from "Local Misroute Entry": the user's
// branch on New, any branch after F1, the type options, the duplicate test
// per date and branch, the incoming gathering, and the grid's F2 and F5.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_misroute_entry.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLocalMisrouteEntry;
using ui::MsgResult;

// Tests open the screen through its menu command and drive it with keys and clicks. Lines are
// seeded and read back with direct SQL, so what the screen stored is checked apart from what it
// shows.
class LocalMisrouteTest : public LocalStationTest {
protected:
    // The name is set after the base set-up, so nothing done there can replace it. New later shows
    // it in the branch box beside code B01.
    void SetUp() override {
        LocalStationTest::SetUp();
        common::gUserBranchName = "GANDHIPURAM";
    }
    // The registry is reached through a static call and is no member of the fixture, so the name
    // is taken out here, before the base class tears down the rest.
    void TearDown() override {
        shell::ScreenRegistry::Unregister("frmLocalMisrouteEntry");
        LocalStationTest::TearDown();
    }
    // The body runs inside the modal handler, so the handler must be in place before the menu
    // command opens the screen. The flag catches a command that opens nothing, since the body's
    // checks would then be skipped without a failure. The cast to a reference throws std::bad_cast
    // if another form class turns up under the name. An ASSERT in the body leaves only the body,
    // so the screen is still closed afterwards.
    void ThroughMisrouteMenu(const std::function<void(frmLocalMisrouteEntry&)>& body) {
        bool shown = false;
        driver.onModal("frmLocalMisrouteEntry", [&](ui::Form& screen) {
            shown = true;
            body(dynamic_cast<frmLocalMisrouteEntry&>(screen));
            // A body may leave the screen unloaded, so the button is clicked only while there is
            // still a screen to close.
            if (screen.isLoaded())
                driver.click("cmdReturn");
        });
        shell::RunMenuCommand(*screens, "mnu_LocalMisroute_Entry");
        EXPECT_TRUE(shown);
    }
    // F1, Enter on the date, then the listed branch `index` (answering the
    // continue question with Yes), then the type and Enter on the remark.
    void OtherBranch(int index, const char* option) {
        // The index is the row in the branch list: 0 is the main office, 1 is B01 and 2 is B02.
        // The Yes is lined up before the Return that raises the question.
        driver.focus("txtConsignmentNo");
        driver.press(ui::key::F1);
        driver.press(ui::key::Return);
        driver.pick("lstBranchName", index);
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        driver.click(option);
        driver.focus("txtRemarks");
        driver.press(ui::key::Return);
    }
    // Puts a line in without the screen, so keeping the serials in order is up to the caller.
    // CreateUser is OPER2 and ModiUser is left out, which lets a later ModiUser of OPER1 show that
    // the screen wrote the line.
    void AddMisroute(int serial, long long number, const std::string& branch, const std::string& machine,
                     const std::string& type) {
        gMainConnection->execute(
            "INSERT INTO Run_LocalMisroute (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, "
            "Remarks, MachineId, CreateUser, DOC_STATUS, MisrouteType) VALUES (?, 'ABC', ?, ?, ?, 0.5, 'X', ?, "
            "'OPER2', 'Normal', ?)",
            {kManifestDay, number, branch, serial, machine, type});
    }
    std::vector<StoredLine> Misroutes() { return LinesOf("Run_LocalMisroute"); }
    // The column name is joined into the statement because a placeholder can stand only for a
    // value; number and branch are bound. If a consignment is in the branch twice, the line with
    // the lowest serial is read.
    std::string Stored(const char* column, long long number, const std::string& branch) {
        return gMainConnection
            ->query(std::string("SELECT ") + column +
                        " FROM Run_LocalMisroute WHERE ConsignmentNo = ? AND BranchCode = ? ORDER BY SerialNo",
                    {number, branch})
            .field(0)
            .asText();
    }
};

// One screen session runs through the whole test and each stage builds on the lines left by the
// one before, so moving a stage changes the serials and counts expected later.
TEST_F(LocalMisrouteTest, ScansStoreTheUsersBranchRefuseDuplicatesAndGatherIncomingLines) {
    ThroughMisrouteMenu([&](frmLocalMisrouteEntry& s) {
        EXPECT_EQ(s.caption(), "Local Misroute Entry");
        EXPECT_EQ(s.lblTitle.caption(), "Local Misroute Docs Entry");
        EXPECT_EQ(s.lblDisplay.caption(), "*");
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_EQ(s.cboStatus.listCount(), 5);
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        // First line: the user's branch, weight 0 after New, Incoming.
        driver.click("cmdNew");
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");
        EXPECT_EQ(s.txtBranchName.text(), "GANDHIPURAM");
        EXPECT_FALSE(s.txtBranchName.enabled());
        EXPECT_TRUE(s.dtpManifestDate.enabled());
        EXPECT_EQ(driver.focusedName(), "optIncoming");
        driver.click("optIncoming");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtRemarks");
        // Lower case with an apostrophe: the remark must come back as O'NEIL, so the quote has to
        // survive the way into the table.
        driver.type("o'neil");
        driver.press(ui::key::Return);
        Scan("ABC123");
        db::Recordset row = gMainConnection->query(
            "SELECT SerialNo, Weight, DOC_STATUS, MisrouteType, BranchCode, Remarks, ModiUser, ModiDate "
            "FROM Run_LocalMisroute");
        ASSERT_FALSE(row.eof());
        EXPECT_EQ(row.field(0).asInteger(), 1);
        EXPECT_DOUBLE_EQ(row.field(1).asDouble(), 0);
        EXPECT_EQ(row.field(2).asText(), "Normal");
        EXPECT_EQ(row.field(3).asText(), "Incoming");
        EXPECT_EQ(row.field(4).asText(), "B01");
        EXPECT_EQ(row.field(5).asText(), "O'NEIL");
        EXPECT_EQ(row.field(6).asText(), "OPER1");
        // Comparing the exact time works only with a clock held at 10:00:00 on 7 March 2024.
        EXPECT_EQ(row.field(7).asDateTime(), db::DateTime::dateTime(2024, 3, 7, 10, 0, 0));
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), "1");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 8), "Incoming");
        // The line just stored has weight 0, but the box now offers 0.250 for the next one. The
        // remark is emptied, so it does not carry over.
        EXPECT_EQ(s.txtWeight.text(), "0.250");
        EXPECT_EQ(s.txtRemarks.text(), "");

        // The same date and branch twice.
        Scan("ABC123");
        EXPECT_EQ(s.lblDisplay.caption(), "Consignment No. ABC 123 Already Exists!");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalMisroute"), 1);

        // Another branch after F1: every branch listed, the main one first.
        driver.press(ui::key::F1);
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(s.lstBranchName.listCount(), 3);
        EXPECT_EQ(s.lstBranchName.list(0).substr(0, 11), "MAIN OFFICE");
        // No answer is lined up here: B02 has no lines yet, and the continue question is about
        // documents already entered.
        driver.pick("lstBranchName", 2);
        driver.press(ui::key::Return);
        EXPECT_EQ(s.lblBranchCode.caption(), "B02");
        driver.click("optOutgoing");
        driver.focus("txtRemarks");
        driver.press(ui::key::Return);
        // ABC123 is taken although B01 holds it on the same date, because the duplicate test looks
        // within one branch. B02 now has serials 1, 2 and 3.
        for (const char* code : {"ABC123", "ABC555", "ABC556"})
            Scan(code);
        EXPECT_EQ(Stored("MisrouteType", 555, "B02"), "Outgoing");
        // An Outgoing line is stored without ModiUser, so OPER1 on this consignment later shows
        // that the Incoming scan touched the line.
        EXPECT_EQ(Stored("ModiUser", 555, "B02"), "");

        // "Incoming" of ABC555 for B01: both lines in B01, each branch 1..n.
        gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, "
                                 "SerialNo, Weight) VALUES (?, 'AAA', 555, 'B01', 1, 7.0)",  // another origin's, first
                                 {db::DateTime::date(2024, 3, 1)});
        // Only this row has both the origin and the number of the scan. A lookup by number alone
        // could meet the other row and bring weight 7.0 instead of 1.5.
        gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, "
                                 "SerialNo, Weight) VALUES (?, 'ABC', 555, 'B02', 1, 1.5)",
                                 {db::DateTime::date(2024, 3, 1)});
        OtherBranch(1, "optIncoming");
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");
        Scan("ABC555");
        // The scan moves B02's line of 555 to B01 and adds a new one, so B01 has 555 at serials 2
        // and 3. B02 closes the gap: 556 goes from serial 3 to 2.
        EXPECT_EQ(Misroutes(), (std::vector<StoredLine>{{1, "ABC", 123, "B01", "PC-1"},
                                                        {2, "ABC", 555, "B01", "PC-1"},
                                                        {3, "ABC", 555, "B01", "PC-1"},
                                                        {1, "ABC", 123, "B02", "PC-1"},
                                                        {2, "ABC", 556, "B02", "PC-1"}}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalMisroute WHERE ConsignmentNo = 555 AND Weight = 1.5 "
                        "AND ModiUser = 'OPER1'"),
                  1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalMisroute WHERE ConsignmentNo = 555 AND ModiUser = 'OPER1'"),
                  2);
        // The grid lists the newest line first, so row 1 is serial 3 and row 2 is serial 2, the
        // line with the manifest's weight.
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), "3");
        EXPECT_EQ(s.msgGrid.textMatrix(2, 5), "1.500");

        // F6: the note of the branch's three lines, then New's own branch.
        driver.press(ui::key::F6);
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM2");
        const std::vector<std::string> note = PrintedPage(0, 0);
        for (const std::string& line : {std::string(33, ' ') + "LOCAL MISROUTE", std::string("  Local Misroute Date : 07-Mar-2024"),
                                       std::string("  Total No. of Local Misroute Documents Received:- 3")})
            EXPECT_NE(std::find(note.begin(), note.end(), line), note.end()) << line;
        // B01 was already the branch before printing, so the focus on the type option, where New
        // puts it, is what shows that a new entry has begun.
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");
        EXPECT_EQ(driver.focusedName(), "optIncoming");
    });
}

TEST_F(LocalMisrouteTest, F2TakesUpTheTypeAndF5DeletesWithTheRights) {
    common::gMainOffice = true;
    AddMisroute(1, 101, "B01", "PC-1", "Incoming");
    AddMisroute(2, 102, "B01", "PC-2", "Outgoing");
    AddMisroute(3, 103, "B01", "PC-1", "Outgoing");
    AddMisroute(4, 104, "B01", "PC-2", "Outgoing");
    AddMisroute(5, 105, "B01", "PC-1", "Outgoing");
    ThroughMisrouteMenu([&](frmLocalMisrouteEntry& s) {
        driver.click("cmdNew");
        OtherBranch(1, "optIncoming");
        EXPECT_EQ(driver.prompts().back(), "Already Entered 5 Documents. Do U want to Continue");
        // The question counts the lines of both machines, 5 in all, while the grid holds only
        // those of PC-1, newest first: rows 1, 2 and 3 are serials 5, 3 and 1. Stopping at row 2
        // therefore lands on ABC103.
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), "5");

        // F2 on line 3 (Outgoing): the option follows the line.
        driver.press(ui::key::F3);
        while (s.msgGrid.row() > 2)
            driver.press(ui::key::Up);
        driver.press(ui::key::F2);
        EXPECT_TRUE(s.optOutgoing.value());
        EXPECT_EQ(s.txtConsignmentNo.text(), "ABC103");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        driver.focus("txtRemarks");
        driver.type("NEW");
        driver.focus("txtConsignmentNo");
        // The number is unchanged and already in the branch, yet the scan is saved as an edit and
        // not refused as a duplicate. Serial and type stay as they were.
        driver.press(ui::key::Return);
        EXPECT_EQ(Stored("Remarks", 103, "B01"), "NEW");
        EXPECT_EQ(Stored("MisrouteType", 103, "B01"), "Outgoing");
        EXPECT_EQ(Stored("SerialNo", 103, "B01"), "3");
        EXPECT_EQ(Stored("ModiUser", 103, "B01"), "OPER1");

        struct Case {
            const char* category;
            bool mainOffice;
            MsgResult answer;
            std::vector<std::string> prompts;
            long long lines;
        };
        // The cases share one screen and one table, so the order matters: the first three must
        // leave all 5 lines, and only the last deletes one. Without the category or the main
        // office, F5 asks nothing.
        const Case cases[] = {
            {"Operator", true, MsgResult::Yes, {}, 5},
            {"Administrator", false, MsgResult::Yes, {}, 5},
            {"Administrator",
             true,
             MsgResult::No,
             {"Are u Sure to Delete this Record", "Delete Process is Not Possible. Kindly Contact Head Office"},
             5},
            {"Administrator", true, MsgResult::Yes, {"Are u Sure to Delete this Record"}, 4},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.category) + (c.mainOffice ? " main office" : " branch"));
            // The rights change while the screen stays open, so F5 has to look at them when it is
            // pressed.
            common::gUserCategory = c.category;
            common::gMainOffice = c.mainOffice;
            driver.clearMessages();
            driver.press(ui::key::F3);
            while (s.msgGrid.row() > 2)
                driver.press(ui::key::Up);
            // Answers are lined up only for the boxes a case expects: the first for the question,
            // the second for the message that follows a No.
            if (!c.prompts.empty())
                driver.answer(c.answer);
            if (c.prompts.size() > 1)
                driver.answerDefault();
            driver.press(ui::key::F5);
            EXPECT_EQ(driver.prompts(), c.prompts);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalMisroute"), c.lines);
            // After a refused delete the focus can still be in the grid; Escape leaves it, so the
            // next case starts from the same place.
            if (driver.focusedName() == "msgGrid")
                driver.press(ui::key::Escape);
        }
        // The gap left by 103 is closed across the whole branch and not just for this machine:
        // PC-2's 104 goes from serial 4 to 3, and 105 from 5 to 4.
        EXPECT_EQ(Misroutes(), (std::vector<StoredLine>{{1, "ABC", 101, "B01", "PC-1"},
                                                        {2, "ABC", 102, "B01", "PC-2"},
                                                        {3, "ABC", 104, "B01", "PC-2"},
                                                        {4, "ABC", 105, "B01", "PC-1"}}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE ConsignmentNo = 103 AND EntryType = 'Local Misroute'"),
                  1);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    });
}

// F2 on a line whose branch the branch master lacks is told and opens no
// edit: the next scan of another consignment adds a line.
TEST_F(LocalMisrouteTest, F2OnALineOfAnUnknownBranchOpensNoEdit) {
    common::gUserBranchCode = "B09";
    AddMisroute(1, 101, "B09", "PC-1", "Outgoing");
    ThroughMisrouteMenu([&](frmLocalMisrouteEntry& s) {
        driver.click("cmdNew");
        driver.focus("txtRemarks");
        driver.press(ui::key::Return);
        Scan("ABC102");
        ASSERT_EQ(s.msgGrid.textMatrix(2, 3), "101");
        // F3 lands on the last row, here the oldest line, 101, so no further move is needed.
        driver.press(ui::key::F3);
        EXPECT_EQ(s.msgGrid.row(), 2);
        driver.answerDefault();
        driver.press(ui::key::F2);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Invalid Branch Code ......"});
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        driver.press(ui::key::Escape);
        Scan("ABC103");
    });
    EXPECT_EQ(Misroutes(), (std::vector<StoredLine>{{1, "ABC", 101, "B09", "PC-1"},
                                                    {2, "ABC", 102, "B09", "PC-1"},
                                                    {3, "ABC", 103, "B09", "PC-1"}}));
}

} // namespace
} // namespace despatchly::testing
