// The cargo destinations of a day: the origins of the day's parcel manifest
// lines chosen in New, unmarked in Edit, each day's pairs kept once.

#include "cargo_station.h"

#include "cargo/frm_cargo_destination.h"
#include "platform/ui/keys.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using cargo::frmCargoDestination;
using ui::MsgResult;
namespace key = ui::key;

// The day after the one list() enters by default; its rows show whether a save for 5 March leaves
// other dates alone.
const db::DateTime kOtherDay = db::DateTime::date(2025, 3, 6);

// Starts with two named cities and five manifest lines: on kDay MAA twice, BLR and ZZZ once, and
// MAA again on the other day. The double MAA must be offered once, and ZZZ has no CityMaster row,
// so its entry ends at the dash.
class CargoDestinationTest : public CargoStation {
protected:
    CargoDestinationTest() {
        monthExec("INSERT INTO CityMaster (CityCode, CityName) VALUES ('MAA', 'CHENNAI'), ('BLR', 'BANGALORE')");
        for (const auto& [origin, day] : {std::pair{"MAA", kDay}, {"MAA", kDay}, {"BLR", kDay}, {"ZZZ", kDay},
                                          {"MAA", kOtherDay}}) {
            // A braced list is evaluated left to right, so ++number_ runs before number_ is read
            // and both columns get the same value, 1 to 5 over the loop.
            monthExec("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                      "ConsignmentNo, SerialNo) VALUES (?, 1, 1, 'ZNP', ?, ?, ?)",
                      {day, origin, ++number_, number_});
        }
    }

    // The mode button, then the day and Enter.
    void list(const char* modeButton, int dayOfMonth = 5) {
        // The date box is disabled until a mode is chosen, so the click has to come first; Enter
        // in the box is what fills the list.
        driver.click(modeButton);
        EXPECT_EQ(driver.focusedName(), "dtpEntryDate");
        driver.setDate("dtpEntryDate", std::chrono::local_days{std::chrono::year{2025} / 3 / dayOfMonth});
        driver.press(key::Return);
    }
    // Marked entries start with "* " and unmarked ones with two blanks, so one comparison checks
    // order, text and marks together.
    static std::vector<std::string> entries(const frmCargoDestination& screen) {
        std::vector<std::string> out;
        for (int i = 0; i < screen.lstDestination.listCount(); ++i)
            out.push_back((screen.lstDestination.selected(i) ? "* " : "  ") + screen.lstDestination.list(i));
        return out;
    }
    // Rows come out as "day origin" in sorted order, so the order of insertion does not matter and
    // a pair stored twice would show twice.
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        for (db::Recordset r = month("SELECT EntryDate, Origin FROM Cargo_Destination ORDER BY EntryDate, Origin");
             !r.eof(); r.moveNext())
            out.push_back(std::to_string(r.field(0).asDateTime().day) + " " + r.field(1).asText());
        return out;
    }
    // The cast is to a reference, so a form of another type ends the script with std::bad_cast
    // instead of a null pointer.
    void onScreen(const std::function<void(frmCargoDestination&)>& script) {
        throughCommand("ShowCargoDestination", "frmCargoDestination",
                       [&](ui::Form& form) { script(dynamic_cast<frmCargoDestination&>(form)); });
    }

private:
    long long number_ = 0;
};

