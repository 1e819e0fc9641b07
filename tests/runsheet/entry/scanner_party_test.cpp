// The scanner party screen's life: its menu items and modes, New R.Sheet
// with this PC's unsaved lines, the header and party boxes, and the save.

#include "party_station.h"

#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/laser_print_hook.h"
#include "shell/server_values.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;

using ui::MsgResult;

constexpr const char* kPending =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = ? AND RunsheetNo = 0 AND RunsheetPrintStatus = 0";
constexpr const char* kLog = "SELECT COUNT(*) FROM tab_Deleted";

db::DateTime DayBefore(const db::DateTime& day) {
    return runsheet::FromLocal(runsheet::ToLocal(day) - std::chrono::hours(24)).dateOnly();
}

TEST_F(ScannerPartyTest, OpensIdleAndNewRunsheetEnablesTheEntry) {
    Open();
    EXPECT_EQ(Focused(), "cmdNew");
    EXPECT_FALSE(screen().txtAreaCode.enabled());
    EXPECT_TRUE(screen().txtContact.enabled());  // inside its hidden frame
    EXPECT_FALSE(screen().cboVehicleType.enabled());
    EXPECT_EQ(screen().cboVehicleType.listCount(), 2);
    EXPECT_FALSE(screen().msgGrid.visible());
    EXPECT_EQ(screen().lblRunSheetDateValue.caption().size(), 11u);

    EXPECT_EQ(LayoutFaults(screen()), std::vector<std::string>{});
    driver.click("cmdNew");
    EXPECT_EQ(Focused(), "txtAreaCode");
    EXPECT_FALSE(screen().cmdNew.enabled());
    EXPECT_FALSE(screen().txtRSNo.enabled());
    EXPECT_TRUE(screen().cboVehicleType.enabled());
    EXPECT_FALSE(screen().cboDeliveryType.enabled());
    EXPECT_EQ(screen().cboDeliveryType.text(), "TO BE DELIVERED               |TD        ");
    EXPECT_TRUE(screen().msgGrid.visible());
    EXPECT_EQ(screen().msgGrid.textMatrix(0, 6), "Consignee Name");

    // Esc in the area code leaves the entry.
    driver.type("MGR");
    driver.press(ui::key::Escape);
    EXPECT_EQ(Focused(), "cmdNew");
    EXPECT_EQ(screen().txtAreaCode.text(), "");
    EXPECT_FALSE(screen().txtStaffCode.enabled());
    EXPECT_FALSE(screen().cboVehicleType.enabled());
}

TEST_F(ScannerPartyTest, TheStaffBoxLeadsOnByPartyType) {
    struct Case {
        const char* partyType;
        const char* focusAfterStaff;
    };
    for (const Case& c : {Case{"Normal", "txtPartyCode"}, Case{"COD", "txtConsignmentNo"}, Case{"", "txtStaffCode"}}) {
        SCOPED_TRACE(c.partyType);
        Open(c.partyType);
        driver.click("cmdNew");
        driver.type("MGR");
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.press(ui::key::Return);  // a blank staff name
        EXPECT_EQ(driver.prompts().back(), "Enter Staff Name");
        driver.type("ramu");
        driver.press(ui::key::Return);
        EXPECT_EQ(screen().txtStaffCode.text(), "RAMU");
        EXPECT_EQ(Focused(), c.focusAfterStaff);
    }
}

