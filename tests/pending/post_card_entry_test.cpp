// The post card entry, opened through its menu command: cards added, listed
// for a period, changed, deleted and printed.

#include "../masters/master_station.h"

#include "masters/master_print.h"
#include "pending/frm_post_card_entry.h"
#include "pending/pending_screens.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <chrono>
#include <functional>
#include <regex>

namespace despatchly::testing {
namespace {

using pending::frmPostCardEntry;
using ui::MsgResult;
namespace key = ui::key;
using namespace std::chrono;

class PostCardEntryTest : public MasterStation {
protected:
    // The screens are registered before a test chooses a menu command, and the two reason tables
    // are filled first because the tests pick their entries in the reason combos by name.
    PostCardEntryTest() {
        pending::RegisterPendingScreens();
        // The code is the first two letters of the name, so these become "AD" and "NO". A further
        // reason beginning with the same two letters would get the same code.
        for (const char* reason : {"ADDRESS INCOMPLETE", "NO SUCH PERSON"})
            monthExec("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)",
                      {std::string(reason).substr(0, 2), reason});
        monthExec("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DL', 'DOOR LOCKED')");
    }

    // Runs the script while the form is open, from the handler that the driver calls for a modal
    // form of that name. If the menu command opened nothing, the script and its expectations would
    // be skipped without a failure, which is why the flag is checked at the end.
    void throughMenu(const std::function<void(frmPostCardEntry&)>& script) {
        bool shown = false;
        driver.onModal("frmPostCardEntry", [&](ui::Form& form) {
            shown = true;
            script(dynamic_cast<frmPostCardEntry&>(form));
            // A script may leave the form open or close it itself. It is unloaded here only in the
            // first case.
            if (form.visible()) form.unload();
        });
        chooseMenu("mnuPostCardEntry");
        EXPECT_TRUE(shown);
    }

    // The day of the driver's clock, not of the machine's. The print test stores its cards under
    // this day and then finds them through the list of today.
    local_days today() { return floor<days>(driver.clock().now()); }

    // New, then the fields one after another with Enter, then Save.
    void addCard(const std::string& consignment, const char* branch = "ZNP",
                 const char* reason = "ADDRESS INCOMPLETE") {
        // The steps depend on the focus: the first Enter after New leads to the consignment field,
        // where the typed text goes, and each later Enter leaves the field just filled.
        driver.click("cmdNew");
        driver.press(key::Return);
        driver.type(consignment);
        driver.press(key::Return);
        driver.pick("cboBCode", branch);
        driver.press(key::Return);
        driver.pick("cboPostReason", reason);
        driver.press(key::Return);
        driver.pick("cboNonDelReason", "DOOR LOCKED");
        driver.press(key::Return);
        // The answer is given before the click because the message box opens while the click is
        // still being handled. The prompt itself stays with the driver until a test takes it.
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
    }

    // Edit, Delete or Print, then the period of today and Enter on the grid
    // row `row` once it is listed.
    void listToday(const char* button) {
        // The two Enters accept both ends of the period as offered. The method stops there, and
        // the caller chooses a row or presses the next Enter itself.
        driver.click(button);
        driver.press(key::Return);
        driver.press(key::Return);
    }

