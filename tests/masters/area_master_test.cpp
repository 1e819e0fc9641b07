// The area master, and with it the grid frame the staff master shares.

#include "master_station.h"

#include "masters/frm_area_master.h"
#include "platform/ui/keys.h"

#include <functional>

namespace despatchly::testing {
namespace {

using masters::frmAreaMaster;
using ui::MsgResult;
namespace key = ui::key;

class AreaMasterTest : public MasterStation {
protected:
    AreaMasterTest() {
        monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY'), (3, 'OUTSKIRTS')");
    }

    void addArea(const std::string& code, const std::string& name, const std::string& branch = "ZNP") {
        monthExec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus, Area_TypeID) "
                  "VALUES (?, ?, ?, 1, 1)",
                  {code, name, branch});
    }

    // Types a new area through the whole field chain up to "&Save".
    void typeNewArea(const std::string& code, const std::string& name, bool clickNew = true) {
        if (clickNew) driver.click("cmdNew");
        driver.type(code);
        driver.press(key::Return);
        driver.type(name);
        driver.press(key::Return);
        driver.pick("cboBCode", "ZNP");
        driver.press(key::Return);
        driver.pick("cboAreaType", 0);
        driver.press(key::Return);
        driver.click("chkStatus");
        driver.press(key::Return);
    }

    // Puts the grid's current row on `row` and presses Enter there.
    void enterOnGridRow(int row) {
        driver.clickCell("msgArea", row, 1);
        driver.press(key::Return);
    }
};

TEST_F(AreaMasterTest, AddsAnAreaStampedWithTheUserAndThePcClock) {
    auto& screen = open<frmAreaMaster>();
    EXPECT_EQ(screen.caption(), "ABC COURIERS - Area Master Entry");
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    typeNewArea("ar01", "anna nagar");
    EXPECT_EQ(screen.txtAreaCode.text(), "AR01");
    EXPECT_EQ(screen.txtAreaName.text(), "ANNA NAGAR");
    EXPECT_EQ(driver.focusedName(), "cmdSave");

    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    EXPECT_EQ(driver.messages().empty(), true);
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    EXPECT_TRUE(screen.cmdEdit.enabled());
    EXPECT_FALSE(screen.cmdSave.enabled());

    db::Recordset row = month("SELECT * FROM Run_AreaMaster");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["AreaCode"].asText(), "AR01");
    EXPECT_EQ(row["AreaName"].asText(), "ANNA NAGAR");
    EXPECT_EQ(row["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(row["ActiveStatus"].asInteger(), 1);
    EXPECT_EQ(row["Area_TypeID"].asInteger(), 1);
    EXPECT_EQ(row["CreateUser"].asText(), kUser);
    EXPECT_EQ(row["CreateDate"].asDateTime(), db::DateTime::dateTime(2024, 1, 15, 10, 0, 0));
}

TEST_F(AreaMasterTest, ATakenCodeIsRefusedOnEnterAndAgainAtSave) {
    addArea("AR01", "ANNA NAGAR");
    auto& screen = open<frmAreaMaster>();
    driver.click("cmdNew");
    driver.type("AR01");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, " Area Code Already Exists, Try Again");
    EXPECT_EQ(driver.messages()[0].box.title, kCompany);
    EXPECT_EQ(screen.txtAreaCode.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtAreaCode");
    driver.clearMessages();

    // Another PC takes the code between the check and the save.
    typeNewArea("AR02", "BESANT NAGAR", false);
    addArea("AR02", "TAKEN ELSEWHERE");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Area Code Already Exists, Try Again"});
    EXPECT_EQ(month("SELECT AreaName FROM Run_AreaMaster WHERE AreaCode = 'AR02'")["AreaName"].asText(),
              "TAKEN ELSEWHERE");
    EXPECT_EQ(month("SELECT AreaCode FROM Run_AreaMaster").recordCount(), 2u);
}

TEST_F(AreaMasterTest, EditsThePickedRowIncludingItsKey) {
    addArea("AR01", "ANNA NAGAR");
    addArea("AR02", "BESANT NAGAR", "MDU");
    auto& screen = open<frmAreaMaster>();
    driver.click("cmdEdit");
    ASSERT_TRUE(screen.msgArea.visible());
    EXPECT_EQ(driver.focusedName(), "msgArea");
    EXPECT_EQ(screen.msgArea.rows(), 3);
    EXPECT_EQ(screen.msgArea.textMatrix(0, 0), "S.No");
    EXPECT_EQ(screen.msgArea.textMatrix(2, 0), "2");
    EXPECT_EQ(screen.msgArea.textMatrix(1, 1), "AR02");  // ordered by branch, then code: MDU first
    EXPECT_EQ(screen.msgArea.textMatrix(2, 1), "AR01");
    EXPECT_EQ(screen.msgArea.textMatrix(1, 3), "MDU");

    enterOnGridRow(2);
    EXPECT_FALSE(screen.msgArea.visible());
    EXPECT_EQ(screen.txtAreaCode.text(), "AR01");
    EXPECT_EQ(screen.cboBCode.text(), "ZNP");
    EXPECT_TRUE(screen.chkStatus.checked());
    EXPECT_EQ(driver.focusedName(), "txtAreaCode");

    driver.type("AR09");
    driver.press(key::Return);  // no check in mode "Edit"
    EXPECT_EQ(driver.focusedName(), "txtAreaName");
    driver.press(key::End);
    driver.type(" EAST");
    driver.press(key::Return);
    driver.press(key::Return);
    driver.press(key::Return);
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});

    db::Recordset row = month("SELECT * FROM Run_AreaMaster WHERE AreaCode = 'AR09'");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["AreaName"].asText(), "ANNA NAGAR EAST");
    EXPECT_EQ(row["ModiUser"].asText(), kUser);
    EXPECT_FALSE(row["ModiDate"].isNull());
    EXPECT_EQ(month("SELECT AreaCode FROM Run_AreaMaster WHERE AreaCode = 'AR01'").recordCount(), 0u);
}

