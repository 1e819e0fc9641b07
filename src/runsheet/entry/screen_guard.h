#pragma once

// The program's rule for a failure no handler of the run sheet screens
// expects, as for every screen (shell::ReportOrStopOnError): a lost
// database connection is told and the screen goes on; a fault that leaves
// the program's state unknown ends the program.

#include <functional>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

void RunGuarded(ui::Application& app, const std::function<void()>& work);
std::function<void()> Guarded(ui::Application& app, std::function<void()> handler);

} // namespace despatchly::runsheet
