#pragma once

#include <chrono>

#include "platform/ui/clock.h"

namespace despatchly::ui::headless {

// A clock that moves only when told: the PC's date and time and the timers'
// steady count move together.
class FakeClock final : public Clock {
public:
    // 15 January 2024, 10:00:00 unless told otherwise.
    FakeClock();
    explicit FakeClock(LocalTime start) : start_(start) {}

    LocalTime now() const override { return start_ + elapsed_; }
    std::chrono::milliseconds elapsed() const override { return elapsed_; }

    void advance(std::chrono::milliseconds by) { elapsed_ += by; }
    // Sets the PC's date and time; the steady count stays.
    void setNow(LocalTime now) { start_ = now - elapsed_; }

private:
    LocalTime start_;
    std::chrono::milliseconds elapsed_{0};
};

} // namespace despatchly::ui::headless
