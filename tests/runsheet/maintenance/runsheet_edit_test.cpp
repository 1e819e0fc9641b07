// The saved run sheet edit screen, opened from "Computer Runsheet &Edit":
// its header and grid, the delete frame, the two add frames and the cells.

#include "saved_runsheet_station.h"

#include "common/shared_state.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using runsheet::frmRunsheetEdit;
using Lines_ = std::vector<std::string>;

class RunsheetEditTest : public SavedRunsheetTest {
protected:
    void Delete(const std::string& number, ui::MsgResult answer = ui::MsgResult::Yes) {
        driver.focus("dgdRunsheet");
        driver.press(ui::key::F5);
        driver.type(number);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);  // the origin picked
        driver.answer(answer);
        driver.click("cmdDelete");
    }
    void Enter(const std::string& field, const std::string& typed) {
        driver.focus(field);
        driver.type(typed);
        driver.press(ui::key::Return);
    }
    // F1, then origin, number and name typed, then OK.
    void AddByHand(const std::string& origin, const std::string& number, const std::string& name = "NEW PARTY") {
        driver.focus("dgdRunsheet");
        driver.press(ui::key::F1);
        Enter("txtfraOrigin", origin);
        Enter("txtfraConNo", number);
        Enter("txtfraConsigneeName", name);
        driver.click("cmdfraOk");
    }
    void Scan(const std::string& code) {
        driver.focus("txtfraConsignmentNo");
        driver.type(code);
        driver.press(ui::key::Return);
    }
};

TEST_F(RunsheetEditTest, OpensWithTheHeaderAndTheLinesTheLastOneCurrent) {
    AddSheet(7, Numbered(3));
    AddTwin();
    OpenEdit(7, [&](frmRunsheetEdit& s) {
        EXPECT_EQ(s.caption(), "Despatchly - Editing Form");
        EXPECT_EQ(s.lblTitle.caption(), "RUNSHEET EDIT");
        EXPECT_EQ((Lines_{s.lblRunsheetNoVal.caption(), s.lblfraRunsheetDateValue.caption(),
                          s.lblfraAreaCodeValue.caption(), s.lblStaffCodevalue.caption(),
                          s.lblRunsheetModeVal.caption(), s.lblLoad.caption()}),
                  (Lines_{"7", "16-Dec-2024", "MG ROAD", "RAMU", "Scanner", "1"}));
        ASSERT_EQ(s.dgdRunsheet.rowCount(), 3);
        EXPECT_EQ(s.dgdRunsheet.row(), 2);
        EXPECT_EQ(s.dgdRunsheet.cellText(2, 1), "1003");
        EXPECT_EQ(s.dgdRunsheet.cellText(2, 5), "1.250");
        const Lines_ captions = {"Origin", "Consign.No", "Consignee Name", "Address1", "Address2", "Weight"};
        const int widths[] = {1200, 1800, 2700, 2800, 2500, 1300};
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(s.dgdRunsheet.column(col).caption, captions[static_cast<std::size_t>(col)]);
            EXPECT_EQ(s.dgdRunsheet.column(col).width, widths[col]);
        }
        EXPECT_FALSE(s.fraDetails.visible());
        EXPECT_FALSE(s.fraConsignmentScanner.visible());
        EXPECT_FALSE(s.fraDelete.visible());
        EXPECT_EQ(driver.focusedName(), "dgdRunsheet");
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        for (const int key : {ui::key::F1, ui::key::F2, ui::key::F5}) {
            driver.focus("dgdRunsheet");
            driver.press(key);
            EXPECT_EQ(LayoutFaults(s), Lines_{});
        }
    });
}

