/*
 * Reads and writes the properties of a grid's cells, rows and columns, and of the grid itself.
 * Setters for cells and rows first pass their indices through FixRef and do nothing if it refuses
 * them, while several const cell getters and the column accessors index the records directly.
 * Alignment, flags, text and tag sit in the cell record, but colours, font name, hand pointer and
 * image are reached through a format index into the shared CellFormatTable. Writing text or a
 * value also adjusts the running total in ColumnTotals. Many setters finish by requesting a
 * repaint.
 */
#include "grid/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace despatchly::grid {

// The indices are taken by reference because FixRef may rewrite them. Callers go on to use the
// corrected vRow and vCol, for example to pick the column record, so they must call this before
// any other lookup.
CellRecord* CellGrid::ResolvedCell(int& vRow, int& vCol) {
    if (!FixRef(vRow, vCol)) return nullptr;
    return &CellAt(vRow, vCol);
}

RowRecord* CellGrid::ResolvedRow(int& vRow) {
    // FixRef needs a column variable to work on; this local one is thrown away, so only the
    // caller's row can change.
    int vCol = -1;
    if (!FixRef(vRow, vCol)) return nullptr;
    return &RowAt(vRow);
}

// An unresolved cell gives an empty string, the same result as a cell with no text.
std::string CellGrid::CellText(int vRow, int vCol) {
    const CellRecord* cell = ResolvedCell(vRow, vCol);
    return cell ? cell->text : std::string();
}

void CellGrid::CellText(int vRow, int vCol, std::string_view text) {
    CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell) return;
    const double value = rVal(text);
    if (ColumnRecords[Slot(vCol)].dataType == data_type::CheckBox)
        cell->flags = SetFlag(cell->flags, cell_flag::Checked, value != 0);
    // The total moves by the difference between new and old value, so this must run while
    // cell->text still holds the old text. Going from "5" to "8" adds 3.
    ColumnTotals[Slot(vCol)] += value - rVal(cell->text);
    cell->text = text;
    // Fitting comes after the new text is stored, so that the height is measured against it.
    if (AllowWordWrap_) face_->FitRowHeight(vRow);
    MarkCellChanged(vRow, vCol, true);
    Repaint();
}

// Outside checkbox columns the result is the numeric value of the text. In a checkbox column it is
// a Boolean, or an empty variant when the text can't be read as one.
CellVariant CellGrid::CellValue(int vRow, int vCol) {
    const CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell) return {};
    if (ColumnRecords[Slot(vCol)].dataType != data_type::CheckBox) return rVal(cell->text);
    if (cell->text.empty()) return false;
    std::string upper;
    // The cast to unsigned char is needed because std::toupper has undefined behaviour for
    // negative values other than EOF, which a plain char can hold for non-ASCII text.
    for (const char ch : cell->text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper == "TRUE") return true;
    if (upper == "FALSE") return false;
    // A number reads as a Boolean by whether it is 0.
    const double value = rVal(cell->text);
    if (value != 0) return true;
    // A zero value alone doesn't prove that the text was a number. "0" contains a digit and gives
    // false, while text with no digit falls through to the empty variant.
    if (cell->text.find_first_of("0123456789") != std::string::npos) return false;
    return {};
}

void CellGrid::CellValue(int vRow, int vCol, std::string_view value) {
    CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell) return;
    const double v = rVal(value);
    if (ColumnRecords[Slot(vCol)].dataType == data_type::CheckBox) {
        cell->text = NumberToText(v);
        cell->flags = SetFlag(cell->flags, cell_flag::Checked, v != 0);
    }
    ColumnTotals[Slot(vCol)] += v - rVal(cell->text);
    cell->text = NumberToText(v);
    if (AllowWordWrap_) face_->FitRowHeight(vRow);
    MarkCellChanged(vRow, vCol, true);
    Repaint();
}

bool CellGrid::CellChecked(int vRow, int vCol) {
    const CellRecord* cell = ResolvedCell(vRow, vCol);
    return cell && (cell->flags & cell_flag::Checked) != 0;
}

