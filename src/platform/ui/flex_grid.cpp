/*
 * Keeps a table of cells in two parallel stores, rows_ for looks, height and merging and texts_
 * for the packed texts, which must always have the same number of rows. Public calls check their
 * cell or range first, change the state and then notify the control; the private cellText and
 * putText rely on that check. Changes by code only notify, while user actions go through
 * setCurrent or userScroll, which also scroll and fire events. Row texts are rebuilt in packing_,
 * a buffer shared by the writing methods, so its content does not outlast one write.
 */
#include "platform/ui/flex_grid.h"

#include <algorithm>

#include "platform/ui/error.h"
#include "platform/ui/keys.h"
#include "platform/ui/packed_texts.h"

namespace despatchly::ui {
namespace {
// In twips; columns added later by setCols start with it too.
constexpr int kDefaultColWidth = 960;
} // namespace

// The sizes match the defaults in the class: two rows and two columns, one of each fixed, with the
// current cell at 1, 1.
FlexGrid::FlexGrid(Form& form, std::string name, int index) : Control(form, ControlKind::FlexGrid, std::move(name), index) {
    rows_.resize(2);
    texts_.resize(2);
    colWidths_.assign(cols_, kDefaultColWidth);
    colAlign_.assign(cols_, CellAlign::General);
    mergeCols_.assign(cols_, false);
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols_) throw invalidPropertyArrayIndex();
}

std::string_view FlexGrid::cellText(int row, int col) const {
    return packed::at(texts_.row(static_cast<std::size_t>(row)), static_cast<std::size_t>(col));
}

// Rebuilds the whole row: the texts before the column, the new text, then the texts after it. A
// row may hold fewer texts than there are columns, so the gap is filled first. With 2 texts stored
// and a write to column 4, two empty texts go in for columns 2 and 3.
void FlexGrid::putText(int row, int col, std::string_view text) {
    const std::string_view texts = texts_.row(static_cast<std::size_t>(row));
    const auto column = static_cast<std::size_t>(col);
    std::size_t at = 0;
    const std::size_t before = packed::advance(texts, at, column);
    packing_.assign(texts.substr(0, at));
    packing_.append(column - before, '\0');  // the empty cells between
    packed::append(packing_, text);
    // Steps over the old text of this cell; when there was one, whatever follows it is kept.
    if (packed::advance(texts, at, 1) == 1) packing_.append(texts.substr(at));
    texts_.assign(static_cast<std::size_t>(row), packing_);
}

// Null means that no cell of the row was ever given a look, so callers fall back to their
// defaults.
const FlexGrid::Look* FlexGrid::look(int row, int col) const {
    checkCell(row, col);
    const Look* looks = rows_[row].looks.get();
    return looks ? &looks[col] : nullptr;
}

FlexGrid::Look& FlexGrid::writableLook(int row, int col) {
    checkCell(row, col);
    std::unique_ptr<Look[]>& looks = rows_[row].looks;
    // Made for all columns at once, because look() indexes the array by column without a check of
    // its length; setCols has to keep that length in step.
    if (!looks) looks = std::make_unique<Look[]>(static_cast<std::size_t>(cols_));
    return looks[col];
}

void FlexGrid::setRows(int n) {
    if (n < fixedRows_ || n < 0) throw invalidPropertyValue();
    // A grid filled as its rows are read grows by one row at a time.
    if (static_cast<std::size_t>(n) == rows_.size() + 1)
        rows_.emplace_back();
    else
        rows_.resize(n);
    texts_.resize(static_cast<std::size_t>(n));
    const int first = std::min(fixedRows_, n - 1);
    if (row_ >= n) row_ = std::max(first, n - 1);
    rowSel_ = std::min(rowSel_, n - 1);
    // The lower bound is capped at n - 1 so that it cannot pass the upper one, which std::clamp
    // requires. With one fixed row and n = 1 both bounds are 0.
    topRow_ = std::clamp(topRow_, std::min(fixedRows_, n - 1), std::max(n - 1, 0));
    notify(Prop::Cells);
}

