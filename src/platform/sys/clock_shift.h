#pragma once

#include <chrono>

namespace despatchly::sys {

// Moves the clock DateTime::now() reads by `shift` from the PC's own (zero:
// the PC's clock again), for work made up on other days.
void ShiftNow(std::chrono::seconds shift);

} // namespace despatchly::sys
