/*
 * Feeds wrapText a table of texts, widths and rules and compares the lines it passes to the
 * callback with the expected ones. Text is measured by counting decoded characters, so an expected
 * break can be checked by counting letters. Two helpers build the rules: multiline takes an indent
 * and lets a carriage return end a line, centred has no indent and leaves the carriage return to
 * the case. The callback collects the lines with their last-line flags, and both are checked once
 * the call has returned.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/utf8.h"
#include "printing/word_wrap.h"

namespace despatchly::printing {
namespace {

// Every character one unit wide, so the cases read in characters.
double characters(std::string_view text) { return static_cast<double>(sys::decodeUtf8OrLatin1(text).size()); }

// The lines are the full output in order, so an empty last line has to be listed as "" and a
// trailing blank counts.
struct WrapCase {
    const char* name;
    std::string text;
    double width;
    WrapRules rules;
    std::vector<std::string> lines;
};

// With the indent "--" and a width of 8 the first line takes 7 characters, and the later ones take
// 3 behind the indent.
WrapRules multiline(std::string indent = {}) { return {std::move(indent), true, WrapRules::Tidy::RemoveBreaksThenTrim}; }
WrapRules centred(bool crEndsLine) { return {{}, crEndsLine, WrapRules::Tidy::TrimThenRemoveBreaks}; }

TEST(WordWrap, BreaksAsThePrintedLinesDo) {
    const std::vector<WrapCase> cases = {
        {"breaks after the last blank, which stays", "the quick brown fox", 10, multiline(), {"the quick ", "brown fox"}},
        {"a line may not reach the width", "abcde", 5, multiline(), {"abcd", "e"}},
        {"a text narrower than the width is one line", "abcd", 5, multiline(), {"abcd"}},
        {"a long word is cut before the overflowing character", "abcdefghijkl", 5, multiline(),
         {"abcd", "efgh", "ijkl"}},
        {"with an indent the cut comes that much earlier", "abcdefghijklmnop", 8, multiline("--"),
         {"abcdefg", "--hij", "--klm", "--nop"}},
        {"CR LF ends one line", "ab\r\ncd", 20, multiline(), {"ab", "cd"}},
        {"a lone LF becomes a blank", "ab\ncd", 20, multiline(), {"ab cd"}},
        {"a final CR LF leaves an empty last line", "ab\r\n", 20, multiline(), {"ab", ""}},
        {"broken lines are trimmed when the text has breaks", "one  \r  two", 20, multiline(), {"one", "two"}},
        {"centred: a CR is only a blank when removed", "ab\rcd", 20, centred(false), {"ab cd"}},
        {"centred: a CR that ends a line stays as a trailing blank", "ab\rcd", 20, centred(true), {"ab ", "cd"}},
        {"centred lines are trimmed", "  the quick brown  ", 12, centred(false), {"the quick", "brown"}},
        {"characters are never split", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, multiline(),
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"a margin narrower than a character takes one a line", "abc", 0.5, multiline(), {"a", "b", "c", ""}},
        {"a word is cut between letters, a conjunct wider than the line whole",
         "\u0928\u092e\u0938\u094d\u0924\u0947", 4, multiline(),
         {"\u0928\u092e", "\u0938\u094d\u0924\u0947", ""}},
        {"an accent stays with its letter", "abcde\u0301fg", 6, multiline(), {"abcd", "e\u0301fg"}},
    };
    for (const WrapCase& c : cases) {
        std::vector<std::string> lines;
        std::vector<bool> last;
        wrapText(c.text, c.width, characters, c.rules, [&](const std::string& line, bool isLast) {
            lines.push_back(line);
            last.push_back(isLast);
        });
        EXPECT_EQ(lines, c.lines) << c.name;
        // Ends the test when no line came, because back() on an empty vector is undefined.
        ASSERT_FALSE(last.empty()) << c.name;
        EXPECT_TRUE(last.back()) << c.name;
        // Together with the check above, a count of one means that no earlier line is marked as
        // the last.
        EXPECT_EQ(std::count(last.begin(), last.end(), true), 1) << c.name;
    }
}

} // namespace
} // namespace despatchly::printing
