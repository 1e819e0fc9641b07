// The find frame of the non-delivery entry screen, opened by Edit or by F2
// in the consignment or origin code: the grid's layout and opening rows in
// both modes, each search as the operator runs it, how Esc closes it, the
// grid's cell rules, F5 and the date change.

#include "find_frame_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_normal_non_del.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using nondelivery::frmNormalNonDel;
using ui::key::Escape;
using ui::key::Return;

// Later than both dates that hold actions and without any of its own, so it also serves as the
// date whose search finds nothing.
constexpr year_month_day kToday{year{2025}, March, day{20}};

// Adds to the find frame station a fixed PC clock and six actions covering the four statuses. 12
// March holds 101 (Normal), 102 (Remainder), 103 (Return) and 201 (Misroute); 13 March holds 104
// (Normal) and 105 (Remainder). The expected rows in the tests are these reference numbers.
class NormalFindFrame : public FindFrameStation {
public:
    NormalFindFrame() {
        // The clock supplies the frame's opening date, 20-Mar-2025, and the 10:00 time stamp that
        // the date change test expects on the moved action.
        driver.clock().setNow(local_days{kToday} + hours{10});
        Action(101, "2025-03-12", 123456, "CHENNAI", "MO", "RAVI KUMAR", "Normal", 0);
        Action(102, "2025-03-12", 123457, "MADURAI", "CBE", "RAJ TRADERS", "Remainder", 2);
        // Shares consignment 123456 with 101 but has another destination, so a search by
        // consignment finds both and adding the destination tells them apart.
        Action(103, "2025-03-12", 123456, "MADURAI", "MO", "50 PERCENT", "Return", 4);
        // The misroute is there to be left out: its consignment 300000 and destination DELHI occur
        // in no other action, so searches for them must find nothing.
        Action(201, "2025-03-12", 300000, "DELHI", "MO", "MISROUTED", "Misroute", 0);
        Action(104, "2025-03-13", 200000, "CHENNAI", "MO", "RAVI", "Normal", 0);
        Action(105, "2025-03-13", 200001, "CHENNAI", "MO", "RANI", "Remainder", 1);
    }

    // Inserts one action. `origin` goes into the Destination column, and `day` serves as both ND
    // date and booking date. Reason, To address, Remarks2 and ModiUser are not filled, and tests
    // rely on finding them empty. `day` must be a date that parses, because the result is
    // dereferenced at once.
    void Action(long long ref, const char* day, long long consignNo, const char* origin, const char* branch,
                const char* from, const char* status, int remainderNo) {
        const auto date = *db::DateTime::parse(day);
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, Status, RemainderNo, Remarks1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'CALLED')",
              {ref, date, consignNo, origin, branch, date, from, status, remainderNo});
    }

    void OpenEntry(const char* menuItem, const std::function<void(frmNormalNonDel&)>& script) {
        OpenScreen<frmNormalNonDel>(menuItem, "frmNormalNonDel", script);
    }
};

// Edit filters by mode but not by date: the date field shows 20 March, which has no actions, and
// still the normal mode lists 101 and 104 from two different days. The Return action 103 and the
// misroute 201 appear in neither mode.
TEST_F(NormalFindFrame, EditListsTheModesActionsOfEveryDateInTheModesLayout) {
    struct Case {
        const char* menuItem;
        Refs rows;
        const char* reminderCell;
    };
    for (const Case& c : {Case{"mnu_NonDelivery_Entry", {"101", "104"}, "0"},
                          Case{"MNU_REMAINDER_ENTRY", {"102", "105"}, "2"}}) {
        SCOPED_TRACE(c.menuItem);
        OpenEntry(c.menuItem, [&](frmNormalNonDel& f) {
            driver.click("cmdEdit");
            EXPECT_TRUE(f.fraEdit.visible());
            EXPECT_EQ(Shown(f), c.rows);
            EXPECT_EQ(Focused(), "dtpfraDate");
            EXPECT_EQ(f.dtpfraDate.text(), "20-Mar-2025");
            EXPECT_TRUE(f.lblDelete.visible());
            EXPECT_EQ(f.txtRNo.text(), "0");
            // Guards the column numbers up to 17 used below. A failed ASSERT leaves only this
            // script; OpenForm still unloads the form and the loop goes on to the other mode.
            ASSERT_EQ(f.Dbg1.columnCount(), 18);
            EXPECT_EQ(f.Dbg1.column(0).caption, "Reference No");
            EXPECT_EQ(f.Dbg1.column(1).caption, "NonDel Date");
            EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");
            EXPECT_EQ(f.Dbg1.column(14).caption, "Reason Code");
            EXPECT_EQ(f.Dbg1.column(15).caption, "R.No");
            EXPECT_EQ(f.Dbg1.column(15).width, 700);
            EXPECT_EQ(f.Dbg1.cellText(0, 15), c.reminderCell);
            EXPECT_EQ(f.Dbg1.column(16).caption, "Remarks1");
            EXPECT_EQ(f.Dbg1.column(17).width, 3000);
            EXPECT_EQ(f.lblfraDate.caption(), "Date");
            EXPECT_EQ(f.lblfraDest.caption(), "Destination");
            EXPECT_EQ(f.lblfraBCode.caption(), "Branch Code");

            ExpectEscClosesToExit(f);
        });
    }
}

