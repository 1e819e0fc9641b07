/*
 * Works out the grid's sizes, saves and restores column order and widths, and turns coordinates
 * into rows and columns and back. CalculateMetrics supplies the header height that the row methods
 * start from and the default row height behind VisibleRowCount. ColWidth stores a width together
 * with its pixel value, and hit testing and layout add up those pixel values in display order.
 * Positions up to FreezeAtCol_ stay put, while later ones before the horizontal scroll value count
 * as scrolled out; HitTestColumn, CellHorizontalBounds and LayoutColumns must agree on this test.
 */
#include "grid/cell_grid.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/sys/settings_store.h"
#include "platform/ui/data_grid.h"

namespace despatchly::grid {

namespace {

constexpr std::string_view kMeasureText = "ABCDWXYZ";

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

sys::SettingsStore StoreOf(const CellGrid& grid) {
    return grid.SettingsFolder ? sys::SettingsStore(grid.ApplicationTitle, *grid.SettingsFolder)
                               : sys::SettingsStore(grid.ApplicationTitle);
}

// A saved width: a plain number of at least 0.
std::optional<double> SavedWidth(const std::string& text) {
    // strtod yields 0 for an empty text and the end test would pass, so a width that was never
    // saved would come out as 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Refuses trailing text as in "12px", as well as infinities, NaN and negative numbers.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

} // namespace

int CellGrid::ScaleToPixels(double width) const {
    // At 15 twips per pixel, a width of 1500 gives 100 pixels.
    return Round(ScaleUnits_ == static_cast<int>(gfx::ScaleMode::Pixels) ? width : width / Surface.twipsPerPixelX());
}

void CellGrid::CalculateMetrics() {
    CheckBoxSize = DefaultRowHeight >= 17 ? 16 : DefaultRowHeight - 4;
    DecorationWidth = RowCheckBoxes_ ? CheckBoxSize + 2 : 3;
    // Taken before the image width is added, so the offset covers just the check box or the bare
    // margin.
    RowImageOffset = DecorationWidth;
    ImageListPresent = ImageList_ != nullptr;
    if (ImageList_) {
        ImageHeight = ImageList_->ImageHeight;
        ImageWidth = ImageList_->ImageWidth;
        for (int s = 0; s <= LastRow; ++s)
            if (RowRecords[Slot(s)].image != 0) {
                // Added once as soon as one row has an image, which gives rows with and without
                // one the same indent.
                DecorationWidth += ImageWidth + 2;
                break;
            }
    }
    Surface.setFont(FontHeader_);
    HeaderTextHeight = Round(Surface.textHeight(kMeasureText));
    CaptionHeight = Caption_.empty() ? 0 : Round(HeaderTextHeight * 1.5);
    // ColumnHeaderHeight measures with the font now set and adds CaptionHeight, so it must run
    // after both and before the switch to Font_.
    HeaderHeight = ColumnHeaderHeight();
    Surface.setFont(Font_);
    // A minimum of 20 pixels, a header text of 13 and an offset of 1 give 20 + 2 + 2 = 24.
    DefaultRowHeight = std::max(ScaleToPixels(MinRowHeight_), HeaderTextHeight) + 2 * MinVerticalOffset_ + 2;
    TextFlags = DisplayEllipsis_ ? gfx::text_format::WordEllipsis : 0;
}

int CellGrid::ColumnHeaderHeight() {
    const int t = Round(Surface.textHeight(kMeasureText));
    if (!ColumnHeaders_) return CaptionHeight;
    // Each line counts for a third of its height here: with t at 13, two lines and no caption the
    // result is 22, against 39 for full lines.
    if (ColumnHeaderSmall_) return Round(t * ColumnHeaderLines_ / 3.0 + t + CaptionHeight);
    return t * ColumnHeaderLines_ + t + CaptionHeight;
}

void CellGrid::ColWidth(int vCol, double value) {
    ColumnRecord& column = ColumnRecords.at(Slot(vCol));
    column.width = value;
    column.pixelWidth = ScaleToPixels(value);
    Repaint();
}

void CellGrid::ColWidthAutoSize(int vCol) {
    if (vCol == -1) {
        for (int c = 0; c < Cols(); ++c) MeasureColumnWidth(c);
    } else {
        MeasureColumnWidth(vCol);
    }
    face_->UpdateScrollBars();
}

void CellGrid::MeasureColumnWidth(int vCol) {
    const ColumnRecord& column = ColumnRecords.at(Slot(vCol));
    if (column.dataType == data_type::CheckBox) {
        ColWidth(vCol, 480);
        return;
    }
    if (column.dataType == data_type::ProgressBar || column.dataType == data_type::Button || LastRow == -1) return;
    const gfx::Font remembered = Surface.font();
    double widest = 0;
    if (TotalsLineShow_ && column.dataType == data_type::Number)
        widest = Surface.textWidth(TotalsLineSettings[Slot(vCol)].caption +
                                   ui::formatValue(NumberToText(ColumnTotals[Slot(vCol)]), column.format));
    for (int s = 0; s <= LastRow; ++s) {
        const RowRecord& row = RowRecords[Slot(s)];
        // A row may hold fewer cells than there are columns.
        if (Slot(vCol) >= row.cells.size()) continue;
        const CellRecord& cell = row.cells[Slot(vCol)];
        const CellFormat& format = CellFormatTable.at(cell.formatIndex);
        // Starting from the remembered font for each cell keeps one cell's style from carrying
        // over to the next.
        gfx::Font font = remembered;
        font.bold = (cell.flags & cell_flag::Bold) != 0;
        font.italic = (cell.flags & cell_flag::Italic) != 0;
        font.underline = (cell.flags & cell_flag::Underline) != 0;
        font.name = format.fontName;
        Surface.setFont(font);
        double w = Surface.textWidth(ui::formatValue(cell.text, column.format));
        if (vCol != 0 && format.image != 0) w += ImageWidth;
        if (vCol == 0 && row.image != 0) w += ImageWidth;
        widest = std::max(widest, w);
    }
    Surface.setFont(remembered);
    const double t = Surface.twipsPerPixelX();
    // Adds t as padding and converts to twips: with t at 15 and a widest text of 80, 95 * 15 =
    // 1425, which is 95 pixels again in a twips scale.
    ColWidth(vCol, (t + widest) * t);
}

void CellGrid::ColForceFit() {
    SetPaintingOn(false);
    double total = 0;
    for (int c = 0; c < Cols(); ++c)
        if (ColumnRecords[Slot(c)].visible) total = Round(total + ColWidth(c));
    if (ShowRowNumbers_ && RowNumberWidth == 0) RowNumberWidth = 19;
    // Guards the division when no visible column has a width. Hidden columns do not count in the
    // total but are scaled as well: fitting 400 to 600 turns a width of 100 into 150.
    if (total != 0) {
        const double w = VisibleWidth();
        for (int c = 0; c < Cols(); ++c) ColWidth(c, ColWidth(c) * (w / total));
    }
    RefreshPending = true;
    SetPaintingOn(true);
    if (Redraw_) Refresh();
}

void CellGrid::ColOrderSave(std::string_view UniqueGridName) const {
    sys::SettingsStore store = StoreOf(*this);
    // Stores the last index, so five columns give 4; ColOrderLoad ignores an order saved for
    // another number of columns.
    store.save(UniqueGridName, "Count", std::to_string(Cols() - 1));
    for (std::size_t i = 0; i < ColumnOrder.size(); ++i)
        store.save(UniqueGridName, std::to_string(i), std::to_string(ColumnOrder[i]));
}

void CellGrid::ColOrderLoad(std::string_view UniqueGridName) {
    const sys::SettingsStore store = StoreOf(*this);
    if (Round(rVal(store.get(UniqueGridName, "Count"))) != Cols() - 1) return;
    // Taken only when it names every column once.
    std::vector<int> order(ColumnOrder.size());
    std::vector<bool> seen(ColumnOrder.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string key = std::to_string(i);
        // A missing entry defaults to its own position.
        const int column = Round(rVal(store.get(UniqueGridName, key, key)));
        if (column < 0 || Slot(column) >= order.size() || seen[Slot(column)]) return;
        seen[Slot(column)] = true;
        order[i] = column;
    }
    // Assigned after the whole list has passed, so a bad entry leaves the present order untouched.
    ColumnOrder = order;
    RefreshOrDefer();
    Raise(events.ColumnOrderChanged, 0, 0);
}

void CellGrid::ColOrderRestore() {
    if (Cols() < 2) return;
    for (std::size_t i = 0; i < ColumnOrder.size(); ++i) ColumnOrder[i] = static_cast<int>(i);
    RowColSet(-1, PendingColPos);
    RefreshOrDefer();
    Raise(events.ColumnOrderChanged, 0, 0);
}

void CellGrid::ColWidthsSave(std::string_view UniqueGridName) const {
    sys::SettingsStore store = StoreOf(*this);
    // Keys use the column index, not the display position, so the widths still fit after columns
    // are reordered.
    for (int c = 0; c < Cols(); ++c)
        store.save(UniqueGridName, "W" + std::to_string(c), NumberToText(static_cast<float>(ColWidth(c)), 7));
}

void CellGrid::ColWidthsLoad(std::string_view UniqueGridName) {
    const sys::SettingsStore store = StoreOf(*this);
    for (int c = 0; c < Cols(); ++c) {
        const std::string saved = store.get(UniqueGridName, "W" + std::to_string(c));
        // A missing or malformed entry keeps the present width.
        ColWidth(c, SavedWidth(saved).value_or(ColWidth(c)));
    }
}

void CellGrid::FreezeAtCol(int value) {
    FreezeAtCol_ = value;
    Notify("FreezeAtCol");
    // The first scrolling position comes right after the frozen ones: freezing at 1 holds
    // positions 0 and 1, so the scroll value must be at least 2.
    if (face_->GetScrollValue(0) < value + 1) face_->SetScrollValue(0, value + 1);
}

int CellGrid::HitTestColumn(int x) const {
    if (Cols() == 0) return 0;
    const int first = face_->GetScrollValue(0);
    int left = 0;
    for (int p = 0; p < Cols(); ++p) {
        if (FreezeAtCol_ < p && p < first) continue;
        const ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(p)])];
        if (!column.visible) continue;
        // left leaves out RowNumberWidth, and the first match wins, so the 4 pixels past a
        // column's right edge still belong to it. With RowNumberWidth 20 and widths 50 and 60, x =
        // 72 gives position 0 and x = 75 gives 1.
        if (x > left && x <= left + column.pixelWidth + RowNumberWidth + 4) return p;
        left += column.pixelWidth;
    }
    return -1;
}

