#pragma once

// The character widths of the PDF writer's built-in TrueType font tables, in
// thousandths of the font size, generated once from metric-compatible AFM
// files (scripts/gen-pdf-font-metrics.py).

#include <array>

namespace despatchly::pdf::widths {

// Codes 32 to 255 under WinAnsiEncoding.
extern const std::array<int, 224> kTimesRegular;
extern const std::array<int, 224> kTimesBold;
extern const std::array<int, 224> kTimesItalic;
extern const std::array<int, 224> kTimesBoldItalic;
extern const std::array<int, 224> kArialRegular;  // regular and italic
extern const std::array<int, 224> kArialBold;     // bold and bold italic
// Codes 30 to 255 under the font's own encoding.
extern const std::array<int, 226> kSymbol;

} // namespace despatchly::pdf::widths
