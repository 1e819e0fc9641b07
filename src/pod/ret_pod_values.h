#pragma once

// Small value rules of the return POD entry: numbers read from boxes, dates
// and times of pickers as the database takes them.

#include "platform/db/value.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::pod {

// The number a trimmed text begins with; 0 when none, infinite beyond a
// double.
double LeadingNumber(std::string_view text);
// Its whole number within 64 bits, for finding a row by it: 0 when the text
// has none or one beyond.
std::int64_t LeadingWhole(std::string_view text);
// Its whole number when it lies within `largest`; none beyond.
std::optional<std::int64_t> LeadingWithin(std::string_view text, std::int64_t largest);
// The whole trimmed text reads as a number (digits with one optional sign
// and decimal point).
bool ReadsAsNumber(std::string_view text);
// The day of a date and time.
db::DateTime DayOf(std::chrono::local_seconds value);
// "hh:mm:ss" on the 24-hour clock.
std::string TimeText(std::chrono::local_seconds value);
// "yyyy-mm-dd hh:mm:ss".
std::string DateTimeText(const db::DateTime& value);
// printf-style text.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A time of day in seconds from midnight; "hh:mm:ss" text, -1 when unreadable.
int SecondsOfDay(std::string_view text);

} // namespace despatchly::pod
