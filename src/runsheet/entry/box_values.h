#pragma once

// How the run sheet entry screens read and write the numbers and dates of
// their boxes and labels.

#include "platform/db/value.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

// The number a box's text starts with, read as common::TypedValue reads it
// (blanks skipped, reading stopped at the first character that cannot
// continue it); 0 when it starts with none, infinite beyond a double.
double BoxNumber(std::string_view text);
// Its whole number within 32 bits for a count, serial or page the program
// put into a label, list or grid cell; 0 when it has none or one beyond.
int BoxCount(std::string_view text);
// The most digits a run sheet line's weight keeps before its point.
inline constexpr int kLineWeightWholeDigits = 9;
// The same as an exact decimal of `scale` places, a half rounded away from
// zero; none when it has more than `wholeDigits` digits before the point.
std::optional<db::Decimal> BoxDecimal(std::string_view text, int scale, int wholeDigits);
// Whether the box holds a number other than 0 that an exact decimal of
// `scale` places can hold (a pasted run of digits may not).
bool BoxHoldsNumber(std::string_view text, int scale);
// A number shown with that many decimals: "0.250".
std::string Fixed(double value, int decimals);
// Trimmed of blanks at both ends.
std::string TrimBlanks(std::string_view text);

std::chrono::local_seconds ToLocal(const db::DateTime& value);
db::DateTime FromLocal(std::chrono::local_seconds value);
// The date of `date` in a picker's `format` ("dd-MMM-yyyy", "yyyy-MM-dd").
std::string DayText(const db::DateTime& date, std::string_view format);

} // namespace despatchly::runsheet
