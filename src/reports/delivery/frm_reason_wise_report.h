#pragma once

// The reason-wise non-delivery report: Process counts the run sheet lines
// of a period on the server, per branch (the lines, delivered, not
// delivered, still open, and the lines of each non-delivery reason); Show
// turns this run's counts into one grid row per branch with a column per
// reason, the delivered percentage and a totals row; Excel writes the grid
// to a workbook.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

// The four summary names the counts of a branch begin with, in column order.
inline constexpr const char* kReasonSummaries[] = {"A0Total_Docs", "A1Tot_Delvy_Docs", "A2Tot_NonDelvy_Docs",
                                                   "A3Difference"};

// `delivered` of `total` as a percentage rounded to two decimals (a half
// away from nought), "87.50"; empty when `total` is 0.
std::string ReasonDeliveredPercentage(std::int64_t delivered, std::int64_t total);

class frmReasonWiseReport : public ReportScreen {
public:
    frmReasonWiseReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the heading row from the reasons of this run's counts
    // (ascending): "Branch", the summary columns, one column per other
    // reason, "Delvy %". Answers the reasons in column order; none (and only
    // "Branch" and "Delvy %") when the counts lack a summary name.
    std::vector<std::string> FormatReasonGrid(db::Recordset reasonRows);
    // Fills the branch list from this run's counts.
    void LoadReasonBranches();

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::CommandButton& cmdProcess;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

private:
    void build();
    void checkRange();
    void process();
    void show();
    void addTotals(int columns);
    void exportGrid();

    struct Period {
        db::DateTime from;
        db::DateTime to;
    };
    // The period of the last Process; the period and branch of the last
    // Show, which name and head the workbook.
    std::optional<Period> processed_;
    struct Shown {
        Period period;
        std::string branch;
    };
    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
