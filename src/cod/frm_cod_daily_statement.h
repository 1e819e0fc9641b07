#pragma once

// frmCODDailyStatement, "COD Daily Statement.": the COD consignments
// delivered on one branch's run sheets of a range of days, with their
// amounts and total; shown in a grid, written to a CSV file, or printed
// through the preview engine, where "Print All" prints the statement again
// on the printer.

#include "grid/cell_grid.h"
#include "platform/sys/settings_store.h"
#include "platform/ui/ui.h"
#include "printing/frm_printer_setup.h"

#include <string>

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::printing {
class clsPagePreview;
}

namespace despatchly::cod {

class frmCODDailyStatement : public ui::Form {
public:
    frmCODDailyStatement(ui::Application& app, gfx::Printers& printers);

    ui::Label& lblHeading;
    ui::DatePicker& dtpRSFDate;
    ui::DatePicker& dtpRSTDate;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    grid::CellGrid& CellGrid1;

private:
    void LayOut();
    void Wire();
    void FormLoad();
    bool DatesInOrder();
    void LeaveToExit();
    void LoadCodStatementBranches();
    void FormatCodStatementGrid();
    void ShowCodStatement();
    void ExportStatement();
    void PrintCodStatement();
    void PrintCodStatementHeader(printing::clsPagePreview& page);
    void PrintStatementPass(printing::clsPagePreview& page);
    std::string Branch() const;

    sys::SettingsStore settings_;
    printing::PrinterSetUpScreen setUp_;
};

} // namespace despatchly::cod
