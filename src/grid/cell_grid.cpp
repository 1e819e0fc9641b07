/*
 * Builds, empties and addresses the grid's stores of columns, rows and shared cell formats.
 * Records sit in slots while RowOrder and ColumnOrder map display positions to them, so an
 * insertion shifts only the order lists. AddRow and RemoveRow keep column totals and format
 * references in step with the cells. LastRow, not the size of the stores, tells which rows exist,
 * as spare slots may follow it. While PaintingOn is false, RefreshOrDefer only marks the refresh
 * and the scroll bars as due.
 */
#include "grid/cell_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

namespace despatchly::grid {

namespace {

constexpr std::string_view kNumberFilter = "1234567890.-,";
constexpr std::string_view kDateFilter = "1234567890./-";

// Empty text yields no items, while a trailing tab yields a last empty one, so "a" and a tab give
// two. The views point into text and are valid only as long as it is.
std::vector<std::string_view> SplitAtTabs(std::string_view text) {
    std::vector<std::string_view> items;
    if (text.empty()) return items;
    std::size_t start = 0;
    for (std::size_t tab; (tab = text.find('\t', start)) != std::string_view::npos; start = tab + 1)
        items.push_back(text.substr(start, tab - start));
    items.push_back(text.substr(start));
    return items;
}

} // namespace

// The control's own window: its size, its scroll bars, rows keep their
// heights, and a painted face is shown at the next repaint.
class CellGrid::WindowFace final : public GridFace {
public:
    explicit WindowFace(CellGrid& grid) : grid_(grid) {}
    void UpdateScrollBars() override { grid_.UpdateScrollBars(); }
    void ShowFace() override { grid_.invalidate(); }
    int ScrollBarSize(int bar) override { return grid_.scrollBarThickness(bar); }
    void FitRowHeight(int row) override { grid_.FitRowHeight(row); }
    // Goes to the window's own value: the grid's SetScrollValue calls the face, so using it here
    // would recurse.
    void SetScrollValue(int bar, int value) override { grid_.SetBarValue(bar, value); }
    int GetScrollValue(int bar) override { return grid_.BarValue(bar); }

private:
    CellGrid& grid_;
};

CellGrid::CellGrid(ui::Form& form, std::string name, int index)
    : OwnerDrawnControl(form, std::move(name), index),
      txtEdit(form.add<ui::TextBox>(displayName() + ".txtEdit")),
      picToolTip(form.add<ui::PictureBox>(displayName() + ".picToolTip")), Surface(1, 1),
      ownFace_(std::make_unique<WindowFace>(*this)), face_(ownFace_.get()) {
    InitEditor();
    InitToolTip();
    Surface.setScaleMode(gfx::ScaleMode::Pixels);
    Surface.setFont(Font_);
    ApplicationTitle = form.app().title();
    // One blank slot each while LastRow is -1 and no column exists, the same state ClearAll
    // leaves.
    ColumnOrder.assign(1, 0);
    RowRecords.assign(1, RowRecord{});
    RowOrder.assign(1, 0);
    // As a newly placed grid: the colour set, then the row and header heights.
    ApplyThemeColor();
    CalculateMetrics();
    geometryListener_ = subscribe([this](ui::Prop prop) {
        if (prop != ui::Prop::Geometry) return;
        FitSurface();
        // Once the window is live the top row follows the focus row.
        if (ScrollWindow_ != 0 && LastRow >= 0) SetScrollValue(1, Row_ >= 0 ? Row_ : 0);
        Refresh();
    });
}

void CellGrid::AttachWindow() {
    AttachScrollBars(handle());
    SetFlatScrollStyle(1);
    SBLargeChange(0, 5);
    SBLargeChange(1, 5);
    SetScrollMin(1, 0);
    SetScrollMin(0, 0);
    SetHandPointer(false);
    if (!sc_Subclass(handle())) return;
    for (const int msg : {ui::wm::KillFocus, ui::wm::SetFocus, ui::wm::MouseWheel, ui::wm::MouseMove,
                          ui::wm::MouseLeave, ui::wm::MouseHover, ui::wm::HScroll, ui::wm::VScroll})
        sc_WatchMsg(handle(), msg, msg_timing::After);
    if (VisualStylesAvailable) sc_WatchMsg(handle(), ui::wm::ThemeChanged, msg_timing::After);
}

CellGrid::~CellGrid() {
    PaintInProgress = true; // nothing paints from here on
    Redraw_ = PaintingOn = false;
    // The listener holds this and refreshes the grid, so it must go before the members do.
    unsubscribe(geometryListener_);
    ReleaseScrollBars();
    sc_UnSubclassAll();
}

void CellGrid::paint(gfx::Surface& surface) {
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    const gfx::Picture face = Surface.picture();
    surface.paintPicture(face, 0, 0, face.width(), face.height());
}

// The result is in twips, with pixel figures scaled by tpp. At 15 twips a pixel, a width of 6000
// less the border (60), a 17-pixel bar (255) and one spare pixel (15), without row numbers, leaves
// 5670.
int CellGrid::VisibleWidth() {
    // While painting is off the bars may be out of date, as RefreshOrDefer only marks them, so
    // they are updated before their thickness is read.
    if (!PaintingOn) face_->UpdateScrollBars();
    const double tpp = Surface.twipsPerPixelX();
    const double border = BorderStyle_ == 1 ? 4 * tpp : 0;
    return static_cast<int>(std::nearbyint(width() - border - face_->ScrollBarSize(1) * tpp - tpp - RowNumberWidth * tpp));
}

int CellGrid::VisibleHeight() {
    if (!PaintingOn) face_->UpdateScrollBars();
    const double tpp = Surface.twipsPerPixelY();
    const double border = BorderStyle_ == 1 ? std::nearbyint(4 * tpp) : 0;
    return static_cast<int>(std::nearbyint(height() - border - face_->ScrollBarSize(0) * tpp));
}

void CellGrid::SetHandPointer(bool on) {
    if (on && !IsHandPointer()) setPointer(ui::ControlPointer::Hand);
    if (!on && pointer() != ui::ControlPointer::Default) setPointer(ui::ControlPointer::Default);
}

// The record is appended as number n; Index only places it on display, and any value outside 1 to
// n - 1 puts it last. Returns the display position, not the column index: with 3 columns and Index
// 1, the order 0,1,2 becomes 0,3,1,2 and the result is 1, while the record is number 3.
int CellGrid::AddColumn(std::string_view Caption, double Width, int Alignment, int DataType, std::string_view Format,
                        std::string_view InputFilter, int ImageAlignment, bool WordWrap, int Index, bool bVisible,
                        bool bLocked) {
    const int n = Cols();
    ColumnRecords.resize(n + 1);
    ColumnOrder.resize(n + 1);
    TotalsLineSettings.resize(n + 1);
    ColumnTotals.resize(n + 1);
    int result = n;
    if (Index > 0 && Index < n) {
        for (int i = n; i > Index; --i) ColumnOrder[i] = ColumnOrder[i - 1];
        ColumnOrder[Index] = n;
        result = Index;
    } else {
        ColumnOrder[n] = n;
    }
    ColumnRecord& column = ColumnRecords[n];
    column.caption = Caption;
    column.width = Width + 1;
    column.pixelWidth = ScaleToPixels(column.width);
    column.alignment = Alignment;
    column.imageAlignment = ImageAlignment;
    column.sortState = 0;
    column.dataType = DataType;
    column.format = Format;
    column.inputFilter = !InputFilter.empty()               ? InputFilter
                         : DataType == data_type::Number ? kNumberFilter
                         : DataType == data_type::Date   ? kDateFilter
                                                         : std::string_view();
    column.flags = WordWrap ? cell_flag::WordWrap : 0;
    column.visible = bVisible;
    column.locked = bLocked;
    if (LastRow == -1) {
        RefreshOrDefer();
        return result;
    }
    // Holds painting off while the per-cell setters run; SetPaintingOn(true) then goes back to
    // what Redraw_ allows.
    SetPaintingOn(false);
    for (int s = 0; s <= LastRow; ++s) {
        CellRecord cell;
        cell.alignment = Alignment; // the column's word wrap is not given to existing rows
        RowRecords[Slot(s)].cells.push_back(cell);
    }
    FormatNewCells(n);
    SetPaintingOn(true);
    RefreshOrDefer();
    return result;
}

void CellGrid::FormatNewCells(int column) {
    for (int r = 0; r <= LastRow; ++r) CellBackColor(r, column, BackColor_);
    for (int r = 0; r <= LastRow; ++r) CellForeColor(r, column, ForeColor_);
    for (int r = 0; r <= LastRow; ++r) CellFontName(r, column, Font_.name);
}

// Adds spare slots so that not every new row resizes the stores. With an increment of 10, one slot
// and LastRow 1, it grows to 12 slots, enough up to LastRow 11. The records may move, so AddRow
// takes its reference afterwards.
void CellGrid::GrowRows() {
    if (static_cast<int>(RowRecords.size()) - 1 >= LastRow) return;
    const std::size_t size = Slot(LastRow + CacheIncrement_ + 1);
    RowRecords.resize(size);
    RowOrder.resize(size);
}

// Trims only when more than CacheIncrement_ slots are spare: with 12 slots and an increment of 10,
// LastRow 1 keeps them all and LastRow 0 cuts them to 1.
void CellGrid::ShrinkRows() {
    if (LastRow + CacheIncrement_ >= static_cast<int>(RowRecords.size()) - 1) return;
    RowRecords.resize(Slot(LastRow + 1));
    RowOrder.resize(Slot(LastRow + 1));
}

int CellGrid::AddRow(std::string_view vstrItem, int vRow, bool vbRowChecked, bool vbMarkAsNew, bool vbRowLocked,
                     bool vbRowVisible, std::int32_t vRowData) {
    if (Cols() == 0) AddColumn("", VisibleWidth());
    const int c = Cols() - 1;
    // Raised first, because ApplyCellFormat does nothing while LastRow is -1 and GrowRows sizes
    // the stores from it.
    const int n = ++LastRow;
    GrowRows();
    int displayRow = n;
    if (vRow < 0 || vRow >= n) {
        RowOrder[Slot(n)] = n;
    } else {
        // Works down from the end so that no entry is overwritten before it is moved.
        for (int i = n; i > vRow; --i) RowOrder[Slot(i)] = RowOrder[Slot(i - 1)];
        RowOrder[Slot(vRow)] = n;
        displayRow = vRow;
    }
    RowRecord& row = RowRecords[Slot(n)];
    row = RowRecord{};
    row.height = DefaultRowHeight;
    row.cells.assign(Slot(c + 1), CellRecord{});
    const std::vector<std::string_view> items = SplitAtTabs(vstrItem);
    for (int j = 0; j <= c; ++j) {
        CellRecord& cell = row.cells[Slot(j)];
        cell.alignment = ColumnRecords[Slot(j)].alignment;
        // -1 means no entry yet, so the first call below starts from the grid's defaults and takes
        // one reference; the next two ask for the same look and leave the count alone.
        cell.formatIndex = -1;
        cell.flags = ColumnRecords[Slot(j)].flags;
        ApplyCellFormat(n, j, FormatKind::BackColor, BackColor_);
        ApplyCellFormat(n, j, FormatKind::ForeColor, ForeColor_);
        ApplyCellFormat(n, j, FormatKind::FontName, Font_.name);
        // Items beyond the last column are ignored; cells without an item stay blank and add
        // nothing to the totals.
        if (Slot(j) < items.size()) {
            const double value = rVal(items[Slot(j)]);
            cell.text = items[Slot(j)];
            if (ColumnRecords[Slot(j)].dataType == data_type::CheckBox)
                cell.flags = SetFlag(cell.flags, cell_flag::Checked, value != 0);
            ColumnTotals[Slot(j)] += value;
        }
    }
    row.rowData = vRowData;
    if (vbRowChecked) row.flags |= row_flag::Checked;
    if (vbRowLocked) row.flags |= row_flag::Locked;
    if (vbMarkAsNew) row.flags |= row_flag::New;
    row.visible = vbRowVisible;
    if (AllowWordWrap_) face_->FitRowHeight(displayRow);
    RefreshOrDefer();
    Raise(events.RowCountChanged);
    return displayRow;
}

void CellGrid::RemoveRow(int vRow) {
    if (LastRow == -1) return;
    if (vRow == -1) vRow = Row_;
    if (vRow == -1) return;
    if (vRow < 0 || vRow > LastRow) throw std::out_of_range("Subscript out of range");
    const int s = RowOrder[Slot(vRow)];
    const int removedFlags = RowRecords[Slot(s)].flags;
    // Takes back one format reference a cell and the number its text reads as. This must precede
    // the shift below, which overwrites the record without touching the counts.
    for (std::size_t i = 0; i < RowRecords[Slot(s)].cells.size(); ++i) {
        const CellRecord& cell = RowRecords[Slot(s)].cells[i];
        if (cell.formatIndex >= 0) CellFormatTable.release(cell.formatIndex);
        ColumnTotals[i] -= rVal(cell.text);
    }
    for (int i = s; i < LastRow; ++i) RowRecords[Slot(i)] = RowRecords[Slot(i + 1)];
    RowRecords[Slot(LastRow)] = RowRecord{};
    for (int i = vRow; i < LastRow; ++i) RowOrder[Slot(i)] = RowOrder[Slot(i + 1)];
    // Slots above s moved down by one, so the order follows. Removing display row 2 from 0,3,1,2
    // frees slot 1, leaves 0,3,2 and renumbers that to 0,2,1.
    for (int i = 0; i < LastRow; ++i)
        if (RowOrder[Slot(i)] > s) --RowOrder[Slot(i)];
    --LastRow;
    if (LastRow < 0) {
        Clear();
    } else {
        ShrinkRows();
        // In single selection the row that moves up, or the new last row, inherits the selection;
        // in multiple selection it just shrinks and the host is told.
        if (removedFlags & row_flag::Selected) {
            if (MultiSelect_ != 0)
                Raise(events.SelectionChanged);
            else
                RowAt(std::min(vRow, LastRow)).flags |= row_flag::Selected;
        }
        if (vRow > LastRow && Row_ > LastRow) SetCurrentCell(Row_ - 1, FocusColPos, false, true);
    }
    SetPaintingOn(true);
    RefreshOrDefer();
    Raise(events.RowCountChanged);
}

void CellGrid::DeleteSelected() {
    if (MultiSelect_ == 0) {
        RemoveItem(-1);
        return;
    }
    if (LastRow == -1) return;
    SetPaintingOn(false);
    // r stays put after a removal, since the next row moves into its place; LastRow is read anew
    // on each pass because it falls as rows go.
    for (int r = 0; r != LastRow + 1;) {
        if (RowSelected(r))
            RemoveItem(r);
        else
            ++r;
    }
    RowColSet(0, -1);
    SetPaintingOn(true);
    PaintGrid(PaintingOn);
}

// Keeps the columns. Redraw_ is left off, so rows added next only mark a refresh as due until
// Redraw is turned on again.
void CellGrid::Clear() {
    RowRecords.assign(1, RowRecord{});
    RowOrder.assign(1, 0);
    // The rows went without releasing their entries one by one, so the counts restart with the
    // table.
    CellFormatTable.reset();
    ColumnTotals.assign(ColumnOrder.size(), 0);
    LastRow = -1;
    Row_ = -1;
    FocusColPos = -1;
    Redraw_ = false;
    PaintingOn = false;
    CellsChanged_ = false;
    PrimarySortCol = SecondarySortCol = -1;
    // Filled again, the grid shows its first row and column.
    for (int bar : {0, 1}) setScrollValue(bar, GetScrollMin(bar));
    // An open edit is dropped without UpdateCell, as its cell is gone.
    if (EditPending_) {
        EditPending_ = false;
        HideEditor();
    }
    picToolTip.setVisible(false);
    // Passes true outright because PaintingOn has just been cleared.
    PaintGrid(true);
}

void CellGrid::ClearAll() {
    ColumnRecords.clear();
    // Cut back before Clear, which sizes ColumnTotals from ColumnOrder.
    ColumnOrder.assign(1, 0);
    TotalsLineSettings.clear();
    Clear();
}

int CellGrid::CheckedCount() const {
    int count = 0;
    for (int s = 0; s <= LastRow; ++s)
        if (RowRecords[Slot(s)].flags & row_flag::Checked) ++count;
    return count;
}

void CellGrid::CacheIncrement(int value) {
    CacheIncrement_ = value < 0 ? 10 : value;
    Notify("CacheIncrement");
}

// Resolves the reference in place. A row past the end becomes the last one, so with 5 rows row 9
// turns into 4, but a column past the end gives false. A negative column goes through ColumnOrder
// because FocusColPos is a display position.
bool CellGrid::FixRef(int& vRow, int& vCol) const {
    if (LastRow == -1) return false;
    if (vRow < 0) vRow = Row_ == -1 ? 0 : Row_;
    if (vRow > LastRow) vRow = LastRow;
    if (vCol >= 0) return vCol < Cols();
    vCol = FocusColPos == -1 ? 0 : ColumnOrder.at(Slot(FocusColPos));
    return true;
}

// s is a slot, not a display row. value must hold the type that kind reads, such as a bool for
// HandPointer, or std::get throws.
void CellGrid::ApplyCellFormat(int s, int j, FormatKind kind,
                               const std::variant<ColorValue, std::string, bool, int>& value) {
    if (LastRow == -1) return;
    CellRecord& cell = RowRecords.at(Slot(s)).cells.at(Slot(j));
    CellFormat wanted;
    if (cell.formatIndex == -1) {
        wanted.backColor = BackColor_;
        wanted.foreColor = ForeColor_;
        wanted.fontName = Font_.name;
    } else {
        // A copy, because other cells may share the entry and share may reallocate the table.
        wanted = CellFormatTable.at(cell.formatIndex);
    }
    switch (kind) {
    case FormatKind::BackColor: wanted.backColor = std::get<ColorValue>(value); break;
    case FormatKind::ForeColor: wanted.foreColor = std::get<ColorValue>(value); break;
    case FormatKind::Image: wanted.image = std::get<int>(value); break;
    case FormatKind::FontName: wanted.fontName = std::get<std::string>(value); break;
    case FormatKind::HandPointer: wanted.handPointer = std::get<bool>(value); break;
    }
    cell.formatIndex = CellFormatTable.share(cell.formatIndex, wanted);
}

void CellGrid::MarkCellChanged(int vRow, int vCol, bool changed) {
    CellRecord& cell = CellAt(vRow, vCol);
    cell.flags = SetFlag(cell.flags, cell_flag::Changed, changed);
    CellsChanged_ = true;
    RowAt(vRow).flags |= row_flag::Changed;
}

// Resuming goes only as far as Redraw_, so a host that switched drawing off is not overruled.
void CellGrid::SetPaintingOn(bool resume) { PaintingOn = resume ? Redraw_ : false; }

void CellGrid::RefreshOrDefer() {
    if (PaintingOn) {
        Refresh();
    } else {
        RefreshPending = true;
        ScrollBarsPending = true;
    }
}

// Searches ColumnOrder in reverse of its usual use, from column index to display position; a
// column not found there gives 0.
int CellGrid::ColumnPosition(int column) const {
    for (std::size_t p = 0; p < ColumnOrder.size(); ++p)
        if (ColumnOrder[p] == column) return static_cast<int>(p);
    return 0;
}

// Checked against LastRow because spare slots past it may exist, and at alone would accept them.
const RowRecord& CellGrid::RowAt(int displayRow) const {
    if (displayRow < 0 || displayRow > LastRow) throw std::out_of_range("Subscript out of range");
    return RowRecords.at(Slot(RowOrder.at(Slot(displayRow))));
}

RowRecord& CellGrid::RowAt(int displayRow) {
    return const_cast<RowRecord&>(static_cast<const CellGrid&>(*this).RowAt(displayRow));
}

const CellRecord& CellGrid::CellAt(int displayRow, int col) const {
    // Refused before Slot turns a negative column into a huge unsigned index; one past the row's
    // cells throws through at.
    if (col < 0) throw std::out_of_range("Subscript out of range");
    return RowAt(displayRow).cells.at(Slot(col));
}

CellRecord& CellGrid::CellAt(int displayRow, int col) {
    return const_cast<CellRecord&>(static_cast<const CellGrid&>(*this).CellAt(displayRow, col));
}

} // namespace despatchly::grid
