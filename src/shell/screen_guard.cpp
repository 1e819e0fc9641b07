#include "shell/screen_guard.h"

#include "platform/ui/form.h"
#include "shell/program_end.h"

#include <exception>

namespace despatchly::shell {

void RunGuarded(ui::Application& app, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportOrStopOnError(app, error);
    }
}

void GuardHandlers(ui::Form& form) {
    form.setHandlerRunner([&app = form.app()](const std::function<void()>& call) { RunGuarded(app, call); });
}

} // namespace despatchly::shell
