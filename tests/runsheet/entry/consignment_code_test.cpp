#include "runsheet/entry/consignment_code.h"

#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

struct SplitCase {
    const char* text;
    const char* origin;
    const char* number;
};

TEST(SeparateFunction, CutsAtTheFirstDigit) {
    const SplitCase cases[] = {
        {"XYZ1234567", "XYZ", "1234567"},
        {"AB-C 12A4", "AB-C ", "12A4"},
        {"12345", "", "12345"},
        {"  ZNP1234567  ", "ZNP", "1234567"},
        {"ZNP", "ZNP", ""},
        {"", "", ""},
        {"ZNP12 345", "ZNP", "12 345"},
    };
    for (const SplitCase& c : cases) {
        const CodeParts parts = SeparateFunction(c.text);
        EXPECT_EQ(parts.origin, c.origin) << c.text;
        EXPECT_EQ(parts.number, c.number) << c.text;
    }
}

struct CheckCase {
    const char* text;
    CodeVerdict scanner;
    CodeVerdict party;
    CodeVerdict manual;
    const char* origin;  // as stored by the scanner screen, when accepted
    const char* number;  // as the scanner screen shows it
    std::int64_t value;
};

constexpr auto kOk = CodeVerdict::Accepted;
constexpr auto kBlank = CodeVerdict::Blank;
constexpr auto kNo = CodeVerdict::Refused;
constexpr auto kOrigin = CodeVerdict::WrongOrigin;

void ExpectVerdicts(const CheckCase& c) {
    const CheckedCode scanner = CheckConsignmentCode(c.text, kScannerCodeRules);
    EXPECT_EQ(scanner.verdict, c.scanner) << c.text;
    EXPECT_EQ(CheckConsignmentCode(c.text, kScannerPartyCodeRules).verdict, c.party) << c.text;
    EXPECT_EQ(CheckConsignmentCode(c.text, kManualCodeRules).verdict, c.manual) << c.text;
    if (c.scanner == kNo && std::string(c.origin).empty())
        return;
    EXPECT_EQ(scanner.origin, c.origin) << c.text;
    EXPECT_EQ(scanner.number, c.number) << c.text;
    EXPECT_EQ(scanner.consignmentNo, c.value) << c.text;
}

// One row per code: what each screen's rules make of it.
TEST(CheckConsignmentCode, EachScreensRulesInOrder) {
    const CheckCase cases[] = {
        {"ZNP1234567", kOk, kOk, kOk, "ZNP", "1234567", 1234567},
        {"ZNP-1234567", kOk, kOk, kNo, "ZNP", "1234567", 1234567},
        {"Z.N(P)1234567", kOk, kOk, kNo, "ZNP", "1234567", 1234567},
        {"ZNP0001234567", kOk, kOk, kOk, "ZNP", "0001234567", 1234567},
        {"ZNP12E45", kNo, kNo, kNo, "ZNP", "12S45", 0},
        {"ZNP12e45", kNo, kNo, kNo, "ZNP", "12e45", 0},
        {"ZNP12345678901234", kOk, kOk, kOk, "ZNP", "12345678901234", 12345678901234},
        {"ZNP123456789012345", kNo, kNo, kNo, "", "", 0},
        {"ZN12345", kOrigin, kOrigin, kOk, "ZN", "12345", 0},
        {"ZNPX12345", kOrigin, kOrigin, kOk, "ZNPX", "12345", 0},
        {"1234567", kNo, kOrigin, kNo, "", "1234567", 0},
        {"ZNP000", kNo, kNo, kNo, "ZNP", "000", 0},
        {"ZN000", kNo, kOrigin, kNo, "ZN", "000", 0},
        {"ZNP12.5", kNo, kNo, kNo, "ZNP", "12.5", 0},
        {"ZNP1,000", kNo, kNo, kNo, "ZNP", "1,000", 0},
        {"ZNP", kNo, kNo, kNo, "ZNP", "", 0},
        {"   ", kBlank, kBlank, kBlank, "", "", 0},
        {"COD0000012345", kOk, kOk, kOk, "COD", "0000012345", 12345},
        {"A_B1", kOrigin, kOrigin, kNo, "A_B", "1", 0},
    };
    for (const CheckCase& c : cases)
        ExpectVerdicts(c);
}

