// The bulk reminder entry's register frame, opened by Edit or by F2 from the
// entry: the reminder rows it opens on, each search as the operator runs it
// (never a misroute), the grid's cell checks, F5 and the date change.

#include "find_frame_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "nondelivery/reference_number.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using nondelivery::frmNonDelRemainder;
using ui::key::Escape;
using ui::key::Return;

// January 2025, the station's working month.
constexpr year_month_day kSunday{year{2025}, January, day{12}};
// The next date with rows: 104 has the status Remainder and 105 the status Normal, so a list of
// reminders and a list of the whole date give different results here.
constexpr year_month_day kMonday{year{2025}, January, day{13}};
// No row is stored under this date, so it serves both as the clock's today and as the date whose
// search finds nothing.
constexpr year_month_day kToday{year{2025}, January, day{20}};

// Seeds one month that the tests share as a pattern. Sunday holds 101, 102 and 103 plus the
// misroute 201, so grid rows 0, 1 and 2 are references 101, 102 and 103 once that date is
// searched. Changing a seeded row shifts the row numbers and expected lists throughout.
class RemainderFindFrame : public FindFrameStation {
public:
    RemainderFindFrame() {
        gMainOffice = true;
        // The fixed clock decides two expectations: the date box opens on 20-Jan-2025, and the
        // date change is checked against 20 January 2025, 10:00:00.
        driver.clock().setNow(local_days{kToday} + hours{10});
        Action(101, "2025-01-12", 123456, "CHENNAI", "MO", "RAVI KUMAR", "Remainder", 1);
        Action(102, "2025-01-12", 123457, "MADURAI", "CBE", "RAJ TRADERS", "Remainder", 2);
        Action(103, "2025-01-12", 123456, "MADURAI", "MO", "50% OFF", "Return", 4);
        Action(201, "2025-01-12", 300000, "DELHI", "MO", "MISROUTED", "Misroute", 0);
        Action(104, "2025-01-13", 200000, "CHENNAI", "MO", "RAVI", "Remainder", 1);
        Action(105, "2025-01-13", 200001, "CHENNAI", "MO", "RANI", "Normal", 0);
        // This run sheet line carries the date and number of reference 101. The F5 test expects
        // its reason code to be emptied when that reminder is deleted.
        Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
              "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, 5003, 1, 'MAA', 123456, 'N', 'DL', 1)",
              {db::DateTime::date(2025, 1, 12)});
    }

    // Stores one row of tab_NonDelivery. The origin goes into the Destination column, which is why
    // the frame's Origin search and the grid's Destination column work on the same value. The
    // remainder number is independent of the status: 103 is a Return with number 4.
    void Action(long long ref, const char* day, long long consignNo, const char* origin, const char* branch,
                const char* from, const char* status, int remainderNo) {
        // The parsed date is dereferenced unchecked, so day must be a well-formed date such as
        // 2025-01-12. It fills both NDDate and BookingDate, and the cell edit test relies on that
        // when it puts BookingDate back from NDDate.
        const auto date = *db::DateTime::parse(day);
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, Status, RemainderNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {ref, date, consignNo, origin, branch, date, from, status, remainderNo});
    }

    // The script receives the opened form, so checks on controls belong inside it, while checks on
    // stored rows can follow the call.
    void OpenEntry(const std::function<void(frmNonDelRemainder&)>& script) {
        OpenScreen<frmNonDelRemainder>("mnuNonDelRem", "frmNonDelRemainder", script);
    }
};

