#pragma once

// How the run sheet preview lays a saved run sheet out in its grid: screen
// pages of 55 rows, the lines in the "Scanner" layout (one line a
// consignment, four empty rows between) or grouped by consignee (name and
// addresses, a ditto line for each further consignment, a count closing each
// group), then the four closing rows, and a dark band on each page boundary.

#include "platform/ui/flex_grid.h"
#include "runsheet/print/text_runsheet.h"

#include <string>
#include <vector>

namespace despatchly::runsheet {

inline constexpr int kScreenPageRows = 55;

enum class PreviewLayout { Scanner, ScannerParty };

// What the closing rows show.
struct PreviewTotals {
    long long documentsCount = 0;
    std::string createUser;
    std::string createDate; // the stored creation stamp, as text
};

// What the layout leaves: the pages laid out and the last row written.
struct PreviewPages {
    int pageCount = 0;
    int rowCursor = 0;
};

// The screen page of a grid row (from 1).
inline int ScreenPageOf(int row) { return (row - 1) / kScreenPageRows + 1; }
// The first grid row of a screen page.
inline int FirstRowOfPage(int page) { return (page - 1) * kScreenPageRows + 1; }

// The four bold closing rows in column 3 (the total, the delivered and not
// delivered captions, "Entered by" with the creator and time) from row
// `row` + 1 on; `row` ends on the last. Rows past the grid's end are added.
void WritePreviewClosingRows(ui::FlexGrid& grid, int& row, const PreviewTotals& totals);

// Lays the lines out in `grid` (four columns with their headings, its cells
// cleared first) and paints the page bands. Every row written exists in the
// grid, and the page count names only pages the grid holds. No lines: the
// headings only.
PreviewPages LayOutPreviewGrid(ui::FlexGrid& grid, PreviewLayout layout, const std::vector<TextRunsheetLine>& lines,
                               const PreviewTotals& totals);

} // namespace despatchly::runsheet
