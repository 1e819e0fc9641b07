#pragma once

#include "common/grid_export.h"

#include <string>

namespace despatchly::ui {
class FlexGrid;
}

namespace despatchly::common {

// Exports a flex grid as the screens' "&Excel" buttons do: all its cells,
// fixed rows and columns included, are selected (and stay selected), their
// text is put on the clipboard (tabs between cells, line ends between rows)
// and the grid is written as ExportGridToExcel on cell texts writes it.
ExportResult ExportGridToExcel(const std::string& fileName, ui::FlexGrid& grid, const std::string& heading1,
                               const std::string& heading2, HeadingBlock block = HeadingBlock::TitlesAndBlankRow);

} // namespace despatchly::common
