#pragma once

// Inside gfx only: the installed faces that draw a font's text. A font's
// own face draws what it has; each character it lacks is drawn by the
// installed face that fontconfig, as the desktop does, finds first for
// that character in the font's style (its family, weight and slant, fixed
// pitch or not, and the language of the character's script). Every face
// draws alone, with no face of Qt's choosing behind it, so that what a text
// measures is what it draws.

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include <map>
#include <string>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace despatchly::gfx {

// One installed face at a font's size and style, drawing alone.
struct DrawingFace {
    explicit DrawingFace(const QFont& qt);

    QFont font;
    QFontMetricsF metrics;
    QRawFont raw;

    bool has(char32_t c) const { return raw.isValid() && raw.supportsCharacter(c); }
};

// A piece of a line that one face draws.
struct FaceRun {
    const DrawingFace* face = nullptr;
    QString text;
};

class FaceSet {
public:
    // `own`: the font's own face at its size, in its style.
    explicit FaceSet(const QFont& own);
    FaceSet(const FaceSet&) = delete;
    FaceSet& operator=(const FaceSet&) = delete;

    const DrawingFace& own() const { return own_; }

    // The text in pieces of one face each, in their order. A letter (a base
    // with its marks, a conjunct) stays whole in one face; blanks and signs
    // between two letters of another face than the font's own are drawn by
    // that face. A character that no installed face has becomes one
    // replacement mark (or "?" where no face has that either).
    std::vector<FaceRun> runs(std::u32string_view text);

    // The face that draws `c`, or none when no installed face has it.
    const DrawingFace* faceFor(char32_t c);

private:
    // The face that draws every character of `letter`, or none.
    const DrawingFace* faceForAll(const std::u32string& letter);
    const DrawingFace* searchFaces(const std::u32string& letter);
    const DrawingFace* faceNamed(const QString& family, bool bold, bool italic, char32_t needed);

    DrawingFace own_;
    QString ownFamily_;
    bool fixedPitch_;
    std::unordered_map<char32_t, const DrawingFace*> chosen_;
    std::map<std::u32string, const DrawingFace*> chosenForLetters_;
    std::map<std::tuple<QString, bool, bool>, std::unique_ptr<DrawingFace>> others_;
};

} // namespace despatchly::gfx
