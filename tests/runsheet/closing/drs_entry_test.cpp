// The DRS entry, opened from "DRS Entry (Runsheet Close)": a returned run
// sheet's consignment outcomes and its close.

#include "closing_station.h"

#include "common/shared_state.h"
#include "runsheet/closing/frm_drs_entry.h"
#include "runsheet/entry/box_values.h"
#include "support/form_layout.h"
#include "support/typed_values.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::frmDRSEntry;
using ui::MsgResult;

// ThroughMenu is given this as the menu item's name, so the spelling, double t included, has to
// stay as the menu has it.
constexpr const char* kEntryItem = "mnu_DRS_Enttry";
constexpr const char* kEntryForm = "frmDRSEntry";
// The number half of the code COD1234567890 that the tests scan. The tables hold the two halves in
// separate columns, Origin 'COD' and this number.
constexpr long long kCodNumber = 1234567890;

// The fixture puts a run sheet that is already back into the database, then drives the form by
// keys and clicks and reads the tables afterwards. A test can so compare what the screen shows
// with what was stored. Choose, Reason and Scan are the three steps of an entry and are used in
// that order, since the form wants an admitted run sheet before it takes a reason or a
// consignment.
class DrsEntryTest : public ClosingTest {
protected:
    void SetUp() override {
        ClosingTest::SetUp();
        ReturnWithUndelivered();
    }
    void Through(const std::function<void(frmDRSEntry&)>& body) {
        // A dynamic_cast to a reference throws std::bad_cast when the opened form is of another
        // type, so a wrong menu link fails the test at once instead of handing a null form to the
        // body.
        ThroughMenu(kEntryItem, kEntryForm, "cmdReturn", [&](ui::Form& form) { body(dynamic_cast<frmDRSEntry&>(form)); });
    }
    // New, the date and the run sheet number, then who received the documents.
    void Choose(const std::string& runsheet = "12345") {
        driver.click("cmdNew");
        // New puts the cursor on the date, and this Return moves it on to the run sheet number.
        // Without it the number would be keyed at the date.
        driver.press(ui::key::Return);
        Enter(runsheet);
    }
    // Works only for a run sheet the form admits: Enter types into whichever box has the focus,
    // and that is txtReceivedBy only after an admission.
    void ChooseAndReceive() {
        Choose();
        Enter("RAMESH");
    }
    // A reason picked from its list, a mobile number unless it is delivered.
    void Reason(const std::string& code, const std::string& mobile = "") {
        // Sets the focus itself, so the helper does not depend on where the step before left the
        // cursor.
        driver.focus("txtReasonCode");
        Enter(code);
        // DE and DEL are the two codes after which no mobile number is entered; an Enter here
        // would go to some other box. For other codes an empty mobile still sends the Return, and
        // the line then stores "-", as the scenario checks for 1002.
        if (code != "DE" && code != "DEL")
            Enter(mobile);
    }
    // Return in the consignment box is what writes the entry; there is no separate save step. The
    // reason, mobile and amount therefore have to be in their boxes before this is called.
    void Scan(const std::string& code) {
        driver.focus("txtConsignmentNo");
        Enter(code);
    }
    // Looks a line up by run sheet, origin and number but not by date. A test that puts the same
    // run sheet number on another day should give that line another consignment number, as the
    // close test does with kCodNumber + 1.
    db::Recordset Line(long long number, const std::string& origin = "ZIZ") {
        return Row("SELECT DeliveryStatus, ReasonCode, RCode, COD_AMOUNT, ND_Transfer_Status, BranchCode, "
                   "ReturnPODDate, PODScanTime, Mobile_No, SMS_STATUS, SMS_SENT, DRS_ReceivedBy FROM RunsheetDetails "
                   "WHERE RunsheetNo = ? AND Origin = ? AND ConsignmentNo = ?",
                   {kRunsheet, origin, number});
    }
    // Chosen over the other Reason by its number argument: this one reads what is stored, the one
    // taking a string keys a reason in. A NULL reason comes back as "", which the tests take to
    // mean that the line is still open.
    std::string Reason(long long number, const std::string& origin = "ZIZ") {
        return Line(number, origin).field("ReasonCode").asText();
    }
    long long ScanStatus(const std::string& code) {
        // The scan table holds origin and number joined as one code, "ZIZ1001", unlike
        // RunsheetDetails. The status is 0 as scanned at DRS-IN and 1 once a consignment entry has
        // used the scan.
        return Count("SELECT SCAN_STATUS FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CONSIGNMENTNO = ?", {code});
    }
    // Counts the whole table without a filter, so a test that loops over cases has to empty it
    // between them.
    long long ReturnScans() { return Count("SELECT COUNT(*) FROM tbl_DRS_Entry"); }
    std::vector<std::string> GridColumn(const ui::FlexGrid& grid, int col) {
        std::vector<std::string> cells;
        // Row 0 holds the headings and is skipped. The grid keeps one blank row below the lines,
        // which is why three lines give four cells, the last of them "".
        for (int row = 1; row < grid.rows(); ++row)
            cells.push_back(grid.textMatrix(row, col));
        return cells;
    }
};

