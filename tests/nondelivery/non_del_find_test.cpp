// The find frame of the return and misroute screen, opened by Edit or by F2
// in the origin code field: the grid's layout and rows, each search as the
// operator runs it, and how Esc closes the frame.

#include "find_frame_station.h"

#include "common/line_changed.h"
#include "common/shared_state.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using nondelivery::frmNonDel;
using ui::key::Escape;
using ui::key::Return;

// No action of the fixture has this date, so a search for it finds nothing.
constexpr std::chrono::year_month_day kEmptyDay{std::chrono::year{2025}, std::chrono::March, std::chrono::day{20}};

// Six actions chosen so that each filter has something to leave out. 101 and 103 share a
// consignment number but not the origin, 102 and 103 share the origin but not the number, 104 is a
// return of the next day, and 201 and 301 have another status. "50 PERCENT" is the one sender that
// starts with a digit.
class FindFrame : public FindFrameStation {
public:
    FindFrame() {
        Action(101, "2025-03-12", 123456, "CHENNAI", "RAVI KUMAR", "Return");
        Action(102, "2025-03-12", 123457, "MADURAI", "RAJ TRADERS", "Return");
        Action(103, "2025-03-12", 123456, "MADURAI", "50 PERCENT", "Return");
        Action(104, "2025-03-13", 200000, "CHENNAI", "RAVI", "Return");
        Action(201, "2025-03-12", 300000, "CHENNAI", "MISROUTED", "Misroute");
        Action(301, "2025-03-12", 400000, "DELHI", "NORMAL ONE", "Normal");
    }

    // Inserts one action straight into the month's table. The booking date is the ND date itself,
    // and a forward destination is filled in for a misroute and left empty for the others.
    void Action(long long ref, const char* day, long long consignNo, const char* origin, const char* from,
                const char* status) {
        // The result is used without a check, so the day must be a readable date in the
        // year-month-day form of the calls above.
        const auto date = *db::DateTime::parse(day);
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, Status, FDestination) VALUES (?, ?, ?, ?, 'MO', ?, ?, ?, ?)",
              {ref, date, consignNo, origin, date, from, status, std::string(status) == "Misroute" ? "MADURAI" : ""});
    }
};

