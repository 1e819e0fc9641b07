/*
 * Runs two tables through the number conversions, rVal from text to double and NumberToText back
 * to text, so that one wrong row does not hide the rest.
 */
#include <gtest/gtest.h>

#include "grid/number_text.h"

namespace despatchly::grid {
namespace {

TEST(GridNumberText, ReadsTextsAsTheGridDoes) {
    struct Case {
        const char* text;
        double value;
    };
    // Leading junk can turn a text into 0 ("abc") while trailing junk is dropped ("12abc" gives
    // 12); a slash is skipped, so "10/2" reads as 102.
    const Case cases[] = {
        {"  $1,250.75 ", 1250.75},
        {"12abc", 12},
        {"&HFF", 255},
        {"&hff", 255},
        {"&O17", 15},
        {"1E3", 1000},
        {"12-05-2010", 0},
        {"TRUE", -1},
        {"true", -1},
        {"FALSE", 0},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-3.5", -3.5},
        {"1 000", 1000},
        {"\xC2\xA3" "20", 20},
        {"10/2", 102},
        {"0.0", 0},
        {"1.2.3", 123}, // unreadable with "." as the point, read again with "," for it
        {"5 kg", 5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(rVal(c.text), c.value) << '"' << c.text << '"';
}

TEST(GridNumberText, WritesNumbersInTheirStandardForm) {
    struct Case {
        double value;
        const char* text;
    };
    // 1e20 fixes the exponent form, capital E with a signed exponent.
    const Case cases[] = {{12.5, "12.5"}, {0, "0"}, {-1, "-1"}, {1250.5, "1250.5"}, {1e20, "1E+20"}, {0.1, "0.1"}};
    for (const Case& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
}

} // namespace
} // namespace despatchly::grid
