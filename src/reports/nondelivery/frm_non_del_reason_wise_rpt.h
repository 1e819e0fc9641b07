#pragma once

// The non-delivery reason-wise report: the actions of one day, of one
// branch chosen by its name or of all, counted per reason with the reason's
// name; on a grid and on one page of the paper form "VKM3".

#include "reports/nondelivery/nd_count_report.h"

namespace despatchly::reports {

class frmNonDelReasonWiseRpt : public NDCountScreen {
public:
    frmNonDelReasonWiseRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The page header of page `pageNo`.
    void PrnHeader(printing::TextPrint& out, int pageNo);

    ui::Label& lblNonDelDate;
    ui::DatePicker& dtpNonDelDate;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;
    ui::CommandButton& CmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& MsgReason;

private:
    void build();
    void dateEntered();
    void FillBranchNameList();
    void FormatReasonGrid();
    // The reason groups of the day, of the listed branch when one is named.
    std::vector<CountGroup> reasons();
    void show();
    void print();
};

} // namespace despatchly::reports
