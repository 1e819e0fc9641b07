#pragma once

// The non-delivery branch-wise report: the actions of a range of days,
// misroutes left out, counted per branch with those bound for the company's
// own city, the grand totals, and the count of each status; on a grid and
// on one page of the paper form "VKM3".

#include "reports/nondelivery/nd_count_report.h"

namespace despatchly::reports {

class frmNDBranchReport : public NDRangeScreen {
public:
    frmNDBranchReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Clears the grid and lays it out with its captions.
    void FlexFormat();
    // The page header of page `pageNo`.
    void PrnHeader(printing::TextPrint& out, int pageNo);

    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;

private:
    struct Counts {
        std::vector<CountGroup> branches;
        std::vector<CountGroup> statuses;
    };
    void build();
    Counts counts();
    void show();
    void print();
    bool printBranches(printing::TextPrint& out, const Counts& counts);
};

} // namespace despatchly::reports
