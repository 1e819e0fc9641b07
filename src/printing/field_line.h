#pragma once

// A line of fixed-width fields on a sheet: each field stands at its own
// column, whatever the faces of the characters before it measure, and a
// text wider in its faces than its field is set smaller and then cut to
// stay within it.

#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/surface.h"
#include "printing/text_print.h"

namespace despatchly::printing {

// A text within `roomTwips`: the font made smaller, half a point at a time
// down to kSmallestFacePoints, while the text is wider (a dot-matrix
// printer's font keeps its size), and then cut after the last whole letter
// that fits (Cut) or kept whole (Whole).
struct FittedText {
    gfx::Font font;
    std::string text;
    double widthTwips = 0;
};
FittedText FitWithin(gfx::Font font, std::string_view text, double roomTwips,
                     FieldOverflow overflow = FieldOverflow::Cut);

// One field of a line: its text as the line holds it (padded to its width
// or not), `width` characters of the line's font wide. The blanks between
// fields are fields of their own.
struct LineField {
    std::string_view text;
    std::size_t width = 0;
    FieldAlign align = FieldAlign::Left;
    FieldOverflow overflow = FieldOverflow::Cut;
};

// The fields side by side from the current position in the surface's
// (fixed-pitch) font, each from its column, or a right-aligned one ending
// at its last. Fields whose texts measure their columns go to the surface
// together, as one piece; another is drawn alone on the line's baseline,
// fitted to its columns (a left-aligned one's leading blanks are columns of
// its own). The line ends unless `end` says No; then the position is where
// the last field ends.
void PrintFields(gfx::Surface& surface, std::span<const LineField> fields, gfx::LineEnd end = gfx::LineEnd::Yes);

} // namespace despatchly::printing
