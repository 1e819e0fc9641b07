#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace despatchly::sys {

bool isLeapYear(int year);
// The days of `month` (1 to 12) in `year`.
int daysInMonth(int year, int month);

// A calendar date, or a date with a time of day to the millisecond. No time
// zone: the station's clock is the only one.
struct DateTime {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool hasTime = true;

    static DateTime date(int year, int month, int day);
    static DateTime dateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
    // "2025-01-31", "2025-01-31 14:05:09", "2025-01-31T14:05:09.250"; a longer
    // fraction is cut to milliseconds and a trailing zone offset is ignored.
    static std::optional<DateTime> parse(std::string_view text);
    // The PC's clock now.
    static DateTime now();

    // A real date (years 1 to 9999) and time of day; a date alone has no time.
    bool isValid() const;
    // "2025-01-31" for a date, "2025-01-31 14:05:09" or "2025-01-31 14:05:09.250".
    std::string toIsoString() const;
    DateTime dateOnly() const;

    friend bool operator==(const DateTime& a, const DateTime& b) = default;
};

} // namespace despatchly::sys
