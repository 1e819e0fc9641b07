#pragma once

// Inside gfx only: the Qt font behind a Font. Its pixel size is in
// sixteenths of a twip; painters scale by kFontUnitsPerTwip down.

#include <QFont>
#include <QString>

#include <string_view>

#include "platform/gfx/surface.h"

namespace despatchly::gfx {

constexpr double kFontUnitsPerTwip = 16.0;

// Every font has faces behind it for the characters it lacks.
QFont qtFont(const Font& font);

// The line as the font draws it: a character that no face has becomes a
// visible replacement mark, never an empty box.
QString drawnText(const Font& font, std::string_view line);

} // namespace despatchly::gfx
