#pragma once

#include <exception>
#include <utility>

namespace despatchly::qtui {

// Shows an error that a screen's handler let escape, as the original
// platform's run-time error box did, so that it never unwinds through Qt.
void reportUnhandledError(std::exception_ptr error);

// Runs a call into the form model from a Qt event; an error escaping it is
// shown to the user and the program goes on.
template <class F>
void guarded(F&& call) {
    try {
        std::forward<F>(call)();
    } catch (...) {
        reportUnhandledError(std::current_exception());
    }
}

} // namespace despatchly::qtui
