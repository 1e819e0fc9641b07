#pragma once

#include <optional>

#include "platform/gfx/surface.h"

namespace despatchly::ui {

// The system's colours by their index (window 5, window text 8, highlight
// 13 ...), as controls that take "system colour n" values draw them. The
// ones named in ui::colors agree with it.
namespace system_color {
constexpr int ScrollBar = 0;
constexpr int Background = 1;
constexpr int ActiveCaption = 2;
constexpr int InactiveCaption = 3;
constexpr int Menu = 4;
constexpr int Window = 5;
constexpr int WindowFrame = 6;
constexpr int MenuText = 7;
constexpr int WindowText = 8;
constexpr int CaptionText = 9;
constexpr int ActiveBorder = 10;
constexpr int InactiveBorder = 11;
constexpr int AppWorkspace = 12;
constexpr int Highlight = 13;
constexpr int HighlightText = 14;
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int GrayText = 17;
constexpr int ButtonText = 18;
constexpr int InactiveCaptionText = 19;
constexpr int ButtonHighlight = 20;
constexpr int DarkShadow3D = 21;
constexpr int Light3D = 22;
constexpr int InfoText = 23;
constexpr int InfoBackground = 24;
} // namespace system_color

// None for an index the table does not hold.
std::optional<gfx::Color> SystemColor(int index);

} // namespace despatchly::ui
