#pragma once

// frmBranchNonDelvyReport, "Branch Non Delivery Documents Report": for a run
// sheet date and one branch or all, the documents the main office received
// back, the non-delivery lines not received, and those of them that do or
// do not stand in the pending documents entry; shown, printed on "VKM2" and
// exported.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::nondelivery {

class frmBranchNonDelvyReport : public reports::ReportScreen {
public:
    frmBranchNonDelvyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::OptionButton& OptReceived;
    ui::OptionButton& optNotReceived;
    ui::OptionButton& optPendingDoc;
    ui::OptionButton& optNotPendingDoc;
    ui::DatePicker& dtpFromDate;
    ui::ComboBox& cboBranchCode;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgManifest;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    // 1 to 4: received, not received, not received in the pending entry,
    // not received and not in it.
    int Option() const;
    void Load_BranchCodes();
    void FlexFormat();
    void FlexFormat_Not_Received();
    // Fills the grid; false when there was nothing to show.
    bool FillGrid();
    void Show();
    void Print();
    void Export();
    std::string Branch() const;
};

} // namespace despatchly::nondelivery
