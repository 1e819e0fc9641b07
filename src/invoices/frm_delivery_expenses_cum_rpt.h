#pragma once

// The delivery expenses cumulative report: city by city for a period, the
// weight and amount received on incoming manifests beside those sent, with
// the differences and a totals row; the comparison is built by the server
// for this run, exported to a workbook, and the older delivery expense
// statement printed for each chosen city.

#include "invoices/expense_report_screen.h"

#include <string>

namespace despatchly::invoices {

class frmDeliveryExpensesCumRpt : public ExpenseReportScreen {
public:
    frmDeliveryExpensesCumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The older delivery expense statement of the city as origin over the
    // pickers' dates.
    Statement PrintDeliveryExpenseStatement(const std::string& code);

    ui::Label& Label1;
    ui::Label& Label2;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label3;
    ui::DatePicker& dtpToDate;
    ui::CommandButton& cmdProcess;
    ui::Label& Label5;
    ui::ComboBox& cboRegion;
    ui::CheckBox& chkSelect;
    ui::ListBox& lstDestn;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

private:
    void build();
    void process();
    void LoadExpenseRegions();
    void LoadExpenseCities();
    void FormatExpenseGrid();
    void show();
    void exportToExcel();
    void printStatements();
};

} // namespace despatchly::invoices