int CellGrid::HitTestRow(int y) const {
    if (LastRow == -1) return -1;
    int top = HeaderHeight;
    if (top < 1) {
        top = 0;
    } else if (y <= top) {
        return -1;
    }
    int i = face_->GetScrollValue(1);
    while (true) {
        const RowRecord& row = RowAt(i);
        if (row.visible) top += row.height;
        // With a header of 20, rows of 18 and row 5 on top, y = 50 passes 38 and stops at 56,
        // which is row 6. A point below the last row ends the loop too and yields -1.
        if (y <= top || i >= LastRow) break;
        ++i;
    }
    return y <= top ? i : -1;
}

int CellGrid::PageUpTopRow(int fromRow) const {
    if (fromRow < 0) return fromRow;
    int bottom = HeaderHeight;
    for (int r = fromRow; r >= 0; --r) {
        const RowRecord& row = RowAt(r);
        if (!row.visible) continue;
        bottom += row.height;
        // Returns the first row going up that no longer fits: with a surface of 200, a header of
        // 20 and rows of 18, ten rows fit exactly, so from row 30 the result is 20.
        if (Surface.scaleHeight() < bottom) return r;
    }
    return -1;
}

int CellGrid::VisibleRowCount() const {
    if (DefaultRowHeight == 0) return 0; // before the first metrics
    const int border = BorderStyle_ == 1 ? 4 : 0;
    // Counts by the default height, not by the heights of the rows themselves: (200 - 20) / 18
    // gives 10.
    return Round((Surface.scaleHeight() - HeaderHeight - border) / DefaultRowHeight);
}

