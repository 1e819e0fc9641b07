#pragma once

// What the branch-wise delivery reports count and print alike: a branch's
// run sheet lines of a date closed as delivered and not delivered, and a
// grid row as one printed line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

// Grid row `row` as a printed line: `serial` right-aligned in the first
// width, the branch cell left-aligned in the second, every other cell
// right-aligned in its width, one blank between fields; a longer value keeps
// its first characters.
std::string BranchRowLine(const ui::FlexGrid& grid, int row, const std::string& serial,
                          std::span<const int> widths);

class BranchDeliveryScreen : public PodReportScreen {
protected:
    using PodReportScreen::PodReportScreen;

    // The grid's branch rows as body lines (each followed by `lineGap`
    // twips, the progress bar stepping on), then the closing lines: a rule,
    // the last (grand total) row without its serial, a rule and the
    // print-out time. The job is ended.
    bool PrintBranchGrid(printing::TextPrint& out, printing::ReportPages& pages, const ui::FlexGrid& grid,
                         ui::ProgressBar& bar, std::span<const int> widths, int ruleLength, double lineGap);
};

} // namespace despatchly::reports
