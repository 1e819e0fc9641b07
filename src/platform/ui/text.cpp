/*
 * Measures, cuts and converts the UTF-8 text of the edit controls. Positions in characters become
 * positions in bytes through the sys helpers, and Windows-1252 codes are converted one character
 * at a time. No state is kept here: a caller walking a text owns the position that nextAnsiChar
 * moves.
 */
#include "platform/ui/text.h"

#include "platform/sys/code_page.h"
#include "platform/sys/utf8.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace despatchly::ui {
namespace {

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
    const char32_t c = sys::cp1252ToChar(code);
    // A result of 0 means that the code has no character, except for code 0 itself, which is
    // encoded.
    return c != 0 || code == 0 ? encode(c) : std::string{};
}

int nextAnsiChar(std::string_view text, std::size_t& pos) {
    return sys::cp1252FromChar(sys::nextCharUtf8OrLatin1(text, pos));
}

bool typableText(std::string_view text) {
    // The loop has no step of its own because nextAnsiChar moves `pos`. An empty text is typable.
    for (std::size_t pos = 0; pos < text.size();)
        if (nextAnsiChar(text, pos) < 0) return false;
    return true;
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // from_chars refuses a leading plus, so the sign is taken off here and applied at the end.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // The longest prefix that reads as a number; "1e" or "5." read their digits.
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    }
    const std::size_t mantissaEnd = end;
    bool exponent = false, down = false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        // The exponent is read on its own index, so `end` stays before an "e" without digits:
        // "2e+" gives 2, "2e+3" gives 2000.
        std::size_t exp = end + 1;
        down = exp < text.size() && text[exp] == '-';
        if (exp < text.size() && (text[exp] == '-' || text[exp] == '+')) ++exp;
        if (exp < text.size() && std::isdigit(static_cast<unsigned char>(text[exp]))) {
            while (exp < text.size() && std::isdigit(static_cast<unsigned char>(text[exp]))) ++exp;
            end = exp;
            exponent = true;
        }
    }
    double value = 0;
    const std::errc error = std::from_chars(text.data() + i, text.data() + end, value).ec;
    if (error == std::errc::result_out_of_range) {
        // Past a double's range: too large unless the exponent brings it down
        // or a number below 1 is not raised by one.
        const std::string_view mantissa = text.substr(i, mantissaEnd - i);
        // from_chars leaves `value` unset when out of range, so the text decides: "1e-400" gives
        // 0, "1e400" gives infinity.
        const bool whole = mantissa.substr(0, mantissa.find('.')).find_first_not_of('0') != std::string_view::npos;
        value = !(exponent && down) && (whole || exponent) ? HUGE_VAL : 0;
    } else if (error != std::errc{}) {
        // No digits, as in "kg" or a lone "-": 0 without a sign.
        return 0;
    }
    return negative ? -value : value;
}

} // namespace despatchly::ui