TEST_F(ScannerPartyTest, AreaCodesAreCheckedAgainstTheBranchesActiveAreas) {
    struct Case {
        const char* typed;
        const char* name;  // empty: refused
    };
    const Case cases[] = {{"mgr", "MG ROAD"}, {"CMP", "CAMP"},  // type 5: accepted, though not listed
                          {"HUB", ""},        {"OLD", ""},      // type 2; inactive
                          {"BLA", ""},        {"ZZ", ""}};      // another branch's; unknown
    Open();
    driver.click("cmdNew");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        driver.focus("txtAreaCode");
        screen().txtAreaCode.setText("");
        driver.type(c.typed);
        if (*c.name == '\0')
            driver.answerDefault();
        driver.press(ui::key::Return);
        if (*c.name == '\0') {
            EXPECT_EQ(driver.prompts().back(), "Area Code does not exists , For verification press F3 to View Codes");
            EXPECT_EQ(Focused(), "txtAreaCode");
            EXPECT_EQ(screen().txtAreaCode.text(), "");
        } else {
            EXPECT_EQ(screen().lblAreaNameValue.caption(), c.name);
            EXPECT_EQ(Focused(), "txtStaffCode");
        }
    }
    // Digits cannot be typed; F3 lists types 1 and 3 by name, and a pick
    // fills code and name.
    driver.focus("txtAreaCode");
    screen().txtAreaCode.setText("");
    driver.type("MG1");
    EXPECT_EQ(screen().txtAreaCode.text(), "MG");
    driver.press(ui::key::F3);
    ASSERT_EQ(Focused(), "lstAreaCode");
    ASSERT_EQ(screen().lstAreaCode.listCount(), 2);
    EXPECT_EQ(screen().lstAreaCode.list(0), "FORT                           FRT       ");
    driver.press(ui::key::Return);
    EXPECT_EQ(screen().txtAreaCode.text(), "FRT");
    EXPECT_EQ(screen().lblAreaNameValue.caption(), "FORT");
    EXPECT_EQ(Focused(), "txtStaffCode");
}

TEST_F(ScannerPartyTest, ABranchWithoutAreasClosesTheScreen) {
    Month("DELETE FROM Run_AreaMaster WHERE Area_TypeID IN (1, 3)");
    Open();
    driver.click("cmdNew");
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.messages().back().box.prompt, "There is No Area Code Exists!");
    EXPECT_EQ(driver.messages().back().box.title, "Area Master");
    EXPECT_FALSE(screen().isLoaded());
}

TEST_F(ScannerPartyTest, APartyCodeFillsThePartysBoxesAndAnUnknownOneOffersANewParty) {
    Open();
    EnterAreaAndStaff();
    driver.type("PA");
    driver.press(ui::key::Return);
    EXPECT_EQ(screen().txtConsigneeName.text(), "ACME TRADERS");
    EXPECT_EQ(screen().txtAddress2.text(), "4 MILL ROAD");
    EXPECT_EQ(screen().txtAddress3.text(), "ZENPUR");
    EXPECT_EQ(screen().txtMobileNo.text(), "9845012345");
    EXPECT_EQ(Focused(), "txtMobileNo");

    // Another branch's party is unknown here; No empties the code.
    driver.focus("txtPartyCode");
    screen().txtPartyCode.setText("BA");
    driver.answer(MsgResult::No);
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.prompts().back(), "Do You want to Create Party");
    EXPECT_EQ(driver.messages().back().box.defaultButton, 2);
    EXPECT_EQ(screen().txtPartyCode.text(), "");
    EXPECT_EQ(Focused(), "txtPartyCode");

    // F3 lists the branch's parties by name; a pick fills the party.
    driver.press(ui::key::F3);
    ASSERT_EQ(screen().lstPartyCode.listCount(), 2);
    driver.pick("lstPartyCode", 1);
    driver.press(ui::key::Return);
    EXPECT_EQ(screen().txtPartyCode.text(), "PB");
    EXPECT_EQ(screen().txtConsigneeName.text(), "BHARAT STORES");
    EXPECT_EQ(screen().txtAddress3.text(), "");
    EXPECT_EQ(Focused(), "txtConsigneeName");
}

