/*
 * Checks the functions that judge keys and tidy texts for entry fields, mostly by tables of inputs
 * and expected results. The key filters have different shapes, so apply turns them into one form,
 * the code that remains or 0, and one table can serve them. The remaining tests call their
 * functions directly: decimal fields while typing and on leaving, days clamped to a month, and the
 * two text helpers.
 */
#include "common/decimal_fields.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/text_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace despatchly::common {
namespace {

// Each filter as "code in, code out": 0 means refused.
struct FilterCase {
    const char* filter;
    int in;
    int out;
};

// Filters that answer yes or no give the code or 0 here, those that return a code are passed
// through, and those that change their argument are read afterwards.
int apply(const std::string& filter, int code) {
    if (filter == "AlphaNumeric") return FilterAlphaNumericKey(code) ? code : 0;
    if (filter == "UpperAlphaNumeric") return FilterUpperAlphaNumericKey(code);
    if (filter == "Digit") return FilterDigitKey(code) ? code : 0;
    // BlockSymbolKeys changes code in place. The comma operator finishes the call before code is
    // read, so the changed value is returned.
    if (filter == "BlockSymbol") return BlockSymbolKeys(code), code;
    if (filter == "Letter") return FilterLetterKey(code);
    if (filter == "Code") return CodeKey(code);
    if (filter == "Upper") return FilterUpperKey(code), code;
    // A misspelt filter name fails the test here, and -1 matches no expected value in the table
    // either.
    ADD_FAILURE() << "unknown filter " << filter;
    return -1;
}

TEST(KeyFilters, PassRefuseOrChangeEachKey) {
    // Many codes sit right beside a range: '/' comes just before '0', '[' just after 'Z', '@' just
    // before 'A'. AlphaNumeric lets '/' and '[' through, UpperAlphaNumeric refuses both. Codes 8,
    // 13, 27 and 22 are Backspace, Enter, Escape and Ctrl+V; Digit and Code refuse Escape while
    // Letter and BlockSymbol pass it. Code and Upper also change a letter, 'b' to 'B' or 'a' to
    // 'A'.
    const std::vector<FilterCase> cases = {
        {"AlphaNumeric", '/', '/'}, {"AlphaNumeric", '[', '['}, {"AlphaNumeric", '\\', 0}, {"AlphaNumeric", '`', 0},
        {"AlphaNumeric", '7', '7'}, {"AlphaNumeric", 'q', 'q'}, {"AlphaNumeric", 8, 8},     {"AlphaNumeric", 13, 13},
        {"AlphaNumeric", ' ', 0},   {"AlphaNumeric", '-', 0},

        {"UpperAlphaNumeric", 'A', 'A'}, {"UpperAlphaNumeric", 'Z', 'Z'}, {"UpperAlphaNumeric", '0', '0'},
        {"UpperAlphaNumeric", '9', '9'}, {"UpperAlphaNumeric", 8, 8},     {"UpperAlphaNumeric", 13, 13},
        {"UpperAlphaNumeric", 27, 27},   {"UpperAlphaNumeric", 'a', 0},   {"UpperAlphaNumeric", '/', 0},
        {"UpperAlphaNumeric", '[', 0},   {"UpperAlphaNumeric", ' ', 0},   {"UpperAlphaNumeric", '@', 0},

        {"Digit", '0', '0'}, {"Digit", '9', '9'}, {"Digit", '.', 0}, {"Digit", 27, 0}, {"Digit", 8, 8},
        {"Digit", 13, 13},   {"Digit", 'a', 0},

        {"BlockSymbol", '7', '7'}, {"BlockSymbol", 8, 8},   {"BlockSymbol", 13, 13}, {"BlockSymbol", 27, 27},
        {"BlockSymbol", ' ', ' '}, {"BlockSymbol", '#', '#'}, {"BlockSymbol", '%', '%'}, {"BlockSymbol", 'z', 'z'},
        {"BlockSymbol", '{', '{'}, {"BlockSymbol", 'A', 0}, {"BlockSymbol", 'a', 0},   {"BlockSymbol", 'y', 0},
        {"BlockSymbol", '.', 0},   {"BlockSymbol", '-', 0},   {"BlockSymbol", '&', 0},   {"BlockSymbol", '`', 0},

        {"Letter", 'A', 'A'}, {"Letter", 'z', 'z'}, {"Letter", 27, 27}, {"Letter", 8, 8},  {"Letter", '.', '.'},
        {"Letter", '\'', '\''}, {"Letter", ' ', ' '}, {"Letter", 13, 13}, {"Letter", '1', 0}, {"Letter", '[', 0},
        {"Letter", '-', 0},

        {"Code", 'b', 'B'}, {"Code", 'Z', 'Z'}, {"Code", '5', '5'}, {"Code", '-', 0}, {"Code", 22, 22},
        {"Code", 8, 8},     {"Code", ' ', ' '}, {"Code", 13, 13},   {"Code", 27, 0},  {"Code", '[', 0},

        {"Upper", 'a', 'A'}, {"Upper", 'z', 'Z'}, {"Upper", 'K', 'K'}, {"Upper", '5', '5'}, {"Upper", 8, 8},
        {"Upper", ';', 0},   {"Upper", '\'', 0},  {"Upper", '"', 0},   {"Upper", '-', '-'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(apply(c.filter, c.in), c.out) << c.filter << " with code " << c.in;
}

TEST(KeyFilters, SecondApostropheIsRefusedUnlessItReplacesASelection) {
    // The two flags say whether the text already holds an apostrophe and whether a selection will
    // be replaced. Typing over a selection is let through even when an apostrophe is there.
    EXPECT_FALSE(IsSecondApostrophe('\'', false, false));
    EXPECT_TRUE(IsSecondApostrophe('\'', true, false));
    EXPECT_FALSE(IsSecondApostrophe('\'', true, true));
    EXPECT_FALSE(IsSecondApostrophe('a', true, false));
}

struct DecimalKeyCase {
    const char* text;
    bool selected;
    int decimals;
    int key;
    bool passes;
};

TEST(DecimalFields, KeysTypedIntoADecimalField) {
    // "12.345" has used its three places, so '6' is refused unless the text is selected and will
    // be replaced. A second point is judged the same way. With 0 decimals the point itself still
    // passes, but no digit is taken after it. Backspace passes in a full field, while Enter gives
    // 0.
    const std::vector<DecimalKeyCase> cases = {
        {"12.34", false, 3, '5', true},   {"12.345", false, 3, '6', false}, {"12.345", true, 3, '6', true},
        {"12.345", false, 3, 8, true},    {"12", false, 3, '.', true},      {"12.3", false, 3, '.', false},
        {"12.3", true, 3, '.', true},     {"12", false, 2, 'a', false},     {"12", false, 2, 13, false},
        {"12", false, 2, '-', false},     {"7.50", false, 2, '1', false},   {"", false, 0, '.', true},
        {"5.", false, 0, '1', false},     {"5", false, 0, '1', true},       {"", false, 3, '0', true},
    };
    for (const auto& c : cases) {
        const int out = DecimalKey(c.key, c.text, c.selected, c.decimals);
        EXPECT_EQ(out, c.passes ? c.key : 0)
            << "key " << c.key << " into \"" << c.text << "\" (" << c.decimals << " decimals"
            << (c.selected ? ", selected" : "") << ")";
    }
}

TEST(DecimalFields, TextOnLeavingTheField) {
    struct Case {
        const char* in;
        int decimals;
        const char* out;
    };
    // Short fractions are filled up with zeros but longer ones are not cut: "1.2345" with 3
    // decimals stays as it is. Blank text counts as zero, and with 0 decimals no point is written.
    const std::vector<Case> cases = {
        {"12", 3, "12.000"},   {"12.3", 3, "12.300"}, {".5", 3, "0.500"}, {"", 3, "0.000"},   {"   ", 3, "0.000"},
        {"1.2345", 3, "1.2345"}, {"7", 2, "7.00"},    {"7.5", 2, "7.50"}, {"", 2, "0.00"},    {"5", 0, "5"},
        {"", 0, "0"},          {"", 1, "0.0"},        {"12.345", 3, "12.345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDecimalText(c.in, c.decimals), c.out) << '"' << c.in << "\" with " << c.decimals << " decimals";
}

TEST(DayInMonth, ClampedToTheMonthsRealLength) {
    struct Case {
        int day;
        const char* month;
        int year;
        int out;
    };
    // February has 29 days in 2024 and 28 in 2025, so day 30 becomes 29 in the one and day 31
    // becomes 28 in the other. Month names match in either letter case, and an unknown month
    // leaves the day unchanged.
    const std::vector<Case> cases = {
        {31, "sep", 2025, 30}, {31, "SEP", 2025, 30}, {31, "Apr", 2025, 30}, {30, "JUN", 2025, 30},
        {31, "NOV", 2024, 30}, {29, "FEB", 2025, 28}, {31, "feb", 2025, 28}, {29, "FEB", 2024, 29},
        {30, "FEB", 2024, 29}, {31, "MAR", 2025, 31}, {15, "FEB", 2025, 15}, {31, "XYZ", 2025, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampDayToMonth(c.day, c.month, c.year), c.out) << c.day << " " << c.month << " " << c.year;
}

TEST(TextFields, FirstDigitAndTrim) {
    // Positions count from 1, for the start as well as the result, which leaves 0 free to mean
    // that no digit was found. In "DZNP123" the '1' is the fifth character; starting at 6 finds
    // the '2'. A start past the end, as with "ABC", gives 0 too.
    EXPECT_EQ(FindFirstDigit(1, "DZNP123"), 5);
    EXPECT_EQ(FindFirstDigit(6, "DZNP123"), 6);
    EXPECT_EQ(FindFirstDigit(6, "ABC"), 0);
    EXPECT_EQ(FindFirstDigit(1, "NODIGITS"), 0);
    EXPECT_EQ(FindFirstDigit(1, ""), 0);
    // Spaces inside the text are kept.
    EXPECT_EQ(Trim("  A B  "), "A B");
    EXPECT_EQ(Trim("   "), "");
}

} // namespace
} // namespace despatchly::common
