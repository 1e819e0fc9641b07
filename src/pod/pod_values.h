#pragma once

// The value of an entry box: the number its text starts with, blanks
// anywhere skipped and reading stopped at the first character that cannot
// continue the number (an exponent, "1e3", continues it); an empty text
// reads 0 ("2+3" reads 2, "12 34" 1234).

#include "platform/db/value.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace despatchly::pod {

double BoxValue(std::string_view text);
// The whole-number part of BoxValue, for consignment numbers; 0 beyond 64
// bits (the box holds fewer digits).
std::int64_t WholeValue(std::string_view text);

// The most digits a weight has before its point: with its three decimals,
// the fifteen digits either engine keeps exactly.
inline constexpr int kWeightWholeDigits = 12;
// The weight box's value in kilograms to the gram, as the weight column
// keeps it (a half gram rounded up); none when, so rounded, it is too large for the column (more than
// kWeightWholeDigits digits before the point: a pasted run of digits,
// "999999999999.9995", "1e308").
std::optional<db::Decimal> WeightValue(std::string_view text);
// Whether the box's text is a negative number (a pasted "-5", "\u22125"),
// which BoxValue reads as none.
bool NegativeText(std::string_view text);

} // namespace despatchly::pod
