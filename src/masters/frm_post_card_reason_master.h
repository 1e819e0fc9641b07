#pragma once

// The post card reason master: the reasons a post card sent for an
// undelivered consignment gives (PostCardReasonMaster), a code and a text.

#include "masters/list_master_frame.h"

namespace despatchly::masters {

class frmPostCardReasonMaster : public ListMasterFrame {
public:
    frmPostCardReasonMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ListBox& lstReasonMaster;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;

private:
    void startNew() override;
    void pickRow(const std::string&) override {}
    ui::Control& aboveSave() override { return txtReasonName; }
    MasterPrintLayout printLayout() const override;
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
};

} // namespace despatchly::masters
