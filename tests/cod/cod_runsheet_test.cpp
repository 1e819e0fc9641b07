// The COD run sheet screen as the COD desk uses it: the header, a
// consignment from the COD master to its numbered run sheet, the print
// question, and New R.Sheet with this PC's unsaved lines.

#include "cod_station.h"
#include "../runsheet/entry/server_clock.h"

#include "platform/db/command.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

// Counts this PC's lines whether numbered or still pending, so a zero means the refused entry left
// nothing behind in either state.
constexpr const char* kPcLines = "SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'";

// Walks one consignment through the whole entry, then reads both tables once the screen is closed:
// RunsheetDetails for the line and RunsheetMaster for its run sheet. The boxes show what the
// operator sees, the rows what the save made of it.
TEST_F(CodRunsheetTest, AConsignmentOfTheCodMasterBecomesARunsheetOfItsOwn) {
    OnScreen([&] {
        EXPECT_FALSE(screen().txtBranch.enabled());
        EXPECT_FALSE(screen().cmdSelect.enabled());
        StartSheet();
        EXPECT_EQ(screen().txtBranch.text(), "ZNP");
        EXPECT_EQ(screen().txtAreaCode.text(), "C02");  // by name: COD EAST before COD ZONE
        EXPECT_EQ(screen().lblAreaNameValue.caption(), "COD EAST");
        EXPECT_EQ(screen().txtStaffCode.text(), "COD");
        ASSERT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_TRUE(screen().lblF1.visible());

        // The scan fills the boxes from the COD master, including a weight of 1.200 that does not
        // survive to the stored line.
        Scan(kCode);
        EXPECT_EQ(screen().txtCODAmount.text(), "1500.00");
        EXPECT_EQ(screen().txtWeight.text(), "1.200");
        EXPECT_EQ(screen().txtMobileNo.text(), "9876543210");
        EXPECT_EQ(screen().txtConsigneeName.text(), "RAVI");
        EXPECT_EQ(Focused(), "txtMobileNo");
        // The box is emptied first so that the "OVT" found below can only have been put there by
        // the Returns. The stored line has the same text in ConsigneeAddress2.
        screen().txtAddress3.setText("");
        for (int box = 0; box < 3; ++box)  // mobile, consignee, first address line
            driver.press(ui::key::Return);
        EXPECT_EQ(screen().txtAddress3.text(), "OVT");
        driver.press(ui::key::Return);
        // By the time the weight box is reached the master's 1.200 has given way to 0.250. This is
        // also the weight the line is stored with and the one left in the box after the save.
        EXPECT_EQ(screen().txtWeight.text(), "0.250");
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "txtCODAmount");
        // The answer is queued before the key, because the question opens while the Return is
        // still being handled. No declines the printing only: the line is numbered and stored all
        // the same.
        driver.answer(MsgResult::No);
        driver.press(ui::key::Return);

        EXPECT_EQ(LastPrompt(), "Are You Sure to Print");
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
        // The save takes the line off the pending list, so both the caption and the count are back
        // at zero and no run sheet number is left showing.
        EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "0");
        EXPECT_EQ(screen().DocumentCount(), 0);
        EXPECT_EQ(screen().lblRunSheetNoValue.caption(), "");
        EXPECT_EQ(screen().txtConsignmentNo.text(), "");
        EXPECT_EQ(screen().txtWeight.text(), "0.250");
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_EQ(screen().txtBranch.text(), "ZNP");  // the header stays

        // The same code again is on a run sheet of the day.
        EnterConsignment(kCode);
        EXPECT_EQ(Status(), "Consignment Number : 1234567890 Already Scanned in R.S No." +
                                std::to_string(kFirstRunsheetNo));
    });

    // There is no WHERE, so the single row expected below also proves that the refused second scan
    // of the same code stored nothing.
    db::Recordset line = gMainConnection->query(
        "SELECT RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, ConsigneeName, "
        "ConsigneeAddress1, ConsigneeAddress2, GroupNo, SerialNo, DeliveryStatus, LoadDetails, RunsheetMode, "
        "RunsheetPrintStatus, CreateUser, MachineId, Weight, Mobile_No, RS_SMS_Status, COD_AMOUNT, Ver_No, "
        "BranchCode, RCode, ReasonCode, PageNo, Bar_RSNo, EntryTime FROM RunsheetDetails");
    ASSERT_EQ(line.recordCount(), 1u);
    EXPECT_EQ(line["RunsheetNo"].asInteger(), kFirstRunsheetNo);
    EXPECT_EQ(line["RunsheetDate"].asDateTime(), Today());
    EXPECT_EQ(line["AreaCode"].asText(), "C02");
    EXPECT_EQ(line["StaffCode"].asText(), "COD");
    EXPECT_EQ(line["Origin"].asText(), "COD");
    EXPECT_EQ(line["ConsignmentNo"].asInteger(), kNumber);
    EXPECT_EQ(line["ConsigneeName"].asText(), "RAVI");
    EXPECT_EQ(line["ConsigneeAddress1"].asText(), "1 MAIN ST");
    EXPECT_EQ(line["ConsigneeAddress2"].asText(), "OVT");
    EXPECT_EQ(line["GroupNo"].asInteger(), 1);
    EXPECT_EQ(line["SerialNo"].asInteger(), 1);
    EXPECT_EQ(line["DeliveryStatus"].asText(), "D");
    EXPECT_EQ(line["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(line["RunsheetMode"].asText(), "COD");
    // Status 1 goes with the numbering, not with paper: the print question was answered No, and
    // PageNo stays null for that reason. A line still pending has status 0.
    EXPECT_EQ(line["RunsheetPrintStatus"].asInteger(), 1);
    EXPECT_EQ(line["CreateUser"].asText(), "RAVI");
    EXPECT_EQ(line["MachineId"].asText(), "PC-1");
    EXPECT_EQ(line["Weight"].asDecimal(3).toString(), "0.250");
    EXPECT_EQ(line["Mobile_No"].asText(), "9876543210");
    EXPECT_EQ(line["RS_SMS_Status"].asInteger(), 0);
    EXPECT_EQ(line["COD_AMOUNT"].asDecimal(2).toString(), "1500.00");
    EXPECT_EQ(line["Ver_No"].asText(), "1.0.27");
    EXPECT_EQ(line["BranchCode"].asText(), "ZNP");
    EXPECT_TRUE(line["RCode"].isNull());
    EXPECT_TRUE(line["ReasonCode"].isNull());
    EXPECT_TRUE(line["PageNo"].isNull());  // not printed
    EXPECT_TRUE(line["Bar_RSNo"].isNull());
    EXPECT_EQ(line["EntryTime"].asText().size(), 12u);  // hh:mm:ss:mmm

    // Read without a WHERE as well: one save makes exactly one run sheet, whose DocumentsCount of
    // 1 matches the one line above.
    db::Recordset header = gMainConnection->query(
        "SELECT DocumentsCount, AreaCode, StaffCode, RunsheetMode, LoadDetails, BranchCode, Contact_Name, "
        "Contact_No, Vehicle_Type, MachineId FROM RunsheetMaster");
    ASSERT_EQ(header.recordCount(), 1u);
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 1);
    EXPECT_EQ(header["AreaCode"].asText(), "C02");
    EXPECT_EQ(header["StaffCode"].asText(), "COD");
    EXPECT_EQ(header["RunsheetMode"].asText(), "COD");
    EXPECT_EQ(header["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(header["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(header["Contact_Name"].asText(), "ZNP");
    EXPECT_EQ(header["Contact_No"].asText(), "9840012345");
    EXPECT_EQ(header["Vehicle_Type"].asText(), "BIKE");
    EXPECT_EQ(header["MachineId"].asText(), "PC-1");
}

// A screen opened before midnight checks and stores a scan after it on the
// new day: the consignment's run sheet line of the evening before (not
// delivered) does not refuse it as one of the day, and the line and its run
// sheet carry the new day.
TEST_F(CodRunsheetTest, AScanPastMidnightTakesTheServersNewDay) {
    // The two moments lie twenty minutes apart, 23:50 on the 14th and 00:10 on the 15th, so only
    // the date can explain a different result.
    const db::DateTime evening = db::DateTime::dateTime(2025, 1, 14, 23, 50, 0);
    const db::DateTime nextDay = db::DateTime::date(2025, 1, 15);
    // This line bears the date of the 14th. A check made with the day the screen was opened would
    // meet it as a line of the same day.
    AddLine("PC-2", kNumber, evening.dateOnly(), 4711, "D", 1, "NC");
    ServerClock clock;
    // Set before the screen opens, so that the header is filled in on the evening of the 14th.
    clock.setNow(evening);
    OnScreen([&] {
        StartSheet();
        // The clock moves only after the header is complete. Moving it earlier would put the whole
        // entry on the 15th and test nothing about midnight.
        clock.setNow(db::DateTime::dateTime(2025, 1, 15, 0, 10, 0));
        EnterConsignment(kCode);
        // The print question appears only when the line was accepted. If it was refused instead,
        // the status text is shown with the failure.
        EXPECT_EQ(LastPrompt(), "Are You Sure to Print") << Status();
    });
    // Limited to PC-1, the line must be dated the 15th; the line of PC-2 keeps the 14th and plays
    // no part in either count.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND RunsheetDate = ?", {nextDay}),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetDate = ?", {nextDay}), 1);
}

// Follows the header box by box. A refused code empties its box, an accepted one moves the focus
// on, and the stricter check of area against branch comes only with the consignment.
TEST_F(CodRunsheetTest, TheHeaderTakesATypedBranchAndAreaAndRefusesUnknownOnes) {
    OnScreen([&] {
        driver.click("cmdNew");
        ASSERT_EQ(Focused(), "txtBranch");
        // Small letters are raised and the digit is lost, so "bl1" becomes "BL".
        driver.type("bl1");  // digits are dropped
        EXPECT_EQ(screen().txtBranch.text(), "BL");
        screen().txtBranch.setText("");
        driver.answerDefault();
        Scan("XYZ");
        EXPECT_EQ(LastPrompt(), "Branch Code does not exists , For verification press F3 to View Codes");
        EXPECT_EQ(screen().txtBranch.text(), "");
        Scan("blr");
        EXPECT_EQ(screen().txtBranch.text(), "BLR");
        EXPECT_EQ(Focused(), "txtAreaCode");
        // A typed area must be the user's branch's; digits cannot be typed.
        driver.answerDefault();
        Scan("ZC1");
        EXPECT_EQ(LastPrompt(), "Area Code does not exists , For verification press F3 to View Codes");
        EXPECT_EQ(screen().txtAreaCode.text(), "");
        // ZCN is accepted here although the header's branch is BLR, since this box looks at the
        // user's own branch. The mismatch comes out only when a consignment is scanned.
        Scan("zcn");
        EXPECT_EQ(screen().lblAreaNameValue.caption(), "ZONE CENTRAL");
        EXPECT_EQ(Focused(), "txtStaffCode");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(LastPrompt(), "Enter Staff Name");
        Scan("ramu");
        EXPECT_EQ(Focused(), "cboVehicleType");
        driver.press(ui::key::Return);
        // ... and a COD area of the header's branch, which ZCN of ZNP is not.
        driver.answerDefault();
        Scan(kCode);
        EXPECT_EQ(LastPrompt(), "Area Code Not Found. Select Correct Branch Code");
        // The refusal empties the area and sends the focus back to it, so the F3 below opens the
        // area list rather than another one.
        EXPECT_EQ(screen().txtAreaCode.text(), "");
        EXPECT_EQ(Focused(), "txtAreaCode");
        // F3 lists the branch's COD areas only.
        driver.press(ui::key::F3);
        EXPECT_EQ(screen().lstAreaCode.listCount(), 1);
        // A list row is one text, the name and then the code, each padded with blanks. The
        // comparison is exact, so the padding counts too.
        EXPECT_EQ(screen().lstAreaCode.text(), "BLR COD                        CB1       ");
        // Esc leaves the entry.
        driver.press(ui::key::Escape);
        // The first Esc only goes back from the list to the box; it takes a second one to leave
        // the entry.
        EXPECT_EQ(Focused(), "txtAreaCode");
        driver.press(ui::key::Escape);
        EXPECT_EQ(Focused(), "cmdNew");
        EXPECT_FALSE(screen().txtConsignmentNo.enabled());
    });
    EXPECT_EQ(Count(kPcLines), 0);
}

// Covers the two keys on a header without lines: F6 has nothing to save, and F1 takes the header
// back to the choice of branch.
TEST_F(CodRunsheetTest, F1ChoosesTheBranchAgainAndF6SavesWhatIsPending) {
    OnScreen([&] {
        StartSheet();
        driver.answerDefault();
        // With no line pending, F6 says so and asks no print question.
        driver.press(ui::key::F6);
        EXPECT_EQ(LastPrompt(), "No Records Found");
        driver.press(ui::key::F1);
        EXPECT_EQ(screen().txtBranch.text(), "");
        EXPECT_EQ(screen().txtAreaCode.text(), "");
        EXPECT_EQ(screen().lblAreaNameValue.caption(), "");
        EXPECT_EQ(screen().txtStaffCode.text(), "");
        // F1 fills the branch list with both branches but leaves it hidden, and the focus stays in
        // the consignment box.
        EXPECT_FALSE(screen().lstBranch.visible());
        EXPECT_EQ(screen().lstBranch.listCount(), 2);
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        driver.answerDefault();
        // The header is now empty, so the scan is turned away. The staff name is what it asks for,
        // although branch and area are missing as well.
        Scan(kCode);
        EXPECT_EQ(LastPrompt(), "Enter Staff Name");
        EXPECT_EQ(Focused(), "txtStaffCode");
    });
    EXPECT_EQ(Count(kPcLines), 0);
}

// Sets up five unsaved lines that differ in PC, day and mode, so that each rule of New R.Sheet has
// a line it must take, drop or leave alone.
TEST_F(CodRunsheetTest, NewRSheetResumesOrDropsThisPcsUnsavedLinesAndPurgesStaleOnes) {
    const db::DateTime yesterday = runsheet::FromLocal(runsheet::ToLocal(Today()) - std::chrono::hours(24)).dateOnly();
    // The closing 1 here and 3 in the next line come back as grid rows 1 and 3, which leaves a gap
    // at row 2.
    AddLine("PC-1", 1111111111, Today(), 0, "D", 1, "", "COD", 1);
    AddLine("PC-1", 1111111113, Today(), 0, "D", 1, "", "COD", 3);
    AddLine("PC-1", 2222222222, yesterday);                                // stale COD line: dropped
    AddLine("PC-1", 3333333333, yesterday, 0, "D", 1, "", "Scanner");      // stale scanner line: stays
    AddLine("PC-2", 4444444444, Today());                                  // another PC's: stays
    // One of the two lines gets group 4, to show that the resumed sheet goes on from the stored
    // group instead of starting again at 1.
    Month("UPDATE RunsheetDetails SET GroupNo = 4 WHERE ConsignmentNo = 1111111113");
    OnScreen([&] {
        driver.answer(MsgResult::Yes);
        driver.click("cmdNew");
        EXPECT_EQ(LastPrompt(),
                  "There is some Documents which are not have been Printed, Do you want to continue with it ?");
        EXPECT_EQ(screen().txtBranch.text(), "ZNP");
        // The area is that of the stored lines; a new header would have offered C02, as the first
        // test shows.
        EXPECT_EQ(screen().txtAreaCode.text(), "C01");
        EXPECT_EQ(screen().lblAreaNameValue.caption(), "COD ZONE");
        EXPECT_EQ(screen().txtStaffCode.text(), "COD");
        // Two lines are counted although the last one sits in row 3: the count is of lines, not of
        // the highest row in use.
        EXPECT_EQ(screen().DocumentCount(), 2);
        EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "2");
        EXPECT_EQ(screen().GroupNo(), 4);
        EXPECT_EQ(screen().msgGrid.textMatrix(1, 3), "1111111111");
        EXPECT_EQ(screen().msgGrid.textMatrix(3, 3), "1111111113");
        EXPECT_EQ(screen().msgGrid.textMatrix(3, 6), "RAVI");
        EXPECT_EQ(screen().msgGrid.textMatrix(0, 6), "Consignee Name");
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        // F6 saves them as one run sheet.
        driver.answer(MsgResult::No);
        driver.press(ui::key::F6);
        EXPECT_EQ(LastPrompt(), "Are You Sure to Print");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 2222222222"), 0);
    // A stale line is not simply lost: it is copied to tab_Deleted under this screen's entry type.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE ConsignmentNo = 2222222222 "
                    "AND EntryType = 'COD Delivery RunSheet Entry'"),
              1);
    // Both still have number 0, so neither the clearing by New nor the save by F6 reached beyond
    // this PC's COD lines.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (3333333333, 4444444444) "
                    "AND RunsheetNo = 0"),
              2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND MachineId = 'PC-1'",
                    {kFirstRunsheetNo}),
              2);
    // The query selects the column itself, so the 2 is the stored DocumentsCount and not a number
    // of rows.
    EXPECT_EQ(Count("SELECT DocumentsCount FROM RunsheetMaster"), 2);

    AddLine("PC-1", 5555555555, Today());
    OnScreen([&] {
        // No means the pending line is deleted, not put off until later, as the count after the
        // screen shows.
        driver.answer(MsgResult::No);
        driver.click("cmdNew");
        EXPECT_EQ(screen().DocumentCount(), 0);
        // After dropping the lines the caption is blank, whereas after a save it reads "0".
        EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "");
        EXPECT_EQ(screen().msgGrid.textMatrix(1, 3), "");
        EXPECT_EQ(Focused(), "txtBranch");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 5555555555"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 4444444444"), 1);
}

