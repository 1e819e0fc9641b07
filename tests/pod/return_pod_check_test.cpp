// The older return POD entry opened through its command on a scratch
// station: the header with its lists and run sheet checks, the scan with its
// refusals, the serials per run sheet, date and area, and the grid's edit and
// delete keys.

#include "return_pod_check_station.h"

#include "common/shared_state.h"
#include "pod/frm_return_pod_check.h"
#include "support/pc_processes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;
using Lines = std::vector<std::string>;

// Works in two halves: captions, grid and focus are read inside Run, where the screen reference is
// valid; the stored row and the run sheet status are then read from the database, so they show
// what was really written.
TEST_F(ReturnPodCheck, ScanStoresANumberedLineAndMarksItDelivered) {
    Run([&](pod::frmReturnPODCheck& screen) {
        EXPECT_EQ(screen.caption(), "Return POD Entry - Consign No. Check Runsheet.");
        // Before New the header boxes are locked. The date is checked again below, after the
        // header is done, because New opens it and passing it locks it again.
        EXPECT_FALSE(screen.txtBranchCode.enabled());
        EXPECT_FALSE(screen.dtpRtnDate.enabled());
        Header("345");
        EXPECT_EQ(TakePrompts(), Lines{});
        // The boxes end up showing names in place of what was typed: "B01" has become the branch
        // name and the first letters "NORTH" the full area name.
        EXPECT_EQ(screen.txtBranchCode.text(), "CENTRAL BRANCH");
        EXPECT_EQ(screen.txtAreaCode.text(), "NORTH ZONE");
        EXPECT_EQ(screen.lblPickCenter.caption(), "NORTH PICKUP");
        EXPECT_FALSE(screen.dtpRtnDate.enabled());
        EXPECT_FALSE(screen.cmdNew.enabled());
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        // Row 0 holds the headings, which is why GridRows starts at row 1 and why a grid row
        // number equals the serial of the line in it.
        EXPECT_EQ(screen.msgGrid.textMatrix(0, 1) + "|" + screen.msgGrid.textMatrix(0, 2) + "|" +
                      screen.msgGrid.textMatrix(0, 3),
                  "S.No|Origin|Consign.No");
        EXPECT_EQ(screen.msgGrid.colWidth(0), 0);

        // Typed in small letters on purpose: the first three characters become the origin in
        // capitals and the rest the number, so "abc101" shows as ABC and 101.
        Enter("abc101");
        Enter("ABC102");
        EXPECT_EQ(GridRows(screen), (Lines{"1 ABC 101", "2 ABC 102"}));
        // Five rows are the heading, the two lines and two blank rows. GridRows skips the blank
        // ones, and the later tests step onto one with Down.
        EXPECT_EQ(screen.msgGrid.rows(), 5);
        EXPECT_EQ(screen.msgGrid.topRow(), 2);
        EXPECT_EQ(screen.lblSerialNo.caption(), "2");
        EXPECT_EQ(screen.txtConsignmentNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    });
    db::Recordset line = gMainConnection->query(
        "SELECT ReturnDate, ManifestBy, DelyId, StaffName, RunAreaCode, TotalDocs, RunSheetNo, SerialNo, EntryTime, "
        "MachineId, CreateUser, CreateDate FROM ReturnPOD WHERE Origin = 'ABC' AND ConsignmentNo = 101");
    // Compared by day alone, so a time of day kept in the column would not matter here.
    EXPECT_EQ(line["ReturnDate"].asDateTime().dateOnly(), db::DateTime::date(2024, 3, 7));
    // The columns are joined into one text so that a single comparison shows every wrong value at
    // once; the order of the names in the loop must match the order in the expected text.
    std::string values;
    for (const char* column : {"ManifestBy", "DelyId", "StaffName", "RunAreaCode", "TotalDocs", "RunSheetNo",
                               "SerialNo", "EntryTime", "MachineId", "CreateUser"})
        values += line[column].asText() + "|";
    EXPECT_EQ(values, "OPER1|1|RAVI|AR1|5|345|1|09:05:07|COUNTER-2|OPER1|");
    EXPECT_FALSE(line["CreateDate"].isNull());
    // 101 was scanned and is marked, with its reason code. 103 was not and keeps its first status;
    // Status gives a null reason as an empty text, hence "N|".
    EXPECT_EQ(Status(101), "D|DE");
    EXPECT_EQ(Status(103), "N|");
}

// Each code scanned in turn on run sheet 345 of 7 March, area NORTH ZONE.
TEST_F(ReturnPodCheck, ScannedCodes) {
    // `prompts` are the message boxes raised, `status` is the text left in lblMessage, and
    // `stored` is the whole table after the case, not just what the case added.
    struct Case {
        const char* name;
        const char* typed;
        Lines prompts;
        const char* status;
        Lines stored;
    };
    // The order matters, since the cases share one header and one table: ABC101 and ABC201 must be
    // stored before the two "twice" cases can be refused. The first five codes are dropped without
    // a prompt or a status text. In the last, 0101 equals the stored 201's neighbour 101 by value,
    // yet the message quotes the digits as typed.
    const Case cases[] = {
        {"an empty box", "", {}, "", {}},
        {"digits without origin", "101", {}, "", {}},
        {"a number of zeros", "ABC000", {}, "", {}},
        {"a letter A to F in the number", "ABC1E1", {}, "", {}},
        {"another letter in the number", "ABC1Z1", {}, "", {}},
        {"on no run sheet", "XYZ999", {"This Consignment No. Not Found in Runsheet"}, "", {}},
        {"on a run sheet of another date", "ABC301", {"This Consignment No. Not Found in Runsheet"}, "", {}},
        {"on the header's run sheet", "ABC101", {}, "", {"1:1:ABC101"}},
        {"on another run sheet of the date", "ABC201", {}, "", {"1:1:ABC101", "1:2:ABC201"}},
        {"twice on the date", "ABC201", {}, "Cons. No : 201 Already Exists......!", {"1:1:ABC101", "1:2:ABC201"}},
        {"twice, the number with leading zeros", "ABC0101", {}, "Cons. No : 0101 Already Exists......!",
         {"1:1:ABC101", "1:2:ABC201"}},
    };
    Run([&](pod::frmReturnPODCheck& screen) {
        Header("345");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The answer has to be queued before Enter, because the box opens while that key is
            // being handled.
            if (!c.prompts.empty()) driver.answerDefault();
            Enter(c.typed);
            EXPECT_EQ(TakePrompts(), c.prompts);
            EXPECT_EQ(screen.lblMessage.caption(), c.status);
            EXPECT_EQ(Stored(), c.stored);
            // Refused or stored, a scan leaves the box empty and focused, so the next code can
            // follow without a key in between.
            EXPECT_EQ(screen.txtConsignmentNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        }
        // Under another area of the run sheet, and under another run sheet.
        Again("345", "NEAR");
        // The same consignment is refused under area NEAR and then under run sheet 346: one date
        // takes a consignment once, whatever run sheet or area the header names.
        Enter("ABC101");
        EXPECT_EQ(screen.lblMessage.caption(), "Cons. No : 101 Already Exists......!");
        Again("346");
        Enter("ABC101");
        EXPECT_EQ(screen.lblMessage.caption(), "Cons. No : 101 Already Exists......!");
        EXPECT_EQ(Stored(), (Lines{"1:1:ABC101", "1:2:ABC201"}));
        EXPECT_EQ(Status(101), "D|DE");
    });
}

// Fills two areas of one run sheet, then deletes in the middle, at the end and on a blank row of
// the first area. The steps build on one another, so a changed step shifts the rows and serials
// expected further down.
TEST_F(ReturnPodCheck, SerialsRunPerAreaAndADeleteClosesTheGap) {
    Run([&](pod::frmReturnPODCheck& screen) {
        Header("345");
        // With no lines in the grid F3 has nothing to go to and the focus stays in the scan box.
        driver.press(ui::key::F3);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        for (const char* code : {"ABC101", "ABC102", "ABC103", "ABC104"}) Enter(code);
        Again("345", "NEAR");
        Enter("ABC105");
        Enter("ABC106");
        // ABC105 and ABC106 get serials 1 and 2 although the first area already stands at 4, as
        // the count belongs to the area as well as the run sheet.
        EXPECT_EQ(screen.lblSerialNo.caption(), "2");
        Again("345");
        // Coming back to the first area loads its four stored lines again, without those of the
        // other area.
        EXPECT_EQ(GridRows(screen), (Lines{"1 ABC 101", "2 ABC 102", "3 ABC 103", "4 ABC 104"}));

        driver.press(ui::key::F3);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        // F3 lands on the last line, here row 4; the key sequences below are counted from there.
        EXPECT_EQ(screen.msgGrid.row(), 4);
        // The labels follow the focus: lblDelete shows while the grid is being worked, and
        // lblSelectGrid is hidden until Esc leads back to the scan.
        EXPECT_TRUE(screen.lblDelete.visible());
        EXPECT_FALSE(screen.lblSelectGrid.visible());
        // Two steps up from row 4 reach row 2, ABC102.
        Keys({ui::key::Up, ui::key::Up});
        // No leaves both the line and the grid focus alone, so the second F5 asks about the same
        // row without any move in between.
        driver.answer(ui::MsgResult::No);
        driver.press(ui::key::F5);
        EXPECT_EQ(TakePrompts(), Lines{"Do You Want to Delete this Record"});
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::F5);
        EXPECT_EQ(TakePrompts(), Lines{"Do You Want to Delete this Record"});
        // The lines after the gap move up by one: ABC103 goes from serial 3 to 2 and ABC104 from 4
        // to 3.
        EXPECT_EQ(GridRows(screen), (Lines{"1 ABC 101", "2 ABC 103", "3 ABC 104"}));
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        // The renumbering stays within the area: the lines of area 2 keep serials 1 and 2.
        EXPECT_EQ(Stored(), (Lines{"1:1:ABC101", "1:2:ABC103", "1:3:ABC104", "2:1:ABC105", "2:2:ABC106"}));
        // Deleting the return line does not take back the delivery mark its scan had set.
        EXPECT_EQ(Status(102), "D|DE");

        // The last line: nothing to renumber.
        driver.press(ui::key::F3);
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::F5);
        // Taken and dropped, so that the blank-row check further down finds its own prompt alone.
        TakePrompts();
        EXPECT_EQ(GridRows(screen), (Lines{"1 ABC 101", "2 ABC 103"}));

        // A blank row, then Esc back to the scan.
        driver.press(ui::key::F3);
        // One step below the last line is a blank row. F5 there deletes nothing, says so and hands
        // the focus back to the scan box.
        driver.press(ui::key::Down);
        driver.answerDefault();
        driver.press(ui::key::F5);
        EXPECT_EQ(TakePrompts(), Lines{"Select Data Item"});
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        driver.press(ui::key::F3);
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_TRUE(screen.lblSelectGrid.visible());
        EXPECT_FALSE(screen.lblEdit.visible());
        // A new line follows the highest serial left.
        Enter("ABC107");
        // With serials 1 and 2 left the new line gets 3; numbers freed by the deletes are used
        // again.
        EXPECT_EQ(screen.lblSerialNo.caption(), "3");
    });
    EXPECT_EQ(Stored(), (Lines{"1:1:ABC101", "1:2:ABC103", "1:3:ABC107", "2:1:ABC105", "2:2:ABC106"}));
}

