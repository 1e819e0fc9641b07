// The scanner manual run sheet: its menu items, the typed number, the
// checks of a scan with their outcomes, the delivery status update and the
// save that registers the number.

#include "manual_station.h"

#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "support/form_layout.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

// Counts a number's lines whatever their date or print status, so it covers unsaved lines as well
// as saved ones.
constexpr const char* kLines = "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ?";

// Spells a date as the expected message shows it. The screen uses two forms: 3 January 2025 is
// 03-Jan-2025 with dd-MMM-yyyy and 2025-01-03 with yyyy-MM-dd.
std::string Day(const db::DateTime& date, const char* format) {
    return ui::formatDateTime(runsheet::ToLocal(date), format);
}

// Goes through the local clock type to add 24 hours and then drops the time of day, so 2025-01-03
// gives 2025-01-04 and month ends need no handling here.
db::DateTime NextDay(const db::DateTime& day) {
    return runsheet::FromLocal(runsheet::ToLocal(day) + std::chrono::hours(24)).dateOnly();
}

TEST_F(ManualRunsheetTest, BothMenuItemsOpenTheScreenInTheirLoad) {
    // Only the first element names std::pair; the loop's element type is deduced from it, and the
    // second braces are converted to that type.
    for (const auto& [item, load] : {std::pair{"mnuScannerManualRunsheet", 1}, {"mnuScannerManualRunsheet2nd", 2}}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(FromMenu(item, "frmScannerManualRunSheet", [&](ui::Form& form) {
            // The cast depends on the form name passed to FromMenu: the script runs only for the
            // form shown under that name.
            auto& screen = static_cast<runsheet::frmScannerManualRunSheet&>(form);
            EXPECT_EQ(form.caption(), "Scanner Manual RunSheet");
            EXPECT_EQ(screen.lblTitle.caption(), "Scanner Manual RunSheet");
            EXPECT_EQ(driver.focusedName(), "cmdNew");
            EXPECT_EQ(common::gLoadNo, load);
            EXPECT_EQ(common::gRunsheetMode, "Manual");
            ASSERT_EQ(screen.cboBranchCode.listCount(), 1);
            EXPECT_EQ(screen.cboBranchCode.text(), "ZNP");
            EXPECT_EQ(screen.cboReason.listCount(), 4);
            // An index of -1 means no reason is chosen yet, so the operator has to pick one.
            EXPECT_EQ(screen.cboReason.listIndex(), -1);
            EXPECT_FALSE(screen.txtRunSheetNoValue.enabled());
            EXPECT_FALSE(screen.Frame1.visible());
            // Comparing with an empty list, instead of checking a flag, makes a failure print the
            // layout faults found.
            EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
        }));
    }
}

