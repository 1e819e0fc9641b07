#pragma once

// frmLocalManifestReport, "Local Manifest Report (HO - Branch).": the local
// manifest lines of a date, of one branch or all, each with the run sheet
// line it went out on that day and its non-delivery row; shown, and printed
// on "VKM3" without the run sheet and non-delivery columns.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::local {

class frmLocalManifestReport : public reports::ReportScreen {
public:
    frmLocalManifestReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::DatePicker& dtpFromDate;
    ui::ComboBox& cboBranchCode;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgManifest;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    bool Load_BranchCodes();
    void FlexFormat();
    // The report's lines of the date and branch on the screen.
    db::Recordset BuildReportQuery();
    void Show();
    void Print();
    void PrintHeader(printing::TextPrint& out, int pageNo);
    std::string Branch() const;
};

} // namespace despatchly::local
