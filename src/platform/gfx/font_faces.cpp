#include "platform/gfx/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <QChar>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/sys/letters.h"

namespace despatchly::gfx {

namespace {

// Drawn for a character that no face has, in place of an empty box.
constexpr char32_t kReplacementMark = 0xFFFD;

// The language fontconfig is asked for with a character of a script, so
// that a face made for that script comes before one that only has its
// letters.
const char* languageOf(QChar::Script script) {
    switch (script) {
    case QChar::Script_Bengali: return "bn";
    case QChar::Script_Devanagari: return "hi";
    case QChar::Script_Gujarati: return "gu";
    case QChar::Script_Gurmukhi: return "pa";
    case QChar::Script_Kannada: return "kn";
    case QChar::Script_Malayalam: return "ml";
    case QChar::Script_Oriya: return "or";
    case QChar::Script_Tamil: return "ta";
    case QChar::Script_Telugu: return "te";
    case QChar::Script_Sinhala: return "si";
    case QChar::Script_Thai: return "th";
    case QChar::Script_Lao: return "lo";
    case QChar::Script_Myanmar: return "my";
    case QChar::Script_Khmer: return "km";
    case QChar::Script_Arabic: return "ar";
    case QChar::Script_Hebrew: return "he";
    case QChar::Script_Hangul: return "ko";
    case QChar::Script_Han: return "zh-cn";
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return "ja";
    case QChar::Script_Greek: return "el";
    case QChar::Script_Cyrillic: return "ru";
    case QChar::Script_Armenian: return "hy";
    case QChar::Script_Georgian: return "ka";
    case QChar::Script_Ethiopic: return "am";
    default: return "";
    }
}

// Characters that draw nothing of their own and decide no face (joiners,
// direction marks, variation selectors): they go with the letter they
// stand in.
bool decidesNoFace(char32_t c) {
    return QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

// Blanks, digits, signs and marks that belong to no script of their own.
bool ofNoScript(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Common || script == QChar::Script_Inherited;
}

// An installed face in the order fontconfig sorts them for a style.
struct Candidate {
    QString family;
    bool bold = false, italic = false;
    FcCharSet* characters = nullptr;  // kept for the life of the program
};

// Every scalable installed face, the best for the style first, found once
// for each style and language.
const std::vector<Candidate>& candidatesFor(const QString& family, bool bold, bool italic, bool fixedPitch,
                                            const char* language) {
    using Key = std::tuple<QString, bool, bool, bool, std::string>;
    static std::map<Key, std::vector<Candidate>> found;
    const Key key{family, bold, italic, fixedPitch, language};
    if (const auto it = found.find(key); it != found.end()) return it->second;
    std::vector<Candidate>& candidates = found[key];
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (fixedPitch) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    if (*language) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        const FcPattern* face = sorted->fonts[i];
        FcChar8* faceFamily = nullptr;
        FcCharSet* characters = nullptr;
        FcBool outline = FcFalse;
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(face, FC_FAMILY, 0, &faceFamily) != FcResultMatch ||
            FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch ||
            FcPatternGetBool(face, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline)
            continue;
        FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(face, FC_SLANT, 0, &slant);
        candidates.push_back({QString::fromUtf8(reinterpret_cast<const char*>(faceFamily)),
                              weight >= FC_WEIGHT_DEMIBOLD, slant != FC_SLANT_ROMAN, FcCharSetCopy(characters)});
    }
    if (sorted) FcFontSetDestroy(sorted);
    return candidates;
}

} // namespace

namespace {

QFont alone(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

} // namespace

DrawingFace::DrawingFace(const QFont& qt) : font(alone(qt)), metrics(font), raw(QRawFont::fromFont(font)) {}

FaceSet::FaceSet(const QFont& own)
    : own_(own), ownFamily_(QFontInfo(own_.font).family()), fixedPitch_(QFontInfo(own_.font).fixedPitch()) {}

const DrawingFace* FaceSet::faceFor(char32_t c) {
    if (const auto it = chosen_.find(c); it != chosen_.end()) return it->second;
    const DrawingFace* face = own_.has(c) ? &own_ : faceForAll(std::u32string(1, c));
    chosen_.emplace(c, face);
    return face;
}

const DrawingFace* FaceSet::faceForAll(const std::u32string& letter) {
    if (letter.size() > 1)
        if (const auto it = chosenForLetters_.find(letter); it != chosenForLetters_.end()) return it->second;
    const DrawingFace* face = searchFaces(letter);
    if (letter.size() > 1) chosenForLetters_.emplace(letter, face);
    return face;
}

// The first face in fontconfig's order that has every character of the
// letter: one of the font's weight and slant first, then any.
const DrawingFace* FaceSet::searchFaces(const std::u32string& letter) {
    const char32_t base = letter.front();
    const std::vector<Candidate>& candidates =
        candidatesFor(ownFamily_, own_.font.bold(), own_.font.italic(), fixedPitch_, languageOf(QChar::script(base)));
    const auto hasAll = [&](const auto& has) { return std::ranges::all_of(letter, has); };
    for (const bool sameStyle : {true, false})
        for (const Candidate& candidate : candidates) {
            if ((candidate.bold != own_.font.bold() || candidate.italic != own_.font.italic()) == sameStyle) continue;
            if (!hasAll([&](char32_t c) { return FcCharSetHasChar(candidate.characters, c); })) continue;
            const DrawingFace* face = faceNamed(candidate.family, candidate.bold, candidate.italic, base);
            if (face && hasAll([&](char32_t c) { return face->has(c); })) return face;
        }
    return nullptr;
}

// The family in the font's own style where it has the character (a face of
// that style, or the family's other face made bold or slanted), else in the
// style fontconfig found.
const DrawingFace* FaceSet::faceNamed(const QString& family, bool bold, bool italic, char32_t needed) {
    const auto face = [&](bool inBold, bool inItalic) {
        std::unique_ptr<DrawingFace>& made = others_[{family, inBold, inItalic}];
        if (!made) {
            QFont qt = own_.font;
            qt.setFamilies(QStringList{family});
            qt.setBold(inBold);
            qt.setItalic(inItalic);
            made = std::make_unique<DrawingFace>(qt);
        }
        return made.get();
    };
    const DrawingFace* inOwnStyle = face(own_.font.bold(), own_.font.italic());
    if (inOwnStyle->has(needed)) return inOwnStyle;
    const DrawingFace* found = face(bold, italic);
    return found->has(needed) ? found : nullptr;
}

std::vector<FaceRun> FaceSet::runs(std::u32string_view text) {
    // Control characters but the tab draw nothing, as no face has them.
    std::u32string shown;
    shown.reserve(text.size());
    for (const char32_t c : text)
        if (c == U'\t' || QChar::category(c) != QChar::Other_Control) shown += c;
    const DrawingFace* markFace = faceFor(kReplacementMark);
    for (char32_t& c : shown)
        if (c >= 0x80 && !decidesNoFace(c) && !faceFor(c)) c = markFace ? kReplacementMark : U'?';

    // The letters of the line, each with the face that draws it whole.
    struct Letter {
        std::size_t from, to;
        const DrawingFace* face;
        bool ofNoScript;
    };
    std::vector<Letter> letters;
    const auto addLetter = [&](std::size_t from, std::size_t to) {
        std::u32string needed;
        for (std::size_t i = from; i < to; ++i)
            if (!decidesNoFace(shown[i])) needed += shown[i];
        const bool common = std::ranges::all_of(needed, ofNoScript);
        if (needed.empty()) {
            letters.push_back({from, to, nullptr, true});
        } else if (std::ranges::all_of(needed, [&](char32_t c) { return c < 0x80 || own_.has(c); })) {
            letters.push_back({from, to, &own_, common});
        } else if (const DrawingFace* face = needed.size() == 1 ? faceFor(needed[0]) : faceForAll(needed)) {
            letters.push_back({from, to, face, common});
        } else {
            // No one face has the whole letter: each character by its own.
            for (std::size_t i = from; i < to; ++i) letters.push_back({i, i + 1, faceFor(shown[i]), common});
        }
    };
    sys::LetterBreaks breaks;
    std::size_t start = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (breaks.startsLetter(shown[i]) && i > 0) {
            addLetter(start, i);
            start = i;
        }
    if (!shown.empty()) addLetter(start, shown.size());

    // Blanks and signs between two letters of one face other than the
    // font's own go with them, so a name stays one piece of its face.
    for (std::size_t i = 0; i < letters.size();) {
        if (!letters[i].ofNoScript) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < letters.size() && letters[end].ofNoScript) ++end;
        const DrawingFace* around = i > 0 && end < letters.size() && letters[i - 1].face == letters[end].face
                                        ? letters[end].face
                                        : nullptr;
        for (std::size_t k = i; k < end; ++k) {
            bool joins = around && around != &own_;
            for (std::size_t c = letters[k].from; joins && c < letters[k].to; ++c)
                joins = decidesNoFace(shown[c]) || around->has(shown[c]);
            if (joins) letters[k].face = around;
            else if (!letters[k].face) letters[k].face = &own_;
        }
        i = end;
    }

    std::vector<FaceRun> runs;
    for (const Letter& letter : letters) {
        const QString part = QString::fromUcs4(shown.data() + letter.from, static_cast<qsizetype>(letter.to - letter.from));
        if (!runs.empty() && runs.back().face == letter.face) runs.back().text += part;
        else runs.push_back({letter.face, part});
    }
    return runs;
}

} // namespace despatchly::gfx
