#pragma once

// The return POD entry screens' handlers under the program's rule for a
// failure no handler expects (runsheet::RunGuarded): a lost connection, or a
// save that could not be told stored, is told in a message box and the
// screen goes on with what was typed; any other fault ends the program.

namespace despatchly::ui {
class Form;
}

namespace despatchly::pod {

// Every click, focus and key handler set on the form or its controls so far
// runs guarded; called once, after the screen is wired.
void GuardHandlers(ui::Form& form);

} // namespace despatchly::pod