void CellGrid::CellChecked(int vRow, int vCol, bool value) {
    CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell) return;
    cell->flags = SetFlag(cell->flags, cell_flag::Checked, value);
    // In other column types only the flag changes and the text stays. In a checkbox column the
    // text is kept in step, since CellValue reads the state from the text, not from the flag.
    if (ColumnRecords[Slot(vCol)].dataType == data_type::CheckBox) {
        cell->text = value ? "True" : "False";
        if (AllowWordWrap_) face_->FitRowHeight(vRow);
    }
    MarkCellChanged(vRow, vCol, true);
    Repaint();
}

std::string CellGrid::CellTag(int vRow, int vCol) {
    const CellRecord* cell = ResolvedCell(vRow, vCol);
    return cell ? cell->tag : std::string();
}

void CellGrid::CellTag(int vRow, int vCol, std::string_view tag) {
    if (CellRecord* cell = ResolvedCell(vRow, vCol)) cell->tag = tag;
}

int CellGrid::CellAlignment(int vRow, int vCol) const { return CellAt(vRow, vCol).alignment; }

void CellGrid::CellAlignment(int vRow, int vCol, int value) {
    CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell) return;
    cell->alignment = value;
    Repaint();
}

// The format is looked up through at(), so a format index outside the table throws instead of
// reading stray memory.
ColorValue CellGrid::CellBackColor(int vRow, int vCol) const {
    return CellFormatTable.at(CellAt(vRow, vCol).formatIndex).backColor;
}

void CellGrid::CellBackColor(int vRow, int vCol, ColorValue value) {
    if (!FixRef(vRow, vCol)) return;
    // ApplyCellFormat is given the entry of RowOrder for this row position, not the position
    // itself. The column is passed as it is.
    ApplyCellFormat(RowOrder[Slot(vRow)], vCol, FormatKind::BackColor, value);
    Repaint();
}

ColorValue CellGrid::CellForeColor(int vRow, int vCol) const {
    return CellFormatTable.at(CellAt(vRow, vCol).formatIndex).foreColor;
}

void CellGrid::CellForeColor(int vRow, int vCol, ColorValue value) {
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(RowOrder[Slot(vRow)], vCol, FormatKind::ForeColor, value);
    Repaint();
}

std::string CellGrid::CellFontName(int vRow, int vCol) const {
    return CellFormatTable.at(CellAt(vRow, vCol).formatIndex).fontName;
}

void CellGrid::CellFontName(int vRow, int vCol, std::string_view value) {
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(RowOrder[Slot(vRow)], vCol, FormatKind::FontName, std::string(value));
    Repaint();
}

bool CellGrid::CellHandPointer(int vRow, int vCol) const {
    return CellFormatTable.at(CellAt(vRow, vCol).formatIndex).handPointer;
}

void CellGrid::CellHandPointer(int vRow, int vCol, bool value) {
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(RowOrder[Slot(vRow)], vCol, FormatKind::HandPointer, value);
    Repaint();
}

int CellGrid::CellImage(int vRow, int vCol) const { return CellFormatTable.at(CellAt(vRow, vCol).formatIndex).image; }

// A number passes through unchanged and needs no image list. A key can only be looked up when a
// list is set; without one the result is nullopt, and each caller picks its own fallback.
std::optional<int> CellGrid::ImageNumber(const ImageRef& value) const {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (!ImageList_) return std::nullopt;
    return ImageList_->indexOf(std::get<std::string>(value));
}

void CellGrid::CellImage(int vRow, int vCol, const ImageRef& value) {
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(RowOrder[Slot(vRow)], vCol, FormatKind::Image, ImageNumber(value).value_or(0));
    Repaint();
}

// With a mask of several bits, one matching bit is enough: flags 1 with mask 3 gives true.
bool CellGrid::CellFlag(int vRow, int vCol, int mask) const { return (CellAt(vRow, vCol).flags & mask) != 0; }

void CellGrid::CellFlag(int vRow, int vCol, int mask, bool on) {
    CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell) return;
    cell->flags = SetFlag(cell->flags, mask, on);
    Repaint();
}

int CellGrid::CellProgressValue(int vRow, int vCol) const {
    const CellRecord& cell = CellAt(vRow, vCol);
    return ColumnRecords.at(Slot(vCol)).dataType == data_type::ProgressBar ? cell.flags : 0;
}

