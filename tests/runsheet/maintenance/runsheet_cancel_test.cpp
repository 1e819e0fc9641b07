// Run sheet cancel and area change, opened from "Computer Runsheet Cancel"
// and "Computer Runsheet AreaChange" at the main office.

#include "saved_runsheet_station.h"

#include "common/shared_state.h"
#include "runsheet/maintenance/frm_runsheet_cancel.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using runsheet::frmRunsheetCancel;
using Lines_ = std::vector<std::string>;
using namespace std::chrono;

// Takes one form, frmRunsheetCancel, through both of its modes, which depend on the menu item that
// opened it: cancelling a saved run sheet, or moving it to another date, area and staff. Through
// opens the form, and Choose or ChooseFromList selects a run sheet, which has to happen before
// cmdDelete or cmdChange can be used. ChangeTo then fills in the change frame and presses Ok.
// After the form has closed, the tests read lines, header and deletion log to see what was written
// and that other run sheets were left alone.
constexpr const char* kCancelItem = "mnu_Runsheet_Cancel";
constexpr const char* kChangeItem = "mnu_CompRunsheet_AreaChange";
// Lies in the same month as the run sheets' usual day, 16 December, so a change moves rows within
// one month.
const db::DateTime kNewDay = db::DateTime::date(2024, 12, 18);

class RunsheetCancelTest : public SavedRunsheetTest {
protected:
    void SetUp() override {
        SavedRunsheetTest::SetUp();
        // AR2 is active and AR9 is not. Together with MG ROAD, which is already there, the change
        // mode has two areas to offer.
        common::gMainConnection->execute(
            "INSERT INTO Run_AreaMaster (AreaCode, AreaName, ActiveStatus) VALUES ('AR2', 'PARK STREET', 1), "
            "('AR9', 'CLOSED AREA', 0)");
    }
    void Through(const char* item, const std::function<void(frmRunsheetCancel&)>& body) {
        ThroughMenu(item, "frmRunsheetCancel", [&](ui::Form& form) { body(dynamic_cast<frmRunsheetCancel&>(form)); });
    }
    // Enter, the date taken, the number typed and Enter.
    void Choose(const std::string& number) {
        // The date box is disabled until cmdEnter is clicked. The first Return accepts the date
        // and moves on to the number, the second looks the typed number up.
        driver.click("cmdEnter");
        driver.press(ui::key::Return);
        driver.type(number);
        driver.press(ui::key::Return);
    }
    // Enter, the date taken, Enter on a blank number, the first entry of the list.
    void ChooseFromList() {
        // The three Returns accept the date, ask for the list by leaving the number blank, and
        // take the entry on which the list opens.
        driver.click("cmdEnter");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
    }
    long long LogRows() { return Count("SELECT COUNT(*) FROM tab_Deleted"); }
    // The change frame filled: the new date, the area entry, the staff; then Ok.
    void ChangeTo(const db::DateTime& day, int area, const std::string& staff) {
        // The area is a position in the list of active areas, 0 for MG ROAD and 1 for PARK STREET.
        // The run sheet must have been chosen before, as the button works on that choice.
        driver.click("cmdChange");
        driver.setDate("dtpRsdate", local_seconds{local_days{year{day.year} / day.month / day.day}});
        driver.pick("cboAreaName", area);
        driver.focus("txtStaffName");
        driver.type(staff);
        driver.click("cmdOk");
    }
};