void FlexGrid::setCols(int n) {
    if (n < fixedCols_ || n < 0) throw invalidPropertyValue();
    for (std::size_t r = 0; n < cols_ && r < texts_.size(); ++r) {
        // The texts of the columns dropped go.
        const std::string_view texts = texts_.row(r);
        std::size_t kept = 0;
        // The row has fewer than n texts, or exactly n, so there is nothing to cut off.
        if (packed::advance(texts, kept, static_cast<std::size_t>(n)) < static_cast<std::size_t>(n) ||
            kept == texts.size())
            continue;
        packing_.assign(texts.substr(0, kept));
        texts_.assign(r, packing_);
    }
    // Has to run while cols_ still holds the old count, which tells how many looks can be moved
    // over. Added columns get default looks.
    if (n != cols_) {
        for (Row& r : rows_) {
            if (!r.looks) continue;
            auto looks = std::make_unique<Look[]>(static_cast<std::size_t>(n));
            std::move(r.looks.get(), r.looks.get() + std::min(n, cols_), looks.get());
            r.looks = std::move(looks);
        }
    }
    cols_ = n;
    colWidths_.resize(n, kDefaultColWidth);
    colAlign_.resize(n, CellAlign::General);
    mergeCols_.resize(n, false);
    if (col_ >= n) col_ = std::max(fixedCols_, n - 1);
    colSel_ = std::min(colSel_, n - 1);
    notify(Prop::Cells);
}

// At least one row must stay below the headings. The current row, the selection and the top row
// are pushed out of the new headings, and the selection shrinks to one row; no event fires.
void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n >= rows()) throw invalidPropertyValue();
    fixedRows_ = n;
    row_ = rowSel_ = std::max(row_, n);
    topRow_ = std::max(topRow_, n);
    notify(Prop::Cells);
}

void FlexGrid::setFixedCols(int n) {
    if (n < 0 || n >= cols_) throw invalidPropertyValue();
    fixedCols_ = n;
    col_ = colSel_ = std::max(col_, n);
    notify(Prop::Cells);
}

std::string FlexGrid::textMatrix(int row, int col) const {
    checkCell(row, col);
    return std::string(cellText(row, col));
}

void FlexGrid::setTextMatrix(int row, int col, std::string text) {
    checkCell(row, col);
    // Writing the same text again does not notify, so nothing is redrawn for it.
    if (cellText(row, col) == text) return;
    putText(row, col, text);
    notify(Prop::Cells);
}

template <class Text>
void FlexGrid::writeRowTexts(int row, std::span<const Text> texts) {
    if (texts.empty()) return;
    // Checking the last column covers all of them and throws before anything is written.
    checkCell(row, static_cast<int>(texts.size()) - 1);
    // The cells past them keep theirs.
    const std::string_view old = texts_.row(static_cast<std::size_t>(row));
    // Texts beyond the new ones are saved in packing_ before room() is asked for the row's new
    // space, as `old` is only a view into texts_. With 5 texts stored and 2 written, the last 3
    // are saved and put back behind the new ones.
    std::size_t past = 0;
    if (packed::advance(old, past, texts.size()) == texts.size())
        packing_.assign(old.substr(past));
    else
        packing_.clear();
    // The exact size is needed up front, since the texts are then written straight into the row.
    std::size_t bytes = packing_.size();
    for (std::string_view text : texts) bytes += packed::size(text);
    char* to = texts_.room(static_cast<std::size_t>(row), bytes);
    for (std::string_view text : texts) to = packed::put(to, text);
    std::copy(packing_.begin(), packing_.end(), to);
    notify(Prop::Cells);
}

void FlexGrid::setRowTexts(int row, std::span<const std::string> texts) { writeRowTexts(row, texts); }

void FlexGrid::setRowTexts(int row, std::span<const std::string_view> texts) { writeRowTexts(row, texts); }

