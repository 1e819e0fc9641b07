#pragma once

// frmCOD_CumRpt, "COD details report.": "&Process" has the server gather the
// COD consignments of a period with their incoming and local manifests, run
// sheet and amounts into this run's rows of the work table; "&Show" lists
// them through the filters with their totals; "&Excel" writes the grid to a
// workbook and "&Print" prints the rows on the "VKM3" paper.

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::cod {

class frmCOD_CumRpt : public reports::ReportScreen {
public:
    frmCOD_CumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::DatePicker& dtpFromDate;
    ui::DatePicker& dtpToDate;
    ui::CommandButton& cmdProcess;
    ui::TextBox& txtConsignNo;
    ui::CommandButton& cmdCNo_Search;
    ui::TextBox& txtBranch;
    ui::CommandButton& cmdFindBranch;
    ui::CheckBox& chkDate;
    ui::DatePicker& dtpRSFDate;
    ui::DatePicker& dtpRSTDate;
    ui::TextBox& txtAmount;
    ui::TextBox& txtRSNo;
    ui::CommandButton& cmdFindRSNo;
    ui::ComboBox& cboReport;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdPrint;
    ui::FlexGrid& msgGrid;

private:
    void LayOut();
    void Wire();
    void FormLoad();
    void Process();
    // The work table's rows of this run through the filters, in order, with
    // the columns given and a serial number first.
    db::Recordset Selection(std::string_view columns);
    void FormatCodDrsGrid();
    bool AmountFits();
    void Show();
    void LookUp(const std::string& query, const db::Params& params, const std::string& field,
                const std::string& heading, int width, ui::TextBox& box);
    void Export();
    void Print();
    void PrintHeader(printing::TextPrint& out, int pageNo);
    std::string ReportType() const;
};

} // namespace despatchly::cod
