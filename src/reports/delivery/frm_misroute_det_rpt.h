#pragma once

// The run sheet lines of a period closed as misrouted, each beside the
// delivery of the same consignment in that period (none when it was not
// delivered there), for all branches or one; shown in a grid and exported
// to a workbook.

#include <chrono>
#include <optional>
#include <string>

#include "reports/delivery/period_branch_report.h"

namespace despatchly::reports {

class frmMisrouteDet_Rpt : public PeriodBranchReport {
public:
    frmMisrouteDet_Rpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

private:
    // What the grid shows: the period and branch of its Show.
    struct Shown {
        std::chrono::local_seconds from;
        std::chrono::local_seconds to;
        std::string branch;
    };

    void build();
    void FormatMisrouteGrid();
    void LoadMisrouteBranches();
    void toDateEntered() override;
    void branchEntered() override;
    void show() override;
    void exportGrid() override;
    Shown filters() const;

    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
