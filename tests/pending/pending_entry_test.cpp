// The pending and miscellaneous document entry, opened from its two menu
// items: documents numbered without gaps per date and branch, silent drops,
// the delete with its log row and renumbering, and an abandoned edit.

#include "../local/local_station.h"

#include "common/shared_state.h"
#include "pending/frm_pending_doc_entry.h"
#include "pending/pending_screens.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using pending::frmPendingDocEntry;
using ui::MsgResult;

struct Mode {
    const char* item;
    const char* table;
    const char* title;
    bool mainOffice;
    int branchIndex;  // B01 in the list
};

class PendingEntryTest : public LocalStationTest, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        LocalStationTest::SetUp();
        common::gMainOffice = GetParam().mainOffice;
        common::gMonthDatabase = "ZNPMAR24";
        pending::RegisterPendingScreens();
    }
    void TearDown() override {
        for (const char* form : {"frmPendingDocEntry", "frmPendingDocReport", "frmPostCardEntry",
                                 "frmPostCardEntryReport"})
            shell::ScreenRegistry::Unregister(form);
        LocalStationTest::TearDown();
    }
    void ThroughEntryMenu(const std::function<void(frmPendingDocEntry&)>& body) {
        bool shown = false;
        driver.onModal("frmPendingDocEntry", [&](ui::Form& screen) {
            shown = true;
            body(dynamic_cast<frmPendingDocEntry&>(screen));
            if (screen.isLoaded())
                driver.click("cmdReturn");
        });
        shell::RunMenuCommand(*screens, GetParam().item);
        EXPECT_TRUE(shown);
    }
    // New, Enter on the date, the list from the blank name, B01, the remark.
    void StartB01(const std::string& remark) {
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.pick("lstBranchName", GetParam().branchIndex);
        driver.press(ui::key::Return);
        driver.type(remark);
        driver.press(ui::key::Return);
    }
    std::vector<StoredLine> Documents() {
        std::vector<StoredLine> lines;
        for (db::Recordset rows = gMainConnection->query(
                 std::string("SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Remarks FROM ") + GetParam().table +
                     " ORDER BY BranchCode, SerialNo");
             !rows.eof(); rows.moveNext())
            lines.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                             rows.field(2).asInteger(), rows.field(3).asText(), rows.field(4).asText()});
        return lines;
    }
};

TEST_P(PendingEntryTest, ScansNumberWithoutGapsAndTheDeleteRenumbers) {
    ThroughEntryMenu([&](frmPendingDocEntry& s) {
        EXPECT_EQ(s.caption(), "Pending Documents Entry.");
        EXPECT_EQ(s.lblTitle.caption(), GetParam().title);
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        StartB01("urgent");
        EXPECT_EQ(s.lblBranchCode.caption(), "B01");
        EXPECT_TRUE(s.fraIndicator.visible());
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        for (const char* code : {"MAA123", "MAA124", "MAA123", "MAA12E4", "MAA123456789012345", "123", "MAA"})
            Scan(code);
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(Documents(), (std::vector<StoredLine>{{1, "MAA", 123, "B01", "URGENT"},
                                                        {2, "MAA", 124, "B01", "URGENT"}}));
        EXPECT_EQ(s.msgGrid.textMatrix(2, 3), "124");

        driver.press(ui::key::F3);
        EXPECT_EQ(s.msgGrid.row(), 2);
        driver.press(ui::key::Up);
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Are u Sure to Delete this Record"});
        EXPECT_EQ(Documents(), (std::vector<StoredLine>{{1, "MAA", 124, "B01", "URGENT"}}));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE origin = 'MAA' AND ConsignmentNo = 123 "
                        "AND EntryType = ?",
                        {GetParam().title}),
                  1);
        EXPECT_EQ(s.lblSerialNoValue.caption(), "1");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        // An edit abandoned with Esc: the next scan adds a row.
        driver.press(ui::key::F3);
        driver.press(ui::key::F2);
        EXPECT_EQ(s.txtConsignmentNo.text(), "MAA124");
        driver.press(ui::key::Escape);
        driver.answer(MsgResult::Yes);
        StartB01("");
        Scan("MAA125");
        EXPECT_EQ(Documents(), (std::vector<StoredLine>{{1, "MAA", 124, "B01", "URGENT"}, {2, "MAA", 125, "B01", ""}}));

        // An edit saved: the picked row takes the new code and keeps its serial.
        driver.press(ui::key::F3);
        driver.press(ui::key::Up);
        driver.press(ui::key::F2);
        s.txtConsignmentNo.setText("");
        Scan("MAA126");
        EXPECT_EQ(Documents(), (std::vector<StoredLine>{{1, "MAA", 126, "B01", "URGENT"}, {2, "MAA", 125, "B01", ""}}));
    });
}

