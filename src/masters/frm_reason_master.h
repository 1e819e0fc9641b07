#pragma once

// The reason master: the delivery and non-delivery reasons
// (Run_ReasonMaster) that closing a run sheet gives its lines.

#include "masters/list_master_frame.h"

namespace despatchly::masters {

class frmReasonMaster : public ListMasterFrame {
public:
    frmReasonMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ListBox& lstReasonMaster;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;
    ui::Label& lblSMSDesc;
    ui::TextBox& txtSMSDesc;
    ui::CheckBox& chkRunStatus;

private:
    void startNew() override;
    void pickRow(const std::string& code) override;
    ui::Control& aboveSave() override { return txtReasonName; }
    MasterPrintLayout printLayout() const override;
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
};

} // namespace despatchly::masters
