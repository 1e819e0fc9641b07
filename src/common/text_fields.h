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
// ...), invisible format characters (U+200B, U+200F, U+FEFF ...) and the
// characters drawn as nothing (U+034F, variation selectors, tags, the
// braille blank ...). A text of nothing else trims to empty.
std::string Trim(std::string_view text);

// A code (the key of a master's row, or one typed to find such a row) as it
// is stored and compared: trimmed, and composed (NFC), so a letter typed as
// its base and a combining mark is the precomposed letter.
std::string CodeText(std::string_view code);

// Whether a code shows as what it holds: not empty once trimmed, no
// character inside that Trim would take from an end but the blank, and no
// combining mark without a letter to sit on (at its start or after a
// blank). Two codes that look alike are then, as CodeText, the same code.
bool IsVisibleCode(std::string_view code);

// Whether the text is what a station's code (a consignment's origin) is
// made of: one or more of the letters A to Z, of either case, and nothing
// else. A sign, a blank, a digit or a letter of another script (however
// like a Latin one it looks) is no part of one.
bool IsStationLetters(std::string_view text);

// A name as it is stored: trimmed, and every other space inside (no-break,
// ideographic, tab ...) a blank.
std::string TrimName(std::string_view name);

// When the box's trimmed text holds an apostrophe: gTextBeforeApostrophe and
// gTextAfterApostrophe get the trimmed halves around the first one, and the
// result is true. Otherwise false, and both keep their values.
bool SplitAtApostrophe(const ui::TextBox& box);

// The position (from 1) of the first digit at or after `start` (from 1); 0
// when there is none or `start` lies past the end.
int FindFirstDigit(int start, std::string_view text);

} // namespace despatchly::common