// A recorded return re-dated and deleted, then the grid's checks.
TEST_F(NonDelStation, ScenarioS5ARecordedReturnIsReDatedAndDeleted) {
    driver.clock().setNow(std::chrono::local_days{kWednesday} + std::chrono::hours{11});
    const auto pick = [&](const char* picker, std::chrono::year_month_day day) {
        driver.setDate(picker, std::chrono::local_seconds{std::chrono::local_days{day}});
    };
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("maa123456");
        AddressesReasonRemarks(*this);
        driver.answerDefault();
        driver.click("cmdSave");
        // The messages of the save are dropped so that later checks of the last message see those
        // of the find frame.
        driver.clearMessages();
        driver.press(Escape);  // the next entry is not made

        driver.click("cmdEdit");  // 1
        // The action just saved is the one row in the table, which is why the grid shows it before
        // a date has been searched.
        ASSERT_EQ(f.Dbg1.rowCount(), 1);
        EXPECT_EQ(f.Dbg1.column(0).caption, "Ref.No");
        EXPECT_EQ(f.Dbg1.column(1).caption, "NonDel Date");
        EXPECT_EQ(f.Dbg1.column(15).caption, "FDestination");
        EXPECT_TRUE(f.lblDelete.visible());
        EXPECT_EQ(f.dtpfraDate.text(), "12-Mar-2025");
        pick("dtpfraDate", kWednesday);  // 2
        driver.press(Return);
        EXPECT_EQ(f.Dbg1.cellText(0, 0), "100234");
        // Column 1 is the ND date. A click shows the label for the date change, but a date typed
        // into the cell is not taken over; F2 is the way to change it.
        driver.clickCell("Dbg1", 0, 1);  // 3
        EXPECT_TRUE(f.lblDateChange.visible());
        driver.type("13/03/2025");  // 4
        driver.press(Return);
        EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");
        driver.press(ui::key::F2);  // 5
        EXPECT_TRUE(f.fraDateChange.visible());
        EXPECT_FALSE(f.cmdDateOk.enabled());
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        pick("dtpChangeDate", std::chrono::year_month_day{std::chrono::year{2025}, std::chrono::April,
                                                          std::chrono::day{2}});  // 6
        // Enter on the new date is what enables the OK button. Opening the frame alone leaves it
        // disabled.
        driver.press(Return);
        EXPECT_TRUE(f.cmdDateOk.enabled());
        // The main office keeps to the open monthly database's month.
        gMainOffice = true;
        driver.answerDefault();
        driver.click("cmdDateOk");
        // The flag is shared state and has to go back before the next change, which would
        // otherwise be refused by the main office's rule as well.
        gMainOffice = false;
        EXPECT_EQ(driver.messages().back().box.title, "Date Selection Error");
        // After the refusal the picker is back on the action's own date and OK is disabled again,
        // so a new date needs its own Enter.
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_FALSE(f.cmdDateOk.enabled());
        pick("dtpChangeDate", kThursday);  // 7
        driver.press(Return);
        driver.click("cmdDateOk");
        // The grid still lists the 12th, and the action has moved to the 13th, so its row leaves
        // the list.
        EXPECT_EQ(f.Dbg1.rowCount(), 0);
        db::Recordset moved = gMainConnection->query("SELECT NDDate, ModiUser, ModiDate FROM tab_NonDelivery");
        EXPECT_EQ(moved["NDDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 3, 13));
        EXPECT_EQ(moved["ModiUser"].asText(), "OPER1");
        EXPECT_FALSE(moved["ModiDate"].isNull());

        pick("dtpfraDate", kThursday);  // 8
        driver.press(Return);
        driver.clickCell("Dbg1", 0, 0);
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.messages().back().box.prompt, "Are You Sure To Delete?");
        EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Question);
        EXPECT_EQ(f.Dbg1.rowCount(), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 0);
        db::Recordset log = gMainConnection->query("SELECT * FROM tab_Deleted");
        ASSERT_FALSE(log.eof());
        EXPECT_EQ(log["Origin"].asText(), "MAA");
        EXPECT_EQ(log["EntryType"].asText(), "Non Delivery - Return");
        EXPECT_EQ(log["Remarks"].asText(), "Reference No 100234");
        // The run sheet line keeps N and DL here, where the action was re-dated before it was
        // deleted. In F5DeletesOnlyTheActionOfTheRow the action still has its first date, and the
        // reason is cleared.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE DeliveryStatus = 'N' AND ReasonCode = 'DL'"), 1);

        // Two returns are added so that one can vanish while the grid still shows it and the other
        // remains for the cell edits. The reference also serves as the consignment number.
        for (long long ref : {100300, 100301})  // 9
            Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
                  "Status) VALUES (?, ?, ?, 'CHENNAI', 'MO', ?, 'Return')",
                  {ref, db::DateTime::date(2025, 3, 13), ref, db::DateTime::date(2025, 3, 12)});
        driver.focus("dtpfraDate");
        driver.press(Return);
        // The row is removed behind the grid, which still shows 100300 in row 0. The deletion must
        // notice this when it runs, after the question was answered with Yes.
        Month("DELETE FROM tab_NonDelivery WHERE ReferenceNo = 100300");
        driver.clickCell("Dbg1", 0, 0);
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.press(ui::key::F5);
        EXPECT_EQ(driver.prompts().back(), "Consign No. Not Found");
        // The single log row is that of the earlier deletion of 100234; the attempt on the missing
        // action adds none.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);

        // Row 0 is now 100301. A refused code puts the stored MO back into the cell.
        driver.clickCell("Dbg1", 0, 4);  // 10
        driver.answerDefault();
        driver.type("zz");
        driver.press(Return);
        EXPECT_EQ(driver.prompts().back(), "Type Correct Branch Code");
        EXPECT_EQ(f.Dbg1.cellText(0, 4), "MO");
        driver.clickCell("Dbg1", 0, 5);
        driver.answerDefault();
        // The date is well formed but lies in the year after the clock's, and it is refused with
        // the same message as an unknown date.
        driver.type("01/01/2026");
        driver.press(Return);
        EXPECT_EQ(driver.prompts().back(), "Type Correct Date");
        EXPECT_EQ(driver.messages().back().box.title, "Despatchly");
        EXPECT_EQ(f.Dbg1.cellText(0, 5), "12-Mar-2025");
    });
}

