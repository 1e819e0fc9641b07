#pragma once

namespace despatchly::grid {

// What the grid asks of the window that shows it: its room, its scroll
// bars, row heights fitted to their text, and showing a newly painted face.
class GridFace {
public:
    virtual ~GridFace() = default;

    // Ranges and visibility of the two scroll bars.
    virtual void UpdateScrollBars() = 0;
    // The grid's surface holds a newly painted face: show it.
    virtual void ShowFace() = 0;
    // The thickness in pixels of a scroll bar (0 horizontal, 1 vertical)
    // while it is shown; 0 while it is hidden.
    virtual int ScrollBarSize(int bar) = 0;
    // Fits the height of a row (display row) to its tallest cell text.
    virtual void FitRowHeight(int row) = 0;
    // Sets a scroll value (bar 0 horizontal, 1 vertical), clamped to its range.
    virtual void SetScrollValue(int bar, int value) = 0;
    virtual int GetScrollValue(int bar) = 0;
};

} // namespace despatchly::grid
