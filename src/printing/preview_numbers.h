#pragma once

#include <string>
#include <string_view>

namespace despatchly::printing {

// The whole number a box's text starts with, after leading blanks; 0 when
// it starts with none. Large numbers stop at 999999999.
int leadingNumber(std::string_view text);

// The character a page-number box takes from a typed one, given the box's
// text before it: Backspace and codes of 0 or less pass; a minus sign or a
// decimal point passes only where allowed and the result reads as a number;
// any other character passes when the text followed by it still reads as a
// number. 0 drops the character.
int PreviewNumericKey(std::string_view text, int keyAscii, bool allowDecimal, bool allowMinus);

// True for a name that makes exactly one folder inside another: not empty,
// no path separator, not "." or "..".
bool isSingleFolderName(std::string_view name);

// The text without blanks at either end.
std::string trimmedText(std::string_view text);

} // namespace despatchly::printing