TEST_F(CodRunsheetTest, ARedeliveryTakesAConsignmentNotDeliveredOnItsFirstTrip) {
    // The first trip is of today, on another PC, with status "N" and a reason. The consignment is
    // thus already on a run sheet of the day when it is scanned again.
    AddLine("PC-2", kNumber, Today(), 4711, "N", 1, "DC");
    OnScreen(
        [&] {
            StartSheet();
            // Accepting it leaves the status empty. In the first test, a second scan of a
            // consignment with status "D" was answered there with "Already Scanned".
            EnterConsignment(kCode);
            EXPECT_EQ(Status(), "");
        },
        kRedelivery);
    // The PC is part of the condition because the first trip's line has the same consignment
    // number.
    db::Recordset line = gMainConnection->query(
        "SELECT LoadDetails, RunsheetNo FROM RunsheetDetails WHERE MachineId = 'PC-1' AND ConsignmentNo = ?",
        {kNumber});
    ASSERT_EQ(line.recordCount(), 1u);
    // The second trip is stored as 2 on the line and, below, on its run sheet; a first delivery
    // has 1 in both.
    EXPECT_EQ(line["LoadDetails"].asInteger(), 2);
    EXPECT_EQ(line["RunsheetNo"].asInteger(), kFirstRunsheetNo);
    EXPECT_EQ(Count("SELECT LoadDetails FROM RunsheetMaster"), 2);
}

