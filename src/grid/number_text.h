#pragma once

#include <string>
#include <string_view>

namespace despatchly::grid {

// The grid's reading of a text as a number, used for totals, check-box
// cells and cell values: currency signs, blanks and "/" are skipped, the
// scan stops at the first other character ("12abc" is 12), "&H" and "&O"
// prefixes read hexadecimal and octal, "." is the decimal point and "," a
// digit-group separator; "TRUE" is -1; anything unreadable is 0.
double rVal(std::string_view text);

// A number in its standard text form: up to `digits` significant digits
// (7 for a single-precision value), no grouping, "." as the decimal point
// (12.50 gives "12.5").
std::string NumberToText(double value, int digits = 15);

} // namespace despatchly::grid
