/*
 * Holds painting back while the switch is off and catches up when it goes on again: scroll bars
 * first, then metrics and the grid itself.
 */
#include "grid/cell_grid.h"

namespace despatchly::grid {

void CellGrid::Redraw(bool value) {
    Redraw_ = value;
    PaintingOn = value;
    Notify("Redraw");
    if (value) {
        if (ScrollBarsPending) {
            ScrollBarsPending = false;
            face_->UpdateScrollBars();
        }
        if (RefreshPending) {
            CalculateMetrics();
            PaintGrid(true);
        }
    } else {
        RefreshPending = false;
        ScrollBarsPending = false;
    }
}

void CellGrid::Refresh() {
    CalculateMetrics();
    face_->UpdateScrollBars();
    PaintGrid(PaintingOn);
}

void CellGrid::PaintGrid(bool bPaint) {
    if (PaintInProgress) return; // the pass under way paints the current state
    RefreshPending = !bPaint;
    if (!bPaint) return;
    PaintInProgress = true;
    // The destructor clears the flag however the pass ends, even by an exception; left set, it
    // would make later PaintGrid calls return at once.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{PaintInProgress};
    PaintPass();
    face_->ShowFace();
}

} // namespace despatchly::grid
