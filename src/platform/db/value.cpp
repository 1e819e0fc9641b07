#include "platform/db/value.h"

#include "platform/db/error.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace despatchly::db {

namespace {

constexpr std::array<std::int64_t, Decimal::kMaxScale + 1> kPow10 = [] {
    std::array<std::int64_t, Decimal::kMaxScale + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

std::int64_t checkedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("decimal value out of range");
    return r;
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("decimal value out of range");
    return r;
}

// Brings both operands to the larger scale.
std::pair<std::int64_t, std::int64_t> aligned(const Decimal& a, const Decimal& b, int& scale) {
    scale = std::max(a.scale(), b.scale());
    return {checkedMul(a.units(), kPow10[scale - a.scale()]), checkedMul(b.units(), kPow10[scale - b.scale()])};
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

bool readNumber(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    if (pos + digits > text.size())
        return false;
    int v = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += digits;
    out = v;
    return true;
}

DbError conversionError(const Value& v, const char* target) {
    return DbError(DbError::Code::Conversion,
                   std::string("cannot read the ") + kindName(v.kind()) + " value \"" + v.asText() + "\" as " + target);
}

DbError nullError(const char* target) {
    return DbError(DbError::Code::NullValue, std::string("a Null value cannot be read as ") + target);
}

} // namespace

Decimal::Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
}

std::optional<Decimal> Decimal::tryParse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::int64_t units = 0;
    int scale = 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        if (point) {
            if (scale == kMaxScale) {
                if (c != '0')
                    return std::nullopt;
                continue;
            }
            ++scale;
        }
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::parse(std::string_view text) {
    if (auto d = tryParse(text))
        return *d;
    throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
}

Decimal Decimal::fromDouble(double value, int scale) {
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", scale, value);
    return parse(buf);
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc())
        throw std::invalid_argument("number out of range");
    std::string_view text(buf, end - buf);
    if (auto dot = text.find('.'); dot != std::string_view::npos && text.size() - dot - 1 > kMaxScale)
        return fromDouble(value, kMaxScale);
    return parse(text);
}

Decimal Decimal::rescaled(int scale) const {
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
    if (scale >= scale_)
        return Decimal(checkedMul(units_, kPow10[scale - scale_]), scale);
    std::int64_t div = kPow10[scale_ - scale];
    std::int64_t q = units_ / div;
    std::int64_t r = units_ % div;
    if (r * 2 >= div)
        ++q;
    else if (r * 2 <= -div)
        --q;
    return Decimal(q, scale);
}

std::string Decimal::toString() const {
    std::uint64_t magnitude = units_ < 0 ? std::uint64_t(0) - std::uint64_t(units_) : std::uint64_t(units_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        if (digits.size() <= std::size_t(scale_))
            digits.insert(0, std::size_t(scale_) + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale_, 1, '.');
    }
    return units_ < 0 ? "-" + digits : digits;
}

double Decimal::toDouble() const { return std::strtod(toString().c_str(), nullptr); }

bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    int scale;
    auto [x, y] = aligned(a, b, scale);
    return x <=> y;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    int scale;
    auto [x, y] = aligned(a, b, scale);
    return Decimal(checkedAdd(x, y), scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    int scale;
    auto [x, y] = aligned(a, b, scale);
    return Decimal(checkedAdd(x, checkedMul(y, -1)), scale);
}

DateTime DateTime::date(int year, int month, int day) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hasTime = false;
    return d;
}

DateTime DateTime::dateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    DateTime d{year, month, day, hour, minute, second, millisecond, true};
    return d;
}

bool DateTime::isValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000 && (hasTime || (hour == 0 && minute == 0 && second == 0 && millisecond == 0));
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    DateTime d;
    std::size_t p = 0;
    auto expect = [&](char c) {
        if (p < text.size() && text[p] == c) {
            ++p;
            return true;
        }
        return false;
    };
    if (!readNumber(text, p, 4, d.year) || !expect('-') || !readNumber(text, p, 2, d.month) || !expect('-') ||
        !readNumber(text, p, 2, d.day))
        return std::nullopt;
    if (p == text.size()) {
        d.hasTime = false;
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (!(expect(' ') || expect('T')) || !readNumber(text, p, 2, d.hour) || !expect(':') ||
        !readNumber(text, p, 2, d.minute))
        return std::nullopt;
    if (expect(':')) {
        if (!readNumber(text, p, 2, d.second))
            return std::nullopt;
        if (expect('.')) {
            int scale = 0;
            int ms = 0;
            while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
                if (scale < 3) {
                    ms = ms * 10 + (text[p] - '0');
                    ++scale;
                }
                ++p;
            }
            if (scale == 0)
                return std::nullopt;
            while (scale++ < 3)
                ms *= 10;
            d.millisecond = ms;
        }
    }
    // A zone offset ("+05:30", "Z") may follow; the station keeps local time.
    if (p < text.size() && text[p] != '+' && text[p] != '-' && text[p] != 'Z')
        return std::nullopt;
    return d.isValid() ? std::optional(d) : std::nullopt;
}