// Edit lists by status and not by date: 101, 102 and 104 are the Remainder rows of two dates,
// although the date box already shows the 20th. 103, 105 and 201 stay out because of their status.
TEST_F(RemainderFindFrame, EditListsEveryReminderRowUnderTheScreensCaptions) {
    OpenEntry([&](frmNonDelRemainder& f) {
        driver.click("cmdEdit");
        EXPECT_TRUE(f.fraEdit.visible());
        EXPECT_TRUE(f.Dbg1.visible());
        EXPECT_EQ(Shown(f), (Refs{"101", "102", "104"}));
        EXPECT_EQ(f.dtpfraDate.text(), "20-Jan-2025");
        EXPECT_EQ(Focused(), "dtpfraDate");
        EXPECT_TRUE(f.lblDelete.visible());
        EXPECT_EQ(f.txtRNo.text(), "0");
        EXPECT_EQ(f.lblfraDate.caption(), "NDDate");
        EXPECT_EQ(f.lblfraDest.caption(), "Origin");
        EXPECT_EQ(f.lblfraBCode.caption(), "Branch Code");
        ASSERT_EQ(f.Dbg1.columnCount(), 18);
        const std::pair<int, const char*> captions[] = {{0, "Reference No"}, {1, "NonDel Date"}, {3, "Destination"},
                                                         {14, "Reason Code"},  {15, "R.No"},        {17, "Remarks2"}};
        for (const auto& [col, caption] : captions) EXPECT_EQ(f.Dbg1.column(col).caption, caption) << col;
        EXPECT_EQ(f.Dbg1.column(15).width, 700);
        // Grid rows and columns count from 0, so row 1 is reference 102, stored with remainder
        // number 2.
        EXPECT_EQ(f.Dbg1.cellText(1, 15), "2");
        EXPECT_EQ(f.Dbg1.cellText(0, 1), "12-Jan-2025");

        ExpectEscClosesToExit(f);
    });
}

// Both entry fields must lead to the same frame. It first lists 104, Monday's one Remainder row,
// and the date search then adds 105. The MAA typed before F2 must still be there after Esc.
TEST_F(RemainderFindFrame, F2FromTheEntryListsItsDateAndEscReturnsToTheConsignment) {
    for (const char* field : {"txtConsign", "txtDestCode"}) {
        SCOPED_TRACE(field);
        OpenEntry([&](frmNonDelRemainder& f) {
            StartEntry(kMonday);
            driver.press(Return);
            driver.press(Return);
            driver.type("MAA");
            // The date's search lists every status but a misroute.
            ExpectF2FromEntry(f, field, {"104"}, "13-Jan-2025", {"104", "105"}, "MAA");
        });
    }
}

TEST_F(RemainderFindFrame, EachSearchNarrowsTheRowsOfTheDateAndNeverShowsAMisroute) {
    // An empty Enter passes a search field without narrowing the rows. Two of them go past the
    // number and the origin to the branch, and a third reaches the From address. The comma
    // operator keeps the steps in order.
    const auto toBranch = [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("")(s); };
    const auto toFrom = [&](FindFrameStation& s) { toBranch(s), TypeEnter("")(s); };
    // Each case gives its keys, the references left, the message and the control with the focus. A
    // number or origin that finds nothing leaves the date's rows and the focus as they were, with
    // no message: 300000 belongs to the misroute 201, so 101, 102 and 103 remain. A date or From
    // address without a match empties the grid and says Record Not Found.
    const std::vector<SearchCase> cases = {
        {"date", [](FindFrameStation&) {}, {"101", "102", "103"}, "", "txtfraCNo"},
        {"date without rows", [](FindFrameStation& s) { s.EditOn(kToday); }, {}, "Record Not Found", "dtpfraDate"},
        {"number with rows", TypeEnter("123456"), {"101", "103"}, "", "cboDest"},
        {"number without rows", TypeEnter("300000"), {"101", "102", "103"}, "", "txtfraCNo"},
        {"origin with a number", [&](FindFrameStation& s) { TypeEnter("123456")(s), TypeEnter("madurai")(s); },
         {"103"}, "", "Dbg1"},
        {"origin without a number", [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("madurai")(s); },
         {"102", "103"}, "", "cboBCode"},
        {"origin of a misroute only", [&](FindFrameStation& s) { TypeEnter("")(s), TypeEnter("delhi")(s); },
         {"101", "102", "103"}, "", "cboDest"},
        {"branch", [&](FindFrameStation& s) { toBranch(s), TypeEnter("cbe")(s); }, {"102"}, "", "txtfraFAdd"},
        {"From address, first key", [&](FindFrameStation& s) { toFrom(s), s.driver.type("r"); }, {"101", "102"}, "",
         "txtfraFAdd"},
        {"From address, second key", [&](FindFrameStation& s) { toFrom(s), s.driver.type("ra"); }, {"101", "102"},
         "", "txtfraFAdd"},
        {"From address, third key", [&](FindFrameStation& s) { toFrom(s), s.driver.type("rav"); }, {"101"}, "",
         "txtfraFAdd"},
        {"From address with a %", [&](FindFrameStation& s) { toFrom(s), s.driver.type("50%"); }, {"103"}, "",
         "txtfraFAdd"},
        {"From address of the misroute", [&](FindFrameStation& s) { toFrom(s), s.driver.type("m"); }, {},
         "Record Not Found", "txtfraFAdd"},
    };
    // Each case opens its own screen, so text typed into one search can't narrow the next.
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEntry([&](frmNonDelRemainder& f) { ExpectSearch(f, kSunday, c); });
    }
}

