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
// As toCp1252, adding to `replaced` the characters that became `missing`.
std::string toCp1252(std::string_view utf8, std::size_t& replaced, char missing = '?');
// The bytes toCp1252 gives, adding to `replaced` as it does: the text
// itself where it is all ASCII, else made in `made`, which the view is
// then of (a buffer kept from one text to the next takes no allocation).
std::string_view cp1252View(std::string_view utf8, std::string& made, std::size_t& replaced, char missing = '?');

} // namespace despatchly::sys
