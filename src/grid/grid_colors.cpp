/*
 * Colour arithmetic on packed values, with the first channel in the lowest byte. TranslateColor
 * turns a ColorValue into plain RGB or -1; ShiftTranslatedColor calls it itself, while ShiftColor
 * and BlendColor work on numbers that are already plain.
 */
#include "grid/grid_colors.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/system_colors.h"

namespace despatchly::grid {

std::int32_t TranslateColor(ColorValue colour) {
    // The top bit marks a system colour and the rest is its index: 0x80000005 asks for entry 5.
    if (colour & kSystemColorBit) {
        const auto rgb = ui::SystemColor(static_cast<int>(colour - kSystemColorBit));
        return rgb ? static_cast<std::int32_t>(*rgb) : -1;
    }
    return colour <= 0xFFFFFF ? static_cast<std::int32_t>(colour) : -1;
}

std::int32_t ShiftColor(std::int32_t colour, int amount) {
    // Truncating division and a remainder with the dividend's sign.
    int channels[3] = {colour & 255, (colour / 256) % 256, (colour / 65536) % 256};
    for (int& c : channels) {
        c += amount;
        if (amount > 0) c = std::min(c, 255);
        if (amount < 0) c = std::max(c, 0);
    }
    return channels[0] + 256 * channels[1] + 65536 * channels[2];
}

std::int32_t ShiftTranslatedColor(ColorValue colour, std::int16_t amount) {
    const std::int32_t c = TranslateColor(colour);
    // A failed translation, -1, reads here as 255 in each channel.
    int channels[3] = {c & 255, (c >> 8) & 255, (c >> 16) & 255};
    for (int& ch : channels) ch = std::clamp(ch + amount, 0, 255);
    return channels[0] + 256 * channels[1] + 65536 * channels[2];
}

std::int32_t BlendColor(std::int32_t a, std::int32_t b, int alpha) {
    std::int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        // alpha is the weight of a: 255 gives a, 0 gives b. With a 200, b 100 and alpha 51 the
        // channel is 80 + 40 = 120.
        const auto mixed = static_cast<std::int32_t>(std::nearbyint(cb * (255 - alpha) / 255.0 + ca * alpha / 255.0));
        result |= std::clamp(mixed, 0, 255) << shift;
    }
    return result;
}

} // namespace despatchly::grid
