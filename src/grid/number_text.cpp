/*
 * Reads numbers from loosely formatted text and writes numbers as text. rVal upper-cases and trims
 * its input, keeps the characters a number can have and hands them to Convert, which picks
 * ReadRadix or ReadDecimal by prefix. The readers know only upper-case letters, so the
 * upper-casing has to come first. Text that can't be read gives 0, not an error.
 */
#include "grid/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace despatchly::grid {

namespace {

// "1F" in radix 16 gives 1 * 16 + 15 = 31. Adding up in a double means long input loses precision
// instead of overflowing.
std::optional<double> ReadRadix(std::string_view digits, int radix) {
    if (digits.empty()) return std::nullopt;
    double value = 0;
    for (const char ch : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : ch - 'A' + 10;
        // Catches 8 and 9 in octal, and signs and separators too: '-' works out at -10.
        if (digit < 0 || digit >= radix) return std::nullopt;
        value = value * radix + digit;
    }
    return value;
}

// A decimal number: optional minus, digits with "," between groups, an
// optional fraction after ".", an optional exponent.
std::optional<double> ReadDecimal(std::string_view t) {
    std::string plain;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') plain += t[i++];
    bool digits = false;
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ','); ++i)
        if (t[i] != ',') plain += t[i], digits = true;
    if (i < t.size() && t[i] == '.') {
        plain += t[i++];
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) plain += t[i], digits = true;
    }
    // ".5" passes, but "-" or "." alone has no digit and is refused.
    if (!digits) return std::nullopt;
    if (i < t.size() && t[i] == 'E') {
        plain += t[i++];
        if (i < t.size() && t[i] == '-') plain += t[i++];
        bool exponent = false;
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) plain += t[i], exponent = true;
        if (!exponent) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    const double value = std::strtod(plain.c_str(), nullptr);
    // An exponent too large for a double, as in "1E999", reads as infinity and is refused.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> Convert(std::string_view t) {
    if (t.starts_with("&H")) return ReadRadix(t.substr(2), 16);
    if (t.starts_with("&O")) return ReadRadix(t.substr(2), 8);
    return ReadDecimal(t);
}

} // namespace

double rVal(std::string_view text) {
    std::string s;
    for (const char ch : text) s += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);

    std::string t;
    std::size_t start = 0;
    if (s.starts_with("&H") || s.starts_with("&O")) t = s.substr(0, 2), start = 2;
    const bool hex = t == "&H";
    // Collects until the first character that can't belong: "$1,234.50 USD" skips the dollar sign
    // and the space, stops at U and leaves "1,234.50".
    for (std::size_t i = start; i < s.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        if (std::isdigit(ch) || ch == 'E' || ch == ',' || ch == '-' || ch == '.') {
            t += static_cast<char>(ch);
        } else if (ch == '$' || ch == ' ' || ch == '/') {
            continue;
        } else if (ch == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA3) {
            ++i; // the pound sign, U+00A3
        } else if (hex && ch >= 'A' && ch <= 'F') {
            t += static_cast<char>(ch);
        } else {
            break;
        }
    }
    // "TRUE" stops at its first letter, so nothing was collected.
    if (t.empty()) return s == "TRUE" ? -1 : 0;
    if (const auto value = Convert(t); value && *value != 0) return *value;
    // Second try with periods as group separators: "1.234.567" fails as a decimal, then reads as
    // 1234567.
    std::string commas = t;
    for (char& ch : commas)
        if (ch == '.') ch = ',';
    return Convert(commas).value_or(0);
}

// digits counts significant digits: 1234567 with 3 gives "1.23E+06". The test for zero also keeps
// negative zero from printing as "-0".
std::string NumberToText(double value, int digits) {
    if (value == 0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    return buffer;
}

} // namespace despatchly::grid
