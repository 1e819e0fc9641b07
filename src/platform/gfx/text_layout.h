#pragma once

// Inside gfx only: where the lines of a text go in a rectangle by the
// text_format bits.

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/surface.h"

namespace despatchly::gfx {

struct LaidOutLine {
    std::string text;
    double x = 0, y = 0; // top-left, in twips
    double width = 0;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    double width = 0, height = 0; // of the whole text, in twips
};

// `rect` in twips.
TextLayout layOutText(const Font& font, std::string_view text, const Rect& rect, int format);

} // namespace despatchly::gfx
