/*
 * Derives the scroll bars' ranges and visibility from the rows and columns, and scrolls by timer
 * while moving the row selection along. Bar 0 counts columns and bar 1 counts rows.
 * UpdateScrollBars does the measuring and needs an attached window unless the grid is empty.
 * AutoScrollLoop takes the first step itself and leaves the rest to a timer that runs the same
 * AutoScrollStep.
 */
#include "grid/cell_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace despatchly::grid {

namespace {

constexpr int kAutoScrollMs = 25;

} // namespace

void CellGrid::FitSurface() {
    Surface.resizePixels(clientWidthPixels(), clientHeightPixels());
    Surface.setScaleMode(gfx::ScaleMode::Pixels);
}

void CellGrid::AttachScrollBars(int hwnd) {
    ReleaseScrollBars();
    ScrollWindow_ = hwnd;
    InitScrollBars();
}

void CellGrid::InitScrollBars() {
    // No flat scroll bars on this platform: the window's own bars.
    UseStandardBars = true;
}

void CellGrid::ReleaseScrollBars() { ScrollWindow_ = 0; }

void CellGrid::SetFlatScrollStyle(int style) {
    if (UseStandardBars) return;
    FlatScrollStyle_ = style;
}

int CellGrid::GetScrollMin(int bar) const { return scrollBar(bar).min; }

int CellGrid::GetScrollMax(int bar) const { return scrollBar(bar).max; }

void CellGrid::SetScrollMin(int bar, int m) { setScrollRange(bar, m, std::max(m, scrollBar(bar).max)); }

// The range end passed on includes the page: m 9 with a page of 1 ends it at 10.
void CellGrid::SetScrollMax(int bar, int m) {
    setScrollRange(bar, scrollBar(bar).min, m + scrollBar(bar).page);
}

int CellGrid::SBLargeChange(int eBar) const { return scrollBar(eBar).page; }

void CellGrid::SBLargeChange(int eBar, int iLargeChange) {
    const ui::ScrollBarState& state = scrollBar(eBar);
    // Worked out before setScrollPage, as state may refer to the live bar. The end moves with the
    // page, so the highest position stays: max 10 and page 1 become 13 and 4.
    const int max = state.max + iLargeChange - state.page;
    setScrollPage(eBar, iLargeChange);
    setScrollRange(eBar, state.min, max);
}

int CellGrid::BarValue(int bar) const {
    const int value = scrollBar(bar).value;
    // An empty grid has LastRow -1; the inner max makes the cap 0 there.
    return bar == 1 ? std::min(value, std::max(LastRow, 0)) : value;
}

void CellGrid::SetBarValue(int bar, int v) {
    if (!IsScrollBarShown(bar) || (bar == 0 && v <= FreezeAtCol_) || v == scrollBar(bar).value) return;
    setScrollValue(bar, v);
}

void CellGrid::ShowGridScrollBar(int bar, bool show) {
    ScrollBarShown_[bar & 1] = show;
    if (scrollBar(bar).shown == show) return;
    showScrollBar(bar, show);
    FitSurface();
}

