/*
 * Lays the rows out in one pass, moving a running top down by the row height and keeping the
 * furthest right edge, and returns both so the caller can place what follows.
 */
#include "common/field_rows.h"

#include <algorithm>

namespace despatchly::common {

PlacedRows PlaceFieldRows(ui::Form& form, const FieldColumn& column, int top, std::span<const FieldRow> rows) {
    // A label's text stands level with the text of its box.
    constexpr int kLabelDrop = 30, kLabelGap = 60, kBesideGap = 120;
    // With no rows the result is the given top and a right edge of 0.
    int right = 0;
    for (const FieldRow& row : rows) {
        if (row.label) {
            ui::Label& label = form.add<ui::Label>(row.label);
            label.setCaption(row.caption);
            label.setContainer(column.frame);
            // With labelLeft 100 and fieldLeft 1500 the label is 1500 - 100 - 60 = 1340 wide,
            // which leaves the gap before the field.
            label.move(column.labelLeft, top + kLabelDrop, column.fieldLeft - column.labelLeft - kLabelGap,
                       column.boxHeight - kLabelDrop);
        }
        row.field->setContainer(column.frame);
        row.field->move(column.fieldLeft, top, row.width, column.boxHeight);
        int rowRight = column.fieldLeft + row.width;
        if (row.beside) {
            row.beside->setContainer(column.frame);
            row.beside->move(rowRight + kBesideGap, top, row.besideWidth, column.boxHeight);
            // A field ending at 4000 with a 500 wide neighbour ends its row at 4000 + 120 + 500 =
            // 4620.
            rowRight += kBesideGap + row.besideWidth;
        }
        right = std::max(right, rowRight);
        top += column.rowHeight;
    }
    return {top, right};
}

} // namespace despatchly::common
