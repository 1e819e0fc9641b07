// The status and remarks masters: one screen, two tables, chosen by the
// shared kind the menu sets.

#include "master_station.h"

#include "common/shared_state.h"
#include "masters/frm_status_master.h"
#include "platform/ui/keys.h"
#include "support/printable_area.h"
#include "printing/text_print.h"
#include "support/typed_values.h"

namespace despatchly::testing {
namespace {

using masters::frmStatusMaster;
using ui::MsgResult;
namespace key = ui::key;

// The kind in shared state decides which table, captions and prompts the screen uses. Some tests
// set it directly before opening the screen, others go through the menu, which sets it and can
// also turn a screen that is already open.
class StatusMasterTest : public MasterStation {
protected:
    // Set before any test opens the screen, which takes its kind from the shared state. The
    // machine id is what a saved row carries in MachineId.
    StatusMasterTest() {
        common::gStatusMasterKind = "Status";
        common::gMachineId = "PC07";
    }
    void addStatus(int id, const std::string& name) {
        monthExec("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)", {id, name});
    }
    // The remarks table also calls its key StatusId, so the same id can stand in both tables
    // without a clash.
    void addRemark(int id, const std::string& text) {
        monthExec("INSERT INTO RemarksMaster (StatusId, Remarks) VALUES (?, ?)", {id, text});
    }
    // Return runs the check of the box, so an answer to its message has to be queued before this
    // is called.
    void enter(const std::string& text) {
        driver.type(text);
        driver.press(key::Return);
    }
};

TEST_F(StatusMasterTest, AddsAStatusRefusingATakenIdAndATakenName) {
    addStatus(1, "DELIVERED");
    auto& screen = open<frmStatusMaster>();
    EXPECT_EQ(screen.caption(), std::string(kCompany) + " - Status Master Entry");
    EXPECT_EQ(screen.lblStatusName.caption(), "Status Name");
    driver.click("cmdNew");
    driver.answer(MsgResult::Ok);
    enter("1");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Status/Remarks Id Already Exists, Try Again"});
    EXPECT_EQ(screen.txtStatusId.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtStatusId");

    enter("2");
    EXPECT_EQ(driver.focusedName(), "txtStatusName");
    // An accepted id is locked, so the name that follows is checked and saved for that id alone.
    EXPECT_FALSE(screen.txtStatusId.enabled());
    driver.answer(MsgResult::Ok);
    // Lower case on purpose: it still meets the stored "DELIVERED".
    enter("delivered");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Status/Remarks Name Already Exists, Try Again"});
    // Only the name is emptied; id 2 stays accepted, and the next name goes on with it.
    EXPECT_EQ(screen.txtStatusName.text(), "");

    enter("rto");
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    db::Recordset row = month("SELECT * FROM StatusMaster WHERE StatusId = 2");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["StatusName"].asText(), "RTO");
    EXPECT_EQ(row["MachineId"].asText(), "PC07");
    EXPECT_EQ(row["CreateUser"].asText(), kUser);
    EXPECT_FALSE(row["CreateDate"].isNull());
    // After the save the boxes and Save are off until a button starts another entry.
    EXPECT_FALSE(screen.txtStatusName.enabled());
    EXPECT_FALSE(screen.cmdSave.enabled());
}

TEST_F(StatusMasterTest, AnIdThatIsNotAWholeNumberIsRefused) {
    auto& screen = open<frmStatusMaster>();
    driver.click("cmdNew");
    driver.answer(MsgResult::Ok);
    // One letter is enough to refuse the whole text; the digit after it is not taken as id 1.
    enter("a1");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Status/Remarks Id must be a whole number"});
    EXPECT_EQ(screen.txtStatusId.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtStatusId");
}

// An id past what its column keeps is told so by name, not as no whole
// number; the largest it keeps is taken.
TEST_F(StatusMasterTest, AnIdBeyondItsColumnIsToldTooLarge) {
    // Both ways in are tried, because pasted text does not arrive key by key.
    for (const Keyed way : {Keyed::Typed, Keyed::Pasted}) {
        // The first is one past the largest signed 32-bit number, the second has as many digits
        // but lies well above it, and the third is too long even for 64 bits. All three have to
        // give the same message, so a failed conversion must not pass for "no whole number".
        for (const char* id : {"2147483648", "9999999999", "99999999999999999999"}) {
            SCOPED_TRACE(std::string(id) + " " + KeyedName(way));
            chooseMenu("mnuStatusMaster");
            auto& screen = menuScreen<frmStatusMaster>("frmStatusMaster");
            driver.click("cmdNew");
            driver.answer(MsgResult::Ok);
            KeyIntoBox(driver, "txtStatusId", id, way);
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"Status ID is too large: enter at most 2147483647"});
            EXPECT_EQ(screen.txtStatusId.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtStatusId");
            EXPECT_EQ(month("SELECT StatusId FROM StatusMaster").recordCount(), 0u);
            // Unloaded so that the next round's menu choice starts with a fresh screen; the
            // reference is not used after this.
            screen.unload();
        }
    }
    chooseMenu("mnuStatusMaster");
    auto& screen = menuScreen<frmStatusMaster>("frmStatusMaster");
    driver.click("cmdNew");
    // No answer is queued, since the largest id has to pass without a message.
    KeyIntoBox(driver, "txtStatusId", "2147483647", Keyed::Pasted);
    EXPECT_TRUE(takePrompts().empty());
    EXPECT_EQ(driver.focusedName(), "txtStatusName");
    EXPECT_FALSE(screen.txtStatusId.enabled());
}

TEST_F(StatusMasterTest, EachKindIsTestedAgainstItsOwnTable) {
    // Id 1 and the name DELIVERED are both taken here, but only among the statuses.
    addStatus(1, "DELIVERED");
    // Has to come before the screen is opened; it replaces the kind the fixture set.
    common::gStatusMasterKind = "Remarks";
    auto& screen = open<frmStatusMaster>();
    EXPECT_EQ(screen.caption(), std::string(kCompany) + " - Remarks Master Entry");
    EXPECT_EQ(screen.lblTitle.caption(), "Remarks Master Entry");
    EXPECT_EQ(screen.lblStatusName.caption(), "Remarks Name");
    driver.click("cmdNew");
    enter("1");
    enter("delivered");
    // The only answer queued is for the save: neither the id nor the name may raise a box, as both
    // are free in RemarksMaster.
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    EXPECT_EQ(month("SELECT Remarks FROM RemarksMaster WHERE StatusId = 1")["Remarks"].asText(), "DELIVERED");
    // The status table still has just its seeded row, so the remark went to its own table.
    EXPECT_EQ(month("SELECT StatusId FROM StatusMaster").recordCount(), 1u);
}

TEST_F(StatusMasterTest, TheOtherMenuItemSwitchesTheOpenScreenToItsList) {
    addStatus(1, "DELIVERED");
    addRemark(1, "DOOR LOCKED");
    chooseMenu("mnuStatusMaster");
    auto& screen = menuScreen<frmStatusMaster>("frmStatusMaster");
    ASSERT_EQ(app.activeForm(), &screen);
    // Leaves an entry half done: id 5 is accepted and the name is typed but not confirmed. The
    // first menu choice below has to drop it.
    driver.click("cmdNew");
    enter("5");
    driver.type("late");

    // Chosen while the screen is open and in front, each item brings its own
    // captions, labels and table; an entry under way is dropped.
    struct Choice {
        const char* item;
        const char* title;
        const char* nameLabel;
        const char* row;
        const char* deleted;
        const char* table;
    };
    // Remarks come first because the screen stands on statuses; the second choice turns it back.
    const Choice choices[] = {
        {"mnuremarksmaster", "Remarks Master Entry", "Remarks Name", "DOOR LOCKED",
         "Remarks : DOOR LOCKED Deleted Successfully", "RemarksMaster"},
        {"mnuStatusMaster", "Status Master Entry", "Status Name", "DELIVERED",
         "Status : DELIVERED Deleted Successfully", "StatusMaster"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.item);
        chooseMenu(c.item);
        // The address is compared: the menu turns the open screen and does not load a second one.
        EXPECT_EQ(&menuScreen<frmStatusMaster>("frmStatusMaster"), &screen);
        EXPECT_EQ(screen.caption(), std::string(kCompany) + " - " + c.title);
        EXPECT_EQ(screen.lblTitle.caption(), c.title);
        EXPECT_EQ(screen.lblStatusName.caption(), c.nameLabel);
        // No mode is left, so the New begun before the switch is gone.
        EXPECT_EQ(screen.mode(), "");
        EXPECT_FALSE(screen.cmdSave.enabled());
        EXPECT_FALSE(screen.txtStatusName.enabled());

        // Delete works on the list the captions name.
        driver.click("cmdDelete");
        ASSERT_TRUE(screen.lstStatusMaster.visible());
        EXPECT_EQ(screen.lstStatusMaster.list(0), c.row);
        // Yes for the question, Ok for the notice of the delete and Ok for the message that the
        // list is now empty, as its one row has gone.
        driver.answer(MsgResult::Yes);
        driver.answer(MsgResult::Ok);
        driver.answer(MsgResult::Ok);
        driver.press(key::Return);
        const std::vector<std::string> prompts = takePrompts();
        // The second prompt is read next, so there have to be two at least.
        ASSERT_GE(prompts.size(), 2u);
        EXPECT_EQ(prompts[1], c.deleted);
        EXPECT_EQ(month("SELECT StatusId FROM " + std::string(c.table)).recordCount(), 0u);
    }
    // Had the dropped entry with id 5 been stored, one row would be left over.
    EXPECT_EQ(month("SELECT StatusId FROM StatusMaster").recordCount() +
                  month("SELECT StatusId FROM RemarksMaster").recordCount(),
              0u);
}

TEST_F(StatusMasterTest, AnEntryBegunForOneListIsNeverSavedIntoTheOther) {
    chooseMenu("mnuremarksmaster");
    auto& screen = menuScreen<frmStatusMaster>("frmStatusMaster");
    driver.click("cmdNew");
    enter("6");
    enter("short");
    // The entry is complete and only the click is missing, so nothing but the changed kind can
    // hold the save back.
    ASSERT_TRUE(screen.cmdSave.enabled());
    common::gStatusMasterKind = "Status";  // set behind the screen's back
    driver.click("cmdSave");
    // The save is dropped without a message, neither table gets a row, and the screen turns to the
    // labels of the new kind.
    EXPECT_TRUE(takePrompts().empty());
    EXPECT_EQ(month("SELECT StatusId FROM StatusMaster").recordCount(), 0u);
    EXPECT_EQ(month("SELECT StatusId FROM RemarksMaster").recordCount(), 0u);
    EXPECT_EQ(screen.lblStatusName.caption(), "Status Name");
}

TEST_F(StatusMasterTest, PickListsInTheirOwnOrderAndEditKeepsTheId) {
    // Id order and name order differ here: by id ZULU comes first, by name ALPHA would.
    addStatus(2, "ALPHA");
    addStatus(1, "ZULU");
    chooseMenu("mnuStatusMaster");
    auto& screen = menuScreen<frmStatusMaster>("frmStatusMaster");
    driver.click("cmdEdit");
    ASSERT_TRUE(screen.lstStatusMaster.visible());
    EXPECT_EQ(screen.lstStatusMaster.list(0), "ZULU");  // statuses by id
    driver.press(key::Return);
    EXPECT_EQ(screen.txtStatusId.text(), "1");
    EXPECT_EQ(screen.txtStatusName.text(), "ZULU");
    EXPECT_FALSE(screen.lstStatusMaster.visible());
    driver.answer(MsgResult::Ok);
    // The name check does not leave out the row being edited, so a bare Return on the loaded name
    // is refused and a new name has to be typed.
    driver.press(key::Return);  // the row's own name is a taken name
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Status/Remarks Name Already Exists, Try Again"});
    enter("yankee");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    // Found under id 1: the edit changed the name and kept the key.
    db::Recordset row = month("SELECT * FROM StatusMaster WHERE StatusId = 1");
    EXPECT_EQ(row["StatusName"].asText(), "YANKEE");
    EXPECT_EQ(row["ModiUser"].asText(), kUser);

    // The ids run against the texts, so BEE at the top shows that remarks are not listed by id.
    addRemark(1, "ZED");
    addRemark(2, "BEE");
    chooseMenu("mnuremarksmaster");
    driver.click("cmdEdit");
    EXPECT_EQ(screen.lstStatusMaster.list(0), "BEE");  // remarks by text
}

TEST_F(StatusMasterTest, DeletesAfterAskingWithNoAsTheDefault) {
    addStatus(1, "DELIVERED");
    auto& screen = open<frmStatusMaster>();
    driver.click("cmdDelete");
    // Takes the preselected button; the recorded answer below shows that it is No.
    driver.answerDefault();
    driver.press(key::Return);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Are you Sure You want to Delete DELIVERED ?");
    EXPECT_EQ(driver.messages()[0].answer, MsgResult::No);
    driver.clearMessages();
    EXPECT_EQ(month("SELECT StatusId FROM StatusMaster").recordCount(), 1u);
    EXPECT_EQ(driver.focusedName(), "cmdNew");

    // No closed the list and put the focus on New, so Delete has to be clicked again.
    driver.click("cmdDelete");
    driver.answer(MsgResult::Yes);
    driver.answer(MsgResult::Ok);
    // The third box comes because the last status has gone and the list has nothing more to offer.
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete DELIVERED ?",
                                                       "Status : DELIVERED Deleted Successfully",
                                                       "There is No Status Name Exists!"}));
    EXPECT_EQ(month("SELECT StatusId FROM StatusMaster").recordCount(), 0u);
    EXPECT_FALSE(screen.lstStatusMaster.visible());
    // The mode stays on Delete although the list is closed.
    EXPECT_EQ(screen.mode(), "Delete");
}

