/*
 * Stacks fields in a column, each with an optional label to its left, and returns where the next
 * row would start.
 */
#include "runsheet/entry/field_rows.h"

namespace despatchly::runsheet {

int PlaceFieldRows(ui::Form& form, const FieldColumn& column, int top, std::span<const FieldRow> rows) {
    // A label's text stands level with the text of its box.
    constexpr int kLabelDrop = 30, kLabelGap = 60;
    for (const FieldRow& row : rows) {
        // A row without a label name still takes its full height.
        if (row.label) {
            ui::Label& label = form.add<ui::Label>(row.label);
            label.setCaption(row.caption);
            label.setContainer(column.frame);
            label.move(column.labelLeft, top + kLabelDrop, column.fieldLeft - column.labelLeft - kLabelGap,
                       column.boxHeight - kLabelDrop);
        }
        row.field->setContainer(column.frame);
        row.field->move(column.fieldLeft, top, row.width, column.boxHeight);
        top += column.rowHeight;
    }
    // From top 500, three rows of height 400 give 1700, ready as the next call's `top`.
    return top;
}

} // namespace despatchly::runsheet
