// In-place editing: the editor laid over one cell, its key filter, and the
// commit that writes the text back through AfterEdit.
#include <algorithm>
#include <cmath>
#include <string>

#include "grid/cell_grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::grid {

namespace {

// True for an empty text as well as for one of spaces only; a tab counts as content.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

gfx::Color Rgb(ColorValue colour) { return static_cast<gfx::Color>(TranslateColor(colour)); }

} // namespace

void CellGrid::InitEditor() {
    txtEdit.setContainer(this);
    txtEdit.setBorder(false);
    txtEdit.setVisible(false);
    txtEdit.setTabStop(false);
    // The grid sees the editor's keys first.
    txtEdit.onKeyDown = [this](int& keyCode, int shift) {
        if (KeyDownHandled(keyCode, shift)) keyCode = 0;
    };
    txtEdit.onKeyPress = [this](int& keyAscii) {
        CharacterStage(keyAscii);
        // A key that CharacterStage has set to 0 is used up, so it reaches neither the input
        // filter nor the EditKeyPress event.
        if (keyAscii != 0) EditorKeyPress(keyAscii);
    };
    txtEdit.onKeyUp = [this](int& keyCode, int shift) { keyUpDefault(keyCode, shift); };
    txtEdit.onDblClick = [this] { dblClickDefault(); };
}

// Opens the editor on a cell. colPos is a position in display order, which ColumnOrder turns into
// the column index that records and events use. An edit still open is committed first, and if the
// host refuses that commit the old edit stays and no new one starts.
void CellGrid::BeginCellEdit(int row, int colPos) {
    if (EditPending_ && !UpdateCell(false)) return;
    if (!IsEditable() || !IsValidCell(row, colPos) || row > LastRow || colPos >= Cols()) return;
    const int col = ColumnOrder[Slot(colPos)];
    const ColumnRecord& column = ColumnRecords[Slot(col)];
    if (column.dataType == data_type::CheckBox) return;
    bool cancel = false;
    // Raised before any edit state changes, so a cancel leaves nothing to undo.
    Raise(events.BeforeEdit, row, col, cancel);
    if (cancel) return;
    EditColPos = colPos;
    EditRow = row;
    // MoveEditor works from EditRow and EditColPos, so both must be set before this call.
    MoveEditor();
    const CellRecord& cell = CellAt(row, col);
    gfx::Font font;
    // A negative formatIndex means the cell has no font name of its own. The size is the grid's in
    // either case.
    font.name = cell.formatIndex >= 0 ? CellFormatTable.at(cell.formatIndex).fontName : Font_.name;
    font.sizePoints = Font_.sizePoints;
    if (column.dataType != data_type::ProgressBar) {
        font.bold = (cell.flags & cell_flag::Bold) != 0;
        font.italic = (cell.flags & cell_flag::Italic) != 0;
        font.underline = (cell.flags & cell_flag::Underline) != 0;
    }
    if (ui::Control* bound = column.boundControl) {
        // The control joins the grid's own container while it edits. Its former container is
        // remembered only if it really moved, so that UpdateCell can hand it back.
        BoundControlMoved_ = bound->container() != container();
        BoundControlParent = BoundControlMoved_ ? bound->container() : nullptr;
        if (BoundControlMoved_) bound->setContainer(container());
        bound->setForeColor(Rgb(ForeColorEdit_));
        bound->setBackColor(Rgb(BackColorEdit_));
        bound->setFont(font);
        bound->setEnabled(true);
        bound->setVisible(true);
        bound->bringToFront();
        if (auto* combo = dynamic_cast<ui::ComboBox*>(bound)) combo->showDropDown(true);
        if (bound->canFocusNow()) bound->setFocus();
    } else {
        txtEdit.setAlignment(ui::TextAlignment::Left);
        txtEdit.setLetterCase(column.inputFilter == "<"   ? ui::LetterCase::Lower
                              : column.inputFilter == ">" ? ui::LetterCase::Upper
                                                          : ui::LetterCase::AsTyped);
        txtEdit.setForeColor(Rgb(ForeColorEdit_));
        txtEdit.setBackColor(Rgb(BackColorEdit_));
        txtEdit.setFont(font);
        const int horizontal = cell.alignment % 4; // 0, 4 and 8 left; 1, 5 and 9 centre
        txtEdit.setAlignment(horizontal == 0   ? ui::TextAlignment::Left
                             : horizontal == 1 ? ui::TextAlignment::Center
                                               : ui::TextAlignment::Right);
        txtEdit.setText(cell.text);
        // The whole text is selected, so the first character typed replaces it.
        txtEdit.setSelStart(0);
        txtEdit.setSelLength(static_cast<int>(cell.text.size()));
        txtEdit.setVisible(true);
        if (txtEdit.canFocusNow()) txtEdit.setFocus();
    }
    EditPending_ = true;
}

