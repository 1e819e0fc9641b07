#pragma once

// The run sheet lines of one date closed as misroute ("MD"), return ("RO")
// or either, whose consignment (origin and number) no outgoing manifest line
// of a chosen period carries. Shown in a grid and exported to a workbook;
// the screen does not print.

#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmMisrouteMismatch : public PodReportScreen {
public:
    frmMisrouteMismatch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::Label& lblRunDate;
    ui::DatePicker& dtpRunDate;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblReason;
    ui::ComboBox& cboReason;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;
    ui::ProgressBar& prgBar;

private:
    void build();
    void GridAlignment();
    void toDateEntered();
    // The workbook's name and period line from the controls as they stand.
    void takeNames();
    void show();
    void excel();

    // The workbook's name and second heading line, from the pickers and the
    // reason of the last Show.
    std::string stem_;
    std::string period_;
};

} // namespace despatchly::reports