TEST_F(ScannerPartyTest, MobileNumberAndConsigneeNameChecks) {
    Open();
    EnterAreaAndStaff();
    driver.press(ui::key::Return);  // no party
    ASSERT_EQ(Focused(), "txtMobileNo");
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c : {Case{"98450", false}, Case{"000", true}, Case{"", true}, Case{"9845012345", true}}) {
        SCOPED_TRACE(c.typed);
        driver.focus("txtMobileNo");
        screen().txtMobileNo.setText("");
        driver.type(c.typed);
        if (!c.accepted)
            driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), c.accepted ? "txtConsigneeName" : "txtMobileNo");
    }
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.prompts().back(), "Consignee Name should not be blank");
    driver.type("O'NEIL'S 2 & CO.");
    EXPECT_EQ(screen().txtConsigneeName.text(), "O'NEILS  & CO.");
    driver.press(ui::key::Return);
    EXPECT_EQ(Focused(), "txtAddress2");
}

TEST_F(ScannerPartyTest, NewRunsheetDropsEarlierDaysLinesOfItsModeAndOffersTodays) {
    const db::DateTime today = Today();
    const db::DateTime yesterday = DayBefore(today);
    AddLine("PC-1", "ZNP", 900001, yesterday);                // stale: dropped, logged
    AddLine("PC-1", "ZNP", 900002, yesterday, "Scanner");     // another screen's: kept
    AddLine("PC-2", "ZNP", 900003, yesterday);                // another PC's: kept
    AddLine("PC-1", "ZNP", 900010, today, "ScannerParty", 1, 1, "ACME TRADERS");
    AddLine("PC-1", "BLR", 900011, today, "ScannerParty", 2, 2, "BHARAT STORES");
    AddLine("PC-2", "ZNP", 900012, today, "ScannerParty", 1, 1, "OTHER");
    Open();
    driver.answer(MsgResult::Yes);
    driver.click("cmdNew");
    EXPECT_EQ(driver.prompts().back(),
              "There is some Documents which are not have been Printed, Do you want to continue with it ?");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 900001"), 0);
    EXPECT_EQ(Count(kLog), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo IN (900002, 900003)"), 2);

    // Taken up: header from the first line, the list, the next serial and
    // the last group carried on.
    EXPECT_EQ(screen().txtAreaCode.text(), "FRT");
    EXPECT_EQ(screen().lblAreaNameValue.caption(), "FORT");
    EXPECT_EQ(screen().txtStaffCode.text(), "SOMU");
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "2");
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 3), "900011");
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 4), "0.500");
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 7), "2");
    EXPECT_EQ(Focused(), "txtPartyCode");
    EXPECT_EQ(screen().GroupNo(), 2);

    driver.type("PB");
    for (int box = 0; box < 5; ++box)
        driver.press(ui::key::Return);
    driver.answerDefault();
    Scan("ZNP5550001");  // the empty pieces box
    TakePiecesRefusal();
    Scan("ZNP5550001");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 5550001 AND SerialNo = 3 "
                    "AND GroupNo = 2 AND MachineId = 'PC-1'"),
              1);

    // No drops today's lines of this PC and mode only, unlogged.
    Close();
    Open();
    driver.answer(MsgResult::No);
    driver.click("cmdNew");
    EXPECT_EQ(Count(kPending, {"PC-1"}), 1);  // the other mode's line of yesterday
    EXPECT_EQ(Count(kPending, {"PC-2"}), 2);
    EXPECT_EQ(Count(kLog), 1);
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "");
    EXPECT_EQ(Focused(), "txtAreaCode");
}

TEST_F(ScannerPartyTest, AnotherModesLinesOfTodayAreNotOffered) {
    AddLine("PC-1", "ZNP", 900020, Today(), "Scanner");
    Open();
    driver.click("cmdNew");
    EXPECT_EQ(Focused(), "txtAreaCode");
    EXPECT_EQ(Count(kPending, {"PC-1"}), 1);
}