// In progress bar columns the flags field holds the progress itself, from 0 to 100, in place of
// separate bits. Calling CellFlag on such a cell would therefore change its progress. An input of
// 130 is stored as 100.
void CellGrid::CellProgressValue(int vRow, int vCol, int value) {
    CellRecord* cell = ResolvedCell(vRow, vCol);
    if (!cell || ColumnRecords[Slot(vCol)].dataType != data_type::ProgressBar) return;
    cell->flags = std::clamp(value, 0, 100);
    Repaint();
}

// The cell keeps the pointer and not a copy, so the picture must outlive its use here. No repaint
// is requested.
void CellGrid::CellPicture(const gfx::Picture* vNewValue, int vRow, int vCol) {
    if (CellRecord* cell = ResolvedCell(vRow, vCol)) cell->picture = vNewValue;
}

const gfx::Picture* CellGrid::CellPictureGet(int vRow, int vCol) {
    const CellRecord* cell = ResolvedCell(vRow, vCol);
    return cell ? cell->picture : nullptr;
}

bool CellGrid::RowFlag(int vRow, int mask) {
    const RowRecord* row = ResolvedRow(vRow);
    return row && (row->flags & mask) != 0;
}

void CellGrid::RowFlag(int vRow, int mask, bool on) {
    RowRecord* row = ResolvedRow(vRow);
    if (!row) return;
    row->flags = SetFlag(row->flags, mask, on);
    Repaint();
}

// A row that can't be resolved counts as locked, and RowRefused locks every row whatever its own
// flag says.
bool CellGrid::RowLocked(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    return !row || RowRefused || (row->flags & row_flag::Locked) != 0;
}

std::int32_t CellGrid::RowData(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    return row ? row->rowData : 0;
}

void CellGrid::RowData(int vRow, std::int32_t value) {
    if (RowRecord* row = ResolvedRow(vRow)) row->rowData = value;
}

std::string CellGrid::RowTag(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    return row ? row->tag : std::string();
}

void CellGrid::RowTag(int vRow, std::string_view value) {
    if (RowRecord* row = ResolvedRow(vRow)) row->tag = value;
}

bool CellGrid::RowGroupHeader(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    return row && row->groupHeader;
}

void CellGrid::RowGroupHeader(int vRow, bool value) {
    if (RowRecord* row = ResolvedRow(vRow)) row->groupHeader = value;
}

double CellGrid::RowHeight(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    return row ? row->height : 0;
}

void CellGrid::RowHeight(int vRow, double value) {
    RowRecord* row = ResolvedRow(vRow);
    if (!row) return;
    // The value -1 asks for a height fitted to the content, which happens only with word wrap on;
    // otherwise the height stays as it was.
    if (value == -1) {
        if (AllowWordWrap_) face_->FitRowHeight(vRow);
    } else {
        // In the default rounding mode halves go to the even number, so 20.5 becomes 20 and 21.5
        // becomes 22.
        row->height = static_cast<int>(std::nearbyint(value));
    }
    face_->UpdateScrollBars();
    Repaint();
}

bool CellGrid::RowVisible(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    return row && row->visible;
}

void CellGrid::RowVisible(int vRow, bool value) {
    RowRecord* row = ResolvedRow(vRow);
    // Setting the state the row already has returns early, which spares the scroll bar update and
    // the repaint.
    if (!row || row->visible == value) return;
    row->visible = value;
    face_->UpdateScrollBars();
    Repaint();
}

std::variant<std::monostate, std::string, int> CellGrid::RowImage(int vRow) {
    const RowRecord* row = ResolvedRow(vRow);
    if (!row) return {};
    // A negative number marks an image that was set by key. A key found at 3 is stored as -3 and
    // read back as keyOf(3); with no image list the key comes back empty.
    if (row->image < 0) return ImageList_ ? ImageList_->keyOf(-row->image) : std::string();
    return row->image;
}

void CellGrid::RowImage(int vRow, const ImageRef& value) {
    RowRecord* row = ResolvedRow(vRow);
    if (!row) return;
    const std::optional<int> number = ImageNumber(value);
    if (!number) {
        row->image = 0;
        return;
    }
    row->image = std::holds_alternative<int>(value) ? *number : -*number;
    Repaint();
}

