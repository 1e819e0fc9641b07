#include "shell/startup.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "server/database_names.h"
#include "server/routines/routines.h"
#include "shell/configuration.h"
#include "shell/instance_lock.h"
#include "shell/program_folder.h"
#include "shell/server_values.h"
#include "shell/version_gate.h"

#include <exception>
#include <optional>
#include <vector>

namespace despatchly::shell {

using namespace common;

namespace {

constexpr const char* kProductTitle = "Despatchly";
constexpr const char* kAdminDatabase = "VERUroraZirire";

constexpr std::string_view kCompany = "SELECT CompanyName, city, GST_ID, Address1, Address2 FROM CompanyMaster";
constexpr std::string_view kMainBranch =
    "SELECT BranchCode, BranchName, PhoneNo FROM BranchMaster WHERE MainBranch = 1 ORDER BY BranchCode";
constexpr std::string_view kVersion =
    "SELECT VER_NO, PREV_VER_NO, Exp_Date, SERVER_DATE() FROM VERSION_MASTER WHERE SOFT_NAME = ?";
constexpr std::string_view kStationSettings = "SELECT Description, Status FROM tab_Settings WHERE Software = ?";
constexpr std::string_view kLateArrival = "SELECT LATETIME FROM TBL_LATEARRIVAL_TIME";

ShowLoginWindow& loginWindow() {
    static ShowLoginWindow show;
    return show;
}

std::vector<std::function<void()>>& closeSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::optional<InstanceLock>& instanceLock() {
    static std::optional<InstanceLock> lock;
    return lock;
}

std::string trimmed(std::string text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A column the records cannot do without: Null stops start-up.
std::string requiredText(const db::Recordset& rows, std::string_view column, std::string_view table) {
    const db::Value& v = rows.field(column);
    if (v.isNull())
        throw db::DbError(db::DbError::Code::NullValue,
                          std::string(table) + " has no " + std::string(column) + ".");
    return trimmed(v.asText());
}

std::string textOrDash(const db::Value& v) { return v.isNull() ? "-" : v.asText(); }

void fixConstants() {
    gStationCode = std::string(server::kDefaultStationCode);
    gInvoiceStationCode = gStationCode;
    gDrsPrefix = "D" + gStationCode;
    gDbProvider = "SQLOLEDB";
    gMaxConsignmentLength = 14;
    gReportPath = (ProgramFolder() / "Reports").string();
    gPrintFilePath = (ProgramFolder() / "Prt").string();
    gAdminDatabase = kAdminDatabase;
    gAdminDatabase2 = kAdminDatabase;
    gAppVersion = DESPATCHLY_VERSION;
}

bool readCompany(ui::Application& app) {
    db::Recordset company = gAdminConnection->query(kCompany);
    if (company.eof()) {
        app.msgBox("There is no Company Information Available, Contact ur Administrator", ui::MsgIcon::Information,
                   "RunSheet Entry");
        return false;
    }
    gCompanyName = requiredText(company, "CompanyName", "CompanyMaster");
    gCompanyCity = requiredText(company, "city", "CompanyMaster");
    gCompanyGstId = textOrDash(company.field("GST_ID"));
    gCompanyAddress1 = textOrDash(company.field("Address1"));
    gCompanyAddress2 = textOrDash(company.field("Address2"));
    return true;
}

void readMainBranch(ui::Application& app) {
    db::Recordset branch = gAdminConnection->query(kMainBranch);
    if (branch.eof()) {
        app.msgBox("There is No Main Center Information. Please Contact your Administrator", ui::MsgIcon::Critical,
                   "Main Branch -Error");
        return;
    }
    gMainBranchName = gBranchName = requiredText(branch, "BranchName", "BranchMaster");
    gBranchCode = requiredText(branch, "BranchCode", "BranchMaster");
    gBranchPhone = branch.field("PhoneNo").asText();
    gMainBranchPhone = trimmed(gBranchPhone);
}

bool passVersionGate(ui::Application& app) {
    db::Recordset version = gAdminConnection->query(kVersion, {"RUNSHEET"});
    std::optional<VersionRow> row;
    std::string today;
    if (!version.eof()) {
        const db::Value& expiry = version.field(2);
        row = VersionRow{version.field(0).asText(), version.field(1).asText(),
                         expiry.isNull() ? std::nullopt
                                         : std::optional(expiry.asDateTime().dateOnly().toIsoString())};
        today = version.field(3).asDateTime().dateOnly().toIsoString();
    }
    switch (ApplyVersionGate(row, today, gAppVersion)) {
    case VersionGate::Pass:
        return true;
    case VersionGate::UpdateAvailable:
        app.msgBox("UPDATED Runsheet Exe is Available. Please Contact Main Office Administrator",
                   ui::MsgIcon::Information);
        return true;
    case VersionGate::Refused:
        break;
    }
    app.msgBox("Update Your Runsheet Exe. Please Contact Your Administrator", ui::MsgIcon::Information);
    return false;
}

void readStationSettings() {
    db::Recordset settings = gAdminConnection->query(kStationSettings, {"Runsheet"});
    for (; !settings.eof(); settings.moveNext())
        if (settings.field("Description").asText() == "Runsheet Local Manifest Check")
            gLocalManifestCheck = settings.field("Status").asBool();
}

// Kept as "hh:mm:ss", whether the table holds a time or a date and time.
void readLateArrivalTime() {
    db::Recordset late = gAdminConnection->query(kLateArrival);
    if (late.eof())
        throw db::DbError(db::DbError::Code::General, "TBL_LATEARRIVAL_TIME has no late-arrival time.");
    std::string text = trimmed(late.field(0).asText());
    if (std::size_t space = text.find(' '); space != std::string::npos)
        text = text.substr(space + 1);
    gLateArrivalTime = text.substr(0, 8);
}

StartupOutcome ended(StartupOutcome outcome) {
    CloseProgram();
    return outcome;
}

} // namespace

void SetLoginWindow(ShowLoginWindow show) { loginWindow() = std::move(show); }

StartupOutcome Main(ui::Application& app) {
    gAppTitle = kProductTitle;
    app.setTitle(gAppTitle);
    try {
        std::optional<InstanceLock> lock = InstanceLock::acquire(InstanceLock::programLockFile());
        if (!lock) {
            app.msgBox("Only one Copy of an Application can be run at a time.", ui::MsgIcon::Information,
                       "Kimbrelo");
            return StartupOutcome::SecondCopy;
        }
        instanceLock() = std::move(lock);
        server::installRoutines();
        fixConstants();
        InitSpaceStrings();
        gLocalManifestCheck = false;
        gDefaultWeight = 0.25;
        LoadConfiguration();
        return OpenDatabasesAndLogin(app);
    } catch (const std::exception& e) {
        app.msgBox(std::string(e.what()) + "\n\nThe program cannot go on and ends now.", ui::MsgIcon::Critical);
        return ended(StartupOutcome::Failed);
    }
}

StartupOutcome OpenDatabasesAndLogin(ui::Application& app) {
    gAdminConnection = OpenDatabase(gAdminDatabase, server::kAdminConnectionTimeout);
    if (!readCompany(app))
        return ended(StartupOutcome::NoCompany);
    readMainBranch(app);
    if (!passVersionGate(app))
        return ended(StartupOutcome::OutdatedVersion);
    readStationSettings();
    db::DateTime today = GetServerDate();
    gMonthDatabase = server::monthDatabaseName(gStationCode, {today.year, today.month});
    readLateArrivalTime();
    LoadGstStatus();
    gMainConnection = OpenMonthDatabase(gMonthDatabase);
    if (loginWindow())
        loginWindow()(app);
    return StartupOutcome::ReadyForLogin;
}

void AtProgramClose(std::function<void()> step) { closeSteps().push_back(std::move(step)); }

void CloseProgram() {
    for (const auto& step : closeSteps()) step();
    gMainConnection.reset();
    gAdminConnection.reset();
    gAdminConnection2.reset();
    instanceLock().reset();
}

} // namespace despatchly::shell
