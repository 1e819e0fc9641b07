#pragma once

// The return-POD headers of the run sheets of a period: each run sheet's
// branch, delivery area, staff, last delivery time and number of delivery
// points, for all branches and areas or one of each; shown in a grid and
// exported to a workbook.

#include <chrono>
#include <optional>
#include <string>

#include "reports/delivery/period_branch_report.h"

namespace despatchly::reports {

class frmDelvyPointReport : public PeriodBranchReport {
public:
    frmDelvyPointReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblAreaName;
    ui::ComboBox& cboAreaName;

private:
    // What the grid shows: the period, branch and area of its Show.
    struct Shown {
        std::chrono::local_seconds from;
        std::chrono::local_seconds to;
        std::string branch;
        std::string area;
    };

    void build();
    void FormatDeliveryPointsGrid();
    void LoadDeliveryPointBranches();
    void LoadDeliveryPointAreas();
    void toDateEntered() override;
    void branchEntered() override;
    void show() override;
    void exportGrid() override;
    Shown filters() const;

    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
