/*
 * Carries the grid's events to its host: the host fills the std::function slots, and the grid
 * calls them through Raise. A handler runs inside that call and answers through its reference
 * arguments, which the grid can read as soon as Raise returns. With an empty slot the arguments
 * keep the values the grid gave them, so a cancel that starts false lets the action go on.
 */
#pragma once

#include <functional>
#include <string>

namespace despatchly::grid {

// The events a CellGrid raises, in the order of its event list. Arguments a
// handler may change are passed by reference. A handler left empty is not
// called.
struct CellGridEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& keyCode, int& shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int& shift)> KeyUp;
    std::function<void(int& button, int& shift, float& x, float& y)> MouseDown;
    std::function<void(int& button, int& shift, float& x, float& y)> MouseMove;
    std::function<void(int& button, int& shift, float& x, float& y)> MouseUp;
    std::function<void(int row, int col)> CellButtonClick;
    std::function<void(int row, int col)> CellImageClick;
    std::function<void(int row, int col, int& shift)> CellHandClick;
    std::function<void(int row, int col, int& shift)> CellClick;
    std::function<void(int col)> ColumnClick;
    std::function<void(int col, int value)> ColumnSizeChanged;
    std::function<void(bool& ascending, int& col, std::string& value1, std::string& value2, bool& swap)> CustomSort;
    std::function<void(int first, int second)> ColumnOrderChanged;
    std::function<void(int row)> RowCheckChanged;
    std::function<void()> RowCountChanged;
    std::function<void()> MouseEnter;
    std::function<void()> MouseLeave;
    std::function<void()> RowColChanged;
    std::function<void()> Scroll;
    std::function<void()> SelectionChanged;
    std::function<void()> SortComplete;
    std::function<void()> ThemeChanged;
    // Comes after the column's input filter, so keyAscii is 0 for a key the filter rejected.
    std::function<void(int col, int& keyAscii)> EditKeyPress;
    std::function<void(int row, int col, bool& cancel)> BeforeEdit;
    // Raised while the editor is still open; cancel keeps it open. Otherwise newValue, as the
    // handler leaves it, is stored in the cell. An unchanged text in the grid's own editor raises
    // nothing.
    std::function<void(int row, int col, std::string& newValue, bool& cancel)> AfterEdit;
    std::function<void(int row, bool& cancel)> BeforeDelete;
    std::function<void()> AfterDelete;
    std::function<void(int row, bool& cancel)> BeforeInsert;
    std::function<void(int row)> AfterInsert;
    std::function<void(int lastPaintedRow)> RequestRowData;
};

// Calls a handler when the host set one.
template <typename Handler, typename... Args>
void Raise(const Handler& handler, Args&&... args) {
    // Forwarding passes the caller's variables on as references, so what a handler changes reaches
    // the code that raised the event.
    if (handler) handler(std::forward<Args>(args)...);
}

} // namespace despatchly::grid
