// Pending documents beside rows that differ in one element from the ones a
// scan, a delete or the list acts on: another branch on the same date (whose
// consignment refuses the same code), the same branch on another date,
// another origin with the same number.

#include "../local/local_station.h"

#include "common/shared_state.h"
#include "pending/frm_pending_doc_entry.h"
#include "pending/pending_screens.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

const db::DateTime kOtherDay = db::DateTime::date(2024, 3, 6);

class PendingNeighbours : public LocalStationTest {
protected:
    void SetUp() override {
        LocalStationTest::SetUp();
        common::gMainOffice = false;
        common::gMonthDatabase = "ZNPMAR24";
        pending::RegisterPendingScreens();
    }
    void TearDown() override {
        for (const char* form : {"frmPendingDocEntry", "frmPendingDocReport", "frmPostCardEntry",
                                 "frmPostCardEntryReport"})
            shell::ScreenRegistry::Unregister(form);
        LocalStationTest::TearDown();
    }
    void Seed(const db::DateTime& day, const std::string& origin, long long number, const std::string& branch,
              int serial) {
        gMainConnection->execute("INSERT INTO PendingDoc (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                                 "Remarks, MachineId) VALUES (?, ?, ?, ?, ?, '', 'PC-2')",
                                 {day, origin, number, branch, serial});
    }
    // Every stored document as "date branch serial code".
    std::vector<std::string> Documents() {
        std::vector<std::string> rows;
        for (db::Recordset r = gMainConnection->query(
                 "SELECT PendingDate, BranchCode, SerialNo, Origin, ConsignmentNo FROM PendingDoc "
                 "ORDER BY PendingDate, BranchCode, SerialNo");
             !r.eof(); r.moveNext())
            rows.push_back(std::to_string(r.field(0).asDateTime().day) + " " + r.field(1).asText() + " " +
                           r.field(2).asText() + " " + r.field(3).asText() + r.field(4).asText());
        return rows;
    }
};

TEST_F(PendingNeighbours, TheDateAndBranchOfTheEntryAloneAreNumberedListedAndRenumbered) {
    Seed(kManifestDay, "MAA", 123, "B02", 1);  // another branch, same date: the code is taken
    Seed(kManifestDay, "MAA", 124, "B02", 2);
    Seed(kOtherDay, "MAA", 123, "B01", 1);  // the branch on another date, same code
    Seed(kOtherDay, "MAA", 124, "B01", 2);
    Seed(kOtherDay, "MAA", 125, "B01", 3);
    bool shown = false;
    driver.onModal("frmPendingDocEntry", [&](ui::Form& screen) {
        shown = true;
        auto& s = dynamic_cast<pending::frmPendingDocEntry&>(screen);
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.pick("lstBranchName", 0);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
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
        driver.click("cmdReturn");
    });
    shell::RunMenuCommand(*screens, "mnu_PendingDocuments_Entry");
    EXPECT_TRUE(shown);
    EXPECT_EQ(Documents(), (std::vector<std::string>{"6 B01 1 MAA123", "6 B01 2 MAA124", "6 B01 3 MAA125",
                                                     "7 B01 1 MAA125", "7 B02 1 MAA123",
                                                     "7 B02 2 MAA124"}));
}

} // namespace
} // namespace despatchly::testing
