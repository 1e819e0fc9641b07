#pragma once

// An exported workbook read back: by the project's reader, and by an
// independent one (Python's openpyxl) to show the file is a standard
// workbook.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/office/workbook_reader.h"

namespace despatchly::testing {

using SheetRows = std::vector<std::vector<std::string>>;

// Every row of the sheet from A1 to the last used cell, each cell as it
// displays; empty rows and cells included.
SheetRows SheetTexts(const office::Worksheet& sheet);

// What openpyxl reads in the named sheet: its rows as SheetTexts gives them
// (numbers without a fraction shown whole), then one row "merged" with each
// merged range ("A1:H1"). A failure is recorded when no Python with openpyxl
// was found at configuration or the file does not read.
SheetRows OpenpyxlTexts(const std::filesystem::path& workbook, const std::string& sheetName);

} // namespace despatchly::testing
