#pragma once

#include <string>

namespace despatchly::pdf {

// A number as the PDF file holds it: rounded to `decimals` places, a half to
// the even neighbour, in its shortest form with a point as separator
// whatever the locale, no exponent, never "-0".
std::string FormatPdfNumber(float value, int decimals = 3);

// The body of a PDF literal string: "\" doubled, then "(" and ")" escaped.
std::string EscapePdfString(const std::string& text);

} // namespace despatchly::pdf
