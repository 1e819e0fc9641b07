// The post card reason master, opened from the Master menu: a code and a
// text a reason, the list by name, the print on the paper form.

#include "master_station.h"

#include "masters/frm_post_card_reason_master.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <functional>
#include <regex>

namespace despatchly::testing {
namespace {

using masters::frmPostCardReasonMaster;
using ui::MsgResult;
namespace key = ui::key;

class PostCardReasonMasterTest : public MasterStation {
protected:
    void addReason(const std::string& code, const std::string& name) {
        monthExec("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)", {code, name});
    }
    // Opens the screen from the Master menu and runs `script` on it while it
    // is shown modal; the screen is closed after.
    void throughMenu(const std::function<void(frmPostCardReasonMaster&)>& script) {
        bool shown = false;
        driver.onModal("frmPostCardReasonMaster", [&](ui::Form& form) {
            shown = true;
            script(dynamic_cast<frmPostCardReasonMaster&>(form));
            if (form.visible()) form.unload();
        });
        chooseMenu("mnuPostCardReasonMaster");
        EXPECT_TRUE(shown);
    }
    std::string nameOf(const std::string& code) {
        db::Recordset row = month("SELECT ReasonName FROM PostCardReasonMaster WHERE ReasonCode = ?", {code});
        return row.eof() ? "<none>" : row["ReasonName"].asText();
    }
    void enterCode(const std::string& text) {
        driver.type(text);
        driver.press(key::Return);
    }
};

TEST_F(PostCardReasonMasterTest, AddsAReasonStampedWithThePcsClock) {
    throughMenu([&](frmPostCardReasonMaster& screen) {
    EXPECT_EQ(screen.caption(), "Post Card Reason Master");
    EXPECT_EQ(screen.lblTitle.caption(), "Post Card Reason Creation ");
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    driver.click("cmdNew");
    EXPECT_EQ(driver.focusedName(), "txtReasonCode");
    EXPECT_FALSE(screen.cmdSave.enabled());
    enterCode("ad");
    EXPECT_EQ(driver.focusedName(), "txtReasonName");
    enterCode("address incomplete");
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    db::Recordset row = month("SELECT * FROM PostCardReasonMaster WHERE ReasonCode = 'AD'");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["ReasonName"].asText(), "ADDRESS INCOMPLETE");
    EXPECT_EQ(row["CreateUser"].asText(), kUser);
    EXPECT_TRUE(std::regex_match(row["CreateDate"].asText(),
                                 std::regex(R"((0[1-9]|1[0-2])/[0-3]\d/\d{4} (0[1-9]|1[0-2]):[0-5]\d:[0-5]\d (AM|PM))")))
        << row["CreateDate"].asText();
    EXPECT_TRUE(row["ModiUser"].isNull());
    });
}

TEST_F(PostCardReasonMasterTest, KeysOfBothBoxesAreFilteredAndCut) {
    struct Case {
        const char* typed;
        const char* code;  // what the code box shows
        const char* name;  // what the reason box shows
    };
    const Case cases[] = {
        {"ab1c", "ABC", "ABC"},
        {"no.-reply", "NOREPLY", "NOREPLY"},
        {"a b", "A B", "A B"},
        {"[\\]^_`", "[\\]^_`", "[\\]^_`"},
        {"abcdefghijkl", "ABCDEFGHIJ", "ABCDEFGHIJKL"},
        {"abcdefghijklmnopqrstuvwxyzabcdefg", "ABCDEFGHIJ", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
    };
    throughMenu([&](frmPostCardReasonMaster& screen) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        driver.click("cmdNew");
        driver.type(c.typed);
        EXPECT_EQ(screen.txtReasonCode.text(), c.code);
        driver.press(key::Return);
        ASSERT_EQ(driver.focusedName(), "txtReasonName");
        driver.type(c.typed);
        EXPECT_EQ(screen.txtReasonName.text(), c.name);
        driver.press(key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    }
    });
}

TEST_F(PostCardReasonMasterTest, RefusesBlankBoxesAndTakenCodes) {
    addReason("RF", "REFUSED");
    throughMenu([&](frmPostCardReasonMaster& screen) {
    driver.click("cmdNew");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"TextBox should not be blank"});
    EXPECT_EQ(driver.focusedName(), "txtReasonCode");
    driver.answer(MsgResult::Ok);
    enterCode("rf");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Reason Code Already Exists, Try Again"});
    EXPECT_EQ(screen.txtReasonCode.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtReasonCode");
    enterCode("nr");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"TextBox should not be blank"});
    EXPECT_FALSE(screen.cmdSave.enabled());
    });
}

