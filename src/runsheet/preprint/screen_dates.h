#pragma once

// The dates the pre-printed stationery screens work with: today by this
// PC's clock, and the day a date picker shows, as the database takes it.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <chrono>

namespace despatchly::runsheet {

std::chrono::local_days PcToday(const ui::Application& app);
db::DateTime PickedDay(const ui::DatePicker& picker);

} // namespace despatchly::runsheet
