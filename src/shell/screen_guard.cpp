#include "shell/screen_guard.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "shell/program_end.h"

#include <exception>
#include <memory>
#include <utility>

namespace despatchly::shell {

void RunGuarded(ui::Application& app, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportOrStopOnError(app, error);
    }
}

std::function<void()> Guarded(ui::Application& app, std::function<void()> handler) {
    return [&app, handler = std::move(handler)] { RunGuarded(app, handler); };
}

namespace {

template <class... Args>
void Guard(ui::Application& app, std::function<void(Args...)>& handler) {
    if (!handler) return;
    handler = [&app, inner = std::move(handler)](Args... args) {
        RunGuarded(app, [&] { inner(std::forward<Args>(args)...); });
    };
}

} // namespace

void GuardHandlers(ui::Form& form) {
    ui::Application& app = form.app();
    Guard(app, form.onLoad);
    Guard(app, form.onActivate);
    Guard(app, form.onKeyDown);
    Guard(app, form.onKeyPress);
    Guard(app, form.onKeyUp);
    for (const std::unique_ptr<ui::Control>& control : form.controls()) {
        Guard(app, control->onClick);
        Guard(app, control->onDblClick);
        Guard(app, control->onGotFocus);
        Guard(app, control->onLostFocus);
        Guard(app, control->onKeyDown);
        Guard(app, control->onKeyPress);
        Guard(app, control->onKeyUp);
    }
}

} // namespace despatchly::shell
