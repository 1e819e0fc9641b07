#pragma once

// What a shown report screen's grids and lists cut: the check the
// screenshot tests share.

#include "support/form_layout.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/spread_grid.h"

#include <string>
#include <vector>

namespace despatchly::testing {

// "name r,c: text" for each cell below the headings of a shown grid whose
// text is wider than the column (or merged columns) it stands in, and for
// each entry of a shown list or list box (r its index) wider than its box.
inline std::vector<std::string> CellFaults(const ui::Form& form, const TextMetrics& metrics) {
    std::vector<std::string> faults;
    const auto check = [&](const ui::Control& grid, int row, int col, const std::string& text, int width) {
        // Blanks after the text show nothing.
        const std::string shown = text.substr(0, text.find_last_not_of(' ') + 1);
        if (!shown.empty() && width > 0 && metrics.width(grid.font(), shown) > width - kCellCaptionRoom * ui::kTwipsPerPixel)
            faults.push_back(grid.name() + " " + std::to_string(row) + "," + std::to_string(col) + ": " + text);
    };
    for (const auto& owned : form.controls()) {
        const ui::Control& control = *owned;
        if (!control.isShown()) continue;
        if (control.kind() == ui::ControlKind::FlexGrid) {
            const auto& grid = static_cast<const ui::FlexGrid&>(control);
            for (int row = grid.fixedRows(); row < grid.rows(); ++row)
                for (int col = 0; col < grid.cols(); ++col) {
                    int width = 0;
                    for (int c = col; c < col + grid.mergedAcross(row, col); ++c) width += grid.colWidth(c);
                    check(grid, row, col, grid.textMatrix(row, col), width);
                }
        } else if (control.kind() == ui::ControlKind::ComboBox) {
            // A list's entries beside its drop-down button.
            const auto& list = static_cast<const ui::ComboBox&>(control);
            for (int i = 0; i < list.listCount(); ++i)
                check(list, i, 0, list.list(i), list.width() - kMarkCaptionRoom * ui::kTwipsPerPixel);
        } else if (control.kind() == ui::ControlKind::ListBox) {
            // A check box list's entries beside their boxes; a list's
            // scroll bar is as wide as a drop-down button.
            const auto& list = static_cast<const ui::ListBox&>(control);
            const int room = kMarkCaptionRoom * (list.style() == ui::ListStyle::CheckBox ? 2 : 1);
            for (int i = 0; i < list.listCount(); ++i)
                check(list, i, 0, list.list(i), list.width() - room * ui::kTwipsPerPixel);
        } else if (control.kind() == ui::ControlKind::SpreadGrid) {
            // Its headings are captions (CaptionFaults).
            const auto& grid = static_cast<const ui::SpreadGrid&>(control);
            for (int row = 1; row <= grid.maxRows(); ++row)
                for (int col = 1; col <= grid.maxCols(); ++col)
                    check(grid, row, col, grid.cellText(col, row), grid.colWidth(col));
        }
    }
    return faults;
}

} // namespace despatchly::testing