// One run sheet goes from admission to close, and each stage rests on the rows the stage before
// wrote, so the order matters. 1001 and 1002 are entered as undelivered one by one, with a refused
// close in between; the second close then marks 1003, the line left over, as delivered.
TEST_F(DrsEntryTest, ScenarioTakesEachUndeliveredOutcomeThenClosesTheRest) {
    Through([&](frmDRSEntry& s) {
        EXPECT_EQ(s.caption(), "Pending Documents Entry.");
        EXPECT_EQ(s.lblHeading.caption(), "Delivery Runsheet Entry - Runsheet wise");
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        // Until New is pressed the form offers neither the close nor the number box. The close
        // becomes available only with an admitted run sheet, as checked again further down.
        EXPECT_FALSE(s.cmdComplete.enabled());
        EXPECT_FALSE(s.txtRunsheetNo.enabled());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        Choose("DZNP12345");  // pasted with the prefix: looked up without it
        EXPECT_EQ(s.txtRunsheetNo.text(), "12345");
        EXPECT_EQ(s.lblAreaCode.caption(), "A01");
        EXPECT_EQ(s.lblStaffCode.caption(), "S01");
        // lblDocs counts the run sheet's lines and stays at 3, while lblNDDocs counts the
        // undelivered ones entered so far and goes from 0 to 1 to 2 as 1001 and 1002 are written.
        EXPECT_EQ(s.lblDocs.caption(), "3");
        EXPECT_EQ(s.lblNDDocs.caption(), "0");
        EXPECT_EQ(GridColumn(s.msgGrid, 1), (std::vector<std::string>{"1", "2", "3", ""}));
        EXPECT_EQ(GridColumn(s.msgGrid, 3), (std::vector<std::string>{"1001", "1002", "1003", ""}));
        EXPECT_EQ(s.msgGrid.textMatrix(0, 4), "Reason Code");
        EXPECT_TRUE(s.cmdComplete.enabled());
        EXPECT_EQ(driver.focusedName(), "txtReceivedBy");

        // Typed in lower case on purpose: the box itself turns it into capitals, and the capitals
        // are what both the return scan and the close store.
        driver.type("ramesh");
        EXPECT_EQ(s.txtReceivedBy.text(), "RAMESH");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtReasonCode");
        driver.type("DL");
        ASSERT_TRUE(s.lstReasonCode.visible());
        // An assertion rather than an expectation, because the next line reads row 0 of the list
        // and needs it to be there.
        ASSERT_EQ(s.lstReasonCode.listCount(), 1);
        // The name is padded to a fixed width: DOOR LOCKED has 11 characters and 29 blanks follow,
        // 40 in all.
        EXPECT_EQ(s.lstReasonCode.list(0), "DL         DOOR LOCKED" + std::string(29, ' '));
        // With the list open, Return takes the listed row: it fills in the name, hides the list
        // and moves on to the mobile box.
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtReasonName.text(), "DOOR LOCKED");
        EXPECT_FALSE(s.lstReasonCode.visible());
        EXPECT_EQ(driver.focusedName(), "txtMobileNo");
        Enter("9876543210");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        Enter("ZIZ1001");

        db::Recordset line = Line(1001);
        EXPECT_EQ(line.field("DeliveryStatus").asText(), "N");
        EXPECT_EQ(line.field("ReasonCode").asText(), "DL");
        EXPECT_EQ(line.field("RCode").asText(), "DL");
        EXPECT_EQ(line.field("COD_AMOUNT").asDouble(), 0);
        EXPECT_EQ(line.field("ND_Transfer_Status").asInteger(), 0);
        EXPECT_EQ(line.field("BranchCode").asText(), "ZNP");
        EXPECT_EQ(line.field("ReturnPODDate").asDateTime(), today);
        // The time comes from a running clock, so only its length is checked: 12 characters, as in
        // hh:mm:ss:mmm.
        EXPECT_EQ(line.field("PODScanTime").asText().size(), 12u);
        EXPECT_EQ(line.field("Mobile_No").asText(), "9876543210");
        EXPECT_EQ(line.field("SMS_STATUS").asInteger(), 1);
        EXPECT_EQ(line.field("SMS_SENT").asInteger(), 0);
        db::Recordset scan = Row("SELECT EntryDate, RunsheetDate, RunsheetNo, Origin, ConsignmentNo, Received_By, "
                                 "TotNoDocs, Reason, DRS_ScanTime FROM tbl_DRS_Entry");
        // Stops the test here if no return scan was written, since the fields below can only be
        // read from a row.
        ASSERT_FALSE(scan.eof());
        EXPECT_EQ(scan.field("EntryDate").asDateTime(), today);
        EXPECT_EQ(scan.field("RunsheetDate").asDateTime(), today);
        EXPECT_EQ(scan.field("RunsheetNo").asInteger(), kRunsheet);
        EXPECT_EQ(scan.field("Origin").asText(), "ZIZ");
        EXPECT_EQ(scan.field("ConsignmentNo").asInteger(), 1001);
        EXPECT_EQ(scan.field("Received_By").asText(), "RAMESH");
        EXPECT_EQ(scan.field("TotNoDocs").asInteger(), 3);
        EXPECT_EQ(scan.field("Reason").asText(), "DL");
        EXPECT_FALSE(scan.field("DRS_ScanTime").isNull());
        // Marking the scan row matters beyond this entry: the close is refused while a scan from
        // DRS-IN is still unmarked, as the next step shows.
        EXPECT_EQ(ScanStatus("ZIZ1001"), 1);
        EXPECT_EQ(Row("SELECT MODIMACHINE FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CONSIGNMENTNO = 'ZIZ1001'")
                      .field(0)
                      .asText(),
                  kPc);
        EXPECT_EQ(s.lblNDDocs.caption(), "1");
        EXPECT_EQ(GridColumn(s.msgGrid, 4), (std::vector<std::string>{"DL", "", "", ""}));
        // After a written entry the cursor returns to the reason, ready for a document with a
        // different outcome.
        EXPECT_EQ(driver.focusedName(), "txtReasonCode");

        // Answers are used up in the order they are queued: Yes goes to the close question and the
        // next one to the refusal that follows it. The refusal comes because ZIZ1002 was scanned
        // as undelivered but has no entry yet.
        driver.answer(MsgResult::Yes);
        Answer();
        driver.click("cmdComplete");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure to Close the Runsheet",
                                                              "Some Non Delivery Documents Found in this Runsheet. "
                                                              "Kindly Close the all Non Delivery Documents"}));
        // The second button of the Yes/No question is No, so a stray Return does not close the run
        // sheet.
        EXPECT_EQ(driver.messages()[0].box.defaultButton, 2);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Question);
        // The refused close must not have filled in anything, so the line it would have marked as
        // delivered is still open.
        EXPECT_EQ(Reason(1003), "");

        // No mobile number this time, to show the other side of the SMS columns.
        Reason("DL");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        Scan("ZIZ1002");
        EXPECT_EQ(Line(1002).field("Mobile_No").asText(), "-");
        EXPECT_EQ(Line(1002).field("SMS_STATUS").asInteger(), 0);
        EXPECT_EQ(s.lblNDDocs.caption(), "2");

        driver.clearMessages();
        driver.answer(MsgResult::Yes);
        driver.click("cmdComplete");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Are You Sure to Close the Runsheet"});
        // The close fills only lines without a reason. 1003 becomes DE with status D and takes the
        // name typed in txtReceivedBy, while its RCode stays NULL, unlike that of a line entered
        // by itself. 1001 keeps its DL.
        line = Line(1003);
        EXPECT_EQ(line.field("ReasonCode").asText(), "DE");
        EXPECT_TRUE(line.field("RCode").isNull());
        EXPECT_EQ(line.field("DeliveryStatus").asText(), "D");
        EXPECT_EQ(line.field("ReturnPODDate").asDateTime(), today);
        EXPECT_EQ(line.field("PODScanTime").asText().size(), 12u);
        EXPECT_EQ(line.field("DRS_ReceivedBy").asText(), "RAMESH");
        EXPECT_EQ(line.field("BranchCode").asText(), "ZNP");
        EXPECT_EQ(Reason(1001), "DL");
        EXPECT_EQ(GridColumn(s.msgGrid, 4), (std::vector<std::string>{"DL", "DL", "DE", ""}));
        EXPECT_FALSE(s.cmdComplete.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");

        driver.clearMessages();
        // A closed run sheet is refused in the same words as one that does not exist, and the
        // number box is emptied.
        Answer();
        Choose();
        ASSERT_EQ(driver.prompts(),
                  std::vector<std::string>{"This Runsheet No. is not Exist! Or Closed. Enter Correct Runsheet No."});
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(s.txtRunsheetNo.text(), "");
    });
}

