// The employee master: add and change employees with their barcodes; a
// change is saved only for an employee chosen through the look-up.

#include "master_station.h"

#include "common/shared_state.h"
#include "masters/frm_emp_master.h"
#include "platform/ui/keys.h"
#include "support/typed_values.h"

namespace despatchly::testing {
namespace {

using masters::frmEmpMaster;
using ui::MsgResult;
namespace key = ui::key;

class EmpMasterTest : public MasterStation {
protected:
    EmpMasterTest() { common::gMachineId = "PC07"; }
    void addEmployee(int id, const std::string& name, const std::string& barcode, int active) {
        monthExec("INSERT INTO RUN_EMPLOYEE_MASTER (EMP_ID, EMP_NAME, BAR_CODE, ACTIVE_STATUS) VALUES (?, ?, ?, ?)",
                  {id, name, barcode, active});
    }
    void enter(const std::string& text) {
        driver.type(text);
        driver.press(key::Return);
    }
};

TEST_F(EmpMasterTest, AddsAnEmployeeAndRefusesATakenIdOrBarcode) {
    addEmployee(7, "RAVI", "B007", 1);
    auto& screen = openPlain<frmEmpMaster>();
    EXPECT_FALSE(screen.cmdSave.enabled());
    EXPECT_FALSE(screen.cmdFind.enabled());
    driver.click("cmdNew");
    enter("1 2a");  // letters are dropped, the blank is ignored
    enter("kumar");
    enter("b007");
    EXPECT_TRUE(screen.chkActive.checked());
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"This Barcode is Already Exist for Employee Id: 7. Enter Correct Barcode"});
    EXPECT_EQ(screen.txtBarcode.text(), "");

    screen.txtBarcode.setText("B012");
    screen.txtEmpId.setText("7");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"This Employee Id is Already Exist. Enter Correct Employee Id"});
    screen.txtEmpId.setText("1 2");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Saved"});
    db::Recordset row = month("SELECT * FROM RUN_EMPLOYEE_MASTER WHERE EMP_ID = 12");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["EMP_NAME"].asText(), "KUMAR");
    EXPECT_EQ(row["BAR_CODE"].asText(), "B012");
    EXPECT_EQ(row["ACTIVE_STATUS"].asInteger(), 1);
    EXPECT_EQ(row["CREATE_USER"].asText(), kUser);
    EXPECT_EQ(row["CREATE_MACHINE"].asText(), "PC07");
    EXPECT_FALSE(screen.txtEmpId.enabled());
    EXPECT_FALSE(screen.cmdSave.enabled());
}

TEST_F(EmpMasterTest, EditsOnlyAnEmployeeChosenThroughTheLookUp) {
    addEmployee(3, "OLD", "B003", 0);
    addEmployee(9, "ANBU", "B009", 1);
    auto& screen = openPlain<frmEmpMaster>();
    driver.click("cmdEdit");
    // Nothing chosen: the fields lead to no save.
    EXPECT_EQ(driver.focusedName(), "cmdFind");
    screen.txtEmpId.setFocus();
    enter("5");
    enter("X");
    enter("B005");
    driver.press(key::Return);
    EXPECT_FALSE(screen.cmdSave.enabled());

    // Active employees are listed first: Enter takes employee 9.
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(key::Return); });
    driver.click("cmdFind");
    EXPECT_EQ(screen.txtEmpId.text(), "9");
    EXPECT_EQ(screen.txtBarcode.text(), "B009");
    EXPECT_FALSE(screen.chkActive.checked());
    driver.press(key::Return);
    screen.txtEmpName.setText({});
    enter("anbu selvan");
    driver.press(key::Return);  // barcode kept: no barcode test
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    db::Recordset row = month("SELECT * FROM RUN_EMPLOYEE_MASTER WHERE EMP_ID = 9");
    EXPECT_EQ(row["EMP_NAME"].asText(), "ANBU SELVAN");
    EXPECT_EQ(row["ACTIVE_STATUS"].asInteger(), 0);  // not ticked again
    EXPECT_EQ(row["MODI_USER"].asText(), kUser);
    EXPECT_EQ(month("SELECT EMP_ID FROM RUN_EMPLOYEE_MASTER").recordCount(), 2u);
}