bool FlexGrid::cellBold(int row, int col) const {
    const Look* own = look(row, col);
    return own && own->bold;
}

bool FlexGrid::cellFontBold() const { return cellBold(row_, col_); }

void FlexGrid::setCellFontBold(bool bold) {
    writableLook(row_, col_).bold = bold;
    notify(Prop::Cells);
}

// The grid's colour is looked up at each call, so cells without a colour of their own follow a
// later change of it.
Color FlexGrid::cellBackColor() const {
    const std::optional<Color> back = cellBack(row_, col_);
    return back ? *back : backColor();
}

void FlexGrid::setCellBackColor(Color color) {
    writableLook(row_, col_).back = color;
    notify(Prop::Cells);
}

std::optional<Color> FlexGrid::cellBack(int row, int col) const {
    const Look* own = look(row, col);
    return own ? own->back : std::nullopt;
}

Color FlexGrid::cellForeColor() const {
    const std::optional<Color> fore = cellFore(row_, col_);
    return fore ? *fore : foreColor();
}

void FlexGrid::setCellForeColor(Color color) {
    writableLook(row_, col_).fore = color;
    notify(Prop::Cells);
}

std::optional<Color> FlexGrid::cellFore(int row, int col) const {
    const Look* own = look(row, col);
    return own ? own->fore : std::nullopt;
}

// A row outside the scrollable range throws in setTopRow; scrolling to where the grid already
// stands fires nothing.
void FlexGrid::userScroll(int topRow) {
    const int before = topRow_;
    setTopRow(topRow);
    if (topRow_ != before) fire(onScroll);
}

// Moves the current cell and collapses the selection onto it. The events come last, so handlers
// see the new position and scroll state. With rows 2 to 5 selected from row 2, going to row 2 in
// the same column fires only onSelChange.
void FlexGrid::setCurrent(int row, int col, bool fireEvents) {
    checkCell(row, col);
    const bool moved = row != row_ || col != col_;
    const bool selMoved = moved || rowSel_ != row || colSel_ != col;
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    if (fireEvents) scrollIntoView();
    if (selMoved) notify(Prop::Current);
    if (fireEvents && moved) fire(onRowColChange);
    if (fireEvents && selMoved) fire(onSelChange);
}

void FlexGrid::setRow(int row) { setCurrent(row, col_, false); }
void FlexGrid::setCol(int col) { setCurrent(row_, col, false); }

// The current cell stays and becomes one corner of the selection. Set it first: setRow and setCol
// would collapse the selection again.
void FlexGrid::setRowSel(int row) {
    checkCell(row, col_);
    assign(rowSel_, row, Prop::Current);
}

void FlexGrid::setColSel(int col) {
    checkCell(row_, col);
    assign(colSel_, col, Prop::Current);
}

void FlexGrid::setTopRow(int row) {
    if (row < fixedRows_ || row >= rows()) throw invalidPropertyValue();
    assign(topRow_, row, Prop::Current);
}

// Only rows that fit whole count. A height of 1200 with one fixed row and all rows 240 high leaves
// 960, so 4 rows; the result is 0 when not even the top row fits.
int FlexGrid::visibleRows() const {
    int space = height();
    for (int r = 0; r < fixedRows_; ++r) space -= rows_[r].height;
    int n = 0;
    for (int r = topRow_; r < rows() && space >= rows_[r].height; ++r, ++n) space -= rows_[r].height;
    return n;
}

// A row above the top becomes the top row. For one below, the top moves down a row at a time,
// because heights differ and the number that fits changes with each step; it stops at the current
// row even if that does not fit. onScroll does not fire here.
void FlexGrid::scrollIntoView() {
    if (row_ < fixedRows_) return;
    if (row_ < topRow_) {
        assign(topRow_, row_, Prop::Current);
        return;
    }
    while (row_ >= topRow_ + std::max(1, visibleRows()) && topRow_ < row_) assign(topRow_, topRow_ + 1, Prop::Current);
}