void CellGrid::MoveEditor() {
    if (EditRow < 0 || EditRow > LastRow || EditColPos < 0 || EditColPos >= Cols()) return;
    gfx::Rect bounds;
    CellHorizontalBounds(EditColPos, bounds);
    const int w = GridLineWidth_;
    const int left = static_cast<int>(bounds.left) + w, right = static_cast<int>(bounds.right);
    const int top = RowTop(EditRow, -1), height = RowAt(EditRow).height;
    constexpr int tpp = ui::kTwipsPerPixel;
    ui::Control* bound = ColumnRecords[Slot(ColumnOrder[Slot(EditColPos)])].boundControl;
    if (!bound) {
        // The editor starts one grid line inside the cell and so leaves the lines visible. With a
        // line width of 1, a cell from x 100 to 180 at y 40 and 20 high gives x 101, y 41, width
        // 79 and height 19, in pixels before the conversion to twips.
        txtEdit.move(left * tpp, (top + w) * tpp, (right - left) * tpp, (height - w) * tpp);
        return;
    }
    // On the host's form, over the cell, in the bound control's container.
    const int bits = ColumnRecords[Slot(ColumnOrder[Slot(EditColPos)])].moveControl;
    const bool combo = bound->kind() == ui::ControlKind::ComboBox;
    const int b = BorderStyle_ == 1 ? 2 : 0;
    // Starts from the control's present place and size; a measure whose bit is missing in
    // moveControl stays as it was.
    int x = bound->left(), y = bound->top(), cx = bound->width(), cy = bound->height();
    // The control is a sibling of the grid, not its child like txtEdit, so the grid's own position
    // is added.
    if (bits & move_control::Left) x = this->left() + (left + b) * tpp;
    if (bits & move_control::Top) y = this->top() + (top + (combo ? 0 : w) + b) * tpp;
    if (bits & move_control::Width) cx = (right - left) * tpp;
    if (bits & move_control::Height) cy = (height - (combo ? 2 * w : w)) * tpp;
    bound->move(x, y, cx, cy);
}

void CellGrid::EditorKeyPress(int& keyAscii) {
    if (EditColPos < 0 || EditColPos >= Cols()) return;
    const int col = ColumnOrder[Slot(EditColPos)];
    const std::string& filter = ColumnRecords[Slot(col)].inputFilter;
    // The filter lists the accepted characters: with "0123456789" a 7 passes and an "a" becomes 0.
    // Codes 8 and 46 pass under any filter, and "<" and ">" only choose the letter case. The range
    // test comes before the cast, because code 304 cut to one byte would otherwise pass as "0".
    if (!filter.empty() && filter != "<" && filter != ">" && keyAscii != 8 && keyAscii != 46 &&
        (keyAscii < 1 || keyAscii > 255 || filter.find(static_cast<char>(keyAscii)) == std::string::npos))
        keyAscii = 0;
    // Raised for rejected keys too, with code 0. The handler has the last word, since it may
    // change the code.
    Raise(events.EditKeyPress, col, keyAscii);
}

bool CellGrid::ToggleEdit(bool allowMove) {
    if (!IsEditable()) return false;
    if (EditPending_) UpdateCell(allowMove);
    else if (Row_ != -1 && FocusColPos != -1) BeginCellEdit(Row_, FocusColPos);
    // True means only that the grid is editable; the commit may have been cancelled, or no cell
    // may have had the focus.
    return true;
}

void CellGrid::ForceCellEdit(int lNewRow, int lNewCol, bool bBlankCell) {
    RowColSet(lNewRow, lNewCol);
    if (LastRow < 0) return;
    EditKey = 113;
    const bool allowed = AllowEdit_;
    // Written past the setter, so that this temporary permission is not announced and
    // FocusRectMode_ stays as it is.
    AllowEdit_ = true;
    BeginCellEdit(Row_, FocusColPos);
    AllowEdit_ = allowed;
    if (bBlankCell) txtEdit.setText("");
}

