#pragma once

// The open lines of one run sheet day: the lines that carry no reason yet,
// for a branch (at the main office optionally all branches) and optionally
// one run sheet, with the area name of each line. Shown in a grid and
// printed as text on paper form "VKM3", closed by the number of documents.

#include <cstdint>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmNonClosedRunDetails : public ReportScreen {
public:
    frmNonClosedRunDetails(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the empty grid and shows it.
    void FormatNonClosedGrid();
    // The header of page `pageNo`.
    void PrintNonClosedHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblHeading;
    ui::Label& lblDate;
    ui::DatePicker& dtpRunsheetDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblRSNo;
    ui::ComboBox& cboRSNo;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgRunsheet;

private:
    void build();
    void branchList();
    void runsheetList();
    // False, with the message, when a branch office chose no branch.
    bool branchChosen();
    db::Recordset lines();
    void show();
    void print();
    void printLines(printing::TextPrint& out, db::Recordset rows);
};

} // namespace despatchly::reports
