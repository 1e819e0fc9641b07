#pragma once

// The delivery expenses report: for a range of dates and the stations ticked
// in its list, the consignments received from them on incoming manifests or
// booked to them, with their charges and a total; exported to a workbook,
// printed as one statement per station, and the incoming charges posted to
// the RO accounts.

#include "invoices/expense_type_screen.h"

#include <string>
#include <vector>

namespace despatchly::invoices {

class frmDeliveryExpensesRpt : public ExpenseTypeScreen {
public:
    frmDeliveryExpensesRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // One statement of the station over the pickers' dates.
    Statement PrintIncomingStatement(const std::string& code);
    Statement PrintOutgoingStatement(const std::string& code);

    ui::Frame& fraIndividual;
    ui::OptionButton& optIndividual;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdUpdate;
    ui::CheckBox& chkSelect;
    ui::ListBox& lstDestn;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraUpdate;
    ui::Label& lblWait;
    ui::StatusBar& StatusBar1;

private:
    void build();
    bool incoming() const;
    // The view, its date column and its code and name columns for the type.
    struct Source {
        const char* view;
        const char* date;
        const char* code;
        const char* name;
    };
    Source source() const;
    void LoadExpenseReportRegions();
    void LoadExpenseReportDestinations();
    void FormatExpenseReportGrid();
    void show();
    void exportToExcel();
    void printStatements();
    void postToAccounts();
};

} // namespace despatchly::invoices
