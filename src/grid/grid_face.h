#pragma once

namespace despatchly::grid {

// What the grid's stores and properties ask of the layers that show them:
// the layout figures, the scroll bars and the painted face. The grid calls
// these only when its painting state allows (see CellGrid::PaintGrid).
class GridFace {
public:
    virtual ~GridFace() = default;

    // Ranges and visibility of the two scroll bars.
    virtual void UpdateScrollBars() = 0;
    // Draws the whole face from the stores; `PaintGrid` has decided to paint.
    virtual void DrawFace() = 0;
    // Width in twips available to the columns.
    virtual int VisibleWidth() = 0;
    // Fits the height of a row (display row) to its tallest cell text.
    virtual void FitRowHeight(int row) = 0;
    // Sets a scroll value (bar 0 horizontal, 1 vertical), clamped to its range.
    virtual void SetScrollValue(int bar, int value) = 0;
    virtual int GetScrollValue(int bar) = 0;
};

} // namespace despatchly::grid
