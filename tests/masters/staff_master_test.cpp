// The staff master: a numeric key checked before any statement uses it.

#include "master_station.h"

#include "masters/frm_staff_master.h"
#include "platform/ui/keys.h"

namespace despatchly::testing {
namespace {

using masters::frmStaffMaster;
using ui::MsgResult;
namespace key = ui::key;

// Staff codes are numbers, so the tests cover both what the key filter lets into the box and what
// the check on Return accepts. Rows are seeded by SQL and read back by SQL after the screen has
// saved or deleted them.
class StaffMasterTest : public MasterStation {
protected:
    // The branch is fixed at ZNP, the same one typeToSave picks.
    void addStaff(long long code, const std::string& name) {
        monthExec("INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (?, ?, 'ZNP')", {code, name});
    }
    // Expects the focus in the name box. The first Return leaves the name, the second leaves the
    // branch and brings the focus to Save; the branch has to be picked between them.
    void typeToSave(const std::string& name) {
        driver.type(name);
        driver.press(key::Return);
        driver.pick("cboBCode", "ZNP");
        driver.press(key::Return);
    }
};

// Outer blanks and leading zeros are dropped, so " 0042 " is 42. Ten nines pass the 32-bit range
// and need the long long; an eleventh digit, an inner blank or any sign makes the text no code at
// all.
TEST(StaffCodeTest, OnlyOneToTenDigitsAreAStaffCode) {
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"42", 42}, {" 0042 ", 42}, {"9999999999", 9999999999LL}, {"", std::nullopt}, {"12 3", std::nullopt},
        {"1!", std::nullopt}, {"12345678901", std::nullopt}, {"{1", std::nullopt},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(masters::ParseStaffCode(text), expected) << text;
}

TEST_F(StaffMasterTest, AddsAMemberAndRefusesATakenOrNonNumericCode) {
    addStaff(7, "RAMU");
    auto& screen = open<frmStaffMaster>();
    driver.click("cmdNew");
    driver.type("7");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Staff Code Already Exists, Try Again"});
    // On a new entry a taken code is emptied; an edit puts the old code back instead.
    EXPECT_EQ(screen.txtStaffCode.text(), "");

    driver.type("1!");  // the filter lets "!" through; the code is still refused
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Staff Code should be a whole number"});
    // The focus stays on the code, so "12" can be typed at once; the row found under 12 later
    // shows that nothing of "1!" was left in front of it.
    EXPECT_EQ(driver.focusedName(), "txtStaffCode");

    driver.type("12");
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "txtStaffName");
    typeToSave("kumar 9");  // digits never reach the name
    // The blank before the dropped 9 stays in the box and is trimmed only in the stored row, which
    // reads "KUMAR".
    EXPECT_EQ(screen.txtStaffName.text(), "KUMAR ");
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    db::Recordset row = month("SELECT * FROM Run_StaffMaster WHERE StaffCode = 12");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["StaffName"].asText(), "KUMAR");
    EXPECT_EQ(row["CreateUser"].asText(), kUser);
}

TEST_F(StaffMasterTest, ABlankNameIsRefusedWithItsMessage) {
    open<frmStaffMaster>();
    driver.click("cmdNew");
    driver.type("5");
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    // Return in the empty name box raises the message and keeps the focus there.
    driver.press(key::Return);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "TextBox should not be blank");
    EXPECT_EQ(driver.focusedName(), "txtStaffName");
}

TEST_F(StaffMasterTest, EditChangesTheKeyButFallsBackToTheOldOneWhenTaken) {
    addStaff(7, "RAMU");
    addStaff(8, "SOMU");
    auto& screen = open<frmStaffMaster>();
    driver.click("cmdEdit");
    // Picks the row of code 7; Return then loads it into the boxes.
    driver.clickCell("msgArea", 1, 1);
    driver.press(key::Return);
    EXPECT_EQ(screen.txtStaffCode.text(), "7");
    // 8 belongs to SOMU, so it is refused even though the row being edited has a code of its own.
    driver.type("8");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Staff Code Already Exists, Try Again"});
    // The edit falls back to the row's old code and moves on to the name, so the entry can go on
    // without a new code.
    EXPECT_EQ(screen.txtStaffCode.text(), "7");
    EXPECT_EQ(driver.focusedName(), "txtStaffName");

    // The refusal moved the focus to the name, so the code box has to be entered again for a
    // second try.
    driver.focus("txtStaffCode");
    driver.type("70");
    driver.press(key::Return);
    typeToSave("RAMU");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    EXPECT_EQ(month("SELECT StaffName FROM Run_StaffMaster WHERE StaffCode = 70")["StaffName"].asText(), "RAMU");
    // Two rows as before: the key was changed in place, from 7 to 70, and no copy was added.
    EXPECT_EQ(month("SELECT StaffCode FROM Run_StaffMaster").recordCount(), 2u);
}

TEST_F(StaffMasterTest, DeleteKeepsTheRowOnNoAndRemovesItOnYes) {
    addStaff(7, "RAMU");
    auto& screen = open<frmStaffMaster>();
    driver.click("cmdDelete");
    // The preselected answer keeps the row, so No has to be the default.
    driver.answerDefault();
    driver.press(key::Return);
    EXPECT_EQ(month("SELECT StaffCode FROM Run_StaffMaster").recordCount(), 1u);
    // The grid is still open after No, so Return asks again without another click on Delete.
    driver.answer(MsgResult::Yes);
    driver.press(key::Return);
    EXPECT_EQ(month("SELECT StaffCode FROM Run_StaffMaster").recordCount(), 0u);
    // The last row went: the grid holds no stale row to pick.
    EXPECT_FALSE(screen.msgArea.visible());
    EXPECT_EQ(driver.focusedName(), "cmdNew");
}

} // namespace
} // namespace despatchly::testing