int FlexGrid::colWidth(int col) const {
    // Row 0 only serves to check the column, so the grid needs at least one row here and in the
    // other column properties.
    checkCell(0, col);
    return colWidths_[col];
}

void FlexGrid::setColWidth(int col, int twips) {
    checkCell(0, col);
    if (twips < 0) throw invalidPropertyValue();
    colWidths_[col] = twips;
    notify(Prop::Layout);
}

int FlexGrid::rowHeight(int row) const {
    checkCell(row, 0);
    return rows_[row].height;
}

void FlexGrid::setRowHeight(int row, int twips) {
    checkCell(row, 0);
    if (twips < 0) throw invalidPropertyValue();
    rows_[row].height = twips;
    notify(Prop::Layout);
}

CellAlign FlexGrid::colAlignment(int col) const {
    checkCell(0, col);
    return colAlign_[col];
}

void FlexGrid::setColAlignment(int col, CellAlign align) {
    checkCell(0, col);
    colAlign_[col] = align;
    notify(Prop::Layout);
}

bool FlexGrid::mergeRow(int row) const {
    checkCell(row, 0);
    return rows_[row].merge;
}

void FlexGrid::setMergeRow(int row, bool on) {
    checkCell(row, 0);
    rows_[row].merge = on;
    notify(Prop::Layout);
}

bool FlexGrid::mergeCol(int col) const {
    checkCell(0, col);
    return mergeCols_[col];
}

void FlexGrid::setMergeCol(int col, bool on) {
    checkCell(0, col);
    mergeCols_[col] = on;
    notify(Prop::Layout);
}

// Whether the cell joins the one to its left.
bool FlexGrid::sameHorizontally(int row, int col) const {
    if (merge_ == GridMerge::Never || col == 0 || !rows_[row].merge) return false;
    if (cellText(row, col) != cellText(row, col - 1)) return false;
    // In the restricted modes a join must also exist in the row above, if that row merges, and so
    // on upwards until a row that does not merge. Two equal cells under "A", "B" therefore stay
    // apart, but under "A", "A" they join. Columns work the same way, looking to the left.
    if ((merge_ == GridMerge::RestrictRows || merge_ == GridMerge::RestrictAll) && row > 0 && rows_[row - 1].merge)
        return sameHorizontally(row - 1, col);
    return true;
}

// Whether the cell joins the one above it.
bool FlexGrid::sameVertically(int row, int col) const {
    if (merge_ == GridMerge::Never || row == 0 || !mergeCols_[col]) return false;
    if (cellText(row, col) != cellText(row - 1, col)) return false;
    if ((merge_ == GridMerge::RestrictColumns || merge_ == GridMerge::RestrictAll) && col > 0 && mergeCols_[col - 1])
        return sameVertically(row, col - 1);
    return true;
}

// For the texts A, A, B in a merging row the cells give 2, 0 and 1. Empty cells are equal too, so
// they join like any others.
int FlexGrid::mergedAcross(int row, int col) const {
    checkCell(row, col);
    if (sameHorizontally(row, col)) return 0;
    int n = 1;
    while (col + n < cols_ && sameHorizontally(row, col + n)) ++n;
    return n;
}

int FlexGrid::mergedDown(int row, int col) const {
    checkCell(row, col);
    if (sameVertically(row, col)) return 0;
    int n = 1;
    while (row + n < rows() && sameVertically(row + n, col)) ++n;
    return n;
}

// Bold and colours go with the texts; row heights, column widths, merge settings and the current
// cell stay.
void FlexGrid::clear() {
    texts_.clear();
    for (Row& r : rows_) r.looks.reset();
    notify(Prop::Cells);
}

