#pragma once

// What a report wrote, read back: a PDF print as text (the print-fit
// helpers' reader) and an exported workbook's grid.

#include "platform/office/workbook_reader.h"
#include "support/print_fit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace despatchly::testing {

// Every cell of `grid` at its place in `sheet`, the grid's row 0 at sheet
// row `firstRow`.
void ExpectSheetHoldsGrid(const office::Worksheet& sheet, int firstRow,
                          const std::vector<std::vector<std::string>>& grid);

} // namespace despatchly::testing