TEST_F(ScannerPartyTest, SavingNumbersThisPcsLinesRecordsTheTripAndClosesThem) {
    std::vector<runsheet::SavedRunsheetPrint> printed;
    runsheet::SetSavedRunsheetPrinter([&](ui::Application&, const runsheet::SavedRunsheetPrint& p) {
        // The print sees the lines numbered.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ?", {p.runsheetNo}), 3);
        printed.push_back(p);
    });
    AddLine("PC-2", "ZNP", 900030, Today());
    Open();
    StartRunsheet("FRT", "SOMU");
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    driver.press(ui::key::F3);  // another delivery type for the next line
    driver.pick("cboDeliveryType", 1);
    driver.press(ui::key::Return);
    for (int box = 0; box < 8; ++box)  // the header confirmed again down to the consignment box
        driver.press(ui::key::Return);
    ASSERT_EQ(Focused(), "txtConsignmentNo");
    Scan("ZNP1000003");
    driver.press(ui::key::F6);
    EXPECT_TRUE(screen().fraContact.visible());
    EXPECT_EQ(screen().txtContact.text(), "SOMU");
    driver.press(ui::key::Return);
    driver.type("09876543210");  // ten characters kept: "0987654321"
    driver.answer(MsgResult::Yes);
    driver.press(ui::key::Return);
    runsheet::SetSavedRunsheetPrinter({});

    EXPECT_EQ(driver.prompts().back(), "Are You Sure to Print");
    EXPECT_EQ(screen().lblRunSheetNoValue.caption(), std::to_string(kFirstRunsheetNo));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].layout, runsheet::LaserLayout::Party);
    EXPECT_EQ(printed[0].areaName, "FORT");
    EXPECT_EQ(printed[0].staff, "SOMU");
    EXPECT_EQ(printed[0].vehicleType, "BIKE");
    EXPECT_EQ(printed[0].runsheetDate, Today());
    EXPECT_EQ(printed[0].createdText, ui::formatDateTime(runsheet::ToLocal(Today()), "MM/dd/yyyy"));

    db::Recordset header = gMainConnection->query(
        "SELECT Contact_Name, Contact_No, Vehicle_Type, AreaCode, RunsheetMode FROM RunsheetMaster "
        "WHERE RunsheetNo = ?",
        {kFirstRunsheetNo});
    ASSERT_FALSE(header.eof());
    EXPECT_EQ(header["Contact_Name"].asText(), "SOMU");
    EXPECT_EQ(header["Contact_No"].asText(), "987654321");
    EXPECT_EQ(header["Vehicle_Type"].asText(), "BIKE");
    EXPECT_EQ(header["AreaCode"].asText(), "FRT");
    EXPECT_EQ(header["RunsheetMode"].asText(), "ScannerParty");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo}),
              3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND DeliveryStatus = 'N' "
                    "AND ReasonCode = 'NC'",
                    {kFirstRunsheetNo}),
              1);
    EXPECT_EQ(Count(kPending, {"PC-2"}), 1);  // another PC's line is not part of it
    EXPECT_EQ(Focused(), "cmdNew");
}

