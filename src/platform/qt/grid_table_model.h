#pragma once

#include <QAbstractTableModel>
#include <functional>

namespace despatchly::qtui {

// A Qt table model that reads a grid of the form model through the
// functions its adapter gives: nothing is copied, a view asks for the cells
// it shows.
class GridTableModel : public QAbstractTableModel {
public:
    struct Reader {
        std::function<int()> rows;
        std::function<int()> cols;
        std::function<QVariant(int row, int col, int role)> cell;
        std::function<QVariant(Qt::Orientation orientation, int section, int role)> header;
    };

    explicit GridTableModel(Reader reader, QObject* parent = nullptr);

    // The grid changed: a new shape resets the views, new contents repaint them.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Reader reader_;
    int rows_ = 0;
    int cols_ = 0;
};

} // namespace despatchly::qtui
