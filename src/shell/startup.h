#pragma once

#include <functional>

namespace despatchly::ui {
class Application;
}

namespace despatchly::shell {

// How start-up ended.
enum class StartupOutcome {
    ReadyForLogin,    // the login window was shown (or would be): the program runs on
    SecondCopy,       // another copy runs on this PC: the program ends
    NoCompany,        // no company row: the program ends with no window
    OutdatedVersion,  // the version gate refused this copy: the program ends
    Failed,           // an unexpected error was shown: the program ends
};

// Shows the login window, not modal. The login registers it; until then
// start-up ends where the window would be shown.
using ShowLoginWindow = std::function<void(ui::Application&)>;
void SetLoginWindow(ShowLoginWindow show);

// The program's entry: the one-copy test, the installation's constants and
// padding strings, the configuration, then OpenDatabasesAndLogin. Every
// message goes through app, whose title becomes the product title. On any
// outcome but ReadyForLogin the program should end; its connections are
// closed and its one-copy lock released already.
StartupOutcome Main(ui::Application& app);

// The database half of start-up: the administration connection, company,
// main branch, version gate, station settings, the month's database name,
// the late-arrival time, the GST status, the main connection, the login.
StartupOutcome OpenDatabasesAndLogin(ui::Application& app);

// Closes the connections and releases the one-copy lock: the program's end.
// The steps added with AtProgramClose run first, in the order added.
void CloseProgram();
// A step of the program's end for a subsystem's own connections.
void AtProgramClose(std::function<void()> step);

} // namespace despatchly::shell
