#pragma once

// The program's rule for a failure no handler of the run sheet screens
// expects (a lost database connection, say): its text in a message box, then
// the program ends, as for every screen.

#include <functional>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

void RunGuarded(ui::Application& app, const std::function<void()>& work);
std::function<void()> Guarded(ui::Application& app, std::function<void()> handler);

} // namespace despatchly::runsheet