TEST_F(FindFrame, EditListsEveryActionOfTheModeLaidOut) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        driver.click("cmdEdit");
        EXPECT_TRUE(f.fraEdit.visible());
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_TRUE(f.lblDelete.visible());
        // Edit lists the returns of both days, with 104 of the 13th among them, since no date has
        // been searched yet. The misroute and the normal action are left out.
        EXPECT_EQ(Shown(f), (Refs{"101", "102", "103", "104"}));
        ASSERT_EQ(f.Dbg1.columnCount(), 18);
        EXPECT_EQ(f.Dbg1.column(0).caption, "Ref.No");
        EXPECT_EQ(f.Dbg1.column(1).caption, "NonDel Date");
        EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Mar-2025");
        // Row 3 is 104. Its booking date equals its ND date because Action stores one date in both
        // columns.
        EXPECT_EQ(f.Dbg1.cellText(3, 5), "13-Mar-2025");
        EXPECT_EQ(f.Dbg1.cellText(0, 3), "CHENNAI");
        EXPECT_EQ(f.Dbg1.column(6).caption, "From Address1");
        EXPECT_EQ(f.Dbg1.column(6).width, 3500);
        EXPECT_EQ(f.Dbg1.column(16).caption, "Remarks1");
        EXPECT_EQ(f.Dbg1.column(17).caption, "Remarks2");
        EXPECT_TRUE(driver.messages().empty());
    });
    // The misroute screen shows the same grid with its own actions and another caption and width
    // for the forward destination.
    Open("mnu_Misroute", [&](frmNonDel& f) {
        driver.click("cmdEdit");
        EXPECT_EQ(Shown(f), Refs{"201"});
        EXPECT_EQ(f.Dbg1.column(15).caption, "F.Destination");
        EXPECT_EQ(f.Dbg1.column(15).width, 2500);
        EXPECT_EQ(f.Dbg1.cellText(0, 15), "MADURAI");
    });
}