DateTime DateTime::now() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return dateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

std::string DateTime::toIsoString() const {
    char buf[40];
    if (!hasTime)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    else if (millisecond)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                      millisecond);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

DateTime DateTime::dateOnly() const { return date(year, month, day); }

const char* kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null: return "Null";
    case Value::Kind::Integer: return "whole number";
    case Value::Kind::Decimal: return "decimal";
    case Value::Kind::Real: return "number";
    case Value::Kind::Text: return "text";
    case Value::Kind::DateTime: return "date";
    }
    return "unknown";
}

std::int64_t Value::asInteger() const {
    switch (kind()) {
    case Kind::Null: throw nullError("a whole number");
    case Kind::Integer: return std::get<std::int64_t>(data_);
    case Kind::Decimal: {
        const Decimal& d = std::get<Decimal>(data_);
        return d.rescaled(0).units();
    }
    case Kind::Real: {
        double r = std::round(std::get<double>(data_));
        if (r < -9.2e18 || r > 9.2e18)
            throw conversionError(*this, "a whole number");
        return std::int64_t(r);
    }
    case Kind::Text: {
        const std::string& s = std::get<std::string>(data_);
        std::int64_t v;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size())
            return v;
        if (auto d = Decimal::tryParse(s))
            return d->rescaled(0).units();
        throw conversionError(*this, "a whole number");
    }
    case Kind::DateTime: break;
    }
    throw conversionError(*this, "a whole number");
}

Decimal Value::asDecimal() const {
    switch (kind()) {
    case Kind::Null: throw nullError("a decimal");
    case Kind::Integer: return Decimal(std::get<std::int64_t>(data_), 0);
    case Kind::Decimal: return std::get<Decimal>(data_);
    case Kind::Real: return Decimal::fromDouble(std::get<double>(data_));
    case Kind::Text:
        if (auto d = Decimal::tryParse(std::get<std::string>(data_)))
            return *d;
        break;
    case Kind::DateTime: break;
    }
    throw conversionError(*this, "a decimal");
}

Decimal Value::asDecimal(int scale) const {
    if (kind() == Kind::Real)
        return Decimal::fromDouble(std::get<double>(data_), scale);
    return asDecimal().rescaled(scale);
}

double Value::asDouble() const {
    switch (kind()) {
    case Kind::Null: throw nullError("a number");
    case Kind::Integer: return double(std::get<std::int64_t>(data_));
    case Kind::Decimal: return std::get<Decimal>(data_).toDouble();
    case Kind::Real: return std::get<double>(data_);
    case Kind::Text:
        if (auto d = Decimal::tryParse(std::get<std::string>(data_)))
            return d->toDouble();
        break;
    case Kind::DateTime: break;
    }
    throw conversionError(*this, "a number");
}

std::string Value::asText() const {
    switch (kind()) {
    case Kind::Null: return "";
    case Kind::Integer: return std::to_string(std::get<std::int64_t>(data_));
    case Kind::Decimal: return std::get<Decimal>(data_).toString();
    case Kind::Real: {
        char buf[400];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(data_));
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    }
    case Kind::Text: return std::get<std::string>(data_);
    case Kind::DateTime: return std::get<DateTime>(data_).toIsoString();
    }
    return "";
}

DateTime Value::asDateTime() const {
    switch (kind()) {
    case Kind::Null: throw nullError("a date");
    case Kind::DateTime: return std::get<DateTime>(data_);
    case Kind::Text:
        if (auto d = DateTime::parse(std::get<std::string>(data_)))
            return *d;
        break;
    default: break;
    }
    throw conversionError(*this, "a date");
}

bool Value::asBool() const {
    if (isNull())
        return false;
    if (kind() == Kind::Text) {
        const std::string& s = std::get<std::string>(data_);
        if (s == "t" || s == "true" || s == "True" || s == "TRUE")
            return true;
        if (s == "f" || s == "false" || s == "False" || s == "FALSE")
            return false;
    }
    return asInteger() != 0;
}

} // namespace despatchly::db