// Follows one number through its whole life: first line, repeated scan, refused exits, save, and a
// refusal on another day. The steps build on each other, so their order matters.
TEST_F(ManualRunsheetTest, ANewNumberTakesItsLinesAndTheSaveRegistersIt) {
    Open();
    EnterNumber("4711");
    WalkHeader("DE");
    EXPECT_EQ(screen().lblAreaNameValue.caption(), "MG ROAD");
    // The code is typed in small letters; the grid row expected below shows that the origin is
    // kept as ZNP.
    Scan("znp1234567");
    db::Recordset line = gMainConnection->query(
        "SELECT RunsheetNo, Bar_RSNo, ReasonCode, RCode, BranchCode, RunsheetMode, RunsheetPrintStatus, EntryTime, "
        "SerialNo, GroupNo, DeliveryStatus, Weight, AreaCode, StaffCode, LoadDetails, RunsheetDate "
        "FROM RunsheetDetails");
    ASSERT_EQ(line.recordCount(), 1u);
    EXPECT_EQ(line["RunsheetNo"].asInteger(), 4711);
    EXPECT_EQ(line["Bar_RSNo"].asInteger(), 4711);
    EXPECT_EQ(line["ReasonCode"].asText(), "DE");
    EXPECT_EQ(line["RCode"].asText(), "DE");
    EXPECT_EQ(line["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(line["RunsheetMode"].asText(), "Manual");
    // The line is stored at once with print status 0, which marks it as not yet saved. The save
    // further down turns it to 1.
    EXPECT_EQ(line["RunsheetPrintStatus"].asInteger(), 0);
    // The time comes from the clock, so only its length can be checked.
    EXPECT_EQ(line["EntryTime"].asText().size(), 8u);
    EXPECT_EQ(line["SerialNo"].asInteger(), 1);
    EXPECT_EQ(line["GroupNo"].asInteger(), 1);
    EXPECT_EQ(line["DeliveryStatus"].asText(), "D");
    // No weight was typed, so the operator's default of 0.25 is stored, compared here at three
    // decimals.
    EXPECT_EQ(line["Weight"].asDecimal(3).toString(), "0.250");
    EXPECT_EQ(line["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(line["RunsheetDate"].asDateTime().dateOnly(), SheetDate());
    // Grid columns count from 1 and this array from 0, so column 3, the consignment number, is
    // compared with row[2].
    const std::string row[] = {"1", "ZNP", "1234567", "0.250", "DE"};
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(screen().msgGrid.textMatrix(1, col), row[col - 1]) << col;
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "1");

    driver.answerDefault();
    // The same consignment again is refused with the serial of the line that holds it, and the
    // count stays at 1.
    Scan("ZNP1234567");
    EXPECT_EQ(driver.prompts().back(), "This Consignment No. is Already Exist in Same Runsheet. Serial No.: 1 Page No.");
    EXPECT_EQ(Count(kLines, {4711}), 1);

    // Exit refuses while the number is unsaved, and so does the window's close box.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        // The prompts gathered so far are counted first, so each way out has to add exactly one
        // message; otherwise the text left by the first pass could satisfy the second.
        const std::size_t told = driver.prompts().size();
        driver.answerDefault();
        if (closeBox) screen().userClose();
        else driver.click("cmdReturn");
        ASSERT_EQ(driver.prompts().size(), told + 1);
        EXPECT_EQ(driver.prompts().back(), "Runsheet is Not Saved. Kindly Complete the Save Process!");
        EXPECT_TRUE(screen().isLoaded());
        EXPECT_EQ(Focused(), "txtContact");
        // The refusal moved the focus to the contact box. It is put back so that the second pass
        // has to move it again.
        driver.focus("txtConsignmentNo");
    }

    // Esc leaves the entry; New then refuses while the number is unsaved
    // and opens the contact frame.
    driver.press(ui::key::Escape);
    EXPECT_FALSE(screen().txtConsignmentNo.enabled());
    driver.answerDefault();
    driver.click("cmdNew");
    EXPECT_EQ(driver.prompts().back(), "Runsheet is Not Saved. Kindly Complete the Save Process!");
    EXPECT_TRUE(screen().fraContact.visible());
    EXPECT_EQ(Focused(), "txtContact");
    EXPECT_EQ(screen().txtContact.text(), "");
    // The contact name is typed in small letters and stored as RAMU. Enter on the name leads to
    // the number, and Enter on the number saves.
    driver.type("ramu");
    driver.press(ui::key::Return);
    driver.type("9876543210");
    driver.press(ui::key::Return);

    // The header row exists only through the save, since until then the screen treated the number
    // as unsaved.
    db::Recordset header = gMainConnection->query(
        "SELECT RunsheetDate, AreaCode, StaffCode, RunsheetMode, DocumentsCount, LoadDetails, BranchCode, "
        "CreateUser, MachineId, Contact_Name, Contact_No FROM RunsheetMaster WHERE RunsheetNo = 4711");
    ASSERT_EQ(header.recordCount(), 1u);
    EXPECT_EQ(header["RunsheetDate"].asDateTime().dateOnly(), SheetDate());
    EXPECT_EQ(header["AreaCode"].asText(), "MGR");
    EXPECT_EQ(header["StaffCode"].asText(), "RAMU");
    EXPECT_EQ(header["RunsheetMode"].asText(), "Manual");
    // The refused repeat of the scan left no line, so the header counts one document.
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 1);
    EXPECT_EQ(header["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(header["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(header["CreateUser"].asText(), "RAVI");
    EXPECT_EQ(header["MachineId"].asText(), "PC-1");
    EXPECT_EQ(header["Contact_Name"].asText(), "RAMU");
    EXPECT_EQ(header["Contact_No"].asText(), "9876543210");
    EXPECT_EQ(Count("SELECT RunsheetPrintStatus FROM RunsheetDetails WHERE RunsheetNo = 4711"), 1);
    EXPECT_TRUE(screen().cmdNew.enabled());
    EXPECT_EQ(Focused(), "cmdNew");
    EXPECT_FALSE(screen().txtConsignmentNo.enabled());

    // The saved number lets New go on; on the next day it is refused.
    driver.click("cmdNew");
    ASSERT_EQ(Focused(), "dtpRunSheetDateValue");
    // The number is now registered for the sheet's own date, so asking for it one day later has to
    // be refused.
    driver.setDate("dtpRunSheetDateValue", runsheet::ToLocal(NextDay(SheetDate())));
    driver.press(ui::key::Return);
    driver.type("4711");
    driver.answerDefault();
    driver.press(ui::key::Return);
    // The message is expected to name the date the number was saved on, not the date now in the
    // box, so the expected text is built from the header.
    const db::DateTime saved = header["RunsheetDate"].asDateTime().dateOnly();
    EXPECT_EQ(driver.prompts().back(), "Already Exists for RunSheetNo 4711 On Date " + Day(saved, "dd-MMM-yyyy"));
    EXPECT_EQ(screen().txtRunSheetNoValue.text(), "");
    EXPECT_EQ(Focused(), "txtRunSheetNoValue");
}

// Sets up one number for each state a typed number can be in, and then types them on one open
// screen. The refusals run first; reopening, dropping and resuming follow because they change the
// data or leave the number box.
TEST_F(ManualRunsheetTest, TheTypedNumberIsNewRefusedReopenedResumedOrDropped) {
    const db::DateTime today = Today();
    // Only 300 and 301 get a header. 300 was saved in manual mode and can be reopened, while 301
    // belongs to the scanner mode and can't be used here.
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode) VALUES "
          "(300, ?, 'FRT', 'SOMU', 'Manual'), (301, ?, 'MGR', 'RAMU', 'Scanner')",
          {today, today});
    AddSavedLine(300, today, "ZNP", 30001, "DE");
    AddSavedLine(300, today, "ZNP", 30002, "NC");
    AddSavedLine(302, today, "BLR", 30201, "");
    // Print status 0 without a header makes 302 an unfinished sheet, for which the screen asks
    // about going on and then about deleting.
    Month("UPDATE RunsheetDetails SET RunsheetPrintStatus = 0, SerialNo = 2, AreaCode = 'MGR', StaffCode = 'RAMU' "
          "WHERE RunsheetNo = 302");
    // 303 has no header, so its foreign mode can be known only from the line. The refusal is
    // worded the same as for 301.
    AddSavedLine(303, today, "BLR", 30301, "", "Scanner");
    AddSavedLine(304, today, "BLR", 30401, "");
    Month("UPDATE RunsheetDetails SET RunsheetPrintStatus = 0, AreaCode = 'MGR', StaffCode = 'RAMU' "
          "WHERE RunsheetNo = 304");
    Open();
    driver.click("cmdNew");
    driver.press(ui::key::Return);

    // Each case holds the answers to queue, the prompts expected in order, and where the focus and
    // the box end up. "  #12a" loses its blanks and the # and goes on as a new number, while "0"
    // counts as no number. No on saved 300 ends the matter, but No on unfinished 302 brings the
    // second question about deleting.
    struct Case {
        const char* typed;
        std::vector<MsgResult> answers;
        std::vector<std::string> prompts;
        const char* focus;
        const char* numberBox;
    } cases[] = {
        {"  #12a", {}, {}, "txtAreaCode", "12a"},
        {"0", {MsgResult::Ok}, {"Enter Runsheet No."}, "txtRunSheetNoValue", ""},
        {"301", {MsgResult::Ok}, {"Already Exist RunsheetNo301 On Date " + Day(today, "dd-MMM-yyyy") +
                                   " Other than Manual Mode "}, "txtRunSheetNoValue", ""},
        {"303", {MsgResult::Ok}, {"Already Exist RunsheetNo303 On Date " + Day(today, "dd-MMM-yyyy") +
                                   " Other than Manual Mode "}, "txtRunSheetNoValue", ""},
        {"300", {MsgResult::No}, {"There Are Some Documents, Do you want to continue with it ?"}, "txtRunSheetNoValue",
         ""},
        {"302", {MsgResult::No, MsgResult::No},
         {"There Are Some Documents, Do you want to continue with it ?",
          "Are You Sure To Delete All Documents For RunSheet No: 302"}, "txtRunSheetNoValue", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Messages are cleared for each case because the whole list of prompts is compared, not
        // only the last one.
        driver.clearMessages();
        driver.focus("txtRunSheetNoValue");
        screen().txtRunSheetNoValue.setText(c.typed);
        // Answers are queued before Enter, since the questions come up while that key is being
        // handled.
        for (MsgResult answer : c.answers)
            driver.answer(answer);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), c.prompts);
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(screen().txtRunSheetNoValue.text(), c.numberBox);
    }
    // No to both questions must leave the stored line alone.
    EXPECT_EQ(Count(kLines, {302}), 1);

    // A saved run sheet reopened: its header locked, its lines listed, the
    // next line numbered after them.
    driver.focus("txtRunSheetNoValue");
    screen().txtRunSheetNoValue.setText("300");
    // Yes to the same question that was refused in the table above now opens the sheet.
    driver.answer(MsgResult::Yes);
    driver.press(ui::key::Return);
    EXPECT_EQ(Focused(), "txtConsignmentNo");
    EXPECT_EQ(screen().txtAreaCode.text(), "FRT");
    EXPECT_EQ(screen().lblAreaNameValue.caption(), "FORT");
    EXPECT_FALSE(screen().txtStaffCode.enabled());
    EXPECT_FALSE(screen().txtRunSheetNoValue.enabled());
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "2");
    EXPECT_EQ(screen().msgGrid.rows(), 5);  // the lines and two empty rows
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 3), "30002");
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 5), "");
    // Reopening skips the header boxes and goes straight to the consignment box, so a reason is
    // picked by hand before the scan.
    driver.focus("cboReason");
    PickReason("NC");
    driver.press(ui::key::Return);
    Scan("ZNP30003");
    // Two lines are stored already, so the next serial is 3.
    EXPECT_EQ(Count("SELECT SerialNo FROM RunsheetDetails WHERE ConsignmentNo = 30003"), 3);
    EXPECT_EQ(screen().msgGrid.rows(), 4);

    // Stored lines dropped on the second question.
    driver.press(ui::key::Escape);
    driver.click("cmdNew");
    driver.press(ui::key::Return);
    screen().txtRunSheetNoValue.setText("302");
    // No refuses to go on with 302 and Yes then confirms the deletion. In the table above the
    // second answer was No, which is why the line is still here to drop.
    driver.answer(MsgResult::No);
    driver.answer(MsgResult::Yes);
    driver.press(ui::key::Return);
    EXPECT_EQ(Count(kLines, {302}), 0);
    EXPECT_EQ(Focused(), "txtRunSheetNoValue");

    // Stored lines resumed: the number's area and staff, its lines listed.
    screen().txtRunSheetNoValue.setText("304");
    driver.answer(MsgResult::Yes);
    driver.press(ui::key::Return);
    EXPECT_EQ(Focused(), "txtConsignmentNo");
    EXPECT_EQ(screen().txtAreaCode.text(), "MGR");
    EXPECT_EQ(screen().txtStaffCode.text(), "RAMU");
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "1");
    EXPECT_EQ(screen().msgGrid.textMatrix(1, 3), "30401");
}

