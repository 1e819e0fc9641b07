// The delivery area master: areas of a branch, numbered by the save itself.

#include "master_station.h"

#include "common/shared_state.h"
#include "masters/frm_dly_area_master.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

namespace despatchly::testing {
namespace {

using masters::frmDlyAreaMaster;
using printing::LeftField;
using ui::MsgResult;
namespace key = ui::key;

// Drives the delivery area screen by clicks, keys and message box answers, then checks the stored
// rows, the prompts and the printed pages. Tests that need existing areas either add them through
// the screen with addArea or insert them straight into the table when the ids must be known
// beforehand. The areas helper reads the table back as text for comparison. An answer is queued
// before the click or key that raises its message box, and prompts gather until takePrompts is
// called, so both orders matter.
class DlyAreaMasterTest : public MasterStation {
protected:
    // Needs the screen already open. The branch is given by its place in the list, which in these
    // tests is 0 for MDU and 1 for ZNP. Return on the branch moves on to the name box, where the
    // typed text lands. Save being disabled afterwards is the sign that the row was stored, since
    // a refused save leaves it enabled.
    void addArea(frmDlyAreaMaster& screen, int branchItem, const std::string& typed) {
        driver.click("cmdNew");
        driver.pick("cboBranchName", branchItem);
        driver.press(key::Return);
        driver.type(typed);
        driver.press(key::Return);
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_FALSE(screen.cmdSave.enabled());
    }
    std::vector<std::string> areas() {
        std::vector<std::string> rows;
        // Sorting by DelyId fixes the order, so a test can compare the whole list. A row reads
        // like "1 ZNP ANNA NAGAR".
        for (db::Recordset r = month("SELECT DelyId, BranchCode, DelyAreaName FROM DelyAreaMaster ORDER BY DelyId");
             !r.eof(); r.moveNext())
            rows.push_back(r["DelyId"].asText() + " " + r["BranchCode"].asText() + " " + r["DelyAreaName"].asText());
        return rows;
    }
};

TEST_F(DlyAreaMasterTest, NumbersNewAreasAndRefusesADuplicateName) {
    auto& screen = open<frmDlyAreaMaster>();
    EXPECT_EQ(screen.caption(), std::string(kCompany) + " - Area Master Entry");
    EXPECT_EQ(screen.cboBranchName.list(0), LeftField("MDU BRANCH", 30) + " " + LeftField("MDU", 10));
    // Lower case and an apostrophe go in on purpose: the row is stored as ANNA NAGAR. The numbers
    // run across branches, so this ZNP area gets 1 and the MDU area after it gets 2.
    addArea(screen, 1, "anna 'nagar");
    addArea(screen, 0, "tallakulam");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Successfully Added", "Successfully Added"}));
    EXPECT_EQ(areas(), (std::vector<std::string>{"1 ZNP ANNA NAGAR", "2 MDU TALLAKULAM"}));

    driver.click("cmdNew");
    driver.press(key::Return);  // no branch chosen: stays in the box
    EXPECT_EQ(driver.focusedName(), "cboBranchName");
    driver.pick("cboBranchName", 1);
    driver.press(key::Return);
    // The same branch and name as area 1, typed as it was stored, so the save must refuse it and
    // leave two rows.
    driver.type("ANNA NAGAR");
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Delivery Area Name Already Exists..........!"});
    EXPECT_TRUE(screen.cmdSave.enabled());
    EXPECT_EQ(areas().size(), 2u);
}

TEST_F(DlyAreaMasterTest, EditKeepsTheIdAndDeleteAsksWithNoAsTheDefault) {
    auto& screen = open<frmDlyAreaMaster>();
    addArea(screen, 1, "ANNA NAGAR");
    addArea(screen, 1, "BESANT NAGAR");
    // Drops the two "Successfully Added" prompts, because the check after the update compares the
    // complete list of prompts.
    takePrompts();
    driver.click("cmdEdit");
    ASSERT_TRUE(screen.lstAreaMaster.visible());
    EXPECT_EQ(screen.lstAreaMaster.list(1),
              LeftField("BESANT NAGAR", 30) + " " + LeftField("ZNP", 10) + " " + LeftField("2", 10));
    // Down moves from the first area to the second, and Return brings that one into the entry
    // boxes.
    driver.press(key::Down);
    driver.press(key::Return);
    EXPECT_EQ(screen.cboBranchName.listIndex(), 1);
    EXPECT_EQ(screen.txtDelyAreaName.text(), "BESANT NAGAR");
    driver.pick("cboBranchName", 0);
    driver.press(key::Return);
    screen.txtDelyAreaName.setText({});
    driver.type("KK NAGAR");
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    // Area 2 changed both its branch and its name but kept its number, and area 1 is untouched.
    EXPECT_EQ(areas(), (std::vector<std::string>{"1 ZNP ANNA NAGAR", "2 MDU KK NAGAR"}));

    driver.click("cmdDelete");
    // Leaves the choice to the box's default button. The checks below show that this is No, so
    // Return on the first area deletes nothing.
    driver.answerDefault();
    driver.press(key::Return);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Are you Sure You want to Delete ANNA NAGAR ?");
    EXPECT_EQ(driver.messages()[0].answer, MsgResult::No);
    driver.clearMessages();
    EXPECT_EQ(areas().size(), 2u);

    // Once the highest area is gone, the next one added takes its number.
    driver.click("cmdDelete");
    driver.press(key::Down);
    // Answers are used in the order given: Yes for the question about KK NAGAR, then Ok for the
    // report that it was deleted.
    driver.answer(MsgResult::Yes);
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete KK NAGAR ?",
                                                       "Record Deleted Successfully"}));
    EXPECT_TRUE(screen.lstAreaMaster.visible());
    // The list stays open after a deletion, so it is left with Escape before a new area is
    // entered.
    driver.press(key::Escape);
    addArea(screen, 0, "SS COLONY");
    EXPECT_EQ(areas(), (std::vector<std::string>{"1 ZNP ANNA NAGAR", "2 MDU SS COLONY"}));
}

