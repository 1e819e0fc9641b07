#pragma once

// The lists of the cargo screens: flex grids with one fixed heading row and
// fixed column 0, set up from a table of columns.

#include <initializer_list>
#include <span>

#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/spread_grid.h"

namespace despatchly::cargo {

struct GridColumn {
    const char* heading;
    int width;  // twips
    ui::CellAlign align;
};

// Shows the grid, empties it and gives it these columns, the heading row
// and one empty line.
void FormatListGrid(ui::FlexGrid& grid, std::span<const GridColumn> columns);

// A field of a report screen's selection with its label on its left.
struct LabelledField {
    ui::Label* label;
    const char* caption;
    ui::Control* field;
    int left, top, width;  // twips
};

// Captions the labels and places each label and field.
void PlaceLabelledFields(std::span<const LabelledField> fields);

// A command button and its caption.
struct CaptionedButton {
    ui::CommandButton* button;
    const char* caption;
};

// Captions the buttons and places them in one row at `top`, from `left`
// on, `step` twips apart.
void PlaceButtonRow(std::initializer_list<CaptionedButton> buttons, int left, int top, int step);

// A number typed into one of the sheet's number cells past what a cell
// holds is refused at the cell: "<heading> is too large: enter at most 10
// digits before the point" (information icon), the cell active, selected and
// keeping what it had, the focus in the sheet.
void RefuseLargeNumbers(ui::SpreadGrid& grid);

} // namespace despatchly::cargo
