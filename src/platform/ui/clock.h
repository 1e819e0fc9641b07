#pragma once

#include <chrono>

namespace despatchly::ui {

// The PC's local date and time, to the millisecond.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Time as the program sees it: the PC clock for dates, and a steady count
// for timers. Tests install a fake one that only moves when told.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
    // Milliseconds on a steady count that never goes back.
    virtual std::chrono::milliseconds elapsed() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
    std::chrono::milliseconds elapsed() const override;
};

} // namespace despatchly::ui
