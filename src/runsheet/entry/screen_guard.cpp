/*
 * Runs screen handlers so that a std::exception they let out goes to the shell's error report.
 */
#include "runsheet/entry/screen_guard.h"

#include "shell/program_end.h"

#include <exception>

namespace despatchly::runsheet {

void RunGuarded(ui::Application& app, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        shell::ReportOrStopOnError(app, error);
    }
}

std::function<void()> Guarded(ui::Application& app, std::function<void()> handler) {
    // The application is held by reference, so it must outlive the returned function.
    return [&app, handler = std::move(handler)] { RunGuarded(app, handler); };
}

} // namespace despatchly::runsheet
