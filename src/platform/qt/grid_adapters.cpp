// Flex grids, data grids and spreadsheet grids, each in a table view that
// reads the grid's cells through a GridTableModel. The view never edits or
// selects by itself: typing goes to the model through the keys, a click to
// the model's cell click, and the view shows the model's current cell and
// selection. A fill of many cells and rows is shown once, when the program
// next waits for the user or shows the grid's current cell, not once for
// every cell.
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QMetaObject>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/qt/grid_table_model.h"
#include "platform/ui/form.h"

namespace despatchly::qtui {
namespace {

// Cells keep a margin of two pixels either side of their text, as the
// desktop's grids do, so that a column's heading fits the width its screen
// gives it.
class CellStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle& cellStyle() {
    static CellStyle* style = new CellStyle;
    return *style;
}

// What the three grids share: the view, its model, clicks and the shown
// current cell and selection.
class TableAdapter : public ControlAdapter {
public:
    TableAdapter(FormWindow& window, ui::Control& grid, GridTableModel::Reader reader,
                 QTableView* view = new QTableView)
        : ControlAdapter(window, grid, view), grid_(grid), view_(view),
          model_(new GridTableModel(std::move(reader), view_)) {
        setUpView(*view_);
        view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view_->verticalHeader()->setMinimumSectionSize(1);
        // A new shape resets the view's rows and columns to Qt's sizes: the
        // model's sizes are shown again at once.
        QObject::connect(model_, &QAbstractItemModel::modelReset, this, [this] { showLayout(); });
    }

protected:
    // What every table view of the grid shares: the model, no editing or
    // selecting of its own, clicks to the model.
    void setUpView(QTableView& view) {
        view.setModel(model_);
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        view.setSelectionMode(QAbstractItemView::NoSelection);
        view.setWordWrap(false);
        view.setStyle(&cellStyle());
        QObject::connect(&view, &QTableView::clicked, this, [this](const QModelIndex& index) {
            fromUser([&] {
                grid_.form().userFocus(grid_);
                clickCell(index.row(), index.column());
            });
            reshow(ui::Prop::Current);
        });
        QObject::connect(&view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
            fromUser([&] { doubleClickCell(index.row(), index.column()); });
            reshow(ui::Prop::Current);
        });
    }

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
            showLater(Pending::Layout);
            break;
        case ui::Prop::Cells:
        case ui::Prop::Text:
        case ui::Prop::Style: showLater(Pending::Cells); break;
        case ui::Prop::Current:
        case ui::Prop::Selection:
            showPending();
            showMarks();
            break;
        default: ControlAdapter::show(prop); break;
        }
    }

    QTableView* view() const { return view_; }

private:
    // What the view has still to show of the grid's changes.
    enum class Pending { None, Cells, Layout };

    // The change is shown with any others made before the program next
    // waits, as a move of the current cell shows them.
    void showLater(Pending what) {
        pending_ = std::max(pending_, what);
        if (posted_) return;
        posted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                posted_ = false;
                reshow(ui::Prop::Current);
            },
            Qt::QueuedConnection);
    }

    void showPending() {
        const Pending what = std::exchange(pending_, Pending::None);
        if (what == Pending::None) return;
        model_->refresh();
        if (what == Pending::Layout) showLayout();
    }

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
        if (valid(m.row, m.col))
            selection->setCurrentIndex(model_->index(m.row, m.col), QItemSelectionModel::NoUpdate);
        // The model keeps its top row in step with the current cell: the
        // view shows the rows from there, and the current column.
        if (valid(m.topRow, std::max(m.col, 0)))
            view_->scrollTo(model_->index(m.topRow, std::max(m.col, 0)), QAbstractItemView::PositionAtTop);
        else if (valid(m.row, m.col))
            view_->scrollTo(model_->index(m.row, m.col));
    }

    ui::Control& grid_;
    QTableView* view_;
    GridTableModel* model_;
    Pending pending_ = Pending::None;
    bool posted_ = false;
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

// A table view that leaves room above its cells for a grid's fixed rows
// (the table view sets its margins itself whenever its geometry changes)
// and says when it has laid out its parts.
class FlexTableView final : public QTableView {
public:
    void setRoomAbove(int pixels) {
        roomAbove_ = pixels;
        updateGeometries();
    }
    std::function<void()> onLaidOut;

protected:
    void updateGeometries() override {
        QTableView::updateGeometries();
        setViewportMargins(0, roomAbove_, 0, 0);
        if (onLaidOut) onLaidOut();
    }

private:
    int roomAbove_ = 0;
};

