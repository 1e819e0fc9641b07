/*
 * Fills the preview grid from a run sheet's lines in one pass, with a single row counter that the
 * closing rows then carry on from. The grid must have been formatted first, because the first
 * lines are written into the rows it was given there.
 */
#include "runsheet/preprint/preprint_preview_grid.h"

#include "printing/text_functions.h"
#include "printing/text_print.h"
#include "runsheet/preprint/preprint_print.h"

namespace despatchly::runsheet {

namespace {

using printing::LeftField;
using printing::RightField;

constexpr int kLineRows = 3;
// The preview counts one page more once the rows pass 50 a page.
constexpr int kFullPageRows = 50;
constexpr const char* kDitto = "   --do--";

} // namespace

void FormatPreprintPreviewGrid(ui::FlexGrid& grid) {
    grid.clear();
    grid.setRows(56);
    grid.setCols(4);
    const char* headings[] = {"Sl.No", "Con.No", "Origin", "Consignee Details"};
    const int widths[] = {1000, 1200, 1500, 3800};
    for (int col = 0; col < 4; ++col) {
        grid.setTextMatrix(0, col, headings[col]);
        grid.setColWidth(col, widths[col]);
        if (col > 0) grid.setColAlignment(col, ui::CellAlign::LeftCenter);
    }
}

PreprintPreviewPages LayOutPreprintPreview(ui::FlexGrid& grid, bool consignees,
                                           const std::vector<PreprintPreviewLine>& lines,
                                           const PreviewTotals& totals) {
    PreprintPreviewPages pages;
    if (lines.empty()) return pages;
    int& row = pages.lastRow;
    int serial = 1;
    std::string previous;
    for (const PreprintPreviewLine& line : lines) {
        std::string consignee;
        if (consignees) {
            // Names are compared in proper case, so "RAM STORES" after "Ram Stores" is a repeat. A
            // Null name is never a repeat and shows blank.
            const bool repeated = line.consignee && ProperCase(*line.consignee) == ProperCase(previous);
            consignee = repeated ? kDitto : ProperCase(line.consignee.value_or(""));
            previous = line.consignee.value_or("");
        }
        row += kLineRows;
        grid.setTextMatrix(row, 0, printing::NumberField(serial, 3));
        grid.setTextMatrix(row, 1, LeftField(line.consignmentNo, 14));
        grid.setTextMatrix(row, 2, LeftField(line.origin, 10));
        grid.setTextMatrix(row, 3, LeftField(consignee, 30));
        if (row >= pages.pageCount * kPreprintPageRows) grid.setRows(++pages.pageCount * kPreprintPageRows + 1);
        ++serial;
    }
    // 17 lines end on row 51, past 50, and count as two pages; 16 end on row 48 and stay at one.
    if (kFullPageRows * pages.pageCount < row) ++pages.pageCount;
    // The extra row makes room for the closing rows: after row 51 they take 52 to 55, which needs
    // 56 rows.
    grid.setRows(grid.rows() + 1);
    WritePreviewClosingRows(grid, row, totals);
    return pages;
}

} // namespace despatchly::runsheet