TEST_F(DrsEntryTest, ARunsheetIsAdmittedOnlyBackOpenAndOfTheUsersBranchOrMapping) {
    AddRunsheet(12346, "ZNP", "A01", {2001});   // out, not back
    AddRunsheet(12347, "ZNP", "A01", {3001});   // no times
    AddRunsheet(12348, "MAA", "M01", {4001});   // another branch
    AddRunsheet(12349, "MAA", "M02", {5001});   // another branch, area mapped to ZNP
    RecordOut(12346);
    // Both get an out and an in time, so that nothing but the branch can decide between them:
    // 12348 is refused, and 12349 is admitted through the mapping row added below.
    for (long long runsheet : {12348LL, 12349LL}) {
        RecordOut(runsheet);
        RecordIn(runsheet, 0);
    }
    gMainConnection->execute(
        "INSERT INTO Run_AutoDelivery_DRS_Mapping (BranchCode, AreaCode, DRSBranch) VALUES ('MAA', 'M02', 'ZNP')");
    const std::string closed = "This Runsheet No. is not Exist! Or Closed. Enter Correct Runsheet No.";
    // An empty prompt stands for an admitted run sheet, and area is then the caption expected. A
    // refusal must leave the area blank, so that no details of a refused run sheet stay on screen.
    struct Case {
        const char* typed;
        std::string prompt;
        const char* area;
    };
    // The cases differ in what blocks them: number zero, an in time missing, both times missing, a
    // foreign branch. The last two are admitted; 1234501 has to show A01, the area of run sheet
    // 12345.
    const Case cases[] = {
        {"0", "Enter Runsheet No", ""},
        {"12346", "DRS In Time Entry is Not Found. Enter DRS IN Time.", ""},
        {"12347", "DRS Out/In Time Entry is Not Found. Enter DRS OUT/IN Time.", ""},
        {"12348", closed, ""},
        {"12349", "", "M02"},
        {"1234501", "", "A01"},  // a barcode DRS number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        driver.clearMessages();
        // The form is opened afresh for each case, so a refused number cannot affect the case
        // after it.
        Through([&](frmDRSEntry& s) {
            Answer(c.prompt.empty() ? 0 : 1);
            Choose(c.typed);
            EXPECT_EQ(driver.prompts(), c.prompt.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.prompt});
            EXPECT_EQ(s.lblAreaCode.caption(), c.area);
            // Admission moves the cursor on to the receiver's name; a refusal keeps it at the
            // number for another try.
            EXPECT_EQ(driver.focusedName(), c.prompt.empty() ? "txtReceivedBy" : "txtRunsheetNo");
        });
    }
}