// Unlike Edit, F2 takes over the ND date of the entry, so the reminder mode opens with 105 alone
// and not with 102 of the day before. Searching that date then brings in the normal action 104 as
// well.
TEST_F(NormalFindFrame, F2FromTheEntryListsTheNDDateAndEscReturnsToTheConsignment) {
    for (const char* field : {"txtConsign", "txtDestCode"}) {
        SCOPED_TRACE(field);
        OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
            StartEntry(kThursday);
            driver.type("MAA");
            // Every search of the date lists normal, reminder and return
            // actions alike.
            ExpectF2FromEntry(f, field, {"105"}, "13-Mar-2025", {"104", "105"}, "MAA");
        });
    }
}

TEST_F(NormalFindFrame, EachSearchNarrowsTheRowsOfTheDate) {
    // Return on an empty field moves on without narrowing the rows. Two of them pass the
    // consignment and the destination and stop in the branch; toFrom adds a third to reach the
    // From address. Both assume the focus starts in txtfraCNo, where the date search leaves it.
    const auto toBranch = [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("")(s); };
    const auto toFrom = [&](FindFrameStation& s) { toBranch(s), TypeEnter("")(s); };
    // After the name and the keys, a case gives the rows, the prompt, the focused field and the
    // texts left in consignment, destination, From address and branch. A consignment, destination
    // or branch that is not found is emptied without a prompt, keeping the focus and all three
    // rows. A date or From address that matches nothing empties the grid and prompts "Record Not
    // Found".
    const std::vector<SearchCase> cases = {
        {"date", [](FindFrameStation&) {}, {"101", "102", "103"}, "", "txtfraCNo", "", "", "", ""},
        {"date without actions", [](FindFrameStation& s) { s.SearchDate(kToday); }, {}, "Record Not Found",
         "dtpfraDate", "", "", "", ""},
        {"consignment", TypeEnter("123456"), {"101", "103"}, "", "cboDest", "123456", "", "", ""},
        {"consignment not recorded", TypeEnter("300000"), {"101", "102", "103"}, "", "txtfraCNo", "", "", "", ""},
        {"destination with consignment",
         [&](FindFrameStation& s) { TypeEnter("123456")(s), TypeEnter("madurai")(s); }, {"103"}, "", "Dbg1",
         "123456", "MADURAI", "", ""},
        {"destination alone", [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("madurai")(s); },
         {"102", "103"}, "", "cboBCode", "", "MADURAI", "", ""},
        {"destination of a misroute only", [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("DELHI")(s); },
         {"101", "102", "103"}, "", "cboDest", "", "", "", ""},
        {"branch alone", [&](FindFrameStation& s) { toBranch(s), TypeEnter("cbe")(s); }, {"102"}, "",
         "txtfraFAdd", "", "", "", "CBE"},
        {"branch with consignment",
         [&](FindFrameStation& s) { TypeEnter("123456")(s), TypeEnter("")(s), TypeEnter("mo")(s); },
         {"101", "103"}, "", "txtfraFAdd", "123456", "", "", "MO"},
        {"branch and destination ignore the consignment",
         [&](FindFrameStation& s) {
             // Consignment 123457 with MADURAI is action 102 of branch CBE. Searching branch MO
             // afterwards yields 103, whose consignment is 123456, although 123457 still stands in
             // its field: only destination and branch count here.
             TypeEnter("123457")(s), TypeEnter("madurai")(s);
             // The click is needed because a destination search with a consignment moves the focus
             // to the grid, not to the branch.
             s.driver.click("cboBCode");
             TypeEnter("mo")(s);
         },
         {"103"}, "", "txtfraFAdd", "123457", "MADURAI", "", "MO"},
        {"branch not recorded", [&](FindFrameStation& s) { toBranch(s), TypeEnter("zz")(s); },
         {"101", "102", "103"}, "", "cboBCode", "", "", "", ""},
        {"From address key by key", [&](FindFrameStation& s) { toFrom(s), s.driver.type("ra"); }, {"101", "102"}, "",
         "txtfraFAdd", "", "", "RA", ""},
        {"From address within a branch",
         [&](FindFrameStation& s) { toBranch(s), TypeEnter("mo")(s), s.driver.type("r"); }, {"101"}, "",
         "txtfraFAdd", "", "", "R", "MO"},
        {"From address matching nothing", [&](FindFrameStation& s) { toFrom(s), s.driver.type("z"); }, {},
         "Record Not Found", "txtfraFAdd", "", "", "", ""},
        {"Up from the From address", [&](FindFrameStation& s) { toFrom(s), s.driver.press(ui::key::Up); },
         {"101", "102", "103"}, "", "cboBCode", "", "", "", ""},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is opened anew for each case, so no search text or narrowed grid carries over
        // from the one before.
        OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) { ExpectSearch(f, kWednesday, c); });
    }
}

