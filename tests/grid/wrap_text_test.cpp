#include <gtest/gtest.h>

#include "grid/wrap_text.h"

namespace despatchly::grid {
namespace {

// Every character 10 pixels wide.
double Fixed(std::string_view text) { return 10.0 * static_cast<double>(text.size()); }

TEST(GridWrapText, BreaksWhereTheGridAllowsIt) {
    struct Case {
        const char* text;
        double maxWidth;
        int maxLines;
        const char* wrapped;
    };
    const Case cases[] = {
        {"alpha beta gamma", 111, -1, "alpha beta\r\ngamma"},
        {"abcdefghijklmnop", 30, -1, "abcdefghijklmnop"},  // no break character: one line
        {"1234567", 30, -1, "123\r\n456\r\n7"},            // digits break anywhere
        {"\r\nalpha beta", 200, -1, "alpha beta"},         // a leading line break is trimmed away
        {"one\r\ntwo three", 85, -1, "one two\r\nthree"},  // inner line breaks become blanks
        {"alpha beta gamma delta", 60, 2, "alpha\r\nbe..."}, // "beta", a blank and "g" less its last character, less three
        {"alpha beta", 200, 2, "alpha beta"},
        {"", 50, -1, ""},
        {"snake_case_word next", 60, -1, "snake_case_word\r\nnext"},
        {"Zürich Bern", 30, -1, "Zürich\r\nBern"}, // an accented letter keeps its word together
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(c.text, c.maxWidth, c.maxLines, Fixed), c.wrapped) << c.text << " / " << c.maxWidth;
}

} // namespace
} // namespace despatchly::grid
