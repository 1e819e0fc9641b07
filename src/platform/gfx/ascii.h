#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace despatchly::gfx {

// Whether every byte is below 0x80, read eight at a time.
inline bool allAscii(std::string_view text) {
    std::uint64_t tops = 0;
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        tops |= word;
    }
    for (; at < text.size(); ++at) tops |= static_cast<unsigned char>(text[at]);
    return (tops & 0x8080808080808080) == 0;
}

} // namespace despatchly::gfx
