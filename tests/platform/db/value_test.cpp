/*
 * Checks the database layer's value types against fixed inputs and the exact text they must give:
 * decimals held as integer units with a scale, date-times, values of mixed kind, and a recordset
 * cursor. Decimal results are largely compared through their text, so digits, sign and trailing
 * zeros count there, while equality of two decimals looks at the amount alone. Unreadable text
 * gives an empty optional from tryParse, leading and DateTime::parse; conversions, arithmetic and
 * cursor moves that cannot succeed throw. The tests share no state and can run in any order.
 */
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>

#include <limits>

namespace despatchly::db {
namespace {

TEST(Decimal, ParsesFormatsAndRescalesExactly) {
    // Rescaling to fewer digits rounds a half away from zero: 1.2345 at scale 3 gives 1.235, and
    // -1.2345 gives -1.235. A result of zero loses its sign, so -0.004 at scale 2 reads 0.00.
    struct Case {
        const char* text;
        int scale;
        const char* atScale;
    } cases[] = {
        {"0.25", 3, "0.250"},     {"1.2345", 3, "1.235"},   {"-1.2345", 3, "-1.235"}, {"12345678.905", 2, "12345678.91"},
        {"7", 2, "7.00"},         {"-0.004", 2, "0.00"},    {"0.1", 1, "0.1"},        {"999999999.999", 3, "999999999.999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decimal::parse(c.text).rescaled(c.scale).toString(), c.atScale);
    }
    // The whole text must be a plain number. An exponent and a leading blank are refused here,
    // though Decimal::leading accepts both.
    for (const char* bad : {"", "-", "1.2.3", "1e5", "12a", " 1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::tryParse(bad));
    }
    // Equality ignores the scale: 150 units at scale 2 equal 15 units at scale 1.
    EXPECT_EQ(Decimal::parse("1.50"), Decimal::parse("1.5"));
    EXPECT_EQ((Decimal::parse("0.1") + Decimal::parse("0.2")).toString(), "0.3");
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 3).toString(), "0.300");
}

// Rounding to a scale each way, at a half and beside it, on both signs.
TEST(Decimal, RoundsAHalfToTheEvenNeighbourAwayFromZeroOrUp) {
    using R = Decimal::Rounding;
    // Up goes towards positive infinity, not away from zero: 2.001 becomes 3, but -1.665 becomes
    // -1.66. HalfEven looks at the last digit kept, so 1.665 stays at 1.66 while 1.675 goes to
    // 1.68. Beside the half, as in 1.6649, the two half modes agree.
    const struct {
        const char* value;
        int scale;
        const char *halfEven, *halfAway, *up;
    } cases[] = {
        {"1.665", 2, "1.66", "1.67", "1.67"},   {"1.675", 2, "1.68", "1.68", "1.68"},
        {"1.6649", 2, "1.66", "1.66", "1.67"},  {"1.6651", 2, "1.67", "1.67", "1.67"},
        {"-1.665", 2, "-1.66", "-1.67", "-1.66"}, {"-0.225", 2, "-0.22", "-0.23", "-0.22"},
        {"12.5", 0, "12", "13", "13"},          {"13.5", 0, "14", "14", "14"},
        {"1000.50", 0, "1000", "1001", "1001"}, {"2.001", 0, "2", "2", "3"},
        {"2.000", 0, "2", "2", "2"},            {"0.0005", 3, "0.000", "0.001", "0.001"},
        {"7", 2, "7.00", "7.00", "7.00"},
    };
    for (const auto& c : cases) {
        const Decimal d = Decimal::parse(c.value);
        EXPECT_EQ(d.rounded(c.scale, R::HalfEven).toString(), c.halfEven) << c.value;
        EXPECT_EQ(d.rounded(c.scale, R::HalfAwayFromZero).toString(), c.halfAway) << c.value;
        EXPECT_EQ(d.rounded(c.scale, R::Up).toString(), c.up) << c.value;
    }
}

// Products and quotients exact, then rounded once as asked.
TEST(Decimal, MultipliesAndDividesExactly) {
    // A product's scale is the sum of both scales, here 2 + 2, so the trailing zeros stay.
    EXPECT_EQ((Decimal::parse("18.50") * Decimal::parse("9.00")).toString(), "166.5000");
    EXPECT_EQ((Decimal::parse("-1.5") * Decimal::parse("0.3")).toString(), "-0.45");
    // The scales 9 and 10 would add up to 19. The result stops at 18 digits, and the exact 1.5
    // units of the last place round to 2.
    EXPECT_EQ((Decimal::parse("0.000000001") * Decimal::parse("0.0000000015")).toString(), "0.000000000000000002");
    // Nine percent of 18.50 is exactly 1.665, a tie that goes to the even 1.66 when no rounding is
    // named. With 18.51 the exact 1.6659 is past the half and gives 1.67.
    EXPECT_EQ(Decimal::parse("9.00").percentOf(Decimal::parse("18.50"), 2).toString(), "1.66");
    EXPECT_EQ(Decimal::parse("9.00").percentOf(Decimal::parse("18.51"), 2).toString(), "1.67");
    EXPECT_EQ(Decimal::parse("10").dividedBy(Decimal::parse("3"), 4).toString(), "3.3333");
    EXPECT_EQ(Decimal::parse("-2").dividedBy(Decimal::parse("3"), 2).toString(), "-0.67");
    // 1 / -8 is exactly -0.125. The default rounding keeps the even -0.12, and the next check
    // names the other mode to get -0.13.
    EXPECT_EQ(Decimal::parse("1").dividedBy(Decimal::parse("-8"), 2).toString(), "-0.12");
    EXPECT_EQ(Decimal::parse("1").dividedBy(Decimal::parse("-8"), 2, Decimal::Rounding::HalfAwayFromZero).toString(),
              "-0.13");
    // The divisor is zero whatever its scale, and the error differs from that of a product too
    // large for 64 bits.
    EXPECT_THROW(Decimal::parse("1").dividedBy(Decimal(0, 2), 2), std::domain_error);
    EXPECT_THROW(Decimal(std::numeric_limits<std::int64_t>::max(), 0) * Decimal(2, 0), std::overflow_error);
}

// A binary number by the text it was written as: a half of that text
// rounds away from zero, as the server's numeric column rounds it.
TEST(Decimal, ABinaryNumberRoundsAsItsWrittenText) {
    // The double nearest 1.005 lies slightly below it, so rounding the stored number gives 1.00.
    // Rounding its written text gives 1.01, which is how this function differs from fromDouble.
    const struct {
        double value;
        int scale;
        const char* read;
    } cases[] = {{1.005, 2, "1.01"}, {1.0049, 2, "1.00"}, {-1.2345, 3, "-1.235"}, {2.675, 2, "2.68"},
                 {0.1 + 0.2, 3, "0.300"}, {37.5, 2, "37.50"}, {-0.0005, 3, "-0.001"}, {123456789.125, 2, "123456789.13"}};
    for (const auto& c : cases) EXPECT_EQ(Decimal::fromWrittenDouble(c.value, c.scale).toString(), c.read) << c.value;
}

TEST(Decimal, ReadsTheNumberATypedTextBeginsWith) {
    const struct {
        const char* text;
        // Reading stops at the first character that cannot continue the number, so 1.2.3 gives
        // 1.2. An exponent counts only when digits follow it: 2e gives 2, while 15e-3 gives 0.015.
        // Text without a digit at its start gives no number, which is distinct from zero.
        const char* number;  // "" for none
    } cases[] = {{"12.5 kg", "12.5"}, {"  -0.50", "-0.50"}, {"+7", "7"}, {"5.", "5"}, {".25", "0.25"},
                 {"1.5e2", "150"},    {"15e-3", "0.015"}, {"2e", "2"},  {"1.2.3", "1.2"}, {"kg", ""},
                 {"-", ""},           {".", ""},          {"", ""}};
    for (const auto& c : cases) {
        const std::optional<Decimal> d = Decimal::leading(c.text);
        EXPECT_EQ(d ? d->toString() : "", c.number) << c.text;
    }
}

TEST(Decimal, WritesItsTextInPlaceAndAddsIntoARunningTotal) {
    // The least 64-bit integer has no positive counterpart in its type, so writing its digits by
    // simply negating the units would overflow. The greatest and least values at scale 18 also
    // give the longest fractions.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max(), kLeast = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t units;
        int scale;
        const char* text;
    } cases[] = {
        {0, 3, "0.000"},          {500, 3, "0.500"},       {-500, 3, "-0.500"},          {-1, 3, "-0.001"},
        {7, 0, "7"},              {-7, 0, "-7"},           {0, 0, "0"},                  {123456789012, 3, "123456789.012"},
        {1, 18, "0.000000000000000001"},                   {kMost, 18, "9.223372036854775807"},
        {kLeast, 18, "-9.223372036854775808"},             {kLeast, 0, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Decimal::TextRoom room;
        EXPECT_EQ(Decimal(c.units, c.scale).toChars(room), c.text);
        EXPECT_EQ(Decimal(c.units, c.scale).toString(), c.text);
    }
    // A total takes the larger scale of what is added, as a sum does.
    Decimal total(0, 3);
    // 1.250 plus 0.5 keeps scale 3 and reads 1.750. Adding -1 unit at scale 4 then turns the total
    // into 17500 - 1 units, which is 1.7499.
    total += Decimal(1250, 3);
    total += Decimal(5, 1);
    EXPECT_EQ(total.toString(), "1.750");
    total += Decimal(-1, 4);
    EXPECT_EQ(total.toString(), "1.7499");
    Decimal full(kMost, 3);
    // The first addition overflows in the sum itself. The second already overflows when the total
    // is multiplied by ten to reach scale 4. Neither may leave a half-made change behind, which
    // the last check proves.
    EXPECT_THROW(full += Decimal(1, 3), std::overflow_error);
    EXPECT_THROW(full += Decimal(1, 4), std::overflow_error);
    EXPECT_EQ(full, Decimal(kMost, 3));
}

TEST(Decimal, ReadsABinaryNumberAsThePrintedNumberOfItsScale) {
    // The nearest decimal of the binary number as stored; a tie only where
    // the binary number is exactly half way, and then to the even one.
    struct Case {
        // 0.125 is stored exactly, so it is a true tie and goes to the even 0.12. 1.005 is stored
        // slightly below its text and gives 1.00, while 0.0005 is stored slightly above and gives
        // 0.001. From 4503599627370496, which is 2 to the power 52, doubles have no fraction bits
        // left, so the cases stand on both sides of that limit.
        double value;
        int scale;
        const char* atScale;
    } cases[] = {
        {0.125, 2, "0.12"},   {0.375, 2, "0.38"},   {2.5, 0, "2"},        {-2.5, 0, "-2"},
        {3.5, 0, "4"},        {1.005, 2, "1.00"},   {1.015, 2, "1.01"},   {0.0005, 3, "0.001"},
        {-0.0004, 3, "0.000"}, {0.1, 18, "0.100000000000000006"},          {1234567.891, 3, "1234567.891"},
        {9.2e18, 0, "9200000000000000000"}, {5e-324, 18, "0.000000000000000000"}, {0.0, 3, "0.000"},
        // A whole number of units, as most weights are.
        {6.125, 3, "6.125"},  {-6.125, 3, "-6.125"}, {-0.0, 3, "0.000"},  {-3.0, 3, "-3.000"},
        {4503599627370495.0, 0, "4503599627370495"}, {4503599627370496.0, 0, "4503599627370496"},
        {0.1, 3, "0.100"},    {1234567.5, 1, "1234567.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atScale);
        EXPECT_EQ(Decimal::fromDouble(c.value, c.scale).toString(), c.atScale);
    }
    // The limit applies to the units, not to the number: 9.3e16 would fit at scale 0, but at scale
    // 3 it needs 9.3e19 units, beyond 64 bits. The expected text is empty because the call throws.
    for (const Case& c : {Case{1e19, 0, ""}, Case{9.3e16, 3, ""}}) {
        SCOPED_TRACE(c.value);
        EXPECT_THROW((void)Decimal::fromDouble(c.value, c.scale), std::invalid_argument);
    }
}

TEST(DateTime, ParsesTheFormsBothEnginesReturn) {
    // A fraction is written with three digits, so .25 reads .250 and .123456 reads .123. A zone
    // offset is accepted and dropped without shifting the clock: 14:05:09+05:30 stays 14:05:09.
    // Seconds may be left out and then read as zero.
    struct Case {
        const char* text;
        const char* iso;
    } cases[] = {
        {"2025-01-31", "2025-01-31"},
        {"2025-01-31 14:05:09", "2025-01-31 14:05:09"},
        {"2025-01-31T14:05:09.25", "2025-01-31 14:05:09.250"},
        {"2025-01-31 14:05:09.123456", "2025-01-31 14:05:09.123"},
        {"2025-01-31 14:05:09+05:30", "2025-01-31 14:05:09"},
        {"2024-02-29", "2024-02-29"},
        {"0001-01-01", "0001-01-01"},
        {"9999-12-31", "9999-12-31"},
        {"2000-02-29", "2000-02-29"},
        {"2025-12-31 23:59:59", "2025-12-31 23:59:59"},
        {"2025-01-31T00:00:00", "2025-01-31 00:00:00"},
        {"2025-01-31 14:05", "2025-01-31 14:05:00"},
        {"2025-01-31 14:05+05", "2025-01-31 14:05:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = DateTime::parse(c.text);
        // Stops the test here, since the next line reads through the optional.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->toIsoString(), c.iso);
    }
    // Whether a time was given is kept apart from the time itself, so midnight written out is not
    // the same as a date alone.
    EXPECT_FALSE(DateTime::parse("2025-01-31")->hasTime);
    EXPECT_TRUE(DateTime::parse("2025-01-31 00:00:00")->hasTime);
    // 2100 is no leap year, being a century not divisible by 400, unlike 2000 above. The last text
    // puts the three bytes of a dash where the hour belongs, so its length is that of a full date
    // and time and cannot give it away.
    for (const char* bad : {"2025-02-29", "2025-13-01", "31-01-2025", "2025-01-31 25:00:00", "2025-01-31x",
                            "0000-01-01", "2100-02-29", "2025-00-10", "2025-01-00", "2025/01/31", "2025-01-3a",
                            "2O25-01-31", "2025-01-31 14:05:60", "2025-01-31 14:60:00", "2025-01-31 14-05-09",
                            "2025-01-31x14:05:09", "2025-01-31 14:0a:09", "2025-01-31 \xe2\x80\x94:05:0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::parse(bad));
    }
}

TEST(Value, ConvertsBetweenKindsAndRefusesNull) {
    EXPECT_EQ(Value("42").asInteger(), 42);
    EXPECT_EQ(Value(Decimal::parse("2.50")).asText(), "2.50");
    EXPECT_EQ(Value(1.5).asDecimal(2).toString(), "1.50");
    EXPECT_EQ(Value("2025-01-31").asDateTime(), DateTime::date(2025, 1, 31));
    // Null reads as empty text and as false without an error. The number and date reads below must
    // throw instead.
    EXPECT_EQ(Value().asText(), "");
    EXPECT_FALSE(Value().asBool());
    EXPECT_TRUE(Value(1).asBool());
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type to loop over.
    for (auto read : {+[](const Value& v) { (void)v.asInteger(); }, +[](const Value& v) { (void)v.asDecimal(); },
                      +[](const Value& v) { (void)v.asDateTime(); }}) {
        try {
            read(Value());
            ADD_FAILURE() << "a Null was read as a value";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::NullValue);
        }
    }
    EXPECT_THROW((void)Value("abc").asInteger(), DbError);
}

TEST(Value, GivesItsTextInPlaceAndTakesANewOneInItsOwnStorage) {
    const std::string longText(40, 'L');
    Value v(longText);
    EXPECT_EQ(v.textView(), longText);
    // Two calls must return the same address: the view looks into the value's storage, not at a
    // fresh copy.
    EXPECT_EQ(v.textView().data(), v.textView().data());
    EXPECT_EQ(Value().textView(), "");
    for (const Value& other : {Value(7), Value(Decimal(1250, 3)), Value(0.5), Value(DateTime::date(2025, 1, 2))}) {
        SCOPED_TRACE(other.asText());
        try {
            (void)other.textView();
            ADD_FAILURE() << "a value of another kind was read as a text in place";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::Conversion);
        }
    }
    // Read with room for a made text: a text in place, any other kind as
    // asText() gives it.
    std::string made;
    // For a text the spare string is not used, and the view still points into the value. For other
    // kinds the view may point into the spare string, so that string has to outlive it.
    EXPECT_EQ(v.textView(made).data(), v.textView().data());
    for (const Value& other : {Value(), Value(7), Value(-12), Value(std::numeric_limits<std::int64_t>::min()),
                               Value(Decimal(-1250, 3)), Value(0.1), Value(DateTime::date(2025, 1, 2)), Value("")}) {
        SCOPED_TRACE(other.asText());
        EXPECT_EQ(other.textView(made), other.asText());
    }
    EXPECT_EQ(Value(9).textView(made), "9");
    // Written as a subtraction because the literal 9223372036854775808 does not fit a signed
    // 64-bit integer.
    EXPECT_EQ(Value(-9223372036854775807LL - 1).textView(made), "-9223372036854775808");
    // Shorter, a piece of itself, longer than its storage, empty; from
    // another kind and from Null.
    v.setText("short");
    EXPECT_EQ(v.asText(), "short");
    v.setText(longText);
    // The new text is a view into the very storage being overwritten, so setText has to cope with
    // overlap. Dropping 30 of the 40 letters leaves 10.
    v.setText(v.textView().substr(30));
    EXPECT_EQ(v.asText(), std::string(10, 'L'));
    v.setText(longText + longText);
    EXPECT_EQ(v.asText(), longText + longText);
    v.setText("");
    EXPECT_EQ(v, Value(""));
    // Loops by copy, because setText changes the value and the elements of a braced list are
    // const.
    for (Value from : {Value(7), Value()}) {
        from.setText("N1");
        EXPECT_EQ(from, Value("N1"));
    }
}

TEST(Recordset, WalksRowsAsTheScreensDo) {
    // With no rows both end flags are set at once, and reading a field throws even though the
    // column exists.
    Recordset empty({"A"}, {});
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0u);
    EXPECT_THROW(empty.field("A"), DbError);

    Recordset rs({"AreaCode", "Count"}, {{Value("A1"), Value(1)}, {Value("A2"), Value(2)}, {Value("A3"), Value()}});
    EXPECT_EQ(rs.recordCount(), 3u);
    EXPECT_FALSE(rs.bof());
    // A new recordset stands on its first row. Column names match without regard to case, and
    // column numbers start at zero, so field(1) is Count.
    EXPECT_EQ(rs.field("areacode").asText(), "A1");
    rs.moveNext();
    EXPECT_EQ(rs.field(1).asInteger(), 2);
    rs.moveLast();
    EXPECT_TRUE(rs["COUNT"].isNull());
    rs.moveNext();
    // One step past the last row is allowed and sets eof; reading or stepping further from there
    // throws. moveFirst leaves that state again.
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.field("AreaCode"), DbError);
    EXPECT_THROW(rs.moveNext(), DbError);
    rs.moveFirst();
    rs.movePrevious();
    // The position before the first row mirrors eof: moveNext from there lands on the first row,
    // not the second.
    EXPECT_TRUE(rs.bof());
    rs.moveNext();
    EXPECT_EQ(rs.field("AreaCode").asText(), "A1");
    EXPECT_THROW(rs.field("Missing"), DbError);
}

} // namespace
} // namespace despatchly::db
