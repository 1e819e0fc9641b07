#pragma once

// The one reading of a number typed or pasted into a box or an editable grid
// cell. The text's number is read as the boxes read it: blanks skipped
// wherever they stand, a sign, digits with at most one point and an exponent
// ("1e3", "2.5E-1"), reading stopped at the first character that cannot
// continue it; a text without a number ("", "-", "abc") reads 0. Reading
// never throws, and a number beyond what the value it goes to holds is told
// as such, never made into another number.

#include "platform/db/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::ui {
class TextBox;
}

namespace despatchly::common {

// The number as a binary value for comparing and showing: beyond the range
// of a double it is infinite (with its sign).
double TypedValue(std::string_view text);
// The whole number the text starts with, its fraction dropped ("12.9" is
// 12, "-3" -3); none when it lies beyond `largest` either way (a pasted
// 2147483648, twenty digits, 1e308).
std::optional<std::int64_t> TypedWhole(std::string_view text, std::int64_t largest);
// The whole number of TypedWhole within 64 bits, for finding a row by it:
// 0 when the text has none or one beyond (no row has such a number).
std::int64_t TypedKey(std::string_view text);
// The number to `scale` decimals, a half rounded away from zero as the
// columns store it ("0.0004" is 0.000 at three); none when, so rounded, it
// has more than `wholeDigits` digits before the point. The two together
// are at most 18 digits.
std::optional<db::Decimal> TypedDecimal(std::string_view text, int scale, int wholeDigits);

// A box's number refused at the box: the message names the box by its label
// and the largest value it takes (information icon, `title`), the box is
// emptied and keeps the focus.
void RefuseAtBox(ui::TextBox& box, const std::string& message, const std::string& title = {});
// The box's whole number when it lies within `largest`; otherwise
// "<label> is too large: enter at most <largest>" is refused at the box and
// the result is none.
std::optional<std::int64_t> BoxWhole(ui::TextBox& box, std::string_view label, std::int64_t largest,
                                     const std::string& title = {});
// The box's number to `scale` decimals when it has at most `wholeDigits`
// digits before the point; otherwise "<label> is too large: enter at most
// <n> digits before the point" is refused at the box and the result is none.
std::optional<db::Decimal> BoxDecimalWithin(ui::TextBox& box, std::string_view label, int scale, int wholeDigits,
                                            const std::string& title = {});

} // namespace despatchly::common