TEST_F(DlyAreaMasterTest, AnAreaNamedByAReturnPodLineIsNotDeleted) {
    monthExec("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'ZNP', 'ANNA NAGAR')");
    monthExec("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (2, 'ZNP', 'KK NAGAR')");
    // The return line names area 1 only. Area 2 stays free, so one test sees both a refused and an
    // accepted deletion.
    monthExec("INSERT INTO ReturnPOD (ReturnDate, DelyId, Origin, RunSheetNo, ConsignmentNo, SerialNo) "
              "VALUES (?, 1, 'MAA', 7, 1234, 1)",
              {db::DateTime::date(2025, 1, 14)});
    auto& screen = open<frmDlyAreaMaster>();
    driver.click("cmdDelete");
    // Queues Yes, Ok, Yes, Ok: the first pair serves the refused deletion of area 1, the second
    // the deletion of area 2.
    for (int i = 0; i < 2; ++i) {
        driver.answer(MsgResult::Yes);
        driver.answer(MsgResult::Ok);
    }
    driver.press(key::Return);
    // A copy, taken before takePrompts empties the messages, so that the icon and title can still
    // be checked below.
    const auto refused = driver.messages();
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete ANNA NAGAR ?",
                                                       "Area Code is Under Usage You Cannot Delete it"}));
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1].box.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(refused[1].box.title, despatchly::common::gCompanyName);
    driver.press(key::Down);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete KK NAGAR ?",
                                                       "Record Deleted Successfully"}));
    EXPECT_EQ(areas(), (std::vector<std::string>{"1 ZNP ANNA NAGAR"}));
    EXPECT_TRUE(screen.lstAreaMaster.visible());
}

TEST_F(DlyAreaMasterTest, PrintsFortyFiveAreasAPageByBranch) {
    // One area more than a page holds. Areas 1 to 45 belong to MDU and the 46th to ZNP, so in
    // branch order the last one stands alone on page two.
    for (int i = 1; i <= 46; ++i)
        monthExec("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, ?, ?)",
                  {i, i == 46 ? "ZNP" : "MDU", "AREA " + std::to_string(100 + i)});
    open<frmDlyAreaMaster>();
    driver.click("cmdPrint");
    ASSERT_EQ(pageCount(), 2u);
    const std::string rule = std::string(10, ' ') + std::string(57, '-');
    std::vector<std::string> last = ListHeader(2, "Delivery Area Master Report", 6, rule,
                                               std::string(10, ' ') + "S.No  BranchCode     Area Name");
    // The serial number runs on from the first page, so the only row here is 46 and not 1.
    last.push_back(std::string(kMargin) + std::string(10, ' ') + " 46   " + LeftField("ZNP", 10) + "     " +
                   LeftField("AREA 146", 30));
    last.push_back(kMargin + rule);
    EXPECT_EQ(page(1), last);
    // The 45 areas take one line each beside 15 other lines, which makes 60.
    EXPECT_EQ(page(0).size(), 14u + 45u + 1u);
}

// With no rows, both Edit and Print answer with a message of their own, and no job reaches the
// printer.
TEST_F(DlyAreaMasterTest, AnEmptyTableSaysThereIsNothing) {
    open<frmDlyAreaMaster>();
    driver.answer(MsgResult::Ok);
    driver.click("cmdEdit");
    driver.answer(MsgResult::Ok);
    driver.click("cmdPrint");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"There is No Area Code Exists!", "Records Not Found"}));
    EXPECT_TRUE(printer->jobs().empty());
}

} // namespace
} // namespace despatchly::testing
