#pragma once

// Where a text may be cut without splitting a letter a reader sees: a base
// with its combining marks, an Indic consonant with its virama and the
// conjunct it starts, a Hangul syllable of jamo, an emoji sequence joined by
// ZWJ or followed by a variation selector, a CR LF pair. The rules follow
// the extended grapheme clusters of Unicode for the scripts a station meets;
// a code point they do not know stands alone.

#include <cstddef>
#include <string_view>

namespace despatchly::sys {

// Fed a text's code points in order, tells before each whether a letter
// ends there.
class LetterBreaks {
public:
    // Whether a new letter starts at `c`, given the code points fed before;
    // always true for the first.
    bool startsLetter(char32_t c);

private:
    enum class Hangul { None, L, V, T, LV, LVT };
    bool first_ = true;
    char32_t previous_ = 0;
    Hangul hangul_ = Hangul::None;
    // An Indic consonant began the letter and a virama came since its last
    // consonant, with only marks after it: a consonant next joins it.
    bool joinsConsonant_ = false;
    bool indicConsonantSeen_ = false;
    bool pictographSeen_ = false;
    int regionalIndicators_ = 0;
};

// The byte offset of the last letter boundary at or before `byte` in the
// UTF-8 text: `byte` itself when a letter starts there or it is the end.
std::size_t LetterStartAtOrBefore(std::string_view text, std::size_t byte);
// The same in a text of code points, by index.
std::size_t LetterStartAtOrBefore(std::u32string_view text, std::size_t index);
// The byte offset where the letter holding byte `byte` ends: the first
// letter boundary after it, or the end.
std::size_t LetterEndAfter(std::string_view text, std::size_t byte);
// The same in a text of code points, by index.
std::size_t LetterEndAfter(std::u32string_view text, std::size_t index);

} // namespace despatchly::sys
