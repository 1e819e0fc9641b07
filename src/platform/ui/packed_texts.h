#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/gfx/ascii.h"

// Texts kept one after another in one buffer: each its length (seven bits a
// byte, the lowest first, the top bit set on each byte but the last), then
// its bytes. A grid keeps a row's cells so, column after column.
namespace despatchly::ui::packed {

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
    gfx::copyBytes(to, text.data(), text.size());
    return to + text.size();
}

inline void append(std::string& to, std::string_view text) {
    const std::size_t from = to.size();
    to.resize(from + size(text));
    put(to.data() + from, text);
}

// The length at `at`, which moves past it.
inline std::size_t readLength(std::string_view from, std::size_t& at) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(from[at++]);
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (byte < 0x80) return length;
    }
}

// Moves `at` past up to `count` texts; returns how many it passed (fewer
// when the buffer ends first).
inline std::size_t advance(std::string_view texts, std::size_t& at, std::size_t count) {
    std::size_t passed = 0;
    for (; passed < count && at < texts.size(); ++passed) {
        const std::size_t length = readLength(texts, at);
        at += length;
    }
    return passed;
}

// The text at `index`; empty past the last one.
inline std::string_view at(std::string_view texts, std::size_t index) {
    std::size_t from = 0;
    if (advance(texts, from, index) < index || from >= texts.size()) return {};
    const std::size_t length = readLength(texts, from);
    return texts.substr(from, length);
}

} // namespace despatchly::ui::packed
