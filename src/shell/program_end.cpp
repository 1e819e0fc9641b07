#include "shell/program_end.h"

#include "common/database_failure.h"
#include "common/focus_colors.h"
#include "platform/db/error.h"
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

void EndProgramOnClose(ui::Form& window) {
    window.onQueryUnload = [&window](bool&, ui::UnloadMode mode) {
        if (mode != ui::UnloadMode::Code) EndProgram(window.app());
    };
}

void StopOnUnexpectedError(ui::Application& app, const std::exception& error) {
    app.msgBox(std::string(error.what()) + "\n\nThe program cannot go on and ends now.", ui::MsgIcon::Critical);
    EndProgram(app);
}

namespace {

bool LeavesTheProgramAsItWas(const std::exception& error) {
    const auto* failure = dynamic_cast<const db::DbError*>(&error);
    if (!failure)
        return false;
    switch (failure->code()) {
    case db::DbError::Code::ConnectionLost:
    case db::DbError::Code::OutcomeUnknown:
    case db::DbError::Code::Connect:
    case db::DbError::Code::Refused:
    case db::DbError::Code::LockTimeout:
    case db::DbError::Code::TooLarge:
    case db::DbError::Code::TooLong: return true;
    default: return false;
    }
}

} // namespace

void ReportOrStopOnError(ui::Application& app, const std::exception& error) {
    if (!LeavesTheProgramAsItWas(error)) {
        StopOnUnexpectedError(app, error);
        return;
    }
    common::TellDatabaseFailure(app, error);
    // What the operator typed stays; a code kept in the box is selected
    // whole, so the next scan replaces it instead of joining it.
    if (ui::Form* form = app.activeForm())
        if (auto* box = dynamic_cast<ui::TextBox*>(form->activeControl()))
            common::SelectKeptCode(*box);
}

bool ProgramEnded() { return ended; }
void ResetProgramEnd() { ended = false; }

} // namespace despatchly::shell
