#pragma once

// How the invoice screen shows a result in its row grid: a column per field,
// presented by the kind of its values, and each record as one tab-separated
// row.

#include "grid/cell_grid.h"
#include "platform/db/recordset.h"

#include <string>
#include <vector>

namespace despatchly::invoices {

// The first column is a narrow left-aligned text column; after it whole and
// decimal numbers are right-aligned "0.00" number columns (summed in the
// totals line), dates right-aligned "dd-MMM-yyyy" date columns and anything
// else left-aligned text `textWidth` twips wide. A column of nothing but
// Nulls is text.
void AddPresentedColumns(grid::CellGrid& grid, const db::Recordset& rows, double textWidth);

// The cell texts of a record joined by tabs; a Null reads "0".
std::string RowLine(const std::vector<db::Value>& record);

} // namespace despatchly::invoices
