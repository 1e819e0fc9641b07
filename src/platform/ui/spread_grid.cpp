#include "platform/ui/spread_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/packed_texts.h"
#include "platform/ui/text.h"
#include "platform/ui/text_box.h"

namespace despatchly::ui {

SpreadGrid::SpreadGrid(Form& form, std::string name, int index)
    : Control(form, ControlKind::SpreadGrid, std::move(name), index) {}

void SpreadGrid::checkCell(int col, int row) const {
    if (col < 0 || col > maxCols_ || row < 0 || row > maxRows_) throw invalidPropertyArrayIndex();
}

const SpreadGrid::Attributes* SpreadGrid::attributes(int col, int row) const {
    checkCell(col, row);
    if (attributes_.empty()) return nullptr;
    const auto it = attributes_.find({row, col});
    return it == attributes_.end() ? nullptr : &it->second;
}

SpreadGrid::Attributes& SpreadGrid::attributesRef(int col, int row) {
    checkCell(col, row);
    return attributes_[{row, col}];
}

std::size_t SpreadGrid::RowTexts::offset(std::size_t col) const {
    std::size_t at = 0;
    packed::advance(cells_, at, col);
    return at;
}

std::string_view SpreadGrid::RowTexts::text(std::size_t col) const {
    return col < columns_ ? packed::at(cells_, col) : std::string_view();
}

void SpreadGrid::RowTexts::set(std::size_t col, std::string_view text) {
    if (col >= columns_) {
        // A row filled left to right only appends.
        cells_.append(col - columns_, '\0');  // the empty columns between
        packed::append(cells_, text);
        columns_ = static_cast<std::uint32_t>(col + 1);
        return;
    }
    const std::size_t begin = offset(col);
    std::size_t end = begin;
    packed::advance(cells_, end, 1);
    std::string cell;
    packed::append(cell, text);
    cells_.replace(begin, end - begin, cell);
}

void SpreadGrid::RowTexts::reserve(std::size_t bytes) { cells_.reserve(bytes); }

void SpreadGrid::RowTexts::truncate(std::size_t columns) {
    if (columns >= columns_) return;
    cells_.resize(offset(columns));
    columns_ = static_cast<std::uint32_t>(columns);
}

void SpreadGrid::RowTexts::clear(std::size_t first, std::size_t last) {
    if (last + 1 >= columns_) {
        truncate(first);
        return;
    }
    for (std::size_t col = first; col <= last; ++col) set(col, {});
}

void SpreadGrid::setMaxRows(int rows) {
    if (rows < 0) throw invalidPropertyValue();
    // The rows below the new last one are dropped; a sheet that grows drops
    // nothing.
    texts_.resize(static_cast<std::size_t>(rows) + 1);
    if (rows < maxRows_) attributes_.erase(attributes_.lower_bound({rows + 1, 0}), attributes_.end());
    maxRows_ = rows;
    row_ = std::clamp(row_, 1, std::max(rows, 1));
    notify(Prop::Cells);
}

void SpreadGrid::setMaxCols(int cols) {
    if (cols < 0) throw invalidPropertyValue();
    if (cols < maxCols_) {
        for (auto& texts : texts_) texts.truncate(static_cast<std::size_t>(cols) + 1);
        std::erase_if(attributes_, [cols](const auto& entry) { return entry.first.second > cols; });
    }
    maxCols_ = cols;
    col_ = std::clamp(col_, 1, std::max(cols, 1));
    notify(Prop::Cells);
}

void SpreadGrid::setActiveCol(int col) { setActiveCell(col, row_); }
void SpreadGrid::setActiveRow(int row) { setActiveCell(col_, row); }

void SpreadGrid::setActiveCell(int col, int row) {
    checkCell(col, row);
    if (col == col_ && row == row_) return;
    col_ = col;
    row_ = row;
    notify(Prop::Current);
}

std::string SpreadGrid::cellText(int col, int row) const {
    const auto* a = attributes(col, row);
    if (a && a->comboIndex >= 0 && typeOf(col, row, a) == SpreadCellType::ComboBox) return a->items[a->comboIndex];
    return std::string(texts_[static_cast<std::size_t>(row)].text(static_cast<std::size_t>(col)));
}

namespace {

std::string numberCellText(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string::npos) return {};
    const double value = std::clamp(leadingNumber(text), -SpreadGrid::kNumberBound, SpreadGrid::kNumberBound);
    char shown[40];
    std::snprintf(shown, sizeof shown, "%.2f", value);
    return shown;
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string dateCellText(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int part = 0, digits = 0;
    const auto first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return {};
    for (std::size_t i = first; i <= last; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 4) return {};
            parts[part] = parts[part] * 10 + (c - '0');
        } else if ((c == '/' || c == '-' || c == '.') && digits > 0 && part < 2) {
            ++part;
            digits = 0;
        } else {
            return {};
        }
    }
    const int day = parts[0], month = parts[1], year = parts[2];
    if (part != 2 || digits != 4 || year < SpreadGrid::kFirstDateYear || year > SpreadGrid::kLastDateYear) return {};
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return {};
    if (day > kDays[month - 1] + (month == 2 && leapYear(year) ? 1 : 0)) return {};
    char shown[40];
    std::snprintf(shown, sizeof shown, "%02d/%02d/%04d", day, month, year);
    return shown;
}

} // namespace

