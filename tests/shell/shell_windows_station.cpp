#include "shell_windows_station.h"

#include "common/shared_state.h"
#include "platform/gfx/recording_printer.h"
#include "server/password_hash.h"
#include "server/schema/catalog.h"
#include "shell/program_end.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

namespace despatchly::testing {

namespace {

gfx::Printers::Options printerOptions(const ScratchFolders& folders) {
    gfx::Printers::Options options;
    options.pdfFolder = folders.root() / "pdf";
    options.settingsFolder = folders.root() / "printer-settings";
    options.systemPrinters = false;
    return options;
}

} // namespace

ShellWindowsStation::ShellWindowsStation()
    : printers(printerOptions(station.folders())), windows(app, printers, station.folders().root() / "program") {
    common::ResetSharedState();
    shell::ResetProgramEnd();
    printers.add(std::make_unique<gfx::RecordingPrinter>(kTestPrinter, &printers.forms()));
    printers.setCurrent(kTestPrinter);
    shell::InstallShellWindows(windows);
}

ShellWindowsStation::~ShellWindowsStation() {
    shell::CloseProgram();
    shell::SetLoginWindow({});
    shell::ResetProgramEnd();
    common::ResetSharedState();
}

void ShellWindowsStation::addUser(const std::string& name, const std::string& password, const std::string& category,
                                  const std::string& branch, const std::set<std::string>& rights, bool active) {
    std::string columns = "UserName, Password, Category, BranchCode, ActiveStatus";
    std::string marks = "?, ?, ?, ?, ?";
    db::Params params{name, server::hashPassword(password), category, branch, active};
    for (const std::string& right : server::userRightColumns()) {
        columns += ", " + right;
        marks += ", ?";
        params.emplace_back(rights.count(right) > 0);
    }
    station.admin("INSERT INTO LoginMaster (" + columns + ") VALUES (" + marks + ")", params);
}

void ShellWindowsStation::addBranch(const std::string& code, const std::string& name, const std::string& phone,
                                    bool tdLock, bool impLock) {
    station.admin("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch, PhoneNo, MobileNo1, TD_LOCK, IMP_LOCK) "
                  "VALUES (?, ?, 0, ?, ?, ?, ?)",
                  {code, name, phone.empty() ? db::Value() : db::Value(phone), "9876543210", tdLock, impLock});
}

void ShellWindowsStation::start() {
    ASSERT_EQ(shell::Main(app), shell::StartupOutcome::ReadyForLogin);
    ASSERT_EQ(driver.activeForm().name(), "frmLogin");
}

void ShellWindowsStation::login(const std::string& name, const std::string& password) {
    driver.focus("txtUserName");
    driver.type(name);
    driver.press(ui::key::Return);
    driver.type(password);
    driver.press(ui::key::Return);
    driver.click("cmdOk");
}

} // namespace despatchly::testing
