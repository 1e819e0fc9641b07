// A branch's delivery areas marked to take their weights from the incoming
// manifests, from the "Incoming MF Weight Update" menu item.

#include "manifests/corrections/frm_imf_weight.h"

#include "correction_station.h"
#include "support/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;
using ui::MsgResult;

// Seeds delivery areas, runs the weight form through the menu with a scripted driver, and checks
// both the ticks on screen and the rows in tbl_IMF_Weight_Update_Area. A test passes open a
// script; list brings a branch's areas up, ticks reads the list box and marks reads the table. The
// form is opened several times in one test, so marks saved by one visit must come back as ticks in
// the next.
class WeightAreasTest : public ::testing::Test {
protected:
    // The rows tell the filters apart: Z01 is active, Z02 is inactive but of a listed type, Z03 is
    // active but of a type left out. OLD has nothing but an inactive area, so it must not be
    // offered as a branch.
    WeightAreasTest() {
        struct Area {
            const char* code;
            const char* name;
            const char* branch;
            int active;
            int type;
        };
        for (const Area& area : {Area{"Z01", "T NAGAR WEST AND SOUTH EXTENSI", "ZNP", 1, 1},
                                 Area{"Z02", "ADYAR", "ZNP", 0, 3}, Area{"Z03", "PORT", "ZNP", 1, 2},
                                 Area{"OLD1", "CLOSED", "OLD", 0, 1}})
            gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus, "
                                     "Area_TypeID) VALUES (?, ?, ?, ?, ?)",
                                     {area.code, area.name, area.branch, area.active, area.type});
    }
    // The cast is unchecked: the form name given to fromMenu has to stay that of frmImfWeight, or
    // the script works on the wrong type.
    void open(const std::function<void(frmImfWeight&)>& script) {
        EXPECT_TRUE(fixture.fromMenu("mnu_IMF_weight_Update", "frmImfWeight",
                                     [&](ui::Form& form) { script(static_cast<frmImfWeight&>(form)); }));
    }
    // New, then the branch with Enter.
    void list(const std::string& branch) {
        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        driver.pick("cboBranch", branch);
        driver.press(Return);
    }
    std::vector<bool> ticks(const frmImfWeight& screen) {
        std::vector<bool> ticked;
        for (int i = 0; i < screen.lstArea.listCount(); ++i)
            ticked.push_back(screen.lstArea.selected(i));
        return ticked;
    }
    // "branch/area/status" of every mark.
    std::vector<std::string> marks() {
        // An unticked area that was once saved still has its row and reads as "ZNP/Z01/0", so a
        // cleared mark can be told from one never made.
        std::vector<std::string> found;
        db::Recordset rows = gMainConnection->query(
            "SELECT BranchCode, AreaCode, Wgt_Status FROM tbl_IMF_Weight_Update_Area ORDER BY BranchCode, AreaCode");
        for (; !rows.eof(); rows.moveNext())
            found.push_back(rows.field(0).asText() + "/" + rows.field(1).asText() + "/" + rows.field(2).asText());
        return found;
    }

    // Stays above driver, which is a reference into it.
    testing::CorrectionStation fixture;
    ui::headless::Driver& driver = fixture.driver;
};

TEST_F(WeightAreasTest, TicksAreSavedShownAgainAndAnUntickIsSavedToo) {
    open([&](frmImfWeight& screen) {
        EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        list("ZNP");
        // Branches with an active area only; the inactive area of type 3 is
        // listed, the area of type 2 is not.
        std::vector<std::string> branches;
        for (int i = 0; i < screen.cboBranch.listCount(); ++i)
            branches.push_back(screen.cboBranch.list(i));
        // Sorted first because the order of the branches in the box is not what is tested.
        std::sort(branches.begin(), branches.end());
        EXPECT_EQ(branches, (std::vector<std::string>{"BR01", "ZNP"}));
        ASSERT_EQ(screen.lstArea.listCount(), 2);
        // The code is padded to 10 characters and the name to 30, with a dash between. Z01's name
        // fills its 30 exactly; ADYAR is followed by 25 blanks.
        EXPECT_EQ(screen.lstArea.list(0), "Z01       -T NAGAR WEST AND SOUTH EXTENSI");
        EXPECT_EQ(screen.lstArea.list(1), "Z02       -ADYAR                         ");
        EXPECT_EQ(ticks(screen), (std::vector<bool>{false, false}));
        // Nothing ticked: Save writes nothing.
        driver.click("cmdSave");
        EXPECT_EQ(marks(), std::vector<std::string>{});
        driver.pick("lstArea", 0);
        driver.press(Return);
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        driver.click("cmdSave");
        driver.click("cmdSave");  // a second Save inserts nothing
        // Saving is silent: neither the Save with nothing ticked nor the two after it showed a
        // message.
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(driver.focusedName(), "cmdSave");
    });
    // One row alone: Z02 was listed but never ticked, so it gets none, and the repeated Save made
    // no second row for Z01.
    EXPECT_EQ(marks(), std::vector<std::string>{"ZNP/Z01/1"});
    open([&](frmImfWeight& screen) {
        list("ZNP");
        EXPECT_EQ(ticks(screen), (std::vector<bool>{true, false}));
        // A pick flips the tick: Z01 goes from ticked to unticked and Z02 from unticked to ticked.
        driver.pick("lstArea", 0);
        driver.pick("lstArea", 1);
        driver.click("cmdSave");
    });
    EXPECT_EQ(marks(), (std::vector<std::string>{"ZNP/Z01/0", "ZNP/Z02/1"}));
    open([&](frmImfWeight& screen) {
        list("ZNP");
        // Z01 still has a row here, with status 0, so the tick has to follow the status and not
        // the mere presence of a row.
        EXPECT_EQ(ticks(screen), (std::vector<bool>{false, true}));
    });
}

TEST_F(WeightAreasTest, ABranchWithoutAreasOrWithoutACodeIsReported) {
    open([&](frmImfWeight& screen) {
        // Fills the area list first, so that the count of 0 after BR01 shows the old areas were
        // cleared.
        list("ZNP");
        driver.answer(MsgResult::Ok);
        driver.focus("cboBranch");
        driver.pick("cboBranch", "BR01");  // its only area is of type 0
        driver.press(Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is No Area Details"});
        EXPECT_EQ(screen.lstArea.listCount(), 0);
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        driver.clearMessages();
        // A single blank counts as no branch code. Enter and Save each test it, hence the same
        // message twice.
        screen.cboBranch.setText(" ");
        driver.answer(MsgResult::Ok);
        driver.press(Return);
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Select Branch Code", "Select Branch Code"}));
        EXPECT_EQ(driver.focusedName(), "cboBranch");
    });
    EXPECT_EQ(marks(), std::vector<std::string>{});
}

} // namespace
} // namespace despatchly::manifests
