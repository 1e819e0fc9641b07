#include "scanner_station.h"

#include "common/shared_state.h"
#include "runsheet/entry/laser_print_hook.h"
#include "support/form_layout.h"

#include <functional>

namespace despatchly::testing {
namespace {

using ui::MsgResult;

constexpr const char* kLog = "SELECT COUNT(*) FROM tab_Deleted";

TEST_F(ScannerRunsheetTest, OpensIdleWithOnlyNewToPress) {
    Open();
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    EXPECT_FALSE(screen().txtAreaCode.enabled());
    EXPECT_FALSE(screen().txtConsignmentNo.enabled());
    EXPECT_FALSE(screen().msgGrid.visible());
    EXPECT_EQ(screen().cboVehicleType.listCount(), 2);  // the active vehicle types
    EXPECT_EQ(screen().cboDeliveryType.listCount(), 0);
    EXPECT_EQ(LayoutFaults(screen()), std::vector<std::string>{});
}

// An area code keyed with a letter as its base and a combining mark finds
// the area its master stored precomposed, and the line is stored under the
// master's code; a code one letter apart finds nothing.
TEST_F(ScannerRunsheetTest, AnAreaCodeKeyedDecomposedFindsTheMastersCode) {
    Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
          "VALUES ('AR\u00C9', 'ESPLANADE', 'ZNP', 1, 1)");
    struct Case {
        const char* what;
        const char* pasted;
        bool found;
    };
    // The last one goes on to store a line.
    const Case cases[] = {
        {"precomposed", "AR\u00C9", true},
        {"a neighbour one letter apart", "ARF\u0301", false},
        {"a base and its combining mark", "ARE\u0301", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        driver.click("cmdNew");
        ASSERT_EQ(driver.focusedName(), "txtAreaCode");
        driver.app().setClipboardText(c.pasted);
        driver.pressCtrl('V');
        driver.clearMessages();
        if (!c.found)
            driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(),
                  c.found ? std::vector<std::string>{}
                          : std::vector<std::string>{
                                "Area Code does not exists , For verification press F3 to View Codes"});
        EXPECT_EQ(screen().txtAreaCode.text(), c.found ? "AR\u00C9" : "");
        EXPECT_EQ(screen().lblAreaNameValue.caption(), c.found ? "ESPLANADE" : "");
    }
    driver.type("RAMU");
    for (int box = 0; box < 3; ++box)
        driver.press(ui::key::Return);  // staff, remarks, weight
    driver.pick("cboVehicleType", "BIKE");
    for (int box = 0; box < 3; ++box)
        driver.press(ui::key::Return);  // vehicle, consignee, mobile number
    Scan("ZNP1000001");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE AreaCode = 'AR\u00C9'"), 1);
    EXPECT_EQ(Count(kLines), 1);
}

// The consignee name takes a paste by Ctrl+V and by Shift+Insert as the
// remarks do, while its filter still refuses a typed digit.
TEST_F(ScannerRunsheetTest, TheConsigneeNameAndTheRemarksTakeAPasteByEitherKey) {
    Open();
    StartRunsheet();
    for (const char* box : {"txtCustName", "txtRemarks"})
        for (const bool shiftInsert : {false, true}) {
            SCOPED_TRACE(std::string(box) + (shiftInsert ? " by Shift+Insert" : " by Ctrl+V"));
            driver.focus(box);
            driver.pressCtrl('A');
            driver.press(ui::key::Delete);
            driver.app().setClipboardText("RAVI KUMAR");
            if (shiftInsert) driver.press(ui::key::Insert, ui::shift::Shift);
            else driver.pressCtrl('V');
            EXPECT_EQ(driver.get<ui::TextBox>(box).text(), "RAVI KUMAR");
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
        }
    driver.focus("txtCustName");
    driver.type("9");
    EXPECT_EQ(screen().txtCustName.text(), "RAVI KUMAR");
}

TEST_F(ScannerRunsheetTest, FiveScansSavedUnderTheNextNumberOfTheRange) {
    Open();
    StartRunsheet();
    EXPECT_EQ(screen().lblAreaNameValue.caption(), "MG ROAD");
    for (int i = 1; i <= 5; ++i)
        Scan("ZNP" + std::to_string(1000000 + i));
    EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "5");
    EXPECT_EQ(LayoutFaults(screen()), std::vector<std::string>{});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0 AND RunsheetPrintStatus = 0 "
                    "AND MachineId = 'PC-1'"),
              5);

    Save("0987654321", MsgResult::No);

    EXPECT_EQ(screen().lblRunSheetNoValue.caption(), std::to_string(kFirstRunsheetNo));
    db::Recordset header = common::gMainConnection->query(
        "SELECT RunsheetDate, AreaCode, StaffCode, RunsheetMode, LoadDetails, DocumentsCount, BranchCode, "
        "MachineId, CreateUser, Contact_Name, Contact_No, Vehicle_Type FROM RunsheetMaster WHERE RunsheetNo = ?",
        {kFirstRunsheetNo});
    ASSERT_EQ(header.recordCount(), 1u);
    EXPECT_EQ(header["RunsheetDate"].asDateTime().dateOnly(), Today());
    EXPECT_EQ(header["AreaCode"].asText(), "AR1");
    EXPECT_EQ(header["StaffCode"].asText(), "RAMU");
    EXPECT_EQ(header["RunsheetMode"].asText(), "Scanner");
    EXPECT_EQ(header["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 5);
    EXPECT_EQ(header["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(header["MachineId"].asText(), "PC-1");
    EXPECT_EQ(header["CreateUser"].asText(), "RAVI");
    EXPECT_EQ(header["Contact_Name"].asText(), "RAMU");
    EXPECT_EQ(header["Contact_No"].asText(), "987654321");  // the leading zero dropped
    EXPECT_EQ(header["Vehicle_Type"].asText(), "BIKE");

    db::Recordset lines = common::gMainConnection->query(
        "SELECT SerialNo, GroupNo, Origin, ConsignmentNo, RunsheetPrintStatus, DeliveryStatus, ReasonCode, RCode, "
        "Weight, NoOfPcs FROM RunsheetDetails WHERE RunsheetNo = ? ORDER BY SerialNo",
        {kFirstRunsheetNo});
    ASSERT_EQ(lines.recordCount(), 5u);
    for (int i = 1; !lines.eof(); lines.moveNext(), ++i) {
        EXPECT_EQ(lines["SerialNo"].asInteger(), i);
        EXPECT_EQ(lines["GroupNo"].asInteger(), i);
        EXPECT_EQ(lines["Origin"].asText(), "ZNP");
        EXPECT_EQ(lines["ConsignmentNo"].asInteger(), 1000000 + i);
        EXPECT_EQ(lines["RunsheetPrintStatus"].asInteger(), 1);
        EXPECT_EQ(lines["DeliveryStatus"].asText(), "D");  // delivery type "TD" stays open
        EXPECT_TRUE(lines["ReasonCode"].asText().empty());
        EXPECT_EQ(lines["RCode"].asText(), "TD");
        EXPECT_EQ(lines["Weight"].asDecimal(3).toString(), "0.250");
        EXPECT_EQ(lines["NoOfPcs"].asInteger(), 1);
    }
    // Idle again, and New offers nothing: the lines are saved.
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    EXPECT_FALSE(screen().txtConsignmentNo.enabled());
    driver.click("cmdNew");
    EXPECT_EQ(driver.focusedName(), "txtAreaCode");
    EXPECT_EQ(driver.messages().size(), 1u);  // only the print question
}

TEST_F(ScannerRunsheetTest, TheNextRunsheetTakesTheNextNumberAndTheLaserPrintWhenAsked) {
    std::vector<runsheet::SavedRunsheetPrint> printed;
    runsheet::SetSavedRunsheetPrinter([&](ui::Application&, const runsheet::SavedRunsheetPrint& p) {
        printed.push_back(p);
    });
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    Save("9876543210", MsgResult::Yes);
    StartRunsheet("AR3", "SOMU");
    Scan("ZNP1000002");
    Save("9876543210", MsgResult::Yes);
    runsheet::SetSavedRunsheetPrinter({});

    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].runsheetNo, kFirstRunsheetNo);
    EXPECT_EQ(printed[1].runsheetNo, kFirstRunsheetNo + 1);
    EXPECT_EQ(printed[1].areaName, "FORT");
    EXPECT_EQ(printed[1].staff, "SOMU");
    EXPECT_EQ(printed[1].vehicleType, "BIKE");
    EXPECT_EQ(printed[1].runsheetDate, Today());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 2);
}

