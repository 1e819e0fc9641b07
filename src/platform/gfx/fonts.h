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
};

// "Courier New" and "Consolas" -> Liberation Mono, "Times New Roman" ->
// Liberation Serif, "Arial" -> Liberation Sans; the dot-matrix printer fonts
// "Draft 5cpi", "Draft 10Cpi" and "Draft 12Cpi" -> Liberation Mono at the
// size that gives 5, 10 or 12 characters per inch whatever size was asked;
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
