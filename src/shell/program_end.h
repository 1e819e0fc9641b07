#pragma once

// Ending the program at once, as the login's Exit, a branch lock and the
// main window's Exit do: no window is asked, none of their closing events
// run.

#include <exception>
#include <functional>

namespace despatchly::ui {
class Application;
class Form;
}

namespace despatchly::shell {

// What the program's event loop does when the program ends (the Qt program
// quits its application); tests leave it empty and read ProgramEnded().
using ProgramEndHandler = std::function<void()>;
void SetProgramEndHandler(ProgramEndHandler handler);

// Hides every window, closes the connections and the one-copy lock
// (CloseProgram), then calls the handler. The caller returns at once.
void EndProgram(ui::Application& app);
// The window's close box (or the desktop closing it) ends the program, as
// the login window's and the main window's do: no other window is asked,
// the connections go with the program.
void EndProgramOnClose(ui::Form& window);
// The convention for an error no screen handles: the error's text in a
// critical message box with the product title, then EndProgram.
void StopOnUnexpectedError(ui::Application& app, const std::exception& error);
// The rule of the screens' guards for an error their handler let through.
// A failure of the database server or of the way to it (a lost connection,
// a save whose outcome could not be told, a server that cannot be reached or
// that refused the statement, a number or a text too big for its column,
// another PC holding what the work needed past the wait allowed) leaves the
// program as it was, its transaction
// undone: its text is shown and the screen goes on, the next statement
// connecting again (a code kept in the focused box is selected, as after a
// refused scan). Any other error leaves the program's own state unknown:
// StopOnUnexpectedError.
void ReportOrStopOnError(ui::Application& app, const std::exception& error);
// Whether EndProgram ran since the last ResetProgramEnd.
bool ProgramEnded();
void ResetProgramEnd();

} // namespace despatchly::shell
