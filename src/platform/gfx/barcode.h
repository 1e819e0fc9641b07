#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace despatchly::gfx {

// The barcode fonts: texts in them are drawn as bars, not letters.
enum class BarcodeFont { None, Code128, Code39 };

// "Code 128"; "Free 3 of 9" (and its "Extended" and "Code 39" names).
BarcodeFont barcodeFontFor(std::string_view fontName);

// The modules of a font text from left to right (true = bar), with a quiet
// zone of ten modules on either side.
//
// Code 128: each character is one symbol value, character c standing for
// c - 32 below 127 and c - 105 from 200 to 211, as a Code 128 font maps
// them; the caller's text carries start, check and stop characters.
// Code 39: each character of 0-9, A-Z, "-. $/+%*" (lower case as upper
// case) drawn with a wide-to-narrow ratio of 3 and a narrow gap between
// characters; the caller's text carries the "*" start and stop.
// Characters the font has no symbol for draw nothing.
std::vector<bool> barcodeModules(BarcodeFont font, std::string_view text);

// The width of one (narrow) module for a barcode font of the given size.
double barcodeModuleTwips(double sizePoints);

} // namespace despatchly::gfx