TEST_F(FindFrame, EachSearchNarrowsTheRowsOfTheDate) {
    // After the name and the keys, a case gives the references shown, the message, the focus and
    // the texts of the three search fields. Enter leads from the date to the consignment, the
    // origin and the From address, but an origin entered beside a consignment goes straight to the
    // grid. A consignment or origin that finds nothing is emptied and leaves the day's list as it
    // was. "%" and "_" must find nothing: read as patterns they would match all three returns.
    const std::vector<SearchCase> cases = {
        {"date", [](FindFrameStation&) {}, {"101", "102", "103"}, "", "txtfraCNo", "", "", ""},
        {"date without actions", [](FindFrameStation& s) { s.SearchDate(kEmptyDay); }, {}, "Record Not Found",
         "dtpfraDate", "", "", ""},
        {"consignment", TypeEnter("123456"), {"101", "103"}, "", "cboDest", "123456", "", ""},
        {"consignment not recorded", TypeEnter("999"), {"101", "102", "103"}, "", "txtfraCNo", "", "", ""},
        {"blank consignment", TypeEnter(""), {"101", "102", "103"}, "", "cboDest", "", "", ""},
        {"origin with consignment",
         [&](FindFrameStation& s) { TypeEnter("123456")(s), TypeEnter("madurai")(s); }, {"103"}, "", "Dbg1", "123456",
         "MADURAI", ""},
        {"origin alone",
         [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("madurai")(s); }, {"102", "103"}, "", "txtfraFAdd", "",
         "MADURAI", ""},
        {"origin of another status only",
         [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("DELHI")(s); }, {"101", "102", "103"}, "", "cboDest", "",
         "", ""},
        {"From address key by key",
         [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("")(s), s.driver.type("ra"); }, {"101", "102"}, "",
         "txtfraFAdd", "", "", "RA"},
        {"From address with a pattern sign, which stands for itself",
         [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("")(s), s.driver.type("%"); }, {},
         "Record Not Found", "txtfraFAdd", "", "", ""},
        {"From address with a one-letter pattern sign",
         [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("")(s), s.driver.type("_"); }, {},
         "Record Not Found", "txtfraFAdd", "", "", ""},
        {"From address ignores the consignment beside an origin",
         [&](FindFrameStation& s) {
             // Consignment 123457 with MADURAI is action 102. The "5" typed afterwards finds 103,
             // whose number is 123456, so the address search keeps the origin and drops the
             // consignment.
             TypeEnter("123457")(s), TypeEnter("madurai")(s);
             // The origin's Enter has moved the focus to the grid, so the address field has to be
             // clicked before typing.
             s.driver.click("txtfraFAdd");
             s.driver.type("5");
         },
         {"103"}, "", "txtfraFAdd", "123457", "MADURAI", "5"},
        {"From address matching nothing",
         [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("")(s), s.driver.type("z"); }, {}, "Record Not Found",
         "txtfraFAdd", "", "", ""},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is opened anew for each case, so no search text is carried over from the one
        // before.
        Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) { ExpectSearch(f, kWednesday, c); });
    }
}

TEST_F(FindFrame, TheOriginListOffersEveryStatusOfTheDate) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EditOn(kWednesday);
        driver.press(Return);
        // DELHI belongs to the normal action 301, which this screen does not list. The choice of
        // origins is therefore wider than the grid, and picking DELHI finds nothing. The texts are
        // sorted first, so the order in the list is not tested.
        EXPECT_EQ(SortedList(f.cboDest), (Refs{"CHENNAI", "DELHI", "MADURAI"}));
        // Esc drops the half-typed origin and returns to the date but keeps the three entries in
        // the list.
        driver.type("xx");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(f.cboDest.text(), "");
        EXPECT_EQ(f.cboDest.listCount(), 3);
    });
}

TEST_F(FindFrame, EscInTheDateClosesTheFrameByHowItWasOpened) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EditOn(kWednesday);
        // EditOn leaves the focus in the consignment field, so the first Esc merely empties it and
        // steps back to the date. The second Esc, pressed in the date, closes the frame.
        driver.type("123");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(f.txtfraCNo.text(), "");
        driver.press(Escape);
        EXPECT_FALSE(f.fraEdit.visible());
        // Opened by Edit, the frame leaves no entry to go back to: the entry fields are disabled,
        // and New and Edit are available again.
        EXPECT_EQ(Focused(), "cmdExit");
        EXPECT_FALSE(f.txtConsignNo.enabled());
        EXPECT_TRUE(f.cmdNew.enabled());
        EXPECT_TRUE(f.cmdEdit.enabled());

        // Here the frame is opened out of a running entry. It lists the actions of the entry's
        // date, just 104 on the 13th, and Esc returns to the origin code with the entry still
        // open.
        StartEntry(kThursday);
        driver.click("txtDestCode");
        driver.press(ui::key::F2);
        EXPECT_TRUE(f.fraEdit.visible());
        EXPECT_EQ(Shown(f), Refs{"104"});
        EXPECT_EQ(Focused(), "dtpfraDate");
        driver.press(Escape);
        EXPECT_FALSE(f.fraEdit.visible());
        EXPECT_EQ(Focused(), "txtDestCode");
        EXPECT_TRUE(f.txtConsignNo.enabled());
    });
}