// What one consignment entry writes: its line's reason and status, a return
// scan row and the scan row marked, or nothing at all.
TEST_F(DrsEntryTest, EachConsignmentEntryWritesWhatItsChecksAllow) {
    AddRunsheet(12350, "ZNP", "A01", {});
    // The COD line starts with an amount of 500 and a mobile number of its own. The amount typed
    // later is 450, so the stored value shows whether the entry replaced it.
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, Mobile_No, COD_AMOUNT, "
        "RunsheetPrintStatus, BranchCode) VALUES (?, ?, 'COD', ?, 4, '9123456780', 500, 1, 'ZNP')",
        {kRunsheet, today, kCodNumber});
    const std::string zero = "You have Entered Zero Documents in DRS InTime Scanning. Kindly Check the Reason Code";
    const std::string more =
        "Non Delivery Documents is Greater than DRS InTime Entry Count. Kindly check the Reason/Consignment No";
    const std::string cod = "COD1234567890";
    // One row holds the state before (category, scanned, alreadyDl), what is keyed (reason,
    // mobile, amount, code), the dialogs in their order, and the state after. returnScans is 1
    // when the entry was written and 0 when it was refused.
    struct Case {
        const char* name;
        const char* category;
        int scanned;                        // TOT_NDOCS at DRS-IN
        std::vector<long long> alreadyDl;   // lines given DL before
        const char* reason;
        const char* mobile;
        const char* amount;
        std::string code;
        std::vector<MsgResult> answers;
        std::vector<std::string> prompts;
        long long line;                     // the line looked at afterwards
        const char* origin;
        const char* reasonAfter;
        const char* statusAfter;
        long long returnScans;
    };
    // The scan count limits undelivered lines. With 2 scanned and 1002 already DL, 1001 is the
    // second and passes; with 1002 and 1003 already DL it would be the third and is refused. With
    // 1001 and 1002 already DL, entering 1001 again keeps the total at 2 and passes. DE is not
    // held to the count, nor is an Administrator, but a Super Administrator is. Malformed codes
    // are dropped without a prompt.
    const Case cases[] = {
        {"a letter in the number", "Operator", 2, {}, "DL", "", "", "ZIZ10A1", {}, {}, 1001, "ZIZ", "", "D", 0},
        {"no origin", "Operator", 2, {}, "DL", "", "", "1001", {}, {}, 1001, "ZIZ", "", "D", 0},
        {"15 digits", "Operator", 2, {}, "DL", "", "", "ZIZ100000000000001", {}, {}, 1001, "ZIZ", "", "D", 0},
        {"not on the run sheet", "Operator", 2, {}, "DL", "", "", "ZIZ7777", {MsgResult::Ok},
         {"This Consignment is Not Found"}, 1001, "ZIZ", "", "D", 0},
        {"a short mobile, refused in its box", "Operator", 2, {}, "DL", "98765", "", "ZIZ1001", {MsgResult::Ok},
         {"Enter 10 Digits Mobile No."}, 1001, "ZIZ", "DL", "N", 1},
        {"none scanned at DRS-IN", "Operator", 0, {}, "DL", "", "", "ZIZ1001", {MsgResult::Ok}, {zero}, 1001,
         "ZIZ", "", "D", 0},
        {"delivered needs no scan count", "Operator", 0, {}, "DE", "", "", "ZIZ1001", {}, {}, 1001, "ZIZ", "DE",
         "D", 1},
        {"the second of two scanned", "Operator", 2, {1002}, "DL", "", "", "ZIZ1001", {}, {}, 1001, "ZIZ", "DL",
         "N", 1},
        {"a third of two scanned", "Operator", 2, {1002, 1003}, "DL", "", "", "ZIZ1001", {MsgResult::Ok}, {more},
         1001, "ZIZ", "", "D", 0},
        {"one already undelivered again", "Operator", 2, {1001, 1002}, "DEL", "", "", "ZIZ1001", {}, {}, 1001,
         "ZIZ", "DEL", "N", 1},
        {"an Administrator past the count", "Administrator", 0, {}, "DL", "", "", "ZIZ1001", {}, {}, 1001, "ZIZ",
         "DL", "N", 1},
        {"a Super Administrator held to it", "Super Administrator", 0, {}, "DL", "", "", "ZIZ1001", {MsgResult::Ok},
         {zero}, 1001, "ZIZ", "", "D", 0},
        {"COD delivered without amount", "Operator", 2, {}, "DE", "", "", cod, {MsgResult::Ok}, {"Enter COD Amount"},
         kCodNumber, "COD", "", "D", 0},
        {"COD delivered with amount", "Operator", 2, {}, "DE", "", "450", cod, {MsgResult::Yes},
         {"Do You Want to Update (DE - DELIVERED) Reason"}, kCodNumber, "COD", "DE", "D", 1},
        {"COD delivered, answered No", "Operator", 2, {}, "DE", "", "450", cod, {MsgResult::No},
         {"Do You Want to Update (DE - DELIVERED) Reason"}, kCodNumber, "COD", "", "D", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each begins by reopening the lines. The blanket update
        // comes first, because it also wipes the COD line's mobile number and amount, which the
        // next statement puts back. It sets status D, which is why a refused case expects D beside
        // an empty reason.
        gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = NULL, RCode = NULL, DeliveryStatus = 'D', "
                                 "COD_AMOUNT = 0, Mobile_No = NULL");
        gMainConnection->execute("UPDATE RunsheetDetails SET Mobile_No = '9123456780', COD_AMOUNT = 500 "
                                 "WHERE Origin = 'COD'");
        // Has to follow the reset above, which would otherwise clear these reasons again.
        for (long long number : c.alreadyDl)
            gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DL', DeliveryStatus = 'N' "
                                     "WHERE ConsignmentNo = ?", {number});
        gMainConnection->execute("UPDATE TBL_DRS_TIME_DETAILS SET TOT_NDOCS = ?", {c.scanned});
        gMainConnection->execute("DELETE FROM tbl_DRS_Entry");
        gMainConnection->execute("UPDATE tbl_DRS_TIME_NON_DELVY_CONNO SET SCAN_STATUS = 0");
        // DEL is added only when missing, so repeated passes of the loop do not insert it twice.
        gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) SELECT 'DEL', 'DELAYED' "
                                 "WHERE NOT EXISTS (SELECT 1 FROM Run_ReasonMaster WHERE ReasonCode = 'DEL')");
        common::gUserCategory = c.category;
        driver.clearMessages();
        Through([&](frmDRSEntry& s) {
            // The answers are queued before the first key, since a dialog can open during any of
            // the steps below. The check for zero pending answers then shows that each of them was
            // really asked for.
            for (MsgResult answer : c.answers)
                driver.answer(answer);
            ChooseAndReceive();
            Reason(c.reason, c.mobile);
            if (*c.amount) {
                driver.focus("txtCODAmt");
                driver.type(c.amount);
            }
            Scan(c.code);
            EXPECT_EQ(driver.pendingAnswers(), 0u);
            EXPECT_EQ(driver.prompts(), c.prompts);
            db::Recordset line = Line(c.line, c.origin);
            EXPECT_EQ(line.field("ReasonCode").asText(), c.reasonAfter);
            EXPECT_EQ(line.field("DeliveryStatus").asText(), c.statusAfter);
            EXPECT_EQ(ReturnScans(), c.returnScans);
            // A written entry marks its own scan row, a refused one none.
            EXPECT_EQ(ScanStatus("ZIZ1001"), c.returnScans == 1 && c.code == "ZIZ1001" ? 1 : 0);
            // 1002 is given its DL by SQL in some cases, not through the form, so its scan row
            // must stay unmarked throughout.
            EXPECT_EQ(ScanStatus("ZIZ1002"), 0);
            // The typed 450 replaces the stored 500, while the line's own mobile number survives a
            // delivery for which none is entered.
            if (std::string(c.name) == "COD delivered with amount") {
                EXPECT_EQ(line.field("COD_AMOUNT").asDouble(), 450);
                EXPECT_EQ(line.field("Mobile_No").asText(), "9123456780");
            }
            (void)s;
        });
    }
}

