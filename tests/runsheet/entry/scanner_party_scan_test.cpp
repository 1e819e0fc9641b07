// The scanner party screen's scans: what a scan stores, from which master,
// in which group, and every refusal in its order.

#include "party_station.h"

#include "common/shared_state.h"
#include "shell/program_end.h"
#include "support/hostile_texts.h"

#include <functional>

namespace despatchly::testing {
namespace {

using common::gMainConnection;

constexpr const char* kLines = "SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'";

TEST_F(ScannerPartyTest, AnOrdinaryRunsheetStoresEachScanInItsConsigneesGroup) {
    Open();
    StartRunsheet("MGR", "RAMU", "PA");
    Scan("ZNP0000123");
    Scan("ZNP-123456");  // the hyphen leaves the origin
    driver.press(ui::key::F1);
    EXPECT_EQ(Focused(), "txtPartyCode");
    EXPECT_EQ(screen().txtConsigneeName.text(), "");
    for (int box = 0; box < 2; ++box)  // no party, no mobile number
        driver.press(ui::key::Return);
    driver.type("walk in");
    for (int box = 0; box < 3; ++box)  // consignee, two address lines
        driver.press(ui::key::Return);
    Scan("BLR777");
    EXPECT_EQ(Status(), "");

    db::Recordset lines = gMainConnection->query(
        "SELECT Origin, ConsignmentNo, SerialNo, GroupNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, "
        "PCode, Mobile_No, Weight, NoOfPcs, COD_AMOUNT, RCode, DeliveryStatus, LoadDetails, RunsheetMode, "
        "RunsheetNo, RunsheetPrintStatus, RS_SMS_Status, Ver_No, CreateUser, AreaCode, StaffCode, RunsheetDate "
        "FROM RunsheetDetails ORDER BY SerialNo");
    ASSERT_EQ(lines.recordCount(), 3u);
    EXPECT_EQ(lines["Origin"].asText(), "ZNP");
    EXPECT_EQ(lines["ConsignmentNo"].asInteger(), 123);
    EXPECT_EQ(lines["GroupNo"].asInteger(), 1);
    EXPECT_EQ(lines["ConsigneeName"].asText(), "ACME TRADERS");
    EXPECT_EQ(lines["ConsigneeAddress1"].asText(), "4 MILL ROAD");
    EXPECT_EQ(lines["ConsigneeAddress2"].asText(), "ZENPUR");
    EXPECT_EQ(lines["PCode"].asText(), "PA");
    EXPECT_EQ(lines["Mobile_No"].asText(), "9845012345");
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "0.250");
    EXPECT_EQ(lines["NoOfPcs"].asInteger(), 1);
    EXPECT_EQ(lines["COD_AMOUNT"].asDecimal(2).toString(), "0.00");
    EXPECT_EQ(lines["RCode"].asText(), "TD");
    EXPECT_EQ(lines["DeliveryStatus"].asText(), "D");
    EXPECT_EQ(lines["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(lines["RunsheetMode"].asText(), "ScannerParty");
    EXPECT_EQ(lines["RunsheetNo"].asInteger(), 0);
    EXPECT_EQ(lines["RunsheetPrintStatus"].asInteger(), 0);
    EXPECT_EQ(lines["RS_SMS_Status"].asInteger(), 0);
    EXPECT_EQ(lines["Ver_No"].asText(), "1.0.27");
    EXPECT_EQ(lines["CreateUser"].asText(), "RAVI");
    EXPECT_EQ(lines["AreaCode"].asText(), "MGR");
    EXPECT_EQ(lines["StaffCode"].asText(), "RAMU");
    EXPECT_EQ(lines["RunsheetDate"].asDateTime(), Today());
    lines.moveNext();
    EXPECT_EQ(lines["ConsignmentNo"].asInteger(), 123456);
    EXPECT_EQ(lines["GroupNo"].asInteger(), 1);
    lines.moveNext();
    EXPECT_EQ(lines["Origin"].asText(), "BLR");
    EXPECT_EQ(lines["SerialNo"].asInteger(), 3);
    EXPECT_EQ(lines["GroupNo"].asInteger(), 2);
    EXPECT_EQ(lines["ConsigneeName"].asText(), "WALK IN");
    EXPECT_EQ(lines["PCode"].asText(), "");
    EXPECT_EQ(lines["Mobile_No"].asText(), "");

    // The list shows the number as scanned; the next scan starts afresh.
    EXPECT_EQ(screen().msgGrid.textMatrix(1, 3), "0000123");
    EXPECT_EQ(screen().msgGrid.textMatrix(1, 5), "9845012345");
    EXPECT_EQ(screen().msgGrid.textMatrix(3, 6), "WALK IN");
    EXPECT_EQ(screen().msgGrid.topRow(), 3);
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "3");
    EXPECT_EQ(screen().txtWeight.text(), "0.250");
    EXPECT_EQ(screen().txtPieces.text(), "1");
    EXPECT_EQ(screen().txtConsigneeName.text(), "WALK IN");
    EXPECT_EQ(Focused(), "txtConsignmentNo");
}

TEST_F(ScannerPartyTest, ACodRunsheetTakesTheConsigneeAndAmountFromTheCodMaster) {
    Open("COD");
    StartRunsheet("MGR", "RAMU");
    driver.answerDefault();
    Scan("COD123456789");
    EXPECT_EQ(driver.prompts().back(), "Enter Correct 10 Digit COD Consignment No.");
    EXPECT_EQ(screen().txtConsignmentNo.text(), "COD123456789");
    screen().txtConsignmentNo.setText("");
    driver.answerDefault();
    Scan("COD1234567892");  // not in the COD master, and no amount typed
    EXPECT_EQ(driver.prompts().back(), "Enter COD Amount");
    EXPECT_EQ(Focused(), "txtCODAmount");
    EXPECT_EQ(screen().txtConsignmentNo.text(), "COD1234567892");
    driver.focus("txtConsignmentNo");
    screen().txtConsignmentNo.setText("");
    Scan("COD1234567890");
    // The boxes carry the consignee and the amount over to a code the
    // master lacks.
    Scan("COD1234567892");

    db::Recordset lines = gMainConnection->query(
        "SELECT ConsignmentNo, COD_AMOUNT, Weight, Mobile_No, ConsigneeName, ConsigneeAddress1, GroupNo, PCode "
        "FROM RunsheetDetails ORDER BY SerialNo");
    ASSERT_EQ(lines.recordCount(), 2u);
    EXPECT_EQ(lines["ConsignmentNo"].asInteger(), 1234567890);
    EXPECT_EQ(lines["COD_AMOUNT"].asDecimal(2).toString(), "1500.00");
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "0.500");
    EXPECT_EQ(lines["Mobile_No"].asText(), "9123456789");
    EXPECT_EQ(lines["ConsigneeName"].asText(), "RAVI");
    EXPECT_EQ(lines["ConsigneeAddress1"].asText(), "1 MAIN ST");
    EXPECT_EQ(lines["GroupNo"].asInteger(), 2);  // the first name differs from none
    EXPECT_EQ(lines["PCode"].asText(), "");
    lines.moveNext();
    EXPECT_EQ(lines["COD_AMOUNT"].asDecimal(2).toString(), "1500.00");
    EXPECT_EQ(lines["ConsigneeName"].asText(), "RAVI");
    EXPECT_EQ(lines["GroupNo"].asInteger(), 2);
    EXPECT_EQ(screen().msgGrid.textMatrix(1, 4), "0.500");
    EXPECT_EQ(screen().txtCODAmount.text(), "1500.00");
}

TEST_F(ScannerPartyTest, ABookingAndTheIncomingManifestCompleteTheLine) {
    Month("INSERT INTO Invoice (ConsignmentNo, BookingMode, CancelStatus, MOBILE_No, Weight) VALUES "
          "(1000001, 'Computer', 0, '9876543210', 1.5), (1000002, 'Computer', 0, NULL, 2.5)");
    AddManifestLine(1000002, 3.75, 4);
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Scan("ZNP1000002");
    db::Recordset lines =
        gMainConnection->query("SELECT Mobile_No, Weight, NoOfPcs FROM RunsheetDetails ORDER BY SerialNo");
    ASSERT_EQ(lines.recordCount(), 2u);
    EXPECT_EQ(lines["Mobile_No"].asText(), "9876543210");  // the booking's, over the party's
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "1.500");
    lines.moveNext();
    EXPECT_EQ(lines["Mobile_No"].asText(), "");
    EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "3.750");  // the manifest's weight wins
    EXPECT_EQ(lines["NoOfPcs"].asInteger(), 4);
}

