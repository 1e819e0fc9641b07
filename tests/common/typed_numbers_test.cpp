/*
 * Feeds typed or pasted texts to the number readers and checks that they give a number, zero when
 * there is nothing to read, or no value when the number is too large. Each text goes through the
 * whole-number and the decimal reader, so their limits show side by side; the double reader
 * answers overflow with infinity instead.
 */
#include "common/decimal_fields.h"
#include "common/typed_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::common {
namespace {

// A typed or pasted text, what it reads as a 32-bit whole number and as a
// weight (three decimals, twelve digits before the point); none is refused.
struct ReadCase {
    std::string text;
    std::optional<std::int64_t> whole;
    std::optional<std::string> weight;
};

TEST(TypedNumbers, ReadWithinTheirRangeOrRefused) {
    const std::string hundredThousand(100000, '9');
    // Whole numbers drop the fraction (12.9 gives 12), weights round at the third decimal (0.0005
    // gives 0.001). The range applies to the rounded weight: 999999999999.9995 would become a
    // thirteen-digit number and is refused.
    const std::vector<ReadCase> cases = {
        {"", 0, "0.000"},
        {"-", 0, "0.000"},
        {"abc", 0, "0.000"},
        {"0", 0, "0.000"},
        {"12", 12, "12.000"},
        {"  1 2 kg", 12, "12.000"},
        {"2+3", 2, "2.000"},
        {"12.9", 12, "12.900"},
        {"-1", -1, "-1.000"},
        {"1e3", 1000, "1000.000"},
        {"2.5E-1", 0, "0.250"},
        {"0.0004", 0, "0.000"},
        {"0.0005", 0, "0.001"},
        {"2147483647", 2147483647, "2147483647.000"},
        {"-2147483647", -2147483647, "-2147483647.000"},
        {"2147483648", std::nullopt, "2147483648.000"},
        {"9999999999", std::nullopt, "9999999999.000"},
        {"999999999999.9994", std::nullopt, "999999999999.999"},
        {"999999999999.9995", std::nullopt, std::nullopt},
        {"1000000000000", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"1e308", std::nullopt, std::nullopt},
        {"1e99999999999", std::nullopt, std::nullopt},
        {"1e-99999999999", 0, "0.000"},
        {hundredThousand, std::nullopt, std::nullopt},
        {"0." + hundredThousand, 0, "1.000"},
        {"00000000000000000000000012", 12, "12.000"},
    };
    for (const ReadCase& c : cases) {
        // Some texts are 100,000 characters long, so only the start labels a failure.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(TypedWhole(c.text, kWholeColumnMax), c.whole);
        const std::optional<db::Decimal> weight = TypedDecimal(c.text, 3, 12);
        EXPECT_EQ(weight ? std::optional(weight->toString()) : std::nullopt, c.weight);
    }
}

TEST(TypedNumbers, ValueIsInfiniteBeyondADouble) {
    EXPECT_EQ(TypedValue("1e308"), 1e308);
    EXPECT_EQ(TypedValue("12.5 kg"), 12.5);
    EXPECT_EQ(TypedValue("-"), 0);
    EXPECT_TRUE(std::isinf(TypedValue("1e309")));
    // 400 nines lie far above the largest double, about 1.8e308.
    EXPECT_TRUE(std::isinf(TypedValue(std::string(400, '9'))));
    EXPECT_LT(TypedValue("-" + std::string(400, '9')), 0);
    EXPECT_EQ(TypedValue("1e-99999"), 0);
}

} // namespace
} // namespace despatchly::common
