#pragma once

// Decimal fields: a fixed number of decimals (3 for weights, 2 for amounts,
// 0 for pieces and counts), typed digit by digit and zero-filled on leaving.

#include <cstdint>
#include <string>
#include <string_view>

namespace despatchly::ui {
class TextBox;
}

namespace despatchly::common {

// The key a decimal field lets through, or 0. Only digits, the point and
// Backspace can pass (Enter is left to the KeyDown handlers). Without a
// selection a digit or point is refused once the text holds a point followed
// by `decimals` characters, wherever the caret is, and a second point is
// refused; with a selection, digits and the point replace it.
int DecimalKey(int keyAscii, std::string_view text, bool hasSelection, int decimals);
// KeyPress of a decimal field.
void FilterDecimalKey(int& keyAscii, const ui::TextBox& box, int decimals);

// The field's text as it is left: a blank text becomes zero with the
// field's decimals, a leading point gets a "0", missing decimals are filled
// with zeros. Nothing is rounded or cut.
std::string FormatDecimalText(std::string_view text, int decimals);
// LostFocus of a decimal field.
void FormatDecimalField(ui::TextBox& box, int decimals);
// GotFocus of a decimal field (after HighlightText): an empty field shows
// zero with its decimals, and the whole text is selected.
void FocusDecimalField(ui::TextBox& box, int decimals);

// Whether a field's number fits its column, which keeps `wholeDigits`
// digits before the point (a pasted run of digits, or "1e308", does not).
bool FitsColumn(double value, int wholeDigits);
// What a field says of a number too large for its column: "<what> is too
// large: enter at most <n> digits before the point".
std::string TooLargeText(std::string_view what, int wholeDigits);

// The largest number a whole-number column keeps (32 bits).
inline constexpr std::int64_t kWholeColumnMax = 2147483647;
// What a field says of a whole number too large for its column: "<what> is
// too large: enter at most <largest>".
std::string WholeTooLargeText(std::string_view what, std::int64_t largest = kWholeColumnMax);

} // namespace despatchly::common