TEST_F(RemainderFindFrame, EachCellEditIsCheckedAndStored) {
    // Row and column come first, then the typed text, the message, the text shown, and the stored
    // value by reference; the last number is the row the cursor ends on. A number is taken when
    // date, origin and number all match: 103 can't become 123457 because 102 has it from MADURAI
    // that day, and 101 can't move to MADURAI because 103 has 123456 there. Booking dates read day
    // first, so 01/02/2025 is 1 February.
    const std::vector<CellEditCase> cases = {
        {"reference taken", 1, 0, "101", "Reference No : 101  Already Exist.", "102", 102, "ReferenceNo", "102", 1},
        {"reference new, on the last row: the cursor wraps", 2, 0, "555", "", "555", 555, "ConsignNo", "123456", 0},
        {"date cell cancelled", 0, 1, "13", "", "12-Jan-2025", 101, "NDDate", "2025-01-12", 0},
        {"consignment of the date and origin", 2, 2, "123457", "Consignment No : 123457  Already Exist.", "123456",
         103, "ConsignNo", "123456", 2},
        {"destination taken", 0, 3, "madurai", "Destination : MADURAI  Already Exist.", "CHENNAI", 101, "Destination",
         "CHENNAI", 0},
        {"destination unknown", 0, 3, "nowhere", "", "CHENNAI", 101, "Destination", "CHENNAI", 1},
        {"branch unknown", 0, 4, "zz", "Type Correct Branch Code", "MO", 101, "BranchCode", "MO", 0},
        {"booking date of a later year", 0, 5, "01/02/2027", "Type Correct Date", "12-Jan-2025", 101, "BookingDate",
         "2025-01-12", 0},
        {"booking date", 0, 5, "01/02/2025", "", "01-Feb-2025", 101, "BookingDate", "2025-02-01", 1},
        {"From address in upper case", 0, 6, "ravi k", "", "RAVI K", 101, "FromAddr1", "RAVI K", 1},
        {"reason unknown", 0, 14, "qq", "Type Correct Reason Code", "", 101, "ReasonCode", "", 0},
        {"reason known", 0, 14, "ar", "", "AR", 101, "ReasonCode", "AR", 1},
        {"reminder number 4", 1, 15, "4", "Enter Valid Remainder No", "2", 102, "RemainderNo", "2", 1},
        {"reminder number 0", 1, 15, "0", "", "0", 102, "RemainderNo", "0", 2},
        {"reminder number 3", 1, 15, "3", "", "3", 102, "RemainderNo", "3", 2},
        {"remarks in upper case", 0, 17, "called", "", "CALLED", 101, "Remarks2", "CALLED", 1},
    };
    for (const CellEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEntry([&](frmNonDelRemainder& f) {
            EditOn(kSunday);
            ExpectCellEdit(f, c);
        });
        // Accepted edits stay in the month after the screen closes. These updates restore the
        // seeded values, so row 2 is reference 103 again and the next case starts from known
        // cells; after a refused edit they change nothing.
        Month("UPDATE tab_NonDelivery SET ReferenceNo = 103 WHERE ReferenceNo = 555");
        Month("UPDATE tab_NonDelivery SET RemainderNo = 2 WHERE ReferenceNo = 102");
        Month("UPDATE tab_NonDelivery SET BookingDate = NDDate, ReasonCode = NULL, Remarks2 = NULL, "
              "FromAddr1 = 'RAVI KUMAR' WHERE ReferenceNo = 101");
    }
}

