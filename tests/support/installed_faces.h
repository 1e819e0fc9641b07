#pragma once

// What the installed fonts hold, asked of fontconfig on its own, and the
// names in every script a station stores that the prints are tried with.

#include <fontconfig/fontconfig.h>

#include "platform/sys/letters.h"
#include "platform/sys/utf8.h"

#include <map>
#include <string_view>
#include <string>
#include <vector>

namespace despatchly::testing {

// The families of the installed scalable faces that have `c`, found once
// for each character.
inline const std::vector<std::string>& FamiliesWith(char32_t c) {
    static std::map<char32_t, std::vector<std::string>> found;
    if (const auto it = found.find(c); it != found.end()) return it->second;
    std::vector<std::string>& families = found[c];
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            families.emplace_back(reinterpret_cast<const char*>(family));
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(wanted);
    FcCharSetDestroy(characters);
    FcPatternDestroy(pattern);
    return families;
}

inline bool SomeFaceHas(char32_t c) { return !FamiliesWith(c).empty(); }

// The text's first `characters` characters, or fewer where the last would
// end inside a letter: what a column of that many characters stores.
inline std::string FirstLetters(const std::string& text, std::size_t characters) {
    return text.substr(0, sys::LetterStartAtOrBefore(text, sys::utf8ByteOffset(text, characters)));
}

// A name in one script (or several), as a station stores it.
struct ScriptName {
    const char* script;
    const char* name;
};

// A name in each script a station meets, long enough to fill a 30-character
// field in most, and the mixes that the prints met: a Latin letter before
// another script, scripts side by side, emoji and a flag.
inline const std::vector<ScriptName>& NamesInEveryScript() {
    static const std::vector<ScriptName> names = {
        {"Bengali", "\u09b0\u09be\u09ae \u0995\u09c1\u09ae\u09be\u09b0 \u09a6\u09be\u09b8 \u099a\u09cc\u09a7\u09c1\u09b0\u09c0 \u0995\u09b2\u0995\u09be\u09a4\u09be"},
        {"Latin and Bengali", "S \u09b0\u09be\u09ae \u0995\u09c1\u09ae\u09be\u09b0 \u09a6\u09be\u09b8 \u099a\u09cc\u09a7\u09c1\u09b0\u09c0"},
        {"Devanagari", "\u0930\u093e\u092e \u0915\u0941\u092e\u093e\u0930 \u0936\u094d\u0930\u0940\u0935\u093e\u0938\u094d\u0924\u0935 \u0928\u0917\u0930"},
        {"Gujarati", "\u0aaa\u0a9f\u0ac7\u0ab2 \u0ab0\u0abe\u0a9c\u0ac7\u0ab6\u0a95\u0ac1\u0aae\u0abe\u0ab0 \u0a85\u0aae\u0aa6\u0abe\u0ab5\u0abe\u0aa6"},
        {"Latin and Gujarati", "M \u0aaa\u0a9f\u0ac7\u0ab2 \u0ab0\u0abe\u0a9c\u0ac7\u0ab6\u0a95\u0ac1\u0aae\u0abe\u0ab0"},
        {"Gurmukhi", "\u0a39\u0a30\u0a2a\u0a4d\u0a30\u0a40\u0a24 \u0a38\u0a3f\u0a70\u0a18 \u0a05\u0a70\u0a2e\u0a4d\u0a30\u0a3f\u0a24\u0a38\u0a30"},
        {"Kannada", "\u0cb0\u0cbe\u0c98\u0cb5\u0cc7\u0c82\u0ca6\u0ccd\u0cb0 \u0cb0\u0cbe\u0cb5\u0ccd \u0cac\u0cc6\u0c82\u0c97\u0cb3\u0cc2\u0cb0\u0cc1"},
        {"Malayalam", "\u0d15\u0d43\u0d37\u0d4d\u0d23\u0d7b \u0d28\u0d3e\u0d2f\u0d7c \u0d24\u0d3f\u0d30\u0d41\u0d35\u0d28\u0d28\u0d4d\u0d24\u0d2a\u0d41\u0d30\u0d02"},
        {"Oriya", "\u0b38\u0b41\u0b2c\u0b4d\u0b30\u0b24 \u0b2e\u0b39\u0b3e\u0b28\u0b4d\u0b24\u0b3f \u0b2d\u0b41\u0b2c\u0b28\u0b47\u0b36\u0b4d\u0b71\u0b30"},
        {"Tamil", "\u0ba4\u0bae\u0bbf\u0bb4\u0bcd\u0b9a\u0bc6\u0bb2\u0bcd\u0bb5\u0ba9\u0bcd \u0bae\u0bc1\u0bb0\u0bc1\u0b95\u0ba9\u0bcd \u0b9a\u0bc6\u0ba9\u0bcd\u0ba9\u0bc8"},
        {"Telugu", "\u0c35\u0c46\u0c02\u0c15\u0c1f\u0c47\u0c36\u0c4d\u0c35\u0c30 \u0c30\u0c46\u0c21\u0c4d\u0c21\u0c3f \u0c39\u0c48\u0c26\u0c30\u0c3e\u0c2c\u0c3e\u0c26\u0c4d"},
        {"Latin and Telugu", "K \u0c35\u0c46\u0c02\u0c15\u0c1f\u0c47\u0c36\u0c4d\u0c35\u0c30 \u0c30\u0c46\u0c21\u0c4d\u0c21\u0c3f"},
        {"Thai", "\u0e2a\u0e21\u0e0a\u0e32\u0e22 \u0e43\u0e08\u0e14\u0e35 \u0e01\u0e23\u0e38\u0e07\u0e40\u0e17\u0e1e\u0e21\u0e2b\u0e32\u0e19\u0e04\u0e23"},
        {"Arabic", "\u0645\u064f\u062d\u064e\u0645\u064e\u0651\u062f \u0639\u0628\u062f \u0627\u0644\u0644\u0647 \u0627\u0644\u062f\u0648\u062d\u0629"},
        {"Hebrew", "\u05d3\u05d5\u05d3 \u05db\u05d4\u05df \u05ea\u05dc \u05d0\u05d1\u05d9\u05d1 \u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd"},
        {"Hangul", "\uae40\ubbfc\uc900 \uc11c\uc6b8\ud2b9\ubcc4\uc2dc \uac15\ub0a8\uad6c"},
        {"CJK", "\u738b\u5c0f\u660e \u6771\u4eac\u90fd\u5343\u4ee3\u7530\u533a \u5317\u4eac\u5e02\u671d\u9633\u533a"},
        {"Mixed", "A \u0bb0\u0bae\u0bc7\u0bb7\u0bcd Kumar \u0a97\u0ac1\u0a9c \u6771\u4eac \U0001F600 \U0001F1EE\U0001F1F3"},
    };
    return names;
}

// The table's name a printed text shows the start of (four bytes at the
// least), or none.
inline const ScriptName* ScriptOf(std::string_view printed) {
    const std::size_t first = printed.find_first_not_of(' ');
    if (first == std::string_view::npos) return nullptr;
    printed = printed.substr(first, printed.find_last_not_of(' ') + 1 - first);
    for (const ScriptName& name : NamesInEveryScript())
        if (printed.size() >= 4 && std::string_view(name.name).starts_with(printed)) return &name;
    return nullptr;
}

} // namespace despatchly::testing
