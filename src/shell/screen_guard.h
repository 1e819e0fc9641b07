#pragma once

// The program's rule for a failure no handler of a screen expects
// (ReportOrStopOnError): a lost database connection, a save that could not
// be told stored, or a number too large for the database, is told in a
// message box and the screen goes on with what was typed; a fault that leaves the program's state unknown ends the
// program.

#include <functional>
#include <memory>
#include <utility>

namespace despatchly::ui {
class Application;
class Form;
}

namespace despatchly::shell {

void RunGuarded(ui::Application& app, const std::function<void()>& work);
std::function<void()> Guarded(ui::Application& app, std::function<void()> handler);

// Every load, activate, click, focus and key handler set on the form or its
// controls so far runs guarded; called once, after the screen is wired.
void GuardHandlers(ui::Form& form);

// A screen made with its handlers guarded, for a screen registry's factory.
template <class Screen, class... Args>
std::unique_ptr<Screen> GuardedScreen(Args&&... args) {
    auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
    GuardHandlers(*screen);
    return screen;
}

} // namespace despatchly::shell
