#pragma once

// The program's rule for a failure no handler of a screen expects
// (ReportOrStopOnError): a lost database connection, a save that could not
// be told stored, a wait for another PC past the wait allowed, or a number
// too large or a text too long for the database, is told in a
// message box and the screen goes on with what was typed; a fault that leaves the program's state unknown ends the
// program.

#include <functional>

namespace despatchly::ui {
class Application;
class Form;
}

namespace despatchly::shell {

void RunGuarded(ui::Application& app, const std::function<void()>& work);

// Every handler of the form, its controls and its menus runs guarded: those
// set so far and those set later (in Load, say), of controls added later
// too. The screen set guards every screen it makes (Screens::load).
void GuardHandlers(ui::Form& form);

} // namespace despatchly::shell
