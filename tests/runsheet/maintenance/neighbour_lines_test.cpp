// Each maintenance screen changes the saved lines and headers its rule
// names and no other. Beside consignment ABC1002 of run sheet 7 on the 16th
// stand rows that differ from it in one element: run sheet 7 of the 17th
// with its own ABC1002, XYZ1002 on the same run sheet, the consignment's
// second load, an emptied header of the same number on another day. Each
// screen, driven through its menu item, leaves the rows its rule does not
// name as they were.

#include "saved_runsheet_station.h"

#include "common/lookup_window.h"
#include "common/shared_state.h"
#include "support/row_texts.h"

#include <algorithm>
#include <map>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

// Declared ahead because the two types need each other: the action holds functions that take the
// fixture, and the fixture takes the action as its test parameter.
class MaintenanceNeighbours;

// One maintenance step with its expectations. The test runs arrange, notes the rows of leftAlone,
// runs act, and then compares; rows added by arrange are therefore part of the picture before the
// step, and rows changed by act are not.
struct MaintenanceAction {
    const char* name;
    std::function<void(MaintenanceNeighbours&)> arrange;
    std::function<void(MaintenanceNeighbours&)> act;
    // The rows the rule does not name, each as a condition on its table.
    std::vector<std::pair<const char*, std::string>> leftAlone;
    // What the rule does to ABC1002 of run sheet 7 on the 16th.
    std::vector<std::string> runsheet7After;
};

// GoogleTest finds this by argument lookup and prints the name in its messages; it would otherwise
// print the bytes of the struct.
void PrintTo(const MaintenanceAction& action, std::ostream* out) { *out << action.name; }

// Rows left alone, by what they differ in.
const std::pair<const char*, std::string> kTwinLines{
    "run sheet 7 of the next day", "RunsheetDetails WHERE RunsheetNo = 7 AND RunsheetDate = ?"};
// Separate from the lines because a step can spare the other day's lines and still take its
// header, or the reverse.
const std::pair<const char*, std::string> kTwinHeader{
    "run sheet 7's header of the next day", "RunsheetMaster WHERE RunsheetNo = 7 AND RunsheetDate = ?"};
const std::pair<const char*, std::string> kOtherOrigin{"another origin with the number",
                                                       "RunsheetDetails WHERE Origin = 'XYZ'"};
// Matches by load alone, so it covers the second load whether SecondLoad() put it on run sheet 7
// or on another one.
const std::pair<const char*, std::string> kSecondLoad{"the consignment's second load",
                                                      "RunsheetDetails WHERE LoadDetails = 2"};
const std::pair<const char*, std::string> kEmptiedHeader{
    "run sheet 11's emptied header of the next day",
    "RunsheetMaster WHERE RunsheetNo = 11 AND RunsheetDate = ?"};

// Starts every action from the same rows: run sheet 7 with four lines, run sheet 8 with one, and
// the twin of the next day. What a single action needs beyond that is added by its own arrange.
class MaintenanceNeighbours : public SavedRunsheetTest, public ::testing::WithParamInterface<MaintenanceAction> {
public:
    void SetUp() override {
        SavedRunsheetTest::SetUp();
        // Serial and group are equal in each line and differ from line to line, so a line that was
        // renumbered or swapped shows up in the texts: the second one reads "ABC1002 2/2 PARTY 2".
        AddSheet(7, {{"ABC", 1001, 1, 1, "PARTY 1"},
                     {"ABC", 1002, 2, 2, "PARTY 2"},
                     {"ABC", 1003, 3, 3, "PARTY 3"},
                     {"XYZ", 1002, 4, 4, "PARTY X"}});
        AddSheet(8, {{"PQR", 1, 1, 1, "A"}});
        AddTwin();
    }

