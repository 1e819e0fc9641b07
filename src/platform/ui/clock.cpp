#include "platform/ui/clock.h"

#include <ctime>

namespace despatchly::ui {

LocalTime SystemClock::now() const {
    using namespace std::chrono;
    const auto wall = system_clock::now();
    const std::time_t t = system_clock::to_time_t(wall);
    std::tm local{};
    localtime_r(&t, &local);
    const auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const auto ms = duration_cast<milliseconds>(wall.time_since_epoch()) % 1000;
    return LocalTime{day.time_since_epoch()} + hours{local.tm_hour} + minutes{local.tm_min} +
           seconds{local.tm_sec} + ms;
}

std::chrono::milliseconds SystemClock::elapsed() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

} // namespace despatchly::ui
