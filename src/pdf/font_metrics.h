#pragma once

// The metrics of the writer's built-in TrueType font tables: four families
// (Times New Roman, Courier New, Symbol, Arial) in four styles each.

#include <array>
#include <cstdint>
#include <string>

namespace despatchly::pdf {

struct FontMetrics {
    std::string BaseFontName;  // "Arial,Italic"
    std::uint8_t FirstChar = 32;
    std::uint8_t LastChar = 255;
    std::string DescriptorText;
    // Widths[c] for FirstChar <= c <= LastChar, in thousandths of the font
    // size; Widths[256] the width of every other code (the MissingWidth).
    std::array<std::int32_t, 257> Widths{};

    std::int32_t widthOf(int code) const {
        return code >= FirstChar && code <= LastChar ? Widths[std::size_t(code)] : Widths[256];
    }
};

// Options: 0 regular, 1 bold, 2 italic, 3 bold italic (callers check the range).
FontMetrics CourierNewMetrics(int Options);
FontMetrics TimesNewRomanMetrics(int Options);
FontMetrics SymbolMetrics(int Options);
FontMetrics ArialMetrics(int Options);

} // namespace despatchly::pdf