TEST_F(ScannerRunsheetTest, WithoutTheLaserPrintTheSaveStillCompletes) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    driver.press(ui::key::F6);
    driver.press(ui::key::Return);
    driver.type("9876543210");
    driver.answer(MsgResult::Yes);
    driver.answerDefault();  // "not available in this build"
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.prompts().back(), "The laser run sheet print is not available in this build.");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetPrintStatus = 1",
                    {kFirstRunsheetNo}),
              1);
}

TEST_F(ScannerRunsheetTest, ADeliveryTypeOtherThanTdClosesItsLinesAtTheSave) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");
    driver.press(ui::key::F3);
    driver.pick("cboDeliveryType", 1);  // NO CONTACT
    driver.press(ui::key::Return);
    WalkHeader("AR1", "RAMU");
    Scan("ZNP1000002");
    Save("9876543210", MsgResult::No);

    db::Recordset lines = common::gMainConnection->query(
        "SELECT ConsignmentNo, RCode, ReasonCode, DeliveryStatus FROM RunsheetDetails ORDER BY SerialNo");
    ASSERT_EQ(lines.recordCount(), 2u);
    EXPECT_EQ(lines["RCode"].asText(), "TD");
    EXPECT_EQ(lines["DeliveryStatus"].asText(), "D");
    lines.moveNext();
    EXPECT_EQ(lines["RCode"].asText(), "NC");
    EXPECT_EQ(lines["ReasonCode"].asText(), "NC");
    EXPECT_EQ(lines["DeliveryStatus"].asText(), "N");
}

TEST_F(ScannerRunsheetTest, SavingWithoutLinesOrWithoutARangeWritesNothing) {
    Open();
    StartRunsheet();
    driver.press(ui::key::F6);
    driver.press(ui::key::Return);
    driver.type("9876543210");
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"No Records Found"});
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

    // No range to number from: the routine gives 0, the operator is told and
    // the lines stay pending.
    common::gAdminConnection->execute("DELETE FROM RunsheetNoMaster");
    Scan("ZNP1000001");
    driver.press(ui::key::F6);
    driver.press(ui::key::Return);
    driver.type("9876543210");
    driver.answerDefault();
    driver.press(ui::key::Return);
    EXPECT_EQ(screen().lblRunSheetNoValue.caption(), "");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0 AND RunsheetPrintStatus = 0"), 1);
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_NE(driver.prompts().back().find("run sheet number range"), std::string::npos);
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
}

} // namespace
} // namespace despatchly::testing