// A reference or consignment typed into the grid past what its 64-bit
// column keeps is refused in the grid's words with the column's largest, the
// cell given back and the row left as stored; the largest it keeps is taken.
TEST_F(RemainderFindFrame, ANumberCellBeyondItsColumnIsRefused) {
    // The largest signed 64-bit value, 2^63 - 1. The first case types one more than this, which
    // still has 19 digits, so a check on length alone would let it through. The remainder number
    // keeps its own range message even for 20 digits.
    constexpr long long kLargest = 9223372036854775807;
    const std::vector<CellEditCase> cases = {
        {"reference of 19 digits", 0, 0, "9223372036854775808",
         "Reference No is too large: enter at most 9223372036854775807", "101", 101, "ReferenceNo", "101", 0},
        {"reference of 20 digits", 0, 0, "99999999999999999999",
         "Reference No is too large: enter at most 9223372036854775807", "101", 101, "ReferenceNo", "101", 0},
        {"consignment of 20 digits", 0, 2, "99999999999999999999",
         "Consignment No is too large: enter at most 9223372036854775807", "123456", 101, "ConsignNo", "123456", 0},
        {"reminder number of 20 digits", 1, 15, "99999999999999999999", "Enter Valid Remainder No", "2", 102,
         "RemainderNo", "2", 1},
        {"the largest reference, on the last row", 2, 0, "9223372036854775807", "", "9223372036854775807", kLargest,
         "ReferenceNo", "9223372036854775807", 0},
    };
    // Counted before the first case, so that a refused or accepted number can be shown to neither
    // add nor lose a row.
    const long long actions = Count("SELECT COUNT(*) FROM tab_NonDelivery");
    for (const CellEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEntry([&](frmNonDelRemainder& f) {
            EditOn(kSunday);
            ExpectCellEdit(f, c);
        });
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery"), actions);
        // Gives the last row its reference 103 back after the one accepted case; for the refused
        // cases no row matches.
        Month("UPDATE tab_NonDelivery SET ReferenceNo = 103 WHERE ReferenceNo = ?", {kLargest});
    }
}

// The hand-typed 100236 is stored in January, while the numbers are drawn after the main
// connection has moved to February. The draws must therefore respect a reference that the new
// month's own rows don't hold.
TEST_F(RemainderFindFrame, AReferenceTypedIntoTheGridIsNeverDrawnInALaterMonth) {
    OpenEntry([&](frmNonDelRemainder& f) {
        EditOn(kSunday);
        ExpectCellEdit(f, {"typed by hand", 2, 0, "100236", "", "100236", 100236, "ReferenceNo", "100236", 0});
    });
    station.createMonth("ZNPFEB25");
    gMainConnection = station.openMonth("ZNPFEB25");
    // Each call draws a fresh number, so the order of these three lines matters: 100234 and 100235
    // come in turn, then 100236 is passed over and 100237 follows.
    EXPECT_EQ(nondelivery::GetReferenceNo(), "100234");
    EXPECT_EQ(nondelivery::GetReferenceNo(), "100235");
    EXPECT_EQ(nondelivery::GetReferenceNo(), "100237");
}

TEST_F(RemainderFindFrame, TheGridFiltersKeysByColumnAndShowsItsHints) {
    struct Case {
        int col;
        const char* typed;
        const char* shown;
    };
    // Number columns drop letters, so 12a3 becomes 123, and the booking date keeps digits and the
    // slash. The reason code and From address keep letters and turn them to upper case.
    for (const Case& c : {Case{2, "12a3", "123"}, Case{5, "01a/02", "01/02"}, Case{14, "dl", "DL"},
                          Case{15, "x3", "3"}, Case{6, "ravi", "RAVI"}}) {
        SCOPED_TRACE(c.col);
        OpenEntry([&](frmNonDelRemainder& f) {
            EditOn(kSunday);
            ExpectCellKeys(f, c.col, c.typed, c.shown);
        });
    }
}

