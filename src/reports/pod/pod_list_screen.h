#pragma once

// The list reports among the proof-of-delivery and audit screens: rows read
// from the database shown one to a grid row with a document count, and
// printed one to a line, serials running over the pages, with the frame's
// footer.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

// A number's text padded with blanks on the right, or on the left, to
// `width`; a longer one keeps all its digits.
std::string LeftNumber(std::string_view digits, int width);
std::string RightNumber(std::string_view digits, int width);

class PodListScreen : public PodReportScreen {
protected:
    using PodReportScreen::PodReportScreen;

    // Fills the laid-out grid with `rows`, each written by `fill`, the
    // progress bar running up to their number, then the row below them by
    // `total` with their count; the focus goes to the grid and the bar is
    // hidden. No row is told "Records Not Found " and the focus goes to
    // `noRows`.
    void ShowRows(ui::FlexGrid& grid, ui::ProgressBar& bar, db::Recordset rows, ui::Control& noRows,
                  const std::function<void(GridRows& grid, const db::Recordset& row)>& fill,
                  const std::function<void(GridRows& grid, std::int64_t count)>& total);

    // One printed line of a report's row; `serial` counts from 1 over the
    // whole printout.
    using PrintLine =
        std::function<void(printing::TextPrint& out, const db::Recordset& row, std::int32_t serial)>;
    // How the rows stand on paper.
    struct ListPaper {
        std::string_view form;
        int pageLines = 55;
        int ruleLength = 80;
        double lineGap = 40;  // twips below each line
        // Blanks after the message of a printer error that is not an
        // unreachable printer.
        int otherErrorBlanks = 0;
    };
    // The rows `read` gives, one line each by `line`, then the footer with
    // their count; no row is told "There is no record" and nothing is
    // printed. Printer errors as PrintReport tells them: an unreachable
    // printer closes the screen. False when nothing was printed.
    bool PrintRows(const ListPaper& paper, const PageHeader& header, const std::function<db::Recordset()>& read,
                   const PrintLine& line);
    // The same for a body of the screen's own over rows already read.
    bool PrintList(const ListPaper& paper, const PageHeader& header, const PrintBody& body);
};

} // namespace despatchly::reports
