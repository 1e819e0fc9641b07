#pragma once

// The non-delivered documents of one run sheet date: per branch recorded
// with the return POD the lines whose POD is back with a reason other than
// delivered, with their total. Shown in a grid only.

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmNonDelDocsRpt : public PodReportScreen {
public:
    frmNonDelDocsRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblArea;
    ui::Label& lblRDateDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label1;
    ui::ComboBox& cboBCode;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgDel;
    ui::ProgressBar& proBar;

private:
    void build();
    void layoutGrid();
    void show();
};

} // namespace despatchly::reports
