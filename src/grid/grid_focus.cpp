/*
 * Moves the focus between cells, finds the next row or column it may rest on, and keeps the
 * Selected flags of the rows. RowColSet and the key handling go through SetCurrentCell, which
 * stores Row_ and FocusColPos and raises RowColChanged. FocusColPos is a display position, and
 * ColumnOrder turns it into a column index. DeselectAll and SelectRowRange change flags without
 * events or painting and report whether anything changed, so that the caller can decide on a
 * repaint.
 */
#include "grid/cell_grid.h"

#include <algorithm>

namespace despatchly::grid {

bool CellGrid::DeselectAll() {
    bool any = false;
    for (int s = 0; s <= LastRow; ++s) {
        int& flags = RowRecords[Slot(s)].flags;
        any = any || (flags & row_flag::Selected) != 0;
        flags &= ~row_flag::Selected;
    }
    return any;
}

// Returns false for a locked row or an unchanged position. A hidden row, or a hidden or locked
// column, falls back to the present one and sets RowRefused or ColRefused, yet the result is still
// true.
bool CellGrid::SetCurrentCell(int row, int colPos, bool makeVisible, bool setCurrent) {
    if (RowLocked(row) || (colPos == FocusColPos && row == Row_)) return false;
    if (colPos != -1 && colPos < Cols()) {
        const ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(colPos)])];
        if (!column.visible || column.locked) colPos = FocusColPos, ColRefused = true;
    }
    if (row >= 0 && row <= LastRow && !RowAt(row).visible) row = Row_, RowRefused = true;
    if (setCurrent) {
        FocusColPos = colPos;
        Row_ = row;
        Raise(events.RowColChanged);
    }
    if (makeVisible) {
        if (colPos >= 0 && colPos < Cols()) ScrollColumnIntoView(colPos);
        const int v = GetScrollValue(1);
        // The view moves by one row however far away the target is: with v at 10 and five rows
        // visible, row 15 gives 11. A longer jump needs the scroll value set beforehand, as
        // CharacterStage does.
        if (row < v) SetScrollValue(1, v - 1);
        else if (row > v + VisibleRowCount() - 1) SetScrollValue(1, v + 1);
        Raise(events.Scroll);
    }
    return true;
}

void CellGrid::ScrollColumnIntoView(int colPos) {
    const int width = ColumnRecords[Slot(ColumnOrder[Slot(colPos)])].pixelWidth;
    gfx::Rect bounds;
    CellHorizontalBounds(colPos, bounds);
    const int start = GetScrollValue(0);
    // CellHorizontalBounds reports RowNumberWidth - 1 for a column scrolled out on the left, which
    // leads to the else branch.
    if (bounds.left >= RowNumberWidth) {
        // The step count bounds the loop, since a column wider than the surface may never meet the
        // width test. With a maximum of 9 and a start of 4 it takes at most 6 steps.
        for (int i = GetScrollMax(0) - start + 1; i > 0 && Surface.scaleWidth() <= bounds.left + width; --i) {
            SetScrollValue(0, GetScrollValue(0) + 1);
            CellHorizontalBounds(colPos, bounds);
        }
    } else {
        for (int i = start - GetScrollMin(0) + 1; i > 0 && bounds.left - RowNumberWidth < 1; --i) {
            SetScrollValue(0, GetScrollValue(0) - 1);
            CellHorizontalBounds(colPos, bounds);
        }
    }
    if (GetScrollValue(0) == GetScrollMin(0)) face_->UpdateScrollBars();
}

bool CellGrid::RowQualifies(int row, int flags) const {
    const RowRecord& record = RowAt(row);
    return record.visible && ((flags & row_flag::Locked) != 0 || (record.flags & row_flag::Locked) == 0);
}

// With Row_ at -1 and a step of 1 the search starts at row 0. When no row qualifies the result is
// LastRow, even if that row is hidden or locked.
int CellGrid::NextVisibleRow(int step, int flags) {
    int c = Row_;
    if (c < LastRow) c += step;
    for (; c >= 0 && c <= LastRow; c += step)
        if (RowQualifies(c, flags)) return c;
    return LastRow;
}

