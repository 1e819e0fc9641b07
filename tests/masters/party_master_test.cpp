// The party master: required fields at save, the mobile rule, two lines a
// party in the print.

#include "master_station.h"

#include "masters/frm_party_master.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

namespace despatchly::testing {
namespace {

using masters::frmPartyMaster;
using ui::MsgResult;
namespace key = ui::key;

class PartyMasterTest : public MasterStation {
protected:
    void addParty(const std::string& code, const std::string& name) {
        monthExec("INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, MobileNo, BranchCode) "
                  "VALUES (?, ?, 'MAIN ROAD', 'CHENNAI', '9876543210', 'ZNP')",
                  {code, name});
    }
};

TEST(MobileRuleTest, BlankZeroOrTenCharacters) {
    const std::pair<const char*, bool> cases[] = {{"", true}, {"0", true}, {"000", true}, {"9876543210", true},
                                                  {"987654321", false}, {"12", false}};
    for (auto [text, accepted] : cases) EXPECT_EQ(masters::MobileNumberAccepted(text), accepted) << text;
}

TEST_F(PartyMasterTest, AddsAPartyRefusingAShortMobileAndATakenCode) {
    addParty("ACME", "ACME TRADERS");
    auto& screen = open<frmPartyMaster>();
    driver.click("cmdNew");
    driver.pick("cboBCode", "ZNP");
    driver.type("\r");
    driver.answer(MsgResult::Ok);
    driver.type("acme\r");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{" Party Code Already Exists, Try Again"});

    driver.answer(MsgResult::Ok);
    driver.type("bolt\rbolt stores\r12 main road\radyar\r987654321\r");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Enter Correct 10 digit Mobile No"});
    driver.type("0\r");
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Added"});
    db::Recordset row = month("SELECT * FROM Run_PartyMaster WHERE PartyCode = 'BOLT'");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["PartyName"].asText(), "BOLT STORES");
    EXPECT_EQ(row["Address1"].asText(), "12 MAIN ROAD");
    EXPECT_EQ(row["MobileNo"].asText(), "9876543210");
    EXPECT_EQ(row["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(screen.mode(), "New");
}

TEST_F(PartyMasterTest, EditPicksTheStoredRowAndDeleteDefaultsToNo) {
    addParty("ACME", "ACME TRADERS");
    auto& screen = open<frmPartyMaster>();
    driver.click("cmdEdit");
    driver.press(key::Return);
    EXPECT_EQ(screen.txtAddress1.text(), "MAIN ROAD");
    EXPECT_EQ(screen.txtMobileNo.text(), "9876543210");
    EXPECT_EQ(screen.cboBCode.text(), "ZNP");
    driver.type("ACMX");
    driver.press(key::Return);
    driver.press(key::End);
    driver.type(" CO\r");
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Successfully Updated"});
    EXPECT_EQ(month("SELECT PartyName FROM Run_PartyMaster WHERE PartyCode = 'ACMX'")["PartyName"].asText(),
              "ACME TRADERS CO");

    driver.click("cmdDelete");
    driver.answerDefault();
    driver.press(key::Return);
    EXPECT_EQ(month("SELECT PartyCode FROM Run_PartyMaster").recordCount(), 1u);
    EXPECT_EQ(driver.focusedName(), "cmdNew");
}

TEST_F(PartyMasterTest, PrintsEighteenPartiesAPage) {
    for (int i = 0; i < 19; ++i) addParty(std::string("P") + char('A' + i), "PARTY");
    open<frmPartyMaster>();
    driver.click("cmdPrint");
    ASSERT_EQ(pageCount(), 2u);
    std::vector<std::string> last =
        ListHeader(2, "Party Details Report", 10, std::string(119, '-'),
                   "S.No  Party Code  Party Name" + std::string(22, ' ') + "Address" + std::string(13, ' ') + "Mobile No",
                   true);
    last.push_back(std::string(kMargin) + " 19   " + printing::LeftField("PS", 10) + "  " +
                   printing::LeftField("PARTY", 30) + "  " + printing::LeftField("MAIN ROAD", 30) + " 9876543210");
    last.push_back(std::string(kMargin) + std::string(50, ' ') + printing::LeftField("CHENNAI", 30));
    last.push_back(kMargin);
    last.push_back(std::string(kMargin) + std::string(84, '-'));
    EXPECT_EQ(page(1), last);
}

} // namespace
} // namespace despatchly::testing
