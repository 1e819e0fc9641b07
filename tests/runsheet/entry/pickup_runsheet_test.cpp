// The pickup log window, opened by its (hidden) menu command: the branch and
// party look-ups, the save's checks in the order the boxes are filled, the
// reference numbers of the rows saved, and two PCs saving at one moment.

#include "entry_station.h"

#include "common/shared_state.h"
#include "runsheet/entry/frm_pickup_runsheet.h"
#include "runsheet/entry/pickup_log.h"
#include "support/pc_processes.h"

#include <set>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::frmPickupRunsheet;
using ui::MsgResult;

constexpr std::chrono::local_days kPcDay{std::chrono::year{2025} / 3 / 10};

class PickupRunsheet : public EntryStationTest {
protected:
    void SetUp() override {
        EntryStationTest::SetUp();
        driver.clock().setNow(kPcDay + std::chrono::hours{9} + std::chrono::minutes{30});
        common::gMachineId = "PC-1";
        common::gAdminConnection->execute("DELETE FROM BranchMaster");
        common::gAdminConnection->execute(
            "INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('ZNP', 'ZENPUR'), ('BLR', 'BENGALURU')");
        Month("INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode) VALUES ('P1', 'ACME', 'ZNP'), "
              "('P2', 'BHARAT', 'BLR'), ('P3', 'CITY MART', 'BLR')");
    }

    // The window opened by its menu command, `script` played on it, then
    // Exit.
    void OnScreen(const std::function<void(frmPickupRunsheet&)>& script) {
        EXPECT_TRUE(FromMenu(
            "mnu_PickupEntry", "frmPickupRunsheet",
            [&](ui::Form& form) { script(dynamic_cast<frmPickupRunsheet&>(form)); }, "cmdExit"));
    }
    void Enter(const std::string& text = {}) {
        if (!text.empty())
            driver.type(text);
        driver.press(ui::key::Return);
    }
    // Picks the row of the look-up window that begins with `code`.
    void PickFrom(const char* window, const std::string& code) {
        driver.onModal(window, [this, code](ui::Form&) {
            driver.type(code);
            driver.click("cmd_ok");
        });
    }
    // "&New", then every box filled through the look-ups.
    void FillIn(const std::string& covers = "12") {
        driver.click("cmdNew");
        Enter("ravi kumar");
        PickFrom("frmHelp3", "BLR");
        driver.click("cmdFindBranch");
        PickFrom("FrmhelpNew", "P3");
        driver.click("cmdPartyFind");
        Enter("two bags");
        Enter(covers);
        Enter();
    }
    std::vector<std::string> TakePrompts() {
        std::vector<std::string> prompts = driver.prompts();
        driver.clearMessages();
        return prompts;
    }
    long long Rows() { return Count("SELECT COUNT(*) FROM tbl_Pickup_Runsheet"); }
};