// A barcode, the key the scanners read, is refused with its own message
// when a character inside does not show; the same barcode without it is
// stored.
TEST_F(EmpMasterTest, ABarcodeHoldsOnlyCharactersThatShow) {
    const struct {
        const char* barcode;
        const char* told;
        long long stored;
    } cases[] = {
        {"B0\u200B12", "Enter Employee Bar code", 0},
        {"B0\u00A012", "Enter Employee Bar code", 0},
        {"\u2800", "Enter Employee Bar code", 0},
        {"B012", "Successfully Saved", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode);
        driver.onModal("frmEmpMaster", [&](ui::Form& screen) {
            driver.click("cmdNew");
            enter("12");
            enter("KUMAR");
            app.setClipboardText(c.barcode);
            driver.pressCtrl('V');
            // Enter on the barcode and on the active box, then Save: a
            // barcode of nothing that shows is refused at its Enter already.
            driver.answer(MsgResult::Ok);
            driver.press(key::Return);
            if (driver.focusedName() == "chkActive") driver.press(key::Return);
            if (screen.get<ui::CommandButton>("cmdSave").enabled()) driver.click("cmdSave");
            EXPECT_EQ(takePrompts(), std::vector<std::string>{c.told});
            screen.unload();
        });
        chooseMenu("mnu_emp_master");
        EXPECT_EQ(month("SELECT COUNT(*) FROM RUN_EMPLOYEE_MASTER").field(0).asInteger(), c.stored);
    }
}

// An identifier past what its column keeps is refused at its box by name,
// at Enter there and at Save, and nothing is stored; the largest it keeps is
// stored as typed.
TEST_F(EmpMasterTest, AnIdBeyondItsColumnIsRefusedAtItsBox) {
    const std::string tooLarge = "Emp Id is too large: enter at most 2147483647";
    struct Case {
        const char* id;
        Keyed way;
        bool atSave;  // put in the box and Save pressed, no Enter
    };
    std::vector<Case> cases;
    for (const Keyed way : {Keyed::Typed, Keyed::Pasted})
        for (const char* id : {"2147483648", "9999999999", "123456789012345", "1234567890123456", "99999999999999999999"})
            for (const bool atSave : {false, true}) cases.push_back({id, way, atSave});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + KeyedName(c.way) + (c.atSave ? " at Save" : " at Enter"));
        driver.onModal("frmEmpMaster", [&](ui::Form& form) {
            auto& screen = dynamic_cast<frmEmpMaster&>(form);
            driver.click("cmdNew");
            if (c.atSave) {
                driver.focus("txtEmpId");
                if (c.way == Keyed::Typed) {
                    driver.type(c.id);
                } else {
                    app.setClipboardText(c.id);
                    driver.pressCtrl('V');
                }
                driver.focus("txtEmpName");  // left by the mouse
                enter("kumar");
                enter("b012");
                driver.press(key::Return);
                driver.answerDefault();
                driver.click("cmdSave");
            } else {
                driver.answerDefault();
                KeyIntoBox(driver, "txtEmpId", c.id, c.way);
            }
            EXPECT_EQ(takePrompts(), std::vector<std::string>{tooLarge});
            EXPECT_EQ(driver.focusedName(), "txtEmpId");
            EXPECT_EQ(screen.txtEmpId.text(), "");
            driver.click("cmdExit");
        });
        chooseMenu("mnu_emp_master");
        EXPECT_EQ(month("SELECT EMP_ID FROM RUN_EMPLOYEE_MASTER").recordCount(), 0u);
    }
    driver.onModal("frmEmpMaster", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmEmpMaster&>(form);
        driver.click("cmdNew");
        KeyIntoBox(driver, "txtEmpId", "2147483647", Keyed::Pasted);
        EXPECT_EQ(driver.focusedName(), "txtEmpName");
        enter("kumar");
        enter("b012");
        driver.press(key::Return);
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Saved"});
        EXPECT_FALSE(screen.cmdSave.enabled());
        driver.click("cmdExit");
    });
    chooseMenu("mnu_emp_master");
    EXPECT_EQ(month("SELECT EMP_ID FROM RUN_EMPLOYEE_MASTER WHERE EMP_ID = 2147483647").recordCount(), 1u);
}

} // namespace
} // namespace despatchly::testing