TEST_F(FindFrame, EachCellEditIsCheckedCorrectedAndStored) {
    // A case gives row, column and typed text, then the message, the cell's text, the reference
    // with the column and value stored for it, and the row reached. An accepted edit goes down a
    // row and wraps from the last to the first; a refused one mostly stays, though an origin that
    // is no city still moves on. In row 2, 103 for MADURAI, typing 123457 collides with 102, which
    // has that number and origin. Typing MADURAI in row 0 collides with 103 in the same way.
    // Booking dates are read day first: 01/02/2025 is 1 February.
    const std::vector<CellEditCase> cases = {
        {"reference taken", 0, 0, "102", "Reference No : 102  Already Exist.", "101", 101, "ReferenceNo", "101", 0},
        {"new reference on the last row wraps", 2, 0, "555", "", "555", 555, "ConsignNo", "123456", 0},
        {"consignment on the day with that origin", 2, 2, "123457", "Consignment No : 123457  Already Exist.", "123456",
         103, "ConsignNo", "123456", 2},
        {"new consignment on the last row wraps", 2, 2, "777", "", "777", 103, "ConsignNo", "777", 0},
        {"origin recorded for the consignment", 0, 3, "madurai", "Destination : MADURAI  Already Exist.", "CHENNAI",
         101, "Destination", "CHENNAI", 0},
        {"origin no city", 0, 3, "nowhere", "", "CHENNAI", 101, "Destination", "CHENNAI", 1},
        {"origin a city, the blank dropped", 1, 3, "abha pur", "", "ABHAPUR", 102, "Destination", "ABHAPUR", 2},
        {"branch unknown", 0, 4, "zz", "Type Correct Branch Code", "MO", 101, "BranchCode", "MO", 0},
        {"branch blank", 0, 4, " ", "", "MO", 101, "BranchCode", "MO", 0},
        {"branch known", 0, 4, "cbe", "", "CBE", 101, "BranchCode", "CBE", 1},
        {"booking date", 0, 5, "01/02/2025", "", "01-Feb-2025", 101, "BookingDate", "2025-02-01", 1},
        {"booking date of a later year", 0, 5, "01/02/2027", "Type Correct Date", "12-Mar-2025", 101, "BookingDate",
         "2025-03-12", 0},
        {"booking date no date", 0, 5, "31/02/2025", "Type Correct Date", "12-Mar-2025", 101, "BookingDate",
         "2025-03-12", 0},
        {"booking date cleared", 0, 5, " ", "", "", 101, "BookingDate", "", 1},
        {"ND date not taken", 0, 1, "13/03/2025", "", "12-Mar-2025", 101, "NDDate", "2025-03-12", 0},
        {"From line 1 in upper case", 0, 6, "new road", "", "NEW ROAD", 101, "FromAddr1", "NEW ROAD", 1},
        {"From line 1 blank", 0, 6, " ", "", "RAVI KUMAR", 101, "FromAddr1", "RAVI KUMAR", 0},
        {"To line 1 blank", 0, 10, " ", "", "", 101, "ToAddr1", "", 0},
        {"From line 2 blank", 0, 7, " ", "", "", 101, "FromAddr2", "", 0},
        {"To line 3", 0, 12, "gate 2", "", "GATE 2", 101, "ToAddr3", "GATE 2", 1},
        {"reason unknown", 0, 14, "qq", "Type Correct Reason Code", "", 101, "ReasonCode", "", 0},
        {"reason known", 0, 14, "ar", "", "AR", 101, "ReasonCode", "AR", 1},
        {"forward destination blank in a return", 0, 15, " ", "", "", 101, "FDestination", "", 0},
        {"forward destination blank in a misroute", 0, 15, " ", "", "MADURAI", 201, "FDestination", "MADURAI", 0,
         "mnu_Misroute"},
        {"forward destination in a misroute", 0, 15, "abhapur", "", "ABHAPUR", 201, "FDestination", "ABHAPUR", 0,
         "mnu_Misroute"},
        {"remarks 2 in upper case", 0, 17, "called", "", "CALLED", 101, "Remarks2", "CALLED", 1},
    };
    for (const CellEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The edits change stored rows, including the references by which later cases look them
        // up, so the rows are written afresh for each case. The return of the 13th and the normal
        // action are not needed, as neither appears in the lists edited here.
        Month("DELETE FROM tab_NonDelivery");
        Action(101, "2025-03-12", 123456, "CHENNAI", "RAVI KUMAR", "Return");
        Action(102, "2025-03-12", 123457, "MADURAI", "RAJ TRADERS", "Return");
        Action(103, "2025-03-12", 123456, "MADURAI", "50 PERCENT", "Return");
        Action(201, "2025-03-12", 300000, "CHENNAI", "MISROUTED", "Misroute");
        driver.clock().setNow(std::chrono::local_days{kWednesday} + std::chrono::hours{10});
        // Cases without a menu item of their own run on the return screen; the forward destination
        // of a misroute needs the misroute screen.
        Open(c.menu ? c.menu : "MNU_RETURN_ENTRY", [&](frmNonDel& f) {
            EditOn(kWednesday);
            ExpectCellEdit(f, c);
        });
    }
}

