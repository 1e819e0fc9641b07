#pragma once

// The area master: the delivery areas of the branches (Run_AreaMaster),
// each with an area type and an active flag.

#include "masters/grid_master_frame.h"

namespace despatchly::masters {

class frmAreaMaster : public GridMasterFrame {
public:
    frmAreaMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::TextBox& txtAreaCode;
    ui::TextBox& txtAreaName;
    ui::Label& lblAreaType;
    ui::ComboBox& cboAreaType;
    ui::CheckBox& chkStatus;

private:
    std::vector<std::string> gridCells(const db::Recordset& row) const override;
    db::Value keyValue(const std::string& code) const override { return code; }
    void pickRow(int row) override;
    void codeKey(int& keyAscii) override;
    void nameKey(int& keyAscii) override;
    void codeEntered() override;
    void branchEntered() override { cboAreaType.setFocus(); }
    void loadFurther() override { LoadAreaTypes(); }
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;

    void LoadAreaTypes();
    void CheckAreaCodeExists();
    int pickedAreaType() const;

    std::string oldAreaCode_;
};

} // namespace despatchly::masters
