#pragma once

// Where a text stands on a printed page, read from the pieces the print
// drew: a text inside a piece starts after the piece's characters before it,
// measured in the piece's font.

#include "platform/gfx/fonts.h"
#include "platform/gfx/recording_printer.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::testing {

struct PlacedText {
    double x = 0, y = 0;  // of its first character, in twips
    double right = 0;     // where its last character ends
    gfx::Font font;
};

// Every place on the page where `text` is printed, top to bottom and left
// to right.
inline std::vector<PlacedText> PlacesOf(const gfx::DrawnPage& page, std::string_view text) {
    std::vector<PlacedText> places;
    for (const gfx::PrintedText& piece : gfx::textsOf(page))
        for (std::size_t at = piece.text.find(text); at != std::string::npos; at = piece.text.find(text, at + 1)) {
            const double x = piece.x + gfx::textWidthTwips(piece.font, std::string_view(piece.text).substr(0, at));
            places.push_back({x, piece.y, x + gfx::textWidthTwips(piece.font, text), piece.font});
        }
    return places;
}

// The places of `text` on the line at `y`.
inline std::vector<PlacedText> PlacesOnLine(const gfx::DrawnPage& page, std::string_view text, double y) {
    std::vector<PlacedText> onLine;
    for (const PlacedText& place : PlacesOf(page, text))
        if (std::abs(place.y - y) < 1) onLine.push_back(place);
    return onLine;
}

inline double Points(double twips) { return twips / 20; }

} // namespace despatchly::testing
