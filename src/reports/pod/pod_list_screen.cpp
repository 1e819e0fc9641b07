/*
 * Shows a recordset in a grid or prints it as a list, with callbacks from the concrete screen
 * formatting each row. ShowRows walks the rows once, stepping the bar as it goes. PrintRows reads
 * first and, only when there is a row, hands PrintList a body that prints the lines, the footer
 * and ends the job.
 */
#include "reports/pod/pod_list_screen.h"

#include <algorithm>
#include <optional>

namespace despatchly::reports {

using printing::TextPrint;

std::string LeftNumber(std::string_view digits, int width) {
    return printing::NumberField(digits, width, printing::NumberAlign::Left);
}

std::string RightNumber(std::string_view digits, int width) {
    return printing::NumberField(digits, width);
}

void PodListScreen::ShowRows(ui::FlexGrid& grid, ui::ProgressBar& bar, db::Recordset rows, ui::Control& noRows,
                             const std::function<void(GridRows& grid, const db::Recordset& row)>& fill,
                             const std::function<void(GridRows& grid, std::int64_t count)>& total) {
    if (rows.eof()) {
        tellNoRows("Records Not Found ", std::string{});
        noRows.setFocus();
        return;
    }
    // The row count as maximum makes the one step per row below end on a full bar: 3 rows give 1,
    // 2, 3.
    bar.setMax(static_cast<int>(rows.recordCount()));
    ResetProgress(bar);
    GridRows written(grid);
    std::int64_t count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count) {
        fill(written, rows);
        AdvanceProgress(bar);
    }
    total(written, count);
    grid.setFocus();
    bar.setVisible(false);
}

bool PodListScreen::PrintList(const ListPaper& paper, const PageHeader& header, const PrintBody& body) {
    printing::TextPrintErrors errors = PrinterErrors();
    errors.trailingBlanks = paper.otherErrorBlanks;
    return PrintReport(paper.form, paper.pageLines, printing::Rule(paper.ruleLength), header, body, errors, {},
                       WhenNotConnected::Close);
}

bool PodListScreen::PrintRows(const ListPaper& paper, const PageHeader& header,
                              const std::function<db::Recordset()>& read, const PrintLine& line) {
    std::optional<db::Recordset> rows;
    // `rows` stays empty if the read fails, so this return must come before the first use of
    // `*rows`.
    if (!guarded([&] { rows = read(); })) return false;
    if (rows->eof()) {
        tellNoRows("There is no record", std::string{});
        return false;
    }
    return PrintList(paper, header, [&](TextPrint& out, printing::ReportPages& pages) {
        std::int32_t docs = 0;
        for (; !rows->eof(); rows->moveNext()) {
            // Raised before use, `docs` numbers the first row 1 and ends as the footer's count: 3
            // rows give serials 1 to 3 and 3 documents.
            line(out, *rows, ++docs);
            out.gap(paper.lineGap);
            pages.afterLine();
        }
        PrintFooter(out, printing::Rule(paper.ruleLength), docs);
        out.endDoc();
        return true;
    });
}

} // namespace despatchly::reports
