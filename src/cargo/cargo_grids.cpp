/*
 * Lays out controls from small tables that the caller supplies: list grids, labelled fields and
 * button rows. These helpers write straight into the controls and keep no state of their own.
 * RefuseLargeNumbers works differently, as it installs a handler on the grid that runs later, when
 * a number cell turns down an entry.
 */
#include "cargo/cargo_grids.h"

#include "common/decimal_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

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

void PlaceLabelledFields(std::span<const LabelledField> fields) {
    for (const LabelledField& f : fields) {
        f.label->setCaption(f.caption);
        // With left at 200 the label spans 200 to 1520 and the field starts at 1580, a gap of 60
        // twips.
        f.label->move(f.left, f.top + 60, 1320, 300);
        f.field->move(f.left + 1380, f.top, f.width, 345);
    }
}

void PlaceButtonRow(std::initializer_list<CaptionedButton> buttons, int left, int top, int step) {
    for (const CaptionedButton& b : buttons) {
        b.button->setCaption(b.caption);
        b.button->move(left, top, 1215, 450);
        left += step;
    }
}

void RefuseLargeNumbers(ui::SpreadGrid& grid) {
    // The cells' bound: ten digits before the point.
    constexpr int kWholeDigits = 10;
    grid.onNumberTooLarge = [&grid](int col, int row) {
        grid.form().app().msgBox(common::TooLargeText(grid.cellText(col, 0), kWholeDigits), ui::MsgIcon::Information);
        grid.setActiveCell(col, row);
        grid.setSelection(col, row, col, row);
        grid.setFocus();
    };
}

} // namespace despatchly::cargo
