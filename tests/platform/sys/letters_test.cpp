#include "platform/sys/letters.h"

#include "platform/sys/utf8.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace despatchly::sys {
namespace {

// The letters a reader sees in the text, each as its code points.
std::vector<std::u32string> lettersOf(std::u32string_view text) {
    std::vector<std::u32string> letters;
    LetterBreaks breaks;
    for (const char32_t c : text) {
        if (breaks.startsLetter(c)) letters.emplace_back();
        letters.back() += c;
    }
    return letters;
}

TEST(Letters, AReaderSeesMarksConjunctsJamoAndJoinedEmojiAsOneLetter) {
    struct Case {
        const char* name;
        std::u32string text;
        std::vector<std::u32string> letters;
    };
    const std::vector<Case> cases = {
        {"plain", U"AB 1", {U"A", U"B", U" ", U"1"}},
        {"accents, precomposed and combining", U"E\u0301te\u0301\u00e9", {U"E\u0301", U"t", U"e\u0301", U"\u00e9"}},
        {"CR LF together, a mark after a control alone", U"a\r\n\n\u0301", {U"a", U"\r\n", U"\n", U"\u0301"}},
        // न म स्ते: the virama joins स to त, whose vowel sign follows.
        {"a Devanagari conjunct", U"\u0928\u092e\u0938\u094d\u0924\u0947",
         {U"\u0928", U"\u092e", U"\u0938\u094d\u0924\u0947"}},
        {"a conjunct of three consonants", U"\u0905\u0938\u094d\u0924\u094d\u0930",
         {U"\u0905", U"\u0938\u094d\u0924\u094d\u0930"}},
        // ZWJ after the virama asks for the half form of क: still one conjunct with ष.
        {"a half form: ZWJ after the virama", U"\u0915\u094d\u200d\u0937\u093e",
         {U"\u0915\u094d\u200d\u0937\u093e"}},
        {"a combining mark of another script after the virama", U"\u0915\u094d\u0331\u0937",
         {U"\u0915\u094d\u0331\u0937"}},
        {"a virama before ZWNJ and a nukta", U"\u0915\u094d\u200c\u0937\u093c\u093e",
         {U"\u0915\u094d\u200c", U"\u0937\u093c\u093e"}},
        {"a word-final virama", U"\u0915\u094d \u0916", {U"\u0915\u094d", U" ", U"\u0916"}},
        {"a Bengali and a Telugu conjunct", U"\u0995\u09cd\u09b7\u0c15\u0c4d\u0c37",
         {U"\u0995\u09cd\u09b7", U"\u0c15\u0c4d\u0c37"}},
        {"Tamil's pulli joins nothing", U"\u0b95\u0bcd\u0b95", {U"\u0b95\u0bcd", U"\u0b95"}},
        {"a vowel sign ends a conjunct", U"\u0915\u093f\u094d\u0915", {U"\u0915\u093f\u094d", U"\u0915"}},
        {"Hangul jamo and syllables", U"\u1100\u1161\u11a8\uac00\u11a8\uac01", {U"\u1100\u1161\u11a8", U"\uac00\u11a8", U"\uac01"}},
        {"CJK and kana with a voicing mark", U"\u6771\u4eac\u304b\u3099", {U"\u6771", U"\u4eac", U"\u304b\u3099"}},
        {"an emoji sequence joined by ZWJ", U"\U0001F468\u200d\U0001F469\u2764\ufe0f",
         {U"\U0001F468\u200d\U0001F469", U"\u2764\ufe0f"}},
        {"flags in pairs", U"\U0001F1EE\U0001F1F3\U0001F1EF", {U"\U0001F1EE\U0001F1F3", U"\U0001F1EF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lettersOf(c.text), c.letters);
    }
}

TEST(Letters, ACutFallsBeforeTheLetterItWouldEndInside) {
    // न म स्ते 7: letters start at code points 0, 1, 2 and 6.
    const std::u32string text = U"\u0928\u092e\u0938\u094d\u0924\u0947" U"7";
    const std::string utf8 = toUtf8(text);
    const std::size_t starts[] = {0, 1, 2, 2, 2, 2, 6, 7};
    const std::size_t ends[] = {1, 2, 6, 6, 6, 6, 7, 7};
    for (std::size_t at = 0; at <= text.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(LetterStartAtOrBefore(std::u32string_view(text), at), starts[at]);
        EXPECT_EQ(LetterStartAtOrBefore(utf8, utf8ByteOffset(utf8, at)), utf8ByteOffset(utf8, starts[at]));
        if (at < text.size()) {
            EXPECT_EQ(LetterEndAfter(std::u32string_view(text), at), ends[at]);
            EXPECT_EQ(LetterEndAfter(utf8, utf8ByteOffset(utf8, at)), utf8ByteOffset(utf8, ends[at]));
        }
    }
}

} // namespace
} // namespace despatchly::sys
