#include "platform/ui/text.h"

#include <array>

#include "platform/sys/utf8.h"

namespace despatchly::ui {
namespace {

// Windows-1252 codes 128 to 159; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string encode(char32_t cp) {
    std::string out;
    sys::appendUtf8(out, cp);
    return out;
}

} // namespace

std::size_t charCount(std::string_view text) { return sys::utf8CharCount(text); }

std::size_t byteOffset(std::string_view text, std::size_t index) { return sys::utf8ByteOffset(text, index); }

std::string substrChars(std::string_view text, std::size_t start, std::size_t count) {
    return sys::utf8Substr(text, start, count);
}

std::string ansiToUtf8(int code) {
    if (code < 0 || code > 255) return {};
    if (code >= 0x80 && code < 0xA0) {
        const auto cp = kCp1252High[code - 0x80];
        return cp ? encode(cp) : std::string{};
    }
    return encode(static_cast<char32_t>(code));
}

int nextAnsiChar(std::string_view text, std::size_t& pos) {
    const auto cp = sys::nextCharUtf8OrLatin1(text, pos);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == cp && cp != 0) return static_cast<int>(0x80 + i);
    return -1;
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace despatchly::ui
