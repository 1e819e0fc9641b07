#pragma once

// The non-delivery totals by status: the actions of a range of days counted
// per status, for all branches or one, on a grid and on one page of the
// paper form "VKM3".

#include "reports/nondelivery/nd_count_report.h"

namespace despatchly::reports {

class frmNDReport : public NDRangeScreen {
public:
    frmNDReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Clears the grid and lays it out with its captions.
    void FlexFormat();
    // The page header of page `pageNo`.
    void PrnHeader(printing::TextPrint& out, int pageNo);

    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& Label1;
    ui::ComboBox& cboBranchCode;

private:
    void build();
    void FillBranchCodeList();
    void toDateEntered();
    // The groups of the range, of the listed branch when one is given.
    std::vector<CountGroup> totals();
    void show();
    void print();
};

} // namespace despatchly::reports