TEST_F(RunsheetEditTest, DeletingTheOnlyLineRemovesTheHeaderAndTheScreenStaysOpen) {
    AddSheet(7, Numbered(1));
    AddTwin();
    OpenEdit(7, [&](frmRunsheetEdit& s) {
        Delete("1001");
        EXPECT_EQ(driver.messages().back().box.prompt, "Are you Sure to Delete ");
        EXPECT_EQ(driver.messages().back().box.defaultButton, 2);
        EXPECT_EQ(s.dgdRunsheet.rowCount(), 0);
        EXPECT_EQ(s.lblRunsheetNoVal.caption(), "7");
        EXPECT_FALSE(s.fraDelete.visible());
        EXPECT_TRUE(s.isLoaded());
        // Nothing is added to a run sheet whose header is gone.
        driver.answerDefault();
        driver.press(ui::key::F2);
        EXPECT_EQ(driver.messages().back().box.prompt, "There is no Area Code/Staff Code details");
        EXPECT_FALSE(s.fraConsignmentScanner.visible());
    });
    EXPECT_FALSE(HeaderExists(7));
    EXPECT_TRUE(Lines(7).empty());
    ExpectTwinUntouched();
}

TEST_F(RunsheetEditTest, AfterADeleteTheNextAddTakesTheHighestSerialAndGroupPlusOne) {
    AddSheet(7, Numbered(5));
    AddTwin();
    OpenEdit(7, [&](frmRunsheetEdit& s) {
        Delete("1003", ui::MsgResult::No);  // No keeps the line and the frame
        EXPECT_TRUE(s.fraDelete.visible());
        EXPECT_EQ(Lines(7).size(), 5u);
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdDelete");
        EXPECT_EQ(Documents(7), 4);
        AddByHand("xyz", "77");
        EXPECT_EQ(s.lblNoofDocValue.caption(), "5");
        EXPECT_EQ(driver.focusedName(), "txtfraOrigin");
        EXPECT_EQ(s.txtfraConNo.text(), "");
        EXPECT_EQ(s.dgdRunsheet.row(), 4);
    });
    EXPECT_EQ(Lines(7), (Lines_{"ABC1001 1/1 PARTY 1", "ABC1002 2/2 PARTY 2", "ABC1004 4/4 PARTY 4",
                               "ABC1005 5/5 PARTY 5", "XYZ77 6/6 NEW PARTY"}));
    EXPECT_EQ(Documents(7), 5);
    db::Recordset added = common::gMainConnection->query(
        "SELECT AreaCode, StaffCode, DeliveryStatus, RunsheetPrintStatus, EntryTime, CreateUser, MachineId, Weight, "
        "Ver_No, RunsheetMode, LoadDetails FROM RunsheetDetails WHERE ConsignmentNo = 77");
    EXPECT_EQ((Lines_{added.field(0).asText(), added.field(1).asText(), added.field(2).asText(),
                      added.field(3).asText(), added.field(4).asText(), added.field(5).asText(),
                      added.field(6).asText(), added.field(7).asText(), added.field(8).asText(),
                      added.field(9).asText(), added.field(10).asText()}),
              (Lines_{"AR1", "RAMU", "D", "1", "10:00:00", "ADMIN", "PC-1", "0.500", "1.0.27", "Scanner", "1"}));
    ExpectTwinUntouched();
}

TEST_F(RunsheetEditTest, TheAddFrameRefusesWhatItsBoxesWouldRefuse) {
    AddSheet(7, Numbered(1));
    AddSheet(8, {{"PQR", 55, 1, 1, "ON EIGHT"}});
    struct Case {
        const char* name;
        std::string origin, number;
        std::string prompt, title;
    };
    const Case cases[] = {
        {"blank origin", "", "66", "Origin Should not be Empty", kCompany},
        {"blank number", "PQR", "", "Enter Consignment Number", "Kimbrelo"},
        {"on another run sheet of the day", "PQR", "55", "Consignment Number Already Exists on the above origin",
         kCompany},
    };
    OpenEdit(7, [&](frmRunsheetEdit& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            driver.clearMessages();
            driver.focus("dgdRunsheet");
            driver.press(ui::key::F1);
            s.txtfraOrigin.setText(c.origin);
            s.txtfraConNo.setText(c.number);
            driver.answerDefault();
            driver.click("cmdfraOk");
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.prompt);
            EXPECT_EQ(driver.messages()[0].box.title, c.title);
            driver.click("cmdfraCancel");
        }
        // The number box says it on Enter, and empties itself.
        driver.focus("dgdRunsheet");
        driver.press(ui::key::F1);
        Enter("txtfraOrigin", "pqr");
        EXPECT_EQ(s.txtfraOrigin.text(), "PQR");
        driver.answerDefault();
        Enter("txtfraConNo", "55");
        EXPECT_EQ(s.txtfraConNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtfraConNo");
        // The same number under another origin is added.
        AddByHand("XYZ", "55", "");
    });
    EXPECT_EQ(Lines(7), (Lines_{"ABC1001 1/1 PARTY 1", "XYZ55 2/2 "}));
}

