/*
 * Plays an operator at the scanner run sheet screen with scans, keys and clicks, then compares
 * what the screen shows with the rows stored in RunsheetDetails, RunsheetMaster and tab_Deleted. A
 * scan stores its line at once as pending, so closing the screen loses nothing and a later New can
 * offer the lines again. From there the tests follow a line through resuming, dropping, deleting,
 * replacing and the save that numbers it. Replies to message boxes are queued on the driver in the
 * order the boxes will appear, before the key, click or scan that raises them.
 */
#include "scanner_station.h"

#include "common/shared_state.h"
#include "server_clock.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using ui::MsgResult;

// Compared with the prompt character for character, so the wording here has to stay the same as
// the screen's.
constexpr const char* kResume =
    "There is some Documents which are not have been Printed, Do you want to continue with it ?";

// Offers two views of the same lines, Column for what is stored and GridColumn for what is shown,
// so that a grid left stale and a wrongly stored row fail in different checks.
class ScannerLinesTest : public ScannerRunsheetTest {
protected:
    // Five lines ZNP1000001 .. ZNP1000005 stored on this PC.
    void StoreFive() {
        // Leaves the screen open and the entry under way, so a test can go on with keys straight
        // after it.
        Open();
        StartRunsheet();
        for (int i = 1; i <= 5; ++i)
            Scan("ZNP" + std::to_string(1000000 + i));
    }
    // Filters by PC but not by date or run sheet, so a PC-1 line that a test adds for another day
    // is in the result too. The column name is pasted into the SQL and has to be a plain column or
    // expression.
    std::vector<std::string> Column(const std::string& column) {
        std::vector<std::string> out;
        for (db::Recordset r = common::gMainConnection->query(
                 "SELECT " + column + " FROM RunsheetDetails WHERE MachineId = 'PC-1' ORDER BY SerialNo");
             !r.eof(); r.moveNext())
            out.push_back(r.field(0).asText());
        return out;
    }
    // Row 0 is passed over, and so are empty cells, because the grid has more rows than lines:
    // with four lines rows() is 7, so two of rows 1 to 6 are blank in the serial column.
    std::vector<std::string> GridColumn(int col) {
        std::vector<std::string> out;
        for (int row = 1; row < screen().msgGrid.rows(); ++row)
            if (!screen().msgGrid.textMatrix(row, col).empty())
                out.push_back(screen().msgGrid.textMatrix(row, col));
        return out;
    }
};

