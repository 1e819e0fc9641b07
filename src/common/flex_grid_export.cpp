/*
 * Reads a flex grid twice, cell by cell for the workbook and as one selection for the clipboard,
 * then hands the texts to the export on cell texts.
 */
#include "common/flex_grid_export.h"

#include "platform/ui/application.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"

namespace despatchly::common {

ExportResult ExportGridToExcel(const std::string& fileName, ui::FlexGrid& grid, const std::string& heading1,
                               const std::string& heading2, HeadingBlock block) {
    GridTexts texts(static_cast<std::size_t>(grid.rows()));
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            texts[static_cast<std::size_t>(row)].push_back(grid.textMatrix(row, col));

    std::string clipText;
    if (grid.rows() > 0 && grid.cols() > 0) {
        // The selection starts at cell 0,0 and is then stretched to the last row and column; clip
        // is read only after that.
        grid.setRow(0);
        grid.setCol(0);
        grid.setRowSel(grid.rows() - 1);
        grid.setColSel(grid.cols() - 1);
        clipText = grid.clip();
    }
    // The clipboard is filled before the export is tried, so it holds the text even when the file
    // is refused.
    grid.form().app().setClipboardText(clipText);
    // Passing the cell texts picks the other overload, so this is no recursion.
    return ExportGridToExcel(fileName, texts, heading1, heading2, block);
}

} // namespace despatchly::common