TEST_F(RunsheetEditTest, TheScannerFrameAddsOnlyWellFormedCodesNotYetOnTheDay) {
    AddSheet(7, Numbered(1));
    AddSheet(8, {{"PQR", 55, 1, 1, "ON EIGHT"}});
    struct Case {
        const char* code;
        bool added;
    };
    const Case cases[] = {{"ABC123", true},          {"123", false},          {"ABC12E4", false},
                          {"ABC000", false},         {"ABC123456789012345", false}, {"ABC12345678901234", true},
                          {"PQR55", false},          {"ABCDEFGHIJK9", false}, {"abc123", false}};
    OpenEdit(7, [&](frmRunsheetEdit& s) {
        driver.focus("dgdRunsheet");
        driver.press(ui::key::F2);
        EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
        EXPECT_EQ(s.txtWeight.text(), "0.500");
        std::size_t lines = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            Scan(c.code);
            lines += c.added ? 1 : 0;
            EXPECT_EQ(Lines(7).size(), lines);
            EXPECT_EQ(s.txtfraConsignmentNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
            EXPECT_EQ(s.lblfraNoofDocsValue.caption(), std::to_string(lines));
        }
        EXPECT_TRUE(driver.messages().empty());
        // A weight of 0 keeps the focus in the weight box; another moves on.
        driver.press(ui::key::Up);
        s.txtWeight.setText("0.000");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        s.txtWeight.setText("2.5");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtfraConsignmentNo");
        EXPECT_EQ(s.txtWeight.text(), "2.500");
        Scan("ZZ9");
        EXPECT_EQ(s.txtWeight.text(), "0.500");
    });
    EXPECT_EQ(Lines(7), (Lines_{"ABC1001 1/1 PARTY 1", "ABC123 2/2 ", "ABC12345678901234 3/3 ", "ZZ9 4/4 "}));
    EXPECT_EQ(Count("SELECT Weight * 1000 FROM RunsheetDetails WHERE Origin = 'ZZ'"), 2500);
    EXPECT_EQ(Documents(7), 4);
}

TEST_F(RunsheetEditTest, WithTheLocalManifestCheckOnlyLocalManifestConsignmentsAreAdded) {
    common::gLocalManifestCheck = true;
    AddSheet(7, Numbered(1));
    AddLocalManifest("XYZ", 88);
    OpenEdit(7, [&](frmRunsheetEdit&) {
        driver.answerDefault();
        AddByHand("XYZ", "77");
        AddByHand("XYZ", "88");
        driver.click("cmdfraCancel");
        driver.focus("dgdRunsheet");
        driver.press(ui::key::F2);
        driver.answerDefault();
        Scan("XYZ99");
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Consignment Number : 77 Not Scanned in Local Manifest");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        EXPECT_EQ(driver.messages()[1].box.prompt, "Consignment Number : 99 Not Scanned in Local Manifest");
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::Information);
    });
    EXPECT_EQ(Lines(7), (Lines_{"ABC1001 1/1 PARTY 1", "XYZ88 2/2 NEW PARTY"}));
}

TEST_F(RunsheetEditTest, AScanThatFailsToBeWrittenIsShownAndLeavesNothing) {
    AddSheet(7, Numbered(1));
    OpenEdit(7, [&](frmRunsheetEdit&) {
        driver.focus("dgdRunsheet");
        driver.press(ui::key::F2);
        common::gLocalManifestCheck = true;
        common::gMainConnection->execute("DROP TABLE Run_LocalManifest");
        driver.answerDefault();
        Scan("XYZ99");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
    });
    EXPECT_EQ(Lines(7).size(), 1u);
}

} // namespace
} // namespace despatchly::testing
