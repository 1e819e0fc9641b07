// The consignment move, opened from "Computer Runsheet Con No Move".

#include "saved_runsheet_station.h"

#include "common/lookup_window.h"
#include "common/shared_state.h"
#include "runsheet/maintenance/frm_consignment_move.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using runsheet::frmConsignmentMove;
using Lines_ = std::vector<std::string>;

// Gives each test three run sheets on the same day: 7 as the source, 8 as a possible target and 9
// as one that may not be chosen. A second run sheet 8, a day earlier and with another contact,
// catches code that looks a sheet up by number without its date.
class ConsignmentMoveTest : public SavedRunsheetTest {
protected:
    void SetUp() override {
        SavedRunsheetTest::SetUp();
        // Run sheet 8 of the day before, with another contact and a line.
        AddSheet(8, {{"PQR", 9, 1, 1, "Z"}}, db::DateTime::date(2024, 12, 15));
        // Matching on the number alone works only because the later run sheet 8 is not stored yet;
        // this step has to stay ahead of it.
        common::gMainConnection->execute(
            "UPDATE RunsheetMaster SET Contact_Name = 'OTHER', Contact_No = '11111' WHERE RunsheetNo = 8");
        AddSheet(7, Numbered(3));
        AddSheet(8, {{"PQR", 1, 1, 1, "A"}, {"PQR", 2, 2, 4, "B"}});
        AddSheet(9, {{"PQR", 5, 1, 1, "C"}});
        // The filled Bar_RSNo marks run sheet 9 as printed, which keeps it out of the look-up.
        common::gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7001 WHERE RunsheetNo = 9");
        // Now that two run sheets are numbered 8, the date is needed to reach the right one.
        common::gMainConnection->execute("UPDATE RunsheetMaster SET Contact_Name = 'RAJU', Contact_No = '98450' "
                                         "WHERE RunsheetNo = 8 AND RunsheetDate = ?",
                                         {kRunsheetDay.dateOnly()});
        AddTwin();
    }
    void Through(const std::function<void(frmConsignmentMove&)>& body) {
        ThroughMenu("mnu_consignNo_move", "frmConsignmentMove",
                    [&](ui::Form& form) { body(dynamic_cast<frmConsignmentMove&>(form)); });
    }
    void Enter(const std::string& code) {
        driver.focus("txtConsignmentNo");
        driver.type(code);
        driver.press(ui::key::Return);
    }
    // The look-up's run sheet numbers, then the one typed chosen.
    Lines_ PickTarget(const std::string& runsheet) {
        Lines_ listed;
        // The handler is set before the click because the look-up is modal: it runs while cmdFind
        // is still being handled, so listed is filled by the time the click returns.
        driver.onModal("frmHelp3", [&](ui::Form& help) {
            auto& window = dynamic_cast<common::LookupWindow&>(help);
            // The rows are read before anything is typed, so they show what the window offered by
            // itself.
            for (int row = 0; row < window.Grid.rowCount(); ++row)
                listed.push_back(window.Grid.cellText(row, 0));
            driver.type(runsheet);
            driver.press(ui::key::Return);
        });
        driver.click("cmdFind");
        return listed;
    }
};

