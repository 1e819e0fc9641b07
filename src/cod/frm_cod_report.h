#pragma once

// frmCOD_Report, "COD Consignment Details Report.": the COD master's
// consignments of a range of transaction days, in one of three kinds: each
// with the incoming manifests that brought it, those on no incoming COD
// manifest, and those on no COD run sheet of the range; shown in a grid and
// exported to a workbook.

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::cod {

class frmCOD_Report : public reports::ReportScreen {
public:
    frmCOD_Report(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::DatePicker& dtpFromDate;
    ui::DatePicker& dtpToDate;
    ui::TextBox& txtPickupLoc;
    ui::CommandButton& cmdPL_Search;
    ui::TextBox& txtConsignNo;
    ui::CommandButton& cmdCNo_Search;
    ui::ComboBox& cboReport;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    void FormatCodGrid();
    void SearchPickupLocation();
    void SearchConsignment();
    void Show();
    void Export();
};

} // namespace despatchly::cod