void CellGrid::RowBackColor(int vRow, ColorValue value) {
    // Besides rejecting a bad row, this call leaves the corrected index in vRow for the loop. The
    // colour is then written cell by cell, as rows have no colour of their own here.
    if (!ResolvedRow(vRow)) return;
    for (int c = 0; c < Cols(); ++c) CellBackColor(vRow, c, value);
    Repaint();
}

void CellGrid::RowForeColor(int vRow, ColorValue value) {
    if (!ResolvedRow(vRow)) return;
    for (int c = 0; c < Cols(); ++c) CellForeColor(vRow, c, value);
    Repaint();
}

void CellGrid::RowFontBold(int vRow, bool value) {
    if (!ResolvedRow(vRow)) return;
    for (int c = 0; c < Cols(); ++c) CellFontBold(vRow, c, value);
    Repaint();
}

void CellGrid::ColHeading(int vCol, std::string_view value) {
    // Column setters don't use FixRef: the index goes straight to at(), which throws
    // std::out_of_range for a column that doesn't exist.
    ColumnRecords.at(Slot(vCol)).caption = value;
    Repaint();
}

void CellGrid::ColAlignment(int vCol, int value) {
    ColumnRecords.at(Slot(vCol)).alignment = value;
    Repaint();
}

void CellGrid::ColImageAlignment(int vCol, int value) {
    ColumnRecords.at(Slot(vCol)).imageAlignment = value;
    Repaint();
}

void CellGrid::ColFormat(int vCol, std::string_view value) {
    ColumnRecords.at(Slot(vCol)).format = value;
    Repaint();
}

bool CellGrid::ColLocked(int vCol) const {
    // The test for -1 must come before the lookup, so that having no column reads as locked
    // instead of reaching at().
    if (vCol == -1 || ColRefused) return true;
    return ColumnRecords.at(Slot(vCol)).locked;
}

void CellGrid::ColLocked(int vCol, bool value) {
    ColumnRecords.at(Slot(vCol)).locked = value;
    Repaint();
}

void CellGrid::ColVisible(int vCol, bool value) {
    ColumnRecords.at(Slot(vCol)).visible = value;
    Repaint();
}

void CellGrid::ColWordWrap(int vCol, bool value) {
    int& flags = ColumnRecords.at(Slot(vCol)).flags;
    flags = SetFlag(flags, cell_flag::WordWrap, value);
}

void CellGrid::BindControl(int vCol, BoundControl* Ctrl, int MoveControl) {
    ColumnRecord& column = ColumnRecords.at(Slot(vCol));
    column.boundControl = Ctrl;
    column.moveControl = MoveControl;
}

// Gives 0 for a grid without columns and -1 when no column has the focus. Otherwise ColumnOrder
// turns the focused position into a column index: with the order 2, 0, 1, position 0 gives 2.
int CellGrid::Col() const {
    if (Cols() == 0) return 0;
    if (FocusColPos == -1) return -1;
    return ColumnOrder.at(Slot(FocusColPos));
}

void CellGrid::Col(int vCol) {
    RowColSet(-1, vCol);
    Repaint();
}

void CellGrid::CellProgressBarColor(ColorValue value) {
    CellProgressBarColor_ = value;
    Notify("ProgressBarColor");
    Repaint();
}

void CellGrid::RowCheckBoxes(bool value) {
    RowCheckBoxes_ = value;
    Notify("CheckBoxes");
    RefreshOrDefer();
}

void CellGrid::CenterRowImage(bool value) {
    CenterRowImage_ = value;
    Notify("CenterRowImage");
}

// Only the pointer is kept, so the list must stay alive while it is set. Keys are looked up in
// whichever list is current at the time of the call.
void CellGrid::ImageList(const grid::ImageList* value) {
    ImageList_ = value;
    RefreshOrDefer();
}

void CellGrid::ExpandRowImage(const ImageRef& value) {
    // A key that can't be looked up for want of a list leaves the previous image in place, whereas
    // CellImage falls back to 0.
    if (const std::optional<int> number = ImageNumber(value)) ExpandRowImage_ = *number;
    Repaint();
}

} // namespace despatchly::grid