void CellGrid::UpdateScrollBars() {
    if (LastRow == -1) {
        ShowGridScrollBar(0, false);
        ShowGridScrollBar(1, false);
        return;
    }
    if (ScrollWindow_ == 0) return;
    const double clientWidth = Surface.scaleWidth(), clientHeight = Surface.scaleHeight();
    int columnsWidth = 0;
    for (const ColumnRecord& column : ColumnRecords)
        if (column.visible) columnsWidth += column.pixelWidth;
    bool horizontal = true;
    if (Surface.scaleWidth() >= columnsWidth) {
        SetScrollMax(0, Cols() - 1);
        // Everything fits, yet a view already scrolled right keeps its bar so that the user can
        // get back.
        horizontal = BarValue(0) > GetScrollMin(0);
    } else {
        SetScrollMax(0, Cols() - 2);
    }
    int rowsHeight = HeaderHeight + static_cast<int>(std::nearbyint(Surface.textHeight("ABCDWXYZ")));
    for (int r = 0; r <= LastRow; ++r)
        if (RowAt(r).visible) rowsHeight += RowAt(r).height;
    bool vertical = false;
    if (Surface.scaleHeight() >= rowsHeight) {
        SetScrollMax(1, LastRow);
        // Must precede the hiding below, since SetBarValue ignores a hidden bar.
        SetBarValue(1, 0);
    } else {
        int count = 0;
        int sum = HeaderHeight;
        // Counts from the bottom how many rows fit under the header; hidden ones add no height but
        // are counted. With LastRow 99 and 20 fitting, the maximum passed is 79, or 81 with the
        // totals line.
        for (int r = LastRow; r >= 0; --r) {
            if (RowAt(r).visible) sum += RowAt(r).height;
            if (sum > Surface.scaleHeight()) break;
            ++count;
        }
        SetScrollMax(1, TotalsLineShow_ ? LastRow - count + 2 : LastRow - count);
        vertical = true;
    }
    ShowGridScrollBar(0, horizontal && (ScrollBars_ == 0 || ScrollBars_ == 2));
    ShowGridScrollBar(1, vertical && (ScrollBars_ == 1 || ScrollBars_ == 2));
    // A bar shown or hidden resized the client area: once more for the
    // other bar, as the window's resize would.
    if (!BarsResizing_ && (clientWidth != Surface.scaleWidth() || clientHeight != Surface.scaleHeight())) {
        // Stops the nested call from starting a third pass, so bars that keep changing the client
        // area cannot recurse without end.
        BarsResizing_ = true;
        UpdateScrollBars();
        BarsResizing_ = false;
    }
}

void CellGrid::AutoScrollLoop(int direction) {
    // Asked again for the same direction while it runs: it goes on.
    if (AutoScrollDirection == direction && AutoScrollTimer_ && AutoScrollTimer_->isRunning()) return;
    AutoScrollDirection = direction;
    if (!AutoScrollStep(direction)) return;
    if (!AutoScrollTimer_) {
        AutoScrollTimer_ = &form().add<ui::Timer>(name() + "AutoScroll", index());
        // Ends itself once AutoScrollDirection no longer matches the direction the timer was
        // started for, or no row is left to scroll to.
        AutoScrollTimer_->onTimer = [this] {
            const int wanted = AutoScrollTimerDirection_;
            if (AutoScrollDirection != wanted || !AutoScrollStep(wanted)) AutoScrollTimer_->setInterval(0);
        };
    }
    AutoScrollTimerDirection_ = direction;
    AutoScrollTimer_->setInterval(kAutoScrollMs);
}

bool CellGrid::AutoScrollStep(int direction) {
    const int v = GetScrollValue(1);
    if (direction == 1) {
        if (v <= GetScrollMin(1)) return false;
        Row_ = v;
        SetScrollValue(1, PrevVisibleRow(1, 0));
        const int top = GetScrollValue(1);
        if (MultiSelect_ == 0) {
            Row_ = top;
            DeselectAll();
        }
        RowAt(top).flags |= row_flag::Selected;
    } else {
        // The page is taken off the stored maximum: max 13 and page 4 end the scrolling at 10.
        if (v >= GetScrollMax(1) - SBLargeChange(1) + 1) return false;
        const int n = VisibleRowCount();
        Row_ = v;
        SetScrollValue(1, NextVisibleRow(1, 0));
        const int t = GetScrollValue(1);
        if (MultiSelect_ != 0) {
            SelectRowRange(true, t, std::min(t + n, LastRow));
        } else {
            Row_ = std::min(t + n - 1, LastRow);
            DeselectAll();
            RowAt(Row_).flags |= row_flag::Selected;
        }
    }
    Raise(events.RowColChanged);
    Raise(events.SelectionChanged);
    Raise(events.Scroll);
    Repaint();
    return true;
}

} // namespace despatchly::grid
