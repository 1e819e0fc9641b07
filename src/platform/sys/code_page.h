#pragma once

// The ANSI code page of the stations' files and fonts: Windows-1252.

#include <cstddef>
#include <string>
#include <string_view>

namespace despatchly::sys {

// The character of a Windows-1252 code (0 to 255); 0 for the five codes the
// code page leaves without a character, and for codes out of range.
char32_t cp1252ToChar(int code);
// The Windows-1252 code of a character; -1 when the code page has none.
int cp1252FromChar(char32_t c);
// A UTF-8 text as Windows-1252 bytes, one a character; a character the code
// page lacks becomes `missing`. Bytes that do not form UTF-8 are taken as
// Latin-1 characters, as sys::decodeUtf8OrLatin1 reads them.
std::string toCp1252(std::string_view utf8, char missing = '?');
// The bytes toCp1252 gives for the first `width` characters of a text (the
// whole text when shorter): what a field of that width holds. Adds to
// `replaced` the characters among them that became `missing`.
std::string toCp1252(std::string_view utf8, std::size_t width, std::size_t& replaced, char missing = '?');
// As that toCp1252: the text itself where its field's part is all ASCII,
// else made in `made`, which the view is then of (a buffer kept from one
// text to the next takes no allocation).
std::string_view cp1252View(std::string_view utf8, std::size_t width, std::string& made, std::size_t& replaced,
                            char missing = '?');

} // namespace despatchly::sys
