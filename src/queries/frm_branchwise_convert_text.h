#pragma once

// The branch-wise conversion: the run sheet lines of a date of the marked
// branches, as inbound upload records, in one file of the upload folder's
// "Branchwise" folder.

#include <filesystem>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmBranchwiseConvertText : public reports::ReportScreen {
public:
    frmBranchwiseConvertText(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::ListBox& lstBranch;
    ui::CommandButton& cmdConvert;
    ui::CommandButton& cmdExit;
    ui::ProgressBar& pgbConvert;
    ui::Timer& Timer1;

private:
    void build();
    void listBranches();
    void convert();

    // The code of each entry of lstBranch, entry by entry.
    std::vector<std::string> codes_;
};

} // namespace despatchly::queries