void FlexGrid::addItem(const std::string& tabbedText, int at) {
    if (at < -1 || at > rows()) throw invalidPropertyValue();
    const std::string_view tabbed = tabbedText;
    packing_.clear();
    std::size_t start = 0;
    // Texts beyond the last column are dropped, and columns without a text stay empty: "a", "b",
    // "c" in a grid of two columns keeps "a" and "b".
    for (int c = 0; c < cols_; ++c) {
        const auto tab = tabbed.find('\t', start);
        packed::append(packing_, tabbed.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Both stores get the new row at the same place, or texts and looks would belong to different
    // rows. The current cell keeps its row number, even when the new row goes in above it.
    const int pos = at < 0 ? rows() : at;
    rows_.insert(rows_.begin() + pos, Row{});
    texts_.insert(static_cast<std::size_t>(pos), packing_);
    notify(Prop::Cells);
}

void FlexGrid::removeItem(int row) {
    // Headings cannot be removed, nor can the last row below them.
    if (row < fixedRows_ || row >= rows() || rows() - 1 <= fixedRows_) throw invalidPropertyValue();
    rows_.erase(rows_.begin() + row);
    texts_.erase(static_cast<std::size_t>(row));
    if (row_ >= rows()) row_ = rows() - 1;
    rowSel_ = std::min(rowSel_, rows() - 1);
    notify(Prop::Cells);
}

std::string FlexGrid::clip() const {
    // The selection may run up or left from the current cell, so the corners are put in order
    // first.
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    std::string out;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1) out += '\r';
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) out += '\t';
            out += cellText(r, c);
        }
    }
    return out;
}

void FlexGrid::setClip(const std::string& text) {
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    int r = r1, c = c1;
    std::string cell;
    // Positions past the selection are still counted but not written. In a selection of two
    // columns the third text of a line is dropped, and the next line starts again at the left
    // column.
    const auto place = [&] {
        if (r <= r2 && c <= c2) putText(r, c, cell);
        cell.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\t') {
            place();
            ++c;
        } else if (ch == '\r' || ch == '\n') {
            place();
            // CR LF is one line end; without this step the LF would skip a row.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++r;
            c = c1;
        } else {
            cell += ch;
        }
    }
    // A closing line end has already placed the last cell. Without one the text still collected is
    // placed here, so an empty text empties the top-left selected cell.
    if (text.empty() || (text.back() != '\r' && text.back() != '\n')) place();
    notify(Prop::Cells);
}

void FlexGrid::userClickCell(int row, int col) {
    checkCell(row, col);
    // A click on a heading leaves the current cell alone but still fires Click.
    if (row >= fixedRows_ && col >= fixedCols_) {
        setCurrent(row, col, true);
        // Comes after setCurrent, which has just collapsed the selection to the clicked cell; it
        // is widened here to all non-fixed columns of the row.
        if (selection_ == GridSelection::ByRow) {
            assign(colSel_, cols_ - 1, Prop::Current);
            col_ = fixedCols_;
        }
    }
    fire(onClick);
}

// The Click handler runs first, then the one for the double click.
void FlexGrid::userDblClickCell(int row, int col) {
    userClickCell(row, col);
    fire(onDblClick);
}

void FlexGrid::keyDownDefault(int keyCode, int) {
    // Without a cell outside the headings there is nowhere to go, and the bounds of the clamps
    // below would be reversed.
    if (rows() <= fixedRows_ || cols_ <= fixedCols_) return;
    // At least 1, so that the page keys still move when no whole row fits.
    const int page = std::max(1, visibleRows());
    int r = row_, c = col_;
    switch (keyCode) {
    case key::Up: --r; break;
    case key::Down: ++r; break;
    case key::Left: --c; break;
    case key::Right: ++c; break;
    case key::PageUp: r -= page; break;
    case key::PageDown: r += page; break;
    case key::Home: c = fixedCols_; break;
    case key::End: c = cols_ - 1; break;
    default: return;
    }
    // Steps past an edge end at the edge: Down on the last row stays there, and with no wider
    // selection to collapse no event fires.
    setCurrent(std::clamp(r, fixedRows_, rows() - 1), std::clamp(c, fixedCols_, cols_ - 1), true);
}

} // namespace despatchly::ui