TEST_F(ScannerLinesTest, NewOffersThisPcsUnsavedLinesAndResumesThem) {
    StoreFive();
    // Another PC's line and this PC's line of an earlier day are not offered.
    AddLine("PC-2", "ZNP", 2000001, Today());
    // Same PC but an earlier date; together with the PC-2 line it shows that both the PC and the
    // day decide what is offered, since the count below stays at 5.
    AddLine("PC-1", "ZNP", 2000002, db::DateTime::date(2025, 1, 3));
    Close();
    // Changed between the two openings so that the load numbers checked at the end tell resumed
    // lines (1) from a line scanned afterwards (2).
    common::gLoadNo = 2;
    common::gPickupCenter = true;  // opened through another of its menu items
    Open();
    driver.answer(MsgResult::Yes);
    driver.click("cmdNew");
    ASSERT_EQ(driver.prompts(), std::vector<std::string>{kResume});
    EXPECT_EQ(driver.messages()[0].box.title, "Tarvolan Couriers");
    EXPECT_EQ(screen().DocumentCount(), 5);
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "5");
    EXPECT_EQ(screen().txtAreaCode.text(), "AR1");
    EXPECT_EQ(screen().lblAreaNameValue.caption(), "MG ROAD");
    EXPECT_EQ(screen().txtStaffCode.text(), "RAMU");
    // The vehicle type does not come back with the resumed lines, unlike the area and the staff
    // code, so it is picked again before scanning goes on.
    EXPECT_EQ(screen().cboVehicleType.listIndex(), -1);
    EXPECT_EQ(driver.focusedName(), "txtCustName");
    EXPECT_EQ(GridColumn(1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(screen().msgGrid.textMatrix(1, 4), "0.250");

    driver.pick("cboVehicleType", "VAN");
    for (int i = 0; i < 3; ++i)
        driver.press(ui::key::Return);
    // A fresh screen holds no pieces yet: the first scan asks for them.
    driver.answerDefault();
    Scan("ZNP1000006");
    EXPECT_EQ(driver.prompts().back(), "Enter No. Of Pieces");
    EXPECT_EQ(driver.focusedName(), "txtPieces");
    for (int i = 0; i < 5; ++i)  // pieces, weight, vehicle, consignee, mobile number
        driver.press(ui::key::Return);
    // The same code is scanned a second time because the first scan only led to the pieces box.
    // The last serial is then 6, not 7, so the two scans stored one line.
    Scan("ZNP1000006");
    EXPECT_EQ(Column("SerialNo").back(), "6");
    // Resumed lines keep their load number; the new one takes the menu's.
    db::Recordset loads = common::gMainConnection->query(
        "SELECT LoadDetails FROM RunsheetDetails WHERE MachineId = 'PC-1' AND RunsheetDate = ? ORDER BY SerialNo",
        {Today()});
    EXPECT_EQ(loads["LoadDetails"].asInteger(), 1);
    loads.moveLast();
    EXPECT_EQ(loads["LoadDetails"].asInteger(), 2);
}

TEST_F(ScannerLinesTest, NoDropsThemWithoutALogAndLeavesOtherLinesAlone) {
    StoreFive();
    AddLine("PC-2", "ZNP", 2000001, Today());
    AddLine("PC-1", "ZNP", 2000002, db::DateTime::date(2025, 1, 3));
    driver.press(ui::key::Up);
    driver.press(ui::key::Escape);  // abandons the entry in the COD amount; the lines stay
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    driver.answer(MsgResult::No);
    driver.click("cmdNew");
    EXPECT_EQ(screen().DocumentCount(), 0);
    EXPECT_EQ(driver.focusedName(), "txtAreaCode");
    // Limited to today, since PC-1's line of the earlier date has to survive; that line and the
    // one of PC-2 are the two rows counted next.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND RunsheetDate = ?", {Today()}),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 2);
    // Dropping lines through New writes no deletion log, whereas F5 in the grid writes one row for
    // each deleted line.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 0);
}

TEST_F(ScannerLinesTest, ADeleteOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    if (!EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    StoreFive();
    // The grid's first line deleted with F5, answered Yes.
    auto deleteFirst = [&](const std::string&) {
        driver.press(ui::key::F1);
        // F1 selects the last line, so with five lines four presses reach row 1. The fixed count
        // of five also covers the second run, which starts with four lines.
        for (int i = 0; i < 5; ++i)
            driver.press(ui::key::Up);
        // F5 raises two boxes, the question and then the success message, so the two replies are
        // queued in that order.
        driver.answer(MsgResult::Yes);
        driver.answerDefault();  // "Record was Successfully Deleted"
        driver.press(ui::key::F5);
        driver.press(ui::key::Escape);
    };
    // Four thousand lines of the day still pending on other PCs.
    auto busyDay = [&] {
        // The machine expression gives PC-2 to PC-11 and never PC-1, so these rows add to the
        // day's size without joining this PC's lines. Number 0 with print status 0 makes them
        // pending, and consignments from 2000000 up stay clear of the scanned ones.
        AddNumberedRows(*common::gMainConnection, "RunsheetDetails",
                        "RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, RunsheetMode, "
                        "RunsheetPrintStatus, MachineId",
                        "0, ?, 'AR1', 'ZNP', 2000000 + i, i % 400 + 1, 'Scanner', 0, 'PC-' || (2 + i % 10)",
                        {Today()}, 4000);
    };
    ExpectScanWorkDoesNotGrowWithTheDay(deleteFirst, "", busyDay, "");
    // The delete ran twice, once on the quiet day and once on the busy one: five lines less two
    // leaves serials 1 to 3, with two rows in the log.
    EXPECT_EQ(Column("SerialNo"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 2);
}

TEST_F(ScannerLinesTest, F5DeletesWithTheLogAndClosesUpTheSerials) {
    StoreFive();
    AddLine("PC-2", "ZNP", 2000001, Today());
    driver.press(ui::key::F1);
    EXPECT_EQ(driver.focusedName(), "msgGrid");
    EXPECT_TRUE(screen().lblDelete.visible());
    EXPECT_FALSE(screen().lblSelectGrid.visible());
    EXPECT_EQ(screen().msgGrid.row(), 5);
    EXPECT_EQ(LayoutFaults(screen()), std::vector<std::string>{});  // the grid's own legend

    // Answered No: nothing changes and the grid keeps the focus.
    driver.press(ui::key::Up);
    // Two steps up from row 5 select row 3, which holds ZNP1000003.
    driver.press(ui::key::Up);
    driver.answer(MsgResult::No);
    driver.press(ui::key::F5);
    EXPECT_EQ(driver.messages().back().box.defaultButton, 2);
    EXPECT_EQ(driver.messages().back().box.title, "Delete Option");
    EXPECT_EQ(driver.focusedName(), "msgGrid");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 0);
    EXPECT_EQ(Column("SerialNo").size(), 5u);

    // The selection is still on row 3 after the No, so F5 can be pressed again without moving and
    // deletes ZNP1000003.
    driver.answer(MsgResult::Yes);
    driver.answerDefault();  // "Record was Successfully Deleted"
    driver.press(ui::key::F5);
    EXPECT_EQ(driver.prompts().back(), "Record was Successfully Deleted");
    EXPECT_EQ(Column("SerialNo"), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Serials close up after a delete but group numbers stay with their lines: removing the third
    // line gives serials 1, 2, 3, 4 beside groups 1, 2, 4, 5.
    EXPECT_EQ(Column("GroupNo"), (std::vector<std::string>{"1", "2", "4", "5"}));
    EXPECT_EQ(Column("ConsignmentNo"), (std::vector<std::string>{"1000001", "1000002", "1000004", "1000005"}));
    EXPECT_EQ(GridColumn(1), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(GridColumn(3), (std::vector<std::string>{"1000001", "1000002", "1000004", "1000005"}));
    EXPECT_EQ(screen().msgGrid.rows(), 3 + 4);
    EXPECT_EQ(screen().DocumentCount(), 4);
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    EXPECT_TRUE(screen().lblSelectGrid.visible());
    db::Recordset log = common::gMainConnection->query(
        "SELECT EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId FROM tab_Deleted");
    // One row in all, so the F5 answered No left no trace in the log.
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 1000003);
    EXPECT_EQ(log["origin"].asText(), "ZNP");
    EXPECT_EQ(log["EntryType"].asText(), "Scanner Runsheet Entry");
    EXPECT_EQ(log["MachineId"].asText(), "PC-1");
    EXPECT_EQ(log["EntryDate"].asDateTime().dateOnly(), Today());
    // The other PC's line is untouched.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-2' AND SerialNo = 1"), 1);

    // The next line continues the serials and its group number.
    Scan("ZNP1000006");
    EXPECT_EQ(Column("SerialNo").back(), "5");
    // The new line's group is 5, which ZNP1000005 already carries, so a group number does not
    // identify one line once something has been deleted.
    EXPECT_EQ(Column("GroupNo").back(), "5");
}

TEST_F(ScannerLinesTest, F2ReplacesTheSelectedLine) {
    StoreFive();
    driver.press(ui::key::F1);
    driver.press(ui::key::Up);
    driver.press(ui::key::Up);
    driver.press(ui::key::F2);
    EXPECT_TRUE(screen().InEditMode());
    EXPECT_EQ(screen().txtConsignmentNo.text(), "ZNP1000003");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    // F2 has put the line's old code in the box, so it is emptied before the new code is scanned.
    screen().txtConsignmentNo.setText("");
    Scan("ZIZ7000001");
    EXPECT_FALSE(screen().InEditMode());
    // The replacement keeps the third place and serial 3 instead of going to the end, and the
    // count stays at 5.
    EXPECT_EQ(Column("ConsignmentNo"), (std::vector<std::string>{"1000001", "1000002", "7000001", "1000004",
                                                                  "1000005"}));
    EXPECT_EQ(Column("Origin")[2], "ZIZ");
    EXPECT_EQ(screen().msgGrid.textMatrix(3, 2), "ZIZ");
    EXPECT_EQ(screen().msgGrid.textMatrix(3, 1), "3");
    EXPECT_EQ(screen().DocumentCount(), 5);
}

// Three letters of several bytes are three characters, but a letter beyond
// A to Z is no station's: a wrong origin, nothing stored; the code of the
// letters A to Z beside it is stored.
TEST_F(ScannerLinesTest, AnOriginOfLettersBeyondAToZIsAWrongOriginWhateverTheirBytes) {
    Open();
    StartRunsheet();
    driver.answerDefault();
    // The first letter takes two bytes in UTF-8, so the code is ten characters but eleven bytes.
    // Cutting the origin after three bytes would take two letters and leave P1234567 as the
    // number.
    Scan("\u00D1NP1234567");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Correct Origin"});
    EXPECT_EQ(screen().txtConsignmentNo.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    EXPECT_EQ(Column("Origin"), std::vector<std::string>{});
    // Clears the first scan's prompt, so that the empty list below speaks for the second scan
    // alone.
    driver.clearMessages();
    Scan("NNP1234567");
    EXPECT_TRUE(driver.prompts().empty());
    EXPECT_EQ(Column("Origin"), std::vector<std::string>{"NNP"});
    EXPECT_EQ(Column("ConsignmentNo"), std::vector<std::string>{"1234567"});
    EXPECT_EQ(screen().msgGrid.textMatrix(1, 2), "NNP");
}

TEST_F(ScannerLinesTest, ABookingAndTheIncomingManifestCompleteTheLine) {
    Month("INSERT INTO Invoice (ConsignmentNo, BookingMode, CancelStatus, MOBILE_No, ToAddress1, Weight) VALUES "
          "(1000001, 'Computer', 0, '9876543210', 'SHAH TRADERS', 1.5), "
          "(1000002, 'Computer', 0, '9876543211', 'MEHTA', 2.5), (1000003, 'Manual', 1, NULL, NULL, NULL)");
    // Gives consignment 1000002 a second source that disagrees with its booking, 3.75 against 2.5,
    // to show which weight is stored.
    AddManifestLine(1000002, 3.75, 4);
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    Scan("ZNP1000003");  // a booking of another mode is not read
    db::Recordset lines = common::gMainConnection->query(
        "SELECT Mobile_No, RS_SMS_Status, ConsigneeName, Weight, NoOfPcs, COD_AMOUNT FROM RunsheetDetails "
        "ORDER BY SerialNo");
    ASSERT_EQ(lines.recordCount(), 3u);
    EXPECT_EQ(lines["Mobile_No"].asText(), "9876543210");
    // The status is 1 on the line that took a mobile number from its booking and 0 on the third
    // line, which took none.
    EXPECT_EQ(lines["RS_SMS_Status"].asInteger(), 1);
    EXPECT_EQ(lines["ConsigneeName"].asText(), "SHAH TRADERS");
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "1.500");
    lines.moveNext();
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "3.750");  // the manifest's weight wins
    EXPECT_EQ(lines["NoOfPcs"].asInteger(), 4);
    lines.moveNext();
    EXPECT_EQ(lines["RS_SMS_Status"].asInteger(), 0);
    // With neither a booking read nor a manifest line, the weight falls back to 0.250 and the COD
    // amount to zero.
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "0.250");
    EXPECT_EQ(lines["COD_AMOUNT"].asDecimal(2).toString(), "0.00");
}

TEST_F(ScannerLinesTest, ThePickupCentreSavesItsHundredthLineAtOnce) {
    common::gPickupCenter = true;
    Open();
    StartRunsheet();
    for (int i = 1; i <= 99; ++i)
        Scan("ZNP" + std::to_string(3000000 + i));
    // Ninety-nine lines leave no header, which pins the save to the hundredth scan and not to an
    // earlier one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    // Queued for the print question that the next scan raises by itself; no save key is pressed
    // here. Answering No declines the printing only, as the header and all 100 lines are saved
    // regardless.
    driver.answer(MsgResult::No);
    Scan("ZNP3000100");
    EXPECT_EQ(driver.prompts().back(), "Are You Sure to Print");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE DocumentsCount = 100"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo}),
              100);
    EXPECT_EQ(driver.focusedName(), "cmdNew");
}

