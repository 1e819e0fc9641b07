#pragma once

// The program on a demo station, run without a window: start-up and the
// login of a user as the program makes them, every screen registered, and
// a printer that takes each print and keeps only its page count. The demo's
// day's work is then done through the program's store routines and screens.

#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/shell_windows.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::app {

class PageCountingPrinter;

class DemoProgram {
public:
    // Starts the program on the station the configuration folder names and
    // logs in; throws when start-up or the login does not reach the main
    // window.
    DemoProgram(const std::string& user, const std::string& password);
    // Closes the connections and leaves the shared state as it found it.
    ~DemoProgram();
    DemoProgram(const DemoProgram&) = delete;
    DemoProgram& operator=(const DemoProgram&) = delete;

    ui::Application& app() { return app_; }
    ui::headless::Driver& driver() { return driver_; }
    shell::mdiRunSheet& mainWindow() { return windows_->mainWindow(); }
    // The screens the menu commands open.
    shell::Screens& screens() { return windows_->screens(); }
    // A folder of the program's own files (the printers' settings, files
    // received), removed at the end.
    const std::filesystem::path& scratch() const { return scratch_; }
    // The pages printed so far.
    long long printedPages() const;
    // Throws when a screen or a store routine showed a message box: the
    // demo's work is meant to pass every check.
    void requireNoMessage(const std::string& step) { requireMessages(step, {}); }
    // Throws unless the message boxes shown since the last check told
    // exactly these prompts, in order.
    void requireMessages(const std::string& step, const std::vector<std::string>& expected);

private:
    ui::Application app_{"Despatchly"};
    ui::headless::Driver driver_;
    std::filesystem::path scratch_;  // the printers' settings and files, removed at the end
    gfx::Printers printers_;
    PageCountingPrinter* printer_ = nullptr;
    std::unique_ptr<shell::ShellWindows> windows_;
};

} // namespace despatchly::app
