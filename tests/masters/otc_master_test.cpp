// The OTC vehicle master: names only, refused as duplicates only when added,
// and kept while a parcel manifest line of the month carries them.

#include "master_station.h"

#include "masters/frm_otc_master.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

namespace despatchly::testing {
namespace {

using masters::frmOTCMaster;
using ui::MsgResult;
namespace key = ui::key;

class OTCMasterTest : public MasterStation {
protected:
    void addVehicle(const std::string& name) { monthExec("INSERT INTO OTCMaster (VehicleName) VALUES (?)", {name}); }
    std::vector<std::string> vehicles() {
        std::vector<std::string> names;
        for (db::Recordset rows = month("SELECT VehicleName FROM OTCMaster ORDER BY VehicleName"); !rows.eof();
             rows.moveNext())
            names.push_back(rows.field(0).asText());
        return names;
    }
};

TEST_F(OTCMasterTest, AddsANameInUpperCaseAndRefusesATakenOrBlankOne) {
    addVehicle("TN01 AB 1234");
    auto& screen = open<frmOTCMaster>();
    EXPECT_EQ(screen.caption(), std::string(kCompany) + " - OTC Master Entry");
    driver.click("cmdNew");
    driver.type("tn01 ab 1234");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" OTC Name Already Exists, Try Again"});
    EXPECT_EQ(screen.txtOTCName.text(), "");

    driver.type("   ");
    driver.press(key::Return);  // a blank name goes no further
    EXPECT_EQ(driver.focusedName(), "txtOTCName");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Enter Vehicle Name"});
    EXPECT_EQ(driver.focusedName(), "txtOTCName");
    EXPECT_EQ(vehicles().size(), 1u);

    screen.txtOTCName.setText({});
    driver.type("van, 'two'/b");  // the comma and apostrophes cannot be typed
    EXPECT_EQ(screen.txtOTCName.text(), "VAN TWO/B");
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    EXPECT_EQ(vehicles(), (std::vector<std::string>{"TN01 AB 1234", "VAN TWO/B"}));
    EXPECT_FALSE(screen.txtOTCName.enabled());
}

TEST_F(OTCMasterTest, EditsOnlyANameChosenFromTheList) {
    addVehicle("BIKE");
    addVehicle("VAN");
    auto& screen = open<frmOTCMaster>();
    // Esc after New leaves the name box enabled; a name typed there after
    // Edit, with nothing chosen, is not saved over any row.
    driver.click("cmdNew");
    driver.press(key::Escape);
    driver.click("cmdEdit");
    ASSERT_TRUE(screen.lstOTCName.visible());
    EXPECT_EQ(screen.lstOTCName.list(0), "BIKE");
    driver.press(key::Escape);
    screen.txtOTCName.setFocus();
    driver.type("TRUCK");
    driver.press(key::Return);
    EXPECT_FALSE(screen.cmdSave.enabled());
    EXPECT_EQ(vehicles(), (std::vector<std::string>{"BIKE", "VAN"}));

    driver.click("cmdEdit");
    driver.press(key::Down);
    driver.press(key::Return);
    EXPECT_EQ(screen.txtOTCName.text(), "VAN");
    EXPECT_EQ(driver.focusedName(), "txtOTCName");
    screen.txtOTCName.setText({});
    driver.type("bike");  // a change to a taken name is not refused
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    EXPECT_EQ(vehicles(), (std::vector<std::string>{"BIKE", "BIKE"}));
}

TEST_F(OTCMasterTest, DeletesOnlyANameNoParcelLineCarries) {
    addVehicle("BIKE");
    addVehicle("VAN");
    monthExec("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
              "OTCVehicle) VALUES ('2026-12-01', 1, 'MAA', 'BOM', 1001, 1, 'VAN')");
    auto& screen = open<frmOTCMaster>();
    driver.click("cmdDelete");
    driver.answerDefault();
    driver.press(key::Return);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Are you Sure You want to Delete BIKE ?");
    EXPECT_EQ(driver.messages()[0].answer, MsgResult::No);
    driver.clearMessages();
    EXPECT_FALSE(screen.lstOTCName.visible());
    EXPECT_EQ(vehicles().size(), 2u);

    driver.click("cmdDelete");
    driver.press(key::Down);
    driver.answer(MsgResult::Yes);
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete VAN ?",
                                                       "OTC Vehicle Name is Under Usage You Cannot Delete it"}));
    EXPECT_EQ(vehicles().size(), 2u);

    driver.answer(MsgResult::Yes);
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are you Sure You want to Delete BIKE ?",
                                                       "Record Deleted Successfully"}));
    EXPECT_EQ(vehicles(), std::vector<std::string>{"VAN"});
    EXPECT_TRUE(screen.lstOTCName.visible());
}

TEST_F(OTCMasterTest, PrintsFortyFiveNamesAPage) {
    for (int i = 1; i <= 46; ++i) addVehicle("VEHICLE " + std::to_string(100 + i));
    open<frmOTCMaster>();
    driver.click("cmdPrint");
    ASSERT_EQ(pageCount(), 2u);
    const std::string rule = std::string(10, ' ') + std::string(57, '-');
    std::vector<std::string> last =
        ListHeader(2, "OTC Master", 10, rule, std::string(10, ' ') + "S.No  OTC Vehicle Name");
    last.push_back(std::string(kMargin) + std::string(10, ' ') + " 46   " + printing::LeftField("VEHICLE 146", 25));
    last.push_back(kMargin + rule);
    EXPECT_EQ(page(1), last);
    EXPECT_EQ(page(0).size(), 14u + 45u + 1u);
}

TEST_F(OTCMasterTest, AnEmptyTableSaysThereIsNothing) {
    open<frmOTCMaster>();
    driver.answer(MsgResult::Ok);
    driver.click("cmdEdit");
    driver.answer(MsgResult::Ok);
    driver.click("cmdPrint");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"There is No OTC Vehicle Name Exists!", "Records Not Found"}));
    EXPECT_TRUE(printer->jobs().empty());
}

} // namespace
} // namespace despatchly::testing
