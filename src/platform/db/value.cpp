/*
 * Does exact decimal arithmetic on 64-bit whole units and reads database values as the kind a
 * caller asks for. Products and quotients are worked out in 128 bits, rounded once by
 * roundedQuotient and brought back by narrowed, so a result that does not fit throws instead of
 * wrapping. Numeric readings of a text lean on Decimal::tryParse and so accept the same spellings.
 * kind() is the index of the variant's alternative, so the order of Kind and of the variant must
 * agree for the switches here to read the right one.
 */
#include "platform/db/value.h"

#include "platform/db/error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace despatchly::db {

namespace {

// 10^18 is the largest power of ten that fits 64 bits, which is what bounds kMaxScale. The table
// is filled at compile time, so a larger kMaxScale would overflow in the loop and fail to compile.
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
    // Scaling up is exact but can run out of room: 10 at scale 0 against a value at scale 18 would
    // need 10^19 units and throws std::overflow_error. Comparisons and the + and - operators come
    // through here, so they can throw too.
    scale = std::max(a.scale(), b.scale());
    return {checkedMul(a.units(), kPow10[scale - a.scale()]), checkedMul(b.units(), kPow10[scale - b.scale()])};
}

// `units` / `divisor` (a positive divisor) to a whole number, rounded as asked.
__int128 roundedQuotient(__int128 units, __int128 divisor, Decimal::Rounding rounding) {
    // Division truncates toward zero and the remainder takes the sign of `units`: -2500 / 1000
    // gives q = -2 and r = -500. The cases below only decide whether q moves one further.
    __int128 q = units / divisor;
    const __int128 r = units % divisor;
    if (r == 0)
        return q;
    const int sign = r < 0 ? -1 : 1;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    switch (rounding) {
    // Up goes toward the larger number, not away from zero: 1001 / 1000 becomes 2, while -1500 /
    // 1000 stays at -1, which truncation has already raised.
    case Decimal::Rounding::Up:
        if (r > 0)
            ++q;
        break;
    case Decimal::Rounding::HalfAwayFromZero:
        if (twice >= divisor)
            q += sign;
        break;
    case Decimal::Rounding::HalfEven:
        // On an exact half q moves only when it is odd: 2500 / 1000 stays 2 and 3500 / 1000
        // becomes 4.
        if (twice > divisor || (twice == divisor && q % 2 != 0))
            q += sign;
        break;
    }
    return q;
}

std::int64_t narrowed(__int128 units) {
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("decimal value out of range");
    return static_cast<std::int64_t>(units);
}

DbError conversionError(const Value& v, const char* target) {
    return DbError(DbError::Code::Conversion,
                   std::string("cannot read the ") + kindName(v.kind()) + " value \"" + v.asText() + "\" as " + target);
}

DbError nullError(const char* target) {
    return DbError(DbError::Code::NullValue, std::string("a Null value cannot be read as ") + target);
}

} // namespace

// Scales are held to 0..kMaxScale here, and the arithmetic relies on that to index kPow10
// unchecked.
Decimal::Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
}

// Reads an optional sign, digits and at most one point, gathering the digits into `units` and
// counting those after the point in `scale`: "-12.50" gives -1250 units at scale 2, its last zero
// kept. Blanks, an exponent or a second point give no value.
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
            // Zeros past the last decimal a Decimal can hold change nothing and are skipped;
            // another digit there would be lost, so the text is refused instead of rounded.
            if (scale == kMaxScale) {
                if (c != '0')
                    return std::nullopt;
                continue;
            }
            ++scale;
        }
        // The magnitude is gathered as a positive number, so it is at most the largest int64 and
        // negating it at the end cannot overflow.
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