TEST_F(ScannerLinesTest, ARunsheetBegunBeforeMidnightKeepsItsDateForEveryLine) {
    const db::DateTime today = Today();
    // The 10th of the current month keeps both clock settings, 23:58:30 on the 10th and 00:01:05
    // on the 11th, inside one month.
    const db::DateTime day = db::DateTime::date(today.year, today.month, 10);
    ServerClock clock;
    clock.setNow(db::DateTime::dateTime(day.year, day.month, 10, 23, 58, 30));
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    clock.setNow(db::DateTime::dateTime(day.year, day.month, 11, 0, 1, 5));
    Scan("ZNP1000003");
    Scan("ZNP1000004");
    // Two lines were scanned on each side of midnight, and all four are stored under the 10th.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND RunsheetDate = ?", {day}), 4);

    // F5 after midnight finds the line scanned after midnight.
    driver.press(ui::key::F1);
    // F1 has selected the last line, ZNP1000004, which was scanned after midnight, so no Up is
    // needed before F5.
    driver.answer(MsgResult::Yes);
    driver.answerDefault();
    driver.press(ui::key::F5);
    EXPECT_EQ(driver.prompts().back(), "Record was Successfully Deleted");
    EXPECT_EQ(Column("ConsignmentNo"), (std::vector<std::string>{"1000001", "1000002", "1000003"}));

    // The save numbers every line under the run sheet's date.
    Save("0987654321", MsgResult::No);
    // Four lines less the deleted one make three documents, and header and lines share the 10th
    // although the save runs on the 11th.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? "
                    "AND DocumentsCount = 3",
                    {kFirstRunsheetNo, day}),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
                    "AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo, day}),
              3);
    // No line may stay behind without a number, which would happen if the save looked for lines
    // under the clock's new date.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0"), 0);
}

} // namespace
} // namespace despatchly::testing
