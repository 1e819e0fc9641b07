/*
 * Builds the surroundings a report screen runs in and drives the screen through its menu item. The
 * constructor fills the program's global settings, and the destructor resets them, so two stations
 * must not be alive at once. A test adds lines, opens a screen with a script of key presses, then
 * reads the recorded pages or the prompts. For a lost server, relayMainConnection comes first, and
 * showCutShort then cuts one answer and checks what is left on the screen.
 */
#include "report_station.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "reports/runsheet/runsheet_report_screens.h"
#include "shell/menu_commands.h"
#include "support/open_transaction_check.h"

#include <filesystem>
#include <memory>

namespace despatchly::testing {

using namespace common;

db::DateTime DateOf(std::chrono::local_days day) {
    // Calendar months and days convert only to unsigned, hence the double casts; 14 January 2025
    // becomes 2025, 1, 14.
    const std::chrono::year_month_day d{day};
    return db::DateTime::date(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                              static_cast<int>(static_cast<unsigned>(d.day())));
}

std::vector<std::vector<std::string>> GridCells(const ui::FlexGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    // Heading rows are included, so row 0 of the result is the heading and data starts after it.
    for (int r = 0; r < grid.rows(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < grid.cols(); ++c) rows.back().push_back(grid.textMatrix(r, c));
    }
    return rows;
}

ReportStation::ReportStation() {
    // The reset comes first, or it would undo the settings made below.
    ResetSharedState();
    InitSpaceStrings();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gMonthDatabase = kTestMonth;
    gCompanyName = "Zenpur Express";
    gCompanyCity = "Zenpur";
    gBranchPhone = "0431-2400200";
    UseLaserStyle();
    driver.clock().setNow(At(Today()) + std::chrono::hours(10));
    printer = &AddCurrentRecordingPrinter(printers, kPrinter);
    // `screens` was already given this path as a member; the folder itself is made here, before
    // any menu command runs.
    std::filesystem::create_directories(station.folders().root() / "program");
    reports::RegisterRunsheetReportScreens();
}

// The body runs before the members are destroyed, so the shared state is reset while the database,
// printers and application still exist.
ReportStation::~ReportStation() { ResetSharedState(); }

void ReportStation::UseLaserStyle() {
    UseLaserTextStyle();
    gFontCondensed = "Courier New";
}

void ReportStation::UseDotMatrixStyle() {
    UseDotMatrixTextStyle();
    gFontCondensed = "Draft 12Cpi";
}

void ReportStation::addRunsheetLines(std::chrono::local_days day, const std::string& area, int count) {
    db::Transaction transaction(*gMainConnection);
    // nextSerial_ runs on across calls and is shared with addManifestLines, so serials do not
    // repeat within a station. Run sheet numbers cycle through 1 to 7: serial 1 goes to run sheet
    // 2, serial 7 to run sheet 1.
    for (int i = 0; i < count; ++i, ++nextSerial_)
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, "
                                 "ConsignmentNo, SerialNo, RunsheetMode, BranchCode) "
                                 "VALUES (?, ?, ?, 'BLR', ?, ?, 'Scanner', 'ZNP')",
                                 {nextSerial_ % 7 + 1, DateOf(day), area, 50000 + nextSerial_, nextSerial_});
    transaction.commit();
}

void ReportStation::addManifestLines(std::chrono::local_days day, const std::string& status, int count) {
    db::Transaction transaction(*gMainConnection);
    for (int i = 0; i < count; ++i, ++nextSerial_)
        gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, "
                                 "ConsignmentNo, SerialNo, Status) VALUES (?, 11, 'MAA', 'MAA', ?, ?, ?)",
                                 {DateOf(day), 70000 + nextSerial_, nextSerial_, status});
    transaction.commit();
}

ServerProxy& ReportStation::relayMainConnection() {
    db::ServerSettings relayed = station.settings();
    // The relay needs the real address, so it is made before `relayed` is overwritten with the
    // relay's own. The station keeps it, since the new connection depends on it.
    relay_ = std::make_unique<ServerProxy>(relayed.host, relayed.port);
    relayed.host = "127.0.0.1";
    relayed.port = relay_->port();
    gServerName = relayed.host;
    gDbPort = relayed.port;
    gMainConnection = db::Connection::open(relayed, kTestMonth, std::chrono::seconds(10));
    return *relay_;
}

void ReportStation::expectShowCutShort(const ServerProxy& relay, const ui::FlexGrid& grid) {
    // Unless the relay really held back an answer, the checks below would prove nothing about a
    // cut. A failed ASSERT leaves this function but not the calling test.
    ASSERT_TRUE(relay.answerWithheld());
    // Told as on every screen: under the program's title, not the firm's.
    ASSERT_EQ(driver.messages().size(), 1u) << ::testing::PrintToString(driver.prompts());
    EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
    // takePrompts clears the messages, so the title and icon are checked before it.
    EXPECT_EQ(takePrompts(), std::vector<std::string>{db::kLostNothingChanged});
    const std::vector<std::vector<std::string>> cut = GridCells(grid);
    ASSERT_EQ(cut.size(), 2u) << "the heading and one empty row";
    EXPECT_EQ(cut[1], std::vector<std::string>(cut[1].size()));
    // A missing export folder passes as well as an empty one; testing for it first keeps is_empty
    // from throwing on a path that does not exist.
    EXPECT_FALSE(std::filesystem::exists(ExcelExportFolder()) && !std::filesystem::is_empty(ExcelExportFolder()));
}

void ReportStation::showCutShort(ServerProxy& relay, const std::string& marker, const ui::FlexGrid& grid) {
    // The cut and the reply to the message box are set up before the click, because the click runs
    // Show through to its error message.
    relay.cutAnswerTo(marker, 64 * 1024);
    driver.answerDefault();
    driver.click("cmdShow");
    expectShowCutShort(relay, grid);
}

FailingPrinter& ReportStation::useFailingPrinter() {
    // The cast holds because the printer added is the one made here. `printer` still points to the
    // recording printer, so pages() does not report this printer's jobs.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    return failing;
}

void ReportStation::openFromMenu(const std::string& item, const std::string& formName,
                                 const std::function<void(ui::Form&)>& script) {
    bool opened = false;
    // The handler is registered before the command, which returns once the modal screen is closed.
    // A script may close the screen itself; otherwise it is unloaded here so that the command can
    // end.
    driver.onModal(formName, [&](ui::Form& form) {
        opened = true;
        script(form);
        if (form.visible()) form.unload();
    });
    shell::RunMenuCommand(screens, item);
    EXPECT_TRUE(opened) << item << " opened no " << formName;
}

std::vector<std::vector<std::string>> ReportStation::pages() const {
    std::vector<std::vector<std::string>> result;
    // With no job yet the result is empty, which also keeps back() off an empty list.
    if (printer->jobs().empty()) return result;
    for (const gfx::DrawnPage& page : printer->jobs().back().pages) result.push_back(PageLines(page));
    return result;
}

std::vector<std::string> ReportStation::takePrompts() {
    std::vector<std::string> prompts = driver.prompts();
    driver.clearMessages();
    return prompts;
}

} // namespace despatchly::testing
