#pragma once

// A column of labelled fields, placed top to bottom in the order the Enter
// key walks them: each label on the left, its field beside it.

#include "platform/ui/ui.h"

#include <span>

namespace despatchly::common {

struct FieldColumn {
    int labelLeft;
    int fieldLeft;
    int rowHeight;
    int boxHeight;
    ui::Frame* frame = nullptr;  // the frame the column stands in, if any
};

struct FieldRow {
    const char* label;  // none: a second line of the field of the row above
    const char* caption;
    ui::Control* field;
    int width;
    ui::Control* beside = nullptr;  // a control to the right of the field
    int besideWidth = 0;
};

struct PlacedRows {
    int bottom;  // the top under the last row
    int right;   // the right edge of the widest row
};

// Adds each row's label to the form and places label and field from `top`
// down, in the column's frame if it has one.
PlacedRows PlaceFieldRows(ui::Form& form, const FieldColumn& column, int top, std::span<const FieldRow> rows);

} // namespace despatchly::common
