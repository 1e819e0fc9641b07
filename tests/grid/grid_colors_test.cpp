/*
 * Checks the grid's colour helpers with tables of inputs and expected results: resolving a
 * ColorValue to RGB, shifting its channels and blending two colours. Each test loops over its own
 * table and prints the input beside a failed comparison. No window or grid is built, since the
 * helpers take and return plain numbers.
 */
#include <gtest/gtest.h>

#include "grid/grid_colors.h"
#include "platform/ui/control.h"
#include "platform/ui/system_colors.h"
#include "rgb.h"

namespace despatchly::grid {
namespace {


TEST(GridColors, TranslateTurnsSystemColoursIntoTheirRgb) {
    struct Case {
        ColorValue value;
        std::int32_t rgb;
    };
    // The top byte decides the case: 0x80 looks the low part up as a system colour, 0x00 passes
    // through unchanged, and what cannot be resolved gives -1.
    const Case cases[] = {
        {0x80000005, static_cast<std::int32_t>(ui::colors::Window)},
        {0x80000008, static_cast<std::int32_t>(ui::colors::WindowText)},
        {0x8000000F, static_cast<std::int32_t>(ui::colors::ButtonFace)},
        {0x8000000D, static_cast<std::int32_t>(*ui::SystemColor(ui::system_color::Highlight))},
        {0x80000018, Rgb(255, 255, 225)},
        {0x80000063, -1}, // no such system colour
        {0x01000005, -1}, // neither RGB nor a system colour
        {0x00C0E0FF, 0x00C0E0FF},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TranslateColor(c.value), c.rgb) << std::hex << c.value;
}

TEST(GridColors, ShiftMovesEachChannelAndHoldsItOnTheSideItMoves) {
    struct Case {
        std::int32_t colour;
        int amount;
        std::int32_t result;
    };
    // Channels are clamped one by one: 20 and 5 shifted by -40 both stop at 0, while 100 still
    // becomes 60.
    const Case cases[] = {
        {Rgb(100, 200, 250), 10, Rgb(110, 210, 255)},
        {Rgb(100, 20, 5), -40, Rgb(60, 0, 0)},
        {Rgb(1, 2, 3), 0, Rgb(1, 2, 3)},
        {Rgb(192, 224, 255), 50, Rgb(242, 255, 255)},
        {Rgb(255, 255, 255), -40, Rgb(215, 215, 215)},
    };
    for (const Case& c : cases) EXPECT_EQ(ShiftColor(c.colour, c.amount), c.result) << c.colour << " " << c.amount;
    // The system colour is resolved before the shift: window white is 255 per channel, and 255 -
    // 25 = 230.
    EXPECT_EQ(ShiftTranslatedColor(0x80000005, -25), Rgb(230, 230, 230));
    EXPECT_EQ(ShiftTranslatedColor(Rgb(125, 165, 224), 25), Rgb(150, 190, 249));
    EXPECT_EQ(ShiftTranslatedColor(Rgb(250, 5, 128), 10), Rgb(255, 15, 138));
}

TEST(GridColors, BlendMixesByAlpha) {
    struct Case {
        std::int32_t a, b;
        int alpha;
        std::int32_t result;
    };
    // Alpha weighs the first colour out of 255. With 128, channels 64 and 192 give (64 * 128 + 192
    // * 127) / 255 = 127.75, rounded to 128.
    const Case cases[] = {
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 128, Rgb(128, 128, 128)},
        {Rgb(255, 0, 0), Rgb(0, 0, 255), 255, Rgb(255, 0, 0)},
        {Rgb(255, 0, 0), Rgb(0, 0, 255), 0, Rgb(0, 0, 255)},
        {Rgb(64, 64, 128), Rgb(192, 224, 255), 128, Rgb(128, 144, 191)},
        {Rgb(49, 106, 197), Rgb(255, 255, 255), 150, Rgb(134, 167, 221)},
        {Rgb(0, 0, 0), Rgb(1, 1, 1), 128, Rgb(0, 0, 0)}, // 0.498: rounds down
    };
    for (const Case& c : cases) EXPECT_EQ(BlendColor(c.a, c.b, c.alpha), c.result) << c.alpha;
}

} // namespace
} // namespace despatchly::grid
