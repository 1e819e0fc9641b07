#pragma once

// The branch-wise conversion: the run sheet lines of a date of the marked
// branches, as inbound upload records, in one file of the upload folder's
// "Branchwise" folder.

#include <filesystem>
#include <string>
#include <vector>

#include "queries/conversion_screen.h"

namespace despatchly::queries {

class frmBranchwiseConvertText : public ConversionScreen {
public:
    frmBranchwiseConvertText(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ProgressBar& pgbConvert;
    ui::Timer& Timer1;
    ui::ListBox& lstBranch;

private:
    void build();
    void listBranches();
    void convert() override;

    // The code of each entry of lstBranch, entry by entry.
    std::vector<std::string> codes_;
};

} // namespace despatchly::queries
