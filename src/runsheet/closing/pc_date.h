#pragma once

// The PC's date, without a time of day: what the closing screens' date
// pickers start from where the server's date is not asked for.

#include "platform/ui/application.h"

#include <chrono>

namespace despatchly::runsheet {

inline std::chrono::local_seconds PcToday(const ui::Application& app) {
    return std::chrono::floor<std::chrono::days>(app.clock().now());
}

} // namespace despatchly::runsheet
