// The receiving window's rules one by one: the scan's refusals, the status
// of a document, the reason lock, F2's re-entry and replacement, the date
// held in the working month, the branch by name and the 50 rows shown.

#include "received_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "platform/ui/date_format.h"

#include <filesystem>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using nondelivery::frmBranchNonDelvyEntry;
using ui::MsgResult;

// Checks the receiving window by typing and scanning as an operator would, then comparing its
// boxes, focus and messages with the rows in Run_NonDel_Received_Details. SetUp gives branch B01
// one known document of the day, ABC100 with reason NA, and Ready brings the window to the point
// where a scan can be saved. State carries over from one scan to the next within a test: the
// reason box, the reason lock, a row taken up with F2 and the running serial all affect what the
// next scan does, so the order of steps matters. Replies to messages are queued before the action
// that raises them.
class ReceivingRulesTest : public ReceivingStationTest {
protected:
    void SetUp() override {
        ReceivingStationTest::SetUp();
        AddRunsheet(1, "B01");
        AddLine(1, "ABC", 100, "NA");
    }
    // B01 taken up from the list, Received By "CLERK", remarks, reason.
    void Ready(const std::string& remarks = "", const std::string& reason = "NA") {
        TakeBranch(0);
        FillReceiving("CLERK", remarks, reason);
    }
};

TEST_F(ReceivingRulesTest, ScansThatAreRefused) {
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        TakeBranch(0);
        // Straight to the consignment box: what is missing is asked for.
        struct Missing {
            const char* receivedBy;
            const char* reason;
            const char* message;
            const char* focus;
        };
        // Each case has one thing wrong. The first has a valid reason, so the missing name is what
        // stops it; the last has a filled reason box, but DE is not accepted for receiving.
        const Missing missing[] = {
            {"", "NA", "Enter Received By", "txtReceivedBy"},
            {"CLERK", "", "Select Reason Code", "txtReasonCode"},
            {"CLERK", "DE", "Select Correct Reason Code", "txtReasonCode"},
        };
        for (const Missing& m : missing) {
            s.txtReceivedBy.setText(m.receivedBy);
            s.txtReasonCode.setText(m.reason);
            // A refusal moves the focus to the box at fault, so each pass enables and focuses the
            // consignment box again before scanning.
            s.txtConsignmentNo.setEnabled(true);
            driver.focus("txtConsignmentNo");
            driver.answerDefault();
            Scan("ABC100");
            EXPECT_EQ(driver.messages().back().box.prompt, m.message);
            EXPECT_EQ(driver.focusedName(), m.focus) << m.message;
        }
        EXPECT_EQ(s.txtReasonCode.text(), "");  // "DE" is emptied
        driver.clearMessages();
        // Received By still holds CLERK from the last case, so filling the reason is enough to
        // make scans acceptable.
        s.txtReasonCode.setText("NA");
        driver.focus("txtConsignmentNo");
        // A zero number, a number without an origin, a number with a letter in it and a 15-digit
        // number are emptied from the box without a message, and the focus stays for the next
        // scan.
        for (const char* code : {"ABC0", "100", "ABC1E5", "ABC123456789012345"}) {
            Scan(code);
            EXPECT_EQ(s.txtConsignmentNo.text(), "") << code;
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo") << code;
        }
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details"), 0);
        // Under another branch the day's document is refused too.
        AddReceived("B02", 1, "ABC", 100);
        // ABC100 is on B01's own run sheet and B01 has not received it. B02's row of the same day
        // is what blocks it, so a document can be received once a day across branches.
        Scan("ABC100");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE BranchCode = 'B01'"), 0);
        // A remark with an apostrophe is kept as typed.
        s.txtRemarks.setText("O'NEIL");
        // ABC101 is on no run sheet and is received all the same, with the typed reason.
        Scan("ABC101");
        EXPECT_EQ(gMainConnection->query("SELECT Remarks FROM Run_NonDel_Received_Details WHERE ConsignmentNo = 101")
                      .field(0)
                      .asText(),
                  "O'NEIL");
    });
}

