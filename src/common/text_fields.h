#pragma once

// Small text rules of the entry fields.

#include <string>
#include <string_view>

namespace despatchly::ui {
class TextBox;
}

namespace despatchly::common {

// The text without what a user cannot see at its ends: blanks, control
// characters (tab, line ends, ^A ...), other spaces (no-break, ideographic
// ...) and invisible format characters (U+200B, U+200F, U+FEFF ...). A text
// of nothing else trims to empty.
std::string Trim(std::string_view text);

// When the box's trimmed text holds an apostrophe: gTextBeforeApostrophe and
// gTextAfterApostrophe get the trimmed halves around the first one, and the
// result is true. Otherwise false, and both keep their values.
bool SplitAtApostrophe(const ui::TextBox& box);

// The position (from 1) of the first digit at or after `start` (from 1); 0
// when there is none or `start` lies past the end.
int FindFirstDigit(int start, std::string_view text);

} // namespace despatchly::common