TEST_F(ReturnPodCheck, AnEditReplacesTheLineUnderItsSerial) {
    Run([&](pod::frmReturnPODCheck& screen) {
        Header("345");
        for (const char* code : {"ABC101", "ABC102", "ABC103"}) Enter(code);
        // Changes the stored line behind the screen's back, so that saving it unchanged can be
        // seen to write the header's staff name and document count again.
        gMainConnection->execute("UPDATE ReturnPOD SET StaffName = 'OLD', TotalDocs = 1 WHERE ConsignmentNo = 102");

        struct Case {
            const char* name;
            // Keys pressed after F3, counted from the last line: with three lines one Up selects
            // row 2, two select row 1, and Down a blank row.
            std::initializer_list<int> toRow;
            const char* typed;
            const char* status;
            Lines stored;
        };
        // Runs in order on one table: the third case turns ABC101 into ABC108, and the fourth
        // expects to find it so. On the blank row the edit has no line to replace, and ABC109 is
        // not added as a new one either.
        const Case cases[] = {
            {"unchanged: the header's values again", {ui::key::Up}, "ABC102", "",
             {"1:1:ABC101", "1:2:ABC102", "1:3:ABC103"}},
            {"to a code already on the date", {ui::key::Up, ui::key::Up}, "ABC103",
             "Cons. No : 103 Already Exists......!", {"1:1:ABC101", "1:2:ABC102", "1:3:ABC103"}},
            {"to another code", {ui::key::Up, ui::key::Up}, "ABC108", "", {"1:1:ABC108", "1:2:ABC102", "1:3:ABC103"}},
            {"on a blank row", {ui::key::Down}, "ABC109", "", {"1:1:ABC108", "1:2:ABC102", "1:3:ABC103"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            driver.press(ui::key::F3);
            Keys(c.toRow);
            // F2 arms the edit and moves to the scan box; the next Enter then replaces the chosen
            // line under its serial where it would otherwise add one.
            driver.press(ui::key::F2);
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            if (std::string(c.name).starts_with("unchanged")) {
                // The line comes back as one code, origin and number joined, ready to be entered
                // again as it stands.
                EXPECT_EQ(screen.txtConsignmentNo.text(), "ABC102");
            }
            Enter(c.typed);
            EXPECT_EQ(screen.lblMessage.caption(), c.status);
            EXPECT_EQ(Stored(), c.stored);
        }
        // All three lines carry the header's values, so the planted 'OLD' and 1 were overwritten
        // by the unchanged save.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ReturnPOD WHERE StaffName = 'RAVI' AND TotalDocs = 5"), 3);
        // The edit marks nothing; the replaced line stays delivered.
        EXPECT_EQ(Status(108), "N|");
        EXPECT_EQ(Status(101), "D|DE");

        // After an edit, and after an armed edit dropped by F1 or Esc, a
        // scan adds a line.
        Enter("ABC109");
        driver.press(ui::key::F3);
        driver.press(ui::key::F2);
        Again("345");
        Enter("ABC110");
        driver.press(ui::key::F3);
        driver.press(ui::key::F2);
        // Esc leaves the header as well, so Header clicks New this time, while Again goes without
        // that click after F1.
        driver.press(ui::key::Escape);
        Header("345");
        Enter("ABC104");
        EXPECT_EQ(GridRows(screen), (Lines{"1 ABC 108", "2 ABC 102", "3 ABC 103", "4 ABC 109", "5 ABC 110",
                                           "6 ABC 104"}));
    });
}

// The run sheet number's look-up and reuse test, each on a fresh header.
TEST_F(ReturnPodCheck, RunsheetNumbers) {
    // Run sheet 350 is used on 6 March, the day before the header's date. 345 is used on the
    // header's date under areas 1 and 2, so the grid of area 1 must show ABC101 and leave out
    // ABC102.
    gMainConnection->execute(
        "INSERT INTO ReturnPOD (ReturnDate, DelyId, RunSheetNo, Origin, ConsignmentNo, SerialNo) VALUES "
        "(?, 1, 350, 'ABC', 301, 1), (?, 1, 345, 'ABC', 101, 1), (?, 2, 345, 'ABC', 102, 1)",
        {db::DateTime::date(2024, 3, 6), db::DateTime::date(2024, 3, 7), db::DateTime::date(2024, 3, 7)});
    // `box` is the text left in txtRunSheetNo, and `focus` tells the outcome: the scan box if the
    // number was taken, the run sheet box if it was held back.
    struct Case {
        const char* name;
        const char* typed;
        Lines prompts;
        const char* focus;
        const char* box;
        const char* pickCenter;
        Lines grid;
    };
    // Zero and an empty box are held without a prompt and keep their text, while the two refusals
    // with a prompt empty the box. A number with no header, 999, is still taken, only without a
    // pick-up name. 2147483647 is the largest signed 32-bit integer.
    const Case cases[] = {
        {"zero", "0", {}, "txtRunSheetNo", "0", "", {}},
        {"empty", "", {}, "txtRunSheetNo", "", "", {}},
        {"used on another date", "350", {"RunSheet No Already Exist On : 06-Mar-24"}, "txtRunSheetNo", "", "", {}},
        {"past what a run sheet number keeps", "9999999999", {"RunSheet No is too large: enter at most 2147483647"},
         "txtRunSheetNo", "", "", {}},
        {"lines only on this date", "345", {}, "txtConsignmentNo", "345", "NORTH PICKUP", {"1 ABC 101"}},
        {"a header whose area has no name", "346", {}, "txtConsignmentNo", "346", "", {}},
        {"no header", "999", {}, "txtConsignmentNo", "999", "", {}},
        {"letters dropped", "3x4y5", {}, "txtConsignmentNo", "345", "NORTH PICKUP", {"1 ABC 101"}},
    };
    Run([&](pod::frmReturnPODCheck& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (!c.prompts.empty()) driver.answerDefault();
            Header(c.typed);
            EXPECT_EQ(TakePrompts(), c.prompts);
            EXPECT_EQ(driver.focusedName(), c.focus);
            EXPECT_EQ(screen.txtRunSheetNo.text(), c.box);
            EXPECT_EQ(screen.lblPickCenter.caption(), c.pickCenter);
            EXPECT_EQ(GridRows(screen), c.grid);
            // Esc has to lead back to New from either box, as the next case's Header begins by
            // clicking it.
            driver.press(ui::key::Escape);
            EXPECT_EQ(driver.focusedName(), "cmdNew");
        }
        // The run area code goes with the label: a line under run sheet 346
        // takes none.
        Header("346");
        Enter("ABC201");
    });
    // The area code is stored as an empty text: a null would not match this comparison.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReturnPOD WHERE ConsignmentNo = 201 AND RunAreaCode = ''"), 1);
}

// Goes through the header three times: an unknown branch, an unknown area, and a full pass with
// empty and mixed input on the way.
TEST_F(ReturnPodCheck, HeaderRefusalsAndKeys) {
    Run([&](pod::frmReturnPODCheck& screen) {
        driver.click("cmdNew");
        Enter();
        driver.answerDefault();
        Enter("ZZ");
        // Looks at the recorded box itself for its title, since TakePrompts gives the texts alone.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(TakePrompts(), Lines{"Branch Codes Not Exist.......!"});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.txtBranchCode.enabled());

        driver.click("cmdNew");
        Enter();
        // Two branches begin with "B0", so the list offers both and the next Enter picks from it.
        Enter("B0");
        EXPECT_EQ(screen.lstBranchCode.listCount(), 2);
        Enter();
        EXPECT_EQ(screen.txtManifestBy.text(), "OPER1 ");
        // Clears the user name offered there; an empty "Manifest By" is not passed and holds the
        // focus.
        screen.txtManifestBy.setText({});
        Enter();
        EXPECT_EQ(driver.focusedName(), "txtManifestBy");
        // The quote is dropped and the letters raised, so "o'neil" stays as ONEIL.
        Enter("o'neil");
        EXPECT_EQ(screen.txtManifestBy.text(), "ONEIL");
        Enter("ravi");
        // An area that matches nothing ends the header and goes back to New as the unknown branch
        // did, but without a prompt.
        Enter("Q");
        EXPECT_EQ(TakePrompts(), Lines{});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(screen.txtAreaCode.enabled());

        driver.click("cmdNew");
        Enter();
        Enter("B01");
        Enter();
        Enter();
        Enter("RAVI");
        // Enter in the empty area box lists both areas, and the next Enter picks one and moves on
        // to the document count.
        Enter();
        EXPECT_EQ(screen.lstAreaCode.listCount(), 2);
        Enter();
        // The letter is dropped and the remaining 0 is not accepted as a count, so the focus
        // stays. "b2" then adds its 2 behind that 0, giving "02", which passes.
        Enter("a0");
        EXPECT_EQ(driver.focusedName(), "txtTotalDocs");
        Enter("b2");
        EXPECT_EQ(screen.txtTotalDocs.text(), "02");
        EXPECT_EQ(driver.focusedName(), "txtRunSheetNo");
    });
}

// At the main office Enter holds a return date outside the working month on
// today's day in that month, brought into the month where it is shorter.
TEST_F(ReturnPodCheck, MainOfficeHoldsTheReturnDateInTheWorkingMonth) {
    struct Case {
        year_month_day today;
        const char* month;
        const char* held;
    };
    // The working month is read from the end of the database name. Today's day is kept if the
    // month has it, as 7 March gives 7 February; otherwise the month's last day is used: 31 May
    // gives 30 April, and 30 March gives 29 February in the leap year 2024 but 28 in 2023.
    const Case cases[] = {
        {year{2024} / 3 / 7, "ZNPFEB24", "07-Feb-2024"},
        {year{2024} / 5 / 31, "ZNPAPR24", "30-Apr-2024"},
        {year{2024} / 3 / 30, "ZNPFEB24", "29-Feb-2024"},
        {year{2023} / 3 / 30, "ZNPFEB23", "28-Feb-2023"},
    };
    gMainOffice = true;
    Run([&](pod::frmReturnPODCheck& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.month);
            // Clock and month are set before New is clicked, so the header starts under the values
            // of this case.
            driver.clock().setNow(local_days{c.today} + hours{10});
            gMonthDatabase = c.month;
            driver.click("cmdNew");
            screen.dtpRtnDate.userSetValue(local_seconds{local_days{c.today}});
            // The first Enter only corrects the date and stays on it, letting the user see the
            // change; the second finds it inside the month, goes on and locks it.
            Enter();
            EXPECT_EQ(screen.dtpRtnDate.text(), c.held);
            EXPECT_EQ(driver.focusedName(), "dtpRtnDate");
            Enter();
            EXPECT_EQ(driver.focusedName(), "txtBranchCode");
            EXPECT_FALSE(screen.dtpRtnDate.enabled());
            // Esc from a later box drops the header, so that the next case can start with New
            // again.
            driver.focus("txtManifestBy");
            driver.press(ui::key::Escape);
        }
    });
}