// Gives -1 for a row above vFirst. A row below the surface still gets its computed top, as the
// bottom edge is not checked.
int CellGrid::RowTop(int vRow, int vFirst) const {
    if (vFirst == -1) vFirst = face_->GetScrollValue(1);
    if (vRow < vFirst) return -1;
    int top = HeaderHeight;
    for (int r = vFirst; r < vRow; ++r)
        if (RowAt(r).visible) top += RowAt(r).height;
    return top;
}

void CellGrid::CellHorizontalBounds(int vPos, gfx::Rect& rect) const {
    const int first = face_->GetScrollValue(0);
    if (vPos < first && first > 0 && vPos > FreezeAtCol_) {
        // This value, one less than any column in view can have, marks a column scrolled out;
        // rect.right is left as the caller passed it.
        rect.left = RowNumberWidth - 1;
        return;
    }
    int left = RowNumberWidth;
    for (int p = 0; p < vPos; ++p) {
        if (p > FreezeAtCol_ && p < first) continue;
        const ColumnRecord& column = ColumnRecords.at(Slot(ColumnOrder.at(Slot(p))));
        if (column.visible) left += column.pixelWidth;
    }
    const int width = ColumnRecords.at(Slot(ColumnOrder.at(Slot(vPos)))).pixelWidth;
    // A DecorationWidth of 3 is the bare margin, so from 4 on there is a check box or image to
    // clear. With RowNumberWidth 20, decoration 18 and width 100, the cell runs from 38 to 120.
    if (vPos == 0 && DecorationWidth >= 4) {
        rect.left = RowNumberWidth + DecorationWidth;
        rect.right = RowNumberWidth + width;
    } else {
        rect.left = left;
        rect.right = left + width;
    }
}

int CellGrid::LayoutColumns(bool dragMode) {
    if (Cols() == 0) return 0;
    HotColPos = -1;
    if (ShowRowNumbers_) DrawHeaderCell(-1, 1, false, true);
    const int first = face_->GetScrollValue(0);
    int x = 0;
    for (int p = 0; p < Cols(); ++p) {
        if (p > FreezeAtCol_ && p < first) continue; // scrolled out: keeps its old left edge
        ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(p)])];
        if (!column.visible) continue;
        // Set before DrawHeaderCell is called for the column. The edge leaves out RowNumberWidth,
        // which is added just to the returned total.
        column.left = x;
        DrawHeaderCell(p, 1, dragMode, false);
        x += column.pixelWidth;
    }
    return RowNumberWidth + x;
}

} // namespace despatchly::grid