TEST_F(CodRunsheetTest, AWeightAreaStoresTheIncomingManifestsWeightParcelLinesFirst) {
    // The entry is for C02, the area StartSheet picks for branch ZNP, so it applies to the line
    // entered below.
    Month("INSERT INTO tbl_IMF_Weight_Update_Area VALUES ('ZNP', 'C02', 1)");
    // This weight of 3.5 is the one that must lose: it is on an ordinary manifest while parcel
    // lines exist for the same consignment.
    Month("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, "
          "Destination) VALUES (?, 1, 'COD', ?, 1, 3.5, 'ZNP')",
          {Today(), kNumber});
    // Two parcel lines: the first to arrive, the day before, gives the weight.
    const db::DateTime dayBefore = runsheet::FromLocal(runsheet::ToLocal(Today()) - std::chrono::days{1});
    for (const auto& [day, weight] : {std::pair{dayBefore, 7.25}, std::pair{Today(), 9.5}})
        Month("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, "
              "Destination) VALUES (?, 2, 'COD', ?, 1, ?, 'ZNP')",
              {day, kNumber, weight});
    OnScreen([&] {
        StartSheet();
        EnterConsignment(kCode);
        EXPECT_EQ(screen().msgGrid.textMatrix(1, 4), "");  // the list is emptied by the save
    });
    // Every candidate differs, so the result names its source: parcel lines pass over the 3.5, the
    // earlier day picks 7.25 over 9.5, and the 0.250 of the box is not used.
    EXPECT_EQ(gMainConnection->query("SELECT Weight FROM RunsheetDetails").field(0).asDecimal(3).toString(),
              "7.250");
}

