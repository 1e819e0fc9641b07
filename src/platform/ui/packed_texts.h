#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Texts kept one after another in one buffer: each its length (seven bits a
// byte, the lowest first, the top bit set on each byte but the last), then
// its bytes. A grid keeps a row's cells so, column after column.
namespace despatchly::ui::packed {

void append(std::string& to, std::string_view text);
// The bytes `text` takes packed.
inline std::size_t size(std::string_view text) {
    std::size_t bytes = 1;
    for (std::size_t length = text.size(); length >= 0x80; length >>= 7) ++bytes;
    return bytes + text.size();
}
// Writes `text` packed at `to`; returns where its bytes end.
inline char* put(char* to, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) *to++ = static_cast<char>((length & 0x7f) | 0x80);
    *to++ = static_cast<char>(length);
    if (!text.empty()) std::memcpy(to, text.data(), text.size());
    return to + text.size();
}
// Moves `at` past up to `count` texts; returns how many it passed (fewer
// when the buffer ends first).
std::size_t advance(std::string_view texts, std::size_t& at, std::size_t count);
// The text at `index`; empty past the last one.
std::string_view at(std::string_view texts, std::size_t index);

} // namespace despatchly::ui::packed
