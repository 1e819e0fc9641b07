#pragma once

// The party master: bulk consignees (Run_PartyMaster) with their address
// lines, mobile number and branch, which the run sheet entry screens copy
// into the lines they add.

#include "masters/list_master_frame.h"

namespace despatchly::masters {

// The mobile box's rule on Enter: blank, a number whose value is 0, or at
// least 10 characters.
bool MobileNumberAccepted(std::string_view text);

class frmPartyMaster : public ListMasterFrame {
public:
    frmPartyMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ListBox& lstPartyMaster;
    ui::Label& lblBranch;
    ui::ComboBox& cboBCode;
    ui::TextBox& txtPartyCode;
    ui::TextBox& txtPartyName;
    ui::Label& lblAddress;
    ui::TextBox& txtAddress1;
    ui::TextBox& txtAddress2;
    ui::Label& lblMobileNo;
    ui::TextBox& txtMobileNo;

private:
    void startNew() override;
    void pickRow(const std::string& code) override;
    ui::Control& aboveSave() override { return txtAddress2; }
    MasterPrintLayout printLayout() const override;
    std::vector<Required> requiredFields() override;
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;

    void wireFieldChain();
    // The application-titled message of a field the user must fill.
    db::Params rowValues() const;
};

} // namespace despatchly::masters
