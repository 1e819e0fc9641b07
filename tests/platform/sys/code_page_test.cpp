#include "platform/sys/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace despatchly::sys {
namespace {

TEST(CodePage, TextsBecomeOneByteACharacter) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ABC 12", "ABC 12"},
        {"\xe2\x82\xac", "\x80"},                  // the euro sign
        {"caf\xc3\xa9", "caf\xe9"},                // é
        {"\xc5\x81\xc3\xb3" "dz", "?\xf3" "dz"},   // Ł has no code
        {"\xe2\x80\x94\xe2\x84\xa2", "\x97\x99"},  // em dash, trade mark
        {"a\xe9z", "a\xe9z"},                      // a stray byte read as Latin-1
        {"\xf0\x9f\x93\xa6!", "?!"},               // beyond the code page
        {"", ""},
    };
    for (const auto& [utf8, bytes] : cases) EXPECT_EQ(toCp1252(utf8), bytes) << utf8;
}

TEST(CodePage, AViewIsTheTextItselfWhenAsciiElseMadeAndItsReplacementsCounted) {
    std::string made = "an earlier text";
    std::size_t replaced = 1;
    const std::string_view ascii = "BOM 12";
    EXPECT_EQ(cp1252View(ascii, 10, made, replaced).data(), ascii.data());
    EXPECT_EQ(replaced, 1u);
    const std::string_view view = cp1252View("A\xc5\x81" "BC\xf0\x9f\x93\xa6" "caf\xc3\xa9 ", 20, made, replaced);
    EXPECT_EQ(view, "A?BC?caf\xe9 ");
    EXPECT_EQ(view.data(), made.data());
    EXPECT_EQ(replaced, 3u);
    EXPECT_EQ(cp1252View("", 3, made, replaced), "");
    EXPECT_EQ(replaced, 3u);
}

// A field's width of characters: only the characters it keeps are made and
// counted, however many bytes each takes.
TEST(CodePage, AFieldHoldsItsWidthOfCharactersAndCountsOnlyThose) {
    const struct {
        std::string utf8;
        std::size_t width;
        std::string bytes;
        std::size_t replaced;
    } cases[] = {
        {"\u0928\u092E\u0938", 3, "???", 3},                     // नमस: all three kept
        {std::string(10 * 3, 'x'), 3, "xxx", 0},                   // ASCII cut
        {"\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57\u5B57", 3, "???", 3},  // ten 字
        {"AB\u5B57\u5B57", 3, "AB?", 1},
        {"caf\xc3\xa9\u5B57", 4, "caf\xe9", 0},                  // the lacking one is past the width
        {"\u5B57", 0, "", 0},
        {"AB", 3, "AB", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8 + " in " + std::to_string(c.width));
        std::size_t replaced = 0;
        EXPECT_EQ(toCp1252(c.utf8, c.width, replaced), c.bytes);
        EXPECT_EQ(replaced, c.replaced);
        std::string made;
        replaced = 0;
        EXPECT_EQ(cp1252View(c.utf8, c.width, made, replaced), c.bytes);
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(CodePage, CodesAndCharactersBothWays) {
    for (int code = 0; code < 256; ++code) {
        const char32_t c = cp1252ToChar(code);
        if (c == 0 && code != 0) {
            EXPECT_TRUE(code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) << code;
            continue;
        }
        EXPECT_EQ(cp1252FromChar(c), code);
    }
    EXPECT_EQ(cp1252FromChar(0x0141), -1);
    EXPECT_EQ(cp1252ToChar(256), 0u);
}

} // namespace
} // namespace despatchly::sys