// The box takes ten digits, the run sheet's column keeps 32 bits: a larger
// number is refused at the box, alike on both engines, before any scan; the
// largest one is taken.
TEST_F(ManualRunsheetTest, ANumberBeyondTheRunSheetsColumnIsRefusedAtItsBox) {
    // One screen serves the refused numbers and the accepted one, which shows that a refusal
    // leaves it usable.
    Open();
    // The first is the largest number ten digits can write. The second is 2 to the power 31, one
    // more than a signed 32-bit column holds.
    for (const char* typed : {"9999999999", "2147483648"}) {
        SCOPED_TRACE(typed);
        driver.clearMessages();
        driver.answerDefault();
        EnterNumber(typed);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Run Sheet No is too large: enter at most 2147483647"});
        EXPECT_EQ(Focused(), "txtRunSheetNoValue");
        EXPECT_EQ(screen().txtRunSheetNoValue.text(), "");
        // A scan without an accepted number stores nothing.
        driver.clearMessages();
        // The focus is forced past the header boxes to reach the consignment box without an
        // accepted number.
        driver.focus("txtConsignmentNo");
        driver.answerDefault();
        Scan("ZNP1234567");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Runsheet No"});
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 0);
        // Esc leaves the entry, so the next pass can start again from New.
        driver.press(ui::key::Escape);
    }

    driver.clearMessages();
    EnterNumber("2147483647");
    WalkHeader("DE");
    Scan("ZNP1234567");
    // An empty list covers the number, the header and the scan together, as the messages were
    // cleared before all three.
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
    EXPECT_EQ(Count(kLines, {2147483647}), 1);
}

