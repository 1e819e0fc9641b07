#include "pod/pod_values.h"

#include "common/decimal_fields.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace despatchly::pod {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number's characters without the blanks among them, and where its
// reading stopped.
struct NumberText {
    std::string number;
    std::size_t end = 0;
};

NumberText NumberPart(std::string_view text, bool withPoint) {
    NumberText read;
    bool point = false;
    for (; read.end < text.size(); ++read.end) {
        const char c = text[read.end];
        if (c == ' ')
            continue;
        if (c == '.' && withPoint && !point)
            point = true;
        else if (!IsDigit(c))
            break;
        read.number += c;
    }
    return read;
}

// The power of ten of an exponent ("e308", "E-2", blanks skipped) at the
// start of the text; 0 when none is there.
int Exponent(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E'))
        return 0;
    ++i;
    skipBlanks();
    const bool down = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    int exponent = 0;
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); ++i, skipBlanks())
        exponent = std::min(exponent * 10 + (text[i] - '0'), 9999);
    return down ? -exponent : exponent;
}

} // namespace

double BoxValue(std::string_view text) {
    const NumberText read = NumberPart(text, true);
    if (read.number.empty() || read.number == ".")
        return 0;
    const int exponent = Exponent(text.substr(read.end));
    double value = 0;
    try {
        value = std::stod(read.number);
    } catch (const std::out_of_range&) {
        return HUGE_VAL;  // more digits than a double reaches
    }
    return exponent == 0 || value == 0 ? value : value * std::pow(10.0, exponent);
}

std::int64_t WholeValue(std::string_view text) {
    const std::string digits = NumberPart(text, false).number;
    if (digits.empty())
        return 0;
    try {
        return std::stoll(digits);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

std::optional<db::Decimal> WeightValue(std::string_view text) {
    const double value = BoxValue(text);
    // One digit more first, so that the decimal can be made at all.
    if (!common::FitsColumn(value, kWeightWholeDigits + 1))
        return std::nullopt;
    const db::Decimal weight = db::Decimal::fromDouble(value, 3);
    // 10^kWeightWholeDigits in grams.
    constexpr std::int64_t kLimit = 1'000'000'000'000'000;
    static_assert(kWeightWholeDigits == 12);
    if (weight.units() >= kLimit || weight.units() <= -kLimit)
        return std::nullopt;
    return weight;
}

bool NegativeText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text.remove_prefix(first);
    constexpr std::string_view kMinusSign = "\u2212";
    const bool minus = text.front() == '-' || text.substr(0, kMinusSign.size()) == kMinusSign;
    return minus && BoxValue(text.substr(text.front() == '-' ? 1 : kMinusSign.size())) > 0;
}

} // namespace despatchly::pod