void SpreadGrid::putText(int col, int row, std::string_view text) {
    const auto found = attributes_.empty() ? attributes_.end() : attributes_.find({row, col});
    Attributes* a = found == attributes_.end() ? nullptr : &found->second;
    const SpreadCellType type = typeOf(col, row, a);
    auto& texts = texts_[static_cast<std::size_t>(row)];
    if (row > 0 && col > 0 && type == SpreadCellType::Number)
        texts.set(static_cast<std::size_t>(col), numberCellText(text));
    else if (row > 0 && col > 0 && type == SpreadCellType::Date)
        texts.set(static_cast<std::size_t>(col), dateCellText(text));
    else
        texts.set(static_cast<std::size_t>(col), text);
    if (a && type == SpreadCellType::ComboBox) {
        const auto it = std::ranges::find(a->items, text);
        a->comboIndex = it == a->items.end() ? -1 : static_cast<int>(it - a->items.begin());
    }
}

void SpreadGrid::setCellText(int col, int row, std::string text) {
    checkCell(col, row);
    putText(col, row, text);
    notify(Prop::Cells);
}

void SpreadGrid::setRowTexts(int row, std::span<const std::string> texts) {
    checkCell(static_cast<int>(texts.size()), row);
    auto& cells = texts_[static_cast<std::size_t>(row)];
    // Room for the texts and a byte of length each, besides the heading's.
    std::size_t bytes = texts.size() + 1;
    for (const std::string& text : texts) bytes += text.size();
    cells.reserve(bytes);
    // Without column types or cells of the row with their own, every text
    // is kept as it is.
    const auto own = attributes_.lower_bound({row, 0});
    const bool plain = columnTypes_.empty() && (own == attributes_.end() || own->first.first != row);
    for (std::size_t c = 0; c < texts.size(); ++c)
        if (plain)
            cells.set(c + 1, texts[c]);
        else
            putText(static_cast<int>(c) + 1, row, texts[c]);
    notify(Prop::Cells);
}

double SpreadGrid::cellNumber(int col, int row) const { return leadingNumber(cellText(col, row)); }

void SpreadGrid::clearCells() {
    for (std::size_t row = 1; row < texts_.size(); ++row) texts_[row].truncate(1);  // not the headings
    for (auto& [at, a] : attributes_)
        if (at.first >= 1 && at.second >= 1) a.comboIndex = -1;
    notify(Prop::Cells);
}

void SpreadGrid::deleteRow(int row) {
    checkCell(1, row);
    if (row < 1) throw invalidPropertyArrayIndex();
    texts_.erase(texts_.begin() + row);
    std::map<std::pair<int, int>, Attributes> kept;
    for (auto& [at, a] : attributes_) {
        if (at.first == row) continue;
        kept.emplace(std::pair{at.first > row ? at.first - 1 : at.first, at.second}, std::move(a));
    }
    attributes_ = std::move(kept);
    maxRows_ = std::max(maxRows_ - 1, 0);
    texts_.resize(static_cast<std::size_t>(maxRows_) + 1);
    row_ = std::clamp(row_, 1, std::max(maxRows_, 1));
    notify(Prop::Cells);
}

