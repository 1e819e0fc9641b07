/*
 * Wraps the handlers already set on a form and its controls so that an exception in one reaches
 * runsheet::RunGuarded instead of the code that raised the event.
 */
#include "pod/ret_pod_guard.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "runsheet/entry/screen_guard.h"

#include <functional>
#include <memory>
#include <utility>

namespace despatchly::pod {

namespace {

template <class... Args>
void Guard(ui::Application& app, std::function<void(Args...)>& handler) {
    // An unset handler stays unset instead of becoming a wrapper that would call an empty
    // function.
    if (!handler) return;
    handler = [&app, inner = std::move(handler)](Args... args) {
        // Reference arguments are forwarded as references, so a key filter's change to `keyAscii`
        // still reaches the caller.
        runsheet::RunGuarded(app, [&] { inner(std::forward<Args>(args)...); });
    };
}

} // namespace

void GuardHandlers(ui::Form& form) {
    ui::Application& app = form.app();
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

} // namespace despatchly::pod
