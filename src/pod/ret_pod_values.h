#pragma once

// Small value rules of the return POD entry: numbers read from boxes, dates
// and times of pickers as the database takes them.

#include "platform/db/value.h"

#include <chrono>
#include <string>
#include <string_view>

namespace despatchly::pod {

// The number a text begins with (blanks before it skipped); 0 when none.
double LeadingNumber(std::string_view text);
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
