#pragma once

// Inside gfx only: the Qt font behind a Font. Its pixel size is in
// sixteenths of a twip; painters scale by kFontUnitsPerTwip down.

#include <QFont>
#include <QString>

#include <string_view>
#include <vector>

#include "platform/gfx/surface.h"

namespace despatchly::gfx {

constexpr double kFontUnitsPerTwip = 16.0;

// The font's own face; the characters it lacks are drawn by other faces
// (drawnRuns).
QFont qtFont(const Font& font);

// A piece of a line drawn by one face, `x` twips from the line's start.
struct DrawnRun {
    QFont font;
    QString text;
    double x = 0;
};

// The line as the font draws it, in pieces that each one installed face
// has every letter of; a character that no face has becomes a visible
// replacement mark, never an empty box. The pieces side by side measure
// what the font measures the line.
std::vector<DrawnRun> drawnRuns(const Font& font, std::string_view line);

} // namespace despatchly::gfx
