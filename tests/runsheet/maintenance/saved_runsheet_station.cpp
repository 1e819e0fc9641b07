/*
 * Writes run sheets straight into the database, opens them through the application's own menu and
 * selection screen, and reads the rows back for comparison. AddSheet stores a header and its
 * lines, OpenSaved walks the screens and hands the opened one to the caller's body, and Lines and
 * Documents report what the tables hold afterwards. Everything goes through the shared
 * gMainConnection, and a run sheet is identified by number and date together, so number 7 can
 * exist on two days.
 */
#include "saved_runsheet_station.h"

#include "common/shared_state.h"
#include "runsheet/print/text_print_screens.h"

namespace despatchly::testing {

using common::gMainConnection;

void SavedRunsheetTest::SetUp() {
    MaintenanceTest::SetUp();
    // Assigned after the base set-up, so these values win over any it gives the same globals.
    common::gMainOffice = true;
    common::gUserBranchCode = "ZNP";
    common::gAppVersion = "1.0.27";
    common::gDefaultWeight = 0.5;
    runsheet::RegisterTextPrintScreens();
    // AddSheet files every line under area AR1, which gets its master row here.
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, ActiveStatus) VALUES ('AR1', 'MG ROAD', 1)");
}

void SavedRunsheetTest::TearDown() {
    for (const char* form : {"frmRunsheetEdit", "frmRunsheetAdd", "frmRunsheetNoSelect", "frmRunsheetCancel", "frmConsignmentMove"})
        shell::ScreenRegistry::Unregister(form);
    MaintenanceTest::TearDown();
}

void SavedRunsheetTest::AddSheet(long long runsheetNo, const std::vector<NumberedLine>& lines,
                                 const db::DateTime& day) {
    // The header's document count is the size of the list, so an empty list gives a header without
    // lines.
    AddRunsheet(runsheetNo, static_cast<int>(lines.size()), day);
    for (const NumberedLine& l : lines)
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
            "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, ConsigneeName, LoadDetails, Weight) "
            "VALUES (?, ?, 'AR1', 'RAMU', ?, ?, ?, ?, 'Scanner', 1, 'PC-1', ?, 1, 1.25)",
            {runsheetNo, day.dateOnly(), l.origin, l.number, l.serial, l.group, l.consignee});
}

std::vector<NumberedLine> SavedRunsheetTest::Numbered(int n) {
    std::vector<NumberedLine> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back({"ABC", 1000 + i, i, i, "PARTY " + std::to_string(i)});
    return lines;
}

void SavedRunsheetTest::OpenSaved(const char* item, const char* form, long long runsheetNo,
                                  const std::function<void(ui::Form&)>& body) {
    // Handlers that never run would skip the body's checks silently; this flag turns that into a
    // failure.
    bool shown = false;
    driver.onModal("frmRunsheetNoSelect", [&](ui::Form&) {
        driver.click("cmdEnter");
        driver.press(ui::key::Return);
        driver.type(std::to_string(runsheetNo));
        driver.press(ui::key::Return);
        // Registered before cmdScreen is clicked, since that click brings up the screen it waits
        // for.
        driver.onModal(form, [&](ui::Form& screen) {
            shown = true;
            body(screen);
            // The body may have closed the screen itself; Escape is pressed only if it is still
            // loaded.
            if (screen.isLoaded()) {
                driver.focus("dgdRunsheet");
                driver.press(ui::key::Escape);
            }
            EXPECT_FALSE(screen.isLoaded());
        });
        driver.click("cmdScreen");
    });
    shell::RunMenuCommand(*screens, item);
    EXPECT_TRUE(shown);
}

void SavedRunsheetTest::OpenEdit(long long runsheetNo, const std::function<void(runsheet::frmRunsheetEdit&)>& body) {
    OpenSaved("mnuRunsheetEdit", "frmRunsheetEdit", runsheetNo,
              [&](ui::Form& form) { body(dynamic_cast<runsheet::frmRunsheetEdit&>(form)); });
}

std::vector<std::string> SavedRunsheetTest::Lines(long long runsheetNo, const db::DateTime& day) {
    std::vector<std::string> lines;
    // LineId settles the order of lines sharing a serial. A null consignee leaves the trailing
    // space, as in "ABC1001 1/1 ".
    for (db::Recordset r = gMainConnection->query(
             "SELECT Origin, ConsignmentNo, SerialNo, GroupNo, ConsigneeName FROM RunsheetDetails "
             "WHERE RunsheetNo = ? AND RunsheetDate = ? ORDER BY SerialNo, LineId",
             {runsheetNo, day.dateOnly()});
         !r.eof(); r.moveNext())
        lines.push_back(r.field(0).asText() + r.field(1).asText() + " " + r.field(2).asText() + "/" +
                        r.field(3).asText() + " " + (r.field(4).isNull() ? "" : r.field(4).asText()));
    return lines;
}

void SavedRunsheetTest::ExpectTwinUntouched() {
    // Spells out what Numbered(2) produces, so it holds only after AddTwin.
    EXPECT_EQ(Lines(7, kOtherDay), (std::vector<std::string>{"ABC1001 1/1 PARTY 1", "ABC1002 2/2 PARTY 2"}));
    EXPECT_EQ(Documents(7, kOtherDay), 2);
}

long long SavedRunsheetTest::Documents(long long runsheetNo, const db::DateTime& day) {
    // Reads the count stored in the header, which can differ from the number of lines.
    return Count("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                 {runsheetNo, day.dateOnly()});
}

bool SavedRunsheetTest::HeaderExists(long long runsheetNo, const db::DateTime& day) {
    return Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                 {runsheetNo, day.dateOnly()}) == 1;
}

} // namespace despatchly::testing
