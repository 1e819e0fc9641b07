#pragma once

// A station on which start-up runs to the real login window: the shell's
// windows installed, a printer of its own, users and branches to log in with.

#include "platform/gfx/printers.h"
#include "shell/startup.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/shell_windows.h"
#include "startup_station.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace despatchly::testing {

inline constexpr const char* kTestPrinter = "Office Laser";

class ShellWindowsStation {
public:
    ShellWindowsStation();
    ~ShellWindowsStation();

    // A user of LoginMaster with the rights named (LoginMaster columns).
    void addUser(const std::string& name, const std::string& password, const std::string& category,
                 const std::string& branch, const std::set<std::string>& rights = {}, bool active = true);
    void addBranch(const std::string& code, const std::string& name, const std::string& phone = {},
                   bool tdLock = false, bool impLock = false);
    // Runs start-up; the login window is then the active form.
    void start();
    // Types the user name and password with Enter after each, then OK.
    void login(const std::string& name, const std::string& password);

    StartupStation station;
    ui::Application app;
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers;
    shell::ShellWindows windows;
};

} // namespace despatchly::testing