TEST_F(PickupRunsheet, TwoSavesAfterOneNewStoreTwoRowsNumberedOneAndTwo) {
    OnScreen([&](frmPickupRunsheet& s) {
        EXPECT_EQ(s.caption(), "Pickup runsheet entry.");
        EXPECT_EQ(s.lblTitle.caption(), "Pickup Runsheet Entry");
        EXPECT_EQ(s.dtpDate.text(), "10-Mar-2025");
        EXPECT_EQ(s.txtPBranch.text(), "ZNP");
        EXPECT_TRUE(s.cmdSave.enabled());
        driver.click("cmdNew");
        EXPECT_FALSE(s.cmdSave.enabled());
        EXPECT_FALSE(s.cmdEdit.enabled());
        EXPECT_EQ(driver.focusedName(), "txtStaff");
        driver.answerDefault();
        Enter();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Enter Staff Name"});
        Enter("ravi kumar");
        EXPECT_EQ(s.txtStaff.text(), "RAVI KUMAR");
        EXPECT_EQ(driver.focusedName(), "cmdFindBranch");
        PickFrom("frmHelp3", "ZNP");
        driver.click("cmdFindBranch");
        EXPECT_EQ(s.txtBranch.text(), "ZNP");
        EXPECT_EQ(driver.focusedName(), "cmdPartyFind");
        // The parties of the branch chosen only; the party's branch is taken.
        driver.onModal("FrmhelpNew", [&](ui::Form& help) {
            auto& grid = driver.get<ui::DataGrid>("Grid");
            EXPECT_EQ(grid.rowCount(), 1);
            EXPECT_EQ(help.caption(), "Party Master - Help ");
            driver.click("cmd_ok");
        });
        driver.click("cmdPartyFind");
        EXPECT_EQ(s.txtPCode.text(), "P1");
        EXPECT_EQ(s.txtPName.text(), "ACME");
        EXPECT_EQ(driver.focusedName(), "txtRemarks");
        Enter("two bags");
        EXPECT_EQ(driver.focusedName(), "txtCovers");
        Enter("12");
        EXPECT_EQ(driver.focusedName(), "dtpPTime");
        Enter();
        EXPECT_TRUE(s.cmdSave.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        driver.click("cmdSave");
        driver.click("cmdSave");
        EXPECT_TRUE(TakePrompts().empty());
        EXPECT_TRUE(s.cmdSave.enabled());
        EXPECT_EQ(s.txtStaff.text(), "RAVI KUMAR");
    });
    db::Recordset rows = gMainConnection->query(
        "SELECT RefNo, PickupDate, PickupBranch, StaffName, Branch, PartyCode, TotalCovers, PickupTime, Remarks, "
        "MachineId, CreateUser, CreateDateTime FROM tbl_Pickup_Runsheet ORDER BY RefNo");
    for (long long refNo = 1; refNo <= 2; ++refNo, rows.moveNext()) {
        ASSERT_FALSE(rows.eof());
        EXPECT_EQ(rows.field(0).asInteger(), refNo);
        EXPECT_EQ(rows.field(1).asDateTime(), db::DateTime::date(2025, 3, 10));
        EXPECT_EQ(rows.field(2).asText(), "ZNP");
        EXPECT_EQ(rows.field(3).asText(), "RAVI KUMAR");
        EXPECT_EQ(rows.field(4).asText(), "ZNP");
        EXPECT_EQ(rows.field(5).asText(), "P1");
        EXPECT_EQ(rows.field(6).asInteger(), 12);
        EXPECT_EQ(rows.field(7).asText(), "09:30:00");
        EXPECT_EQ(rows.field(8).asText(), "TWO BAGS");
        EXPECT_EQ(rows.field(9).asText(), "PC-1");
        EXPECT_EQ(rows.field(10).asText(), "RAVI");
        EXPECT_FALSE(rows.field(11).isNull());
    }
    EXPECT_TRUE(rows.eof());
}

TEST_F(PickupRunsheet, ASaveBeforeNewPassesTheChecksAndStoresNothing) {
    OnScreen([&](frmPickupRunsheet& s) {
        driver.focus("txtStaff");
        Enter("ravi");
        // With no branch chosen the parties of every branch are offered, and
        // the party's branch is taken.
        driver.onModal("FrmhelpNew", [&](ui::Form&) {
            EXPECT_EQ(driver.get<ui::DataGrid>("Grid").rowCount(), 3);
            driver.type("P2");
            driver.click("cmd_ok");
        });
        driver.click("cmdPartyFind");
        EXPECT_EQ(s.txtBranch.text(), "BLR");
        Enter();
        Enter("3");
        Enter();
        driver.click("cmdSave");
        EXPECT_TRUE(TakePrompts().empty());
    });
    EXPECT_EQ(Rows(), 0);
}

struct SaveCheck {
    const char* what;
    std::function<void(frmPickupRunsheet&)> spoil;
    const char* prompt;
    const char* focus;
};

class PickupSaveCheck : public PickupRunsheet, public ::testing::WithParamInterface<SaveCheck> {};

TEST_P(PickupSaveCheck, TheFirstMissingValueIsNamedAndNothingIsStored) {
    const SaveCheck& c = GetParam();
    SCOPED_TRACE(c.what);
    OnScreen([&](frmPickupRunsheet& s) {
        FillIn();
        c.spoil(s);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{c.prompt});
        EXPECT_EQ(driver.focusedName(), c.focus);
    });
    EXPECT_EQ(Rows(), 0);
}