// Checks what a scan says and stores for each history the consignment can have on other run
// sheets. Each case starts with a fresh screen and only its own earlier lines.
TEST_F(ManualRunsheetTest, EachEarlierLineGivesItsOutcome) {
    const db::DateTime today = Today();
    // A fixed date lets most expected messages be written out in full; only today's date has to be
    // formatted at run time.
    const db::DateTime earlier = db::DateTime::date(2025, 1, 3);
    using Add = std::function<void(ManualRunsheetTest&)>;
    // The strings and functions of a case describe one scan of ZNP7000001 onto new number 4711.
    // boxAfter defaults to an empty box, so only cases that keep the code name it.
    struct Case {
        const char* what;
        Add earlierLines;
        int load;
        std::vector<std::string> prompts;  // after the last, No is answered
        bool stored;
        const char* boxAfter = "";  // the consignment box afterwards
    } cases[] = {
        {"on no run sheet", [](ManualRunsheetTest&) {}, 1, {}, true},
        {"on no run sheet, second load", [](ManualRunsheetTest&) {}, 2,
         {"Consignment Number : 7000001 Not Found in I Load"}, false},
        {"non-delivery reason elsewhere", [&](ManualRunsheetTest& t) { t.AddSavedLine(90, earlier, "ZNP", 7000001, "NC"); },
         1, {}, true},
        {"delivered elsewhere", [&](ManualRunsheetTest& t) { t.AddSavedLine(90, earlier, "ZNP", 7000001, "DE"); }, 1,
         {"This Consignment No. is Already Delivered in Runsheet No.:90 RS Date: 2025-01-03 - DRS Status: DE",
          "Do You Want To Change the Previsious Delivery Status"},
         false, "ZNP7000001"},
        {"not updated elsewhere", [&](ManualRunsheetTest& t) { t.AddSavedLine(91, earlier, "ZNP", 7000001, "TD"); }, 1,
         {"This Consignment No. is Already Exist, But Delivery Status Not Updated. DRS No.:91 DRS Date: 2025-01-03 - "
          "DRS Status: TD",
          "Do You Want To Update Delivery Status?"},
         false},
        {"without a reason elsewhere", [&](ManualRunsheetTest& t) { t.AddSavedLine(92, earlier, "ZNP", 7000001, ""); },
         1, {"This Consignment No. is Already Exist in Runsheet No.:92 DRS Date: 03-Jan-2025"}, false},
        {"delivered after a non-delivery",
         [&](ManualRunsheetTest& t) {
             // The delivery is the later line here. The next case has it as the earlier one, and
             // both expect the delivered message with the delivery's own number, so neither date
             // nor order lets a non-delivery hide it.
             t.AddSavedLine(93, earlier, "ZNP", 7000001, "NC");
             t.AddSavedLine(94, today, "ZNP", 7000001, "DE");
         },
         1,
         {"This Consignment No. is Already Delivered in Runsheet No.:94 RS Date: " + Day(today, "yyyy-MM-dd") +
              " - DRS Status: DE",
          "Do You Want To Change the Previsious Delivery Status"},
         false, "ZNP7000001"},
        {"delivered before a non-delivery",
         [&](ManualRunsheetTest& t) {
             // Sheet 96 is newer and has a non-delivery reason that alone would let the scan
             // through, yet sheet 95 with DE decides.
             t.AddSavedLine(95, earlier, "ZNP", 7000001, "DE");
             t.AddSavedLine(96, today, "ZNP", 7000001, "NC");
         },
         1,
         {"This Consignment No. is Already Delivered in Runsheet No.:95 RS Date: 2025-01-03 - DRS Status: DE",
          "Do You Want To Change the Previsious Delivery Status"},
         false, "ZNP7000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines of the case before would change the outcome of this one, as the same consignment
        // number is used throughout.
        Month("DELETE FROM RunsheetDetails");
        c.earlierLines(*this);
        // The load is set before the screen opens. In load 2 a consignment with no earlier line is
        // refused as missing from the first load.
        common::gLoadNo = c.load;
        Open();
        EnterNumber("4711");
        WalkHeader("DE");
        driver.clearMessages();
        // With two prompts the first is a notice answered Ok and the second a question answered
        // No. A single prompt gets Ok: for one prompt i + 1 equals the size, but the size isn't 2,
        // so No isn't chosen.
        for (std::size_t i = 0; i < c.prompts.size(); ++i)
            driver.answer(i + 1 == c.prompts.size() && c.prompts.size() == 2 ? MsgResult::No : MsgResult::Ok);
        // A weight other than the default makes it visible whether the screen puts 0.250 back.
        screen().txtWeight.setText("1.500");
        Scan("ZNP7000001");
        EXPECT_EQ(driver.prompts(), c.prompts);
        EXPECT_EQ(Count(kLines, {4711}), c.stored ? 1 : 0);
        // The delivered cases keep the code in the box after No, while the others empty it,
        // whether or not the line was stored.
        EXPECT_EQ(screen().txtConsignmentNo.text(), c.boxAfter);
        // No to the "TD" question, like a stored line, puts the default weight back.
        EXPECT_EQ(screen().txtWeight.text() == "0.250", c.stored || std::string(c.what) == "not updated elsewhere");
        EXPECT_FALSE(screen().Frame1.visible());
        // The new line is removed before the screen closes, so 4711 is left without unsaved lines.
        Month("DELETE FROM RunsheetDetails WHERE RunsheetNo = 4711");
        Close();
    }
}

// Covers the Yes branch of the question that the cases above answer with No: the earlier line is
// corrected on its own sheet, and only then may the consignment go onto the new one.
TEST_F(ManualRunsheetTest, ADeliveredLineCorrectedInTheStatusUpdateLetsTheConsignmentIn) {
    AddSavedLine(4711, Today(), "ZNP", 1234567, "DE");
    Open();
    EnterNumber("4712");
    WalkHeader("DE");
    // Ok is for the notice that the consignment was delivered, and Yes for the question about
    // changing that status, which opens the frame.
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::Yes);
    Scan("ZNP1234567");
    ASSERT_TRUE(screen().Frame1.visible());
    EXPECT_EQ(Focused(), "cboFraReason");
    EXPECT_EQ(screen().txtDelvyRunsheetNo.text(), "4711");
    EXPECT_EQ(screen().txtDAreaName.text(), "FORT");
    EXPECT_EQ(screen().txtDStaffName.text(), "SOMU");
    EXPECT_EQ(screen().txtDBranch.text(), "ZNP");
    EXPECT_FALSE(screen().dtpDDate.enabled());
    // The reason's code starts at position 41 of the list text, behind the name, with blanks
    // around it trimmed. A text shorter than 41 characters would make substr throw.
    EXPECT_EQ(runsheet::TrimBlanks(screen().cboFraReason.text().substr(41)), "DE");
    ui::ComboBox& reasons = screen().cboFraReason;
    // The entry is looked up by its code, so the test doesn't depend on the order of the list.
    for (int at = 0; at < reasons.listCount(); ++at)
        if (runsheet::TrimBlanks(reasons.list(at).substr(41)) == "DL")
            driver.pick("cboFraReason", at);
    driver.press(ui::key::Return);
    EXPECT_EQ(Focused(), "cmdUpdate");
    driver.answer(MsgResult::Yes);
    driver.click("cmdUpdate");
    EXPECT_EQ(driver.prompts().back(), "Are You Sure Update Delivery Status");
    db::Recordset line = gMainConnection->query(
        "SELECT ReasonCode, RCode, BLR_DS_UPDATE_STATUS, ModiUser FROM RunsheetDetails WHERE RunsheetNo = 4711");
    // The correction rewrites both reason columns, unlike the F2 edit of a line, which leaves
    // RCode as it was.
    EXPECT_EQ(line["ReasonCode"].asText(), "DL");
    EXPECT_EQ(line["RCode"].asText(), "DL");
    EXPECT_EQ(line["BLR_DS_UPDATE_STATUS"].asInteger(), 0);
    EXPECT_EQ(line["ModiUser"].asText(), "RAVI");
    EXPECT_FALSE(screen().Frame1.visible());
    // The code stays in the box, so the operator needn't scan again, but the reason is cleared and
    // has to be chosen anew.
    EXPECT_EQ(screen().txtConsignmentNo.text(), "ZNP1234567");
    EXPECT_EQ(screen().cboReason.listIndex(), -1);

    // The next Enter asks for a reason first, then takes the consignment.
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.prompts().back(), "Select Reason Code");
    PickReason("DE");
    // The first Enter leaves the reason box and the second sends the code still waiting in the
    // consignment box.
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    EXPECT_EQ(Count(kLines, {4712}), 1);
}

