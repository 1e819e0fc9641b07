#pragma once

// The delivery area master: the delivery areas of each branch
// (DelyAreaMaster) that returned run sheets are entered against.

#include <string>

#include "common/text_fields.h"
#include "masters/master_frame.h"

namespace despatchly::masters {

class frmDlyAreaMaster : public MasterFrame {
public:
    frmDlyAreaMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ListBox& lstAreaMaster;
    ui::ComboBox& cboBranchName;
    ui::TextBox& txtDelyAreaName;
    ui::Label& lblBranchName;
    ui::Label& lblDlyAreaName;
    ui::Label& lblView;
    ui::Label& lblCancel;

    void LoadBranchNames();

private:
    void wireEvents();
    void clearEntry();
    void ShowDeliveryAreaList();
    void listEnter();
    void deletePicked(const std::string& name, const std::string& delyId);
    std::string chosenBranch() const;
    MasterPrintLayout printLayout() const;

    bool keyTakenForNew(db::Connection&) override { return false; }
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
    void keyTakenAtSave() override;
    std::vector<Required> requiredFields() override {
        return {{txtDelyAreaName, common::TrimName(txtDelyAreaName.text()), "Enter Dely. Area Name", true}};
    }

    std::string delyId_;
};

} // namespace despatchly::masters
