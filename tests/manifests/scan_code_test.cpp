#include "manifests/scan_code.h"

#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

TEST(ScanCode, CutsOriginAndNumber) {
    struct Case {
        const char* code;
        const char* manifestOrigin;
        const char* origin;
        const char* number;
    };
    const Case cases[] = {
        {"BLR123456789", "", "BLR", "123456789"},
        {"123456790", " MAA ", "MAA", "123456790"},  // digits only: the manifest's station
        {"123456790", "", "", "123456790"},
        {"BLR12A45", "", "BLR", "12S45"},            // A to F become S
        {"B.L-R99", "", "BLR", "99"},                // punctuation leaves the origin
        {"BLR", "", "BLR", ""},
        {"12.5", "BLR", "", "12.5"},                 // not all digits: cut at the first digit
        {"1,000", "BLR", "", "1,000"},
    };
    for (const Case& c : cases) {
        const ScannedCode cut = CutScannedCode(c.code, c.manifestOrigin);
        EXPECT_EQ(cut.origin, c.origin) << c.code;
        EXPECT_EQ(cut.number, c.number) << c.code;
    }
}

TEST(ScanCode, NumbersAsTheBoxesReadThem) {
    EXPECT_TRUE(IsAllDigits("0123"));
    EXPECT_FALSE(IsAllDigits(""));
    EXPECT_FALSE(IsAllDigits("-5"));
    EXPECT_FALSE(IsAllDigits("12.5"));

    EXPECT_DOUBLE_EQ(LeadingNumber("  1.250kg"), 1.25);
    EXPECT_DOUBLE_EQ(LeadingNumber("+012.34"), 12.34);
    EXPECT_DOUBLE_EQ(LeadingNumber("ST,GS, "), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(LeadingNumber(""), 0);

    EXPECT_TRUE(ReadsAsNumber(" +012.34 "));
    EXPECT_TRUE(ReadsAsNumber("  1.250"));
    EXPECT_FALSE(ReadsAsNumber("1.250kg"));
    EXPECT_FALSE(ReadsAsNumber(""));

    EXPECT_EQ(FormatWeight(12.34), "12.340");
    EXPECT_EQ(FormatWeight(0.0005), "0.001");
    EXPECT_EQ(FormatWeight(0), "0.000");
}

} // namespace
} // namespace despatchly::manifests
