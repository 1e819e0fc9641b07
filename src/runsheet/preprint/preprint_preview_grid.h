#pragma once

// How the pre-printed preview lays a saved run sheet out in its grid: the
// sheets' pages of 18 lines, each line three rows high (line k on row 3k),
// so a page is 54 rows; the four bold closing rows straight after the last
// line.

#include "platform/ui/flex_grid.h"
#include "runsheet/print/preview_grid.h"

#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

inline constexpr int kPreprintPageRows = 54;

struct PreprintPreviewLine {
    std::string origin;
    std::string consignmentNo;
    std::optional<std::string> consignee;  // none: stored as Null
};

// What the layout leaves: the preview's pages and the last row written (the
// "Entered by" row).
struct PreprintPreviewPages {
    int pageCount = 0;
    int lastRow = 0;
};

// The grid's four columns with their headings, widths and alignments, its
// cells cleared, 56 rows.
void FormatPreprintPreviewGrid(ui::FlexGrid& grid);

// Writes the lines into a formatted grid, which grows a page at a time, and
// the closing rows after them. With `consignees` the names are shown in
// proper case, a name repeated from the line before as "   --do--";
// without, the column stays blank. No lines: nothing written, no pages.
PreprintPreviewPages LayOutPreprintPreview(ui::FlexGrid& grid, bool consignees,
                                           const std::vector<PreprintPreviewLine>& lines,
                                           const PreviewTotals& totals);

} // namespace despatchly::runsheet
