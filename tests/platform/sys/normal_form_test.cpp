#include "platform/sys/normal_form.h"

#include <string>

#include <gtest/gtest.h>

namespace despatchly::sys {
namespace {

TEST(NormalForm, TextsThatLookAlikeComposeToOneText) {
    struct Case {
        const char* what;
        std::string text;
        std::string composed;
    };
    const Case cases[] = {
        {"plain ASCII", "AR1 E", "AR1 E"},
        {"a precomposed letter", "AR1\u00C9", "AR1\u00C9"},
        {"a base and its combining mark", "AR1E\u0301", "AR1\u00C9"},
        {"two marks in either order", "e\u0323\u0302", "\u1EC7"},
        {"the same marks the other way", "e\u0302\u0323", "\u1EC7"},
        {"a mark no letter takes", "Q\u0301", "Q\u0301"},
        {"a lone mark", "\u0301", "\u0301"},
        {"Hangul jamo", "\u1100\u1161", "\uAC00"},
        {"a Devanagari letter with nukta, kept as the standard keeps it", "\u0915\u093C", "\u0915\u093C"},
        {"bytes that are no UTF-8, kept", "AR\xC9", "AR\xC9"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ComposedText(c.text), c.composed);
    }
}

TEST(NormalForm, CombiningMarksAreTheMarksOfEveryScript) {
    for (const char32_t mark : {U'\u0301', U'\u0323', U'\u093C', U'\u094D', U'\u0E31', U'\u20DD', U'\u0903'})
        EXPECT_TRUE(IsCombiningMark(mark)) << std::hex << static_cast<unsigned>(mark);
    for (const char32_t other : {U'A', U'1', U' ', U'\u00C9', U'\u00B4', U'\u0915', U'\u200D'})
        EXPECT_FALSE(IsCombiningMark(other)) << std::hex << static_cast<unsigned>(other);
}

} // namespace
} // namespace despatchly::sys