TEST_F(FindFrame, AnActionChangedOnAnotherPcMeanwhileIsNotOverwritten) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EditOn(kWednesday);
        // The grid was filled before this update and still holds reference 101 in row 0. The edit
        // is thus aimed at an action that no longer exists under that number.
        Month("UPDATE tab_NonDelivery SET ReferenceNo = 901 WHERE ReferenceNo = 101");
        driver.clickCell("Dbg1", 0, 6);
        driver.answerDefault();
        driver.type("new road");
        driver.press(Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{common::kLineChangedMessage});
        // Nothing may be written, neither to the renumbered action nor to another one.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE FromAddr1 = 'NEW ROAD'"), 0);
        // The list is read again: the action under its new number, as stored.
        EXPECT_EQ(f.Dbg1.cellText(2, 0), "901");
        // Under its new number the action sorts behind 102 and 103, which puts it in row 2, still
        // with its old sender.
        EXPECT_EQ(f.Dbg1.cellText(2, 6), "RAVI KUMAR");
    });
}

TEST_F(FindFrame, TheGridFiltersKeysByColumnAndEscLeavesIt) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EditOn(kWednesday);
        driver.clickCell("Dbg1", 0, 2);
        EXPECT_TRUE(f.lblEsc.visible());
        // The consignment column drops the letter as it is typed, so "12a3" becomes 123. Esc then
        // leaves the cell, and the check on the table shows that this text was not stored.
        driver.type("12a3");
        EXPECT_EQ(f.Dbg1.editText(), "123");
        driver.press(Escape);
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 123"), 0);
        driver.clickCell("Dbg1", 0, 1);
        EXPECT_TRUE(f.lblDateChange.visible());
        // The hint about changing the date belongs to column 1 and must go when another column is
        // entered.
        driver.clickCell("Dbg1", 0, 17);
        EXPECT_FALSE(f.lblDateChange.visible());
        driver.type("ab");
        // The text stays as typed while the cell is being edited. Remarks turn to upper case when
        // they are stored, as the case with "called" shows.
        EXPECT_EQ(f.Dbg1.editText(), "ab");
        driver.press(Escape);
        EXPECT_FALSE(f.lblEsc.visible());
        EXPECT_EQ(Focused(), "dtpfraDate");
    });
}