int CellGrid::PrevVisibleRow(int step, int flags) {
    int c = Row_;
    if (c > 0) c -= step;
    if (Row_ < 0) c = 0;
    for (; c >= 0 && c <= LastRow; c -= step)
        if (RowQualifies(c, flags)) return c;
    return 0;
}

bool CellGrid::PositionQualifies(int p) const {
    const ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(p)])];
    return column.visible && !column.locked;
}

// Wraps past the last position: with four columns and the focus on 3, the search starts at 0. If
// no column qualifies, the starting position is returned as it is.
int CellGrid::NextVisibleColumn(bool fromStart) {
    const int n = Cols();
    if (n == 0) return PendingColPos = -1;
    const int p = fromStart || FocusColPos >= n - 1 ? 0 : FocusColPos + 1;
    int q = p;
    do {
        if (PositionQualifies(q)) return PendingColPos = q;
        q = (q + 1) % n;
    } while (q != p);
    return PendingColPos = p;
}

int CellGrid::PrevVisibleColumn(bool fromEnd) {
    const int n = Cols();
    if (n == 0) return PendingColPos = -1;
    const int p = fromEnd || FocusColPos < 1 ? n - 1 : std::min(FocusColPos, n) - 1;
    int q = p;
    do {
        if (PositionQualifies(q)) return PendingColPos = q;
        // Adding n - 1 instead of subtracting 1 keeps the remainder from going negative: with n at
        // 4, position 0 leads to 3.
        q = (q + n - 1) % n;
    } while (q != p);
    return PendingColPos = p;
}

bool CellGrid::SelectRowRange(bool select, int fromRow, int toRow) {
    if (LastRow < 0) return false;
    if (fromRow == -1) fromRow = 0;
    if (toRow == -1) toRow = LastRow;
    // The ends may come in either order and lie past the rows: 7 to 3 with LastRow 5 covers rows 3
    // to 5.
    const int first = std::clamp(std::min(fromRow, toRow), 0, LastRow);
    const int last = std::clamp(std::max(fromRow, toRow), 0, LastRow);
    bool changed = false;
    for (int r = first; r <= last; ++r) {
        int& flags = RowAt(r).flags;
        const int wanted = select ? (flags | row_flag::Selected) : (flags & ~row_flag::Selected);
        changed = changed || wanted != flags;
        flags = wanted;
    }
    return changed;
}

void CellGrid::SelectedClearAll() { DeselectAll(); }

int CellGrid::SelectedCount() const {
    int count = 0;
    for (int s = 0; s <= LastRow; ++s)
        if (RowRecords[Slot(s)].flags & row_flag::Selected) ++count;
    return count;
}

void CellGrid::RowUnSelect() {
    if (LastRow < 0) return;
    DeselectAll();
    Repaint();
}

int CellGrid::MouseCol() const {
    if (Cols() == 0) return 0;
    if (MouseColPos < 0 || MouseColPos >= Cols()) return -1;
    return ColumnOrder[Slot(MouseColPos)];
}

void CellGrid::RowColSet(int lNewRow, int lNewCol) {
    int p = -1;
    bool columnHidden = false;
    if (lNewCol != -1) {
        if (ColumnRecords.at(Slot(lNewCol)).visible) {
            p = std::min(ColumnPosition(lNewCol), Cols() - 1);
            FocusColPos = p;
            face_->SetScrollValue(0, p);
        } else {
            columnHidden = true;
        }
    }
    int row = lNewRow;
    int col = -1;
    if (!FixRef(row, col) || columnHidden || !RowAt(row).visible) return;
    bool changed = false;
    // Compared before SetCurrentCell stores the new row in Row_, since afterwards a move could no
    // longer be told.
    if (row != Row_) changed = DeselectAll();
    SetCurrentCell(row, p, false, true);
    if (!(RowAt(row).flags & row_flag::Selected)) {
        RowAt(row).flags |= row_flag::Selected;
        Raise(events.SelectionChanged);
        changed = true;
    }
    if (changed) {
        Row_ = row;
        if (row < RowFirstVisible_ || row > RowLastVisible_) face_->SetScrollValue(1, row);
        Repaint();
    }
}

void CellGrid::MultiSelect(int value) {
    MultiSelect_ = value;
    Notify("MultiSelect");
    if (value == 0) {
        DeselectAll();
        RowColSet(-1, -1);
        RefreshOrDefer();
    }
}

} // namespace despatchly::grid
