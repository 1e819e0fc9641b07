/*
 * Checks how bytes are read as characters when a text may be UTF-8, Latin-1 or a mix, and how
 * positions counted in characters map to byte offsets. Decoding never fails here: a byte that
 * starts no well-formed sequence is taken as the single character of the same number. Only
 * utf8Length tells the two apart, by giving nothing for text that is not UTF-8.
 */
#include "platform/sys/utf8.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace despatchly::sys {
namespace {

TEST(Utf8, ReadsWellFormedTextAndTakesOtherBytesAsLatin1) {
    struct Case {
        std::string name;
        std::string text;
        std::u32string characters;
        std::optional<std::size_t> length;  // nothing: not UTF-8
    };
    const std::vector<Case> cases = {
        {"plain", "AB 1", U"AB 1", 4},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xA6", U"\u00E9\u20AC\U0001F4E6", 3},
        {"a Latin-1 byte", "caf\xE9", U"caf\u00E9", std::nullopt},
        {"a cut sequence", "\xE2\x82", U"\u00E2\u0082", std::nullopt},
        {"an overlong form", "\xC0\xAF", U"\u00C0\u00AF", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080", std::nullopt},
        {"beyond the last code point", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8OrLatin1(c.text), c.characters);
        EXPECT_EQ(utf8Length(c.text), c.length);
        // The cut sequence E2 82, for one, becomes C3 A2 C2 82: two characters of two bytes each.
        EXPECT_EQ(normalizeUtf8(c.text), toUtf8(c.characters));
        EXPECT_EQ(utf8Length(normalizeUtf8(c.text)), c.characters.size()) << "normalized text is UTF-8";
    }
}

TEST(Utf8, NextCharacterMovesPastWhatItRead) {
    // The euro sign takes bytes 1 to 3. E9 would open a three-byte sequence, but the text ends
    // there, so it reads as one Latin-1 character.
    const std::string text = "a\xE2\x82\xAC\xE9";
    std::size_t pos = 0;
    EXPECT_EQ(nextCharUtf8OrLatin1(text, pos), U'a');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(nextCharUtf8OrLatin1(text, pos), U'\u20AC');
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(nextCharUtf8OrLatin1(text, pos), U'\u00E9');
    EXPECT_EQ(pos, 5u);
}

TEST(Utf8, PositionsCountCharactersAndCutsKeepThemWhole) {
    // The characters start at bytes 0, 1, 3 and 6, and the text is 7 bytes long.
    const std::string text = "n\xC3\xA9\xE2\x82\xACt";  // n é € t
    EXPECT_EQ(utf8CharCount(text), 4u);
    EXPECT_EQ(utf8ByteOffset(text, 0), 0u);
    EXPECT_EQ(utf8ByteOffset(text, 2), 3u);
    // A position past the last character gives the text's size, 7.
    EXPECT_EQ(utf8ByteOffset(text, 9), text.size());
    struct Case {
        std::size_t start, count;
        std::string expected;
    };
    // A count running past the end is cut short, and a start at the end gives empty text.
    for (const Case& c : std::vector<Case>{{0, 2, "n\xC3\xA9"},
                                           {1, 2, "\xC3\xA9\xE2\x82\xAC"},
                                           {3, 5, "t"},
                                           {4, 1, ""},
                                           {0, 0, ""}}) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.count));
        EXPECT_EQ(utf8Substr(text, c.start, c.count), c.expected);
    }
    EXPECT_EQ(utf8Last(text, 2), "\xE2\x82\xACt");
    EXPECT_EQ(utf8Last(text, 3), "\xC3\xA9\xE2\x82\xACt");
    EXPECT_EQ(utf8Last(text, 9), text);
    EXPECT_EQ(utf8Last(text, 0), "");
}

} // namespace
} // namespace despatchly::sys