TEST_F(ReceivingRulesTest, TheStatusComesFromTheMonthsNonDeliveryDaysAndTheDaysReason) {
    // Earlier run sheet dates of the month, one line each.
    struct Earlier {
        long long number;
        std::vector<const char*> reasons;  // one date each
        const char* reasonToday;           // the line of the day, if any
        const char* status;
        const char* days;
    };
    // The days count the month's earlier dates with a non-delivery reason plus the line of the
    // day. Number 202 has two NA dates and today, which makes 3 and Return; 201 has one and today,
    // 2, and stays To Branch. DE and DEL do not count, so 203 comes to 1. MR and PR on the day's
    // line decide the status at once, even at 1 day, and 207, on no sheet, comes to 0.
    const Earlier cases[] = {
        {201, {"NA"}, "NA", "To Branch", "2"},
        {202, {"NA", "NA"}, "NA", "Return", "3"},
        {203, {"DE", "DEL"}, "NA", "To Branch", "1"},
        {204, {"FD", "FD"}, "NA", "Return", "3"},
        {205, {}, "MR", "MISROUTE", "1"},
        {206, {}, "PR", "Return", "1"},
        {207, {}, nullptr, "To Branch", "0"},
    };
    // Counting on from 10 keeps these sheets, 11 to 17, apart from SetUp's sheet 1.
    int runsheet = 10;
    for (const Earlier& c : cases) {
        int day = 1;
        for (const char* reason : c.reasons) {
            AddRunsheet(++runsheet, "B01", db::DateTime::date(2024, 3, day));
            // The day moves on here, after sheet and line have used the same value: 202 gets sheet
            // 12 on 1 March and sheet 13 on 2 March.
            AddLine(runsheet, "ABC", c.number, reason, db::DateTime::date(2024, 3, day++));
        }
        // A null reason means no line today, which is how 207 stays off the run sheets altogether.
        if (c.reasonToday)
            AddLine(1, "ABC", c.number, c.reasonToday);
    }
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        Ready();
        s.chkReasonLock.setChecked(true);  // the typed reason stays
        for (const Earlier& c : cases) {
            Scan("ABC" + std::to_string(c.number));
            EXPECT_EQ(s.lblStatus.caption(), c.status) << c.number;
            EXPECT_EQ(s.lblNoOfDays.caption(), c.days) << c.number;
            // The stored status is compared as well as the label, since the two could differ.
            EXPECT_EQ(gMainConnection
                          ->query("SELECT Doc_Status, ReasonCode FROM Run_NonDel_Received_Details "
                                  "WHERE ConsignmentNo = ?",
                                  {c.number})
                          .field(0)
                          .asText(),
                      c.status);
        }
        // The typed NA is stored for 205 and 206 too, although their run sheet reasons MR and PR
        // set the status. The lock governs the stored reason, not the status.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ReasonCode = 'NA'"), 7);
    });
}

TEST_F(ReceivingRulesTest, WithTheLockOffTheRunsheetsReasonIsTakenEvenANullOne) {
    AddLine(1, "ABC", 300, "");  // no reason yet
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        Ready("", "MR");
        EXPECT_FALSE(s.chkReasonLock.checked());
        // The typed MR is replaced by the run sheet's NA, and the status follows NA: To Branch,
        // not MISROUTE.
        Scan("ABC100");
        EXPECT_EQ(s.txtReasonCode.text(), "NA");
        // The reason box is checked before the run sheet's reason is taken, so ABC300 passes with
        // the NA left by ABC100 and is saved with an empty reason.
        Scan("ABC300");
        EXPECT_EQ(s.txtReasonCode.text(), "");
        driver.answerDefault();
        // ABC400 is on no run sheet, so nothing refills the box that ABC300 emptied, and the scan
        // is refused. The two rows below show that it wrote nothing.
        Scan("ABC400");
        EXPECT_EQ(driver.messages().back().box.prompt, "Select Reason Code");
        EXPECT_EQ(Received(), (std::vector<ReceivedRow>{{1, "ABC", 100, "B01", "To Branch", "NA"},
                                                        {2, "ABC", 300, "B01", "To Branch", ""}}));
        // F4 in the consignment box locks the reason.
        driver.focus("txtConsignmentNo");
        driver.press(ui::key::F4);
        EXPECT_TRUE(s.chkReasonLock.checked());
    });
}

TEST_F(ReceivingRulesTest, F2TakesARowUpForItsReentryOrReplacement) {
    AddLine(1, "ABC", 500, "PR");
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        Ready("FIRST");
        // With the lock on, the reason typed during a re-entry is kept and not replaced by the run
        // sheet's.
        s.chkReasonLock.setChecked(true);
        Scan("ABC100");
        Scan("ABC200");
        driver.press(ui::key::F3);
        ASSERT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_EQ(s.msgGrid.row(), 1);  // the last saved, serial 2
        s.msgGrid.setRow(2);            // serial 1, ABC100
        driver.press(ui::key::F2);
        EXPECT_EQ(s.txtConsignmentNo.text(), "ABC100");
        EXPECT_EQ(s.txtRemarks.text(), "FIRST");
        EXPECT_EQ(s.txtReasonCode.text(), "NA");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        // The same document again: remarks and reason change, the status stays.
        s.txtRemarks.setText("AGAIN");
        // MR on a run sheet would give MISROUTE. Typed over a row that is taken up, it changes
        // ReasonCode and leaves Doc_Status at To Branch.
        s.txtReasonCode.setText("MR");
        driver.press(ui::key::Return);
        db::Recordset again = gMainConnection->query(
            "SELECT Remarks, ReasonCode, Doc_Status FROM Run_NonDel_Received_Details WHERE SerialNo = 1");
        EXPECT_EQ(again.field(0).asText(), "AGAIN");
        EXPECT_EQ(again.field(1).asText(), "MR");
        EXPECT_EQ(again.field(2).asText(), "To Branch");
        // Another document over serial 1; the stamps stay.
        const db::Value stamp = gMainConnection->query(
            "SELECT Create_Date FROM Run_NonDel_Received_Details WHERE SerialNo = 1").field(0);
        driver.press(ui::key::F3);
        s.msgGrid.setRow(2);
        driver.press(ui::key::F2);
        Scan("ABC500");
        // The new document keeps serial 1 but has its status worked out afresh: PR on its run
        // sheet line gives Return. The reason is the MR that F2 brought back from the old row,
        // held by the lock.
        EXPECT_EQ(Received(), (std::vector<ReceivedRow>{{1, "ABC", 500, "B01", "Return", "MR"},
                                                        {2, "ABC", 200, "B01", "To Branch", "NA"}}));
        EXPECT_EQ(gMainConnection->query("SELECT Create_Date FROM Run_NonDel_Received_Details WHERE SerialNo = 1")
                      .field(0),
                  stamp);
        // A replacement by a document already received writes nothing.
        driver.press(ui::key::F3);
        s.msgGrid.setRow(2);
        driver.press(ui::key::F2);
        // ABC200 already stands under serial 2, so serial 1 must still hold ABC500 afterwards.
        Scan("ABC200");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE ConsignmentNo = 500"), 1);
        // ... and the edit has ended: the next scan is a new row.
        Scan("ABC600");
        // Had the edit still been open, ABC600 would have gone over serial 1 and the highest
        // serial would have stayed 2.
        EXPECT_EQ(Count("SELECT MAX(SerialNo) FROM Run_NonDel_Received_Details"), 3);
        // F5 answered No leaves the row and the grid focused.
        driver.press(ui::key::F3);
        driver.answer(MsgResult::No);
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details"), 3);
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    });
}

