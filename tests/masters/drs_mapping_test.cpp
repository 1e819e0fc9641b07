// The delivery branch mapping of the delivery areas.

#include "master_station.h"

#include "masters/frm_drs_update_mapping.h"
#include "masters/master_print.h"
#include "platform/ui/keys.h"

namespace despatchly::testing {
namespace {

using masters::frmDRSUpdateMapping;
using ui::MsgResult;
namespace key = ui::key;

// Checks the screen that assigns a delivery branch to the areas of a branch, and that master
// screens can be created by their form names. The constructor fills the area and mapping tables,
// so each test starts from the same rows. The mapping tests then choose a branch, work on its list
// of areas and read the mapping table back.
class DrsMappingTest : public MasterStation {
protected:
    DrsMappingTest() {
        // One row for each case of the ZNP list: AR01 is active with type 1, AR02 is inactive with
        // type 3, and AR03 has type 6 and must not be listed. MD01 belongs to another branch.
        monthExec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus, Area_TypeID) VALUES "
                  "('AR01', 'ANNA NAGAR', 'ZNP', 1, 1), ('AR02', 'ADYAR', 'ZNP', 0, 3), "
                  "('AR03', 'CASH AREA', 'ZNP', 1, 6), ('MD01', 'MADURAI', 'MDU', 1, 1)");
        // AR02 starts out mapped to ZNP, so the list shows it marked and a save has to move it.
        monthExec("INSERT INTO Run_AutoDelivery_DRS_Mapping VALUES ('ZNP', 'AR02', 'ZNP')");
    }
};

TEST_F(DrsMappingTest, MapsTheMarkedAreasAndMovesAMappedOne) {
    auto& screen = openPlain<frmDRSUpdateMapping>();
    driver.click("cmdNew");
    EXPECT_EQ(screen.cboBranch.listCount(), 2);
    driver.pick("cboBranch", "ZNP");
    driver.press(key::Return);
    ASSERT_EQ(screen.lstArea.listCount(), 2);  // types 1 and 3 only, inactive ones too
    EXPECT_EQ(screen.lstArea.list(0), printing::LeftField("AR01", 10) + "-" + printing::LeftField("ANNA NAGAR", 30));
    EXPECT_FALSE(screen.lstArea.selected(0));
    EXPECT_TRUE(screen.lstArea.selected(1));
    // Now both areas are marked: AR01 gets its first mapping, while AR02 changes from ZNP to MDU.
    screen.lstArea.setSelected(0, true);
    driver.pick("cboDrsBranch", "MDU");
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Saved"});
    db::Recordset rows = month("SELECT AreaCode, DRSBranch FROM Run_AutoDelivery_DRS_Mapping ORDER BY AreaCode");
    // Two rows prove that the old mapping of AR02 was replaced and not joined by a second one.
    ASSERT_EQ(rows.recordCount(), 2u);
    EXPECT_EQ(rows["DRSBranch"].asText(), "MDU");
    rows.moveNext();
    EXPECT_EQ(rows["DRSBranch"].asText(), "MDU");
    EXPECT_FALSE(screen.cmdSave.enabled());
}

TEST_F(DrsMappingTest, ABranchWithoutDeliveryAreasAndAMissingDeliveryBranchAreReported) {
    monthExec("UPDATE Run_AreaMaster SET Area_TypeID = 6 WHERE BranchCode = 'MDU'");
    monthExec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus, Area_TypeID) "
              "VALUES ('MD02', 'X', 'MDU', 0, 1)");
    auto& screen = openPlain<frmDRSUpdateMapping>();
    driver.click("cmdNew");
    // No area row carries the branch TRY, so Return on it finds nothing to list.
    screen.cboBranch.addItem("TRY");
    driver.pick("cboBranch", "TRY");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is No Area Details"});
    driver.pick("cboBranch", "ZNP");
    driver.press(key::Return);
    // Goes to the delivery branch without choosing one, so Return there asks for it.
    driver.focus("cboDrsBranch");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Select Delivery Branch Code"});
    // Only the mapping from the constructor is left: neither message stored anything.
    EXPECT_EQ(month("SELECT AreaCode FROM Run_AutoDelivery_DRS_Mapping").recordCount(), 1u);
}

} // namespace
} // namespace despatchly::testing

#include "masters/master_screens.h"
#include "shell/screen_registry.h"
#include "printing/text_print.h"

namespace despatchly::testing {
namespace {

TEST_F(DrsMappingTest, EveryMasterScreenIsRegisteredUnderItsFormName) {
    masters::RegisterMasterScreens();
    shell::ScreenContext context{app, printers, programFolder()};
    for (const char* name : {"frmAreaMaster", "frmStaffMaster", "frmReasonMaster", "frmPartyMaster",
                             "frmDRSUpdateMapping"}) {
        const shell::ScreenFactory factory = shell::ScreenRegistry::Find(name);
        // Ends the test here if the name is unknown, before an empty factory could be called.
        ASSERT_TRUE(factory) << name;
        EXPECT_EQ(factory(context)->name(), name);
        // The registry is reached without an object of this test, so the entry is taken out again
        // and does not outlast it.
        shell::ScreenRegistry::Unregister(name);
    }
}

} // namespace
} // namespace despatchly::testing
