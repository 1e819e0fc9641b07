// Each close and outcome writes on the lines its rule names and on no
// other: beside line ZIZ1001 of run sheet 12345 stand copies of it that
// differ in one element (the day before, another run sheet of the day,
// another origin, area, load or serial, a line already returned or with its
// branch recorded), and each screen, driven through its menu item, leaves
// the copies its rule does not name as they were.

#include "closing_station.h"

#include "common/shared_state.h"
#include "runsheet/closing/frm_drs_time_entry.h"
#include "runsheet/entry/box_values.h"
#include "support/row_texts.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

// Runs each closing screen against a table where near-twins of the line it acts on stand beside
// that line. For each entry of kClosingActions the test arranges the station, finds the line
// ZIZ1001, adds the copies the entry lists as left alone, and takes a text snapshot of each. It
// then drives the screen, checks the reason on the line itself and compares every copy with its
// snapshot. The fixture holds what the steps share: the day before and the ids of the copies. A
// copy differs in a single column, so a changed copy tells which element of the rule was not
// respected.
enum class Copy { DayBefore, OtherRunsheet, OtherOrigin, OtherArea, OtherLoad, OtherSerial, Returned, BranchKept };

// Ties a copy to the column that sets it apart. The new value comes from ValueOf, and `differs` is
// the text a failed comparison prints.
struct CopyDifference {
    Copy copy;
    const char* differs;
    // Must be spelled exactly as in kCopiedColumns: AddCopy finds the place for the new value by
    // comparing names, and with no match the insert would have one value too many.
    const char* column;
};

// Every Copy an action lists needs an entry here, because the test looks it up and uses the result
// without a check for the end of the array.
const CopyDifference kCopies[] = {
    {Copy::DayBefore, "the day before", "RunsheetDate"},
    {Copy::OtherRunsheet, "another run sheet of the day", "RunsheetNo"},
    {Copy::OtherOrigin, "another origin with the same number", "Origin"},
    {Copy::OtherArea, "another area of the day", "AreaCode"},
    {Copy::OtherLoad, "another load of the consignment", "LoadDetails"},
    {Copy::OtherSerial, "another serial of the run sheet", "SerialNo"},
    {Copy::Returned, "already returned", "ReturnPODDate"},
    {Copy::BranchKept, "with its branch recorded", "BranchCode"},
};

// AddCopy splits this text at each comma followed by one space, so the separator has to stay
// exactly that, also where one literal joins the next.
constexpr const char* kCopiedColumns =
    "RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, SerialNo, GroupNo, RunsheetMode, "
    "RunsheetPrintStatus, MachineId, LoadDetails, BranchCode, PageNo, Bar_RSNo, DeliveryStatus, ReasonCode, "
    "ReturnPODDate";
// The columns compared before and after the action. Some of them, such as RCode and PODScanTime,
// are not copied, so a copy starts with the table's defaults there. The snapshot is taken from the
// copy and not from its model, so this does not disturb the comparison.
constexpr const char* kWrittenColumns =
    "DeliveryStatus, ReasonCode, RCode, BranchCode, ReturnPODDate, PODScanTime, Mobile_No, SMS_STATUS, ModiUser, "
    "DRSNo, ND_Transfer_Status, DRS_ReceivedBy";

// Declared ahead because the two types need each other: an action's functions take the fixture,
// and the fixture takes the action as its test parameter.
class ClosingNeighbours;

// One row of the parameter table: a screen, how to prepare for it and how to drive it, and what
// must hold afterwards.
struct ClosingAction {
    const char* name;
    // The line's state before the copies are made of it.
    std::function<void(ClosingNeighbours&)> arrange;
    std::function<void(ClosingNeighbours&)> act;
    // Only these copies are inserted. A kind that is missing here is not checked at all, for
    // instance another origin in the DRS entry's close.
    std::vector<Copy> leftAlone;
    std::string reasonAfter;  // of ZIZ1001 on 12345 (empty: none)
};

// GoogleTest finds this by its name and prints the action's name for the parameter, where it would
// otherwise print raw bytes.
void PrintTo(const ClosingAction& action, std::ostream* out) { *out << action.name; }