TEST_F(ReceivingRulesTest, TheDateIsHeldInTheWorkingMonthAndTheBranchMayBeTyped) {
    // The working month is read from this shared name, so it is set before the window opens.
    common::gMonthDatabase = "ZNPFEB24";
    // The date ends up on 29 February, so that day needs a run sheet for a branch to be found.
    AddRunsheet(7, "B02", db::DateTime::date(2024, 2, 29));
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        driver.click("cmdNew");
        s.dtpManifestDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 1 / 31});
        // The first Return moves 31 January to the last day of the working month, 29 February in
        // 2024, and leaves the picker open for a look. The second accepts the date and locks it.
        driver.press(ui::key::Return);
        EXPECT_EQ(ui::formatDateTime(s.dtpManifestDate.value(), "dd-MMM-yyyy"), "29-Feb-2024");
        EXPECT_TRUE(s.dtpManifestDate.enabled());
        driver.press(ui::key::Return);
        EXPECT_FALSE(s.dtpManifestDate.enabled());
        EXPECT_EQ(driver.focusedName(), "txtBranchName");
        driver.answerDefault();
        // Scan serves here to type into the focused branch box and confirm. An unknown name is
        // emptied after the message; a name in lower case is found and gives its code.
        Scan("NOWHERE");
        EXPECT_EQ(driver.messages().back().box.prompt, "Branch Name does not exist .....");
        EXPECT_EQ(s.txtBranchName.text(), "");
        Scan("peelamedu");
        EXPECT_EQ(s.lblBranchCode.caption(), "B02");
        EXPECT_EQ(driver.focusedName(), "txtRemarks");
        EXPECT_FALSE(s.cmdComplete.enabled());
        EXPECT_EQ(s.lblDocs.caption(), "");
        // F3 before any saved document does nothing.
        driver.focus("txtConsignmentNo");
        driver.press(ui::key::F3);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    });
}

TEST_F(ReceivingRulesTest, ADateWithoutRunsheetsEndsTheReceiving) {
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        driver.click("cmdNew");
        s.dtpManifestDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 8});
        // One Return raises two messages in a row, so two replies are queued. The list of prompts
        // below also fixes their order.
        driver.answerDefault();
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"No Record Found", "Branch Name Does Not Exist"}));
        EXPECT_EQ(driver.focusedName(), "cmdReturn");
        EXPECT_TRUE(s.cmdNew.enabled());
    });
}

TEST_F(ReceivingRulesTest, TheGridShowsTheFiftyNewestOfSixty) {
    for (int serial = 1; serial <= 60; ++serial)
        AddReceived("B01", serial, "XYZ", 1000 + serial);
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        // The question comes up while the branch is being taken, so Yes has to be waiting before
        // TakeBranch.
        driver.answer(MsgResult::Yes);
        TakeBranch(0);
        EXPECT_EQ(driver.messages().back().box.prompt, "Already Entered  60 Documents. Do U want to Continue");
        // One heading row and 50 documents: serials 60 down to 11, with 10 to 1 left out.
        EXPECT_EQ(s.msgGrid.rows(), 51);
        EXPECT_EQ(s.msgGrid.textMatrix(1, 0), "60");
        EXPECT_EQ(s.msgGrid.textMatrix(50, 0), "11");
        FillReceiving("CLERK", "", "NA");
        Scan("ABC100");
        // The next serial follows the highest stored, 60, and not the 50 rows on show.
        EXPECT_EQ(s.lblSerialNoValue.caption(), "61");
    });
}

} // namespace
} // namespace despatchly::testing
