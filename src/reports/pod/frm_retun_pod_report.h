#pragma once

// The older return-POD entry's consignments of one return date counted per
// branch of their delivery area, with a grand total. Shown in a grid and
// printed afresh from the database on paper form "VKM3".

#include <cstdint>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmRetunPODReport : public PodReportScreen {
public:
    frmRetunPODReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The heading of every printed page.
    void PrintHeader(printing::TextPrint& out);

    ui::Label& LblReturnPODDate;
    ui::DatePicker& dtpRetunPODDate;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;
    ui::FlexGrid& msgRunsheet;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void build();
    void GridAlignment();
    void branchList();
    // The count per branch for the date and the branch chosen.
    db::Recordset counts() const;
    std::string branchName(const db::Value& code) const;
    void show();
    void print();
    bool printRows(printing::TextPrint& out, printing::ReportPages& pages, db::Recordset rows);
};

} // namespace despatchly::reports
