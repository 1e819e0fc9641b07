/*
 * Sets up this PC's tables, globals and clock for tests of the pre-printed screens and reads back
 * what a print wrote. The constructor registers the screens in a registry that outlives the
 * fixture, and the destructor takes them out again. Tests put in a series, a current number and a
 * run sheet, drive a print through the menu, then compare the page and number of the stored lines
 * with expected runs.
 */
#include "preprint_station.h"

#include "runsheet/preprint/preprint_screens.h"
#include "shell/menu_commands.h"

namespace despatchly::testing {

using common::gMainConnection;

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of the stamp; a
// missing value prints as "-", as in {page 1, number -}.
void PrintTo(const LineStamp& stamp, std::ostream* out) {
    *out << "{page " << (stamp.page ? std::to_string(*stamp.page) : "-") << ", number "
         << (stamp.number ? std::to_string(*stamp.number) : "-") << "}";
}

// Keeps the order of the parts: Pages({Repeat(18, 1, 7000), Repeat(2, 2, 7001)}) gives 20 stamps,
// the 18 of page 1 first.
std::vector<LineStamp> Pages(std::initializer_list<std::vector<LineStamp>> parts) {
    std::vector<LineStamp> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

PreprintTest::PreprintTest() {
    common::gAdminConnection = station.openAdmin();
    common::gMachineId = kMachine;
    common::gRunsheetMode = "Scanner";
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2025} / 1 / 14} + std::chrono::hours{10});
    runsheet::RegisterPreprintScreens();
}

PreprintTest::~PreprintTest() {
    shell::ScreenRegistry::Unregister("frmRSPrint");
    shell::ScreenRegistry::Unregister("frmMissingNoEntry");
    shell::ScreenRegistry::Unregister("frmRunsheetNoPreprint");
    shell::ScreenRegistry::Unregister("frmRunsheetReportPreprint");
}

void PreprintTest::AddSeries(std::int64_t start, std::int64_t end, bool retired, const std::string& branch) {
    common::gAdminConnection->execute(
        "INSERT INTO tbl_Bar_RSNo_Master (BRANCH, DRSStartNo, DRSEndNo, OBSOLETE) VALUES (?, ?, ?, ?)",
        {branch, start, end, retired ? db::Value("Y") : db::Value()});
}

void PreprintTest::SetCurrent(std::optional<std::int64_t> number, const std::string& machine) {
    // Deleting first leaves at most one row for the machine, and none when no number is given.
    gMainConnection->execute("DELETE FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?", {machine});
    if (number)
        gMainConnection->execute("INSERT INTO BAR_DRSNO_MASTER (SYSTEM_ID, DRSNO) VALUES (?, ?)", {machine, *number});
}

std::optional<std::int64_t> PreprintTest::Current(const std::string& machine) {
    db::Recordset row = gMainConnection->query("SELECT DRSNO FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?", {machine});
    if (row.eof()) return std::nullopt;
    return row.field(0).asInteger();
}

void PreprintTest::SaveRunsheet(std::int64_t runsheetNo, int lines, const std::string& mode) {
    SaveRunsheet(runsheetNo, Singles(lines, runsheetNo * 1000 + 1), mode);
}

void PreprintTest::SaveRunsheet(std::int64_t runsheetNo, const std::vector<TextLine>& lines, const std::string& mode) {
    saveRunsheet(runsheetNo, TextRunDate(), mode, lines);
    gMainConnection->execute("UPDATE RunsheetMaster SET MachineId = ?, Contact_Name = 'RAVI KUMAR', "
                             "Contact_No = '9800000001' WHERE RunsheetNo = ?",
                             {std::string(kMachine), runsheetNo});
}

std::vector<LineStamp> PreprintTest::Stamps(std::int64_t runsheetNo, const db::DateTime& day) {
    std::vector<LineStamp> stamps;
    for (db::Recordset rows = gMainConnection->query(
             "SELECT PageNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? ORDER BY SerialNo",
             {runsheetNo, day});
         !rows.eof(); rows.moveNext()) {
        LineStamp stamp;
        // A null column leaves the optional empty, so an unprinted line differs from one stamped
        // with 0.
        if (!rows.field(0).isNull()) stamp.page = rows.field(0).asInteger();
        if (!rows.field(1).isNull()) stamp.number = rows.field(1).asInteger();
        stamps.push_back(stamp);
    }
    return stamps;
}

std::vector<LineStamp> PreprintTest::Repeat(int count, std::int64_t page, std::int64_t number) {
    return std::vector<LineStamp>(static_cast<std::size_t>(count), LineStamp{page, number});
}

long long PreprintTest::Count(const std::string& sql, const db::Params& params) {
    // Reads the first row without testing for one, so the query must return a row, as an aggregate
    // like COUNT(*) does.
    return gMainConnection->query(sql, params).field(0).asInteger();
}

void PreprintTest::ThroughMenu(const char* item, const char* form, const std::function<void(ui::Form&)>& body) {
    bool shown = false;
    driver.onModal(form, [&](ui::Form& screen) {
        shown = true;
        body(screen);
        // The body may have closed the screen itself; then there is no exit button to press.
        if (screen.isLoaded()) driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, item);
    // Without this a menu item that opens nothing would pass, as the checks in the body would not
    // run.
    EXPECT_TRUE(shown) << item;
}

void PreprintTest::FirstPrintThroughMenu() {
    ThroughMenu("mnu_RS_Preprint", "frmRSPrint", [&](ui::Form&) {
        driver.click("cmdNew");
        driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
        driver.click("cmdFind");
        // The answer is queued before the click, because the question comes up while "cmdPrint" is
        // being handled.
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdPrint");
    });
}

} // namespace despatchly::testing
