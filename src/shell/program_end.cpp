#include "shell/program_end.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "shell/startup.h"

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

bool ProgramEnded() { return ended; }
void ResetProgramEnd() { ended = false; }

} // namespace despatchly::shell
