#pragma once

// frmRunsheetClose, "Delivery Consignment Update": closes as delivered, in
// one step, every line of one area and run sheet date that has no reason
// and no return POD date yet.

#include "platform/ui/ui.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmRunsheetClose : public ui::Form {
public:
    explicit frmRunsheetClose(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblHeading;
    ui::Frame& fraDisplay;
    ui::DatePicker& dtpPDate;
    ui::DatePicker& dtpRDate;
    ui::ComboBox& cboBCode;
    ui::Label& lblBranchName;
    ui::ComboBox& CboACode;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdClose;

private:
    void LayOut();
    void Wire();
    void Load_BranchCode();
    void load_BranchName();
    void Load_AreaCode();
    void BranchEntered();
    void Update();

    // The name of the branch last confirmed with Enter, which the closed
    // lines get.
    std::optional<std::string> branchName_;
};

} // namespace despatchly::runsheet