std::optional<Decimal> Decimal::leading(std::string_view text) {
    const auto digitsFrom = [&](std::size_t i) {
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i;
    };
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t i = start;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t whole = digitsFrom(i);
    std::size_t end = whole;
    if (end < text.size() && text[end] == '.')
        end = digitsFrom(end + 1);
    if (end == i || (end == i + 1 && text[i] == '.'))
        return std::nullopt;
    std::string number(text.substr(start, end - start));
    if (number.back() == '.')
        number.pop_back();
    std::optional<Decimal> value = tryParse(number);
    if (!value || end >= text.size() || (text[end] != 'e' && text[end] != 'E'))
        return value;
    std::size_t e = end + 1;
    const bool down = e < text.size() && text[e] == '-';
    if (e < text.size() && (text[e] == '-' || text[e] == '+'))
        ++e;
    const std::size_t expEnd = digitsFrom(e);
    // An e with no digits after it belongs to the words that follow, so "5em" reads 5. The limit
    // of two digits also keeps std::stoi within range.
    if (expEnd == e || expEnd - e > 2)
        return value;
    const int exponent = std::stoi(std::string(text.substr(e, expEnd - e)));
    if (down)
        return value->scale() + exponent <= kMaxScale ? std::optional(Decimal(value->units(), value->scale() + exponent))
                                                      : std::nullopt;
    // A positive exponent first uses up the decimals and only then multiplies the units: "1.5e2"
    // has 15 units at scale 1, one step takes the scale to 0 and the other makes 150 units.
    const int fromScale = std::min(exponent, value->scale());
    std::int64_t units = value->units();
    for (int k = fromScale; k < exponent; ++k)
        if (__builtin_mul_overflow(units, 10, &units))
            return std::nullopt;
    return Decimal(units, value->scale() - fromScale);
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
    // Mostly the product with 10^scale, rounded once, is as near the exact
    // product as to round to the same whole number: unless it lies within
    // its own rounding error (under 2^-51 of it) of a half.
    const double product = value * double(kPow10[scale]);
    // Below 2^52 a double still has room for a half, so the distance to one can be measured. The
    // powers of ten up to 10^18 are exact as doubles, so `product` carries a single rounding.
    if (std::fabs(product) < 0x1p52) {
        // A whole number of units (a weight to its grams) is its own nearest.
        if (const auto whole = static_cast<std::int64_t>(product); double(whole) == product)
            return Decimal(whole, scale);
        const double half = product - std::floor(product) - 0.5;
        // Not near a half, so llround cannot meet a tie here. 1.005 at two decimals gives a
        // product within the margin of 100.5 and goes on to the exact path, where it lies just
        // below the half and becomes 1.00.
        if (std::fabs(half) > std::fabs(product) * 0x1p-51 + 0x1p-1074)
            return Decimal(std::llround(product), scale);
    }
    // The value is a whole number of 53 bits times a power of two, so its
    // units are worked out exactly and rounded as a printed number rounds:
    // to the nearest, a tie to the even one.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(whole) * std::uint64_t(kPow10[scale]);
    unsigned __int128 units = 0;
    if (whole == 0) {
        units = 0;
    } else if (shift >= 0) {
        // At least 2^52 * 2^shift units: past 2^63 from a shift of 11.
        if (shift >= 11)
            throw std::invalid_argument("decimal value out of range");
        units = scaled << shift;
    } else if (shift > -120) {
        // The bits shifted out are the fraction and decide the rounding: 0.125 at two decimals is
        // exactly 12.5 units, a tie, and becomes 12. From a shift of -120 down the value is under
        // half a unit, and `units` stays 0.
        const unsigned __int128 one = 1;
        const int drop = -shift;
        units = scaled >> drop;
        const unsigned __int128 rest = scaled & ((one << drop) - 1);
        const unsigned __int128 half = one << (drop - 1);
        if (rest > half || (rest == half && (units & 1)))
            ++units;
    }
    if (units > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
        throw std::invalid_argument("decimal value out of range");
    const auto magnitude = static_cast<std::int64_t>(units);
    return Decimal(value < 0 ? -magnitude : magnitude, scale);
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc())
        throw std::invalid_argument("number out of range");
    std::string_view text(buf, end - buf);
    // More decimals than a Decimal holds would make parse() refuse the text, so such a value is
    // rounded from its binary form at kMaxScale.
    if (auto dot = text.find('.'); dot != std::string_view::npos && text.size() - dot - 1 > kMaxScale)
        return fromDouble(value, kMaxScale);
    return parse(text);
}

Decimal Decimal::fromWrittenDouble(double value, int scale) {
    // Comes first because it also refuses a bad scale before kPow10 is indexed below. It goes by
    // the binary value, the last line by the shortest text, and they differ only near a half:
    // 1.005 at two decimals is 1.00 here and 1.01 there, 0.125 is 0.12 and 0.13.
    const Decimal nearest = fromDouble(value, scale);
    // Only a number within its own rounding error of a half between two
    // neighbours can round otherwise from its written text.
    if (scale >= kMaxScale || std::fabs(value * double(kPow10[scale])) >= 0x1p52)
        return nearest;
    const double product = value * double(kPow10[scale]);
    if (std::fabs(product - std::floor(product) - 0.5) > std::fabs(product) * 0x1p-51 + 0x1p-1074)
        return nearest;
    return fromDouble(value).rescaled(scale);
}

Decimal Decimal::rescaled(int scale) const { return rounded(scale, Rounding::HalfAwayFromZero); }