TEST_F(FindFrame, TheLetterScreenFindsMisroutesAndDatesAChangeByThePcClock) {
    // The odd minute makes the modification time recognisable: 9:41 must come back from the table
    // below, which ties it to the clock set here.
    driver.clock().setNow(std::chrono::local_days{kWednesday} + std::chrono::hours{9} + std::chrono::minutes{41});
    Open(
        "mnu_Misroute_P",
        [&](frmNonDel& f) {
            EditOn(kWednesday);
            EXPECT_EQ(Shown(f), Refs{"201"});
            EXPECT_EQ(f.Dbg1.column(15).caption, "F.Destination");
            driver.clickCell("Dbg1", 0, 1);
            driver.press(ui::key::F2);
            driver.setDate("dtpChangeDate", std::chrono::local_seconds{std::chrono::local_days{kThursday}});
            driver.press(Return);
            driver.click("cmdDateOk");
            // 201 was the single misroute of the 12th, so the list is empty once it has moved.
            EXPECT_TRUE(Shown(f).empty());
        },
        "frmNonDelPrint");
    db::Recordset moved = gMainConnection->query("SELECT NDDate, ModiDate FROM tab_NonDelivery WHERE ReferenceNo = 201");
    EXPECT_EQ(moved["NDDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 3, 13));
    EXPECT_EQ(moved["ModiDate"].asDateTime(), db::DateTime::dateTime(2025, 3, 12, 9, 41, 0));
}

// Adds a misroute with the same consignment number, origin and day as return 101. The two differ
// in reference and status, so a deletion that went by consignment alone would take both.
class TwoActionsOfAConsignment : public FindFrame {
public:
    TwoActionsOfAConsignment() { Action(202, "2025-03-12", 123456, "CHENNAI", "SAME ONE", "Misroute"); }

    // F5 on the first row of the day's returns, answered `answer`.
    void DeleteFirstReturn(ui::MsgResult answer, bool failing = false) {
        Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
            EditOn(kWednesday);
            PressF5On(0, answer, failing);
            ASSERT_FALSE(driver.messages().empty());
            // The question is looked up as the first message, because a failing deletion may put
            // another one behind it.
            EXPECT_EQ(driver.messages().front().box.prompt, "Are You Sure To Delete?");
            EXPECT_EQ(driver.messages().front().box.title, "Deletion Operation");
            EXPECT_EQ(Focused(), "Dbg1");
            // The list is copied while the form is open, so that tests can compare it after the
            // screen has closed.
            shown = Shown(f);
        });
    }
    // Reads the first line found for the consignment without testing for an empty result, so a run
    // sheet line for 123456 must exist.
    std::string RunsheetReason() {
        return gMainConnection->query("SELECT ReasonCode FROM RunsheetDetails WHERE ConsignmentNo = 123456")
            .field(0)
            .asText();
    }
    std::vector<std::string> shown;
};

