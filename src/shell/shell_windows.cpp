#include "shell/shell_windows.h"

#include "shell/login.h"
#include "shell/main_window.h"
#include "shell/startup.h"

namespace despatchly::shell {

ShellWindows::ShellWindows(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : app_(app), printers_(printers), programFolder_(std::move(programFolder)) {}

// The login goes first: it refers to the main window.
ShellWindows::~ShellWindows() {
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
