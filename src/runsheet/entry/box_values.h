#pragma once

// How the run sheet entry screens read and write the numbers and dates of
// their boxes and labels.

#include "platform/db/value.h"

#include <chrono>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

// The number a box's text starts with, read up to the first character that
// cannot continue it (blanks before it skipped); 0 when it starts with none.
double BoxNumber(std::string_view text);
// The same as an exact decimal of `scale` places.
db::Decimal BoxDecimal(std::string_view text, int scale);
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