TEST_F(ScannerPartyTest, SavingWithoutLinesOrNumbersSaysSoAndWritesNothing) {
    Open();
    StartRunsheet();
    Save("9876543210", MsgResult::Ok);
    EXPECT_EQ(driver.prompts().back(), "No Records Found");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);

    Scan("ZNP1000001");
    common::gAdminConnection->execute("UPDATE RunsheetNoMaster SET RunsheetStartNo = 0, RunsheetEndno = 0");
    Save("9876543210", MsgResult::Ok);
    EXPECT_NE(driver.prompts().back().find("run sheet number range"), std::string::npos);
    EXPECT_EQ(Count(kPending, {"PC-1"}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
}

TEST_F(ScannerPartyTest, AnsweringNoToThePrintStillClosesTheLines) {
    bool printed = false;
    runsheet::SetSavedRunsheetPrinter([&](ui::Application&, const runsheet::SavedRunsheetPrint&) { printed = true; });
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Save("9876543210", MsgResult::No);
    runsheet::SetSavedRunsheetPrinter({});
    EXPECT_FALSE(printed);
    EXPECT_EQ(Count(kPending, {"PC-1"}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 1"), 1);
}

TEST_F(ScannerPartyTest, TheContactNumberIsCheckedBeforeTheSave) {
    struct Case {
        const char* typed;
        const char* message;
        const char* left;  // what the box holds after the message
    };
    const Case cases[] = {{"", "Enter Contact No.", ""},
                          {"98765", "Enter Correct Mobile No", ""},
                          {"98765X4321", "Enter Correct Contact No.", ""}};
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    driver.press(ui::key::F6);
    screen().txtContact.setText("");
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.prompts().back(), "Enter Contact Name");
    driver.type("SELVAM");
    driver.press(ui::key::Return);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        screen().txtMobile.setText(c.typed);
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts().back(), c.message);
        EXPECT_EQ(screen().txtMobile.text(), c.left);
        EXPECT_EQ(Focused(), "txtMobile");
    }
    driver.press(ui::key::Escape);  // the frame has no cancel
    EXPECT_TRUE(screen().fraContact.visible());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
}

TEST_F(ScannerPartyTest, EscInTheDeliveryTypeBoxClosesTheScreenKeepingTheLines) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    driver.press(ui::key::F3);
    EXPECT_EQ(Focused(), "cboDeliveryType");
    driver.press(ui::key::Escape);
    EXPECT_FALSE(screen().isLoaded());
    EXPECT_EQ(Count(kPending, {"PC-1"}), 1);
}

TEST_F(ScannerPartyTest, F2CorrectsAndDeletesThisPcsLinesAndEscShowsWhatIsStored) {
    AddLine("PC-2", "ZNP", 1000002, Today(), "ScannerParty", 1, 1, "OTHER PC");
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000003");
    screen().txtConsigneeName.setText("WALK IN");
    Scan("ZNP1000004");
    driver.press(ui::key::F2);
    ASSERT_TRUE(screen().editor().fraRunsheet.visible());
    ui::DataGrid& grid = screen().editor().DGDRUNSHEET;
    ASSERT_EQ(grid.rowCount(), 3);  // this PC's lines only
    EXPECT_EQ(screen().editor().lblStaffCodevalue.caption(), "RAMU");

    // The walk-in line becomes the party's: its addresses follow.
    driver.clickCell("DGDRUNSHEET", 2, 2);
    driver.type("BHARAT STORES");
    driver.press(ui::key::Return);
    db::Recordset line = gMainConnection->query(
        "SELECT ConsigneeName, ConsigneeAddress1 FROM RunsheetDetails WHERE ConsignmentNo = 1000004");
    EXPECT_EQ(line["ConsigneeName"].asText(), "BHARAT STORES");
    EXPECT_EQ(line["ConsigneeAddress1"].asText(), "9 TANK STREET");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsigneeName = 'OTHER PC'"), 1);

    // F5 deletes serial 2; the log has it and serial 3 becomes 2.
    driver.press(ui::key::F5);
    driver.type("1000003");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);  // the origin offered
    driver.answer(MsgResult::Yes);
    driver.click("cmdDelete");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE ConsignmentNo = 1000003 AND Remarks = 'RunsheetNo 0' "
                    "AND EntryType = 'Delivery RunSheet Entry'"),
              1);
    EXPECT_EQ(Count("SELECT SerialNo FROM RunsheetDetails WHERE ConsignmentNo = 1000004"), 2);
    EXPECT_EQ(Count("SELECT SerialNo FROM RunsheetDetails WHERE ConsignmentNo = 1000002"), 1);  // PC-2's

    driver.press(ui::key::Escape);
    EXPECT_FALSE(screen().editor().fraRunsheet.visible());
    EXPECT_EQ(Focused(), "txtConsignmentNo");
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "2");
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 3), "1000004");
    EXPECT_EQ(screen().msgGrid.textMatrix(2, 6), "BHARAT STORES");
    EXPECT_EQ(screen().msgGrid.textMatrix(3, 3), "");
    Scan("ZNP1000005");  // follows on with the next serial
    EXPECT_EQ(Count("SELECT SerialNo FROM RunsheetDetails WHERE ConsignmentNo = 1000005"), 3);
}