// A COD amount past what the amount column keeps is refused at its box, at
// Enter there and at the scan, and nothing is written; the largest it keeps
// is stored as typed.
TEST_F(DrsEntryTest, ACodAmountBeyondItsColumnIsRefusedAtTheBox) {
    AddRunsheet(12350, "ZNP", "A01", {});
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, Mobile_No, COD_AMOUNT, "
        "RunsheetPrintStatus, BranchCode) VALUES (?, ?, 'COD', ?, 4, '9123456780', 500, 1, 'ZNP')",
        {kRunsheet, today, kCodNumber});
    const std::string tooLarge = "COD Amount is too large: enter at most 10 digits before the point";
    const std::string cod = "COD1234567890";
    struct Case {
        std::string amount;
        Keyed way;
        bool atScan;  // left by the scan, not by Enter in the box
    };
    // Both amounts have more than ten digits before the point: 10000000000 is the first whole
    // number past the limit with its 11 digits, and the other has 20. Each is tried typed and
    // pasted, confirmed in the box and left for the scan, which makes eight cases.
    std::vector<Case> cases;
    for (const Keyed way : {Keyed::Typed, Keyed::Pasted})
        for (const char* amount : {"10000000000", "99999999999999999999"})
            for (const bool atScan : {false, true}) cases.push_back({amount, way, atScan});
    // In exponent form the text is only five characters long yet stands for a huge number. It is
    // still a finite double, so neither a length check nor a test for infinity would stop it.
    cases.push_back({"1e308", Keyed::Pasted, false});
    cases.push_back({"1e308", Keyed::Pasted, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount + " " + KeyedName(c.way) + (c.atScan ? " at the scan" : " at Enter"));
        driver.clearMessages();
        Through([&](frmDRSEntry& s) {
            ChooseAndReceive();
            Reason("DE");
            driver.answerDefault();
            // For the scan cases the amount is put into the box without Return, so it is still
            // unconfirmed when the consignment is scanned. KeyIntoBox covers the other way, where
            // the box is confirmed first.
            if (c.atScan) {
                driver.focus("txtCODAmt");
                if (c.way == Keyed::Typed) {
                    driver.type(c.amount);
                } else {
                    app.setClipboardText(c.amount);
                    driver.pressCtrl('V');
                }
                Scan(cod);
            } else {
                KeyIntoBox(driver, "txtCODAmt", c.amount, c.way);
            }
            // Exactly one prompt: the refusal must not be repeated, nor be followed by the
            // question about updating to delivered. The cursor goes back to the amount even when
            // the scan had already left it.
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{tooLarge});
            EXPECT_EQ(driver.focusedName(), "txtCODAmt");
            EXPECT_EQ(runsheet::BoxNumber(s.txtCODAmt.text()), 0) << "emptied: " << s.txtCODAmt.text();
            db::Recordset line = Line(kCodNumber, "COD");
            // The 500.00 from the start is still there, so the refused amount reached neither the
            // line nor the return scans.
            EXPECT_EQ(line.field("COD_AMOUNT").asDecimal(2).toString(), "500.00");
            EXPECT_TRUE(line.field("ReasonCode").isNull() || line.field("ReasonCode").asText().empty());
            EXPECT_EQ(ReturnScans(), 0);
        });
    }
    for (const Keyed way : {Keyed::Typed, Keyed::Pasted}) {
        SCOPED_TRACE(std::string("the largest, ") + KeyedName(way));
        // The typed pass leaves the line delivered with the largest amount. Reopening it at 500
        // makes the pasted pass prove its own write rather than find the earlier one.
        gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = NULL, DeliveryStatus = 'D', COD_AMOUNT = 500 "
                                 "WHERE Origin = 'COD'");
        gMainConnection->execute("DELETE FROM tbl_DRS_Entry");
        driver.clearMessages();
        Through([&](frmDRSEntry&) {
            ChooseAndReceive();
            Reason("DE");
            // Ten digits before the point and two after it, the largest amount the limit lets
            // through. It is compared as a decimal with two places, so a rounding in the last cent
            // would show.
            KeyIntoBox(driver, "txtCODAmt", "9999999999.99", way);
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            driver.answer(MsgResult::Yes);
            Scan(cod);
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Do You Want to Update (DE - DELIVERED) Reason"});
            EXPECT_EQ(Line(kCodNumber, "COD").field("COD_AMOUNT").asDecimal(2).toString(), "9999999999.99");
        });
    }
}

