#pragma once

// What the branch-wise delivery reports count and print alike: a branch's
// run sheet lines of a date closed as delivered and not delivered, and a
// grid row as one printed line.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/ui/flex_grid.h"
#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

struct ClosedLines {
    std::int64_t delivered = 0;
    std::int64_t notDelivered = 0;
};

// The run sheet lines of `date` (of the delivery area `area` alone when
// given) stored under the branch's code or under its name in BranchMaster:
// delivered with "DE" or "DEL", not delivered with any other reason (an
// empty one too); a line without a reason counts in neither.
ClosedLines CountClosedLines(const db::DateTime& date, const std::string& code,
                             const std::optional<std::string>& area = std::nullopt);

// `part` as a percentage of `whole`, rounded half to even at two decimals
// from the exact quotient and written without trailing zeros; "0.00" when
// `whole` is 0.
std::string DeliveredPercentage(std::int64_t part, std::int64_t whole);

// Grid row `row` as a printed line: `serial` right-aligned in the first
// width, the branch cell left-aligned in the second, every other cell
// right-aligned in its width, one blank between fields; a longer value keeps
// its first characters.
std::string BranchRowLine(const ui::FlexGrid& grid, int row, const std::string& serial,
                          std::span<const int> widths);

// The count cells of a branch's row from column 2, the last three its
// load, its delivered and its not delivered lines.
using BranchCells = std::function<std::vector<std::string>(const db::Recordset& branch, const std::string& code)>;

class BranchDeliveryScreen : public PodReportScreen {
public:
    ui::Label& lblArea;
    ui::Label& dateCaption;
    ui::DatePicker& dtpFromDate;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgDel;
    ui::ProgressBar& proBar;

protected:
    // The heading, the date under its caption `dateCaptionName`, Show,
    // Print, Excel, Exit, the grid and the progress bar.
    BranchDeliveryScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                         std::string formName, const char* dateCaptionName);

    // Once the screen is built: the date's keys and Show as a one-date
    // report's, the grid's keys, Print and Excel.
    void wireBranchReport();
    virtual void show() = 0;
    virtual void print() = 0;
    virtual void exportGrid() = 0;

    // The date of the Show that filled the grid; the picker's before any.
    db::DateTime reportDate() const { return shownDate_ ? *shownDate_ : dateOf(dtpFromDate); }
    std::optional<db::DateTime> shownDate_;

    // A row of the grid from row 1 for each of `branches` (the progress bar
    // stepping on): its serial, its code (column "BranchCode"), the cells
    // `cellsOf` gives, the excess (delivered and not delivered above the
    // load) and the delivered percentage of the load; then the grand total
    // row. Counts are taken as the cells read, a cell that is no number as 0.
    void FillBranchRows(ui::FlexGrid& grid, ui::ProgressBar& bar, db::Recordset& branches,
                        const BranchCells& cellsOf);

    // The grid's branch rows as body lines (each followed by `lineGap`
    // twips, the progress bar stepping on), then the closing lines: a rule,
    // the last (grand total) row without its serial, a rule and the
    // print-out time. The job is ended.
    bool PrintBranchGrid(printing::TextPrint& out, printing::ReportPages& pages, const ui::FlexGrid& grid,
                         ui::ProgressBar& bar, std::span<const int> widths, int ruleLength, double lineGap);
};

} // namespace despatchly::reports