TEST_F(TwoActionsOfAConsignment, F5DeletesOnlyTheActionOfTheRow) {
    DeleteFirstReturn(ui::MsgResult::Yes);
    EXPECT_EQ(shown, (Refs{"102", "103"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 101"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 202"), 1);
    // The reason becomes a single blank, not an empty text, even though misroute 202 of the same
    // consignment remains.
    EXPECT_EQ(RunsheetReason(), " ");
    db::Recordset log = gMainConnection->query("SELECT Origin, ConsignmentNo, Remarks, EntryType FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["Origin"].asText(), "MAA");
    EXPECT_EQ(log["Remarks"].asText(), "Reference No 101");
    EXPECT_EQ(log["EntryType"].asText(), "Non Delivery - Return");
}

TEST_F(TwoActionsOfAConsignment, F5AnsweredNoOrAFailingLogLeavesEverything) {
    DeleteFirstReturn(ui::MsgResult::No);
    // The seven are the six actions of FindFrame and the misroute 202. The No leaves them
    // untouched, so the second half starts from the same rows.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), 7);

    Month("ALTER TABLE tab_Deleted RENAME TO tab_Deleted_Kept");
    // A view takes the name of the log table. It can still be read, but a DISTINCT view takes no
    // inserts, so writing the log row fails after the Yes.
    Month("CREATE VIEW tab_Deleted AS SELECT DISTINCT * FROM tab_Deleted_Kept");
    DeleteFirstReturn(ui::MsgResult::Yes, true);
    // The log row and the deletion stand or fall together: with the log failing, the action is
    // still listed and stored, and the run sheet line keeps its reason DL.
    EXPECT_EQ(shown, (Refs{"101", "102", "103"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 101"), 1);
    EXPECT_EQ(RunsheetReason(), "DL");
}

TEST_F(FindFrame, F5OnAnActionGoneMeanwhileWritesNoLogRow) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EditOn(kWednesday);
        Month("DELETE FROM tab_NonDelivery WHERE ReferenceNo = 101");
        // The flag is set because a second message, that the consignment was not found, follows
        // the Yes.
        PressF5On(0, ui::MsgResult::Yes, true);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure To Delete?", "Consign No. Not Found"}));
        EXPECT_EQ(driver.messages().back().box.title, "Consignment No. Delete");
        // The list has been read again: the vanished 101 is gone from it, and the focus is still
        // in the grid for the next row.
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        EXPECT_EQ(Focused(), "Dbg1");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 0);
    // The reason on the run sheet is left alone as well, since this call deleted no action.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ReasonCode = 'DL'"), 1);
}

TEST_F(FindFrame, F2OnTheNDDateMovesTheActionToAnotherDate) {
    Open("MNU_RETURN_ENTRY", [&](frmNonDel& f) {
        EditOn(kWednesday);
        driver.clickCell("Dbg1", 0, 1);
        driver.press(ui::key::F2);
        EXPECT_TRUE(f.fraDateChange.visible());
        EXPECT_FALSE(f.cmdDateOk.enabled());
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_EQ(Focused(), "dtpChangeDate");

        // At the main office only a date of the open monthly database (January 2025).
        gMainOffice = true;
        // 13 March is outside the open January. Enter still enables OK, so the month is not
        // checked until OK is clicked.
        driver.setDate("dtpChangeDate", std::chrono::local_seconds{std::chrono::local_days{kThursday}});
        driver.press(Return);
        EXPECT_TRUE(f.cmdDateOk.enabled());
        driver.answerDefault();
        driver.click("cmdDateOk");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Select Correct Month / Year"});
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Mar-2025");
        EXPECT_FALSE(f.cmdDateOk.enabled());
        // The one action of the 13th is 104 from the fixture. A count of 2 would mean that 101 had
        // moved in spite of the refusal.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ?", {db::DateTime::date(2025, 3, 13)}),
                  1);

        // Without the main office's rule the same date is accepted, which shows that the refusal
        // above came from the flag and not from the date.
        gMainOffice = false;
        driver.setDate("dtpChangeDate", std::chrono::local_seconds{std::chrono::local_days{kThursday}});
        driver.press(Return);
        driver.click("cmdDateOk");
        EXPECT_FALSE(f.fraDateChange.visible());
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        // The cursor returns to the ND date column, so the next row's date can be changed with F2
        // right away.
        EXPECT_EQ(f.Dbg1.col(), 1);
        EXPECT_EQ(Focused(), "Dbg1");
    });
    db::Recordset moved = gMainConnection->query("SELECT NDDate, ModiUser FROM tab_NonDelivery WHERE ReferenceNo = 101");
    EXPECT_EQ(moved["NDDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 3, 13));
    EXPECT_EQ(moved["ModiUser"].asText(), "OPER1");
}

} // namespace
} // namespace despatchly::testing