class ClosingNeighbours : public ClosingTest, public ::testing::WithParamInterface<ClosingAction> {
public:
    void SetUp() override {
        ClosingTest::SetUp();
        BecomeMainOffice();
        // Today less 24 hours on the local clock, cut to the date so that no time of day remains
        // in it.
        dayBefore = runsheet::FromLocal(runsheet::ToLocal(today) - std::chrono::hours(24)).dateOnly();
    }

    // The value must differ from the one on the copied line, or the copy is a plain duplicate. ZNP
    // as a branch works where the line has no branch, which is why the branch-wise close first
    // clears that column.
    db::Value ValueOf(Copy copy) const {
        switch (copy) {
        case Copy::DayBefore: return dayBefore;
        case Copy::OtherRunsheet: return 12399LL;
        case Copy::OtherOrigin: return "ZIX";
        case Copy::OtherArea: return "A02";
        case Copy::OtherLoad: return 2LL;
        case Copy::OtherSerial: return 9LL;
        case Copy::Returned: return today;
        case Copy::BranchKept: return "ZNP";
        }
        return {};
    }
    // A copy of the line with one column changed.
    void AddCopy(long long lineId, const CopyDifference& d) {
        // Builds the select list from the column names with a question mark in place of the one
        // that differs. For OtherSerial it reads "RunsheetNo, ..., ConsignmentNo, ?, GroupNo,
        // ...", and 9 is bound to the mark.
        std::string select;
        std::string_view columns = kCopiedColumns;
        while (!columns.empty()) {
            // After the last name there is no separator and find returns npos; the minimum turns
            // that into the rest of the text. The same limit below keeps remove_prefix from
            // stepping past the end.
            const std::size_t end = std::min(columns.find(", "), columns.size());
            const std::string_view column = columns.substr(0, end);
            select += (select.empty() ? "" : ", ") + std::string(column == d.column ? "?" : column);
            columns.remove_prefix(std::min(end + 2, columns.size()));
        }
        // The changed value is bound first and the line id second, because the mark in the select
        // list stands before the one in the WHERE clause.
        gMainConnection->execute(std::string("INSERT INTO RunsheetDetails (") + kCopiedColumns + ") SELECT " + select +
                                     " FROM RunsheetDetails WHERE LineId = ?",
                                 {ValueOf(d.copy), lineId});
        // Takes the highest LineId as the copy just made, so no other insert may come between the
        // two statements.
        copyIds[d.copy] = Count("SELECT MAX(LineId) FROM RunsheetDetails");
    }
    std::string Written(long long lineId) {
        db::Recordset line = Row(std::string("SELECT ") + kWrittenColumns + " FROM RunsheetDetails WHERE LineId = ?",
                                 {lineId});
        return RowText(line);
    }
    // Has no condition on date or origin. The actions call it while arranging, before the copies
    // exist, so the copies take over the status and reason set here.
    void SetLine(long long number, const char* status, const db::Value& reason) {
        gMainConnection->execute("UPDATE RunsheetDetails SET DeliveryStatus = ?, ReasonCode = ? "
                                 "WHERE RunsheetNo = ? AND ConsignmentNo = ?",
                                 {status, reason, kRunsheet, number});
    }

    std::string ReasonOf(long long number) {
        return Row("SELECT ReasonCode FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
                   "AND Origin = 'ZIZ' AND ConsignmentNo = ?",
                   {kRunsheet, today, number})
            .field(0)
            .asText();
    }

