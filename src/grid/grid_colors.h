#pragma once

#include <cstdint>
#include <string>

#include "grid/grid_records.h"

namespace despatchly::grid {

constexpr ColorValue kSystemColorBit = 0x80000000;
constexpr ColorValue SystemColorValue(int index) { return kSystemColorBit + static_cast<ColorValue>(index); }

// RGB of a colour value: a system colour through the system colour table,
// an RGB value as it is; -1 for anything else.
std::int32_t TranslateColor(ColorValue colour);
// Each channel of an RGB value moved by amount, held within 0..255 on the
// side it moves to.
std::int32_t ShiftColor(std::int32_t colour, int amount);
// The colour translated, then each channel moved and held within 0..255.
std::int32_t ShiftTranslatedColor(ColorValue colour, std::int16_t amount);
// Per channel round(b * (255 - alpha) / 255 + a * alpha / 255).
std::int32_t BlendColor(std::int32_t a, std::int32_t b, int alpha);

// Whether the desktop draws applications in a visual style, and the name of
// its colour scheme.
class ThemeInfo {
public:
    virtual ~ThemeInfo() = default;
    virtual bool themed() const = 0;
    // Empty when no visual-style data can be opened.
    virtual std::string schemeName() const = 0;
};

// The Linux desktop: no visual styles.
class NoVisualStyles : public ThemeInfo {
public:
    bool themed() const override { return false; }
    std::string schemeName() const override { return {}; }
};

} // namespace despatchly::grid
