#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::sys {

// Texts are UTF-8. These helpers read and write it one character at a time.

// The well-formed UTF-8 character starting at byte `pos`: its length in bytes,
// with its code point in `out`; 0 when the bytes there do not form one
// (a stray or cut sequence, an overlong form, a surrogate).
std::size_t utf8CharAt(std::string_view text, std::size_t pos, char32_t& out);

// Appends the UTF-8 form of `c`.
void appendUtf8(std::string& out, char32_t c);
std::string toUtf8(std::u32string_view text);

// The characters of `text`, where bytes that do not form UTF-8 are each
// taken as a Latin-1 character, so 8-bit texts (barcode fonts, old files)
// come through as well.
std::u32string decodeUtf8OrLatin1(std::string_view text);
// The same for the one character at byte `pos`, moving `pos` past it.
char32_t nextCharUtf8OrLatin1(std::string_view text, std::size_t& pos);
// The text as well-formed UTF-8, read as decodeUtf8OrLatin1() does.
std::string normalizeUtf8(std::string_view text);

// The number of characters of well-formed UTF-8; nothing when it is not.
std::optional<std::size_t> utf8Length(std::string_view text);

// Positions in text, counted in characters by their lead bytes, as the
// controls' SelStart and MaxLength count them.
std::size_t utf8CharCount(std::string_view text);
// The byte offset of the character at `index` (the end when past it).
std::size_t utf8ByteOffset(std::string_view text, std::size_t index);
// At most `count` characters from the character at `start`, never half of one.
std::string utf8Substr(std::string_view text, std::size_t start, std::size_t count);
// The last `count` characters; the whole text when it is shorter.
std::string utf8Last(std::string_view text, std::size_t count);

} // namespace despatchly::sys