TEST_F(CodRunsheetTest, ASaveThatFailsNumbersNothingAndLeavesTheLinePendingForNew) {
    // The numbering routine fails before it writes anything.
    const db::Routine original = *db::routines().find("sp_RunsheetMaster");
    // Adding a routine under an existing name takes the place of the earlier one, so the save now
    // runs into this error at its numbering step.
    db::routines().add("sp_RunsheetMaster", [](db::Connection&, std::vector<db::Parameter>&) -> db::Recordset {
        throw db::DbError(db::DbError::Code::General, "the numbering failed");
    });
    OnScreen([&] {
        StartSheet();
        driver.answerDefault();
        Scan(kCode);
        // Six Returns lead through mobile, consignee, two address lines, weight and COD amount;
        // the last of them starts the save.
        for (int box = 0; box < 6; ++box)
            driver.press(ui::key::Return);
        // Only the opening words are compared, as the cause that follows them comes from the
        // database error.
        EXPECT_NE(LastPrompt().find("The run sheet could not be saved: "), std::string::npos) << LastPrompt();
        EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Critical);
    });
    // The working routine must be back before the screen is opened again, or the F6 further down
    // would fail in the same way.
    db::routines().add("sp_RunsheetMaster", original);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    // The line itself outlived the failed numbering, with number 0 and status 0, which is the
    // state New finds and offers again.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0 AND RunsheetPrintStatus = 0"), 1);

    // New offers it; F6 saves it.
    OnScreen([&] {
        driver.answer(MsgResult::Yes);
        driver.click("cmdNew");
        EXPECT_EQ(screen().DocumentCount(), 1);
        driver.answer(MsgResult::No);
        driver.press(ui::key::F6);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo}),
              1);
}

