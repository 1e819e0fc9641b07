#include "shell/program_end.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "shell/startup.h"

#include <string>
#include <vector>

namespace despatchly::shell {

namespace {

ProgramEndHandler& handler() {
    static ProgramEndHandler h;
    return h;
}

bool ended = false;

} // namespace

void SetProgramEndHandler(ProgramEndHandler h) { handler() = std::move(h); }

void EndProgram(ui::Application& app) {
    const std::vector<ui::Form*> forms = app.forms();
    for (ui::Form* form : forms)
        if (form->visible()) form->hide();
    CloseProgram();
    ended = true;
    if (handler()) handler()();
}

void StopOnUnexpectedError(ui::Application& app, const std::exception& error) {
    app.msgBox(std::string(error.what()) + "\n\nThe program cannot go on and ends now.", ui::MsgIcon::Critical);
    EndProgram(app);
}

bool ProgramEnded() { return ended; }
void ResetProgramEnd() { ended = false; }

} // namespace despatchly::shell