    // Ordered by PostCardId so that a test can take the first row as the card added first. Each
    // call queries again, so a recordset fetched before a save or delete has to be fetched anew.
    db::Recordset cards() {
        return month("SELECT Orgin, ConsignmentNo, BranchCode, PostCardReason, NonDeliveryReason, CreateUser, "
                     "CreateDate, ModiUser FROM PostCardEntry ORDER BY PostCardId");
    }
};

TEST_F(PostCardEntryTest, OneConsignmentTwiceOnADateIsTwoCardsEditedAndDeletedOneByOne) {
    throughMenu([&](frmPostCardEntry& screen) {
        EXPECT_EQ(screen.caption(), "Post Card Entry");
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        addCard("znp123");
        // The same number on the same date is accepted again, so neither can serve as the key of a
        // card. Only the reason tells the two apart from here on.
        addCard("znp123", "ZNP", "NO SUCH PERSON");
        EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Successfully Added", "Successfully Added"}));
        db::Recordset rows = cards();
        ASSERT_EQ(rows.recordCount(), 2u);
        EXPECT_EQ(rows["Orgin"].asText(), "ZNP");
        EXPECT_EQ(rows["ConsignmentNo"].asText(), "123");
        EXPECT_EQ(rows["PostCardReason"].asText(), "ADDRESS INCOMPLETE");
        EXPECT_EQ(rows["NonDeliveryReason"].asText(), "DOOR LOCKED");
        EXPECT_EQ(rows["CreateUser"].asText(), kUser);
        // The stored time is on the twelve-hour clock: "12:05:00 AM" fits the pattern, while
        // "00:05:00 AM" and "13:05:00 PM" do not.
        EXPECT_TRUE(std::regex_match(rows["CreateDate"].asText(),
                                     std::regex(R"(\d{4}-\d\d-\d\d (0[1-9]|1[0-2]):\d\d:\d\d (AM|PM))")))
            << rows["CreateDate"].asText();

        // The list of today, then the second card changed alone.
        listToday("cmdEdit");
        ASSERT_TRUE(screen.msgArea.visible());
        ASSERT_EQ(screen.msgArea.rows(), 4);  // heading, two cards, one empty row
        // Row 0 is the heading, so row 2 is the second card. Column 2 shows origin and number
        // joined again, although they are stored in two columns.
        EXPECT_EQ(screen.msgArea.textMatrix(2, 2), "ZNP123");
        EXPECT_EQ(screen.msgArea.textMatrix(2, 4), "NO SUCH PERSON");
        driver.clickCell("msgArea", 2, 1);
        driver.press(key::Return);
        EXPECT_FALSE(screen.fraList.visible());
        EXPECT_EQ(screen.txtConsignmentNo.text(), "ZNP123");
        EXPECT_EQ(screen.cboPostReason.text(), "NO SUCH PERSON");
        // The Enters walk from the consignment number over branch and both reasons to Save. The
        // focus check before the click proves that none of the fields held the walk up.
        driver.press(key::Return);
        driver.pick("cboBCode", "MDU");
        driver.press(key::Return);
        driver.press(key::Return);
        driver.press(key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdSave");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
        rows = cards();
        // The first card keeps its branch and has no changing user, so the update went by the
        // single card and not by its number and date, which both cards share.
        EXPECT_EQ(rows["BranchCode"].asText(), "ZNP");
        EXPECT_TRUE(rows["ModiUser"].isNull());
        rows.moveNext();
        EXPECT_EQ(rows["BranchCode"].asText(), "MDU");
        EXPECT_EQ(rows["ModiUser"].asText(), kUser);

        // The first card deleted alone, after No once; the list comes back.
        listToday("cmdDelete");
        driver.clickCell("msgArea", 1, 1);
        // The default answer of this question is No, so the first Enter on the row deletes nothing
        // and both cards are still counted.
        driver.answerDefault();
        driver.press(key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{" Do u Wish to Delete"});
        EXPECT_EQ(cards().recordCount(), 2u);
        driver.clickCell("msgArea", 1, 1);
        driver.answer(MsgResult::Yes);
        driver.press(key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{" Do u Wish to Delete"});
        rows = cards();
        ASSERT_EQ(rows.recordCount(), 1u);
        EXPECT_EQ(rows["BranchCode"].asText(), "MDU");
        // Three rows are the heading, the remaining card and the empty row. With the focus back in
        // the grid, another card could be deleted without opening the list again.
        EXPECT_EQ(screen.msgArea.rows(), 3);
        EXPECT_EQ(driver.focusedName(), "msgArea");
    });
}

TEST_F(PostCardEntryTest, TheCodeIsSplitAtItsFirstDigit) {
    struct Case {
        const char* typed;
        const char* origin;
        const char* number;
    };
    // Text is trimmed and turned to capitals before the split. "  ab12c3 " becomes "AB12C3", whose
    // first digit is the 1, so the origin is "AB" and the number "12C3"; later letters stay in the
    // number. Without a digit all of it is origin, and with a digit in front the origin is empty.
    const Case cases[] = {
        {"znp123", "ZNP", "123"},
        {"abc", "ABC", ""},
        {"123a", "", "123A"},
        {"  ab12c3 ", "AB", "12C3"},
        {"a-b7", "A-B", "7"},
    };
    throughMenu([&](frmPostCardEntry&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // The table is emptied for each case, so that the one row read below can only be the
            // card just typed.
            monthExec("DELETE FROM PostCardEntry");
            addCard(c.typed);
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
            db::Recordset rows = cards();
            ASSERT_EQ(rows.recordCount(), 1u);
            EXPECT_EQ(rows["Orgin"].asText(), c.origin);
            EXPECT_EQ(rows["ConsignmentNo"].asText(), c.number);
        }
    });
}

TEST_F(PostCardEntryTest, ABlankConsignmentIsRefused) {
    throughMenu([&](frmPostCardEntry&) {
        driver.click("cmdNew");
        driver.press(key::Return);
        // Three blanks count as no consignment number. The screen puts the focus back on the field
        // and stores nothing.
        driver.type("   ");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Consignment No is empty "});
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_EQ(cards().recordCount(), 0u);
    });
}

TEST_F(PostCardEntryTest, AnEditOfACardGoneMeanwhileSaysSo) {
    throughMenu([&](frmPostCardEntry&) {
        addCard("znp9");
        // Takes away the "Successfully Added" prompt, so that the last check sees only what the
        // edit says.
        takePrompts();
        listToday("cmdEdit");
        driver.press(key::Return);
        // The card goes after the Enter on its row has opened it for editing and before Save. The
        // update then finds no row, and the screen has to say so instead of reporting success.
        monthExec("DELETE FROM PostCardEntry");
        driver.press(key::Return);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Found"});
    });
}

TEST_F(PostCardEntryTest, PrintsFortyFiveCardsAPageAndTheirCount) {
    const std::string rule(80, '-');
    const std::string headings = "S.No Date        Consign.No     Branch P.Card Reason         Non Del Reason ";
    struct Case {
        int cards;
        std::size_t pages;
        std::size_t lastPageLines;
    };
    // A last page has 14 heading lines, its cards, a rule and the total. 45 cards just fill one
    // page and start no empty second one; the 46th stands alone on page 2, which makes 14 + 1 + 2
    // = 17 lines.
    const Case cases[] = {{45, 1, 14 + 45 + 2}, {46, 2, 14 + 1 + 2}};
    const db::DateTime day = db::DateTime::date(int(year_month_day{today()}.year()),
                                                int(unsigned(year_month_day{today()}.month())),
                                                int(unsigned(year_month_day{today()}.day())));
    throughMenu([&](frmPostCardEntry&) {
        int added = 0;
        for (std::size_t job = 0; job < std::size(cases); ++job) {
            const Case& c = cases[job];
            SCOPED_TRACE(c.cards);
            // The count of stored cards carries over between the cases: the first inserts 45, the
            // second only one more.
            for (; added < c.cards; ++added)
                monthExec("INSERT INTO PostCardEntry (EntryDate, Orgin, ConsignmentNo, BranchCode, PostCardReason, "
                          "NonDeliveryReason) VALUES (?, 'ZNP', ?, 'ZNP', 'NO SUCH PERSON', 'DOOR LOCKED')",
                          {day, std::to_string(1000 + added)});
            listToday("cmdPrint");
            driver.press(key::Return);
            ASSERT_EQ(printer->jobs().size(), job + 1);
            ASSERT_EQ(printer->jobs()[job].pages.size(), c.pages);
            const std::vector<std::string> last = printer->lineTexts(job, c.pages - 1);
            ASSERT_EQ(last.size(), c.lastPageLines);
            const std::vector<std::string> header =
                ListHeader(int(c.pages), "Post Card Report", 10, rule, headings);
            EXPECT_EQ(std::vector<std::string>(last.begin(), last.begin() + header.size()), header);
            // The last card line sits above the rule and the total. After the margin of two come
            // three places for the serial number and a blank; the number runs on over the pages,
            // so the only card of page 2 is 46.
            EXPECT_EQ(last[last.size() - 3].substr(0, 2 + 4), kMargin + printing::NumberField(c.cards, 3) + " ");
            EXPECT_EQ(last[last.size() - 3].size(), 2u + 80u);
            EXPECT_EQ(last[last.size() - 2], kMargin + rule);
            EXPECT_EQ(last.back(), kMargin + std::string("Total No.Docs : ") + masters::PrintedNumber(c.cards));
            EXPECT_EQ(driver.focusedName(), "cmdNew");
        }
    });
}

} // namespace
} // namespace despatchly::testing
