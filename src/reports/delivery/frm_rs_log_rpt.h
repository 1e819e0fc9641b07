#pragma once

// The run sheet log of one day: every line with its entry time, user,
// machine, proof-of-delivery scan time, page and barcode DRS number, for an
// origin, branch, run sheet and machine typed or picked from look-ups, in
// one of six orders. Shown in a grid and exported to a workbook.

#include <chrono>
#include <optional>
#include <string>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmRSLog_Rpt : public ReportScreen {
public:
    frmRSLog_Rpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdExcel;
    ui::FlexGrid& msgManifest;
    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblOrigin;
    ui::TextBox& txtOrigin;
    ui::CommandButton& cmdFindOrigin;
    ui::Label& lblBranch;
    ui::TextBox& txtBranch;
    ui::CommandButton& cmdFindBranch;
    ui::Label& lblRunsheetNo;
    ui::TextBox& txtRunsheetNo;
    ui::CommandButton& cmdFindRSNo;
    ui::Label& lblMachineId;
    ui::TextBox& txtMachineId;
    ui::CommandButton& cmdFindMachine;
    ui::Label& lblOrderBy;
    ui::ComboBox& cboOrderBy;

private:
    struct LookUp;
    void build();
    void dateEntered();
    void lookUp(const LookUp& lookUp);
    void show();
    void exportGrid();

    // The day of the Show that filled the grid; none before one.
    std::optional<std::chrono::local_seconds> shownDay_;
    bool opened_ = false;
};

} // namespace despatchly::reports