TEST_F(ScannerPartyTest, TheBarcodeDrsNumberIsCheckedAgainstTheSeriesAndThisPcsCurrentNumber) {
    common::gAdminConnection->execute(
        "INSERT INTO tbl_Bar_RSNo_Master (BRANCH, DRSStartNo, DRSEndNo, OBSOLETE) VALUES ('ZNP', 100, 199, NULL), "
        "('ZNP', 300, 399, 'Y'), ('ZNP', 500, 599, NULL), ('BLR', 700, 799, NULL), "
        "('ZNP', 2147483600, 2147483699, NULL)");
    AddLine("PC-2", "ZNP", 1000001, Today(), "ScannerParty", 1, 1, "X", 4001);
    Month("UPDATE RunsheetDetails SET Bar_RSNo = 130");
    struct Case {
        std::optional<long long> current;  // this PC's last number
        const char* typed;
        const char* message;  // empty: accepted, or nothing at all when `kept`
        bool kept = false;    // the box keeps the text, no message
    };
    const Case cases[] = {
        {120, "DZNP121", ""},
        {120, "125", "This DRS No is not Current DRS No. Enter the Current DRS No."},
        {199, "500", ""},
        {199, "501", "This DRS No is not Starting No. Please check"},
        {399, "500", ""},  // the end of a retired series counts too
        {120, "350", "Enter the Correct Barcode DRS No. Series"},
        {120, "750", "Enter the Correct Barcode DRS No. Series"},
        {129, "130", "This DRS No is Already Exists"},
        {std::nullopt, "100", ""},
        {std::nullopt, "150", ""},  // a PC without a row takes any free number
        {std::nullopt, "350", "Enter the Correct Barcode DRS No. Series"},
        {50, "150", "", true},
        {120, "DZNP", "Enter the Correct Barcode DRS No. Series"},
        // A series past what the lines' DRS number keeps: refused at the box.
        {std::nullopt, "2147483647", ""},
        {std::nullopt, "DZNP2147483648", "Barcode DRS No is too large: enter at most 2147483647"},
        {std::nullopt, "999999999999999", "Barcode DRS No is too large: enter at most 2147483647"},
    };
    common::gRunsheetMode = "ScannerPartyBarcode";  // the only way the box takes input
    Open();
    driver.click("cmdNew");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Month("DELETE FROM BAR_DRSNO_MASTER");
        if (c.current)
            Month("INSERT INTO BAR_DRSNO_MASTER (SYSTEM_ID, DRSNO) VALUES ('PC-1', ?)", {*c.current});
        driver.clearMessages();
        driver.focus("txtRSNo");
        screen().txtRSNo.setText("");
        driver.type(c.typed);
        if (*c.message)
            driver.answerDefault();
        driver.press(ui::key::Return);
        if (*c.message) {
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(screen().txtRSNo.text(), "");
            EXPECT_EQ(Focused(), "txtRSNo");
        } else if (c.kept) {
            EXPECT_TRUE(driver.messages().empty());
            EXPECT_EQ(screen().txtRSNo.text(), c.typed);
        } else {
            EXPECT_TRUE(driver.messages().empty());
            EXPECT_EQ(screen().txtRSNo.text(), std::string(c.typed).substr(std::string(c.typed).find_first_of("0123456789")));
            EXPECT_EQ(Focused(), "txtAreaCode");
        }
    }
    driver.focus("txtRSNo");
    driver.press(ui::key::Escape);
    EXPECT_EQ(Focused(), "cmdReturn");
}

} // namespace
} // namespace despatchly::testing
