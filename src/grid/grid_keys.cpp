/*
 * Turns key downs, characters and key ups into focus moves, edits, inserts, deletes and searches.
 * KeyDownHandled lets KeyMap fill a KeyStroke while painting is off, then applies selection, focus
 * and repaint from it in one place. CharacterStage handles the character that follows a key down:
 * with bit 32 of EditTrigger_ it opens or closes the editor, and otherwise a letter or digit can
 * search the rows. TypeAheadSuppressed_ links the stages: it is set on key down, keeps the
 * character out of the search, and is cleared on key up.
 */
#include <algorithm>
#include <string>

#include "grid/cell_grid.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"

namespace despatchly::grid {

namespace {

constexpr int kTypeAheadMs = 1000;

bool AsciiAlphanumeric(int c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

// What one key down works on: the row and column the focus goes to at the
// end, whether the other rows lose their selection, and whether a repaint
// is due.
struct CellGrid::KeyStroke {
    // Starts as Row_; a value of -1 makes KeyDownHandled skip the selection step.
    int targetRow;
    int targetCol;
    bool clearOnMove = true;
    bool repaint = false;
};

void CellGrid::keyDownDefault(int keyCode, int shift) { KeyDownHandled(keyCode, shift); }

bool CellGrid::KeyDownHandled(int keyCode, int shift) {
    KeyStroke stroke{Row_, FocusColPos};
    picToolTip.setVisible(false);
    RowRefused = ColRefused = false;
    LastShift_ = shift;
    SetPaintingOn(false);
    const bool handled = KeyMap(keyCode, shift, stroke);
    SetPaintingOn(true);
    if (handled) {
        // Paging moves the view and leaves focus and selection where they are, so just the repaint
        // is carried out.
        if (EditKey == ui::key::PageUp || EditKey == ui::key::PageDown) {
            if (stroke.repaint) PaintGrid(PaintingOn);
        } else {
            if (stroke.targetRow != -1) {
                // Row_ still holds the old row here, as SetCurrentCell runs later. The clearing
                // has to come before the target is selected, or it would wipe the new flag as
                // well.
                if (stroke.clearOnMove && stroke.targetRow != Row_ && DeselectAll()) stroke.repaint = true;
                if (!(RowAt(stroke.targetRow).flags & row_flag::Selected)) {
                    RowAt(stroke.targetRow).flags |= row_flag::Selected;
                    stroke.repaint = true;
                    Raise(events.SelectionChanged);
                }
            }
            const bool moved = SetCurrentCell(stroke.targetRow, stroke.targetCol, true, true);
            if (moved || stroke.repaint) PaintGrid(PaintingOn);
        }
    }
    int code = keyCode, state = LastShift_;
    // The event comes after the grid has acted, whether or not the key was handled. It gets
    // copies, so what a handler writes to them does not change the result.
    Raise(events.KeyDown, code, state);
    return handled;
}

bool CellGrid::KeyMap(int keyCode, int shift, KeyStroke& stroke) {
    namespace key = ui::key;
    const bool withShift = (shift & ui::shift::Shift) != 0, withCtrl = (shift & ui::shift::Ctrl) != 0;
    const int col = FocusColPos >= 0 && FocusColPos < Cols() ? ColumnOrder[Slot(FocusColPos)] : -1;
    switch (keyCode) {
    case key::Return:
        EditKey = key::Return;
        stroke.clearOnMove = false;
        return (EditTrigger_ & 32) || ToggleEdit(false); // with typing, the character stage acts
    case key::Escape:
        EditKey = key::Escape;
        stroke.clearOnMove = false;
        // With bit 32, CharacterStage cancels on character 27. If the edit were already cancelled
        // here, that character would find none pending and go on to call ToggleEdit(false).
        if (!(EditTrigger_ & 32) && EditPending_) CancelEdit();
        return true;
    case key::F2:
        EditKey = key::F2;
        if (!(EditTrigger_ & 4)) return false;
        stroke.clearOnMove = false;
        return ToggleEdit(false);
    case key::Insert:
        EditKey = key::Insert;
        if (AllowInsert_ && !EditPending_) InsertKey(stroke);
        return true;
    case key::Delete:
        if (!AllowDelete_ || EditPending_) return false;
        if (Row_ != -1) DeleteKey(col, stroke);
        // After the last row is removed the target lies past the end: row 4 with LastRow down to 3
        // becomes -1.
        if (stroke.targetRow > LastRow) stroke.targetRow = -1;
        return true;
    case key::Space: return SpaceKey(col, stroke);
    case 'A':
        if (!withCtrl || !(MultiSelect_ & 2)) return false;
        stroke.clearOnMove = false;
        TypeAheadSuppressed_ = true;
        SelectRowRange(true, -1, -1);
        Raise(events.SelectionChanged);
        return true;
    case 'C':
    case 'V':
        if (withCtrl) TypeAheadSuppressed_ = true;
        return false;
    case key::Up:
    case key::Down: {
        EditKey = keyCode;
        if (withShift && (MultiSelect_ & 1)) stroke.clearOnMove = false;
        // When the pending cell cannot be updated the focus stays put and the key counts as
        // unhandled.
        if (!UpdateCell(false)) return false;
        if (LastRow < 0) return true;
        int target = keyCode == key::Up ? PrevVisibleRow(1, 0) : NextVisibleRow(1, 0);
        if (target < RowFirstVisible_ || target > RowLastVisible_) {
            // Without a vertical scroll bar the view is not moved, so a target outside the painted
            // rows is given up and the focus stays on Row_.
            if (IsScrollBarShown(1)) SetScrollValue(1, target);
            else target = Row_;
        }
        stroke.targetRow = target;
        return true;
    }
    case key::Left:
    case key::Right: {
        const bool left = keyCode == key::Left;
        if (EditPending_) {
            // The caret moves inside the text; at its end the edit commits.
            const int end = left ? 0 : static_cast<int>(txtEdit.text().size());
            // An edit begun with F2 leaves the arrows to the caret even at the ends of the text.
            if (EditKey == key::F2 || txtEdit.selStart() != end) return false;
            EditKey = keyCode;
            return ToggleEdit(false);
        }
        stroke.targetCol = left ? PrevVisibleColumn(false) : NextVisibleColumn(false);
        // Drops a PageUp or PageDown left by an earlier key, which would make KeyDownHandled skip
        // the move.
        EditKey = 0;
        return true;
    }
    case key::PageUp:
        EditKey = key::PageUp;
        if (Row_ != -1 && !EditPending_) {
            // PageUpTopRow gives -1 when the rows above do not overfill a page, and the view then
            // starts at row 0.
            SetScrollValue(1, std::max(PageUpTopRow(RowFirstVisible_), 0));
            stroke.repaint = true;
        }
        return true;
    case key::PageDown:
        EditKey = key::PageDown;
        if (Row_ < LastRow && !EditPending_) {
            // The last painted row becomes the top one, so that one row stays in sight across the
            // page.
            SetScrollValue(1, std::min(RowLastVisible_, LastRow));
            stroke.repaint = true;
        }
        return true;
    case key::Home:
    case key::End: return HomeEndKey(keyCode == key::Home, withShift, withCtrl, stroke);
    default: return false;
    }
}

void CellGrid::InsertKey(KeyStroke& stroke) {
    bool cancel = false;
    Raise(events.BeforeInsert, Row_, cancel);
    if (cancel) return;
    if (Row_ == -1) Row_ = 0;
    const int inserted = Row_;
    AddItem("", inserted, false, true, false, true, 0);
    ++Row_; // it follows the row that moved down
    // Row_ was advanced first so that RowColSet sees a move and clears the old selection. The -1
    // drops the column focus, which KeyDownHandled sets again from targetCol, taken before the
    // insert.
    RowColSet(inserted, -1);
    stroke.targetRow = inserted;
    Raise(events.AfterInsert, Row_);
    stroke.repaint = true;
}

void CellGrid::DeleteKey(int col, KeyStroke& stroke) {
    bool cancel = false;
    if (FocusRectMode_ == 2) {
        if (col < 0 || ColumnRecords[Slot(col)].dataType == data_type::CheckBox || ColumnRecords[Slot(col)].locked)
            return;
        // Both events share one flag, so a handler of either can stop the deletion.
        Raise(events.BeforeEdit, Row_, col, cancel);
        Raise(events.BeforeDelete, Row_, cancel);
        if (cancel) return;
        CellRecord& cell = CellAt(Row_, col);
        // Subtracted while the old text is still there: a total of 150 and a cell of "40" leave
        // 110.
        ColumnTotals[Slot(col)] -= rVal(cell.text);
        cell.text.clear();
        std::string empty;
        Raise(events.AfterEdit, Row_, col, empty, cancel); // what the handler does has no effect
        Raise(events.AfterDelete);
        stroke.repaint = true;
        return;
    }
    Raise(events.BeforeDelete, Row_, cancel);
    if (cancel) return;
    RemoveItem(Row_);
    Raise(events.AfterDelete);
    stroke.repaint = true;
}

// The uses of the key are tried in order: row check boxes, hand pointer, button, check box cell.
// The hand and button cases raise their event but report the key as unhandled, so KeyDownHandled
// leaves focus and selection alone.
bool CellGrid::SpaceKey(int col, KeyStroke& stroke) {
    if (RowCheckBoxes_) {
        if (Row_ == -1) return false;
        stroke.clearOnMove = false;
        TypeAheadSuppressed_ = true;
        RowAt(Row_).flags ^= row_flag::Checked;
        Raise(events.RowCheckChanged, Row_);
        stroke.repaint = true;
        return true;
    }
    if (IsHandPointer() && col != -1) {
        int shift = LastShift_;
        Raise(events.CellHandClick, MouseRow_, col, shift);
        return false;
    }
    if (col != -1 && ColumnRecords[Slot(col)].dataType == data_type::Button) {
        Raise(events.CellButtonClick, MouseRow_, col);
        return false;
    }
    if (Row_ == -1 || col == -1 || ColumnRecords[Slot(col)].dataType != data_type::CheckBox || !IsEditable())
        return false;
    stroke.repaint = true;
    bool cancel = false;
    Raise(events.BeforeEdit, Row_, col, cancel);
    if (cancel) return false;
    CellRecord& cell = CellAt(Row_, col);
    cell.flags ^= cell_flag::Checked;
    std::string text = (cell.flags & cell_flag::Checked) ? "True" : "False";
    cell.text = text;
    MarkCellChanged(Row_, col, true);
    Raise(events.AfterEdit, Row_, col, text, cancel); // after the toggle: neither argument acts
    PaintGrid(true);
    return true;
}

bool CellGrid::HomeEndKey(bool home, bool withShift, bool withCtrl, KeyStroke& stroke) {
    EditKey = home ? ui::key::Home : ui::key::End;
    if (!withShift && !withCtrl && EditPending_) return false; // the caret moves
    if (!UpdateCell(false)) return false;
    if (withShift) {
        if (MultiSelect_ != 0 && LastRow >= 0) {
            stroke.clearOnMove = false;
            // Cleared first so that the selection becomes one run from the current row: with Row_
            // 3 and LastRow 9, Home selects 0 to 3 and End selects 3 to 9.
            DeselectAll();
            if (home) SelectRowRange(true, 0, Row_ != -1 ? Row_ : LastRow);
            else SelectRowRange(true, Row_ != -1 ? Row_ : 0, LastRow);
            Raise(events.SelectionChanged);
        }
    }
    if (withShift || withCtrl) {
        if (LastRow >= 0) stroke.targetRow = home ? 0 : LastRow;
        SetScrollValue(1, home ? GetScrollMin(1) : GetScrollMax(1));
        return true;
    }
    // A search from the far side finds the outermost visible, unlocked column: forwards from
    // position 0 for Home, backwards from the last position for End.
    stroke.targetCol = home ? NextVisibleColumn(true) : PrevVisibleColumn(true);
    SetScrollValue(0, home ? GetScrollMin(0) : GetScrollMax(0));
    return true;
}

void CellGrid::keyPressDefault(int keyAscii) { CharacterStage(keyAscii); }

// Where this method sets keyAscii to 0 the character is used up, and it returns before KeyPress is
// raised.
void CellGrid::CharacterStage(int& keyAscii) {
    if (!KeyInput_) {
        keyAscii = 0;
        return;
    }
    if (EditTrigger_ & 32) {
        if (EditPending_ && keyAscii == 27) {
            CancelEdit();
            keyAscii = 0;
            return;
        }
        if (EditPending_ && keyAscii == 13) {
            // If the edit cannot be closed, the character goes on to the checks below.
            if (ToggleEdit(true)) {
                keyAscii = 0;
                return;
            }
        } else if (!EditPending_ && ToggleEdit(false) && EditPending_) {
            // The typed character replaces the cell's text.
            EditorKeyPress(keyAscii);
            if (keyAscii != 0 && keyAscii != 13 && keyAscii != 27) {
                txtEdit.setText(std::string(1, static_cast<char>(txtEdit.typedAs(keyAscii))));
                // The caret goes behind the character, so that the next one is added after it.
                txtEdit.setSelStart(1);
            }
        }
    }
    if ((keyAscii == 13 || keyAscii == 27) && (EditTrigger_ & 2)) {
        keyAscii = 0;
        return;
    }
    if (!TypeAheadSuppressed_ && !EditPending_ && AsciiAlphanumeric(keyAscii)) {
        const auto now = form().app().clock().elapsed();
        const char c = static_cast<char>(keyAscii);
        // The time limit runs from the previous key: "s" at 0 ms and "m" at 600 search for "sm",
        // while a key at 1700 starts a new text.
        if (now - TypeAheadTime_ < std::chrono::milliseconds(kTypeAheadMs)) TypeAheadText_ += c;
        else TypeAheadText_.assign(1, c);
        TypeAheadTime_ = now;
        // Mode 4 takes the first row not below the text that has the same first character, so in a
        // sorted column "sm" can land on "Snow" when no entry begins with it.
        const int found = FindItem(TypeAheadText_, SearchColumn_, 4, false, 0);
        if (found >= 0) {
            SetScrollValue(1, std::min(found, GetScrollMax(1)));
            SetCurrentCell(found, FocusColPos, true, true);
            PaintGrid(PaintingOn);
        }
    }
    Raise(events.KeyPress, keyAscii);
}

void CellGrid::keyUpDefault(int keyCode, int shift) {
    TypeAheadSuppressed_ = false;
    int code = keyCode, state = shift;
    Raise(events.KeyUp, code, state);
    LastShift_ = shift;
}

} // namespace despatchly::grid
