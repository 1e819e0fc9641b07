#pragma once

// The delivery-expense invoice screen: for a period, a type, a region and
// the stations chosen, Show lists the delivered incoming consignments with
// their charge (whole kilograms times the cargo rate) or the outgoing ones
// in the row grid, ready for the invoices made from them.

#include "grid/cell_grid.h"
#include "reports/frame/report_screen.h"

#include <string>
#include <vector>

namespace despatchly::invoices {

class frmDelvyExpInvoice : public reports::ReportScreen {
public:
    frmDelvyExpInvoice(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The rows the last Show put into CellGrid1.
    int GridRowCount = 0;
    // The invoice number the statement headings print.
    std::string CurrentInvoiceNo;

    ui::Label& lblTitle;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblType;
    ui::ComboBox& cboType;
    ui::Label& lblRegion;
    ui::ComboBox& cboRegion;
    ui::ListBox& lstDestn;
    ui::CheckBox& chkSelect;
    ui::Frame& fraStatement;
    ui::OptionButton& optIndividual;
    ui::OptionButton& optCombined;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgGrid;
    grid::CellGrid& CellGrid1;
    ui::CheckBox& chkGridSelect;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdInvCreate;
    ui::CommandButton& cmdInvoice;
    ui::CommandButton& cmdInvExcel;
    ui::CommandButton& cmdDelvyExcel;
    ui::CommandButton& cmdInvPDF;
    ui::CommandButton& cmdInvUpload;
    ui::CommandButton& cmdExit;
    ui::ProgressBar& prgBar;

    void LoadRegions();
    void LoadDestinations();
    void SetOutgoingGridHeadings();

private:
    void build();
    void wireKeys();
    std::string type() const;
    void show();
    // Replaces the grid's content by `rows`: a column per field presented by
    // its kind, a row per record, the totals line under them.
    void fillGrid(const db::Recordset& rows);
    db::Recordset incomingRows(const std::vector<std::string>& codes);
    db::Recordset outgoingRows(const std::vector<std::string>& codes);
};

} // namespace despatchly::invoices
