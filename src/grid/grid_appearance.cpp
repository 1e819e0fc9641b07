/*
 * Setters for the grid's look and for a few interaction switches. Most store the value, announce a
 * property key through Notify, and then redo what the value feeds: CalculateMetrics for sizes,
 * ApplyThemeColor for the palette, Repaint or RefreshOrDefer for the picture. Storing comes before
 * recalculating and drawing, so that both work from the new value. Changed covers the announcing
 * and redrawing half for a value that is already stored.
 */
#include "grid/cell_grid.h"

namespace despatchly::grid {

// Stores nothing itself, so the value has to be in place before the call. For ThemeAndRefresh the
// palette is applied first, so that the refresh already finds the new colours.
void CellGrid::Changed(std::string_view key, After after) {
    Notify(key);
    switch (after) {
    case After::Nothing: break;
    case After::Repaint: Repaint(); break;
    case After::Refresh: RefreshOrDefer(); break;
    case After::ThemeAndRefresh:
        ApplyThemeColor();
        RefreshOrDefer();
        break;
    }
}

// Setters of the looks the layout reads: store, tell the container, and
// recompute what depends on them.

void CellGrid::Font(const gfx::Font& value) {
    Font_ = value;
    // The surface keeps a font of its own, so it has to be told as well as the field.
    Surface.setFont(value);
    Notify("Font");
    CalculateMetrics();
    Repaint();
}

void CellGrid::FontHeader(const gfx::Font& value) {
    FontHeader_ = value;
    Notify("FontHeader");
    CalculateMetrics();
    Repaint();
}

void CellGrid::Caption(std::string_view value) {
    Caption_ = value;
    Notify("Caption");
    CalculateMetrics();
    RefreshOrDefer();
}

void CellGrid::ColumnHeaders(bool value) {
    ColumnHeaders_ = value;
    Notify("ShowColumnHeaders");
    CalculateMetrics();
    RefreshOrDefer();
}

void CellGrid::ColumnHeaderLines(int value) {
    // Zero and negative counts fall back to one line: -3 gives 1, 2 stays 2.
    if (value <= 0) {
        ColumnHeaderLines_ = 1;
    } else {
        ColumnHeaderLines_ = value;
        Notify("ColumnHeaderLines");
    }
    CalculateMetrics();
    RefreshOrDefer();
}

void CellGrid::MinRowHeight(int value) {
    MinRowHeight_ = value;
    // Cleared before the metrics are recalculated, which drops the height that belonged to the old
    // minimum. Clearing it afterwards would leave the refresh working with a default height of 0.
    DefaultRowHeight = 0;
    Notify("MinRowHeight");
    CalculateMetrics();
    RefreshOrDefer();
}

void CellGrid::MinVerticalOffset(int value) {
    MinVerticalOffset_ = value;
    // FitRowHeight takes twice this offset off DefaultRowHeight, so a default height from the old
    // offset must not survive the change.
    DefaultRowHeight = 0;
    Notify("MinVerticalOffset");
    CalculateMetrics();
    RefreshOrDefer();
}

void CellGrid::DisplayEllipsis(bool value) {
    DisplayEllipsis_ = value;
    Notify("DisplayEllipsis");
    RefreshOrDefer();
}

void CellGrid::ShowRowNumbers(bool value) {
    ShowRowNumbers_ = value;
    Notify("ShowRowNumbers");
    Repaint();
}

void CellGrid::BorderStyle(int value) {
    // MoveEditor reads this too: style 1 shifts a bound control by two pixels.
    BorderStyle_ = value;
    Notify("BorderStyle");
}

void CellGrid::BackColor(ColorValue value) {
    BackColor_ = value;
    Notify("BackColor");
    Repaint();
}

void CellGrid::ForeColor(ColorValue value) {
    ForeColor_ = value;
    Notify("ForeColor");
}

void CellGrid::BackColorBkg(ColorValue value) {
    BackColorBkg_ = value;
    Notify("BackColorBkg");
    RefreshOrDefer();
}

void CellGrid::BackColorSel(ColorValue value) {
    BackColorSel_ = value;
    Notify("BackColorSel");
    RefreshOrDefer();
}

void CellGrid::ForeColorSel(ColorValue value) {
    ForeColorSel_ = value;
    Notify("ForeColorSel");
    RefreshOrDefer();
}

void CellGrid::ForeColorHdr(ColorValue value) {
    ForeColorHdr_ = value;
    Notify("ForeColorHdr");
    Repaint(); // the caption and headers are part of every paint
}

void CellGrid::FocusRectColor(ColorValue value) {
    FocusRectColor_ = value;
    Notify("FocusRectColor");
}

void CellGrid::GridColor(ColorValue value) {
    GridColor_ = value;
    Notify("GridColor");
    Repaint();
}

void CellGrid::FocusRowHighlightStyle(int value) {
    FocusRowHighlightStyle_ = value;
    Notify("FocusRowHighlightStyle");
    ApplyThemeColor();
    RefreshOrDefer();
}

void CellGrid::CaptionAlignment(int value) {
    CaptionAlignment_ = value;
    Notify("CaptionAlignment");
    RefreshOrDefer();
}

void CellGrid::ThemeColor(int value) {
    // Setting the current theme again ends here, without notification or paint. The other setters
    // run through even for an unchanged value.
    if (value == ThemeColor_) return;
    ThemeColor_ = value;
    Notify("ThemeColor");
    ApplyThemeColor();
    Repaint();
}

void CellGrid::ThemeStyle(int value) {
    ThemeStyle_ = value;
    Notify("ThemeStyle");
    Repaint();
}

void CellGrid::ThemeCustomColorFrom(ColorValue value) {
    const std::int32_t translated = TranslateColor(value);
    Notify("ThemeColorFrom");
    // The colour is kept only while ThemeColor_ is 5, so that theme has to be chosen before its
    // custom colours are set.
    if (ThemeColor_ == 5) ThemeCustomColorFrom_ = translated;
    Refresh();
}

void CellGrid::ThemeCustomColorTo(ColorValue value) {
    const std::int32_t translated = TranslateColor(value);
    Notify("ThemeColorTo");
    if (ThemeColor_ == 5) ThemeCustomColorTo_ = translated;
    Refresh();
}

void CellGrid::AllowColumnSort(bool value) {
    AllowColumnSort_ = value;
    Notify("ColumnSort");
}

void CellGrid::AllowColumnSwap(bool value) {
    AllowColumnSwap_ = value;
    // Swapping and dragging exclude each other. The other field is written directly, so its own
    // key is not announced; turning one off leaves the other alone, so both can be off.
    if (value) AllowColumnDrag_ = false;
    Notify("ColumnSwap");
}

void CellGrid::AllowColumnDrag(bool value) {
    AllowColumnDrag_ = value;
    if (value) AllowColumnSwap_ = false;
    Notify("ColumnDrag");
}

void CellGrid::AllowColumnHover(bool value) {
    AllowColumnHover_ = value;
    Notify("HotHeaderTracking");
    if (!value && PaintingOn) {
        LayoutColumns(false);
        face_->ShowFace();
    }
}

void CellGrid::AllowEdit(bool value) {
    AllowEdit_ = value;
    Notify("Editable");
    // Mode 0 becomes 2 when editing is turned on, and any other mode is kept. Turning editing off
    // does not bring 0 back.
    if (value && FocusRectMode_ == 0) FocusRectMode_ = 2;
}

} // namespace despatchly::grid
