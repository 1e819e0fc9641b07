#pragma once

// The lists of the cargo screens: flex grids with one fixed heading row and
// fixed column 0, set up from a table of columns.

#include <span>

#include "platform/ui/flex_grid.h"

namespace despatchly::cargo {

struct GridColumn {
    const char* heading;
    int width;  // twips
    ui::CellAlign align;
};

// Shows the grid, empties it and gives it these columns, the heading row
// and one empty line.
void FormatListGrid(ui::FlexGrid& grid, std::span<const GridColumn> columns);

} // namespace despatchly::cargo
