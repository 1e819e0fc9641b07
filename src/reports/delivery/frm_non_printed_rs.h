#pragma once

// The run sheets of one day that still have lines without a barcode DRS
// number, that is lines no run sheet print has numbered: one row per run
// sheet, area and staff with its branch and contact name, for all branches
// or one. Shown in a grid and printed as text on paper form "VKM3".

#include <cstdint>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmNonPrintedRS : public ReportScreen {
public:
    frmNonPrintedRS(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the empty grid; whether it is shown stays as it was.
    void FormatNonPrintedGrid();
    // Fills the branch list with the branches that have such run sheets.
    void LoadNonPrintedBranches();
    // The header of page `pageNo`.
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

private:
    void build();
    db::Recordset runsheets();
    void show();
    void print();
    bool printRunsheets(printing::TextPrint& out);
};

} // namespace despatchly::reports
