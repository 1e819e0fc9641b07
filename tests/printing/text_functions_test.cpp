/*
 * Checks the text helpers against tables of input and expected output, then the printed date line
 * at afternoon, midnight and noon hours of a 12-hour clock.
 */
#include <array>

#include <gtest/gtest.h>

#include "printing/text_functions.h"

namespace despatchly::printing {
namespace {

TEST(TextFunctions, NameCase) {
    // A capital follows a blank, period, apostrophe, hyphen or a word's opening "Mc". Leading
    // blanks are dropped but a trailing one stays.
    const std::array<std::pair<const char*, const char*>, 6> cases = {{
        {"NEW O'ROAD-SIDE MCBLOCK", "New O'Road-Side McBlock"},
        {"  leading blanks", "Leading Blanks"},
        {"j.r.r. smith", "J.R.R. Smith"},
        {"ends with a blank ", "Ends With A Blank "},
        {"mcdonald", "McDonald"},
        {"", ""},
    }};
    for (const auto& [text, expected] : cases) EXPECT_EQ(GetFormalCase(text), expected) << text;
}

TEST(TextFunctions, LineBreaksRemoved) {
    // A CR LF pair counts as one break and becomes one blank. A break at the start vanishes, one
    // at the end leaves its blank.
    const std::array<std::pair<const char*, const char*>, 6> cases = {{
        {"a\r\nb\nc", "a b c"},
        {"\nab", "ab"},
        {"a\rb", "a b"},
        {"a\r\n\r\nb", "a  b"},
        {"ab\r\n", "ab "},
        {"plain", "plain"},
    }};
    for (const auto& [text, expected] : cases) EXPECT_EQ(GetRemoveCRLF(text), expected) << text;
}

TEST(TextFunctions, QuotesAndSpaces) {
    EXPECT_EQ(GetStripQuotes("\"MAA\""), "MAA");
    EXPECT_EQ(GetStripQuotes("\"MAA"), "MAA");
    EXPECT_EQ(GetStripQuotes("MAA\""), "MAA");
    EXPECT_EQ(GetStripQuotes("\""), "");
    EXPECT_EQ(GetStripQuotes("M\"A"), "M\"A");
    // Only blanks are trimmed, so the tab stops the cut on the right.
    EXPECT_EQ(TrimSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(TextFunctions, PrintedDateLine) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 2 is March.
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 15;
    time.tm_wday = 5;
    time.tm_hour = 15;
    time.tm_min = 5;
    EXPECT_EQ(FormatPrintedDate(time), "Printed: Fri. Mar. 15, 2024 @ 3:05 PM");
    time.tm_hour = 0;
    time.tm_min = 30;
    EXPECT_EQ(FormatPrintedDate(time), "Printed: Fri. Mar. 15, 2024 @ 12:30 AM");
    time.tm_hour = 12;
    EXPECT_EQ(FormatPrintedDate(time), "Printed: Fri. Mar. 15, 2024 @ 12:30 PM");
}

} // namespace
} // namespace despatchly::printing