// The rounds build on one another until no origin is left: a save without marks, one of MAA and
// ZZZ, one of BLR, then an empty list. They cannot be reordered.
TEST_F(CargoDestinationTest, NewOffersTheDaysOriginsNotYetChosenOnce) {
    onScreen([&](frmCargoDestination& screen) {
        EXPECT_EQ(screen.caption(), "Cargo Destination Entry");
        EXPECT_FALSE(screen.dtpEntryDate.enabled());
        EXPECT_FALSE(screen.cmdSave.enabled());
        list("cmdNew");
        EXPECT_EQ(entries(screen),
                  (std::vector<std::string>{"  BLR       -BANGALORE", "  MAA       -CHENNAI", "  ZZZ       -"}));
        EXPECT_EQ(driver.focusedName(), "lstDestination");
        // Nothing marked: nothing written, the message all the same.
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        // A save ends the mode and locks the list, so another round has to begin with list()
        // again.
        EXPECT_FALSE(screen.lstDestination.enabled());
        EXPECT_TRUE(screen.cmdNew.enabled());

        list("cmdNew");
        // Entries count from 0, so MAA and ZZZ are marked and BLR stays for the next round.
        screen.lstDestination.setSelected(1, true);
        screen.lstDestination.setSelected(2, true);
        // MAA is saved for the day from another PC meanwhile.
        monthExec("INSERT INTO Cargo_Destination (EntryDate, Origin) VALUES (?, 'MAA')", {kDay});
        // The save now meets a MAA row that was not there when the list was filled. It must not
        // write a second one: stored() ends with "5 MAA" once.
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        // Only BLR is left to choose; another day has its own origins.
        list("cmdNew");
        EXPECT_EQ(entries(screen), std::vector<std::string>{"  BLR       -BANGALORE"});
        driver.click("cmdSelect");
        EXPECT_EQ(screen.cmdSelect.caption(), "&UnSelect");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        // The answer is queued before list(), because with nothing left to choose the message
        // comes up during the Enter in the date box.
        driver.answer(MsgResult::Ok);
        list("cmdNew");
        EXPECT_TRUE(screen.lstDestination.listCount() == 0);
        EXPECT_EQ(driver.focusedName(), "dtpEntryDate");
        EXPECT_EQ(screen.cmdSelect.caption(), "&UnSelect");  // New keeps the caption
        // Esc hands back New and Edit.
        driver.press(key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_FALSE(screen.cmdSave.enabled());
        EXPECT_TRUE(screen.cmdEdit.enabled());
    });
    EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Successfully Saved...", "Successfully Saved...",
                                                          "Successfully Saved...", "There is No Destination"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"5 BLR", "5 MAA", "5 ZZZ"}));
}

// Edit lists the stored pairs already marked, and a save deletes those whose mark was taken off.
// MAA is stored for both days to show that the deletion goes by date and origin.
TEST_F(CargoDestinationTest, EditDropsExactlyTheUnmarkedOrigins) {
    monthExec("INSERT INTO Cargo_Destination (EntryDate, Origin) VALUES (?, 'BLR'), (?, 'MAA'), (?, 'ZZZ'), "
              "(?, 'MAA')",
              {kDay, kDay, kDay, kOtherDay});
    onScreen([&](frmCargoDestination& screen) {
        driver.answer(MsgResult::Ok);
        list("cmdEdit", 7);  // a day without destinations
        driver.press(key::Escape);
        list("cmdEdit");
        EXPECT_EQ(entries(screen), (std::vector<std::string>{"* BLR       -BANGALORE", "* MAA       -CHENNAI",
                                                             "* ZZZ       -"}));
        driver.press(key::Return);
        EXPECT_TRUE(screen.cmdSave.enabled());
        // All still marked: nothing changes.
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(stored().size(), 4u);
        list("cmdEdit");
        // Entry 1 is MAA; its row of 5 March goes while "6 MAA" stays.
        screen.lstDestination.setSelected(1, false);
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(stored(), (std::vector<std::string>{"5 BLR", "5 ZZZ", "6 MAA"}));
        // The day changed after listing: an unmarked entry without a row adds nothing.
        list("cmdEdit");
        screen.lstDestination.setSelected(0, false);
        // Setting the value without Enter leaves the entries of 5 March on screen, so the save
        // applies them to 6 March: ZZZ, still marked, is added there, and BLR, unmarked, has no
        // row to delete.
        screen.dtpEntryDate.setValue(std::chrono::local_days{std::chrono::year{2025} / 3 / 6});
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(stored(), (std::vector<std::string>{"5 BLR", "5 ZZZ", "6 MAA", "6 ZZZ"}));
        // Select All, then UnSelect, unmarks every entry: the day's destinations go.
        list("cmdEdit");
        // The first click marks everything and turns the button to UnSelect; the second takes the
        // marks off and turns it back.
        driver.click("cmdSelect");
        driver.click("cmdSelect");
        EXPECT_EQ(screen.cmdSelect.caption(), "Select &All");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
    });
    EXPECT_EQ(stored(), (std::vector<std::string>{"6 MAA", "6 ZZZ"}));
    EXPECT_EQ(driver.prompts().front(), "There is No Destination");
}

} // namespace
} // namespace despatchly::testing
