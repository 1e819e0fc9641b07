// The reason master: a list of names in place of the grid, its own print.

#include "master_station.h"

#include "masters/frm_reason_master.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <cstdio>
#include <functional>

namespace despatchly::testing {
namespace {

using masters::frmReasonMaster;
using ui::MsgResult;
namespace key = ui::key;

// Rows are seeded by SQL, the screen is driven by control names through the driver, and the
// outcome is checked in the fields and in the table. Answers to message boxes are queued before
// the key or click that raises them, and takePrompts hands over the prompts shown since it was
// last called.
class ReasonMasterTest : public MasterStation {
protected:
    // The short text is "SMS " plus the name, so that a check can tell the two columns apart:
    // "ADDRESSEE ABSENT" is stored with "SMS ADDRESSEE ABSENT".
    void addReason(const std::string& code, const std::string& name) {
        monthExec("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName, SMS_DESC, DISP_RS_STATUS) VALUES (?, ?, ?, 1)",
                  {code, name, "SMS " + name});
    }
};

TEST_F(ReasonMasterTest, AddsAReasonAndRefusesATakenCode) {
    addReason("DE", "DELIVERED");
    auto& screen = open<frmReasonMaster>();
    driver.click("cmdNew");
    driver.type("de");
    // Queued before Return, because Return runs the check of the code and raises the box at once.
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Reason Code Already Exists, Try Again"});
    // The refused code is cleared, so the next typing starts from an empty box and "nr1" can leave
    // exactly "NR".
    EXPECT_EQ(screen.txtReasonCode.text(), "");

    driver.type("nr1");  // digits are refused
    EXPECT_EQ(screen.txtReasonCode.text(), "NR");
    driver.press(key::Return);
    driver.type("no response");
    driver.press(key::Return);
    driver.type("no resp");
    EXPECT_FALSE(screen.cmdSave.enabled());  // each key but Enter sets the buttons back
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    // The check box is what the row keeps as DISP_RS_STATUS, read back as 1 below.
    screen.chkRunStatus.setChecked(true);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    db::Recordset row = month("SELECT * FROM Run_ReasonMaster WHERE ReasonCode = 'NR'");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["ReasonName"].asText(), "NO RESPONSE");
    EXPECT_EQ(row["SMS_DESC"].asText(), "NO RESP");
    EXPECT_EQ(row["DISP_RS_STATUS"].asInteger(), 1);
    EXPECT_EQ(row["CreateUser"].asText(), kUser);
}

// The PC's clock (the driver's) stands in 2024; the rows carry the server's.
TEST_F(ReasonMasterTest, AddedAndChangedRowsAreStampedWithTheServersTime) {
    // Both limits are read from the database, the same clock that stamps the row; the driver's
    // clock would put them in another year.
    auto serverNow = [this] { return month("SELECT SERVER_NOW()").field(0).asDateTime().toIsoString(); };
    auto& screen = open<frmReasonMaster>();
    // Each enterRow has to end with the focus on Save, since the loop clicks it straight
    // afterwards.
    struct Step {
        const char* mode;
        std::function<void()> enterRow;
        const char* stampColumn;
    };
    // The order matters: the edit works on the RF row that the first step stored, the table's one
    // row and so the one Return picks.
    const Step steps[] = {
        {"New",
         [&] {
             driver.click("cmdNew");
             // Code, name and SMS text in the order of the boxes, Return moving on after each.
             for (const char* text : {"rf", "refused", "refused"}) {
                 driver.type(text);
                 driver.press(key::Return);
             }
         },
         "CreateDate"},
        {"Edit",
         [&] {
             driver.click("cmdEdit");
             driver.press(key::Return);
             // The Return above picked the row; these three pass its code, name and SMS text
             // unchanged and reach Save.
             for (int i = 0; i < 3; ++i) driver.press(key::Return);
         },
         "ModiDate"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mode);
        step.enterRow();
        ASSERT_EQ(driver.focusedName(), "cmdSave");
        // Read before the answer and the click, with its counterpart read after them, so that the
        // stamp has to fall between the two.
        const std::string before = serverNow();
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        const std::string after = serverNow();
        EXPECT_EQ(takePrompts().size(), 1u);
        const db::Value stamp = month("SELECT * FROM Run_ReasonMaster WHERE ReasonCode = 'RF'")[step.stampColumn];
        ASSERT_FALSE(stamp.isNull());
        const std::string stamped = stamp.asDateTime().toIsoString();
        // Nineteen characters hold date and time down to the second, and in this form text order
        // is time order. Fractions are left out, and equality is allowed because the save can fall
        // within one second.
        EXPECT_LE(before.substr(0, 19), stamped.substr(0, 19));
        EXPECT_LE(stamped.substr(0, 19), after.substr(0, 19));
    }
    EXPECT_EQ(screen.mode(), "Edit");
}

TEST_F(ReasonMasterTest, EditsThroughTheListAndDeletesAfterAskingByName) {
    // Seeded with DL first, so that AB at the top of the list shows a sorted list and not the
    // order of entry.
    addReason("DL", "DOOR LOCKED");
    addReason("AB", "ADDRESSEE ABSENT");
    auto& screen = open<frmReasonMaster>();
    driver.click("cmdEdit");
    ASSERT_TRUE(screen.lstReasonMaster.visible());
    EXPECT_EQ(screen.lstReasonMaster.list(0), printing::LeftField("ADDRESSEE ABSENT", 30) + " " +
                                                  printing::LeftField("AB", 10));
    driver.press(key::Return);
    EXPECT_EQ(screen.txtReasonCode.text(), "AB");
    EXPECT_EQ(screen.txtSMSDesc.text(), "SMS ADDRESSEE ABSENT");
    EXPECT_TRUE(screen.chkRunStatus.checked());
    // Typing replaces the picked AB, so the edit changes the key itself while name and SMS text
    // are passed with Return.
    driver.type("AX");
    driver.press(key::Return);
    driver.press(key::Return);
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    EXPECT_EQ(month("SELECT ReasonName FROM Run_ReasonMaster WHERE ReasonCode = 'AX'")["ReasonName"].asText(),
              "ADDRESSEE ABSENT");

    driver.click("cmdDelete");
    // Takes whichever button the box has preselected; the answer recorded below then proves that
    // No is the default.
    driver.answerDefault();
    driver.press(key::Return);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Are you Sure You want to Delete ADDRESSEE ABSENT ?");
    EXPECT_EQ(driver.messages()[0].box.title, "Confirmation");
    EXPECT_EQ(driver.messages()[0].answer, MsgResult::No);
    EXPECT_FALSE(screen.lstReasonMaster.visible());
    driver.clearMessages();
    // Still two rows: the edit moved AB to AX without adding a row, and No deleted nothing.
    EXPECT_EQ(month("SELECT ReasonCode FROM Run_ReasonMaster").recordCount(), 2u);

    driver.click("cmdDelete");
    driver.answer(MsgResult::Yes);
    // Two boxes follow one Return, so two answers wait in their order: Yes for the question, Ok
    // for the notice.
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete ADDRESSEE ABSENT ?",
                                                       "Record Deleted Successfully"}));
    EXPECT_EQ(month("SELECT ReasonCode FROM Run_ReasonMaster").recordCount(), 1u);
    // DL is left, so the list stays open for another choice.
    EXPECT_TRUE(screen.lstReasonMaster.visible());
}

