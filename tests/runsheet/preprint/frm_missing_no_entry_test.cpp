// A damaged or missing sheet of this PC's stationery moves its number on,
// through "Missing/Damaged DRS No Entry", and the missing-number log is
// listed by date range and branch.

#include "runsheet/preprint/frm_missing_no_entry.h"

#include "common/lookup_window.h"
#include "preprint_station.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using ::testing::ElementsAre;
using common::gMainConnection;
using runsheet::frmMissingNoEntry;

// Midnight at the start of a day in January 2025: Day(14) is 14-01-2025 00:00, the form setDate
// takes.
std::chrono::local_seconds Day(int day) {
    return std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / day}};
}

class MissingNoEntryTest : public PreprintTest {
protected:
    // Puts a row straight into the log, bypassing the entry screen. The one date serves as both
    // TranDate and CreateDate, and the machine is what the grid shows under "System Name".
    void AddMissing(int day, std::int64_t number, const std::string& branch, const std::string& machine) {
        const db::DateTime date = db::DateTime::date(2025, 1, day);
        gMainConnection->execute("INSERT INTO TBL_MISSING_BAR_DRSNO (TranDate, DRSNo, Branch, System_Id, CreateUser, "
                                 "CreateDate) VALUES (?, ?, ?, ?, 'OPER1', ?)",
                                 {date, number, branch, machine, date});
    }
    // Looks the box up by name through the driver, so the same call reads txtRSNo on the entry
    // screen and later on the print screen.
    std::string Text(const char* box) { return driver.get<ui::TextBox>(box).text(); }
    // The grid's data rows as "date|number|system".
    std::vector<std::string> Listed(const frmMissingNoEntry& form) {
        std::vector<std::string> rows;
        // Row 0 holds the headings, so data starts at 1. A search without results still leaves one
        // blank data row, which comes out as "||".
        for (int row = 1; row < form.msgGrid.rows(); ++row)
            rows.push_back(form.msgGrid.textMatrix(row, 0) + "|" + form.msgGrid.textMatrix(row, 1) + "|" +
                           form.msgGrid.textMatrix(row, 2));
        return rows;
    }
};

TEST_F(MissingNoEntryTest, ADamagedSheetMakesItsNumberTheCurrentOneSoTheNextPrintTakesTheSheetAfterIt) {
    // The current number is the last one used: with 1205 stored, cmdNew must propose 1205 + 1 =
    // 1206.
    SetCurrent(1205);
    ThroughMenu("mnu_missing_entry", "frmMissingNoEntry", [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Missing/Not Used DRS No. Entry");
        EXPECT_FALSE(form.get<ui::Frame>("Frame1").visible());
        EXPECT_FALSE(form.get<ui::CommandButton>("cmdSave").enabled());
        driver.click("cmdNew");
        EXPECT_EQ(Text("txtRSNo"), "1206");
        EXPECT_EQ(Text("txtSystemName"), "PC-1");
        // While an entry is open, a second one cannot be started and the date cannot be changed;
        // only then is cmdSave enabled.
        EXPECT_FALSE(form.get<ui::CommandButton>("cmdNew").enabled());
        EXPECT_FALSE(form.get<ui::DatePicker>("dtpIssueDate").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdSave");

        // No: the entry ends and nothing changes.
        driver.answer(ui::MsgResult::No);
        // The click raises the question, so its answer has to be queued beforehand.
        driver.click("cmdSave");
        EXPECT_EQ(Current(), 1205);
        EXPECT_FALSE(form.get<ui::CommandButton>("cmdSave").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");

        // Refusing has disabled cmdSave again, so a new entry is needed before the second attempt.
        // It proposes from the unchanged 1205.
        driver.click("cmdNew");
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdSave");
        // The prompts were not collected after the first attempt, so both questions are found
        // here, one for No and one for Yes.
        EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Are You Sure to Save", "Are You Sure to Save"}));
        EXPECT_EQ(driver.messages().size(), 0u);
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    });
    EXPECT_EQ(Current(), 1206);
    // Saving moves only the PC's current number; the log that cmdShow lists gets no row from it.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TBL_MISSING_BAR_DRSNO"), 0);

    // The print proposes the sheet after the damaged one and takes it.
    AddSeries(1000, 1500);
    SaveRunsheet(12, 1);
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
        driver.click("cmdNew");
        // 1206 is now current, so 1207 is proposed. It lies inside the series 1000 to 1500 added
        // above, and Return moves on to cmdFind without a message.
        EXPECT_EQ(Text("txtRSNo"), "1207");
        driver.focus("txtRSNo");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdFind");
        EXPECT_TRUE(driver.messages().empty());
    });
}