void SpreadGrid::setColumnCellType(int col, SpreadCellType type) {
    checkCell(col, 0);
    columnTypes_[col] = type;
    notify(Prop::Cells);
}

SpreadCellType SpreadGrid::typeOf(int col, int row, const Attributes* a) const {
    if (a && a->typeSet) return a->type;
    if (row < 1) return SpreadCellType::Text;
    const auto it = columnTypes_.find(col);
    return it == columnTypes_.end() ? SpreadCellType::Text : it->second;
}

SpreadCellType SpreadGrid::cellType(int col, int row) const { return typeOf(col, row, attributes(col, row)); }

void SpreadGrid::setCellType(int col, int row, SpreadCellType type) {
    auto& a = attributesRef(col, row);
    a.type = type;
    a.typeSet = true;
    notify(Prop::Cells);
}

bool SpreadGrid::locked(int col, int row) const {
    const auto* a = attributes(col, row);
    return a && a->locked;
}

void SpreadGrid::setLocked(int col, int row, bool on) {
    attributesRef(col, row).locked = on;
    notify(Prop::Cells);
}

std::vector<std::string> SpreadGrid::comboItems(int col, int row) const {
    const auto* a = attributes(col, row);
    return a ? a->items : std::vector<std::string>{};
}

void SpreadGrid::setComboItems(int col, int row, std::vector<std::string> items) {
    auto& a = attributesRef(col, row);
    a.items = std::move(items);
    a.comboIndex = -1;
    notify(Prop::Cells);
}

int SpreadGrid::comboIndex(int col, int row) const {
    const auto* a = attributes(col, row);
    return a ? a->comboIndex : -1;
}

void SpreadGrid::setComboIndex(int col, int row, int i) {
    auto& a = attributesRef(col, row);
    if (i < -1 || i >= static_cast<int>(a.items.size())) throw invalidPropertyValue();
    a.comboIndex = i;
    texts_[static_cast<std::size_t>(row)].set(static_cast<std::size_t>(col),
                                              i < 0 ? std::string_view{} : a.items[static_cast<std::size_t>(i)]);
    notify(Prop::Cells);
}

int SpreadGrid::colWidth(int col) const {
    checkCell(col, 0);
    const auto it = colWidths_.find(col);
    return it == colWidths_.end() ? 1200 : it->second;
}

void SpreadGrid::setColWidth(int col, int twips) {
    checkCell(col, 0);
    if (twips < 0) throw invalidPropertyValue();
    colWidths_[col] = twips;
    notify(Prop::Layout);
}

void SpreadGrid::setSelection(int col, int row, int col2, int row2) {
    checkCell(col, row);
    checkCell(col2, row2);
    selection_ = Block{std::min(col, col2), std::min(row, row2), std::max(col, col2), std::max(row, row2)};
    notify(Prop::Selection);
}

void SpreadGrid::clearRange(int col, int row, int col2, int row2) {
    if (col2 >= std::max(col, 0))
        for (int r = std::max(row, 0); r <= row2 && r < static_cast<int>(texts_.size()); ++r)
            texts_[static_cast<std::size_t>(r)].clear(static_cast<std::size_t>(std::max(col, 0)),
                                                      static_cast<std::size_t>(col2));
    std::erase_if(attributes_, [&](const auto& entry) {
        const auto [r, c] = entry.first;
        return c >= col && c <= col2 && r >= row && r <= row2;
    });
    notify(Prop::Cells);
}

const std::string& SpreadGrid::editText() const {
    static const std::string none;
    return editing_ ? editing_->text() : none;
}

bool SpreadGrid::editable(int col, int row) const {
    if (col < 1 || row < 1 || sheetLocked_) return false;
    if (protect_ && locked(col, row)) return false;
    const auto type = cellType(col, row);
    return type != SpreadCellType::Button && type != SpreadCellType::CheckBox;
}

