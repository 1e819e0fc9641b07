#pragma once

// What a report wrote, read back: a PDF print as text, the way pdftotext
// -layout lays it out, and an exported workbook's grid.

#include "platform/office/workbook_reader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace despatchly::testing {

// The file's pages, each its lines that hold more than blanks.
std::vector<std::vector<std::string>> PdfTextPages(const std::filesystem::path& file);
// The words of a line one blank apart: pdftotext gives a run of blanks as
// one or more.
std::string Words(const std::string& line);

// Every cell of `grid` at its place in `sheet`, the grid's row 0 at sheet
// row `firstRow`.
void ExpectSheetHoldsGrid(const office::Worksheet& sheet, int firstRow,
                          const std::vector<std::vector<std::string>>& grid);

} // namespace despatchly::testing
