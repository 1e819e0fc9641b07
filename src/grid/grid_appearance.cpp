#include "grid/cell_grid.h"

namespace despatchly::grid {

// Setters of the looks the layout reads: store, tell the container, and
// recompute what depends on them.

void CellGrid::Font(const gfx::Font& value) {
    Font_ = value;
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
    DefaultRowHeight = 0;
    Notify("MinRowHeight");
    CalculateMetrics();
    RefreshOrDefer();
}

void CellGrid::MinVerticalOffset(int value) {
    MinVerticalOffset_ = value;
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
    BorderStyle_ = value;
    Notify("BorderStyle");
}

} // namespace despatchly::grid