void CellGrid::HideEditor() {
    // The focus returns to the grid before the box disappears, so that it is not left on a hidden
    // control.
    if (txtEdit.hasFocus() && canFocusNow()) setFocus();
    txtEdit.setVisible(false);
}

void CellGrid::CancelEdit() {
    HideEditor();
    EditPending_ = false;
}

// Commits the open edit. It returns false only when AfterEdit cancels, and then the editor stays
// open with EditPending_ still set. With no edit open it returns true at once.
bool CellGrid::UpdateCell(bool bAllowMove) {
    if (!EditPending_) return true;
    const int col = ColumnOrder.at(Slot(EditColPos));
    ui::Control* bound = ColumnRecords.at(Slot(col)).boundControl;
    std::string value;
    // A bound control's content is not read here: AfterEdit is raised each time, value starts
    // empty, and what the handler puts there becomes the cell's text.
    bool changed = true;
    if (!bound) {
        // Spaces alone count as empty, so typing blanks into an empty cell is no change and raises
        // no AfterEdit.
        value = Blank(txtEdit.text()) ? std::string() : txtEdit.text();
        changed = value != CellAt(EditRow, col).text;
    }
    if (changed) {
        bool cancel = false;
        Raise(events.AfterEdit, EditRow, col, value, cancel);
        if (cancel) return false;
    }
    SetPaintingOn(false);
    if (bound) {
        if (BoundControlMoved_) bound->setContainer(BoundControlParent);
        if (bound->hasFocus() && canFocusNow()) setFocus();
        bound->setVisible(false);
    } else {
        HideEditor();
    }
    EditPending_ = false;
    if (changed) {
        // Tested again because the handler may have replaced the value.
        if (Blank(value)) value.clear();
        CellRecord& cell = CellAt(EditRow, col);
        // Must run while the cell still holds its old text: a total of 100 with a cell going from
        // 20 to 35 becomes 115.
        ColumnTotals.at(Slot(col)) += rVal(value) - rVal(cell.text);
        cell.text = value;
        FitRowHeight(EditRow);
        CellAt(EditRow, col).flags |= cell_flag::Changed;
        RefreshOrDefer();
    }
    if (bAllowMove) {
        if (EditMove_ == 1) FocusColPos = NextVisibleColumn(false);
        else if (EditMove_ == 2) Row_ = NextVisibleRow(1, 0);
        DeselectAll();
        // RowColSet gets a column index, so the focus position is translated first; a position
        // outside the columns is passed as -1.
        RowColSet(Row_, FocusColPos >= 0 && FocusColPos < Cols() ? ColumnOrder[Slot(FocusColPos)] : -1);
    }
    SetPaintingOn(true);
    PaintGrid(PaintingOn);
    return true;
}

// Sets the row's height from its tallest cell text, measured with CalcRect over all columns,
// hidden ones included. Without word wrap the row keeps its height.
void CellGrid::FitRowHeight(int row) {
    if (!AllowWordWrap_ || row < 0 || row > LastRow) return;
    RowRecord& record = RowAt(row);
    Surface.setFont(Font_); // the grid's own font, whatever a cell drew in last
    int m = 0;
    for (int c = 0; c < Cols(); ++c) {
        const CellRecord& cell = record.cells.at(Slot(c));
        const int width = ColumnRecords[Slot(c)].pixelWidth;
        gfx::Rect rect{0, 0, static_cast<double>(width), 0};
        int flags = gfx::text_format::CalcRect;
        // Wrapped text is measured five pixels narrower than its column and from y 2, so the
        // bottom read below includes those two pixels.
        if (cell.flags & cell_flag::WordWrap) rect = {0, 2, width - 5.0, 0}, flags |= gfx::text_format::WordBreak;
        else flags |= gfx::text_format::SingleLine;
        DrawGridText(cell.text, rect, flags);
        m = std::max(m, static_cast<int>(std::nearbyint(rect.bottom)));
    }
    // The text height is held between one line and MaxLineCount_ lines, where 0 sets no upper
    // limit. With a default height of 20 and an offset of 1, base is 16: a text of 10 gives a row
    // of 18, and a text of 50 with two lines allowed gives 32 + 2 = 34.
    const int base = DefaultRowHeight - 2 * MinVerticalOffset_ - 2;
    int h = m;
    if (m < base) h = base;
    else if (MaxLineCount_ > 0 && m > base * MaxLineCount_) h = base * MaxLineCount_;
    record.height = h + 2 * MinVerticalOffset_;
}

} // namespace despatchly::grid
