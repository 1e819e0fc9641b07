#include "common/typed_numbers.h"

#include "common/decimal_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace despatchly::common {

namespace {

// The digits of a number without leading zeros, and the power of ten of
// the place after the last one: 1200 is {"12", 2}, 0.05 {"5", -2}.
struct Digits {
    bool negative = false;
    std::string digits;
    long long exponent = 0;

    // How many digits stand before the point.
    long long whole() const { return digits.empty() ? 0 : static_cast<long long>(digits.size()) + exponent; }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent larger than any a number can take and still be read: its
// digits stop counting there.
constexpr long long kExponentCap = 100000;

Digits Read(std::string_view text) {
    Digits read;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        read.negative = text[i++] == '-';
    bool point = false;
    bool anyDigit = false;
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        anyDigit = true;
        if (point)
            --read.exponent;
        if (c == '0' && read.digits.empty())
            continue;
        read.digits += c;
    }
    if (!anyDigit)
        return Digits{};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        const auto blanksFrom = [&] {
            while (e < text.size() && (text[e] == ' ' || text[e] == '\t'))
                ++e;
        };
        blanksFrom();
        bool down = false;
        if (e < text.size() && (text[e] == '-' || text[e] == '+'))
            down = text[e++] == '-';
        long long exponent = 0;
        for (blanksFrom(); e < text.size() && IsDigit(text[e]); ++e, blanksFrom())
            exponent = std::min(exponent * 10 + (text[e] - '0'), kExponentCap);
        read.exponent += down ? -exponent : exponent;
    }
    // Trailing zeros belong to the exponent.
    while (!read.digits.empty() && read.digits.back() == '0') {
        read.digits.pop_back();
        ++read.exponent;
    }
    if (read.digits.empty())
        read.negative = false;
    return read;
}

// The whole number of units of 10^-scale, rounded half away from zero; none
// when it has more than `wholeDigits` digits before the point.
std::optional<std::int64_t> Units(const Digits& read, int scale, int wholeDigits, bool round) {
    if (read.digits.empty())
        return 0;
    if (read.whole() > wholeDigits)
        return std::nullopt;
    // The digits kept: those before the place of 10^-scale.
    const long long kept = read.whole() + scale;
    std::int64_t units = 0;
    for (long long k = 0; k < kept; ++k) {
        const int digit = k < static_cast<long long>(read.digits.size()) ? read.digits[k] - '0' : 0;
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, digit, &units))
            return std::nullopt;
    }
    const long long next = kept < 0 ? -1 : kept;
    if (round && next >= 0 && next < static_cast<long long>(read.digits.size()) && read.digits[next] >= '5')
        if (__builtin_add_overflow(units, 1, &units))
            return std::nullopt;
    return read.negative ? -units : units;
}

std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    for (int k = 0; k < n; ++k)
        p *= 10;
    return p;
}

} // namespace

double TypedValue(std::string_view text) {
    const Digits read = Read(text);
    if (read.digits.empty())
        return 0;
    // Past a double's range either way without making a text of it.
    if (read.whole() > std::numeric_limits<double>::max_exponent10 + 1)
        return read.negative ? -HUGE_VAL : HUGE_VAL;
    if (read.whole() < std::numeric_limits<double>::min_exponent10 - 20)
        return 0;
    // The digits with their exponent, a text the library reads to the nearest.
    const std::string number = (read.negative ? "-" : "") + read.digits + "e" + std::to_string(read.exponent);
    return std::strtod(number.c_str(), nullptr);
}

std::optional<std::int64_t> TypedWhole(std::string_view text, std::int64_t largest) {
    const std::optional<std::int64_t> value = Units(Read(text), 0, 19, false);
    if (!value || *value > largest || *value < -largest)
        return std::nullopt;
    return value;
}

std::int64_t TypedKey(std::string_view text) {
    return TypedWhole(text, std::numeric_limits<std::int64_t>::max()).value_or(0);
}

std::optional<db::Decimal> TypedDecimal(std::string_view text, int scale, int wholeDigits) {
    const std::optional<std::int64_t> units = Units(Read(text), scale, wholeDigits, true);
    // A rounding up may carry into one more digit before the point.
    if (!units || *units >= Pow10(wholeDigits + scale) || *units <= -Pow10(wholeDigits + scale))
        return std::nullopt;
    return db::Decimal(*units, scale);
}

void RefuseAtBox(ui::TextBox& box, const std::string& message, const std::string& title) {
    box.form().app().msgBox(message, ui::MsgIcon::Information, title);
    box.setText({});
    if (box.canFocusNow())
        box.setFocus();
}

std::optional<std::int64_t> BoxWhole(ui::TextBox& box, std::string_view label, std::int64_t largest,
                                     const std::string& title) {
    const std::optional<std::int64_t> value = TypedWhole(box.text(), largest);
    if (!value)
        RefuseAtBox(box, WholeTooLargeText(label, largest), title);
    return value;
}

std::optional<db::Decimal> BoxDecimalWithin(ui::TextBox& box, std::string_view label, int scale, int wholeDigits,
                                            const std::string& title) {
    const std::optional<db::Decimal> value = TypedDecimal(box.text(), scale, wholeDigits);
    if (!value)
        RefuseAtBox(box, TooLargeText(label, wholeDigits), title);
    return value;
}

} // namespace despatchly::common
