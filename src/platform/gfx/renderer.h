#pragma once

// Inside gfx only: paints drawing operations with a QPainter whose
// transform maps twips of the drawable area to the device.

#include <QPainter>

#include <vector>

#include "platform/gfx/drawing.h"

namespace despatchly::gfx {

enum class BarSnapping {
    None,        // vector devices: bars at their exact widths
    WholePixels, // raster devices: bars on whole pixels, so they stay sharp
};

void paintOps(QPainter& painter, const std::vector<DrawOp>& ops, std::size_t from, BarSnapping snapping);

// Sets up `painter` for a page: twips, drawable area's corner at the origin.
// `devicePerTwip` is the device's resolution in units per twip.
void mapTwips(QPainter& painter, const Sheet& sheet, double devicePerTwip);

} // namespace despatchly::gfx
