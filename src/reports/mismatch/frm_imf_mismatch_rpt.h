#pragma once

// The incoming manifest lines of one date on neither a run sheet of a
// period nor an outgoing manifest of another, as the server routine selects
// them for this run, in one of six fixed orders; shown and exported to a
// workbook, not printed.

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmIMFMismatchRpt : public PodReportScreen {
public:
    frmIMFMismatchRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::Label& lblIMFDate;
    ui::DatePicker& dtpIMFDate;
    ui::Label& lblRSFromDate;
    ui::DatePicker& dtpRSFromDate;
    ui::Label& lblRSToDate;
    ui::DatePicker& dtpRSToDate;
    ui::Label& lblMFFromDate;
    ui::DatePicker& dtpMFFromDate;
    ui::Label& lblMFToDate;
    ui::DatePicker& dtpMFToDate;
    ui::Label& lblOrder;
    ui::ComboBox& cboOrder;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;
    ui::ProgressBar& prgBar;

    void FlexFormat();

private:
    void build();
    void show();
    void excel();
};

} // namespace despatchly::reports
