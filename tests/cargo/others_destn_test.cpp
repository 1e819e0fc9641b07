// The "Others" cargo origins: added from the station codes not yet listed,
// removed by picking their line, the list numbered afresh each time.

#include "cargo_station.h"

#include "cargo/frm_others_destn.h"
#include "platform/ui/keys.h"

namespace despatchly::testing {
namespace {

using cargo::frmOthersDestn;
using ui::MsgResult;
namespace key = ui::key;

// Drives the screen through its command, keys and buttons, then compares three views of the same
// data: the grid lines, the entries left in the combo boxes, and the rows of
// CargoOtherDestination. The helpers turn each view into a vector of strings, so that one
// comparison checks content, order and count together.
class OthersDestnTest : public CargoStation {
protected:
    // The cities go in out of alphabetical order, so the expected BLR, DEL, MAA shows that the
    // screen sorts its list.
    OthersDestnTest() {
        for (const char* city : {"MAA", "BLR", "DEL"})
            monthExec("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)", {city, std::string(city) + " CITY"});
    }

    // Row 0 is the heading and is skipped. The grid's closing empty line is kept and reads "||",
    // so two origins give three entries.
    static std::vector<std::string> lines(const frmOthersDestn& screen) {
        std::vector<std::string> out;
        for (int row = 1; row < screen.msgGrid.rows(); ++row)
            out.push_back(screen.msgGrid.textMatrix(row, 0) + "|" + screen.msgGrid.textMatrix(row, 1) + "|" +
                          screen.msgGrid.textMatrix(row, 2));
        return out;
    }
    static std::vector<std::string> offered(const ui::ComboBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }
    // Reads the table itself, not the screen, so a test can tell what was saved from what is
    // merely displayed.
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        for (db::Recordset r = month("SELECT Origin, CargoType FROM CargoOtherDestination ORDER BY Origin"); !r.eof();
             r.moveNext())
            out.push_back(r.field(0).asText() + " " + r.field(1).asText());
        return out;
    }
    // Each Return confirms the control in focus and moves on; the last one lands on cmdSave. The
    // answer must be queued before that key, because the message box opens while the key is being
    // handled.
    void add(const std::string& code) {
        driver.click("cmdNew");
        driver.pick("cboDestn", code);
        driver.press(key::Return);
        driver.pick("cboCargoType", "Others");
        driver.press(key::Return);
        driver.answer(MsgResult::Ok);
        driver.press(key::Return);
    }
    // The cast is to a reference, so a form of another class throws instead of handing the script
    // a null screen.
    void onScreen(const std::function<void(frmOthersDestn&)>& script) {
        throughCommand("ShowOthersDestination", "frmOthersDestn",
                       [&](ui::Form& form) { script(dynamic_cast<frmOthersDestn&>(form)); });
    }
};

TEST_F(OthersDestnTest, AddsFromTheCodesNotListedAndDeletesByTheLine) {
    onScreen([&](frmOthersDestn& screen) {
        EXPECT_EQ(screen.caption(), "Cargo Others Destination Entry.");
        EXPECT_EQ(screen.msgGrid.rows(), 2);  // the heading and one empty line
        EXPECT_FALSE(screen.cboDestn.enabled());
        EXPECT_FALSE(screen.cmdSave.enabled());
        // A missing choice is named and keeps the focus.
        driver.click("cmdNew");
        EXPECT_EQ(offered(screen.cboDestn), (std::vector<std::string>{"BLR", "DEL", "MAA"}));
        EXPECT_FALSE(screen.cmdNew.enabled());
        // Return with no destination chosen brings up "Select Destination"; the same step is
        // repeated below for the cargo type.
        driver.answer(MsgResult::Ok);
        driver.press(key::Return);
        driver.pick("cboDestn", "MAA");
        driver.press(key::Return);
        driver.answer(MsgResult::Ok);
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cboCargoType");
        driver.pick("cboCargoType", "Others");
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        driver.answer(MsgResult::Ok);
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.cmdSave.enabled());
        // The cargo type confirmed again saves the same origin again: it stays one row.
        driver.focus("cboCargoType");
        driver.press(key::Return);
        driver.answer(MsgResult::Ok);
        driver.press(key::Return);
        EXPECT_EQ(lines(screen), (std::vector<std::string>{"1|MAA|Others", "||"}));
        add("BLR");
        // The list was filled at New, when only MAA was stored, and saving does not refill it: BLR
        // still stands here and goes at the next New.
        EXPECT_EQ(offered(screen.cboDestn), (std::vector<std::string>{"BLR", "DEL"}));
        EXPECT_EQ(offered(screen.cboCargoType), std::vector<std::string>{"Others"});
        EXPECT_EQ(lines(screen), (std::vector<std::string>{"1|BLR|Others", "2|MAA|Others", "||"}));
        driver.click("cmdNew");
        EXPECT_EQ(offered(screen.cboDestn), std::vector<std::string>{"DEL"});
        // After three clicks on New there is still a single entry, so refilling does not append
        // duplicates.
        EXPECT_EQ(offered(screen.cboCargoType), std::vector<std::string>{"Others"});
        driver.press(key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    // Two refusals, then three saves: MAA, MAA again, and BLR.
    EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Select Destination", "Select Cargo Type", "Successfully Saved",
                                                          "Successfully Saved", "Successfully Saved"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"BLR Others", "MAA Others"}));
}

TEST_F(OthersDestnTest, DeleteAsksAndRenumbersTheLines) {
    for (const char* origin : {"BLR", "DEL", "MAA"})
        monthExec("INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES (?, 'Others')", {origin});
    onScreen([&](frmOthersDestn& screen) {
        // Before Delete, Enter on a line does nothing.
        driver.focus("msgGrid");
        driver.press(key::Return);
        driver.click("cmdDelete");
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        driver.answer(MsgResult::No);
        driver.press(key::Return);
        // Three origins and the empty line: answering No removed nothing.
        EXPECT_EQ(lines(screen).size(), 4u);
        // Row 2 is DEL. Once it is gone, MAA moves up from number 3 to 2.
        screen.msgGrid.setRow(2);
        driver.answerDefault();  // Yes is the default
        driver.press(key::Return);
        EXPECT_EQ(lines(screen), (std::vector<std::string>{"1|BLR|Others", "2|MAA|Others", "||"}));
        screen.msgGrid.setRow(3);  // the empty line: nothing
        driver.press(key::Return);
        // Row 1 is BLR, then MAA after it moves up. Delete is not clicked again, so the grid must
        // stay in delete mode between removals.
        for (int i = 0; i < 2; ++i) {
            screen.msgGrid.setRow(1);
            driver.answer(MsgResult::Yes);
            driver.press(key::Return);
        }
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        driver.click("cmdNew");
        // Deleted origins are offered again.
        EXPECT_EQ(offered(screen.cboDestn), (std::vector<std::string>{"BLR", "DEL", "MAA"}));
    });
    // One No, one default and two Yes make four. Return before Delete and Return on the empty line
    // must therefore have asked nothing.
    ASSERT_EQ(driver.messages().size(), 4u);
    for (const auto& shown : driver.messages()) {
        EXPECT_EQ(shown.box.prompt, "Are You Sure To Delete");
        EXPECT_EQ(shown.box.icon, ui::MsgIcon::Question);
        EXPECT_EQ(shown.box.buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(shown.box.defaultButton, 1);
    }
    EXPECT_TRUE(stored().empty());
}

} // namespace
} // namespace despatchly::testing
