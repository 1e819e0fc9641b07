#pragma once

// The return-POD headers of the run sheets of a period: each run sheet's
// branch, delivery area, staff, last delivery time and number of delivery
// points, for all branches and areas or one of each; shown in a grid and
// exported to a workbook.

#include <chrono>
#include <optional>
#include <string>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmDelvyPointReport : public ReportScreen {
public:
    frmDelvyPointReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblAreaName;
    ui::ComboBox& cboAreaName;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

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
    void toDateEntered();
    void show();
    void exportGrid();
    Shown filters() const;

    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