    // The rows a condition selects, as one text each, in their order.
    std::vector<std::string> Rows(const std::string& tableAndCondition) {
        // The table is told from the start of the text, so a condition has to begin with its
        // table's name. LineId is among the columns of a line, which means that a line deleted and
        // saved again with the same contents still counts as changed.
        const bool lines = tableAndCondition.rfind("RunsheetDetails", 0) == 0;
        const std::string columns = lines ? "LineId, RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                                            "GroupNo, LoadDetails, ConsigneeName, ReasonCode, ModiUser"
                                          : "RunsheetNo, RunsheetDate, AreaCode, StaffCode, DocumentsCount, ModiUser";
        // A condition's "?" stands for the next day.
        const db::Params nextDay(static_cast<std::size_t>(
                                     std::count(tableAndCondition.begin(), tableAndCondition.end(), '?')),
                                 db::Value(kOtherDay.dateOnly()));
        return RowTexts(gMainConnection->query(
            "SELECT " + columns + " FROM " + tableAndCondition + (lines ? " ORDER BY LineId" : ""), nextDay));
    }
    // ABC1002's second load, on run sheet 7 or on a run sheet of its own.
    void SecondLoad(long long runsheetNo, int serial) {
        // Run sheet 7 has its header from SetUp; another run sheet needs one of its own, with a
        // document count of 1 for this line.
        if (runsheetNo != 7) AddRunsheet(runsheetNo, 1);
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                                 "ConsignmentNo, SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, "
                                 "ConsigneeName, LoadDetails) "
                                 "VALUES (?, ?, 'AR1', 'RAMU', 'ABC', 1002, ?, ?, 'Scanner', 1, 'PC-1', 'PARTY 2', 2)",
                                 {runsheetNo, kRunsheetDay, serial, serial});
    }
    // The consignment-wise edit: the code, its first load's entry, then
    // the cell of its line typed over.
    void EditCell(int col, const std::string& typed) {
        ThroughMenu("mnuConsignNoWiseEdit", "frmEditRunsheet", [&](ui::Form&) {
            driver.click("cmdEdit");
            driver.focus("txtConsignmentNo");
            driver.type("ABC1002");
            driver.press(ui::key::Return);
            // Picked by its text, not by its position, because the consignment's second load is in
            // the same list.
            driver.pick("cboLoad", "1");
            driver.press(ui::key::Return);
            driver.clickCell("dgdRunsheet", 0, col);
            driver.type(typed);
            driver.press(ui::key::Return);
        });
    }
};

