// Flex grids, data grids and spreadsheet grids, each in a table view that
// reads the grid's cells through a GridTableModel. The view never edits or
// selects by itself: typing goes to the model through the keys, a click to
// the model's cell click, and the view shows the model's current cell and
// selection.
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/qt/grid_table_model.h"
#include "platform/ui/form.h"

namespace despatchly::qtui {
namespace {

// What the three grids share: the view, its model, clicks and the shown
// current cell and selection.
class TableAdapter : public ControlAdapter {
public:
    TableAdapter(FormWindow& window, ui::Control& grid, GridTableModel::Reader reader)
        : ControlAdapter(window, grid, new QTableView), grid_(grid), view_(static_cast<QTableView*>(widget())),
          model_(new GridTableModel(std::move(reader), view_)) {
        view_->setModel(model_);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setSelectionMode(QAbstractItemView::NoSelection);
        view_->setWordWrap(false);
        QObject::connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
            fromUser([&] {
                grid_.form().userFocus(grid_);
                clickCell(index.row(), index.column());
            });
            reshow(ui::Prop::Current);
        });
        QObject::connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
            fromUser([&] { doubleClickCell(index.row(), index.column()); });
            reshow(ui::Prop::Current);
        });
    }

protected:
    virtual void clickCell(int row, int col) = 0;
    virtual void doubleClickCell(int row, int col) { (void)row, (void)col; }
    virtual void showLayout() = 0;
    // The current cell, the selected block (first and last row and column)
    // and the row to show at the top, in the view's rows and columns.
    struct Marks {
        int row = -1, col = -1;
        int row1 = -1, col1 = -1, row2 = -1, col2 = -1;
        int topRow = -1;
    };
    virtual Marks marks() const = 0;

    void show(ui::Prop prop) override {
        switch (prop) {
        case ui::Prop::Layout:
        case ui::Prop::Items:
            ControlAdapter::show(prop);
            model_->refresh();
            showLayout();
            showMarks();
            break;
        case ui::Prop::Cells:
        case ui::Prop::Text:
        case ui::Prop::Style:
            model_->refresh();
            showMarks();
            break;
        case ui::Prop::Current:
        case ui::Prop::Selection: showMarks(); break;
        default: ControlAdapter::show(prop); break;
        }
    }

    QTableView* view() const { return view_; }

private:
    void showMarks() {
        const Marks m = marks();
        auto* selection = view_->selectionModel();
        const int rows = model_->rowCount();
        const int cols = model_->columnCount();
        const auto valid = [&](int r, int c) { return r >= 0 && c >= 0 && r < rows && c < cols; };
        if (valid(m.row1, m.col1) && valid(m.row2, m.col2)) {
            selection->select(QItemSelection(model_->index(std::min(m.row1, m.row2), std::min(m.col1, m.col2)),
                                             model_->index(std::max(m.row1, m.row2), std::max(m.col1, m.col2))),
                              QItemSelectionModel::ClearAndSelect);
        } else {
            selection->clearSelection();
        }
        if (valid(m.topRow, std::max(m.col, 0)))
            view_->scrollTo(model_->index(m.topRow, std::max(m.col, 0)), QAbstractItemView::PositionAtTop);
        if (valid(m.row, m.col)) {
            const QModelIndex current = model_->index(m.row, m.col);
            selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            view_->scrollTo(current);
        }
    }

    ui::Control& grid_;
    QTableView* view_;
    GridTableModel* model_;
};

Qt::Alignment alignmentOf(ui::CellAlign align) {
    switch (align) {
    case ui::CellAlign::LeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case ui::CellAlign::LeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::CellAlign::LeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case ui::CellAlign::CenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case ui::CellAlign::CenterCenter: return Qt::AlignCenter;
    case ui::CellAlign::CenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case ui::CellAlign::RightTop: return Qt::AlignRight | Qt::AlignTop;
    case ui::CellAlign::RightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::CellAlign::RightBottom: return Qt::AlignRight | Qt::AlignBottom;
    case ui::CellAlign::General: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

class FlexGridAdapter final : public TableAdapter {
public:
    FlexGridAdapter(FormWindow& window, ui::FlexGrid& grid)
        : TableAdapter(window, grid, reader(grid)), grid_(grid) {
        // The fixed rows and columns are cells of the grid itself.
        view()->horizontalHeader()->hide();
        view()->verticalHeader()->hide();
        // A scroll by the user tells the grid its new top row once the
        // scroll bar has moved.
        QObject::connect(view()->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const int top = std::max(view()->rowAt(0), grid_.fixedRows());
                    if (top < grid_.rows()) fromUser([&] { grid_.userScroll(top); });
                },
                Qt::QueuedConnection);
        });
    }