    // Beside run sheet 12345 of the day: the same run sheet the day before
    // with its own line ZIZ1009, and undelivered scans of ZIZ1001 of that
    // run sheet and of another run sheet of the day.
    void BesideTheTimeEntry() {
        // No DelvyPoint is given, so it stays null here, and the in time action checks that it is
        // still null after 5 was entered for today's run sheet.
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, "
                                 "RunsheetMode, LoadDetails, DocumentsCount, BranchCode) "
                                 "VALUES (?, ?, 'A01', 'S01', 'Scanner', 1, 1, 'ZNP')",
                                 {kRunsheet, dayBefore});
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, "
                                 "ConsignmentNo, SerialNo, LoadDetails, DeliveryStatus) "
                                 "VALUES (?, ?, 'A01', 'ZIZ', 1009, 1, 1, 'D')",
                                 {kRunsheet, dayBefore});
        // One scan shares the day and the other the run sheet number with the sheet being entered.
        // A statement that left out either condition would hit one of them.
        for (const auto& [day, runsheet] : {std::pair{today, 12399LL}, std::pair{dayBefore, kRunsheet}})
            gMainConnection->execute("INSERT INTO tbl_DRS_TIME_NON_DELVY_CONNO (DRS_DATE, RS_NO, CONSIGNMENTNO, "
                                     "CANCELSTATUS, CREATEUSER) VALUES (?, ?, 'ZIZ1001', 0, 'OP2')",
                                     {day, runsheet});
    }
    void ExpectScansBesideKept() {
        // The user OP2 marks the two scans placed beforehand and keeps them apart from those the
        // screen stores.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CREATEUSER = 'OP2'"), 2);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CONSIGNMENTNO = 'ZIZ1009'"), 0);
    }
    // The in time of run sheet 12345 with its delivery points and the
    // number of undelivered documents, ready for their scans.
    void TimeEntry(const std::function<void(runsheet::frmDRS_TimeEntry&)>& body) {
        // The body runs while the form is still open, so it can read the form's own state, such as
        // ScanCount. The cast is to a reference and throws if another type of form was opened.
        ThroughMenu("mnu_drs_time_entry", "frmDRS_TimeEntry", "cmdExit", [&](ui::Form& form) {
            driver.click("cmdNew");
            driver.click("optInTime");
            driver.press(ui::key::Return);
            Enter("12345");
            Enter("5");
            Enter("2");
            body(dynamic_cast<runsheet::frmDRS_TimeEntry&>(form));
        });
    }

    void DrsEntry(const std::function<void()>& body) {
        ThroughMenu("mnu_DRS_Enttry", "frmDRSEntry", "cmdReturn", [&](ui::Form&) {
            driver.click("cmdNew");
            driver.press(ui::key::Return);
            Enter("12345");
            Enter("RAMESH");
            body();
        });
    }
    // Door locked, with no mobile number.
    void DrsScan(const std::string& code) {
        driver.focus("txtReasonCode");
        Enter("DL");
        Enter("");
        // The box is focused explicitly, so the scan does not depend on where the focus goes after
        // the empty mobile number.
        driver.focus("txtConsignmentNo");
        Enter(code);
    }
    // The reason updation of a consignment's first load; the load list
    // holds one entry for each of its lines of the day (`loads`, in order).
    void ReasonUpdation(const char* item, const char* form, const char* reasonName,
                        const std::vector<std::string>& loads) {
        ThroughMenu(item, form, "cmdExit", [&](ui::Form&) {
            driver.click("cmdNew");
            driver.press(ui::key::Return);
            Enter("ZIZ1001");
            const auto& list = driver.get<ui::ComboBox>("cboLoad");
            std::vector<std::string> listed;
            for (int i = 0; i < list.listCount(); ++i)
                listed.push_back(list.list(i));
            // The order of the list does not matter here, only which loads occur and how often, so
            // `loads` must be given sorted.
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(listed, loads);
            driver.pick("cboLoad", "1");
            driver.press(ui::key::Return);
            driver.pick("cboReason", reasonName);
            driver.press(ui::key::Return);
            Answer();
            driver.click("cmdSave");
        });
    }

    db::DateTime dayBefore;
    std::map<Copy, long long> copyIds;
};