// An edit through F2 writes the reason to the line but adds no return scan and leaves the scan row
// unmarked. Only when the same code is entered again in the ordinary way do both follow.
TEST_F(DrsEntryTest, AnF2EditRewritesTheLineAndALaterEntryMarksItsScan) {
    Through([&](frmDRSEntry& s) {
        ChooseAndReceive();
        Reason("DL");
        driver.press(ui::key::F3);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        // F3 lands on the last of the three lines, so two steps up reach row 1, which holds 1001.
        EXPECT_EQ(s.msgGrid.row(), 3);
        EXPECT_TRUE(s.lblEdit.visible());
        driver.press(ui::key::Up);
        driver.press(ui::key::Up);
        driver.press(ui::key::F2);
        EXPECT_EQ(s.txtConsignmentNo.text(), "ZIZ1001");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        driver.press(ui::key::Return);
        EXPECT_EQ(Reason(1001), "DL");
        EXPECT_EQ(ReturnScans(), 0);
        EXPECT_EQ(ScanStatus("ZIZ1001"), 0);
        EXPECT_EQ(s.lblNDDocs.caption(), "1");
        // The reason stays in its box after an edit and the cursor stays at the consignment, so
        // the code entered next is written with DL without choosing it again.
        EXPECT_EQ(s.txtReasonCode.text(), "DL");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        Enter("ZIZ1001");
        EXPECT_EQ(ReturnScans(), 1);
        EXPECT_EQ(ScanStatus("ZIZ1001"), 1);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
    });
}

