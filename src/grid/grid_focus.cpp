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

bool CellGrid::SetCurrentCell(int row, int colPos, bool /*makeVisible*/, bool setCurrent) {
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
    return true;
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
