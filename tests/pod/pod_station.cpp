/*
 * Builds the scratch world the POD tests run in and tears it down again, with helpers to seed
 * rows, drive the screens and read back what was shown or printed. SetUp fills the shared globals
 * that the screens read, so a test changes a global after SetUp and before it opens a screen.
 * Month data is written through gMainConnection and admin data through the fixture's own
 * connection. Keys, prompts and modal windows go through the driver, while printed pages are read
 * from the recording printer.
 */
#include "pod_station.h"

#include "pod/pod_screens.h"
#include "printing/system_paper_forms.h"
#include "shell/menu_commands.h"
#include "support/open_transaction_check.h"

#include <filesystem>

namespace despatchly::testing {

using namespace common;

void PodStation::SetUp() {
    // Comes first, since a reset after the lines below would undo the globals they set.
    ResetSharedState();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    admin = station.openAdmin();
    gCompanyName = kCompany;
    gUserName = "OPER1 ";
    gUserBranchCode = "B01";
    gReportPrinterType = "LASER";
    gFontTitle = gFontNormal = gFontCondensed = "Courier New";
    gLeftMargin = "  ";
    gPageWidth = 90;
    gLaserFontSize = 10;
    // The time 09:05:07 has a single digit in each part, so text made without leading zeros would
    // differ from the expected one.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{9} +
                          std::chrono::minutes{5} + std::chrono::seconds{7});
    driver.setComputerName("COUNTER-2");
    // `printers` owns the new printer and `printer` merely points at it. The cast holds because
    // the object just added is a RecordingPrinter.
    printer = static_cast<gfx::RecordingPrinter*>(
        &printers.add(std::make_unique<gfx::RecordingPrinter>(kPrinter, &printers.forms())));
    printers.setCurrent(kPrinter);
    printing::RegisterLoginPaperForms(printers);
    // `screens` was given this path when the fixture was constructed, but the folder itself is
    // made here.
    std::filesystem::create_directories(station.folders().root() / "program");
    pod::RegisterPodScreens();
    SetSeries(5001, 5999);
}

// Runs before the fixture's members are destroyed, so the shared state is cleared while the
// station still exists.
void PodStation::TearDown() {
    shell::ScreenRegistry::Unregister("frmPodCreate");
    shell::ScreenRegistry::Unregister("frmDummyPodReport");
    ResetSharedState();
}

// Replaces the series instead of adding to it, so at most one 'DUMMY POD' row exists. A start of
// zero or less leaves none, which gives a test a station without a series.
void PodStation::SetSeries(long long start, long long end) {
    admin->execute("DELETE FROM NumberSeriesMaster WHERE SeriesName = 'DUMMY POD'");
    if (start > 0)
        admin->execute(
            "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES ('MO', 'DUMMY POD', ?, ?)",
            {start, end});
}

void PodStation::AddRunsheetLine(const std::string& origin, long long number) {
    // The counter is static and runs on through the tests of one process, so a test can rely on
    // rising serial numbers but not on their values.
    static int serial = 0;
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                             "SerialNo, RunsheetMode, BranchCode) VALUES (3, ?, 'AR1', ?, ?, ?, 'Manual', 'B01')",
                             {db::DateTime::date(2024, 3, 2), origin, number, ++serial});
}

// Needs SetUp to have run, as it writes through both `admin` and gMainConnection. It also sets
// gAdminConnection, which SetUp leaves alone.
void PodStation::SeedReturnPodStation() {
    gAdminConnection = station.openAdmin();
    admin->execute("DELETE FROM BranchMaster WHERE BranchCode IN ('B01', 'B02')");
    admin->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B01', 'CENTRAL BRANCH'), "
                   "('B02', 'EAST BRANCH')");
    db::Connection& month = *gMainConnection;
    month.execute("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'B01', 'NORTH ZONE'), "
                  "(2, 'B01', 'NEAR ZONE'), (3, 'B02', 'EAST ZONE')");
    month.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID) VALUES ('AR1', 'NORTH PICKUP', 1)");
    const db::DateTime day = db::DateTime::date(2024, 3, 7);
    const db::DateTime dayBefore = db::DateTime::date(2024, 3, 6);
    month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode) VALUES "
                  "(345, ?, 'B01', 'AR1'), (346, ?, 'B01', 'AR9'), (350, ?, 'B01', 'AR1')",
                  {day, day, dayBefore});
    // The area on each line is 'AR1', also for sheet 346, whose own row in RunsheetMaster has
    // 'AR9'.
    auto line = [&](long long runsheet, const db::DateTime& date, long long number) {
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "BranchCode, DeliveryStatus) VALUES (?, ?, 'AR1', 'ABC', ?, 'B01', 'N')",
                      {runsheet, date, number});
    };
    for (long long number = 101; number <= 110; ++number) line(345, day, number);
    line(346, day, 201);
    line(350, dayBefore, 301);
}

// Reads the first field of the first row, so the query should return a row in any case, as SELECT
// COUNT(*) does.
long long PodStation::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

void PodStation::OpenFromMenu(const std::string& item, const std::string& formName,
                              const std::function<void(ui::Form&)>& script) {
    bool opened = false;
    // The handler is set before the menu command, because a modal screen holds that call until it
    // closes. Unloading a form that the script left open lets the call return.
    driver.onModal(formName, [&](ui::Form& form) {
        opened = true;
        script(form);
        if (form.isLoaded())
            form.unload();
    });
    shell::RunMenuCommand(screens, item);
    EXPECT_TRUE(opened) << item << " opened no " << formName;
}

void PodStation::Enter(const std::string& typed) {
    driver.type(typed);
    driver.press(ui::key::Return);
}

std::vector<std::string> PodStation::TakePrompts() {
    std::vector<std::string> prompts = driver.prompts();
    // The prompts are copied before the clearing, so each call returns those raised since the last
    // one.
    driver.clearMessages();
    return prompts;
}

std::vector<std::string> PodStation::SlipLines() const {
    std::vector<std::string> result;
    // Without this test, back() would be called on an empty list of jobs.
    if (printer->jobs().empty())
        return result;
    for (const gfx::DrawnPage& page : printer->jobs().back().pages)
        for (std::string& line : PageLines(page))
            result.push_back(std::move(line));
    return result;
}

} // namespace despatchly::testing
