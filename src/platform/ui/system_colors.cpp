#include "platform/ui/system_colors.h"

#include <array>

#include "platform/ui/control.h"

namespace despatchly::ui {

namespace {

using gfx::rgb;

constexpr std::array<gfx::Color, 25> kColors = {
    rgb(200, 200, 200), // scroll bar
    rgb(0, 0, 0),       // desktop
    rgb(153, 180, 209), // active caption
    rgb(191, 205, 219), // inactive caption
    colors::Menu,
    colors::Window,
    rgb(100, 100, 100), // window frame
    rgb(0, 0, 0),       // menu text
    colors::WindowText,
    rgb(0, 0, 0),       // caption text
    rgb(180, 180, 180), // active border
    rgb(244, 247, 252), // inactive border
    rgb(171, 171, 171), // application workspace
    rgb(0, 120, 215),   // highlight
    rgb(255, 255, 255), // highlight text
    colors::ButtonFace,
    rgb(160, 160, 160), // button shadow
    rgb(109, 109, 109), // grey text
    rgb(0, 0, 0),       // button text
    rgb(0, 0, 0),       // inactive caption text
    rgb(255, 255, 255), // button highlight
    rgb(105, 105, 105), // 3-D dark shadow
    rgb(227, 227, 227), // 3-D light
    rgb(0, 0, 0),       // tooltip text
    rgb(255, 255, 225), // tooltip background
};

} // namespace

std::optional<gfx::Color> SystemColor(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kColors.size()) return std::nullopt;
    return kColors[static_cast<std::size_t>(index)];
}

} // namespace despatchly::ui