protected:
    void clickCell(int row, int col) override { grid_.userClickCell(row, col); }
    void doubleClickCell(int row, int col) override { grid_.userDblClickCell(row, col); }

    void show(ui::Prop prop) override {
        TableAdapter::show(prop);
        if (prop == ui::Prop::Style) view()->verticalScrollBar()->setTracking(grid_.scrollTrack());
    }

    void showLayout() override {
        view()->verticalScrollBar()->setTracking(grid_.scrollTrack());
        for (int c = 0; c < grid_.cols(); ++c) view()->setColumnWidth(c, ui::toPixels(grid_.colWidth(c)));
        for (int r = 0; r < grid_.rows(); ++r) view()->setRowHeight(r, ui::toPixels(grid_.rowHeight(r)));
        view()->clearSpans();
        if (grid_.mergeCells() == ui::GridMerge::Never) return;
        for (int r = 0; r < grid_.rows(); ++r)
            for (int c = 0; c < grid_.cols(); ++c) {
                const int across = grid_.mergedAcross(r, c);
                const int down = grid_.mergedDown(r, c);
                if (across > 1 || down > 1) view()->setSpan(r, c, std::max(down, 1), std::max(across, 1));
            }
    }

    Marks marks() const override {
        Marks m;
        m.row = grid_.row();
        m.col = grid_.col();
        m.row1 = grid_.row();
        m.row2 = grid_.rowSel();
        m.col1 = grid_.col();
        m.col2 = grid_.colSel();
        if (grid_.selectionMode() == ui::GridSelection::ByRow) m.col1 = grid_.fixedCols(), m.col2 = grid_.cols() - 1;
        if (grid_.selectionMode() == ui::GridSelection::ByColumn) m.row1 = grid_.fixedRows(), m.row2 = grid_.rows() - 1;
        m.topRow = grid_.topRow();
        return m;
    }

private:
    static GridTableModel::Reader reader(const ui::FlexGrid& grid) {
        return {[&grid] { return grid.rows(); }, [&grid] { return grid.cols(); },
                [&grid](int row, int col, int role) -> QVariant {
                    const bool fixed = row < grid.fixedRows() || col < grid.fixedCols();
                    switch (role) {
                    case Qt::DisplayRole: return toQt(grid.textMatrix(row, col));
                    case Qt::FontRole: {
                        if (!grid.cellBold(row, col)) return {};
                        QFont font = toQFont(grid.font());
                        font.setBold(true);
                        return font;
                    }
                    case Qt::BackgroundRole: {
                        if (fixed) return toQColor(ui::colors::ButtonFace);
                        const std::optional<ui::Color> back = grid.cellBack(row, col);
                        return back ? QVariant(toQColor(*back)) : QVariant();
                    }
                    case Qt::TextAlignmentRole:
                        return fixed ? QVariant() : QVariant(static_cast<int>(alignmentOf(grid.colAlignment(col))));
                    default: return {};
                    }
                },
                nullptr};
    }

    ui::FlexGrid& grid_;
};

class DataGridAdapter final : public TableAdapter {
public:
    DataGridAdapter(FormWindow& window, ui::DataGrid& grid)
        : TableAdapter(window, grid, reader(grid)), grid_(grid) {
        view()->verticalHeader()->hide();
    }

protected:
    void clickCell(int row, int col) override { grid_.userClickCell(row, col); }
    void doubleClickCell(int row, int col) override { grid_.userDblClickCell(row, col); }

    void showLayout() override {
        for (int c = 0; c < grid_.columnCount(); ++c) view()->setColumnWidth(c, ui::toPixels(grid_.column(c).width));
        view()->verticalHeader()->setDefaultSectionSize(ui::toPixels(grid_.rowHeight()));
    }

    Marks marks() const override {
        Marks m;
        m.row = m.row1 = m.row2 = grid_.row();
        m.col = m.col1 = m.col2 = grid_.col();
        m.topRow = grid_.firstRow();
        return m;
    }

private:
    static GridTableModel::Reader reader(const ui::DataGrid& grid) {
        return {[&grid] { return grid.rowCount(); }, [&grid] { return grid.columnCount(); },
                [&grid](int row, int col, int role) -> QVariant {
                    if (role != Qt::DisplayRole) return {};
                    if (grid.isEditing() && row == grid.row() && col == grid.col()) return toQt(grid.editText());
                    return toQt(grid.cellText(row, col));
                },
                [&grid](Qt::Orientation orientation, int section, int role) -> QVariant {
                    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= grid.columnCount())
                        return {};
                    return toQt(grid.column(section).caption);
                }};
    }

    ui::DataGrid& grid_;
};

