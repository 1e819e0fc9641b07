#include "platform/sys/code_page.h"

#include "platform/sys/utf8.h"

#include <algorithm>
#include <array>

namespace despatchly::sys {

namespace {

// Codes 128 to 159; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

char32_t cp1252ToChar(int code) {
    if (code < 0 || code > 255) return 0;
    if (code >= 0x80 && code < 0xA0) return kHigh[std::size_t(code - 0x80)];
    return static_cast<char32_t>(code);
}

int cp1252FromChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c && c != 0) return static_cast<int>(0x80 + i);
    return -1;
}

namespace {

// The bytes of toCp1252 for at most `width` characters appended to `out`.
void appendCp1252(std::string& out, std::string_view utf8, std::size_t width, std::size_t& replaced, char missing) {
    const std::size_t end = out.size() + width;  // one byte a character
    for (std::size_t pos = 0; pos < utf8.size() && out.size() < end;) {
        // A run of ASCII is the same bytes in the code page.
        std::size_t ascii = pos;
        while (ascii < utf8.size() && ascii - pos < end - out.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
            ++ascii;
        out.append(utf8.data() + pos, ascii - pos);
        pos = ascii;
        if (pos == utf8.size() || out.size() == end) break;
        const int code = cp1252FromChar(nextCharUtf8OrLatin1(utf8, pos));
        if (code < 0)
            ++replaced;
        out.push_back(code < 0 ? missing : static_cast<char>(code));
    }
}

} // namespace

std::string toCp1252(std::string_view utf8, std::size_t width, std::size_t& replaced, char missing) {
    std::string out;
    out.reserve(std::min(utf8.size(), width));
    appendCp1252(out, utf8, width, replaced, missing);
    return out;
}

std::string_view cp1252View(std::string_view utf8, std::size_t width, std::string& made, std::size_t& replaced,
                            char missing) {
    const std::string_view field = utf8.substr(0, std::min(utf8.size(), width));
    if (std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return field;
    made.clear();
    appendCp1252(made, utf8, width, replaced, missing);
    return made;
}

std::string toCp1252(std::string_view utf8, char missing) {
    std::size_t replaced = 0;
    return toCp1252(utf8, utf8.size(), replaced, missing);
}

} // namespace despatchly::sys
