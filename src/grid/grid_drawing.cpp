/*
 * Drawing helpers over Surface for lines, rectangles, text and gradients. Lines, rectangles and
 * text set the surface's fore colour and leave it set, so later drawing must choose its own.
 */
#include "grid/cell_grid.h"

#include <algorithm>

namespace despatchly::grid {

// Lines and rectangles are drawn as filled pixel boxes, so that they cover
// exactly the pixels the grid's geometry names.

void CellGrid::DrawLine(int x1, int y1, int x2, int y2, std::int32_t colour, int width) {
    Surface.setForeColor(static_cast<gfx::Color>(colour));
    // Straight lines become boxes that leave out their far end: x 10 to 14 covers pixels 10 to 13.
    // The width grows down or to the right.
    if (y1 == y2) {
        Surface.drawBox(std::min(x1, x2), y1, std::max(x1, x2), y1 + width, gfx::BoxFill::ForeColor);
    } else if (x1 == x2) {
        Surface.drawBox(x1, std::min(y1, y2), x1 + width, std::max(y1, y2), gfx::BoxFill::ForeColor);
    } else {
        Surface.setDrawWidth(width);
        Surface.drawLine(x1, y1, x2, y2);
    }
}

void CellGrid::DrawRect(const gfx::Rect& rect, std::int32_t colour, bool bFill) {
    // Without this test the one-pixel edges of an empty rectangle would still be drawn, outside
    // it.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    Surface.setForeColor(static_cast<gfx::Color>(colour));
    if (bFill) {
        Surface.drawBox(rect.left, rect.top, rect.right, rect.bottom, gfx::BoxFill::ForeColor);
        return;
    }
    Surface.drawBox(rect.left, rect.top, rect.right, rect.top + 1, gfx::BoxFill::ForeColor);
    Surface.drawBox(rect.left, rect.bottom - 1, rect.right, rect.bottom, gfx::BoxFill::ForeColor);
    Surface.drawBox(rect.left, rect.top, rect.left + 1, rect.bottom, gfx::BoxFill::ForeColor);
    Surface.drawBox(rect.right - 1, rect.top, rect.right, rect.bottom, gfx::BoxFill::ForeColor);
}

void CellGrid::DrawGridText(std::string_view text, gfx::Rect& rect, int flags) {
    Surface.setForeColor(static_cast<gfx::Color>(TextColor));
    // rect is not const because CalcRect returns the measured bounds in it, which FitRowHeight
    // reads. TextFlags is shared state added to each call, and NoPrefix keeps an ampersand as a
    // plain character.
    Surface.drawText(text, rect, flags | TextFlags | gfx::text_format::NoPrefix);
}

void CellGrid::FillRectGradient(const gfx::Rect& rect, std::int32_t colour1, std::int32_t colour2, bool bVertical) {
    Surface.fillGradient(rect, static_cast<gfx::Color>(colour1), static_cast<gfx::Color>(colour2), bVertical);
}

} // namespace despatchly::grid