TEST_F(RunsheetCancelTest, CancellingARunsheetOf25LinesWritesOneLogRowAndDeletesLinesAndHeader) {
    AddSheet(7, Numbered(25));
    AddSheet(8, Numbered(2));
    // Same number on another day: the cancel has to go by number and date together, or these two
    // lines would disappear as well.
    AddSheet(7, Numbered(2), kOtherDay);
    Through(kCancelItem, [&](frmRunsheetCancel& s) {
        EXPECT_EQ(s.caption(), "Runsheet Cancel form.");
        EXPECT_EQ(s.lblTitle.caption(), "RunSheet Cancel");
        EXPECT_TRUE(s.cmdDelete.visible());
        EXPECT_FALSE(s.cmdChange.visible());
        EXPECT_FALSE(s.cmdDelete.enabled());
        EXPECT_FALSE(s.dtpRunsheetDate.enabled());
        EXPECT_EQ(s.width(), 5310);
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        Choose("7");
        EXPECT_EQ(s.width(), 5910);
        EXPECT_TRUE(s.cmdDelete.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
        // Two boxes follow the click, the question and then the success message, so two answers
        // are queued in that order.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
        EXPECT_EQ(driver.prompts(), (Lines_{"Are You Sure to Delete", "Successfully Deleted..."}));
        // Button 2 is the default, which in a Yes/No box is No, so pressing Return without reading
        // does not delete.
        EXPECT_EQ(driver.messages()[0].box.defaultButton, 2);
        EXPECT_FALSE(s.cmdDelete.enabled());
    });
    EXPECT_TRUE(Lines(7).empty());
    EXPECT_FALSE(HeaderExists(7));
    db::Recordset log =
        common::gMainConnection->query("SELECT origin, ConsignmentNo, EntryType, Remarks, EntryDate FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    // The one log row names the first consignment, ABC 1001, and stands for all 25 lines; its
    // EntryDate is the run sheet's date.
    EXPECT_EQ((Lines_{log.field(0).asText(), log.field(1).asText(), log.field(2).asText(), log.field(3).asText()}),
              (Lines_{"ABC", "1001", "RunSheet Cancel", "RunsheetNo 7"}));
    EXPECT_EQ(log.field(4).asDateTime().dateOnly(), kRunsheetDay);
    EXPECT_EQ(LogRows(), 1);
    EXPECT_EQ(Lines(8).size(), 2u);
    EXPECT_EQ(Lines(7, kOtherDay).size(), 2u);
}

TEST_F(RunsheetCancelTest, NoChangesNothingAndARunsheetMustBeChosenAgain) {
    AddSheet(7, Numbered(3));
    Through(kCancelItem, [&](frmRunsheetCancel& s) {
        Choose("7");
        driver.answer(ui::MsgResult::No);
        driver.click("cmdDelete");
        // After a No the choice is dropped too, so a second click on delete cannot act on run
        // sheet 7 until it has been chosen again.
        EXPECT_FALSE(s.cmdDelete.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
    });
    EXPECT_EQ(Lines(7).size(), 3u);
    EXPECT_EQ(LogRows(), 0);
}

TEST_F(RunsheetCancelTest, ARunsheetWithoutLinesIsDeletedWithoutALogRow) {
    // A header without lines has no consignment to name in the log, so the header goes and the log
    // stays empty.
    AddRunsheet(7, 0);
    Through(kCancelItem, [&](frmRunsheetCancel&) {
        Choose("7");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdDelete");
    });
    EXPECT_FALSE(HeaderExists(7));
    EXPECT_EQ(LogRows(), 0);
}

TEST_F(RunsheetCancelTest, OnlyARunsheetOfTheUsersBranchOnTheDateIsChosen) {
    AddSheet(7, Numbered(1));
    AddSheet(9, Numbered(1));
    // Run sheet 9 has the right date but another branch, and run sheet 5 below has the right
    // branch but another date. Each fails one condition, and both get the same message.
    common::gMainConnection->execute("UPDATE RunsheetMaster SET BranchCode = 'XYZ' WHERE RunsheetNo = 9");
    AddSheet(5, Numbered(1), kOtherDay);
    Through(kCancelItem, [&](frmRunsheetCancel& s) {
        for (const char* number : {"9", "5"}) {
            SCOPED_TRACE(number);
            driver.clearMessages();
            driver.answerDefault();
            Choose(number);
            EXPECT_EQ(driver.prompts(), Lines_{"There is no Such Runsheet No Available on this Date"});
            EXPECT_EQ(s.txtRunsheetNo.text(), "");
            EXPECT_FALSE(s.cmdDelete.enabled());
            EXPECT_EQ(s.width(), 5310);
        }
        // A blank number lists the branch's run sheets of the date.
        driver.click("cmdEnter");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(s.width(), 7935);
        // Run sheet 9 is on this date as well, so a single entry shows that the list is limited to
        // the user's branch.
        ASSERT_EQ(s.lstRunsheetClose.listCount(), 1);
        EXPECT_EQ(s.lstRunsheetClose.list(0), "7             MG ROAD" + std::string(23, ' '));
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtRunsheetNo.text(), "7");
        EXPECT_FALSE(s.txtRunsheetNo.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdDelete");
        // The form grows to 7935 to show the list and shrinks again once an entry is taken.
        EXPECT_EQ(s.width(), 5310);
        // A date without the branch's run sheets.
        driver.click("cmdEnter");
        driver.setDate("dtpRunsheetDate", local_seconds{local_days{year{2024} / 12 / 20}});
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts().back(), "There is no Runsheet No.");
        EXPECT_EQ(driver.messages().back().box.title, "Alert Message");
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
    });
}

TEST_F(RunsheetCancelTest, AChangeMovesEveryLineAndTheHeaderWithUserAndServerTime) {
    AddSheet(7, Numbered(3));
    AddSheet(7, Numbered(2), kOtherDay);
    Through(kChangeItem, [&](frmRunsheetCancel& s) {
        EXPECT_FALSE(s.cmdDelete.visible());
        EXPECT_TRUE(s.cmdChange.visible());
        ASSERT_EQ(s.cboAreaName.listCount(), 2);
        // An entry is the name padded to 40 characters, a space, and the code padded to 10: MG
        // ROAD has 7 letters, hence 33 spaces. The inactive AR9 is missing.
        EXPECT_EQ(s.cboAreaName.list(0), "MG ROAD" + std::string(33, ' ') + " AR1       ");
        EXPECT_EQ(s.cboAreaName.list(1), "PARK STREET" + std::string(29, ' ') + " AR2       ");
        ChooseFromList();
        EXPECT_EQ(driver.focusedName(), "cmdChange");
        driver.click("cmdChange");
        EXPECT_TRUE(s.fraChange.visible());
        EXPECT_EQ(driver.focusedName(), "dtpRsdate");
        EXPECT_EQ(LayoutFaults(s), Lines_{});
        // Leaves the frame without a change; ChangeTo clicks cmdChange again, so the frame has to
        // open a second time.
        driver.click("cmdCancel");
        driver.answerDefault();
        ChangeTo(kNewDay, 1, "suresh");
        EXPECT_EQ(driver.prompts(), Lines_{"Successfully Changed..........!"});
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(driver.focusedName(), "cmdCancel");
        // Ok again finds nothing left on the old date.
        driver.answerDefault();
        // The form still looks for run sheet 7 on its old date, where nothing is left, so a
        // repeated Ok ends in a message and does not move it twice.
        driver.click("cmdOk");
        EXPECT_EQ(driver.prompts().back(), "There is no Such Runsheet No Available on this Date");
    });
    EXPECT_TRUE(Lines(7).empty());
    EXPECT_FALSE(HeaderExists(7));
    // All three lines must carry the new date, area, staff, user and time. The staff was typed as
    // "suresh" and is stored in capitals.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 7 AND RunsheetDate = ? AND AreaCode = "
                    "'AR2' AND StaffCode = 'SURESH' AND ModiUser = 'ADMIN' AND ModiDate IS NOT NULL",
                    {kNewDay.dateOnly()}),
              3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = 7 AND RunsheetDate = ? AND AreaCode = "
                    "'AR2' AND StaffCode = 'SURESH' AND ModiUser = 'ADMIN' AND ModiDate IS NOT NULL",
                    {kNewDay.dateOnly()}),
              1);
    // The run sheet with the same number on the other day keeps its two lines, so the change too
    // goes by number and date.
    EXPECT_EQ(Lines(7, kOtherDay).size(), 2u);
}

