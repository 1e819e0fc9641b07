#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/sys/date_time.h"

namespace despatchly::db {

// An exact decimal number: a whole number of units of 10^-scale. Weights keep
// three decimals and amounts two, and neither may pick up binary rounding on
// its way to or from the database.
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    Decimal() = default;
    Decimal(std::int64_t units, int scale);

    // "12.345", "-0.5", "7". Throws std::invalid_argument on anything else.
    static Decimal parse(std::string_view text);
    static std::optional<Decimal> tryParse(std::string_view text);
    // The number a typed text begins with, after any blanks: "12.5 kg" is
    // 12.5, "1.5e2" 150, "5." 5; none when it begins with no digit.
    static std::optional<Decimal> leading(std::string_view text);
    // The decimal nearest to a binary number, at the given scale.
    static Decimal fromDouble(double value, int scale);
    // The shortest decimal that reads back as the same binary number.
    static Decimal fromDouble(double value);
    // The number as a text of it was written, at the given scale: its
    // shortest decimal, rounded half away from zero as a numeric column
    // of the server stores it (1.005 at two decimals is 1.01).
    static Decimal fromWrittenDouble(double value, int scale);

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }

    // How a value that lies between two neighbours at a scale is brought to
    // one: a half to the even one (the program's own rounding), a half away
    // from zero (the database servers' numeric columns), or up to the next
    // one whatever the rest (a weight charged by the whole kilogram).
    enum class Rounding { HalfEven, HalfAwayFromZero, Up };

    // The same value at another scale, rounded half away from zero.
    Decimal rescaled(int scale) const;
    Decimal rounded(int scale, Rounding rounding) const;
    // Exactly scale() decimals: "1.250".
    std::string toString() const;
    // Room for any decimal's text: up to 19 digits, or the scale's and one
    // before the point, then the point and the sign.
    using TextRoom = std::array<char, 2 * kMaxScale + 8>;
    // The text of toString(), written into `room` with no string made.
    std::string_view toChars(TextRoom& room) const;
    double toDouble() const;

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    // As *this + other; a running total of one scale is added in place.
    Decimal& operator+=(const Decimal& other);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a) { return Decimal(0, a.scale_) - a; }
    // The exact product, its scale the sum of theirs; a product of more
    // decimals than kMaxScale takes its nearest at kMaxScale, a half to the
    // even neighbour.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // The quotient at the given scale, rounded as asked. Throws
    // std::domain_error for a zero divisor.
    Decimal dividedBy(const Decimal& divisor, int scale, Rounding rounding = Rounding::HalfEven) const;
    // This many percent of `amount` (a tax at its rate), at the given scale.
    Decimal percentOf(const Decimal& amount, int scale, Rounding rounding = Rounding::HalfEven) const {
        return (*this * amount).dividedBy(Decimal(100, 0), scale, rounding);
    }

private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

using DateTime = sys::DateTime;

// One value read from or bound to a statement. Whole numbers, exact decimals,
// binary numbers, text and date-times stay apart; Null is a value of its own.
class Value {
public:
    enum class Kind { Null, Integer, Decimal, Real, Text, DateTime };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(long v) : data_(std::int64_t{v}) {}
    Value(long long v) : data_(std::int64_t{v}) {}
    Value(unsigned v) : data_(std::int64_t{v}) {}
    Value(unsigned long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : data_(std::int64_t{v ? 1 : 0}) {}
    Value(Decimal v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(DateTime v) : data_(v) {}

    // Makes this value the text, in the storage of the text it held, if
    // any: a row's values read again for the next row take no allocation.
    void setText(std::string_view text);
    // Makes this value a Null, the number or the date in place, with no
    // value made and moved in (a row's cells read over the row before's).
    void setNull() { data_ = std::monostate(); }
    void setInteger(std::int64_t v) { data_ = v; }
    void setDecimal(Decimal v) { data_ = v; }
    void setReal(double v) { data_ = v; }
    void setDateTime(DateTime v) { data_ = v; }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions. A Null, or a value that does not convert, throws DbError;
    // asText() is the exception and gives "" for Null.
    std::int64_t asInteger() const;
    Decimal asDecimal() const;
    Decimal asDecimal(int scale) const;
    // As asDecimal(scale), a Null reading 0 (an amount not given).
    Decimal asDecimalOr0(int scale) const { return isNull() ? Decimal(0, scale) : asDecimal(scale); }
    double asDouble() const;
    std::string asText() const;
    // The text a text value holds, read in place without a copy; "" for
    // Null. Any other kind throws DbError: its text is made by asText().
    std::string_view textView() const;
    // The text asText() gives: in place for a text value or Null; any other
    // kind's text is made in `made`, which the view is then of (a part of).
    std::string_view textView(std::string& made) const {
        if (const auto* text = std::get_if<std::string>(&data_)) return *text;
        if (isNull()) return {};
        return madeText(made);
    }
    DateTime asDateTime() const;
    // Truth values are stored as whole numbers; Null counts as false.
    bool asBool() const;

    friend bool operator==(const Value& a, const Value& b) = default;

private:
    std::string_view madeText(std::string& made) const;

    std::variant<std::monostate, std::int64_t, Decimal, double, std::string, DateTime> data_;
};

using Params = std::vector<Value>;

const char* kindName(Value::Kind kind);

} // namespace despatchly::db
