#include "manifest_station.h"

#include "platform/gfx/printers.h"
#include "server/database_names.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "shell/program_end.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

using namespace common;

ManifestStation::ManifestStation() {
    ResetSharedState();
    shell::ResetProgramEnd();
    gAdminConnection = station.openAdmin();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gMonthDatabase = kTestMonth;
    gUserName = "OPER1";
    gMachineId = "PC07";
    gUserBranchCode = "BR01";
    gCompanyName = "Zenpur Express";
    gMaxConsignmentLength = 14;
    gLateArrivalTime = "18:00:00";
    driver.setComputerName("PC07");
    // The PC's day is the server's day.
    driver.clock().setNow(std::chrono::floor<std::chrono::milliseconds>(ui::SystemClock().now()));

    db::Connection& admin = *gAdminConnection;
    admin.execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES (?, ?, 0)", {"BR01", "BRANCH ONE"});
    for (const char* series : {"RUN-DOC-MANIFEST", "HOTC-MANIFEST"})
        admin.execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES ('MO', ?, ?, ?)",
                      {series, std::string(series) == "HOTC-MANIFEST" ? 7001 : 5001, 999999});
    db::Connection& m = month();
    for (const char* city : {"BLR", "MAA"})
        m.execute("INSERT INTO CityMaster (CityCode) VALUES (?)", {city});
    int id = 1;
    for (const char* status : {"NORMAL", "MISROUTE", "HOTC NORMAL"})
        m.execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)", {id++, status});
    m.execute("INSERT INTO RemarksMaster (StatusId, Remarks) VALUES (1, 'DAMAGED')");
    m.execute("INSERT INTO OTCMaster (VehicleName) VALUES ('VAN-1')");
    m.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus) VALUES ('A01', 'ANNA NAGAR', "
              "'BR01', 1)");
}

ManifestStation::~ManifestStation() {
    shell::ResetProgramEnd();
    ResetSharedState();
}

std::int64_t ManifestStation::count(const std::string& table, const std::string& where, const db::Params& params) {
    return month()
        .query("SELECT COUNT(*) FROM " + table + (where.empty() ? "" : " WHERE " + where), params)
        .field(0)
        .asInteger();
}

void ManifestStation::dropSeries(const std::string& series) {
    gAdminConnection->execute("DELETE FROM NumberSeriesMaster WHERE SeriesName = ?", {series});
}

db::DateTime ManifestStation::today() const {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(app.clock().now())};
    return db::DateTime::date(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

bool ManifestStation::fromMenu(const std::string& command, const std::string& form, const std::string& exitButton,
                               const std::function<void(ui::Form&)>& script) {
    gfx::Printers::Options options;
    options.systemPrinters = false;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    gfx::Printers printers(options);
    shell::Screens screens(app, printers, {});
    bool shown = false;
    driver.onModal(form, [&](ui::Form& opened) {
        shown = true;
        script(opened);
        if (opened.isLoaded())
            driver.click(exitButton);
    });
    shell::RunMenuCommand(screens, command);
    return shown;
}

void ExpectStationStamp(const db::Recordset& row) {
    EXPECT_EQ(row["ManifestBy"].asText(), "RAVI");
    EXPECT_EQ(row["MachineId"].asText(), "PC07");
    EXPECT_EQ(row["CreateUser"].asText(), "OPER1");
    EXPECT_EQ(row["NOOFPCS"].asInteger(), 1);
    EXPECT_EQ(row["BranchCode"].asText(), "BR01");
    EXPECT_EQ(row["LateArrival"].asInteger(), 0);
    EXPECT_EQ(row["IMF_HUB"].asText(), "BR01");
}

void EnterDocumentHeader(ui::headless::Driver& driver, const std::string& totalDocs) {
    using ui::key::Return;
    driver.click("cmdNew");
    driver.pick("cboBranch", "BR01");
    driver.press(Return);
    driver.type("RAVI");
    driver.press(Return);
    driver.type(totalDocs);
    driver.press(Return);
    driver.press(Return);  // weight 0.250
    driver.press(Return);  // no remark
    driver.pick("cboStatus", "NORMAL");
    driver.press(Return);
    ASSERT_EQ(driver.focusedName(), "txtConsignmentNo");
}

} // namespace despatchly::testing