// An origin of letters beyond A to Z is no station's code, whatever it
// looks like: refused as a wrong origin where the screen tests the origin,
// silently where it does not. Letters of more than one byte count as one
// character each in the length the message is about.
TEST(CheckConsignmentCode, AnOriginOfOtherLettersIsNoStationsCode) {
    const CheckCase cases[] = {
        {"\u20AC1234567", kOrigin, kOrigin, kNo, "\u20AC", "1234567", 0},
        {"\u00C9Z1234567", kOrigin, kOrigin, kNo, "\u00C9Z", "1234567", 0},
        {"\u00C9Z-1234567", kOrigin, kOrigin, kNo, "\u00C9Z", "1234567", 0},
        {"\u00F1np1234567", kOrigin, kOrigin, kNo, "\u00F1np", "1234567", 0},
        {"\u00D1NP1234567", kOrigin, kOrigin, kNo, "\u00D1NP", "1234567", 0},
        {"Z\u00D1P-1234567", kOrigin, kOrigin, kNo, "Z\u00D1P", "1234567", 0},
        {"\u00C9\u00C9\u00C9\u00C91234567", kOrigin, kOrigin, kNo, "\u00C9\u00C9\u00C9\u00C9", "1234567", 0},
        {"\u0417\u041D\u041F1234567", kOrigin, kOrigin, kNo, "\u0417\u041D\u041F", "1234567", 0},
        // A byte that is no UTF-8 is one character of its own.
        {"\xC9Z1234567", kOrigin, kOrigin, kNo, "\xC9Z", "1234567", 0},
        {"ZNP1234\u00E9", kNo, kNo, kNo, "ZNP", "1234\u00E9", 0},
        {"ZNP1234567890123\u00E9", kNo, kNo, kNo, "", "", 0},
    };
    for (const CheckCase& c : cases)
        ExpectVerdicts(c);
}

// A pasted or scanned text is taken only as a code of the screen's kind:
// the station's letters (their signs cleaned away where the screen cleans
// them), then digits. Signs, blanks inside, other scripts' digits and
// letters, a tab or an invisible character make no code; beside each, the
// code they spoil is taken.
TEST(CheckConsignmentCode, ATextThatIsNoCodeOfTheKindIsRefused) {
    const CheckCase cases[] = {
        {"ZNP7", kOk, kOk, kOk, "ZNP", "7", 7},
        {"+7", kNo, kOrigin, kNo, "", "", 0},
        {"-1", kNo, kOrigin, kNo, "", "", 0},
        {"+ZNP7", kOk, kOk, kNo, "ZNP", "7", 7},
        {"ZNP+7", kOk, kOk, kNo, "ZNP", "7", 7},
        {"ZNP-7", kOk, kOk, kNo, "ZNP", "7", 7},
        {"ZNP7-", kNo, kNo, kNo, "ZNP", "7-", 0},
        {"ZNP+-7", kOk, kOk, kNo, "ZNP", "7", 7},
        {"Z NP7", kOrigin, kOrigin, kNo, "Z NP", "7", 0},
        {"Z N7", kOrigin, kOrigin, kNo, "Z N", "7", 0},
        {"ZNP 7", kOk, kOk, kOk, "ZNP", "7", 7},
        {"ZNP7 1", kNo, kNo, kNo, "ZNP", "7 1", 0},
        {"ZN\tP7", kOrigin, kOrigin, kNo, "ZN\tP", "7", 0},
        {"ZNP\t7", kOrigin, kOrigin, kNo, "ZNP\t", "7", 0},
        {"ZN\u200BP7", kOrigin, kOrigin, kNo, "ZN\u200BP", "7", 0},
        {"ZNP\u00A07", kOrigin, kOrigin, kNo, "ZNP\u00A0", "7", 0},
        {"\uFF3A\uFF2E\uFF307", kOrigin, kOrigin, kNo, "\uFF3A\uFF2E\uFF30", "7", 0},
        {"ZNP\u0661\u0662\u0663", kNo, kOrigin, kNo, "", "", 0},
        {"ZNP\uFF11\uFF12", kNo, kOrigin, kNo, "", "", 0},
        {"ZNP12\u0663", kNo, kNo, kNo, "ZNP", "12\u0663", 0},
        {"\u0661\u0662\u0663", kNo, kOrigin, kNo, "", "", 0},
        {"znp7", kOk, kOk, kOk, "znp", "7", 7},
    };
    for (const CheckCase& c : cases)
        ExpectVerdicts(c);
}

TEST(CheckConsignmentCode, TheManualScreensTakeNoSignInTheOrigin) {
    EXPECT_EQ(CheckConsignmentCode("ZNP-1234567", kManualCodeRules).verdict, kNo);
    const CheckedCode code = CheckConsignmentCode("ZNP1234567", kManualCodeRules);
    EXPECT_EQ(code.verdict, kOk);
    EXPECT_EQ(code.origin, "ZNP");
    EXPECT_EQ(code.consignmentNo, 1234567);
}

TEST(RebuildConsignmentCode, CodNumbersGetTheirTenDigitsBack) {
    EXPECT_EQ(RebuildConsignmentCode("COD", "12345"), "COD0000012345");
    EXPECT_EQ(RebuildConsignmentCode("COD", "1234567890"), "COD1234567890");
    EXPECT_EQ(RebuildConsignmentCode("ZNP", "12345"), "ZNP12345");
}

} // namespace
} // namespace despatchly::runsheet