// The origin and number edits do not list the second load among the rows left alone, since they
// carry over to all loads of the consignment; the name edit does list it. The conditions used here
// have to stay defined above the table, because both are initialised at start-up in the order they
// are written.
const MaintenanceAction kMaintenanceActions[] = {
    {"an origin changed consignment-wise", [](MaintenanceNeighbours& s) { s.SecondLoad(10, 1); },
     [](MaintenanceNeighbours& s) { s.EditCell(kOrigin, "QRS"); }, {kTwinLines, kOtherOrigin},
     {"ABC1001 1/1 PARTY 1", "QRS1002 2/2 PARTY 2", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X"}},
    {"a number changed consignment-wise", [](MaintenanceNeighbours& s) { s.SecondLoad(10, 1); },
     [](MaintenanceNeighbours& s) { s.EditCell(kNumber, "1009"); }, {kTwinLines, kOtherOrigin},
     {"ABC1001 1/1 PARTY 1", "ABC1009 2/2 PARTY 2", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X"}},
    {"a consignee name changed consignment-wise", [](MaintenanceNeighbours& s) { s.SecondLoad(10, 1); },
     [](MaintenanceNeighbours& s) { s.EditCell(kName, "NEW PARTY"); }, {kTwinLines, kOtherOrigin, kSecondLoad},
     {"ABC1001 1/1 PARTY 1", "ABC1002 2/2 NEW PARTY", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X"}},
    {"a consignment moved to another run sheet", [](MaintenanceNeighbours&) {},
     [](MaintenanceNeighbours& s) {
         s.ThroughMenu("mnu_consignNo_move", "frmConsignmentMove", [&](ui::Form&) {
             s.driver.click("cmdNew");
             s.driver.focus("txtConsignmentNo");
             s.driver.type("ABC1002");
             s.driver.press(ui::key::Return);
             // Registered before "cmdFind", whose click does not return until the lookup has been
             // closed with run sheet 8 chosen.
             s.driver.onModal("frmHelp3", [&](ui::Form&) {
                 s.driver.type("8");
                 s.driver.press(ui::key::Return);
             });
             s.driver.click("cmdFind");
             // Two messages follow the move, so two answers wait for them before the button is
             // clicked.
             s.driver.answerDefault();
             s.driver.answerDefault();
             s.driver.click("cmdMove");
         });
         // Looks at the arrival, while the expected lines of run sheet 7 look at the departure.
         // The lines that stay there keep their serials 1, 3 and 4; the gap is not closed.
         EXPECT_EQ(s.Lines(8), (std::vector<std::string>{"PQR1 1/1 A", "ABC1002 2/2 PARTY 2"}));
     },
     {kTwinLines, kTwinHeader, kOtherOrigin},
     {"ABC1001 1/1 PARTY 1", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X"}},
    {"a run sheet cancelled", [](MaintenanceNeighbours&) {},
     [](MaintenanceNeighbours& s) {
         s.ThroughMenu("mnu_Runsheet_Cancel", "frmRunsheetCancel", [&](ui::Form&) {
             s.driver.click("cmdEnter");
             s.driver.press(ui::key::Return);
             s.driver.type("7");
             s.driver.press(ui::key::Return);
             // Yes goes to the question whether to cancel, the default to the message after it;
             // the order of the two calls matters.
             s.driver.answer(MsgResult::Yes);
             s.driver.answerDefault();
             s.driver.click("cmdDelete");
         });
         // The header of the 16th is gone although the one of the 17th has the same number.
         // XYZ1002 is not among the rows left alone here, as it stands on the cancelled run sheet
         // and goes with it.
         EXPECT_FALSE(s.HeaderExists(7));
     },
     {kTwinLines, kTwinHeader}, {}},
    {"a consignment's line of one load deleted", [](MaintenanceNeighbours& s) { s.SecondLoad(7, 5); },
     [](MaintenanceNeighbours& s) {
         // The second load was saved on run sheet 7 itself, so it shares run sheet, day, origin
         // and number with the line to delete, and the load picked is all that separates them. It
         // is expected to remain as "ABC1002 5/5 PARTY 2".
         s.ThroughMenu("mnu_RunsheetDoc_Delete", "frmRunsheetDelete", [&](ui::Form&) {
             s.driver.focus("dtpRunsheetDate");
             s.driver.press(ui::key::Return);
             s.driver.pick("cboLoad", "1");
             s.driver.press(ui::key::Return);
             s.driver.type("ABC1002");
             s.driver.press(ui::key::Return);
             s.driver.answer(MsgResult::Yes);
             s.driver.answerDefault();
             s.driver.click("cmdDelete");
         });
     },
     {kTwinLines, kOtherOrigin, kSecondLoad},
     {"ABC1001 1/1 PARTY 1", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X", "ABC1002 5/5 PARTY 2"}},
    {"a run sheet's last line deleted on the edit screen",
     [](MaintenanceNeighbours& s) {
         // Run sheet 11 has a single line on the 16th, so deleting it empties the run sheet and
         // its header goes too. The header of the 17th has the same number and no lines from the
         // start; clearing empty headers by number alone would take it as well.
         s.AddSheet(11, {{"ABC", 1005, 1, 1, "PARTY 5"}});
         s.AddSheet(11, {}, kOtherDay);
     },
     [](MaintenanceNeighbours& s) {
         s.OpenEdit(11, [&](runsheet::frmRunsheetEdit&) {
             s.driver.focus("dgdRunsheet");
             // F5 opens the deletion from the grid. The number is typed without its origin.
             s.driver.press(ui::key::F5);
             s.driver.type("1005");
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.answer(MsgResult::Yes);
             s.driver.click("cmdDelete");
         });
         EXPECT_FALSE(s.HeaderExists(11));
     },
     {kEmptiedHeader, kTwinLines, kTwinHeader},
     {"ABC1001 1/1 PARTY 1", "ABC1002 2/2 PARTY 2", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X"}},
    {"a delivered line's reason changed from the add screen",
     [](MaintenanceNeighbours& s) {
         // PQR12 was delivered on run sheet 8 of the 16th and again of the
         // 17th; the later line is the one found.
         s.AddSheet(8, {{"PQR", 12, 1, 1, "X"}, {"XYZ", 12, 2, 2, "Y"}}, kOtherDay);
         // Run sheet 8 of the 16th has its header from SetUp, so just the line is added here.
         gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                                  "ConsignmentNo, SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, "
                                  "ConsigneeName, LoadDetails) "
                                  "VALUES (8, ?, 'AR1', 'RAMU', 'PQR', 12, 2, 2, 'Scanner', 1, 'PC-1', 'X', 1)",
                                  {kRunsheetDay});
         // Neither day nor origin is named, so both PQR12 lines and XYZ12 start out as DE. A
         // reason written to the wrong one of them then shows as a difference.
         gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DE', RCode = 'DE', BranchCode = 'ZNP' "
                                  "WHERE RunsheetNo = 8 AND ConsignmentNo = 12");
         gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES "
                                  "('DE', 'DELIVERED'), ('DL', 'DOOR LOCKED')");
     },
     [](MaintenanceNeighbours& s) {
         // The add screen is opened on run sheet 7, yet the line it changes is on run sheet 8; run
         // sheet 7 is expected to keep its four lines untouched.
         s.OpenSaved("mnu_runsheet_add", "frmRunsheetAdd", 7, [&](ui::Form&) {
             s.driver.press(ui::key::F2);
             s.driver.answerDefault();
             s.driver.answer(MsgResult::Yes);
             s.driver.focus("txtfraConsignmentNo");
             s.driver.type("PQR12");
             s.driver.press(ui::key::Return);
             // Entries count from 0, so this is the second reason, DL, as the count below
             // confirms.
             s.driver.pick("cboReason", 1);
             s.driver.press(ui::key::Return);
             s.driver.answer(MsgResult::Yes);
             s.driver.click("cmdUpdate");
         });
         // Exactly one line of the 17th may have the new reason: PQR12, and not XYZ12 beside it.
         EXPECT_EQ(s.Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 8 AND RunsheetDate = ? "
                           "AND ReasonCode = 'DL'",
                           {kOtherDay}),
                   1);
     },
     {{"the consignment's line of the day before, and another origin with its number",
       "RunsheetDetails WHERE RunsheetNo = 8 AND (RunsheetDate <> ? OR Origin = 'XYZ')"}},
     {"ABC1001 1/1 PARTY 1", "ABC1002 2/2 PARTY 2", "ABC1003 3/3 PARTY 3", "XYZ1002 4/4 PARTY X"}},
};

TEST_P(MaintenanceNeighbours, LeaveTheRowsTheirRuleDoesNotNameAlone) {
    const MaintenanceAction& action = GetParam();
    action.arrange(*this);
    // Keyed by the condition text, which is also what Rows() takes, so the same rows are read
    // before and after.
    std::map<std::string, std::vector<std::string>> before;
    for (const auto& [differs, rows] : action.leftAlone) {
        before[rows] = Rows(rows);
        // An empty result would compare equal to an empty result afterwards and prove nothing, so
        // each condition must match at least one row first.
        ASSERT_FALSE(before[rows].empty()) << differs;
    }
    action.act(*this);
    // Both directions are needed: this shows that the step did its work, the loop below that it
    // did no more. A step that did nothing would pass the loop.
    EXPECT_EQ(Lines(7), action.runsheet7After);
    for (const auto& [differs, rows] : action.leftAlone) EXPECT_EQ(Rows(rows), before[rows]) << differs;
}

// GoogleTest accepts just letters, digits and underscores in a parameter's name, and the action
// names contain spaces and apostrophes, so they are converted. The names have to stay distinct,
// since duplicates are refused.
INSTANTIATE_TEST_SUITE_P(Maintenance, MaintenanceNeighbours, ::testing::ValuesIn(kMaintenanceActions),
                         [](const auto& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace despatchly::testing
