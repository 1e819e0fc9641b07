#pragma once

// The run sheet lines of a period whose consignment stands on no incoming
// manifest line, as the server routine selects them for this run, narrowed by
// origin and branch; shown, printed on VKM3 and exported to a workbook.

#include <cstdint>

#include "reports/mismatch/runsheet_origins.h"

namespace despatchly::reports {

class frmRunvsIMF : public RunsheetPeriodScreen {
public:
    frmRunvsIMF(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

    void GridAlignment();
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);

private:
    void build();
    void listBranches();
    // This run's lines under the origin and branch chosen, in report order.
    db::Recordset lines() const;
    void show();
    void print();
    void excel();
};

} // namespace despatchly::reports