// The fixed rows stay where they are while the other rows scroll: the main
// view hides them and leaves room above its cells, where a second view of
// the same cells shows only them and follows the main view sideways.
class FlexGridAdapter final : public TableAdapter {
public:
    FlexGridAdapter(FormWindow& window, ui::FlexGrid& grid)
        : TableAdapter(window, grid, reader(grid), new FlexTableView), grid_(grid),
          fixedRows_(new QTableView(view())) {
        // The fixed rows and columns are cells of the grid itself.
        for (QTableView* shown : {view(), fixedRows_}) {
            shown->horizontalHeader()->hide();
            shown->verticalHeader()->hide();
        }
        fixedRows_->setObjectName(widget()->objectName() + QStringLiteral(".fixedRows"));
        setUpView(*fixedRows_);
        fixedRows_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        fixedRows_->verticalHeader()->setMinimumSectionSize(1);
        fixedRows_->setFocusPolicy(Qt::NoFocus);
        fixedRows_->setFrameShape(QFrame::NoFrame);
        fixedRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fixedRows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        flexView()->onLaidOut = [this] { placeFixedRows(); };
        QObject::connect(view()->horizontalScrollBar(), &QScrollBar::valueChanged, fixedRows_->horizontalScrollBar(),
                         &QScrollBar::setValue);
        // The user scrolled: the grid's top row is the first row shown.
        QObject::connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            const int top = view()->rowAt(0);
            fromUser([&] {
                if (top >= grid_.fixedRows() && top < grid_.rows() && top != grid_.topRow()) grid_.userScroll(top);
            });
        });
    }

    ~FlexGridAdapter() override {
        if (widget()) flexView()->onLaidOut = nullptr;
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
        // Rows Qt adds take the height of the grid's last row; a long grid
        // then only touches the rows of other heights.
        const int added = grid_.rows() > 0 ? ui::toPixels(grid_.rowHeight(grid_.rows() - 1)) : 0;
        for (QTableView* shown : {view(), fixedRows_}) {
            for (int c = 0; c < grid_.cols(); ++c) shown->setColumnWidth(c, ui::toPixels(grid_.colWidth(c)));
            if (added > 0) shown->verticalHeader()->setDefaultSectionSize(added);
            for (int r = 0; r < grid_.rows(); ++r)
                if (const int height = ui::toPixels(grid_.rowHeight(r)); shown->rowHeight(r) != height)
                    shown->setRowHeight(r, height);
            showMerges(*shown);
        }
        for (int r = 0; r < grid_.rows(); ++r)
            if (view()->isRowHidden(r) != (r < grid_.fixedRows())) view()->setRowHidden(r, r < grid_.fixedRows());
        showFixedRows();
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
                    case Qt::ForegroundRole: {
                        const std::optional<ui::Color> fore = grid.cellFore(row, col);
                        return fore ? QVariant(toQColor(*fore)) : QVariant();
                    }
                    case Qt::TextAlignmentRole:
                        return fixed ? QVariant() : QVariant(static_cast<int>(alignmentOf(grid.colAlignment(col))));
                    default: return {};
                    }
                },
                nullptr};
    }

    void showMerges(QTableView& shown) {
        shown.clearSpans();
        if (grid_.mergeCells() == ui::GridMerge::Never) return;
        for (int r = 0; r < grid_.rows(); ++r)
            for (int c = 0; c < grid_.cols(); ++c) {
                const int across = grid_.mergedAcross(r, c);
                const int down = grid_.mergedDown(r, c);
                if (across > 1 || down > 1) shown.setSpan(r, c, std::max(down, 1), std::max(across, 1));
            }
    }

    FlexTableView* flexView() const { return static_cast<FlexTableView*>(view()); }

    void showFixedRows() {
        int height = 0;
        for (int r = 0; r < grid_.fixedRows() && r < grid_.rows(); ++r) height += ui::toPixels(grid_.rowHeight(r));
        flexView()->setRoomAbove(height);
    }

    // The fixed rows' view lies over the room left above the main view's cells.
    void placeFixedRows() {
        const QRect cells = view()->viewport()->geometry();
        const int height = cells.top() - view()->frameWidth();
        fixedRows_->setGeometry(cells.left(), cells.top() - height, cells.width(), height);
        fixedRows_->setVisible(height > 0);
        fixedRows_->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->value());
    }

    ui::FlexGrid& grid_;
    QTableView* fixedRows_;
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
        if (grid_.rowHeight() > 0) view()->verticalHeader()->setDefaultSectionSize(ui::toPixels(grid_.rowHeight()));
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
        if (grid_.rowHeight() > 0) view()->verticalHeader()->setDefaultSectionSize(ui::toPixels(grid_.rowHeight()));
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
                        return grid.cellNumber(sheetCol, sheetRow) != 0 ? Qt::Checked : Qt::Unchecked;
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
