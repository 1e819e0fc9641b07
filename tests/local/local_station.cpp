#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "local/local_screens.h"
#include "platform/gfx/fonts.h"
#include "printing/paper_form_operations.h"
#include "printing/system_paper_forms.h"

#include <cmath>

namespace despatchly::testing {

using namespace common;

void LocalStationTest::SetUp() {
    ResetSharedState();
    gMainConnection = station.openMonth();
    gAdminConnection = station.openAdmin();
    clock = std::make_unique<ServerClock>();
    clock->setNow(db::DateTime::dateTime(2024, 3, 7, 10, 0, 0));
    gUserName = "OPER1";
    gUserCategory = "Operator";
    gUserBranchCode = "B01";
    gMachineId = "PC-1";
    gCompanyName = "Tarvolan Couriers";
    gCompanyCity = "Coimbatore";
    gMainBranchPhone = "0422-2345678";
    gReportPrinterType = "LASER";
    gFontTitle = gFontNormal = "Courier New";
    gLeftMargin = "  ";
    gPageWidth = 90;
    gLaserFontSize = 10;
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{10});
    local::RegisterLocalScreens();
    gfx::Printers::Options options;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    options.systemPrinters = false;
    printers = std::make_unique<gfx::Printers>(options);
    office = &static_cast<gfx::RecordingPrinter&>(
        printers->add(std::make_unique<gfx::RecordingPrinter>(kOfficePrinter, &printers->forms())));
    printers->setCurrent(kOfficePrinter);
    printing::RegisterLoginPaperForms(*printers);
    screens = std::make_unique<shell::Screens>(app, *printers, station.folders().root() / "program");
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch, BranchSlNo) VALUES "
                              "('B01', 'GANDHIPURAM', 0, 1), ('B02', 'PEELAMEDU', 0, 2), ('MO', 'MAIN OFFICE', 1, 3)");
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR'), "
                             "('COD', 'CASH ON DELIVERY'), ('PRO', 'PRIORITY')");
}

void LocalStationTest::TearDown() {
    screens.reset();
    shell::ScreenRegistry::Unregister("frmLocalManifest");
    clock.reset();
    ResetSharedState();
}

void LocalStationTest::AddLine(int serial, const std::string& origin, long long number, const std::string& branch,
                               const std::string& machine, const std::string& remarks, const db::DateTime& day) {
    gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                             "Weight, Remarks, MachineId, CreateUser, DOC_STATUS) VALUES (?, ?, ?, ?, ?, 0.25, ?, ?, "
                             "'OPER2', 'Normal')",
                             {day, origin, number, branch, serial, remarks, machine});
}

long long LocalStationTest::Count(const std::string& sql, const db::Params& params) {
    return gMainConnection->query(sql, params).field(0).asInteger();
}

std::vector<StoredLine> LocalStationTest::Lines() {
    std::vector<StoredLine> lines;
    for (db::Recordset rows = gMainConnection->query(
             "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, MachineId FROM Run_LocalManifest "
             "WHERE ManifestDate = ? ORDER BY BranchCode, SerialNo",
             {kManifestDay});
         !rows.eof(); rows.moveNext())
        lines.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                         rows.field(2).asInteger(), rows.field(3).asText(), rows.field(4).asText()});
    return lines;
}

std::vector<std::string> LocalStationTest::PrintedPage(std::size_t job, std::size_t page) const {
    std::vector<std::string> lines;
    for (const gfx::PrintedLine& line : gfx::linesOf(office->jobs().at(job).pages.at(page))) {
        const double space = gfx::textWidthTwips(line.font, " ");
        std::string text(static_cast<std::size_t>(std::lround(line.x / space)), ' ');
        text += line.text;
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    }
    return lines;
}

void LocalStationTest::ThroughMenu(const std::function<void(local::frmLocalManifest&)>& body) {
    bool shown = false;
    driver.onModal("frmLocalManifest", [&](ui::Form& screen) {
        shown = true;
        body(dynamic_cast<local::frmLocalManifest&>(screen));
        if (screen.isLoaded())
            driver.click("cmdExit");
    });
    shell::RunMenuCommand(*screens, "mnu_local_manifest");
    EXPECT_TRUE(shown);
}

void LocalStationTest::StartBranch(const std::string& remark) {
    driver.click("cmdNew");
    driver.focus("lstBranchName");
    driver.press(ui::key::Return);
    driver.type(remark);
    driver.press(ui::key::Return);  // the remark
}

void LocalStationTest::Scan(const std::string& code) {
    driver.type(code);
    driver.press(ui::key::Return);
}

} // namespace despatchly::testing
