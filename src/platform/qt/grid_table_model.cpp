/*
 * Serves a view with cells read live through the reader's functions, while the row and column
 * counts are kept as the views last heard them. Those counts change only in refresh(), inside a
 * model reset, so a view's indexes stay consistent until then.
 */
#include "platform/qt/grid_table_model.h"

namespace despatchly::qtui {

GridTableModel::GridTableModel(Reader reader, QObject* parent)
    : QAbstractTableModel(parent), reader_(std::move(reader)), rows_(reader_.rows()), cols_(reader_.cols()) {}

void GridTableModel::refresh() {
    const int rows = reader_.rows();
    const int cols = reader_.cols();
    if (rows != rows_ || cols != cols_) {
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        endResetModel();
        return;
    }
    // dataChanged takes inclusive corners: 3 rows by 2 columns gives (0, 0) to (2, 1). An empty
    // grid has no last cell, hence the checks.
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= cols_) return {};
    // The grid may have shrunk since the view last asked.
    if (index.row() >= reader_.rows() || index.column() >= reader_.cols()) return {};
    return reader_.cell(index.row(), index.column(), role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The header function is optional; without it Qt's default numbering is used.
    if (!reader_.header) return QAbstractTableModel::headerData(section, orientation, role);
    return reader_.header(orientation, section, role);
}

} // namespace despatchly::qtui