// Each spoils one value more than the one before, so only the first check
// in the order can name it.
INSTANTIATE_TEST_SUITE_P(
    InOrder, PickupSaveCheck,
    ::testing::Values(
        SaveCheck{"no staff", [](frmPickupRunsheet& s) {
                      s.txtStaff.setText(" ");
                      s.txtPBranch.setText("");
                      s.txtBranch.setText("");
                      s.txtCovers.setText("");
                      s.txtPCode.setText("");
                  },
                  "Enter Staff Name", "txtStaff"},
        SaveCheck{"no pickup branch", [](frmPickupRunsheet& s) {
                      s.txtPBranch.setText("");
                      s.txtBranch.setText("");
                      s.txtCovers.setText("");
                      s.txtPCode.setText("");
                  },
                  "Enter Pickup Branch", "txtPBranch"},
        SaveCheck{"no branch", [](frmPickupRunsheet& s) {
                      s.txtBranch.setText("");
                      s.txtCovers.setText("0");
                      s.txtPCode.setText("");
                  },
                  "Select Branch", "txtBranch"},
        SaveCheck{"no covers", [](frmPickupRunsheet& s) {
                      s.txtCovers.setText("none");
                      s.txtPCode.setText("");
                  },
                  "Enter No Of covers", "txtCovers"},
        SaveCheck{"zero covers", [](frmPickupRunsheet& s) { s.txtCovers.setText("0"); }, "Enter No Of covers",
                  "txtCovers"},
        SaveCheck{"no party", [](frmPickupRunsheet& s) { s.txtPCode.setText(""); }, "Select Party Code",
                  "txtPCode"}));

TEST_F(PickupRunsheet, TheCoversBoxWantsANumberButLetsZeroOn) {
    OnScreen([&](frmPickupRunsheet& s) {
        driver.click("cmdNew");
        driver.focus("txtCovers");
        for (const char* typed : {"", "abc"}) {
            s.txtCovers.setText(typed);
            driver.answerDefault();
            Enter();
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Enter Numeric Value"}) << typed;
            EXPECT_EQ(driver.focusedName(), "txtCovers");
        }
        s.txtCovers.setText("0");
        Enter();
        EXPECT_TRUE(TakePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "dtpPTime");
        driver.focus("txtCovers");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_EQ(s.txtCovers.text(), "0");
    });
}

TEST(PickupTwoPcs, TwoPcsSavingAtOnceGetDifferentNumbers) {
    TestStation station;
    constexpr int kEach = 15;
    const std::vector<std::string> failures = RunOnPcs(2, station.folders().tempDir(), [&](int pc) {
        auto month = station.openMonth();
        runsheet::Pickup pickup;
        pickup.date = db::DateTime::date(2025, 3, 10);
        pickup.staffName = "STAFF";
        pickup.machine = "PC-" + std::to_string(pc);
        pickup.covers = 1;
        for (int i = 0; i < kEach; ++i)
            runsheet::LogPickup(*month, pickup);
    });
    EXPECT_EQ(failures, std::vector<std::string>{});
    auto month = station.openMonth();
    std::set<long long> numbers;
    for (db::Recordset r = month->query("SELECT RefNo FROM tbl_Pickup_Runsheet"); !r.eof(); r.moveNext())
        numbers.insert(r.field(0).asInteger());
    EXPECT_EQ(numbers.size(), std::size_t(2 * kEach));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 2 * kEach);
}

} // namespace
} // namespace despatchly::testing