Decimal Decimal::rounded(int scale, Rounding rounding) const {
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
    if (scale >= scale_)
        return Decimal(checkedMul(units_, kPow10[scale - scale_]), scale);
    return Decimal(narrowed(roundedQuotient(units_, kPow10[scale_ - scale], rounding)), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const __int128 product = static_cast<__int128>(a.units()) * b.units();
    const int scale = a.scale() + b.scale();
    if (scale <= Decimal::kMaxScale)
        return Decimal(narrowed(product), scale);
    return Decimal(narrowed(roundedQuotient(product, kPow10[scale - Decimal::kMaxScale], Decimal::Rounding::HalfEven)),
                   Decimal::kMaxScale);
}

Decimal Decimal::dividedBy(const Decimal& divisor, int scale, Rounding rounding) const {
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
    if (divisor.units_ == 0)
        throw std::domain_error("division by zero");
    // units_ / 10^scale_ over d / 10^ds at 10^-scale: units_ * 10^(scale + ds - scale_) / d.
    __int128 dividend = units_;
    __int128 by = divisor.units_;
    // With a shift of 0 or more the dividend takes the powers of ten, otherwise the divisor does,
    // so nothing is rounded before the one division. 1.2345 by 1 at two decimals has shift -2:
    // 12345 / 100 gives 123 with 45 over, or 1.23.
    const int shift = scale + divisor.scale_ - scale_;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            if (__builtin_mul_overflow(dividend, 10, &dividend))
                throw std::overflow_error("decimal value out of range");
    } else {
        by *= kPow10[-shift];
    }
    if (by < 0) {
        by = -by;
        dividend = -dividend;
    }
    return Decimal(narrowed(roundedQuotient(dividend, by, rounding)), scale);
}

std::string_view Decimal::toChars(TextRoom& room) const {
    // Negated as an unsigned number, because the smallest int64 has no positive counterpart.
    std::uint64_t magnitude = units_ < 0 ? std::uint64_t(0) - std::uint64_t(units_) : std::uint64_t(units_);
    // Written from the last digit back.
    char* const end = room.data() + room.size();
    char* first = end;
    for (int digit = 0; digit < scale_; ++digit) {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (scale_ > 0)
        *--first = '.';
    // Runs at least once, so there is a digit before the point: -5 units at scale 3 come out as
    // "-0.005".
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (units_ < 0)
        *--first = '-';
    // The text lies at the end of `room`, so the view starts somewhere inside it and holds only as
    // long as `room` is left alone.
    return {first, end};
}

std::string Decimal::toString() const {
    TextRoom room;
    return std::string(toChars(room));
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

Decimal& Decimal::operator+=(const Decimal& other) {
    // checkedAdd throws before the assignment, so a failed addition leaves the total as it was.
    if (other.scale_ == scale_)
        units_ = checkedAdd(units_, other.units_);
    else
        *this = *this + other;
    return *this;
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    int scale;
    auto [x, y] = aligned(a, b, scale);
    return Decimal(checkedAdd(x, checkedMul(y, -1)), scale);
}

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

void Value::setText(std::string_view text) {
    auto* held = std::get_if<std::string>(&data_);
    if (!held) {
        data_.emplace<std::string>(text);
    } else if (text.size() <= held->capacity()) {
        // In place: the storage is kept, and the text may be a piece of it.
        const char* from = text.data();
        const std::size_t size = text.size();
        held->resize(size);
        std::memmove(held->data(), from, size);
    } else {
        held->assign(text);
    }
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
        // Tried first because it covers the whole int64 range, the smallest included, which
        // tryParse does not. A text it cannot read to the end, such as "12.5" or "+7", goes to
        // tryParse; "12.5" then rounds to 13.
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
    // A double is rounded once, straight at the scale. Going through asDecimal() would round its
    // shortest decimal instead and give 1.01 for 1.005 at two decimals, where this gives 1.00.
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

// A number has no stored text to point at, and a view of a temporary would dangle, so other kinds
// throw. The view holds until this value is changed.
std::string_view Value::textView() const {
    if (const auto* text = std::get_if<std::string>(&data_))
        return *text;
    if (isNull())
        return {};
    throw conversionError(*this, "a text in place");
}

// Called once textView has dealt with text and Null. For a whole number the view covers only the
// digits written: `made` keeps its larger size and whatever follows them, so callers must use the
// view and not `made`.
std::string_view Value::madeText(std::string& made) const {
    if (const auto* whole = std::get_if<std::int64_t>(&data_)) {
        // The digits std::to_string gives, written over the room `made`
        // keeps for them from one value to the next.
        constexpr std::size_t kRoom = std::numeric_limits<std::int64_t>::digits10 + 2;
        if (made.size() < kRoom) made.resize(kRoom);
        return {made.data(), std::to_chars(made.data(), made.data() + kRoom, *whole).ptr};
    }
    made = asText();
    return made;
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
    // A text that is none of the spellings above is read as a number: "1" is true, "0.4" rounds to
    // 0 and is false, "yes" throws DbError.
    return asInteger() != 0;
}

} // namespace despatchly::db