TEST_F(AreaMasterTest, AChangedKeyThatIsTakenIsRefusedAndNothingChanges) {
    addArea("AR01", "ANNA NAGAR");
    addArea("AR02", "BESANT NAGAR");
    open<frmAreaMaster>();
    driver.click("cmdEdit");
    enterOnGridRow(1);
    driver.type("AR02");
    for (int i = 0; i < 5; ++i) driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Problem in Insert and Update");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(month("SELECT AreaName FROM Run_AreaMaster WHERE AreaCode = 'AR01'")["AreaName"].asText(),
              "ANNA NAGAR");
}

TEST_F(AreaMasterTest, DeleteAsksWithNoAsTheDefault) {
    addArea("AR01", "ANNA NAGAR");
    addArea("AR02", "BESANT NAGAR");
    auto& screen = open<frmAreaMaster>();
    driver.click("cmdDelete");
    driver.answerDefault();
    enterOnGridRow(1);
    ASSERT_EQ(driver.messages().size(), 1u);
    const ui::MessageBox& box = driver.messages()[0].box;
    EXPECT_EQ(box.prompt, " Do u Wish to Delete");
    EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(box.icon, ui::MsgIcon::Question);
    EXPECT_EQ(driver.messages()[0].answer, MsgResult::No);
    EXPECT_EQ(month("SELECT AreaCode FROM Run_AreaMaster").recordCount(), 2u);
    EXPECT_TRUE(screen.msgArea.visible());

    driver.answer(MsgResult::Yes);
    enterOnGridRow(1);
    EXPECT_EQ(month("SELECT AreaCode FROM Run_AreaMaster WHERE AreaCode = 'AR01'").recordCount(), 0u);
    EXPECT_EQ(screen.msgArea.rows(), 2);
    EXPECT_EQ(screen.mode(), "Delete");
    EXPECT_EQ(driver.focusedName(), "msgArea");
}

struct EscCase {
    const char* where;
    std::function<void(ui::headless::Driver&)> reach;  // after "&New" (or "&Edit" for the grid)
    const char* focusAfter;
    bool fieldsEnabledAfter;
};

TEST_F(AreaMasterTest, EscReturnsTheButtonsToBrowseFromEveryField) {
    addArea("AR01", "ANNA NAGAR");
    const EscCase cases[] = {
        {"code box", [](auto& d) { d.type("AR05"); }, "cmdNew", true},
        {"name box", [](auto& d) { d.type("AR05"); d.press(key::Return); d.type("X"); }, "cmdNew", false},
        {"branch list",
         [](auto& d) { d.type("AR05"); d.press(key::Return); d.type("X"); d.press(key::Return); },
         "cboBCode", true},
        {"type list",
         [](auto& d) {
             d.type("AR05"); d.press(key::Return); d.type("X"); d.press(key::Return);
             d.pick("cboBCode", "ZNP"); d.press(key::Return);
         },
         "cboAreaType", true},
        {"status box",
         [](auto& d) {
             d.type("AR05"); d.press(key::Return); d.type("X"); d.press(key::Return);
             d.pick("cboBCode", "ZNP"); d.press(key::Return); d.press(key::Return);
         },
         "cboBCode", true},
        {"save button",
         [](auto& d) {
             d.type("AR05"); d.press(key::Return); d.type("X"); d.press(key::Return);
             d.pick("cboBCode", "ZNP"); d.press(key::Return); d.press(key::Return); d.press(key::Return);
         },
         "cmdNew", true},
    };
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.where);
        auto& screen = open<frmAreaMaster>();
        driver.click("cmdNew");
        c.reach(driver);
        driver.press(key::Escape);
        EXPECT_EQ(driver.focusedName(), c.focusAfter);
        EXPECT_TRUE(screen.cmdNew.enabled());
        EXPECT_TRUE(screen.cmdEdit.enabled());
        EXPECT_FALSE(screen.cmdSave.enabled());
        EXPECT_EQ(screen.txtAreaCode.enabled(), c.fieldsEnabledAfter);
        EXPECT_EQ(screen.mode(), "New");
        screen.unload();
    }

    auto& screen = open<frmAreaMaster>();
    driver.click("cmdEdit");
    driver.press(key::Escape);
    EXPECT_FALSE(screen.msgArea.visible());
    EXPECT_FALSE(screen.txtAreaCode.enabled());
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    EXPECT_EQ(screen.mode(), "Edit");
}

TEST_F(AreaMasterTest, AnEmptyTableShowsNoGridAndPrintsRecordsNotFound) {
    auto& screen = open<frmAreaMaster>();
    driver.click("cmdEdit");
    EXPECT_FALSE(screen.msgArea.visible());
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(screen.mode(), "Edit");
}

} // namespace
} // namespace despatchly::testing
