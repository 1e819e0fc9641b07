/*
 * Shows the rows of a shared RowSource as formatted text and keeps one current cell with at most
 * one open edit. Moves by mouse, key or property go through moveTo, which settles an open edit
 * before the position changes. Cell text is looked up on request: a column's dataField is matched
 * to a source column, and the value found there passes through formatValue. Edits travel the other
 * way through commitEdit, which asks onBeforeColUpdate, closes the buffer and then writes to the
 * source. Binding or refreshing the source drops an open edit without asking.
 */
#include "platform/ui/data_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/ui/date_format.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "platform/ui/text_box.h"

namespace despatchly::ui {
namespace {

// Date patterns contain letters, so one character outside this set is enough to send a format down
// the date path in formatValue.
bool isNumberFormat(const std::string& format) {
    return !format.empty() && format.find_first_not_of("0#,.") == std::string::npos;
}

std::string formatNumber(double value, const std::string& format) {
    const auto point = format.find('.');
    // Each character after the point counts as one decimal, '#' as much as '0': "0.00" and "0.##"
    // both give two.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    if (format.find(',') == std::string::npos) return text;
    const bool negative = text.starts_with('-');
    const auto digitsEnd = text.find('.') == std::string::npos ? text.size() : text.find('.');
    std::string grouped;
    const std::size_t first = negative ? 1 : 0;
    for (std::size_t i = first; i < digitsEnd; ++i) {
        // The distance to the end of the whole part places the commas. With "#,##0.00",
        // -1234567.891 becomes "-1234567.89", commas go in where 6 and 3 digits remain, and the
        // result is "-1,234,567.89". The i > first test stops a comma from leading the number.
        if (i > first && (digitsEnd - i) % 3 == 0) grouped += ',';
        grouped += text[i];
    }
    return (negative ? "-" : "") + grouped + text.substr(digitsEnd);
}

} // namespace

std::string formatValue(const std::string& value, const std::string& format) {
    if (format.empty() || value.empty()) return value;
    if (isNumberFormat(format)) {
        double number = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must use up the whole value. "12 kg", or an ISO date under a number format,
        // stops the read early and is shown as it came.
        if (ec != std::errc{} || ptr != value.data() + value.size()) return value;
        return formatNumber(number, format);
    }
    if (const auto date = parseIsoDateTime(value)) return formatDateTime(*date, format);
    return value;
}

DataGrid::DataGrid(Form& form, std::string name, int index) : Control(form, ControlKind::DataGrid, std::move(name), index) {}

void DataGrid::setRowSource(std::shared_ptr<RowSource> source) {
    // The edit belongs to a cell of the old source, so it is dropped before the source and columns
    // are replaced. No BeforeColUpdate fires.
    editing_.reset();
    source_ = std::move(source);
    columns_.clear();
    if (source_) {
        for (int c = 0; c < source_->columnCount(); ++c) {
            DataGridColumn column;
            column.caption = column.dataField = source_->columnName(c);
            columns_.push_back(std::move(column));
        }
    }
    row_ = rowCount() > 0 ? 0 : -1;
    col_ = 0;
    firstRow_ = 0;
    notify(Prop::Layout);
    notify(Prop::Cells);
}

void DataGrid::refresh() {
    editing_.reset();
    if (source_) source_->refresh();
    const int n = rowCount();
    // Keeps the row number, not the record: row 9 of a source that shrinks to 4 rows becomes row
    // 3. A grid that was empty goes from -1 to row 0 once rows appear.
    row_ = n == 0 ? -1 : std::clamp(row_, 0, n - 1);
    // The inner max keeps the upper bound from falling below 0 on an empty source, since
    // std::clamp needs ordered bounds.
    firstRow_ = std::clamp(firstRow_, 0, std::max(n - 1, 0));
    notify(Prop::Cells);
    notify(Prop::Current);
}

DataGridColumn& DataGrid::column(int i) {
    if (i < 0 || i >= columnCount()) throw invalidPropertyArrayIndex();
    return columns_[i];
}

const DataGridColumn& DataGrid::column(int i) const {
    if (i < 0 || i >= columnCount()) throw invalidPropertyArrayIndex();
    return columns_[i];
}

void DataGrid::setColumn(int i, DataGridColumn value) {
    column(i) = std::move(value);
    notify(Prop::Layout);
}

void DataGrid::setColumnCount(int n) {
    if (n < 0) throw invalidPropertyValue();
    columns_.resize(n);
    // With no columns left col_ rests at 0, so code that uses it as an index must check
    // columnCount first, as keyPressDefault does.
    col_ = std::clamp(col_, 0, std::max(n - 1, 0));
    notify(Prop::Layout);
}

// Maps a grid column to its index in the source, or -1 when there is no source or no name matches.
// If names differ only in letter case, the first one wins. The search runs on every call, so later
// changes to dataField take effect without rebinding.
int DataGrid::sourceColumn(int col) const {
    if (!source_) return -1;
    const auto wanted = asciiUpper(column(col).dataField);
    for (int c = 0; c < source_->columnCount(); ++c)
        if (asciiUpper(source_->columnName(c)) == wanted) return c;
    return -1;
}

std::string DataGrid::cellText(int row, int col) const {
    if (row < 0 || row >= rowCount()) throw UiError(error::NoCurrentRow, "Invalid row number");
    const int source = sourceColumn(col);
    // A column whose field is not in the source shows as blank and is not an error; a row out of
    // range has already thrown.
    if (source < 0) return {};
    const auto value = source_->value(row, source);
    return value ? formatValue(*value, column(col).format) : std::string{};
}

std::string DataGrid::columnText(int col) const { return cellText(row_, col); }

// One row height is taken off before dividing, and a partly visible row does not count: a height
// of 1200 with rows of 255 gives 945 / 255 = 3. The result can be 0, so callers that page by it
// raise it to at least 1.
int DataGrid::visibleRows() const { return std::max(0, (height() - rowHeight_) / rowHeight_); }

void DataGrid::scrollIntoView() {
    if (row_ < 0) return;
    const int page = std::max(1, visibleRows());
    if (row_ < firstRow_) firstRow_ = row_;
    else if (row_ >= firstRow_ + page) firstRow_ = row_ - page + 1;
}

void DataGrid::moveTo(int row, int col) {
    // The commit comes first because it reads row_ and col_ to find the cell to write. It also
    // runs when the target is the current cell, so clicking the cell being edited takes the edit.
    if (editing_) commitEdit();
    if (editing_) return; // BeforeColUpdate kept the cell
    if (rowCount() == 0 || columnCount() == 0) return;
    // Callers may pass positions off the grid, as the arrow keys do at the edges. The empty-grid
    // test above keeps these bounds in order.
    row = std::clamp(row, 0, rowCount() - 1);
    col = std::clamp(col, 0, columnCount() - 1);
    if (row == row_ && col == col_) return;
    row_ = row;
    col_ = col;
    scrollIntoView();
    notify(Prop::Current);
    fire(onRowColChange);
}

void DataGrid::setRow(int row) {
    // Unlike key moves, a row set from code is not clamped but refused. The move can still be held
    // back silently by a cancelled commit, so row() may be unchanged afterwards.
    if (row < 0 || row >= rowCount()) throw UiError(error::NoCurrentRow, "Invalid row number");
    moveTo(row, col_);
}

void DataGrid::setCol(int col) {
    if (col < 0 || col >= columnCount()) throw invalidPropertyArrayIndex();
    moveTo(row_, col);
}

const std::string& DataGrid::editText() const {
    // Gives the returned reference something to point at while no cell is being edited.
    static const std::string none;
    return editing_ ? editing_->text() : none;
}

void DataGrid::commitEdit() {
    if (!editing_) return;
    // The handler gets the old value as displayed, with the column's format applied, not the raw
    // source value.
    const std::string oldValue = cellText(row_, col_);
    bool cancel = false;
    form().fire(onBeforeColUpdate, col_, oldValue, cancel);
    if (cancel) return;
    const std::string value = editing_->text();
    // Closed before the source is written, so handlers that run from here on see the grid as not
    // editing, and moveTo can go ahead.
    editing_.reset();
    const int source = sourceColumn(col_);
    // AfterColUpdate fires only when the source accepts the value. Otherwise the typed text is
    // gone and the repaint shows what the source holds.
    if (source >= 0 && source_->setValue(row_, source, value)) {
        notify(Prop::Cells);
        form().fire(onAfterColUpdate, col_);
    } else {
        notify(Prop::Cells);
    }
}

void DataGrid::cancelEdit() {
    if (!editing_) return;
    editing_.reset();
    notify(Prop::Cells);
}

void DataGrid::userClickCell(int row, int col) {
    moveTo(row, col);
    // Fires even when moveTo stayed put, for example because a commit was cancelled.
    fire(onClick);
}

void DataGrid::userDblClickCell(int row, int col) {
    userClickCell(row, col);
    fire(onDblClick);
}

void DataGrid::userEditCell(int row, int col, const std::string& text) {
    moveTo(row, col);
    // moveTo may have clamped the position or refused to leave the old cell; without this check
    // the text would go into the wrong cell.
    if (row_ != row || col_ != col || column(col).locked) return;
    editing_.emplace();
    editing_->setText(text);
    commitEdit();
}

void DataGrid::keyDownDefault(int keyCode, int shift) {
    if (editing_) {
        bool changed = false;
        if (keyCode == key::Escape) return cancelEdit();
        // The edit buffer gets the key first. Keys it does not take fall through to the moves
        // below, which commit the edit on the way.
        if (editKeyDown(*editing_, keyCode, shift, false, changed)) {
            notify(Prop::Cells);
            return;
        }
    }
    const int page = std::max(1, visibleRows());
    switch (keyCode) {
    case key::Up: moveTo(row_ - 1, col_); break;
    case key::Down: moveTo(row_ + 1, col_); break;
    case key::Left: moveTo(row_, col_ - 1); break;
    case key::Right: moveTo(row_, col_ + 1); break;
    case key::PageUp: moveTo(row_ - page, col_); break;
    case key::PageDown: moveTo(row_ + page, col_); break;
    default: break;
    }
}

void DataGrid::keyPressDefault(int keyAscii) {
    if (keyAscii == ascii::Return) return commitEdit();
    if (keyAscii == ascii::Escape || row_ < 0 || columnCount() == 0 || column(col_).locked) return;
    if (!editing_) {
        // Control characters do not open an edit, but once one is open they are passed on to it.
        if (keyAscii < ascii::Space) return;
        // Starts from a fresh buffer that is not loaded with the cell's text, so typing replaces
        // the old value.
        editing_.emplace();
    }
    editKeyPress(form(), *editing_, keyAscii, 0, false, false, false);
    notify(Prop::Cells);
}

} // namespace despatchly::ui