TEST_F(NormalFindFrame, TheListsOfferEveryDestinationOfTheDateAndEveryBranch) {
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        EditOn(kWednesday);
        driver.press(Return);
        // DELHI is offered although only the misroute 201 has it and a search for it finds no row:
        // the list is wider than the search.
        EXPECT_EQ(SortedList(f.cboDest), (Refs{"CHENNAI", "DELHI", "MADURAI"}));
        driver.press(Return);
        EXPECT_EQ(SortedList(f.cboBCode), (Refs{"CBE", "MO"}));
        // Leaves a half-typed branch behind, to show that Esc from any depth of the search clears
        // the texts and returns to the date.
        driver.type("cb");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(f.cboBCode.text(), "");
        EXPECT_EQ(f.cboDest.text(), "");
        EXPECT_EQ(f.txtRNo.text(), "0");
    });
}

TEST_F(NormalFindFrame, EachCellEditIsCheckedCorrectedAndStored) {
    const char* reminder = "MNU_REMAINDER_ENTRY";
    const char* normal = "mnu_NonDelivery_Entry";
    // The numbers after the name are grid row and column; rows 0, 1 and 2 are actions 101, 102 and
    // 103. Then come the typed text, the prompt, the cell afterwards, the reference, column and
    // value to find in the table, the row the cursor ends on, and the mode. An accepted edit moves
    // down one row and from row 2 back to 0, except in column 15 of the normal mode. Changing 103
    // to 555 is checked through ConsignNo 123456, which shows that the same record was renumbered.
    const std::vector<CellEditCase> cases = {
        {"own reference retyped", 0, 0, "101", "Reference No : 101  Already Exist.", "101", 101, "ReferenceNo", "101",
         0, normal},
        {"new reference on the last row: the cursor wraps", 2, 0, "555", "", "555", 555, "ConsignNo", "123456", 0,
         normal},
        {"consignment recorded on the day with that destination", 2, 2, "123457",
         "Consignment No : 123457  Already Exist.", "123456", 103, "ConsignNo", "123456", 2, normal},
        {"new consignment on the last row: the cursor wraps", 2, 2, "654321", "", "654321", 103, "ConsignNo", "654321",
         0, normal},
        {"destination recorded for the consignment", 0, 3, "madurai", "Destination : MADURAI  Already Exist.",
         "CHENNAI", 101, "Destination", "CHENNAI", 0, normal},
        {"destination no city", 0, 3, "nowhere", "", "CHENNAI", 101, "Destination", "CHENNAI", 1, normal},
        {"branch unknown", 0, 4, "zz", "Type Correct Branch Code", "MO", 101, "BranchCode", "MO", 0, normal},
        {"booking date of a later year", 0, 5, "01/02/2027", "Type Correct Date", "12-Mar-2025", 101, "BookingDate",
         "2025-03-12", 0, normal},
        {"booking date", 0, 5, "01/02/2025", "", "01-Feb-2025", 101, "BookingDate", "2025-02-01", 1, normal},
        {"From Address1 emptied", 0, 6, " ", "", "RAVI KUMAR", 101, "FromAddr1", "RAVI KUMAR", 0, normal},
        {"To Address2 in upper case", 0, 11, "lake view", "", "LAKE VIEW", 101, "ToAddr2", "LAKE VIEW", 1, normal},
        {"reason unknown", 0, 14, "qq", "Type Correct Reason Code", "", 101, "ReasonCode", "", 0, normal},
        {"reason known", 0, 14, "ar", "", "AR", 101, "ReasonCode", "AR", 1, normal},
        {"reminder 4 refused", 1, 15, "4", "Enter Valid Remainder No", "2", 102, "RemainderNo", "2", 1, reminder},
        {"reminder blank", 1, 15, " ", "", "2", 102, "RemainderNo", "2", 1, reminder},
        {"reminder 3", 1, 15, "3", "", "3", 102, "RemainderNo", "3", 2, reminder},
        {"reminder column without a rule in the normal mode", 0, 15, "7", "", "7", 101, "RemainderNo", "7", 0, normal},
        {"remarks 2 in upper case", 0, 17, "called", "", "CALLED", 101, "Remarks2", "CALLED", 1, normal},
    };
    // The cases share one database within this single test, so the updates after each script
    // restore what an accepted edit may have changed.
    for (const CellEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEntry(c.menu, [&](frmNormalNonDel& f) {
            EditOn(kWednesday);
            ExpectCellEdit(f, c);
        });
        // Each case on the fixture's rows as they were.
        Month("UPDATE tab_NonDelivery SET ReferenceNo = 103 WHERE ReferenceNo = 555");
        Month("UPDATE tab_NonDelivery SET RemainderNo = 2 WHERE ReferenceNo = 102");
        // Finds its row only because reference 555 has been turned back into 103 above.
        Month("UPDATE tab_NonDelivery SET ConsignNo = 123456 WHERE ReferenceNo = 103");
        Month("UPDATE tab_NonDelivery SET RemainderNo = 0, FromAddr1 = 'RAVI KUMAR', ToAddr2 = NULL "
              "WHERE ReferenceNo = 101");
        // Needs no WHERE: Action gives every row a booking date equal to its ND date and leaves
        // the reason and Remarks2 empty.
        Month("UPDATE tab_NonDelivery SET BookingDate = NDDate, ReasonCode = NULL, Remarks2 = NULL");
    }
}

