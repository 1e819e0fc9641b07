// The main-office receiving window, opened from "Branch NonDelvy Doc Entry
// (To MO)": a branch taken up, the scans and what each stores or refuses,
// the completion print, and F2 and F5 on the received grid.

#include "received_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "printing/text_print.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using nondelivery::frmBranchNonDelvyEntry;
using printing::LeftField;
using printing::RightField;
using ui::MsgResult;

// Drops trailing spaces: in "AB  " the last other character is at 1, so erasing starts at 2. For
// an empty or blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty
// string.
std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class ReceivingEntryTest : public ReceivingStationTest {
protected:
    // Branch B01's run sheet of the day: ABC100 not available, ABC200
    // delivered, ABC300 misrouted; the main office has a run sheet too.
    void ScenarioDay() {
        // Two of B01's three lines are due at the main office, ABC100 and ABC300. The day is
        // written out for ABC100 because the mobile number comes after it in the argument list.
        AddRunsheet(1, "B01");
        AddLine(1, "ABC", 100, "NA", kReceivingDay, "9876543210");
        AddLine(1, "ABC", 200, "DE");
        AddLine(1, "ABC", 300, "MR");
        AddRunsheet(2, "MO");
        AddLine(2, "XYZ", 1, "DE");
    }
};

// One long run through the window, where each stage needs the rows and focus left by the one
// before: take up B01, fill the header, scan, complete, take B01 up again and delete a receipt.
// Answers to message boxes are queued before the key or click that raises them.
TEST_F(ReceivingEntryTest, AMainOfficeReceivesABranchsDocumentsCompletesAndDeletesOne) {
    ScenarioDay();
    // ABC300's messages: the sent one of the highest number is shown, not an
    // earlier one sent later, one not sent, another software's or another
    // origin's with its number.
    const struct {
        long long tranId;
        const char* software;
        const char* origin;
        int sent;
        int minute;
    } messages[] = {{5, "RUNSHEET", "ABC", 1, 45}, {9, "RUNSHEET", "ABC", 1, 30}, {11, "RUNSHEET", "ABC", 0, 50},
                    {12, "POD", "ABC", 1, 55}, {13, "RUNSHEET", "XYZ", 1, 58}};
    // Number 9, at 12:30, is the one to be shown. The minutes all differ, so a wrong choice names
    // its cause: 12:45 means picked by time, 12:50 the unsent one, 12:55 another software, 12:58
    // another origin.
    for (const auto& m : messages)
        gMainConnection->execute("INSERT INTO VERURORAZIRIRE.dbo.TBL_SMS_CONSIGNMENT_DETAILS (TRAN_ID, SOFT_TYPE, "
                                 "ORIGIN, CONSIGNMENTNO, SENT_STATUS, SENT_DATETIME) VALUES (?, ?, ?, 300, ?, ?)",
                                 {m.tranId, m.software, m.origin, m.sent, db::DateTime::dateTime(2024, 3, 7, 12, m.minute, 0)});
    ThroughMenu([&](frmBranchNonDelvyEntry& s) {
        EXPECT_EQ(s.caption(), "Branch Non Delvy Docs Received Entry");
        EXPECT_EQ(s.lblTitle.caption(), "Branch Non Delvy Docs Received Entry");
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(s.cmdComplete.enabled());
        EXPECT_FALSE(s.txtConsignmentNo.enabled());
        EXPECT_FALSE(s.fraCumulative.visible());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        // Enter on the date locks it and fills the branch list with the branches that have a run
        // sheet that day.
        driver.press(ui::key::Return);
        EXPECT_FALSE(s.dtpManifestDate.enabled());
        ASSERT_EQ(s.lstBranchName.listCount(), 2);
        // The main office comes first, although GANDHIPURAM sorts before it by name and B01 by
        // code. B01 is therefore at index 1, the index selected below.
        EXPECT_EQ(s.lstBranchName.list(0), LeftField("MAIN OFFICE", 40) + " " + LeftField("MO", 10));
        EXPECT_EQ(s.lstBranchName.list(1), LeftField("GANDHIPURAM", 40) + " " + LeftField("B01", 10));
        EXPECT_EQ(driver.focusedName(), "txtBranchName");
        driver.focus("lstBranchName");
        s.lstBranchName.setListIndex(1);
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtBranchName.text(), "GANDHIPURAM");
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");
        EXPECT_FALSE(s.lstBranchName.visible());
        EXPECT_TRUE(s.cmdComplete.enabled());
        // ABC200 was delivered, so it is neither counted nor listed; the grid has the heading and
        // two rows. A line without a mobile number shows "-".
        EXPECT_EQ(s.lblDocs.caption(), "2");
        EXPECT_EQ(GridRow(s.msgNonDelvy, 1), (std::vector<std::string>{"1", "ABC", "100", "NA", "9876543210"}));
        EXPECT_EQ(GridRow(s.msgNonDelvy, 2), (std::vector<std::string>{"2", "ABC", "300", "MR", "-"}));
        EXPECT_EQ(s.msgNonDelvy.rows(), 3);
        EXPECT_EQ(driver.focusedName(), "txtReceivedBy");

        driver.answerDefault();
        driver.press(ui::key::Return);
        // Stops here if no box came up, since back() on an empty list is undefined.
        ASSERT_FALSE(driver.messages().empty());
        EXPECT_EQ(driver.messages().back().box.prompt, "Enter the Received By data");
        driver.type("clerk");
        EXPECT_EQ(s.txtReceivedBy.text(), "CLERK");
        // The first Enter leaves Received By, the second passes the empty remarks, and the focus
        // reaches the reason code.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);  // no remarks
        EXPECT_TRUE(s.fraIndicator.visible());
        EXPECT_TRUE(s.lblSelectGrid.visible());
        EXPECT_FALSE(s.lblDelete.visible());
        // One letter opens the reason list, narrowed to a single entry, and Enter takes it over
        // into both code and name.
        driver.type("n");
        EXPECT_TRUE(s.lstReasonCode.visible());
        ASSERT_EQ(s.lstReasonCode.listCount(), 1);
        EXPECT_EQ(s.lstReasonCode.list(0), LeftField("NA", 10) + " " + LeftField("NOT AVAILABLE", 40));
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtReasonCode.text(), "NA");
        EXPECT_EQ(s.txtReasonName.text(), "NOT AVAILABLE");
        EXPECT_FALSE(s.lstReasonCode.visible());
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        // Typed in small letters and stored as ABC 100. The scan alone writes the row; no save
        // button is involved.
        Scan("abc100");
        db::Recordset row = gMainConnection->query(
            "SELECT Received_Date, ReceivedBy, Remarks, Machine_Id, Create_User, Create_Date, Total_Docs, Mobile_No "
            "FROM Run_NonDel_Received_Details WHERE SerialNo = 1");
        ASSERT_FALSE(row.eof());
        EXPECT_EQ(row.field(0).asDateTime(), kReceivingDay);
        EXPECT_EQ(row.field(1).asText(), "CLERK");
        EXPECT_EQ(row.field(2).asText(), "");
        EXPECT_EQ(row.field(3).asText(), "PC-1");
        EXPECT_EQ(row.field(4).asText(), "OPER1");
        EXPECT_FALSE(row.field(5).isNull());
        // Total_Docs holds the 2 documents due from the branch, not the number scanned so far, and
        // the mobile number comes from the run sheet line.
        EXPECT_EQ(row.field(6).asInteger(), 2);
        EXPECT_EQ(row.field(7).asText(), "9876543210");
        EXPECT_EQ(s.lblNoOfDays.caption(), "1");
        EXPECT_EQ(s.lblStatus.caption(), "To Branch");
        // An asterisk stands for no message found: the inserted messages are for consignment 300.
        EXPECT_EQ(s.lblSmsStatus.caption(), "*");
        EXPECT_EQ(s.lblSerialNoValue.caption(), "1");
        EXPECT_EQ(s.txtConsignmentNo.text(), "");

        Scan("ABC300");
        EXPECT_EQ(s.lblSmsStatus.caption(), "07-Mar-2024 12:30:00");
        // The reason chosen by hand was NA; the scan replaces it with MR from ABC300's run sheet
        // line.
        EXPECT_EQ(s.txtReasonCode.text(), "MR");
        EXPECT_EQ(s.lblStatus.caption(), "MISROUTE");
        // ABC400 is on no run sheet line, so it is received as excess. It is stored with MR, the
        // reason in the box since ABC300, with status To Branch and an empty mobile number.
        Scan("ABC400");
        Scan("ABC100");  // already received: refused without a message
        EXPECT_EQ(Received(), (std::vector<ReceivedRow>{{1, "ABC", 100, "B01", "To Branch", "NA"},
                                                        {2, "ABC", 300, "B01", "MISROUTE", "MR"},
                                                        {3, "ABC", 400, "B01", "To Branch", "MR"}}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_NonDel_Received_Details WHERE Mobile_No = '' AND SerialNo = 3"), 1);
        // The newest receipt is on top, so serial 3 is in row 1 and serial 1 in row 3.
        EXPECT_EQ(GridRow(s.msgGrid, 1), (std::vector<std::string>{"3", "ABC", "400", "B01", "", "To Branch", "MR"}));
        EXPECT_EQ(s.msgGrid.rows(), 4);
        // The one message so far is the Received By prompt, which shows that neither the unlisted
        // ABC400 nor the repeated ABC100 raised a box.
        EXPECT_EQ(driver.messages().size(), 1u);

        // Complete: the excess list alone, so the job is on VKM2.
        driver.answer(MsgResult::Yes);
        // ABC100 and ABC300 have both been received, so nothing is pending and ABC400 is the whole
        // of the report.
        driver.click("cmdComplete");
        EXPECT_EQ(driver.messages().back().box.prompt, "Are You Sure to Complete");
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM2");
        const std::string rule = "  " + std::string(80, '-');
        // The page is compared line by line, blank lines and spacing included. The row is numbered
        // 1 within the report, although the receipt's stored serial is 3.
        const std::vector<std::string> expected = {
            "",
            "  " + std::string(60, ' ') + "Page No:   1",
            "",
            "  " + std::string(36, ' ') + "TARVOLAN COURIERS",
            "",
            "  " + std::string(40, ' ') + "COIMBATORE",
            "  " + std::string(56, ' ') + "Phone No :0422-2345678",
            "  Branch - GANDHIPURAM",
            "  Branch Non Delivery Documents Excess Details Report As on 07-Mar-24",
            rule,
            "  S No Origin Con. No        Received By          Remarks           Doc. Status",
            rule,
            Trimmed("  " + RightField("1", 4) + " " + LeftField("ABC", 6) + " " + LeftField("400", 14) + " " +
                    LeftField("CLERK", 20) + " " + LeftField("", 15) + " " + "To Branch"),
            rule,
            "  Print Out Time :  07-03-2024 10:00:00",
        };
        EXPECT_EQ(PrintedPage(0, 0), expected);
        // Completing goes back to the date with New disabled, so the next branch starts with Enter
        // on the date and not with New.
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        EXPECT_FALSE(s.cmdComplete.enabled());
        EXPECT_FALSE(s.cmdNew.enabled());
        EXPECT_EQ(s.txtBranchName.text(), "");

        // The branch again, its three rows kept: F5 on serial 1.
        driver.press(ui::key::Return);
        driver.focus("lstBranchName");
        s.lstBranchName.setListIndex(1);
        // Yes is for the question raised because B01 already has receipts on this date.
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.messages().back().box.prompt, "Already Entered  3 Documents. Do U want to Continue");
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
        // The entry resumes from the stored rows: the last serial is 3 and Received By is filled
        // in again. The document count stays 2, as it comes from the run sheet and not from the
        // receipts.
        EXPECT_EQ(s.lblSerialNoValue.caption(), "3");
        EXPECT_EQ(s.lblDocs.caption(), "2");
        EXPECT_EQ(s.txtReceivedBy.text(), "CLERK");
        driver.focus("txtConsignmentNo");
        // F3 moves from scanning to the received grid, and the hint for deleting takes the place
        // of the one for selecting the grid.
        driver.press(ui::key::F3);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_TRUE(s.lblDelete.visible());
        EXPECT_FALSE(s.lblSelectGrid.visible());
        s.msgGrid.setRow(3);
        // Stops the test before F5 if row 3 is not serial 1, as the checks after it depend on
        // which receipt goes.
        ASSERT_EQ(s.msgGrid.textMatrix(3, 0), "1");
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.messages().back().box.prompt, "Are u Sure to Delete this Record");
        // Deleting serial 1 closes the gap: ABC300 moves from 2 to 1 and ABC400 from 3 to 2, so
        // the serials stay unbroken from 1.
        EXPECT_EQ(Received(), (std::vector<ReceivedRow>{{1, "ABC", 300, "B01", "MISROUTE", "MR"},
                                                        {2, "ABC", 400, "B01", "To Branch", "MR"}}));
        // The deleted receipt leaves one log row, with its date, origin and number and the PC and
        // user; the end check rules out a second.
        db::Recordset log = gMainConnection->query(
            "SELECT EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser FROM tab_Deleted");
        ASSERT_FALSE(log.eof());
        EXPECT_EQ(log.field(0).asDateTime(), kReceivingDay);
        EXPECT_EQ(log.field(1).asText(), "ABC");
        EXPECT_EQ(log.field(2).asInteger(), 100);
        EXPECT_EQ(log.field(3).asText(), "Branch NonDelvy Receiving");
        EXPECT_EQ(log.field(4).asText(), "");
        EXPECT_EQ(log.field(5).asText(), "PC-1");
        EXPECT_EQ(log.field(6).asText(), "OPER1");
        log.moveNext();
        EXPECT_TRUE(log.eof());
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        // The heading and the two receipts left: the grid is filled again after the deletion, with
        // the focus back on the scan box.
        EXPECT_EQ(s.msgGrid.rows(), 3);
    });
}

} // namespace
} // namespace despatchly::testing