TEST_F(ConsignmentMoveTest, ALineMovesToAnUnprintedRunsheetOfItsDayWithBothCounts) {
    Through([&](frmConsignmentMove& s) {
        EXPECT_EQ(s.caption(), "Runsheet Consignment - Area / Runsheet No. Change");
        EXPECT_FALSE(s.txtConsignmentNo.enabled());
        EXPECT_FALSE(s.cmdMove.enabled());
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        driver.click("cmdNew");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        // Typed in lower case on purpose; the line is stored under ABC.
        Enter("abc1002");
        EXPECT_EQ((Lines_{s.txtRSNo.text(), s.txtAName.text()}), (Lines_{"7", "MG ROAD"}));
        EXPECT_EQ(driver.focusedName(), "cmdFind");
        EXPECT_EQ(PickTarget("8"), Lines_{"8"});  // 9 is printed, 7 is its own
        // The contact must be RAJU. OTHER would mean that the details came from the earlier day's
        // run sheet 8.
        EXPECT_EQ((Lines_{s.txtRunsheetNo.text(), s.txtAreaName.text(), s.txtContactName.text(), s.txtMobileNo.text()}),
                  (Lines_{"8", "MG ROAD", "RAJU", "98450"}));
        EXPECT_EQ(driver.focusedName(), "cmdMove");
        // Two answers are queued before the click, one for the question and one for the success
        // message.
        driver.answerDefault();  // Yes is the default
        driver.answerDefault();
        driver.click("cmdMove");
        EXPECT_EQ(driver.prompts(),
                  (Lines_{"Are You Sure to Change Consignment", "Successfully Consignment moved to Selected Runsheet"}));
        EXPECT_FALSE(s.txtConsignmentNo.enabled());
        EXPECT_FALSE(s.cmdMove.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    });
    // The lines left behind are not renumbered: 1/1 and 3/3 stay, with a gap where 2/2 was.
    EXPECT_EQ(Lines(7), (Lines_{"ABC1001 1/1 PARTY 1", "ABC1003 3/3 PARTY 3"}));
    // The moved line goes on from the target's highest numbers, each on its own: serial 2 gives 3,
    // and the second number 4 gives 5.
    EXPECT_EQ(Lines(8), (Lines_{"PQR1 1/1 A", "PQR2 2/4 B", "ABC1002 3/5 PARTY 2"}));
    // One document leaves run sheet 7, from 3 to 2, and joins run sheet 8, from 2 to 3.
    EXPECT_EQ((std::vector<long long>{Documents(7), Documents(8)}), (std::vector<long long>{2, 3}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 1002 AND RunsheetNo = 8 AND "
                    "ModiUser = 'ADMIN' AND ModiDate IS NOT NULL"),
              1);
    ExpectTwinUntouched();
}

TEST_F(ConsignmentMoveTest, CodesThatAreNoConsignmentOrNotOnTheDayAreCleared) {
    struct Case {
        const char* code;
        Lines_ prompts;
    };
    // The first four are not in the form of a consignment code and are cleared without a word. The
    // last three are well formed but match no line of the day, so they bring up the message first.
    const Case cases[] = {{" ", {}},
                          {"123", {}},
                          {"ABC12E4", {}},
                          {"ABC123456789012345", {}},
                          {"ABC5555", {"Consignment No. is not Found"}},
                          {"XYZ1001", {"Consignment No. is not Found"}},  // ABC1001's number, another origin
                          {"PQR9", {"Consignment No. is not Found"}}};    // on the day before only
    Through([&](frmConsignmentMove& s) {
        driver.click("cmdNew");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            // Messages add up over the loop, so they are cleared to compare each case with its own
            // prompts only.
            driver.clearMessages();
            if (!c.prompts.empty())
                driver.answerDefault();
            Enter(c.code);
            EXPECT_EQ(driver.prompts(), c.prompts);
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        }
    });
}

TEST_F(ConsignmentMoveTest, AFailingCountUpdateLeavesTheLineInPlace) {
    Through([&](frmConsignmentMove& s) {
        driver.click("cmdNew");
        Enter("ABC1002");
        PickTarget("8");
        // With the table renamed, the move fails after the user has said yes. It is renamed only
        // now because the steps before still need the run sheet headers.
        common::gMainConnection->execute("ALTER TABLE RunsheetMaster RENAME TO RunsheetMasterGone");
        driver.answerDefault();
        driver.answerDefault();
        driver.click("cmdMove");
        ASSERT_EQ(driver.messages().size(), 2u);
        // The first message is the question; the second must be the error in place of the success
        // message.
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::Critical);
        EXPECT_TRUE(s.cmdMove.enabled());
        // Put back before the screen closes, so the checks below work on the usual tables.
        common::gMainConnection->execute("ALTER TABLE RunsheetMasterGone RENAME TO RunsheetMaster");
    });
    // Still 3 and 2 lines: the line's move must not outlast the failed count, so both have to
    // succeed or fail together.
    EXPECT_EQ(Lines(7).size(), 3u);
    EXPECT_EQ(Lines(8).size(), 2u);
}

TEST_F(ConsignmentMoveTest, NoToTheQuestionMovesNothing) {
    Through([&](frmConsignmentMove& s) {
        driver.click("cmdNew");
        Enter("ABC1002");
        PickTarget("8");
        // A single answer is enough, as no second message follows a No.
        driver.answer(ui::MsgResult::No);
        driver.click("cmdMove");
        // The button stays enabled, so the chosen line and target can still be moved.
        EXPECT_TRUE(s.cmdMove.enabled());
    });
    EXPECT_EQ(Lines(7).size(), 3u);
    EXPECT_EQ(Documents(8), 2);
}

} // namespace
} // namespace despatchly::testing