TEST_F(MissingNoEntryTest, APcThatHasPrintedNoSheetHasNoNumberToMoveOn) {
    // Only PC-2 has a current number. This PC must neither borrow it nor be given one of its own,
    // which the two checks after the screen closes confirm.
    SetCurrent(1205, "PC-2");
    ThroughMenu("mnu_missing_entry", "frmMissingNoEntry", [&](ui::Form& form) {
        driver.answerDefault();
        driver.click("cmdNew");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"This DRS No is Not Found"});
        EXPECT_EQ(Text("txtRSNo"), "");
        EXPECT_FALSE(form.get<ui::CommandButton>("cmdSave").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    });
    EXPECT_EQ(Current(), std::nullopt);
    EXPECT_EQ(Current("PC-2"), 1205);
}

TEST_F(MissingNoEntryTest, TheLogIsListedByDateRangeAndBranch) {
    // Two branches share the 13th, the 14th comes from another PC, and the 20th lies outside the
    // first range, so a filter that is ignored shows up in the lists below.
    AddMissing(13, 7002, "ZNP", "PC-1");
    AddMissing(13, 6101, "BLR", "PC-9");
    AddMissing(14, 7010, "ZNP", "PC-2");
    AddMissing(20, 7020, "ZNP", "PC-1");
    ThroughMenu("mnu_missing_entry", "frmMissingNoEntry", [&](ui::Form& screen) {
        auto& form = dynamic_cast<frmMissingNoEntry&>(screen);
        driver.click("cmdView");
        EXPECT_TRUE(form.Frame1.visible());
        // The picker returns a whole day, so the time is floored away before comparing.
        EXPECT_EQ(form.dtpFromDate.date(), std::chrono::floor<std::chrono::days>(Day(14)));
        EXPECT_EQ(driver.focusedName(), "dtpToDate");

        // A From date after the To date is refused at the To date.
        driver.setDate("dtpFromDate", Day(15));
        // The To date has not been touched and stands at the 14th, so a From date of the 15th is
        // one day too late.
        driver.answerDefault();
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Select Correct From/To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");

        // Enter walks from the From date to the To date and on.
        driver.setDate("dtpFromDate", Day(13));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdFind");

        // The look-up offers the dates and branches of the range.
        std::vector<std::string> offered;
        // The handler must be in place before cmdFind opens the look-up. Its rows count from 0, so
        // picking row 1 takes "13-01-2025 ZNP".
        driver.onModal("frmHelp3", [&](ui::Form& help) {
            auto& list = dynamic_cast<common::LookupWindow&>(help);
            for (int row = 0; row < list.Grid.rowCount(); ++row)
                offered.push_back(list.Grid.cellText(row, 0) + " " + list.Grid.cellText(row, 1));
            driver.dblClickCell("Grid", 1, 0);
        });
        driver.click("cmdFind");
        EXPECT_THAT(offered, ElementsAre("13-01-2025 BLR", "13-01-2025 ZNP", "14-01-2025 ZNP"));
        EXPECT_EQ(form.txtBranch.text(), "ZNP");
        EXPECT_EQ(driver.focusedName(), "cmdShow");

        driver.click("cmdShow");
        // The pick fills in the branch but does not narrow the dates: 7010 of the 14th is listed
        // although the chosen row was for the 13th.
        EXPECT_THAT(Listed(form), ElementsAre("13-01-2025|7002|PC-1", "14-01-2025|7010|PC-2"));
        EXPECT_EQ(form.msgGrid.row(), 1);
        EXPECT_EQ(form.msgGrid.textMatrix(0, 2), "System Name");
        EXPECT_EQ(form.msgGrid.colWidth(1), 1400);

        // Without a branch every branch's numbers; one day lists that day.
        form.txtBranch.setText("");
        driver.click("cmdShow");
        // Days ascend, and within the 13th 7002 precedes 6101, which is the order they were added
        // and not the order of the numbers.
        EXPECT_THAT(Listed(form), ElementsAre("13-01-2025|7002|PC-1", "13-01-2025|6101|PC-9", "14-01-2025|7010|PC-2"));
        // Both ends of the range count: from the 20th to the 20th still finds 7020.
        driver.setDate("dtpFromDate", Day(20));
        driver.setDate("dtpToDate", Day(20));
        driver.click("cmdShow");
        EXPECT_THAT(Listed(form), ElementsAre("20-01-2025|7020|PC-1"));

        // Nothing in the range.
        for (const char* branch : {"MAA", "Z'NP"}) {
            // MAA has no rows at all. The apostrophe in the other branch must be searched for as
            // ordinary text, ending in the same message and not in a database error.
            form.txtBranch.setText(branch);
            driver.answerDefault();
            driver.click("cmdShow");
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is No Records"});
            EXPECT_THAT(Listed(form), ElementsAre("||"));
            EXPECT_EQ(driver.focusedName(), "cmdCancel");
        }
        // Cancel hides the listing frame only; the screen stays open with the focus on cmdExit.
        driver.click("cmdCancel");
        EXPECT_FALSE(form.Frame1.visible());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

} // namespace
} // namespace despatchly::testing
