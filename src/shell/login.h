#pragma once

// The login window: the first window a user sees. It checks the user
// against the administration database's user table, keeps the login state
// and rights for the run, registers the system's paper forms on the current
// printer, stops at a branch lock, and opens the main window.

#include <filesystem>
#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::shell {

class mdiRunSheet;

class frmLogin : public ui::Form {
public:
    // `mainWindow` gives the one main window of the run, made on first use.
    frmLogin(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
             std::function<mdiRunSheet&()> mainWindow);

    ui::TextBox& txtUserName;
    ui::TextBox& txtPassword;
    ui::CommandButton& cmdOk;
    ui::CommandButton& cmdExit;
    ui::Label& lblVersion;
    ui::Label& Label1;
    ui::Label& lblUname;
    ui::Label& lblPass;

private:
    void loadWindow();
    void login();
    // True when the user may go on; false after an invalid login.
    bool checkUser(const std::string& userName, const std::string& password);
    void readRights();
    void readBranch();
    // True when a lock ended the program.
    bool stopAtBranchLock();
    void openMainWindow();

    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
    std::function<mdiRunSheet&()> mainWindow_;
};

} // namespace despatchly::shell
