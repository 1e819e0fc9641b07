#include "shell/shell_windows.h"

#include "shell/change_month.h"
#include "shell/login.h"
#include "shell/main_window.h"
#include "shell/screen_registry.h"
#include "shell/startup.h"

namespace despatchly::shell {

ShellWindows::ShellWindows(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : app_(app), printers_(printers), programFolder_(programFolder),
      screens_(std::make_unique<Screens>(app, printers, std::move(programFolder))),
      changeMonth_(std::make_unique<ScopedScreenRegistration>("frmChangeMonth", [this](ScreenContext& context) {
          return std::make_unique<frmChangeMonth>(context.app, mainWindow(), context.programFolder);
      })) {}

// The screens and the login go first: they refer to the main window.
ShellWindows::~ShellWindows() {
    changeMonth_.reset();
    screens_.reset();
    login_.reset();
    main_.reset();
}

frmLogin& ShellWindows::login() {
    if (!login_) login_ = std::make_unique<frmLogin>(app_, printers_, programFolder_, [this]() -> mdiRunSheet& { return mainWindow(); });
    return *login_;
}

mdiRunSheet& ShellWindows::mainWindow() {
    if (!main_) main_ = std::make_unique<mdiRunSheet>(app_, programFolder_);
    return *main_;
}

void InstallShellWindows(ShellWindows& windows) {
    SetLoginWindow([&windows](ui::Application&) { windows.login().show(); });
}

} // namespace despatchly::shell
