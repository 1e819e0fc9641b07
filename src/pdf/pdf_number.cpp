/*
 * Turns numbers and texts into the form PDF syntax takes; the two functions share no state.
 */
#include "pdf/pdf_number.h"

#include <charconv>
#include <cmath>

namespace despatchly::pdf {

std::string FormatPdfNumber(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // With 3 decimals, 0.0625 scales to 62.5, rounds to the even 62 and is written as 0.062.
    float rounded = static_cast<float>(std::nearbyint(double(value) * scale) / scale);
    // NaN is written as 0 too.
    if (rounded == 0.0f || std::isnan(rounded)) rounded = 0.0f;  // never "-0"
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string EscapePdfString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '(' || c == ')') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

} // namespace despatchly::pdf
