#pragma once

// The shell's windows of one run: the login window and the main window,
// each made once, on first use. Installing them lets start-up end by showing
// the login.

#include <filesystem>
#include <memory>

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::shell {

class frmLogin;
class mdiRunSheet;
class Screens;
class ScopedScreenRegistration;

class ShellWindows {
public:
    ShellWindows(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);
    ~ShellWindows();
    ShellWindows(const ShellWindows&) = delete;
    ShellWindows& operator=(const ShellWindows&) = delete;

    frmLogin& login();
    mdiRunSheet& mainWindow();
    // The screens the menu opens.
    Screens& screens() { return *screens_; }

private:
    ui::Application& app_;
    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
    std::unique_ptr<mdiRunSheet> main_;
    std::unique_ptr<frmLogin> login_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<ScopedScreenRegistration> changeMonth_;
};

// Start-up shows these windows' login (SetLoginWindow); the windows must
// outlive the run.
void InstallShellWindows(ShellWindows& windows);

} // namespace despatchly::shell