// Spreadsheet columns are lettered A, B ... Z, AA, AB ... unless the
// heading row names them.
QString columnLetters(int col) {
    QString letters;
    for (; col > 0; col = (col - 1) / 26) letters.prepend(QChar('A' + (col - 1) % 26));
    return letters;
}

class SpreadGridAdapter final : public TableAdapter {
public:
    SpreadGridAdapter(FormWindow& window, ui::SpreadGrid& grid)
        : TableAdapter(window, grid, reader(grid)), grid_(grid) {}

protected:
    // The view counts from 0, the sheet from 1 (its row and column 0 are
    // the headings).
    void clickCell(int row, int col) override {
        const int sheetCol = col + 1;
        const int sheetRow = row + 1;
        grid_.userClickCell(sheetCol, sheetRow);
        if (grid_.cellType(sheetCol, sheetRow) == ui::SpreadCellType::ComboBox) pickComboItem(sheetCol, sheetRow, row, col);
    }

    void showLayout() override {
        for (int c = 1; c <= grid_.maxCols(); ++c) view()->setColumnWidth(c - 1, ui::toPixels(grid_.colWidth(c)));
    }

    Marks marks() const override {
        Marks m;
        m.row = grid_.activeRow() - 1;
        m.col = grid_.activeCol() - 1;
        const auto block = grid_.selection();
        m.row1 = block.row - 1;
        m.col1 = block.col - 1;
        m.row2 = block.row2 - 1;
        m.col2 = block.col2 - 1;
        return m;
    }

private:
    void pickComboItem(int sheetCol, int sheetRow, int row, int col) {
        const auto items = grid_.comboItems(sheetCol, sheetRow);
        if (items.empty()) return;
        QMenu menu;
        for (const auto& item : items) menu.addAction(toQt(item));
        const QRect cell = view()->visualRect(view()->model()->index(row, col));
        const QAction* chosen = menu.exec(view()->viewport()->mapToGlobal(cell.bottomLeft()));
        if (!chosen) return;
        grid_.userPickComboItem(sheetCol, sheetRow, static_cast<int>(menu.actions().indexOf(chosen)));
    }

    static GridTableModel::Reader reader(const ui::SpreadGrid& grid) {
        return {[&grid] { return grid.maxRows(); }, [&grid] { return grid.maxCols(); },
                [&grid](int row, int col, int role) -> QVariant {
                    const int sheetCol = col + 1;
                    const int sheetRow = row + 1;
                    const bool active = sheetCol == grid.activeCol() && sheetRow == grid.activeRow();
                    const bool check = grid.cellType(sheetCol, sheetRow) == ui::SpreadCellType::CheckBox;
                    if (role == Qt::CheckStateRole && check)
                        return grid.cellText(sheetCol, sheetRow) == "1" ? Qt::Checked : Qt::Unchecked;
                    if (role != Qt::DisplayRole || check) return {};
                    if (active && grid.isEditing()) return toQt(grid.editText());
                    return toQt(grid.cellText(sheetCol, sheetRow));
                },
                [&grid](Qt::Orientation orientation, int section, int role) -> QVariant {
                    if (role != Qt::DisplayRole) return {};
                    if (orientation == Qt::Horizontal) {
                        const std::string heading = grid.cellText(section + 1, 0);
                        return heading.empty() ? columnLetters(section + 1) : toQt(heading);
                    }
                    const std::string heading = grid.cellText(0, section + 1);
                    return heading.empty() ? QString::number(section + 1) : toQt(heading);
                }};
    }

    ui::SpreadGrid& grid_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeFlexGridAdapter(FormWindow& window, ui::FlexGrid& grid) {
    return std::make_unique<FlexGridAdapter>(window, grid);
}

std::unique_ptr<ControlAdapter> makeDataGridAdapter(FormWindow& window, ui::DataGrid& grid) {
    return std::make_unique<DataGridAdapter>(window, grid);
}

std::unique_ptr<ControlAdapter> makeSpreadGridAdapter(FormWindow& window, ui::SpreadGrid& grid) {
    return std::make_unique<SpreadGridAdapter>(window, grid);
}

} // namespace despatchly::qtui