// A number is accepted for one date only. The first half shows that the date matters to the check,
// and the second that changing the date afterwards cancels the acceptance.
TEST_F(ManualRunsheetTest, ADateChangedAfterTheNumberCheckAsksForTheNumberAgain) {
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode) VALUES "
          "(4711, ?, 'MGR', 'RAMU', 'Manual')",
          {NextDay(Today())});
    Open();
    driver.answerDefault();
    EnterNumber("4711");
    // Saved on the next day: refused for today.
    EXPECT_EQ(driver.prompts().back(),
              "Already Exists for RunSheetNo 4711 On Date " + Day(NextDay(Today()), "dd-MMM-yyyy"));
    EXPECT_EQ(Focused(), "txtRunSheetNoValue");
    driver.clearMessages();
    screen().txtRunSheetNoValue.setText("4800");
    driver.press(ui::key::Return);
    WalkHeader("DE");
    // 4800 was accepted for today; moving the date to tomorrow makes that answer stale, so the
    // scan must be turned away and the focus sent back to the number.
    driver.setDate("dtpRunSheetDateValue", runsheet::ToLocal(NextDay(Today())));
    driver.focus("txtConsignmentNo");
    driver.answerDefault();
    Scan("ZNP1234567");
    // This stops the test before back() is called on an empty list.
    ASSERT_FALSE(driver.prompts().empty());
    EXPECT_EQ(driver.prompts().back(), "Enter Runsheet No");
    EXPECT_EQ(Focused(), "txtRunSheetNoValue");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 0);
}

