#pragma once

// The auto delivery DRS mapping: for the delivery areas of one branch, the
// branch whose users close their run sheets and enter their returned
// delivery sheets (Run_AutoDelivery_DRS_Mapping).

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"

namespace despatchly::masters {

class frmDRSUpdateMapping : public ui::Form {
public:
    explicit frmDRSUpdateMapping(ui::Application& app);

    ui::Label& Label1;
    ui::Label& Label2;
    ui::ComboBox& cboBranch;
    ui::ListBox& lstArea;
    ui::Label& Label3;
    ui::ComboBox& cboDrsBranch;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void fillBranches();
    void LoadDrsMappingAreas();
    void save();
    // Information messages with the product title.
    void inform(const std::string& prompt);
    // False after asking for the branch that is missing.
    bool branchChosen(ui::ComboBox& box, const char* prompt);
};

} // namespace despatchly::masters