// The actions run independently, each on a fixture of its own. The copies left alone differ
// because the rules do: the branch-wise close, for example, does not list another run sheet but
// does list another area.
const ClosingAction kClosingActions[] = {
    {"a DRS entry outcome",
     [](ClosingNeighbours& s) {
         s.ReturnWithUndelivered();
         // The consignment's undelivered scans of another run sheet and day.
         for (const auto& [day, runsheet] : {std::pair{s.today, 12399LL}, std::pair{s.dayBefore, kRunsheet}})
             gMainConnection->execute("INSERT INTO tbl_DRS_TIME_NON_DELVY_CONNO (DRS_DATE, RS_NO, CONSIGNMENTNO, "
                                      "CANCELSTATUS, CREATEUSER) VALUES (?, ?, 'ZIZ1001', 0, 'OP1')",
                                      {day, runsheet});
     },
     [](ClosingNeighbours& s) {
         s.DrsEntry([&] { s.DrsScan("ZIZ1001"); });
         // The sum covers the scans of every run sheet and day. If the outcome also marked one of
         // the two scans added above, it would come to more than 1.
         EXPECT_EQ(s.Count("SELECT SUM(SCAN_STATUS) FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CONSIGNMENTNO = 'ZIZ1001'"),
                   1);
     },
     {Copy::DayBefore, Copy::OtherRunsheet, Copy::OtherOrigin}, "DL"},
    {"the DRS entry's close",
     [](ClosingNeighbours& s) {
         s.ReturnWithUndelivered();
         // Sets an empty string and not null. The close has to treat both alike, which the check
         // on 1003 below shows.
         s.SetLine(1003, "D", "");
     },
     [](ClosingNeighbours& s) {
         s.DrsEntry([&] {
             s.DrsScan("ZIZ1001");
             s.DrsScan("ZIZ1002");
             s.driver.answer(MsgResult::Yes);
             s.driver.click("cmdComplete");
         });
         EXPECT_EQ(s.ReasonOf(1003), "DE") << "a line with an empty reason is closed as one without";
     },
     {Copy::DayBefore, Copy::OtherRunsheet}, "DL"},
    {"the bulk close", [](ClosingNeighbours&) {},
     [](ClosingNeighbours& s) {
         s.ThroughMenu("mun_misroute_close", "frmMisrouteClose", "cmdExit", [&](ui::Form&) {
             s.driver.click("cmdEnter");
             s.driver.press(ui::key::Return);
             s.driver.pick("cboBranch", "ZNP");
             s.driver.press(ui::key::Return);
             s.Enter("12345");
             s.driver.focus("txtReasonCode");
             s.driver.type("DL");
             s.driver.press(ui::key::Return);
             s.driver.answer(MsgResult::Yes);
             s.Answer();
             s.driver.click("cmdScreen");
         });
     },
     {Copy::DayBefore, Copy::OtherRunsheet}, "DL"},
    {"the branch-wise close",
     [](ClosingNeighbours& s) {
         // With the branch cleared on every line, the copies made later have none either, except
         // BranchKept, which gets ZNP and so must be passed over.
         gMainConnection->execute("UPDATE RunsheetDetails SET BranchCode = NULL");
         s.SetLine(1003, "D", "");
     },
     [](ClosingNeighbours& s) {
         shell::RunMenuCommand(*s.screens, "mnuDelivery");
         // A fatal assertion in a lambda leaves only the lambda; the test goes on with its checks
         // afterwards.
         ASSERT_NE(s.app.findForm("frmRunsheetClose"), nullptr);
         s.driver.press(ui::key::Return);
         s.driver.press(ui::key::Return);
         s.driver.press(ui::key::Return);
         s.driver.press(ui::key::Return);
         s.driver.setDate("dtpPDate", runsheet::ToLocal(s.today));
         s.Answer();
         s.driver.click("cmdUpdate");
         s.driver.click("cmdClose");
         EXPECT_EQ(s.ReasonOf(1003), "DE") << "a line with an empty reason is closed as one without";
     },
     {Copy::DayBefore, Copy::OtherArea, Copy::Returned, Copy::BranchKept}, "DE"},
    {"the non-delivery reason updation", [](ClosingNeighbours& s) { s.SetLine(1001, "N", "DL"); },
     [](ClosingNeighbours& s) { s.ReasonUpdation("mnuRunsheetClosure", "frmRunClose", "DELIVERED", {"1", "2"}); },
     {Copy::DayBefore, Copy::OtherOrigin, Copy::OtherLoad}, "DE"},
    {"the computerized branch entry", [](ClosingNeighbours&) {},
     [](ClosingNeighbours& s) {
         // Load 1 appears three times: for the line, for its copy on another run sheet and for its
         // copy with another serial. The fourth entry is the other load, 2.
         s.ReasonUpdation("mnu_comp_runClose", "frmCompRunClose", "DOOR LOCKED", {"1", "1", "1", "2"});
     },
     {Copy::DayBefore, Copy::OtherRunsheet, Copy::OtherOrigin, Copy::OtherLoad, Copy::OtherSerial}, "DL"},
    {"the in time with its undelivered scans",
     [](ClosingNeighbours& s) {
         s.RecordOut(kRunsheet);
         s.BesideTheTimeEntry();
     },
     [](ClosingNeighbours& s) {
         s.TimeEntry([&](runsheet::frmDRS_TimeEntry& screen) {
             // The answer is queued before the scans, for the message that ZIZ1009 raises. The
             // other two scans raise none, so exactly one prompt is expected and the count is 2.
             s.Answer();
             s.Enter("ZIZ1009");  // on the run sheet of the day before only
             s.Enter("ZIZ1001");
             s.Enter("ZIZ1002");
             EXPECT_EQ(screen.ScanCount(), 2);
         });
         EXPECT_EQ(s.driver.prompts(), std::vector<std::string>{"This Consignment No. is Not Found"});
         EXPECT_EQ(s.Count("SELECT DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                           {kRunsheet, s.today}),
                   5);
         EXPECT_TRUE(s.Row("SELECT DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                           {kRunsheet, s.dayBefore})
                         .field(0)
                         .isNull());
         s.ExpectScansBesideKept();
     },
     {Copy::DayBefore, Copy::OtherRunsheet}, ""},
    {"an undelivered scan taken back",
     [](ClosingNeighbours& s) {
         s.RecordOut(kRunsheet);
         s.BesideTheTimeEntry();
     },
     [](ClosingNeighbours& s) {
         s.TimeEntry([&](runsheet::frmDRS_TimeEntry& screen) {
             s.Enter("ZIZ1001");
             // After F5 the same number typed again takes its scan back, so the count goes from 1
             // to 0 and not to 2.
             s.driver.press(ui::key::F5);
             s.Enter("ZIZ1001");
             EXPECT_EQ(screen.ScanCount(), 0);
         });
         s.ExpectScansBesideKept();
     },
     {Copy::DayBefore, Copy::OtherRunsheet}, ""},
};

TEST_P(ClosingNeighbours, LeaveTheLinesTheirRuleDoesNotNameAlone) {
    const ClosingAction& action = GetParam();
    action.arrange(*this);
    // The id has to be read before the copies are added: a copy with another load or serial
    // matches this same condition, and the query could then return the copy.
    const long long acted = Count("SELECT LineId FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
                                  "AND Origin = 'ZIZ' AND ConsignmentNo = 1001",
                                  {kRunsheet, today});
    for (const Copy copy : action.leftAlone)
        AddCopy(acted, *std::find_if(std::begin(kCopies), std::end(kCopies),
                              [&](const CopyDifference& d) { return d.copy == copy; }));
    // Snapshots are taken once all copies are in place and before the screen runs, so any
    // difference found later comes from the action.
    std::map<Copy, std::string> before;
    for (const auto& [copy, id] : copyIds) before[copy] = Written(id);

    action.act(*this);
    EXPECT_EQ(Row("SELECT ReasonCode FROM RunsheetDetails WHERE LineId = ?", {acted}).field(0).asText(),
              action.reasonAfter);
    // Goes through kCopies and not through copyIds to have the wording for the message at hand,
    // and skips the kinds this action did not insert.
    for (const CopyDifference& d : kCopies)
        if (copyIds.count(d.copy)) {
            EXPECT_EQ(Written(copyIds[d.copy]), before[d.copy]) << d.differs;
        }
}

// GoogleTest does not allow spaces in test names, so the action's name is converted. The converted
// names must stay distinct.
INSTANTIATE_TEST_SUITE_P(Closing, ClosingNeighbours, ::testing::ValuesIn(kClosingActions),
                         [](const auto& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace despatchly::testing
