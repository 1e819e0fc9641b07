#pragma once

// The parcel manifest lines of a period lighter than the OTC weight uploaded
// for their consignment, optionally by at least a typed difference and of
// one origin; exported to a workbook, and on request each listed line given
// the OTC weight.

#include <optional>
#include <vector>

#include "reports/mismatch/weight_corrections.h"
#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmOTCMismatch_Rpt : public PodReportScreen {
public:
    frmOTCMismatch_Rpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblDiff;
    ui::TextBox& txtDiff;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

    void LoadOtcOrigins();
    void FormatOtcMismatchGrid();
    void ShowOtcMismatch();

private:
    void build();
    void update();
    void excel();

    // The OTC weight of each line the last Show listed; none before a Show.
    std::optional<std::vector<WeightCorrection>> listed_;
};

} // namespace despatchly::reports