// Reference 106 repeats 101's date, number, origin, branch and From address, and differs in
// reference, status and remainder number. A delete keyed on the consignment instead of the
// reference would take 106 too and fail here.
TEST_F(RemainderFindFrame, F5DeletesOnlyTheReminderOfTheRowWithItsLogRow) {
    Action(106, "2025-01-12", 123456, "CHENNAI", "MO", "RAVI KUMAR", "Return", 4);
    // Beside the deleted reminder's run sheet line: the consignment's line of
    // the next day, and the line of another origin with its number.
    Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, DeliveryStatus, "
          "ReasonCode, RunsheetPrintStatus) VALUES (?, 5003, 1, 'MAA', 123456, 'N', 'DL', 1), "
          "(?, 5003, 2, 'IXM', 123456, 'N', 'DL', 1)",
          {db::DateTime::date(2025, 1, 13), db::DateTime::date(2025, 1, 12)});
    OpenEntry([&](frmNonDelRemainder& f) {
        EditOn(kSunday);
        ASSERT_EQ(Shown(f), (Refs{"101", "102", "103", "106"}));
        PressF5On(0);
        EXPECT_EQ(Shown(f), (Refs{"102", "103", "106"}));

        // A row deleted meanwhile on another PC: told, nothing logged.
        Month("DELETE FROM tab_NonDelivery WHERE ReferenceNo = 102");
        // With 101 gone, row 0 is now 102, which the grid still shows although its stored row was
        // deleted just above. The question is asked first, the missing row is reported after the
        // Yes, and the list then drops 102.
        PressF5On(0, ui::MsgResult::Yes, true);
        EXPECT_EQ(driver.prompts(), (Refs{"Are You Sure To Delete?", "Consign No. Not Found"}));
        EXPECT_EQ(Shown(f), (Refs{"103", "106"}));
    });
    // The two rows went by different ways, 101 through F5 and 102 through the test's own DELETE,
    // so this count says nothing about the log; the single row in tab_Deleted does.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo IN (101, 102)"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 106"), 1);
    db::Recordset log = gMainConnection->query("SELECT ConsignmentNo, Remarks, EntryType FROM tab_Deleted");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 123456);
    EXPECT_EQ(log["Remarks"].asText(), "Reference No 101");
    EXPECT_EQ(log["EntryType"].asText(), "Non Delivery Entry");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
    // The date is part of the condition because the next day's line has the same run sheet and
    // serial number. The reminder's own line loses its reason code but keeps the status N.
    db::Recordset line = gMainConnection->query(
        "SELECT ReasonCode, DeliveryStatus FROM RunsheetDetails WHERE RunsheetNo = 5003 AND SerialNo = 1 "
        "AND RunsheetDate = ?",
        {db::DateTime::date(2025, 1, 12)});
    EXPECT_EQ(line["ReasonCode"].asText(), "");
    EXPECT_EQ(line["DeliveryStatus"].asText(), "N");
    // The two lines added by this test, one of another day and one of another origin, must both
    // keep DL.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 5003 AND ReasonCode = 'DL'"), 2);
}

// First a refused date, then an accepted one in the same open frame, which shows that a refusal
// leaves the change usable.
TEST_F(RemainderFindFrame, F2OnTheDateColumnMovesTheRowWithinTheWorkingMonth) {
    OpenEntry([&](frmNonDelRemainder& f) {
        EditOn(kSunday);
        driver.clickCell("Dbg1", 0, 1);
        EXPECT_TRUE(f.lblDateChange.visible());
        driver.press(ui::key::F2);
        EXPECT_TRUE(f.fraDateChange.visible());
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Jan-2025");
        // The 13th of April differs from the accepted date in its month alone, so the refusal
        // comes from the month and not from the day.
        driver.setDate("dtpChangeDate", local_seconds{local_days{year{2025} / April / day{13}}});
        driver.press(Return);
        // Earlier prompts are cleared and the default answer is set before the click, so the list
        // compared below holds just the refusal.
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdDateOk");
        EXPECT_EQ(driver.prompts(), Refs{"Select Correct Month / Year"});
        EXPECT_EQ(f.dtpChangeDate.text(), "12-Jan-2025");
        EXPECT_EQ(Focused(), "dtpChangeDate");

        driver.setDate("dtpChangeDate", local_seconds{local_days{kMonday}});
        driver.press(Return);
        driver.click("cmdDateOk");
        EXPECT_FALSE(f.fraDateChange.visible());
        // Reference 101 now belongs to Monday, so Sunday's list is left with 102 and 103.
        EXPECT_EQ(Shown(f), (Refs{"102", "103"}));
        EXPECT_EQ(Focused(), "Dbg1");
    });
    // Checks the stored row once the screen has closed: 101 carries the new date, together with
    // the time the test clock was set to.
    ExpectMoved(101, db::DateTime::date(2025, 1, 13), db::DateTime::dateTime(2025, 1, 20, 10, 0, 0));
}

} // namespace
} // namespace despatchly::testing