// A date of another month: the main office moves it to the same day of the
// working month, fitted to its length, and stays on it; a branch takes it.
TEST_P(PendingEntryTest, ADateOutsideTheWorkingMonth) {
    common::gMonthDatabase = "ZNPFEB24";
    ThroughEntryMenu([&](frmPendingDocEntry& s) {
        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
        s.dtpManifestDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 1 / 31});
        driver.press(ui::key::Return);
        if (GetParam().mainOffice) {
            EXPECT_EQ(s.dtpManifestDate.text(), "29-Feb-2024");
            EXPECT_EQ(driver.focusedName(), "dtpManifestDate");
            driver.press(ui::key::Return);
        } else {
            EXPECT_EQ(s.dtpManifestDate.text(), "31-Jan-2024");
        }
        EXPECT_FALSE(s.dtpManifestDate.enabled());
        EXPECT_EQ(driver.focusedName(), "txtBranchName");
    });
}

// A branch name the master lacks empties the branch code; a scan then
// stores nothing.
TEST_P(PendingEntryTest, AScanWithoutABranchCodeStoresNothing) {
    ThroughEntryMenu([&](frmPendingDocEntry& s) {
        StartB01("");
        driver.focus("txtBranchName");
        s.txtBranchName.setText("");
        driver.type("NOWHERE");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Branch Name does not exist ....."});
        EXPECT_EQ(s.lblBranchCode.caption(), "");
        driver.focus("txtConsignmentNo");
        Scan("MAA123");
        EXPECT_EQ(s.txtConsignmentNo.text(), "");
    });
    EXPECT_EQ(Documents(), std::vector<StoredLine>{});
}

// Beside the rows of the entry's date and branch: another branch's rows of
// the date (whose consignment refuses the same code, whatever the branch)
// and the branch's rows of another date. The scans are numbered, listed and
// renumbered within the entry's date and branch alone.
TEST_P(PendingEntryTest, TheDateAndBranchOfTheEntryAloneAreNumberedListedAndRenumbered) {
    const db::DateTime otherDay = db::DateTime::date(2024, 3, 6);
    auto seed = [&](const db::DateTime& day, long long number, const char* branch, int serial,
                    const char* origin = "MAA") {
        gMainConnection->execute(std::string("INSERT INTO ") + GetParam().table +
                                     " (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, Remarks, MachineId) "
                                     "VALUES (?, ?, ?, ?, ?, '', 'PC-2')",
                                 {day, origin, number, branch, serial});
    };
    seed(kManifestDay, 123, "B02", 1);
    seed(kManifestDay, 124, "B02", 2);
    seed(otherDay, 123, "B01", 1);
    seed(otherDay, 124, "B01", 2);
    seed(otherDay, 125, "B01", 3);
    // Earlier dates with the serial and code the delete and the edit below pick.
    seed(db::DateTime::date(2024, 3, 4), 123, "B01", 1, "BLR");
    seed(db::DateTime::date(2024, 3, 5), 125, "B01", 1);
    ThroughEntryMenu([&](frmPendingDocEntry& s) {
        StartB01("");
        ASSERT_EQ(s.lblBranchCode.caption(), "B01");
        for (const char* code : {"MAA123", "BLR123", "MAA125"}) Scan(code);
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(s.lblSerialNoValue.caption(), "2");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 3), "123");
        EXPECT_EQ(s.msgGrid.textMatrix(2, 3), "125");
        // The first deleted: the second closes up.
        driver.press(ui::key::F3);
        driver.press(ui::key::Up);
        driver.answer(MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(s.lblSerialNoValue.caption(), "1");
        // The one left edited: the line of the entry's date alone takes the new code.
        driver.press(ui::key::F3);
        driver.press(ui::key::F2);
        s.txtConsignmentNo.setText("");
        Scan("MAA126");
    });
    std::vector<std::string> rows;
    for (db::Recordset r = gMainConnection->query(
             std::string("SELECT PendingDate, BranchCode, SerialNo, Origin, ConsignmentNo FROM ") + GetParam().table +
             " ORDER BY PendingDate, BranchCode, SerialNo");
         !r.eof(); r.moveNext())
        rows.push_back(std::to_string(r.field(0).asDateTime().day) + " " + r.field(1).asText() + " " +
                       r.field(2).asText() + " " + r.field(3).asText() + r.field(4).asText());
    EXPECT_EQ(rows, (std::vector<std::string>{"4 B01 1 BLR123", "5 B01 1 MAA125", "6 B01 1 MAA123", "6 B01 2 MAA124", "6 B01 3 MAA125",
                                              "7 B01 1 MAA126",
                                              "7 B02 1 MAA123", "7 B02 2 MAA124"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, PendingEntryTest,
                         ::testing::Values(Mode{"mnu_PendingDocuments_Entry", "PendingDoc", "Pending Documents Entry ",
                                                false, 0},
                                           Mode{"mnuMiscellaneousEntry", "Misscellaneous",
                                                "Misscellaneous Docs. Entry", true, 1}),
                         [](const auto& info) { return std::string(info.param.mainOffice ? "Miscellaneous" : "Pending"); });

} // namespace
} // namespace despatchly::testing