// Two PCs scanning the same ten consignments onto one run sheet, date and
// area at once, in opposite orders, each in a process of its own: every
// consignment stands once and the serials run 1 to 10.
using ReturnPodCheckTwoPcs = ReturnPodCheck;

TEST_F(ReturnPodCheckTwoPcs, EachConsignmentOnceAndSerialsWithoutGaps) {
    const auto failures = RunOnPcs(2, station.folders().tempDir() / "pcs", [&](int pc) {
        // The parent's connections stay theirs: each PC opens its own.
        (void)gMainConnection.release();
        (void)gAdminConnection.release();
        // The pointers were released, not reset: release() gives them up without running the
        // destructors, where assigning over them would destroy the connections taken over from the
        // parent.
        gMainConnection = station.openMonth();
        gAdminConnection = station.openAdmin();
        gMachineId = "PC-" + std::to_string(pc);
        pod::frmReturnPODCheck screen(app);
        screen.show();
        Header("345");
        // PC 0 scans 101 up to 110 and PC 1 scans 110 down to 101. Of the twenty scans ten must be
        // refused, whichever PC comes first to a number.
        for (int i = 0; i < 10; ++i) Enter("ABC" + std::to_string(pc == 0 ? 101 + i : 110 - i));
        // A driver failure is turned into an exception, which ends this PC's work at once.
        if (!driver.failures().empty()) throw std::runtime_error(driver.failures().front());
        screen.unload();
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    // The serials are compared as the query orders them, so a gap or a repeat shows directly.
    // Which consignment got which serial depends on timing and is left open.
    Lines serials, numbers;
    for (db::Recordset rows = gMainConnection->query(
             "SELECT SerialNo, ConsignmentNo FROM ReturnPOD WHERE RunSheetNo = 345 ORDER BY SerialNo");
         !rows.eof(); rows.moveNext()) {
        serials.push_back(rows.field(0).asText());
        numbers.push_back(rows.field(1).asText());
    }
    EXPECT_EQ(serials, (Lines{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Sorting as text gives number order here because all the numbers have three digits.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (Lines{"101", "102", "103", "104", "105", "106", "107", "108", "109", "110"}));
}

} // namespace
} // namespace despatchly::testing