TEST_F(DrsEntryTest, TheCloseIsRefusedByAnOpenCodLineOrScanButNotByACancelledScan) {
    // With the scans cancelled, the undelivered documents no longer hold up the close, and the COD
    // line added next is the only thing left that can.
    gMainConnection->execute("UPDATE tbl_DRS_TIME_NON_DELVY_CONNO SET CANCELSTATUS = 1");
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, RunsheetPrintStatus) "
        "VALUES (?, ?, 'COD', ?, 4, 1)",
        {kRunsheet, today, kCodNumber});
    // Open COD lines that are not this run sheet's: another run sheet of the
    // day, the same number the day before.
    const db::DateTime dayBefore = runsheet::FromLocal(runsheet::ToLocal(today) - std::chrono::days{1});
    // The prompt expected below counts 1 COD document. If the check ignored the run sheet number
    // or the date, these lines would raise that count.
    for (const auto& [runsheetNo, day] : {std::pair{kRunsheet + 1, today}, std::pair{kRunsheet, dayBefore}})
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "SerialNo, RunsheetPrintStatus) VALUES (?, ?, 'COD', ?, 1, 1)",
                                 {runsheetNo, day, kCodNumber + 1});
    Through([&](frmDRSEntry& s) {
        ChooseAndReceive();
        driver.answer(MsgResult::Yes);
        Answer();
        driver.click("cmdComplete");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure to Close the Runsheet",
                                                              "1 COD Documents in this Runsheet. Kindly Close the COD "
                                                              "Consignments One By One."}));
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_EQ(Reason(1001), "");
        // Limited to this run sheet and day, so the two other COD lines stay open while the close
        // below goes through.
        gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DE' WHERE Origin = 'COD' AND "
                                 "RunsheetNo = ? AND RunsheetDate = ?",
                                 {kRunsheet, today});
        driver.clearMessages();
        driver.answer(MsgResult::Yes);
        driver.click("cmdComplete");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Are You Sure to Close the Runsheet"});
        EXPECT_EQ(Reason(1001), "DE");
        EXPECT_FALSE(s.cmdComplete.enabled());
    });
}

