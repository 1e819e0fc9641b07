/*
 * Decodes bytes that may be UTF-8 or Latin-1 into code points, and writes them back as UTF-8.
 * decodeText() tries a sequence at each position with sequenceLength() and falls back to a single
 * byte; normalizeText() sends the result through appendUtf8().
 */
#include "platform/gfx/text.h"

namespace despatchly::gfx {

namespace {

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not one.
std::size_t sequenceLength(std::string_view s, std::size_t i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t value;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
    } else {
        // A continuation byte, or a lead that could only begin an overlong or too large value.
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Two-byte overlongs need no test here, since leads C0 and C1 were turned away above.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

// Expects a valid code point, which decodeText() delivers. 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u32string decodeText(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        const std::size_t length = sequenceLength(text, i, c);
        if (length == 0) {
            // The cast through unsigned char keeps bytes from 0x80 up from turning negative. Only
            // one byte is consumed, so E9 41 gives U+00E9 and then "A".
            out += static_cast<char32_t>(static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            out += c;
            i += length;
        }
    }
    return out;
}

std::string normalizeText(std::string_view text) {
    std::string out;
    for (const char32_t c : decodeText(text)) appendUtf8(out, c);
    return out;
}

} // namespace despatchly::gfx