// The COD amount's column keeps 10 digits before the point: the largest
// amount is stored, a larger one is refused alike on both engines with the
// screen's own words, and nothing of the line is stored.
TEST_F(CodRunsheetTest, ACodAmountBeyondItsColumnIsRefusedAndNothingStored) {
    const std::string tooLarge = "COD Amount is too large: enter at most 10 digits before the point";
    // The cases stand on both sides of the limit: 9999999999.99 has ten digits before the point
    // and fits, while 10000000000 is the smallest whole amount with eleven.
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"9999999999.99", "9999999999.99"},
        {"1234567890123.45", nullptr},
        {"10000000000", nullptr},
        {"99999999999.99", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case scans the same consignment. Without emptying the tables, the line stored by
        // the first case would make the later scans fail as already on a run sheet.
        Month("DELETE FROM RunsheetDetails");
        Month("DELETE FROM RunsheetMaster");
        OnScreen([&] {
            StartSheet();
            Scan(kCode);
            screen().txtCODAmount.setText(c.typed);
            // Five Returns stop at the COD amount; the sixth, sent separately below, is the one
            // that checks and saves.
            for (int box = 0; box < 5; ++box)
                driver.press(ui::key::Return);
            // Cleared here so that the single message expected below can only come from the last
            // Return.
            driver.clearMessages();
            if (c.stored)
                driver.answer(MsgResult::No);
            else
                driver.answerDefault();
            driver.press(ui::key::Return);  // the COD amount
            ASSERT_EQ(driver.messages().size(), 1u) << ::testing::PrintToString(driver.prompts());
            EXPECT_EQ(LastPrompt(), c.stored ? std::string("Are You Sure to Print") : tooLarge);
        });
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), c.stored ? 1 : 0);
        if (c.stored) {
            // The amount is compared as a decimal, not as a double, so the last cent of
            // 9999999999.99 counts.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE COD_AMOUNT = ?", {db::Decimal::parse(c.stored)}),
                      1);
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), c.stored ? 1 : 0);
    }
}

TEST_F(CodRunsheetTest, ALineWhoseAreaIsNoCodAreaIsNotSaved) {
    AddLine("PC-1", 1111111111, Today());
    // The area is changed directly in the table, since the entry itself would refuse AR1 for a COD
    // consignment.
    Month("UPDATE RunsheetDetails SET AreaCode = 'AR1'");
    OnScreen([&] {
        driver.answer(MsgResult::Yes);
        driver.click("cmdNew");
        driver.answerDefault();
        // New takes the line up with its area unquestioned; the area is checked only now, at the
        // save.
        driver.press(ui::key::F6);
        EXPECT_EQ(LastPrompt(), "Area Code Not Found. Select Correct Branch Code");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    // The refused line keeps number 0, so it is still pending and not lost.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0"), 1);
}

} // namespace
} // namespace despatchly::testing