TEST_F(ScannerPartyTest, AChangedConsigneeRaisesTheGroupEvenWhenItsScanIsRefused) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    screen().txtConsigneeName.setText("NEW NAME");
    Scan("ZNP1000001");  // refused after the group was raised
    EXPECT_EQ(Status(), "Consignment Number : 1000001 Already Scanned in Current R.S No.");
    Scan("ZNP1000002");
    EXPECT_EQ(Count("SELECT GroupNo FROM RunsheetDetails WHERE ConsignmentNo = 1000002"), 3);
}

TEST_F(ScannerPartyTest, AnUnknownPartyIsCreatedWithTheNextScan) {
    Open();
    EnterAreaAndStaff();
    driver.type("PNEW");
    driver.answer(ui::MsgResult::Yes);
    driver.press(ui::key::Return);
    ASSERT_EQ(Focused(), "txtMobileNo");
    driver.type("9811122233");
    driver.press(ui::key::Return);
    driver.type("NEW PARTY");
    driver.press(ui::key::Return);
    driver.type("12 HILL ROAD");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.answerDefault();
    Scan("");  // an empty box creates nothing: the pieces refusal comes first
    TakePiecesRefusal();
    Scan("");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_PartyMaster WHERE PartyCode = 'PNEW'"), 0);
    driver.answerDefault();
    Scan("ZNP1000001");
    EXPECT_EQ(driver.prompts().back(), "New Party Created");
    db::Recordset party = gMainConnection->query(
        "SELECT PartyName, Address1, Address2, MobileNo, BranchCode, CreateUser FROM Run_PartyMaster "
        "WHERE PartyCode = 'PNEW'");
    ASSERT_FALSE(party.eof());
    EXPECT_EQ(party["PartyName"].asText(), "NEW PARTY");
    EXPECT_EQ(party["Address1"].asText(), "12 HILL ROAD");
    EXPECT_EQ(party["MobileNo"].asText(), "9811122233");
    EXPECT_EQ(party["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(party["CreateUser"].asText(), "RAVI");
    Scan("ZNP1000002");  // made once only
    EXPECT_EQ(Count(kLines), 2);
}

struct Refusal {
    const char* name;
    std::function<void(ScannerPartyTest&)> setUp;
    const char* scan;
    const char* message;  // in a message box, if any
    const char* status;   // on the status line, if any
    const char* focus;
    const char* boxAfter;  // the consignment box afterwards
};

TEST_F(ScannerPartyTest, EveryRefusalInItsOrderStoresNothing) {
    const db::DateTime earlier = db::DateTime::date(2025, 1, 3);
    auto emptyCombo = [](ui::ComboBox& box) { box.clear(); };
    const Refusal cases[] = {
        {"no delivery type", [&](ScannerPartyTest& t) { emptyCombo(t.screen().cboDeliveryType); }, "",
         "Select Delivery Type", "", "cboDeliveryType", ""},
        {"no staff", [](ScannerPartyTest& t) { t.screen().txtStaffCode.setText(" "); }, "", "Enter Staff Name", "",
         "txtStaffCode", ""},
        {"no area name", [](ScannerPartyTest& t) { t.screen().lblAreaNameValue.setCaption(""); }, "ZNP1000001",
         "Enter Area Code", "", "txtAreaCode", "ZNP1000001"},
        {"pieces over 2000", [](ScannerPartyTest& t) { t.screen().txtPieces.setText("2001"); }, "ZNP1000001",
         "Enter Correct No. Of Pieces", "", "txtPieces", "ZNP1000001"},
        {"weight over 2000", [](ScannerPartyTest& t) { t.screen().txtWeight.setText("2000.001"); }, "ZNP1000001",
         "Weight is Greater than 2000 kg. Enter Correct Weight.", "", "txtWeight", "ZNP1000001"},
        {"no vehicle", [&](ScannerPartyTest& t) { emptyCombo(t.screen().cboVehicleType); }, "ZNP1000001",
         "Select Vehicle Type", "", "cboVehicleType", "ZNP1000001"},
        {"an area of type 2", [](ScannerPartyTest& t) { t.screen().txtAreaCode.setText("HUB"); }, "ZNP1000001",
         "Area Code Not Found. Select Correct Branch Code", "", "txtAreaCode", "ZNP1000001"},
        {"an origin of two letters", nullptr, "ZN123456", "Enter Correct Origin", "", "txtConsignmentNo", ""},
        {"an origin of four letters", nullptr, "ZNPX123456", "Enter Correct Origin", "", "txtConsignmentNo", ""},
        {"digits only", nullptr, "1234567", "Enter Correct Origin", "", "txtConsignmentNo", ""},
        {"a letter in the number", nullptr, "ZNP12A4", "", "", "txtConsignmentNo", ""},
        {"number 0", nullptr, "ZNP000", "", "", "txtConsignmentNo", ""},
        {"fifteen digits", nullptr, "ZNP123456789012345", "", "", "txtConsignmentNo", ""},
        {"a cancelled booking",
         [](ScannerPartyTest& t) {
             t.Month("INSERT INTO Invoice (ConsignmentNo, BookingMode, CancelStatus) VALUES (1234567, 'Computer', 1)");
         },
         "ZIZ1234567", "", "This Consignment is Cancelled!. Kindly Check ConsignmentNo", "txtConsignmentNo", ""},
        {"no consignee", [](ScannerPartyTest& t) { t.screen().txtConsigneeName.setText(""); }, "ZNP1234567",
         "Enter Consignee Name", "", "txtConsigneeName", "ZNP1234567"},
        {"not on the local manifest", [](ScannerPartyTest&) { common::gLocalManifestCheck = true; }, "ZNP1234567",
         "Consignment Number : 1234567 Not Scanned in Local Manifest", "", "txtConsignmentNo", ""},
        {"delivered on an earlier run sheet",
         [&](ScannerPartyTest& t) { t.AddLine("PC-9", "ZNP", 1234567, earlier, "Scanner", 1, 1, "X", 4001, "TD", "DE"); },
         "ZNP1234567", "", "Consignment Number : 1234567 Already Delivered in R.S No.4001 03-Jan-25",
         "txtConsignmentNo", ""},
        {"pending on another PC", [](ScannerPartyTest& t) { t.AddLine("PC-2", "ZNP", 1234567, t.Today()); },
         "ZNP0001234567", "", "Consignment Number : 0001234567 Already Scanned in Current R.S No.", "txtConsignmentNo",
         ""},
        {"on a saved run sheet of today",
         [](ScannerPartyTest& t) {
             t.AddLine("PC-2", "ZNP", 1234567, t.Today(), "Scanner", 1, 1, "X", 4002, "NC", "NC");
         },
         "ZNP1234567", "", "Consignment Number : 1234567 Already Scanned in R.S No. 4002 Please Update Delivery Status",
         "txtConsignmentNo", ""},
        {"a short mobile number", [](ScannerPartyTest& t) { t.screen().txtMobileNo.setText("98450"); }, "ZNP1234567",
         "Enter Correct 10 digit Mobile No", "", "txtMobileNo", "ZNP1234567"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        Month("DELETE FROM RunsheetDetails");
        Month("DELETE FROM Invoice");
        common::gLocalManifestCheck = false;
        Open();
        StartRunsheet();
        driver.clearMessages();
        if (c.setUp)
            c.setUp(*this);
        if (*c.message)
            driver.answerDefault();
        Scan(c.scan);
        EXPECT_EQ(Count(kLines), 0);
        if (*c.message)
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(screen().txtConsignmentNo.text(), c.boxAfter);
    }
}

TEST_F(ScannerPartyTest, LinesThatDoNotStopAScan) {
    struct Case {
        const char* name;
        std::function<void(ScannerPartyTest&)> setUp;
    };
    const Case cases[] = {
        {"a line of today without a delivery type",
         [](ScannerPartyTest& t) { t.AddLine("PC-2", "ZNP", 1234567, t.Today(), "Scanner", 1, 1, "X", 4003, ""); }},
        {"on the day's local manifest",
         [](ScannerPartyTest& t) {
             common::gLocalManifestCheck = true;
             t.Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZNP', 1234567)",
                     {t.Today()});
         }},
        {"2000 pieces and 2000 kg", [](ScannerPartyTest& t) {
             t.screen().txtPieces.setText("2000");
             t.screen().txtWeight.setText("2000.000");
         }},
        {"a mobile number of zeros", [](ScannerPartyTest& t) { t.screen().txtMobileNo.setText("000"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Month("DELETE FROM RunsheetDetails");
        Month("DELETE FROM Run_LocalManifest");
        common::gLocalManifestCheck = false;
        Open();
        StartRunsheet();
        c.setUp(*this);
        Scan("ZNP1234567");
        EXPECT_EQ(Count(kLines), 1);
        EXPECT_EQ(Status(), "");
    }
}

TEST_F(ScannerPartyTest, TheLineBoxesLeaveTheEntryWithEsc) {
    Open();
    StartRunsheet();
    driver.press(ui::key::Up);
    EXPECT_EQ(Focused(), "txtWeight");
    driver.press(ui::key::Up);
    EXPECT_EQ(Focused(), "txtAddress2");
    driver.focus("txtPieces");
    driver.press(ui::key::Escape);  // empties the weight, not the pieces
    EXPECT_EQ(screen().txtWeight.text(), "");
    EXPECT_EQ(screen().txtPieces.text(), "1");
    EXPECT_EQ(Focused(), "cmdNew");
    EXPECT_FALSE(screen().txtConsignmentNo.enabled());
}

TEST_F(ScannerPartyTest, HostileTextsNeitherEndTheProgramNorWriteHalfALineInEitherPartyType) {
    for (const char* partyType : {"Normal", "COD"}) {
        SCOPED_TRACE(partyType);
        Month("DELETE FROM RunsheetDetails");
        Open(partyType);
        StartRunsheet();
        for (const std::string& text : HostileTexts("ZNP")) {
            SCOPED_TRACE(text.substr(0, 40));
            PasteAndEnter(driver, "txtConsignmentNo", text);
            ASSERT_FALSE(shell::ProgramEnded());
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin IS NULL OR Origin = '' OR "
                        "ConsignmentNo IS NULL OR ConsignmentNo <= 0 OR RunsheetDate IS NULL OR GroupNo IS NULL "
                        "OR SerialNo IS NULL"),
                  0);
    }
}

} // namespace
} // namespace despatchly::testing