TEST_F(ReasonMasterTest, PrintsFortyFiveReasonsAPageWithoutATotal) {
    // One row more than a page holds. The codes rise with i: 1 gives RAB, and 46 gives 46 / 26 = 1
    // and 46 % 26 = 20, so RBU, the row expected alone on page two.
    for (int i = 1; i <= 46; ++i) addReason(std::string("R") + char('A' + i / 26) + char('A' + i % 26), "REASON");
    open<frmReasonMaster>();
    driver.click("cmdPrint");
    ASSERT_EQ(pageCount(), 2u);
    const std::string rule = std::string(10, ' ') + std::string(57, '-');
    std::vector<std::string> last =
        ListHeader(2, "Reason Master Report", 10, rule, std::string(10, ' ') + "S.No  Reason Code       Reason Name");
    last.push_back(std::string(kMargin) + std::string(10, ' ') + " 46   RBU       " + std::string(8, ' ') +
                   printing::LeftField("REASON", 30));
    last.push_back(kMargin + rule);
    // The whole page is compared, so a total line after the closing rule would fail here.
    EXPECT_EQ(page(1), last);
    // Fourteen heading lines, 45 reasons and the closing rule make 60.
    EXPECT_EQ(page(0).size(), 14u + 45u + 1u);
}

} // namespace
} // namespace despatchly::testing
