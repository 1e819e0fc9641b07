#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace despatchly::gfx {

// Calls `each` with the bytes of the text as 64-bit words, some bytes twice:
// a text of eight bytes or more as its whole words and a last word ending
// with it; a shorter one as one word of its first and last bytes, filled
// out with `fill` (none for an empty text). For checks that any byte may be
// looked at more than once.
template <class Each>
void forEachWord(std::string_view text, unsigned char fill, Each each) {
    const char* at = text.data();
    const std::size_t size = text.size();
    const auto read = [](const char* from, auto word) {
        std::memcpy(&word, from, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    constexpr std::uint64_t kEach = 0x0101010101010101;
    if (size >= 8) {
        std::size_t done = 0;
        for (; done + 8 <= size; done += 8) each(read(at + done, std::uint64_t{}));
        if (done < size) each(read(at + size - 8, std::uint64_t{}));
    } else if (size >= 4) {
        each(read(at, std::uint32_t{}) | read(at + size - 4, std::uint32_t{}) << 32);
    } else if (size >= 2) {
        each(read(at, std::uint16_t{}) | read(at + size - 2, std::uint16_t{}) << 16 | (kEach * fill) << 32);
    } else if (size == 1) {
        each(read(at, std::uint8_t{}) | (kEach * fill) << 8);
    }
}

// Copies `n` bytes; most texts of a line or a cell are short, and take two
// moves of a fixed size (overlapping in the middle) rather than a call.
inline void copyBytes(char* to, const char* from, std::size_t n) {
    const auto ends = [&]<class Word>(Word) {
        Word head, tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
    };
    if (n > 16)
        std::memcpy(to, from, n);
    else if (n >= 8)
        ends(std::uint64_t{});
    else if (n >= 4)
        ends(std::uint32_t{});
    else if (n > 0) {
        const char first = from[0], middle = from[n / 2], last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    }
}

// Whether every byte is below 0x80.
inline bool allAscii(std::string_view text) {
    std::uint64_t tops = 0;
    forEachWord(text, 0, [&](std::uint64_t word) { tops |= word; });
    return (tops & 0x8080808080808080) == 0;
}

} // namespace despatchly::gfx
