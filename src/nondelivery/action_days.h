#pragma once

// The days an undelivered consignment's actions are reckoned by.

#include <chrono>

namespace despatchly::nondelivery {

// The booking date a consignment brought back on `ndDay` is taken to have:
// the Saturday before a Monday, else the day before.
inline std::chrono::local_days DefaultBookingDay(std::chrono::local_days ndDay) {
    using namespace std::chrono;
    return ndDay - days{weekday{ndDay} == Monday ? 2 : 1};
}

// The previous working day: the day before, or the Saturday when the day
// before is a Sunday.
inline std::chrono::local_days PreviousWorkingDay(std::chrono::local_days ndDay) {
    using namespace std::chrono;
    const local_days before = ndDay - days{1};
    return weekday{before} == Sunday ? before - days{1} : before;
}

} // namespace despatchly::nondelivery
