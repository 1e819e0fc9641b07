/*
 * Turns pointer events, given in twips, into selection, editing, sorting, column moves and
 * resizing. A move with no button down arms a row or column edge through ScanEdges; the press
 * records where it landed; moves with the left button act on that record; the release completes
 * the action. The handlers thus depend on the order move, press, drag, release, and share state
 * such as PressedRow, PressedHeader_, MovingColPos and ResizeCol_. Hit tests yield display
 * positions, which ColumnOrder maps to column indexes. The matching mouse event is raised after
 * the grid's own work, with pixel coordinates.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"

namespace despatchly::grid {

namespace {

constexpr int kEdge = 4; // pixels either side of an edge that arm it

// Floor, not truncation, keeps points left of or above the grid negative: -1 twip gives -1, where
// a cast alone would give 0 and hide it from the y < 0 test for auto scrolling. At 15 twips a
// pixel, 44 twips give 2.
int Px(double twips) { return static_cast<int>(std::floor(twips / 15.0)); }

} // namespace

bool CellGrid::HeadersInteractive() const { return AllowColumnSort_ || AllowColumnSwap_ || AllowColumnDrag_; }

// Shares AlignedImageRect with the painting code, so a change there moves the hit area as well.
// Kind 1 is the check box, another kind the image. Both borders count: a 13 pixel box at 10
// accepts x from 10 to 23. A negative row top means there is nothing to hit.
bool CellGrid::InsideCellPart(int row, int pos, int x, int y, int kind) const {
    const int top = RowTop(row, -1);
    if (top < 0) return false;
    const gfx::Rect box = AlignedImageRect(row, pos, top, kind);
    const int size = kind == 1 ? CheckBoxSize : ImageWidth;
    const int height = kind == 1 ? CheckBoxSize : ImageHeight;
    return box.left <= x && x <= box.left + size && box.top <= y && y <= box.top + height;
}

void CellGrid::mouseDownDefault(int button, int shift, double tx, double ty) {
    const int x = Px(tx), y = Px(ty);
    picToolTip.setVisible(false);
    CancelToolTip();
    EditKey = 0;
    RowRefused = ColRefused = false;
    PressShift_ = shift;
    bool selectionChanged = false;
    if (button != 0 && LastRow >= 0) {
        AutoScrollDirection = 0;
        const int pos = HitTestColumn(x);
        // A row edge armed by ScanEdges wins over the hit test, because the pointer may already be
        // over the next row while it grabs the edge above.
        const int row = ResizeRow_ != -1 ? ResizeRow_ : HitTestRow(y);
        PressX_ = x;
        PressInRows_ = y >= HeaderHeight;
        const int col = pos >= 0 && pos < Cols() ? ColumnOrder[Slot(pos)] : -1;
        if (button == ui::mouse::Left) {
            if (row != -1 && (RowAt(row).flags & row_flag::Locked)) {
                RowRefused = ColRefused = true;
                return; // no MouseDown for a locked row
            }
            PressedRow = row;
            DragSelect_ = true;
            bool repaint = false;
            if (!PressInRows_) {
                if (HeadersInteractive() && pointer() != ui::ControlPointer::SizeWE) {
                    PressedHeader_ = pos;
                    if (pos != -1) {
                        DrawHeaderCell(pos, 3, false, false);
                        face_->ShowFace();
                    }
                }
            } else if (row != -1 && UpdateCell(false)) {
                if (RowCheckBoxes_ && x <= RowNumberWidth + 15) {
                    DragSelect_ = false;
                    RowAt(row).flags ^= row_flag::Checked;
                    Raise(events.RowCheckChanged, row);
                    repaint = true;
                } else {
                    if (col != -1 && IsEditable() && ColumnRecords[Slot(col)].dataType == data_type::CheckBox &&
                        InsideCellPart(row, pos, x, y, 1)) {
                        repaint = true;
                        ToggleCheckCell(row, col);
                    }
                    // A Shift click extends from Row_ as it stood before this click, so the
                    // selection is worked out ahead of SetCurrentCell.
                    selectionChanged = ClickSelect(row, shift);
                    if (SetCurrentCell(row, pos, false, true)) repaint = true;
                }
                if (col != -1 && ColumnRecords[Slot(col)].dataType == data_type::Button) repaint = true;
                if (repaint || selectionChanged) Repaint();
            }
        } else {
            PressedRow = row;
            // Under multiple selection another button leaves an already selected row alone, so a
            // right click inside a block of selected rows keeps the block.
            if (row != -1 && (!(RowAt(row).flags & row_flag::Selected) || MultiSelect_ == 0) && UpdateCell(false)) {
                SetCurrentCell(row, pos, false, true);
                const bool was = (RowAt(row).flags & row_flag::Selected) != 0;
                const bool others = DeselectAll();
                RowAt(row).flags |= row_flag::Selected;
                selectionChanged = others || !was;
                Repaint();
            }
        }
        if (selectionChanged) Raise(events.SelectionChanged);
    }
    int b = button, s = shift;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    Raise(events.MouseDown, b, s, fx, fy);
}

// Handlers can cancel twice, before and after the new value is worked out, and nothing is stored
// until both have let it pass.
void CellGrid::ToggleCheckCell(int row, int col) {
    bool cancel = false;
    Raise(events.BeforeEdit, row, col, cancel);
    if (cancel) return;
    const bool checked = !(CellAt(row, col).flags & cell_flag::Checked);
    std::string value = checked ? "True" : "False";
    Raise(events.AfterEdit, row, col, value, cancel); // what the handler writes is not used
    if (cancel) return;
    // Looked up only now, so that no reference to the cell is held across the handlers, which
    // could change the rows.
    CellRecord& cell = CellAt(row, col);
    cell.flags = SetFlag(cell.flags, cell_flag::Checked, checked);
    cell.text = checked ? "True" : "False";
    MarkCellChanged(row, col, true);
}

// Returns whether the caller should report a changed selection. With multiple selection, Ctrl or
// mode 2 flips the row, Shift selects from the current row, and a plain click leaves one row
// selected; without it, Ctrl can also leave none.
bool CellGrid::ClickSelect(int row, int shift) {
    const bool ctrl = (shift & ui::shift::Ctrl) != 0, withShift = (shift & ui::shift::Shift) != 0;
    int& flags = RowAt(row).flags;
    if (MultiSelect_ != 0) {
        if (ctrl || MultiSelect_ == 2) {
            flags ^= row_flag::Selected;
            return true;
        }
        if (withShift) {
            std::vector<int> before;
            for (int r = 0; r <= LastRow; ++r) before.push_back(RowAt(r).flags & row_flag::Selected);
            DeselectAll();
            SelectRowRange(true, Row_ == -1 ? row : Row_, row);
            for (int r = 0; r <= LastRow; ++r)
                if ((RowAt(r).flags & row_flag::Selected) != before[Slot(r)]) return true;
            return false;
        }
        DeselectAll();
        RowAt(row).flags |= row_flag::Selected;
        return true;
    }
    if (ctrl) {
        // Read before DeselectAll, which would otherwise have cleared the flag that is to be
        // flipped.
        const bool was = (flags & row_flag::Selected) != 0;
        DeselectAll();
        RowAt(row).flags = SetFlag(RowAt(row).flags, row_flag::Selected, !was);
        return true;
    }
    if (flags & row_flag::Selected) return false;
    DeselectAll();
    RowAt(row).flags |= row_flag::Selected;
    return true;
}

void CellGrid::mouseMoveDefault(int button, int shift, double tx, double ty) {
    const int x = Px(tx), y = Px(ty);
    ColRefused = false;
    if (EdgeScan_) return;
    if (LastRow >= 0) {
        const int pos = HitTestColumn(x);
        const int row = HitTestRow(y);
        if (pos != MouseColPos || row != MouseRow_) {
            picToolTip.setVisible(false);
            MouseColPos = pos, MouseRow_ = row;
            if (row == -1) CancelToolTip();
            else ScheduleCellToolTip(row, pos);
        }
        if (HeadersInteractive()) HoverHeaders(button, y);
        // Edges are scanned with no button down, so the edge armed at the press stays the same for
        // the whole drag.
        if (button & ui::mouse::Left) DragWithLeftButton(shift, x, y);
        else if (button == 0) ScanEdges(x, y);
        if (MouseRow_ != -1 && MouseColPos >= 0 && MouseColPos < Cols()) {
            const CellRecord& cell = CellAt(MouseRow_, ColumnOrder[Slot(MouseColPos)]);
            const bool hand = cell.formatIndex >= 0 && CellFormatTable.at(cell.formatIndex).handPointer;
            if (hand) SetHandPointer(true);
            else if (pointer() == ui::ControlPointer::Hand) SetHandPointer(false);
        }
    }
    int b = button, s = shift;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    Raise(events.MouseMove, b, s, fx, fy);
}

void CellGrid::HoverHeaders(int button, int y) {
    if (PressedHeader_ != -1) {
        // The pressed look follows the pointer: state 3 while it is over the pressed header, state
        // 1 once it has left.
        const bool over = MouseRow_ == -1 && y < HeaderHeight && MouseColPos == PressedHeader_;
        DrawHeaderCell(PressedHeader_, over ? 3 : 1, false, false);
        face_->ShowFace();
    } else if (button == 0 && AllowColumnHover_) {
        if (y >= HeaderHeight) {
            if (HoveredHeader_ != -1) {
                HoveredHeader_ = -1;
                LayoutColumns(false);
                face_->ShowFace();
            }
        } else if (MouseColPos != HoveredHeader_) {
            LayoutColumns(false);
            if (MouseColPos != -1) DrawHeaderCell(MouseColPos, 2, false, false);
            HoveredHeader_ = MouseColPos;
            face_->ShowFace();
        }
    }
}

// Tries four actions in a fixed order: row height, column width, row selection, header move. The
// first three return, so an armed edge cannot also select rows or move a column.
void CellGrid::DragWithLeftButton(int shift, int x, int y) {
    if (ResizeRow_ != -1) {
        // ScanEdges set the anchor to the pointer's y less the row height. A 20 pixel row grabbed
        // at y 120 has anchor 100, so y 135 makes it 35 high. Heights at or below the scaled
        // minimum are ignored, not clamped.
        const int height = y - ResizeAnchorY_;
        if (height > ScaleToPixels(MinRowHeight_)) {
            RowAt(ResizeRow_).height = height;
            Repaint();
        }
        return;
    }
    if (ResizeCol_ != -1) {
        const int width = x - ResizeAnchorX_;
        if (width >= 5) {
            ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(ResizeCol_)])];
            column.pixelWidth = width;
            // pixelWidth stays in pixels, while width is kept in the grid's scale units: 80 pixels
            // at 15 twips each are stored as 1200 outside pixel mode.
            column.width = ScaleUnits_ == static_cast<int>(gfx::ScaleMode::Pixels) ? width : width * Surface.twipsPerPixelX();
            Repaint();
            Raise(events.ColumnSizeChanged, ColumnOrder[Slot(ResizeCol_)], column.moveControl);
            if (EditPending_) MoveEditor();
        }
        return;
    }
    if (PressedRow != -1) {
        const int inner = static_cast<int>(Surface.scaleHeight());
        if (y < 0 && DragSelect_) AutoScrollLoop(1);
        else if (y > inner && DragSelect_) AutoScrollLoop(2);
        else if (shift == 0 && DragSelect_ && MouseRow_ != -1) {
            if (AutoScrollDirection != 0) {
                AutoScrollDirection = 0;
                return;
            }
            DeselectAll();
            if (MultiSelect_ != 0) SelectRowRange(true, PressedRow, MouseRow_);
            else RowAt(MouseRow_).flags |= row_flag::Selected;
            if (SetCurrentCell(MouseRow_, MouseColPos, false, true)) {
                Raise(events.SelectionChanged);
                Repaint();
            }
        }
        return;
    }
    if ((!AllowColumnSwap_ && !AllowColumnDrag_) || EditPending_) return;
    LayoutColumns(false);
    // The press merely marks the header; it becomes a moving column with the first drag, which is
    // how mouseUpDefault tells a move from a sort click.
    if (PressedHeader_ != -1 && MovingColPos == -1) MovingColPos = PressedHeader_;
    if (MovingColPos != -1) {
        ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(MovingColPos)])];
        // Measured from the press and not from the last move: pressed at 200 and now at 230 adds
        // 30 pixels to the left edge.
        column.left += x - PressX_;
        DrawHeaderCell(MovingColPos, 3, true, false);
    }
    face_->ShowFace();
}

// Arms the edge under the pointer for a later drag and picks the matching pointer shape. With no
// row under the pointer the column edges are tried, otherwise the row edges.
void CellGrid::ScanEdges(int x, int y) {
    ui::ControlPointer wanted = ui::ControlPointer::Default;
    EdgeScan_ = true;
    if (MouseRow_ == -1 && AllowColumnResizing_) {
        ResizeCol_ = -1;
        int edge = RowNumberWidth;
        const int first = GetScrollValue(0);
        for (int p = 0; p < Cols(); ++p) {
            // Walks the columns as they are painted: with FreezeAtCol_ 1 and scroll position 4,
            // positions 0, 1, 4, 5 and on add their widths, while 2 and 3 are out of sight.
            if (FreezeAtCol_ < p && p < first) continue;
            const ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(p)])];
            if (!column.visible) continue;
            edge += column.pixelWidth;
            // The bounds are exclusive: an edge at 100 is armed from 97 to 103.
            if (edge - kEdge < x && x < edge + kEdge) {
                ResizeCol_ = p;
                ResizeAnchorX_ = x - column.pixelWidth;
                wanted = ui::ControlPointer::SizeWE;
                break;
            }
        }
    } else if (MouseRow_ != -1 && AllowRowResizing_) {
        ResizeRow_ = -1;
        int edge = HeaderHeight;
        for (int r = GetScrollValue(1); r <= LastRow; ++r) {
            if (!RowAt(r).visible) continue;
            edge += RowAt(r).height;
            if (edge - kEdge < y && y < edge + kEdge) {
                // Eight pixels up lies above the edge from anywhere in the band, so the row whose
                // lower edge this is gets chosen even when the pointer is just past it; r serves
                // when that test hits nothing.
                ResizeRow_ = HitTestRow(y - 8) != -1 ? HitTestRow(y - 8) : r;
                ResizeAnchorY_ = y - RowAt(ResizeRow_).height;
                wanted = ui::ControlPointer::SizeNS;
                break;
            }
            if (edge > y + kEdge) break;
        }
    }
    EdgeScan_ = false;
    if (pointer() != wanted) setPointer(wanted);
}

void CellGrid::mouseUpDefault(int button, int shift, double tx, double ty) {
    if (Cols() == 0) return;
    const int x = Px(tx), y = Px(ty);
    const int pos = HitTestColumn(x);
    const int row = HitTestRow(y);
    const int col = pos >= 0 && pos < Cols() ? ColumnOrder[Slot(pos)] : -1;
    if (button == ui::mouse::Left) {
        if (row != -1 && (RowAt(row).flags & row_flag::Locked)) {
            RowRefused = ColRefused = true;
            SelectedClearAll();
            if (col != -1) Raise(events.ColumnClick, col);
            return;
        }
        if (MovingColPos != -1 && AllowColumnSwap_) {
            if (pos != -1) {
                std::swap(ColumnOrder[Slot(MovingColPos)], ColumnOrder[Slot(pos)]);
                const int from = MovingColPos;
                MovingColPos = -1;
                Refresh();
                Raise(events.ColumnOrderChanged, pos, from);
            }
        } else if (MovingColPos != -1) {
            if (pos != -1 && pos != MovingColPos) {
                const int moved = ColumnOrder[Slot(MovingColPos)];
                // Removing first and then inserting at pos makes the column land at pos in either
                // direction. In order 0, 1, 2, 3, moving position 0 to 2 gives 1, 2, 0, 3, where
                // the swap above would give 2, 1, 0, 3.
                ColumnOrder.erase(ColumnOrder.begin() + MovingColPos);
                ColumnOrder.insert(ColumnOrder.begin() + pos, moved);
                const int from = MovingColPos;
                MovingColPos = -1;
                RowColSet(-1, PendingColPos >= 0 && PendingColPos < Cols() ? ColumnOrder[Slot(PendingColPos)] : -1);
                Refresh();
                Raise(events.ColumnOrderChanged, pos, from);
            }
        } else if (ResizeCol_ != -1 || ResizeRow_ != -1) {
            Refresh();
        } else if (row == -1) {
            if (PressedHeader_ != -1 && pos == PressedHeader_) {
                if (AllowColumnSort_) {
                    HeaderSort(pos, shift);
                    RowColSet(-1, ColumnOrder[Slot(pos)]);
                } else {
                    LayoutColumns(false);
                    face_->ShowFace();
                }
            }
            if (col != -1) Raise(events.ColumnClick, col);
        } else if (!PressInRows_) {
            LayoutColumns(false);
            face_->ShowFace();
        } else if (pos != -1) {
            PendingColPos = pos;
            const CellRecord& cell = CellAt(row, col);
            const bool image = cell.formatIndex >= 0 && CellFormatTable.at(cell.formatIndex).image > 0 &&
                               InsideCellPart(row, pos, x, y, 2);
            if (image) {
                Raise(events.CellImageClick, row, col);
            } else if ((cell.flags & cell_flag::WordWrap) && AllowWordWrap_ && ExpandRowImage_ > 0 &&
                       InsideCellPart(row, pos, x, y, 2)) {
                // The expand image folds a wrapped row to one line, or opens it to its text.
                const int oneLine = 2 * MinVerticalOffset_ + HeaderTextHeight + 2;
                RowHeight(Row_, RowAt(row).height != oneLine ? oneLine : -1);
            }
            Raise(events.ColumnClick, col);
        }
    }
    DragSelect_ = false;
    if (row != -1 && col != -1) {
        if (ColumnRecords[Slot(col)].dataType == data_type::Button) {
            Repaint();
            Raise(events.CellButtonClick, row, col);
        }
        if (IsHandPointer()) {
            const int focusCol = FocusColPos >= 0 && FocusColPos < Cols() ? ColumnOrder[Slot(FocusColPos)] : -1;
            // The event carries the modifier keys held at the press, not those at the release.
            Raise(events.CellHandClick, row, focusCol, PressShift_);
        }
    } else if (!PressInRows_) {
        Repaint();
    }
    // Cleared here at the end, since the branches above still read them to tell which action is
    // finishing.
    PressedHeader_ = MovingColPos = ResizeCol_ = -1;
    AutoScrollDirection = 0;
    if (!PressInRows_) {
        LayoutColumns(false);
        face_->ShowFace();
    }
    int b = button, s = shift;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    Raise(events.MouseUp, b, s, fx, fy);
    PressShift_ = shift;
}

void CellGrid::HeaderSort(int pos, int shift) {
    // The sort keeps column indexes between calls, the click names display
    // positions: the remembered columns are taken as the places they show at.
    if (PrimarySortCol != -1) PrimarySortCol = ColumnPosition(PrimarySortCol);
    if (SecondarySortCol != -1) SecondarySortCol = ColumnPosition(SecondarySortCol);
    auto state = [this](int p) -> int& { return ColumnRecords[Slot(ColumnOrder[Slot(p)])].sortState; };
    // Ctrl keeps the primary column with its present state and puts the clicked one second. A
    // column new to that place starts from state 0; a repeated click leaves its state for Sort to
    // go on from.
    if ((shift & ui::shift::Ctrl) && PrimarySortCol != -1) {
        if (SecondarySortCol != pos) state(pos) = 0;
        SecondarySortCol = pos;
        Sort(-1, state(PrimarySortCol), -1, -1);
        return;
    }
    if (pos != PrimarySortCol) {
        state(pos) = 0;
        SecondarySortCol = -1;
    }
    PrimarySortCol = pos;
    Sort(-1, -1, -1, SecondarySortCol != -1 ? state(SecondarySortCol) : -1);
}

bool CellGrid::MouseRowEditable() const {
    return MouseRow_ >= 0 && MouseRow_ <= LastRow && !(RowAt(MouseRow_).flags & row_flag::Locked);
}

void CellGrid::clickDefault() {
    // EditTrigger_ is a set of bits: 8 lets a click toggle editing and 16 a double click, so 24
    // allows both.
    if (MouseRowEditable() && (EditTrigger_ & 8)) ToggleEdit(false);
    if (!PressInRows_ || PressedRow == -1) return;
    Raise(events.Click);
    int s = PressShift_;
    Raise(events.CellClick, MouseRow_, MouseColPos, s);
}

void CellGrid::dblClickDefault() {
    if (MouseRowEditable() && (EditTrigger_ & 16)) {
        EditKey = ui::key::F2;
        ToggleEdit(false);
    }
    if (!PressInRows_) {
        if (pointer() == ui::ControlPointer::SizeWE && AllowColumnResizing_ && MouseColPos >= 0) ColWidthAutoSize(MouseCol());
        return;
    }
    Raise(events.DblClick);
}

// Takes the first file and ignores the rest. The drop passes BeforeEdit and AfterEdit as
// ToggleCheckCell does, but here the path as the AfterEdit handler leaves it is what gets stored.
void CellGrid::fileDropDefault(const std::vector<std::string>& files, int, int, double tx, double ty) {
    if (!AllowEdit_ || files.empty()) return;
    const int pos = HitTestColumn(Px(tx));
    const int row = HitTestRow(Px(ty));
    if (pos < 0 || pos >= Cols() || row == -1) return;
    const int col = ColumnOrder[Slot(pos)]; // the column shown there
    bool cancel = false;
    Raise(events.BeforeEdit, row, col, cancel);
    if (cancel) return;
    std::string path = files.front();
    Raise(events.AfterEdit, row, col, path, cancel);
    if (cancel) return;
    const int type = ColumnRecords[Slot(col)].dataType;
    if (type == data_type::Number || type == data_type::CheckBox) CellValue(row, col, path);
    else CellText(row, col, path);
}

} // namespace despatchly::grid
