#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/barcode.h"
#include "platform/gfx/surface.h"

namespace despatchly::gfx {

// The installed face a font name is drawn with.
struct FontFace {
    std::string family;      // e.g. "Liberation Mono"
    double sizePoints = 10;  // the size drawn, which for the draft fonts follows their pitch
    BarcodeFont barcode = BarcodeFont::None;
    int stretchPercent = 100;  // the width of its characters against the face's own
    // The line pitch in twips a printer font keeps whatever its face
    // measures; none for the other fonts, whose lines are as high as their
    // face's.
    std::optional<double> linePitchTwips;
};

// The characters an inch of a dot-matrix printer font ("Draft 10Cpi" 10);
// none for other fonts.
std::optional<int> draftCharactersPerInch(std::string_view name);
// The printer font of `charactersPerInch`: "Draft 5cpi", "Draft 10Cpi",
// "Draft 12Cpi" or "Draft 15Cpi"; none for another pitch.
std::optional<std::string> draftFontOfPitch(int charactersPerInch);
// The lines an inch a dot-matrix printer prints its draft fonts at, and
// the steps of its line feed: 216ths of an inch.
inline constexpr int kDraftLinesPerInch = 6;
inline constexpr int kLineFeedsPerInch = 216;

// "Courier New" and "Consolas" -> Liberation Mono, "Times New Roman" ->
// Liberation Serif, "Arial" -> Liberation Sans; the dot-matrix printer fonts
// "Draft 5cpi", "Draft 10Cpi", "Draft 12Cpi" and "Draft 15Cpi" ->
// Liberation Mono as a dot-matrix printer prints them: one height of
// character, widened or narrowed to 5, 10, 12 or 15 characters an inch, six
// lines an inch (or the font's closer line feed, the characters as much
// lower), whatever size was asked;
// the barcode fonts draw bars. Other names pass through to the system's
// font matching. Names match without regard to case.
FontFace resolveFont(const Font& font);

// Text metrics in twips. One font engine at one fixed resolution measures
// for every surface, so a preview breaks pages where the printer does.
// Widths are of one line and add up: the width of "ab" is that of "a" plus
// that of "b".
double textWidthTwips(const Font& font, std::string_view line);
double lineHeightTwips(const Font& font);
double ascentTwips(const Font& font);

class FontMeasure;

// The metrics of one font, found once: a surface keeps those of its current
// font instead of finding them again for every text. They measure as the
// calls above do and stay valid for the life of the program.
class FontMetrics {
public:
    explicit FontMetrics(const Font& font);

    double width(std::string_view line) const;
    // The width of a line of printable ASCII only (which no surface need
    // check further); none for any other line.
    std::optional<double> plainWidth(std::string_view line) const;
    double lineHeight() const;
    BarcodeFont barcode() const;

private:
    FontMeasure* measure_;
};

} // namespace despatchly::gfx
