#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace despatchly::ui {

// Texts are UTF-8; positions (SelStart, SelLength, MaxLength) count
// characters, as the original platform did.
std::size_t charCount(std::string_view text);
// The byte offset of the character at `index` (the end when past it).
std::size_t byteOffset(std::string_view text, std::size_t index);
std::string substrChars(std::string_view text, std::size_t start, std::size_t count);

// One character of the ANSI code page (Windows-1252) as UTF-8.
std::string ansiToUtf8(int code);
// The ANSI code of the UTF-8 character starting at `pos`; -1 when the
// character has none. `pos` moves past the character.
int nextAnsiChar(std::string_view text, std::size_t& pos);
// Whether every character of the text has an ANSI code, so that the boxes
// can take it as typed.
bool typableText(std::string_view text);

// Upper case of ASCII letters only, as the screens' key filters do.
std::string asciiUpper(std::string_view text);

// The number a text begins with, blanks skipped ("  3.5 kg" gives 3.5); 0
// when it begins with none; infinite, with its sign, beyond a double.
double leadingNumber(std::string_view text);

} // namespace despatchly::ui
