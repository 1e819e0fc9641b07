#include "platform/sys/letters.h"

#include "platform/sys/utf8.h"

#include <algorithm>
#include <array>

namespace despatchly::sys {

namespace {

struct Range {
    char32_t first, last;
};

constexpr char32_t kCR = 0x0D, kLF = 0x0A, kZWJ = 0x200D, kZWNJ = 0x200C;

// Marks that join the letter before them (outside the Indic blocks, which
// follow one plan and are told apart below): combining diacritics, the
// Hebrew and Arabic points, the Thai and Lao vowels above and below, the
// kana voicing marks, ZWNJ, variation selectors, emoji modifiers and tags.
constexpr std::array<Range, 35> kMarks = {{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E33, 0x0E3A}, {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB3, 0x0EBC}, {0x0EC8, 0x0ECE},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200C}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F},
    {0xE0100, 0xE01EF}, {0x0DCA, 0x0DCA}, {0x0DCF, 0x0DDF}, {0x0D81, 0x0D83}, {0x0DF2, 0x0DF3},
}};

bool inRanges(char32_t c, const auto& ranges) {
    return std::ranges::any_of(ranges, [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// The Indic blocks from Devanagari to Malayalam share one plan: the offset
// of a code point in its block tells a sign, a consonant, a vowel sign or
// the virama.
struct Indic {
    bool inBlock = false;
    char32_t offset = 0;
    bool tamil = false;
};

Indic indicOf(char32_t c) {
    if (c < 0x0900 || c > 0x0D7F) return {};
    return {true, c & 0x7F, (c & ~char32_t{0x7F}) == 0x0B80};
}

// Letters that stand where the plan puts a mark.
constexpr std::array<char32_t, 4> kIndicLettersAmongMarks = {0x09CE, 0x0B83, 0x0D4E, 0x0D4F};

bool isIndicMark(char32_t c) {
    const Indic indic = indicOf(c);
    if (!indic.inBlock || std::ranges::find(kIndicLettersAmongMarks, c) != kIndicLettersAmongMarks.end()) return false;
    const char32_t o = indic.offset;
    return o <= 0x03 || (o >= 0x3A && o <= 0x3C) || (o >= 0x3E && o <= 0x4F) || (o >= 0x51 && o <= 0x57) ||
           o == 0x62 || o == 0x63 || c == 0x0A70 || c == 0x0A71 || c == 0x0A75 || c == 0x09FE;
}

// A virama that joins the consonants about it into one conjunct; Tamil's
// pulli does not.
bool isLinker(char32_t c) {
    const Indic indic = indicOf(c);
    return indic.inBlock && !indic.tamil && indic.offset == 0x4D;
}

bool isIndicConsonant(char32_t c) {
    const Indic indic = indicOf(c);
    if (!indic.inBlock || indic.tamil) return false;
    const char32_t o = indic.offset;
    return (o >= 0x15 && o <= 0x39) || (o >= 0x58 && o <= 0x5F) || (c >= 0x0978 && c <= 0x097F);
}

// The marks that may stand between a consonant and the virama after it, or
// between the virama and the next consonant, without ending the conjunct:
// the nukta, ZWJ and the combining marks of other scripts. ZWNJ asks for
// the consonants apart.
bool keepsConjunct(char32_t c) {
    const Indic indic = indicOf(c);
    return indic.inBlock ? indic.offset == 0x3C : c == kZWJ || (c != kZWNJ && inRanges(c, kMarks));
}

bool isMark(char32_t c) { return c == kZWJ || isIndicMark(c) || inRanges(c, kMarks); }

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200B || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool isPictograph(char32_t c) {
    return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0x1F000 && c <= 0x1FAFF && !isRegionalIndicator(c) && !(c >= 0x1F3FB && c <= 0x1F3FF));
}

} // namespace

bool LetterBreaks::startsLetter(char32_t c) {
    Hangul hangul = Hangul::None;
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C)) hangul = Hangul::L;
    else if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6)) hangul = Hangul::V;
    else if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB)) hangul = Hangul::T;
    else if (c >= 0xAC00 && c <= 0xD7A3) hangul = (c - 0xAC00) % 28 == 0 ? Hangul::LV : Hangul::LVT;

    bool starts = true;
    if (first_) {
        starts = true;
    } else if (previous_ == kCR && c == kLF) {
        starts = false;
    } else if (isControl(previous_) || isControl(c)) {
        starts = true;
    } else if ((hangul_ == Hangul::L && hangul != Hangul::None && hangul != Hangul::T) ||
               ((hangul_ == Hangul::LV || hangul_ == Hangul::V) && (hangul == Hangul::V || hangul == Hangul::T)) ||
               ((hangul_ == Hangul::LVT || hangul_ == Hangul::T) && hangul == Hangul::T)) {
        starts = false;
    } else if (isMark(c)) {
        starts = false;
    } else if (joinsConsonant_ && isIndicConsonant(c)) {
        starts = false;
    } else if (previous_ == kZWJ && pictographSeen_ && isPictograph(c)) {
        starts = false;
    } else if (isRegionalIndicator(previous_) && isRegionalIndicator(c) && regionalIndicators_ % 2 == 1) {
        starts = false;
    }

    if (starts) {
        indicConsonantSeen_ = joinsConsonant_ = pictographSeen_ = false;
        regionalIndicators_ = 0;
    }
    if (isIndicConsonant(c)) {
        indicConsonantSeen_ = true;
        joinsConsonant_ = false;
    } else if (isLinker(c)) {
        joinsConsonant_ = indicConsonantSeen_;
    } else if (!keepsConjunct(c)) {
        indicConsonantSeen_ = joinsConsonant_ = false;
    }
    pictographSeen_ = isPictograph(c) || (pictographSeen_ && (c == kZWJ || inRanges(c, kMarks)));
    regionalIndicators_ = isRegionalIndicator(c) ? regionalIndicators_ + 1 : 0;
    hangul_ = hangul;
    previous_ = c;
    first_ = false;
    return starts;
}

std::size_t LetterStartAtOrBefore(std::string_view text, std::size_t byte) {
    if (byte >= text.size()) return text.size();
    LetterBreaks breaks;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos <= byte;) {
        const std::size_t at = pos;
        if (breaks.startsLetter(nextCharUtf8OrLatin1(text, pos))) start = at;
    }
    return start;
}

std::size_t LetterStartAtOrBefore(std::u32string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    LetterBreaks breaks;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= index; ++i)
        if (breaks.startsLetter(text[i])) start = i;
    return start;
}

std::size_t LetterEndAfter(std::string_view text, std::size_t byte) {
    LetterBreaks breaks;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        if (breaks.startsLetter(nextCharUtf8OrLatin1(text, pos)) && at > byte) return at;
    }
    return text.size();
}

std::size_t LetterEndAfter(std::u32string_view text, std::size_t index) {
    LetterBreaks breaks;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (breaks.startsLetter(text[i]) && i > index) return i;
    return text.size();
}

} // namespace despatchly::sys
