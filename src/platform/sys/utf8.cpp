/*
 * Decodes, encodes and measures UTF-8. utf8CharAt is the one strict decoder, and validation,
 * length and the Latin-1 fallback rest on it. The counting and slicing functions at the end only
 * tell continuation bytes from others, so they do not check the text.
 */
#include "platform/sys/utf8.h"

namespace despatchly::sys {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

// Needs pos < text.size(). Returns the bytes used, or 0 for a malformed sequence, with out then
// left unset.
std::size_t utf8CharAt(std::string_view text, std::size_t pos, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(pos);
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
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(byte(pos + k))) return 0;
        // Each byte adds six bits: E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC, the
        // euro sign.
        value = (value << 6) | (byte(pos + k) & 0x3F);
    }
    // The lead byte ranges already exclude two-byte overlongs; E0 80 80 would pass them and is
    // caught here by its value 0.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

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

std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) appendUtf8(out, c);
    return out;
}

char32_t nextCharUtf8OrLatin1(std::string_view text, std::size_t& pos) {
    char32_t c;
    if (const std::size_t length = utf8CharAt(text, pos, c); length != 0) {
        pos += length;
        return c;
    }
    // A byte that starts no valid sequence is its own Latin-1 code point, and pos still moves by
    // one, so callers' loops end.
    return static_cast<unsigned char>(text[pos++]);
}

std::u32string decodeUtf8OrLatin1(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out += nextCharUtf8OrLatin1(text, pos);
    return out;
}

std::string normalizeUtf8(std::string_view text) {
    // Well-formed text comes back as it is.
    if (utf8Length(text)) return std::string(text);
    return toUtf8(decodeUtf8OrLatin1(text));
}

// Empty text is valid and gives 0, so callers test the optional, not the number.
std::optional<std::size_t> utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        char32_t c;
        const std::size_t length = utf8CharAt(text, pos, c);
        if (length == 0) return std::nullopt;
        pos += length;
    }
    return count;
}

std::size_t utf8CharCount(std::string_view text) {
    std::size_t n = 0;
    for (const unsigned char c : text)
        if (!isContinuation(c)) ++n;
    return n;
}

std::size_t utf8ByteOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    while (pos < text.size() && index > 0) {
        // Steps over the byte first, then its continuation bytes: index 1 in "é!" gives 2, and an
        // index past the end gives text.size().
        ++pos;
        while (pos < text.size() && isContinuation(static_cast<unsigned char>(text[pos]))) ++pos;
        --index;
    }
    return pos;
}

std::string utf8Substr(std::string_view text, std::size_t start, std::size_t count) {
    const std::string_view rest = text.substr(utf8ByteOffset(text, start));
    return std::string(rest.substr(0, utf8ByteOffset(rest, count)));
}

std::string utf8Last(std::string_view text, std::size_t count) {
    const std::size_t length = utf8CharCount(text);
    // The comparison comes first because length - count would wrap round when the text is shorter.
    return std::string(text.substr(utf8ByteOffset(text, length > count ? length - count : 0)));
}

} // namespace despatchly::sys
