/*
 * Starts the default clock at a fixed moment, so runs never depend on today's date.
 */
#include "platform/ui/headless/fake_clock.h"

namespace despatchly::ui::headless {

FakeClock::FakeClock()
    : start_(LocalTime{std::chrono::local_days{std::chrono::year{2024} / 1 / 15}.time_since_epoch()} +
             std::chrono::hours{10}) {}

} // namespace despatchly::ui::headless