// Column 2 keeps digits only, so "12a3" becomes "123"; column 5 also lets the slash through;
// columns 14 and 17 turn letters into capitals. Column 15 depends on the mode: the normal mode
// takes "x" unchanged, the reminder mode drops it and keeps the 3.
TEST_F(NormalFindFrame, TheGridFiltersKeysByColumnAndMode) {
    struct Case {
        const char* menu;
        int col;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"mnu_NonDelivery_Entry", 2, "12a3", "123"},
                          Case{"mnu_NonDelivery_Entry", 5, "01a/02", "01/02"},
                          Case{"mnu_NonDelivery_Entry", 14, "dl", "DL"},
                          Case{"mnu_NonDelivery_Entry", 15, "x", "x"},
                          Case{"MNU_REMAINDER_ENTRY", 15, "x3", "3"},
                          Case{"mnu_NonDelivery_Entry", 17, "ab", "AB"}}) {
        SCOPED_TRACE(::testing::Message() << c.menu << " column " << c.col);
        OpenEntry(c.menu, [&](frmNormalNonDel& f) {
            EditOn(kWednesday);
            ExpectCellKeys(f, c.col, c.typed, c.shown);
        });
    }
}

TEST_F(NormalFindFrame, F5DeletesOnlyTheActionOfTheRowAndLogsIt) {
    // Agrees with 101 in date, consignment, destination and branch, so a delete that went by those
    // instead of the reference number would take this one too.
    Action(106, "2025-03-12", 123456, "CHENNAI", "MO", "SAME ONE", "Return", 4);
    OpenEntry("mnu_NonDelivery_Entry", [&](frmNormalNonDel& f) {
        EditOn(kWednesday);
        ASSERT_EQ(Shown(f), (Refs{"101", "102", "103", "106"}));
        PressF5On(0);
        EXPECT_EQ(driver.messages().back().box.title, "Deletion Operation");
        EXPECT_EQ(Shown(f), (Refs{"102", "103", "106"}));

        // An action deleted meanwhile on another PC: told, nothing logged.
        Month("DELETE FROM tab_NonDelivery WHERE ReferenceNo = 106");
        // Row 2 is action 106 now that 101 has left the grid. The grid still shows it although its
        // record is gone, and the row has to disappear after the prompt.
        PressF5On(2, ui::MsgResult::Yes, true);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure To Delete?", "Consign No. Not Found"}));
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        EXPECT_EQ(Focused(), "Dbg1");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 101"), 0);
    db::Recordset log = gMainConnection->query("SELECT Origin, ConsignmentNo, Remarks, EntryType FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    // The log holds the city code, not the name: the action's CHENNAI is MAA in CityMaster.
    EXPECT_EQ(log["Origin"].asText(), "MAA");
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 123456);
    EXPECT_EQ(log["Remarks"].asText(), "Reference No 101");
    EXPECT_EQ(log["EntryType"].asText(), "Non Delivery - Normal");
    // One entry for two F5 presses: the action that was already gone has left no trace in the log.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
    // The empty text, not one blank: the line counts as open again.
    EXPECT_EQ(gMainConnection->query("SELECT ReasonCode FROM RunsheetDetails").field(0).asText(), "");
}

// Walks one action, 101, through the date change: typing in the cell, Esc, Return followed by
// Exit, a refused date and at last an accepted one. The steps build on each other, since the frame
// stays open on the same cell throughout.
TEST_F(NormalFindFrame, F2OnTheNDDateMovesTheActionByThePcClock) {
    OpenEntry("MNU_REMAINDER_ENTRY", [&](frmNormalNonDel& f) {
        EditOn(kWednesday);
        driver.clickCell("Dbg1", 0, 1);
        EXPECT_TRUE(f.lblDateChange.visible());
        driver.type("13");
        driver.press(Return);
        EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");  // the date changes only here:
        driver.press(ui::key::F2);
        EXPECT_TRUE(f.fraDateChange.visible());
        // OK stays disabled until Return confirms a date in dtpChangeDate.
        EXPECT_FALSE(f.cmdDateOk.enabled());
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_EQ(Focused(), "dtpChangeDate");

        // Esc and Return write nothing.
        driver.press(Escape);
        EXPECT_FALSE(f.fraDateChange.visible());
        EXPECT_EQ(Focused(), "Dbg1");
        driver.press(ui::key::F2);
        driver.setDate("dtpChangeDate", local_seconds{local_days{kThursday}});
        driver.press(Return);
        driver.click("cmdDateExit");
        EXPECT_FALSE(f.fraDateChange.visible());
        EXPECT_EQ(Focused(), "Dbg1");
        // Action never fills ModiUser, so a value in any row would mean that one of the cancelled
        // attempts had written.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ModiUser IS NOT NULL"), 0);

        // At the main office only a date of the open monthly database (January 2025).
        gMainOffice = true;
        driver.press(ui::key::F2);
        // 13 March lies outside the open month, so OK must refuse it even though Return has
        // enabled the button.
        driver.setDate("dtpChangeDate", local_seconds{local_days{kThursday}});
        driver.press(Return);
        EXPECT_TRUE(f.cmdDateOk.enabled());
        driver.clearMessages();
        // The answer is set before the click because the message box opens while the click is
        // being handled.
        driver.answerDefault();
        driver.click("cmdDateOk");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Select Correct Month / Year"});
        EXPECT_EQ(driver.messages().back().box.title, "Date Selection Error");
        // The refusal puts the old date back and disables OK, so a new date has to be confirmed
        // with Return again.
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_FALSE(f.cmdDateOk.enabled());
        EXPECT_EQ(Focused(), "dtpChangeDate");

        // With the flag off, the very date refused above is accepted, which shows that the month
        // check belongs to the main office alone.
        gMainOffice = false;
        driver.setDate("dtpChangeDate", local_seconds{local_days{kThursday}});
        driver.press(Return);
        driver.click("cmdDateOk");
        EXPECT_FALSE(f.fraDateChange.visible());
        // The grid still lists 12 March, so the moved action 101 drops out of it.
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        EXPECT_EQ(f.Dbg1.col(), 1);
        EXPECT_EQ(Focused(), "Dbg1");
    });
    // The move carries the PC clock's time, 20 March 10:00, and not the new ND date.
    ExpectMoved(101, db::DateTime::date(2025, 3, 13), db::DateTime::dateTime(2025, 3, 20, 10, 0, 0));
}

} // namespace
} // namespace despatchly::testing
