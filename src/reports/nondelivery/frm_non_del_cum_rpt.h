#pragma once

// The non-delivery cumulative report: the documents of one day, of one
// status or of all, counted per destination; on a grid and on the paper
// form "VKM3", fifty-five destinations to a page.

#include "reports/nondelivery/nd_count_report.h"

namespace despatchly::reports {

class frmNonDelCumRpt : public ReportScreen {
public:
    frmNonDelCumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The page header of page `pageNo`.
    void PrintHeader(printing::TextPrint& out, int pageNo);

    ui::Label& lblHead;
    ui::Label& lblRDateDate;
    ui::DatePicker& dtpNDDate;
    ui::Label& lblNonType;
    ui::ComboBox& cboDelType;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgRunsheet;

private:
    void build();
    void dateEntered();
    void layOutGrid();
    std::vector<CountGroup> destinations();
    void show();
    void print();
    bool printCounts(printing::TextPrint& out, const std::vector<CountGroup>& groups);
};

} // namespace despatchly::reports
