#pragma once

// The main window: the program's frame with its only menu bar. The screens
// are opened from its menu items; which items a user can reach follows the
// login's rights, the user's category and the main-office flag.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace despatchly::shell {

// "DESPATCHLY", 51 blanks, " For ", the branch code trimmed, " - " and the
// month as "MMM-yyyy"; then "   Ver No.: " and the version when one is given.
std::string MainWindowCaption(std::string_view branchCode, std::chrono::year_month month,
                              std::string_view version = {});

class mdiRunSheet : public ui::Form {
public:
    mdiRunSheet(ui::Application& app, std::filesystem::path programFolder);

    ui::PictureBox& picMainScreen;
    ui::Image& Image1;

    // Every command item of the menu but "     E&xit" calls this with its
    // control name; it starts out running the item's command
    // (RunMenuCommand) on the application's screens.
    std::function<void(const std::string& item)> onMenuCommand;

    // The named item of the menu tree; std::logic_error when there is none.
    ui::MenuItem& menuItem(std::string_view name);

private:
    void loadWindow();
    void applyMenuGates();
    void exitProgram();

    std::filesystem::path programFolder_;
};

} // namespace despatchly::shell