void SpreadGrid::beginEdit() {
    textBeforeEdit_ = cellText(col_, row_);
    editing_.emplace();
    editing_->setText(textBeforeEdit_);
    editing_->selectAll();
    form().fire(onEditMode, col_, row_, true, false);
}

void SpreadGrid::endEdit() {
    if (!editing_) return;
    const std::string value = editing_->text();
    editing_.reset();
    const bool changed = value != textBeforeEdit_;
    if (changed && cellType(col_, row_) == SpreadCellType::Number &&
        std::fabs(leadingNumber(value)) > kNumberBound) {
        form().fire(onNumberTooLarge, col_, row_);
        return;
    }
    if (changed) {
        setCellText(col_, row_, value);
        form().fire(onChange, col_, row_);
    }
    form().fire(onEditMode, col_, row_, false, changed);
}

bool SpreadGrid::moveTo(int col, int row) {
    col = std::clamp(col, 1, std::max(maxCols_, 1));
    row = std::clamp(row, 1, std::max(maxRows_, 1));
    if (col == col_ && row == row_) return true;
    endEdit();
    bool cancel = false;
    form().fire(onLeaveCell, col_, row_, col, row, cancel);
    if (cancel) return false;
    setActiveCell(col, row);
    return true;
}

void SpreadGrid::userClickCell(int col, int row) {
    if (!moveTo(col, row)) return;
    const auto type = cellType(col_, row_);
    if (type == SpreadCellType::CheckBox && !sheetLocked_ && !(protect_ && locked(col_, row_))) {
        form().fire(onEditMode, col_, row_, true, false);
        setCellText(col_, row_, cellNumber(col_, row_) != 0 ? "0" : "1");
        form().fire(onButtonClicked, col_, row_);
        form().fire(onEditMode, col_, row_, false, true);
    } else if (type == SpreadCellType::Button && !sheetLocked_) {
        form().fire(onButtonClicked, col_, row_);
    }
    fire(onClick);
}

void SpreadGrid::userEditCell(int col, int row, const std::string& text) {
    if (!moveTo(col, row) || !editable(col_, row_)) return;
    beginEdit();
    editing_->setText(text);
    endEdit();
}

void SpreadGrid::userPickComboItem(int col, int row, int item) {
    if (!moveTo(col, row) || !editable(col_, row_) || cellType(col_, row_) != SpreadCellType::ComboBox) return;
    beginEdit();
    const auto items = comboItems(col_, row_);
    if (item < 0 || item >= static_cast<int>(items.size())) throw invalidPropertyValue();
    editing_->setText(items[item]);
    endEdit();
}

void SpreadGrid::keyDownDefault(int keyCode, int shift) {
    if (editing_) {
        bool changed = false;
        if (keyCode == key::Escape) {
            editing_.reset();
            form().fire(onEditMode, col_, row_, false, false);
            notify(Prop::Cells);
            return;
        }
        if (keyCode != key::Up && keyCode != key::Down && editKeyDown(*editing_, keyCode, shift, false, changed)) {
            notify(Prop::Cells);
            return;
        }
    }
    switch (keyCode) {
    case key::Up: moveTo(col_, row_ - 1); break;
    case key::Down: moveTo(col_, row_ + 1); break;
    case key::Left: moveTo(col_ - 1, row_); break;
    case key::Right: moveTo(col_ + 1, row_); break;
    default: break;
    }
}

void SpreadGrid::keyPressDefault(int keyAscii) {
    if (keyAscii == ascii::Return) {
        endEdit();
        return;
    }
    if (keyAscii == ascii::Space && !editing_ && cellType(col_, row_) == SpreadCellType::CheckBox) {
        userClickCell(col_, row_);
        return;
    }
    if (!editable(col_, row_)) return;
    if (!editing_) {
        if (keyAscii < ascii::Space) return;
        beginEdit();
        editing_->setText({});
    }
    editKeyPress(form(), *editing_, keyAscii, 0, false, false, false);
    notify(Prop::Cells);
}

} // namespace despatchly::ui