TEST_F(RunsheetCancelTest, AChangeOntoADateHoldingThatNumberOrWithoutStaffWritesNothing) {
    AddSheet(7, Numbered(3));
    // Number 7 is taken on the target date; moving the first run sheet there would mix its three
    // lines with these two.
    AddSheet(7, Numbered(2), kNewDay);
    Through(kChangeItem, [&](frmRunsheetCancel& s) {
        Choose("7");  // a typed number found opens the change too
        EXPECT_TRUE(s.cmdChange.enabled());
        driver.answerDefault();
        // A blank staff name is reported first, before the clash on the new date, and the focus
        // goes to the box to be filled.
        ChangeTo(kNewDay, 0, " ");
        EXPECT_EQ(driver.prompts(), Lines_{"Enter Staff Name"});
        EXPECT_EQ(driver.focusedName(), "txtStaffName");
        driver.answerDefault();
        driver.type("RAJ");
        driver.click("cmdOk");
        EXPECT_EQ(driver.prompts().back(), "Runsheet No Already Exists on this Date");
    });
    EXPECT_EQ(Lines(7).size(), 3u);
    EXPECT_EQ(Lines(7, kNewDay).size(), 2u);
    // No line has a user entered, so the refused change did not touch part of either run sheet
    // before it stopped.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ModiUser IS NOT NULL"), 0);
}

TEST_F(RunsheetCancelTest, TheMenuItemsOpenNothingForAnOperatorOrOnABranchInstallation) {
    struct Case {
        const char* category;
        bool mainOffice;
    };
    // Each case fails one condition: an operator at the main office, then an administrator at a
    // branch. The items open the form only when both category and installation fit.
    for (const Case& c : {Case{"Operator", true}, Case{"Administrator", false}}) {
        common::gUserCategory = c.category;
        common::gMainOffice = c.mainOffice;
        for (const char* item : {kCancelItem, kChangeItem})
            shell::RunMenuCommand(*screens, item);  // a modal screen would fail the driver
    }
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(RunsheetCancelTest, WithoutActiveAreasTheChangeModeSaysSo) {
    common::gMainConnection->execute("UPDATE Run_AreaMaster SET ActiveStatus = 0");
    // Queued before the form is opened, because the message appears while it loads, before the
    // body runs.
    driver.answerDefault();
    Through(kChangeItem, [&](frmRunsheetCancel& s) {
        EXPECT_EQ(driver.prompts(), Lines_{"There is No Area Code Exists!"});
        EXPECT_EQ(driver.messages()[0].box.title, "Area Master");
        EXPECT_EQ(s.cboAreaName.listCount(), 0);
    });
}

TEST_F(RunsheetCancelTest, AtTheMainOfficeADateOutsideTheWorkingMonthMovesIntoIt) {
    Through(kCancelItem, [&](frmRunsheetCancel& s) {
        driver.click("cmdEnter");
        // 3 January 2025 lies outside the working month, December 2024. The first Return puts the
        // date back to 16 December and keeps the focus there, so that the user sees the
        // correction; the second Return accepts it and moves on to the number.
        driver.setDate("dtpRunsheetDate", local_seconds{local_days{year{2025} / 1 / 3}});
        driver.press(ui::key::Return);
        EXPECT_EQ(s.dtpRunsheetDate.text(), "16-Dec-2024");
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
    });
}

} // namespace
} // namespace despatchly::testing