TEST_F(PostCardReasonMasterTest, EditsThePickedReasonButNotOntoATakenCode) {
    addReason("DL", "DOOR LOCKED");
    addReason("AB", "ADDRESSEE ABSENT");
    throughMenu([&](frmPostCardReasonMaster& screen) {
    driver.click("cmdEdit");
    ASSERT_TRUE(screen.lstReasonMaster.visible());
    ASSERT_EQ(screen.lstReasonMaster.listCount(), 2);
    EXPECT_EQ(screen.lstReasonMaster.list(0),
              printing::LeftField("ADDRESSEE ABSENT", 30) + " " + printing::LeftField("AB", 10));
    driver.press(key::Return);
    EXPECT_FALSE(screen.lstReasonMaster.visible());
    EXPECT_EQ(screen.txtReasonCode.text(), "AB");
    EXPECT_EQ(screen.txtReasonName.text(), "ADDRESSEE ABSENT");

    // Onto the code another reason holds: refused, nothing changes.
    enterCode("dl");
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Reason Code Already Exists, Try Again"});
    EXPECT_EQ(nameOf("AB"), "ADDRESSEE ABSENT");
    EXPECT_EQ(nameOf("DL"), "DOOR LOCKED");

    enterCode("ax");
    driver.press(key::Return);
    ASSERT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    EXPECT_EQ(nameOf("AB"), "<none>");
    EXPECT_EQ(nameOf("AX"), "ADDRESSEE ABSENT");
    db::Recordset row = month("SELECT ModiUser, ModiDate FROM PostCardReasonMaster WHERE ReasonCode = 'AX'");
    EXPECT_EQ(row["ModiUser"].asText(), kUser);
    EXPECT_FALSE(row["ModiDate"].isNull());
    EXPECT_EQ(screen.mode(), "Edit");
    });
}

TEST_F(PostCardReasonMasterTest, DeletesAfterAskingAndListsWhatIsLeft) {
    addReason("DL", "DOOR LOCKED");
    addReason("AB", "ADDRESSEE ABSENT");
    throughMenu([&](frmPostCardReasonMaster& screen) {
    driver.click("cmdDelete");
    driver.answerDefault();
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Are you Sure You want to Delete ADDRESSEE ABSENT ?"});
    EXPECT_FALSE(screen.lstReasonMaster.visible());
    EXPECT_EQ(nameOf("AB"), "ADDRESSEE ABSENT");

    driver.click("cmdDelete");
    driver.answer(MsgResult::Yes);
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete ADDRESSEE ABSENT ?",
                                                       "Record Deleted Successfully"}));
    EXPECT_EQ(nameOf("AB"), "<none>");
    ASSERT_TRUE(screen.lstReasonMaster.visible());
    EXPECT_EQ(screen.lstReasonMaster.listCount(), 1);
    EXPECT_EQ(screen.mode(), "Delete");

    // The last one: the list goes and the empty table is told.
    driver.answer(MsgResult::Yes);
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete DOOR LOCKED ?",
                                                       "Record Deleted Successfully",
                                                       "There is No Reason Code Exists!"}));
    EXPECT_FALSE(screen.lstReasonMaster.visible());
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    });
}

TEST_F(PostCardReasonMasterTest, AnEmptyTableHasNoListAndNothingToPrint) {
    throughMenu([&](frmPostCardReasonMaster& screen) {
    for (const char* button : {"cmdEdit", "cmdDelete"}) {
        SCOPED_TRACE(button);
        driver.answer(MsgResult::Ok);
        driver.click(button);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is No Reason Code Exists!"});
        EXPECT_FALSE(screen.lstReasonMaster.visible());
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    }
    driver.answer(MsgResult::Ok);
    driver.click("cmdPrint");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Found"});
    EXPECT_EQ(printer->jobs().size(), 0u);
    });
}

// 45 reasons fill one page; the 46th, printed next, stands alone on page 2.
TEST_F(PostCardReasonMasterTest, PrintsFortyFiveReasonsAPage) {
    const std::string rule = std::string(10, ' ') + std::string(57, '-');
    const std::string headings = std::string(10, ' ') + "S.No  Reason Code       Reason Name";
    struct Case {
        int reasons;
        std::size_t pages;
        std::size_t lastPageLines;
    };
    const Case cases[] = {{45, 1, 14 + 45 + 1}, {46, 2, 14 + 1 + 1}};
    throughMenu([&](frmPostCardReasonMaster& screen) {
    int added = 0;
    for (std::size_t job = 0; job < std::size(cases); ++job) {
        const Case& c = cases[job];
        SCOPED_TRACE(c.reasons);
        for (; added < c.reasons; ++added) addReason(std::string("R") + char('A' + added / 26) + char('A' + added % 26), "REASON");
        driver.click("cmdPrint");
        ASSERT_EQ(printer->jobs().size(), job + 1);
        ASSERT_EQ(printer->jobs()[job].pages.size(), c.pages);
        const std::vector<std::string> last = printer->lineTexts(job, c.pages - 1);
        ASSERT_EQ(last.size(), c.lastPageLines);
        const std::vector<std::string> header = ListHeader(int(c.pages), "Reason Master Report", 10, rule, headings);
        EXPECT_EQ(std::vector<std::string>(last.begin(), last.begin() + header.size()), header);
        EXPECT_EQ(last[last.size() - 2].substr(0, 2 + 10 + 3),
                  kMargin + std::string(10, ' ') + printing::NumberField(c.reasons, 3));
        EXPECT_EQ(last.back(), kMargin + rule);
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    }
    EXPECT_TRUE(screen.cmdPrint.enabled());
    });
}

} // namespace
} // namespace despatchly::testing
