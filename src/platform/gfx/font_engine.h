#pragma once

// Inside gfx only: the Qt font behind a Font. Its pixel size is in
// sixteenths of a twip; painters scale by kFontUnitsPerTwip down.

#include <QFont>

#include "platform/gfx/surface.h"

namespace despatchly::gfx {

constexpr double kFontUnitsPerTwip = 16.0;

QFont qtFont(const Font& font);

} // namespace despatchly::gfx