TEST_F(StatusMasterTest, PrintsFiftyNamesAPageInNameOrder) {
    common::gStatusMasterKind = "Remarks";
    // Adding 100 gives each text three digits, so text order equals number order and REMARK 151 is
    // the last, 51st entry.
    for (int i = 1; i <= 51; ++i) addRemark(i, "REMARK " + std::to_string(100 + i));
    open<frmStatusMaster>();
    driver.click("cmdPrint");
    // Fifty entries at 10 points are more than a 12-inch sheet holds, so the
    // whole list is printed at one smaller size, each page on its sheet; the
    // 51st entry starts the second page under its own header.
    ASSERT_EQ(pageCount(), 2u);
    EXPECT_EQ(ItemsPastPrintableArea(printer->jobs()[0]), std::vector<std::string>{});
    const std::string rule = std::string(10, ' ') + std::string(57, '-');
    // The heading is twelve lines, the company name at the list's own size.
    std::vector<std::string> last =
        ListHeader(2, "Remarks Master Report", 10, rule, std::string(10, ' ') + "S.No  Remarks Name", false, false);
    // The expected last page is built on these twelve lines, so their count is checked before the
    // entry and the rule are added.
    ASSERT_EQ(last.size(), 12u);
    last.push_back(std::string(kMargin) + std::string(10, ' ') + " 51   " + printing::LeftField("REMARK 151", 30));
    last.push_back(kMargin + rule);
    EXPECT_EQ(page(1), last);
    // The size of the very first line stands for the whole job; each line of both pages is then
    // compared with it.
    const double size = printer->lines(0, 0).front().font.sizePoints;
    EXPECT_LT(size, 10);
    for (std::size_t i = 0; i < 2; ++i)
        for (const gfx::PrintedLine& line : printer->lines(0, i))
            EXPECT_EQ(line.font.sizePoints, size) << "page " << i + 1 << ": " << line.text;
    std::size_t entries = 0;
    // Each matching line adds one. The blanks before the word and its capitals keep headings such
    // as "Remarks Master Report" out of the count.
    for (const std::string& line : page(0)) entries += line.find("   REMARK ") != std::string::npos;
    EXPECT_EQ(entries, 50u);
}

TEST_F(StatusMasterTest, EmptyTablesSayThereIsNothing) {
    open<frmStatusMaster>();
    // One answer before each click: Edit and Print each raise a single message on an empty table.
    driver.answer(MsgResult::Ok);
    driver.click("cmdEdit");
    driver.answer(MsgResult::Ok);
    driver.click("cmdPrint");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"There is No Status Name Exists!", "Records Not Found"}));
    // The print stops before a job is begun, so not even an empty one reaches the printer.
    EXPECT_TRUE(printer->jobs().empty());
}

} // namespace
} // namespace despatchly::testing