TEST_F(ManualRunsheetTest, AnOriginLongerThanTheLinesHoldIsRefused) {
    Open();
    EnterNumber("4711");
    WalkHeader("DE");
    driver.answerDefault();
    // The letters A to K make an origin of eleven, one more than the lines take.
    Scan("ABCDEFGHIJK1234567");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Correct Origin"});
    EXPECT_EQ(Focused(), "txtConsignmentNo");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 0);
    // Ten letters are the most the lines hold; they are stored.
    driver.clearMessages();
    // The accepted scan follows on the same screen without a new header, so the refusal has not
    // disturbed the entry.
    Scan("ABCDEFGHIJ1234567");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ABCDEFGHIJ'"), 1);
}

TEST_F(ManualRunsheetTest, F5DeletesALineWithItsLogAndTheHeaderWithTheLastLine) {
    Open();
    EnterNumber("4711");
    WalkHeader("DE");
    // Gives consignments 7000001 to 7000005 the serials 1 to 5, so number and serial match until a
    // line is deleted.
    for (int i = 1; i <= 5; ++i)
        Scan("ZNP700000" + std::to_string(i));
    ASSERT_EQ(Count(kLines, {4711}), 5);

    // Line 3 of 5: the serials behind it close up, one log row.
    driver.press(ui::key::F1);
    EXPECT_EQ(Focused(), "msgGrid");
    EXPECT_TRUE(screen().lblDelete.visible());
    EXPECT_FALSE(screen().lblSelectGrid.visible());
    // F1 lands on the last line, row 5, so two steps up reach row 3. The row is asserted because
    // F5 deletes whichever one is selected.
    driver.press(ui::key::Up);
    driver.press(ui::key::Up);
    ASSERT_EQ(screen().msgGrid.row(), 3);
    // Yes confirms the deletion; the default answer takes the notice that follows it.
    driver.answer(MsgResult::Yes);
    driver.answerDefault();
    driver.press(ui::key::F5);
    EXPECT_EQ(driver.prompts().back(), "Record was Successfully Deleted");
    db::Recordset lines =
        gMainConnection->query("SELECT ConsignmentNo, SerialNo FROM RunsheetDetails ORDER BY SerialNo");
    // Consignment 7000003 is gone, and the two behind it move from serials 4 and 5 to 3 and 4.
    const long long expected[][2] = {{7000001, 1}, {7000002, 2}, {7000004, 3}, {7000005, 4}};
    ASSERT_EQ(lines.recordCount(), 4u);
    for (const auto& [number, serial] : expected) {
        EXPECT_EQ(lines["ConsignmentNo"].asInteger(), number);
        EXPECT_EQ(lines["SerialNo"].asInteger(), serial);
        lines.moveNext();
    }
    EXPECT_EQ(screen().msgGrid.textMatrix(3, 3), "7000004");
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "4");
    db::Recordset log = gMainConnection->query("SELECT Origin, ConsignmentNo, Remarks, EntryType FROM tab_Deleted");
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 7000003);
    EXPECT_EQ(log["Remarks"].asText(), "RunsheetNo  4711");
    EXPECT_EQ(log["EntryType"].asText(), "Scanner Manual RunSheet");
    EXPECT_TRUE(screen().lblSelectGrid.visible());

    // F2 on row 3 with another code rewrites that line; its RCode stays.
    driver.press(ui::key::F1);
    driver.press(ui::key::Up);
    driver.press(ui::key::F2);
    ASSERT_EQ(screen().txtConsignmentNo.text(), "ZNP7000004");
    EXPECT_TRUE(screen().InEditMode());
    // The loaded code is cleared first, so the scan that follows isn't mixed with it.
    screen().txtConsignmentNo.setText("");
    driver.focus("cboReason");
    PickReason("NC");
    driver.press(ui::key::Return);
    // In edit mode a scan rewrites the loaded line in place and ends the edit, which is why the
    // count at the end is still 4.
    Scan("ZNP7000009");
    EXPECT_FALSE(screen().InEditMode());
    db::Recordset edited = gMainConnection->query(
        "SELECT ConsignmentNo, ReasonCode, RCode FROM RunsheetDetails WHERE SerialNo = 3 AND RunsheetNo = 4711");
    EXPECT_EQ(edited["ConsignmentNo"].asInteger(), 7000009);
    EXPECT_EQ(edited["ReasonCode"].asText(), "NC");
    EXPECT_EQ(edited["RCode"].asText(), "DE");
    EXPECT_EQ(screen().msgGrid.textMatrix(3, 3), "7000009");
    EXPECT_EQ(Count(kLines, {4711}), 4);
}

