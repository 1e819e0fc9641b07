#include "cargo/cargo_grids.h"

namespace despatchly::cargo {

void FormatListGrid(ui::FlexGrid& grid, std::span<const GridColumn> columns) {
    grid.setVisible(true);
    grid.clear();
    grid.setCols(static_cast<int>(columns.size()));
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
        grid.setColAlignment(col, columns[col].align);
        grid.setColWidth(col, columns[col].width);
        grid.setTextMatrix(0, col, columns[col].heading);
    }
}

} // namespace despatchly::cargo