TEST_F(DrsEntryTest, ANumberTypedOverTheAdmittedOneClosesNothing) {
    // A second open run sheet whose lines must stay untouched too; the count at the end looks for
    // DE across all run sheets.
    AddRunsheet(12346, "ZNP", "A01", {2001});
    Through([&](frmDRSEntry& s) {
        ChooseAndReceive();
        driver.focus("txtRunsheetNo");
        driver.type("6");  // the box now reads 123456
        // One answer for the close and one for the scan. Both compare the box with the admitted
        // number and ask for the number again, instead of acting on run sheet 12345, which was
        // admitted before.
        Answer(2);
        driver.click("cmdComplete");
        Scan("ZIZ1001");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Enter Runsheet No", "Enter Runsheet No"}));
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        EXPECT_EQ(Reason(1001), "");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ReasonCode = 'DE'"), 0);
        (void)s;
    });
}

// Answering No does more than cancel: the form is cleared and stands as it does after New, with
// the cursor on the date. Keying in 12345 once more is admitted, which shows that the run sheet is
// still open.
TEST_F(DrsEntryTest, NoToTheCloseQuestionLeavesTheLinesOpenAndStartsANewEntry) {
    Through([&](frmDRSEntry& s) {
        ChooseAndReceive();
        driver.answer(MsgResult::No);
        driver.click("cmdComplete");
        EXPECT_EQ(Reason(1003), "");
        EXPECT_EQ(s.txtRunsheetNo.text(), "");
        EXPECT_FALSE(s.cmdNew.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.press(ui::key::Return);
        Enter("12345");
        EXPECT_EQ(driver.focusedName(), "txtReceivedBy");
    });
}

// In an SQL LIKE pattern an underscore matches any one character, so D_ used as a pattern would
// list DAX, DL and others beside D_X. A single row in the list shows that the typed text is
// matched as it stands; the bracket rows check the same for [.
TEST_F(DrsEntryTest, TheReasonListTakesTheTypedBeginningLiterally) {
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('D_X', 'ODD ONE'), "
                             "('DAX', 'OTHER'), ('[A]', 'BRACKETS'), ('BA', 'NO BRACKETS')");
    Through([&](frmDRSEntry& s) {
        ChooseAndReceive();
        driver.type("D_");
        ASSERT_EQ(s.lstReasonCode.listCount(), 1);
        EXPECT_EQ(s.lstReasonCode.list(0).substr(0, 3), "D_X");
        // Two Backs remove the two typed characters, so the next text starts from an empty box.
        driver.press(ui::key::Back);
        driver.press(ui::key::Back);
        driver.type("[A");
        ASSERT_EQ(s.lstReasonCode.listCount(), 1);
        EXPECT_EQ(s.lstReasonCode.list(0).substr(0, 3), "[A]");
        driver.press(ui::key::Back);
        driver.press(ui::key::Back);
        driver.type("ZZ");
        EXPECT_EQ(s.lstReasonCode.listCount(), 0);
        // Return with nothing listed must not accept the unknown code: the box is emptied and
        // keeps the cursor.
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtReasonCode.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtReasonCode");
    });
}

TEST_F(DrsEntryTest, AtTheMainOfficeTheDateIsKeptInTheWorkingMonth) {
    common::gMainOffice = true;
    // The working month is read from this name: DEC24 gives December 2024, so 31 January 2025 is
    // moved back to 31 December 2024. Both globals are set before the form is opened.
    common::gMonthDatabase = "ZNPDEC24";
    Through([&](frmDRSEntry& s) {
        driver.click("cmdNew");
        driver.setDate("dtpRunsheetDate", std::chrono::local_days{std::chrono::year{2025} / 1 / 31});
        // The first Return only corrects the date and stays on it, so the user sees the change.
        // The second accepts it, locks the date and moves on to the run sheet number.
        driver.press(ui::key::Return);
        EXPECT_EQ(runsheet::FromLocal(s.dtpRunsheetDate.value()).dateOnly(), db::DateTime::date(2024, 12, 31));
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.press(ui::key::Return);
        EXPECT_FALSE(s.dtpRunsheetDate.enabled());
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
    });
}

} // namespace
} // namespace despatchly::testing