// With its last line gone a saved number must not keep its header, or it would stay registered
// with no documents. The deleted line is still logged.
TEST_F(ManualRunsheetTest, F5OnTheOnlyLineDeletesLineAndHeader) {
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode) VALUES "
          "(4711, ?, 'FRT', 'SOMU', 'Manual')",
          {Today()});
    AddSavedLine(4711, Today(), "ZNP", 7000001, "DE");
    Open();
    // This Yes answers the question about going on with the stored documents and has to be queued
    // before the number is entered.
    driver.answer(MsgResult::Yes);
    EnterNumber("4711");
    ASSERT_EQ(Focused(), "txtConsignmentNo");
    driver.press(ui::key::F1);
    driver.answer(MsgResult::Yes);
    driver.answerDefault();
    driver.press(ui::key::F5);
    EXPECT_EQ(driver.prompts().back(), "Record was Successfully Deleted");
    EXPECT_EQ(Count(kLines, {4711}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = 4711"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "0");
}

// The header is stored beforehand with another creator, so an update can be told from a row that
// was deleted and written anew.
TEST_F(ManualRunsheetTest, ASecondSaveOfTheNumberOnlyBringsItsHeaderUpToDate) {
    Month("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
          "DocumentsCount, CreateUser) VALUES (4711, ?, 'FRT', 'SOMU', 'Manual', 1, 'OTHER')",
          {Today()});
    AddSavedLine(4711, Today(), "ZNP", 7000001, "DE");
    Open();
    driver.answer(MsgResult::Yes);
    EnterNumber("4711");
    driver.focus("cboReason");
    PickReason("NC");
    driver.press(ui::key::Return);
    Scan("ZNP7000002");
    // F6 asks for the contact again, with an empty name box even though the number was saved
    // before.
    driver.press(ui::key::F6);
    EXPECT_EQ(screen().txtContact.text(), "");
    driver.type("SOMU");
    driver.press(ui::key::Return);
    driver.type("0987654321");
    driver.press(ui::key::Return);
    db::Recordset header = gMainConnection->query(
        "SELECT DocumentsCount, CreateUser, ModiUser, Contact_Name, Contact_No FROM RunsheetMaster "
        "WHERE RunsheetNo = 4711");
    ASSERT_EQ(header.recordCount(), 1u);
    // The count goes from 1 to 2: the stored line and the one just scanned.
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 2);
    // The creator stays as stored, while the operator now logged in is entered as the one who
    // changed it.
    EXPECT_EQ(header["CreateUser"].asText(), "OTHER");
    EXPECT_EQ(header["ModiUser"].asText(), "RAVI");
    EXPECT_EQ(header["Contact_Name"].asText(), "SOMU");
    EXPECT_EQ(header["Contact_No"].asText(), "987654321");  // the number's digits, the leading zero dropped
    // The new line is now marked like the earlier one, so no line of the number is left unsaved.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 4711 AND RunsheetPrintStatus = 1"), 2);
    EXPECT_EQ(Focused(), "cmdNew");
}

} // namespace
} // namespace despatchly::testing
