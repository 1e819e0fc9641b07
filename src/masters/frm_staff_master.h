#pragma once

// The staff master: the delivery staff who take run sheets out
// (Run_StaffMaster), each with a numeric staff code and a branch.

#include <optional>

#include "masters/grid_master_frame.h"

namespace despatchly::masters {

// The staff code of a text: one to ten digits, blanks around them allowed;
// none for anything else.
std::optional<long long> ParseStaffCode(std::string_view text);

class frmStaffMaster : public GridMasterFrame {
public:
    frmStaffMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::TextBox& txtStaffCode;
    ui::TextBox& txtStaffName;

private:
    std::vector<std::string> gridCells(const db::Recordset& row) const override;
    db::Value keyValue(const std::string& code) const override;
    void pickRow(int row) override;
    void codeKey(int& keyAscii) override;
    void nameKey(int& keyAscii) override;
    void codeEntered() override;
    bool readyForSave() override;
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
    void afterSave() override { oldStaffCode_ = 0; }

    // A taken code, found by the check or refused by the table at the save:
    // the message, and in mode "Edit" the old code back in the code box.
    void keyTakenAtSave() override;

    void CheckStaffCodeExists();
    // The typed code, or none after telling the user it is not a number.
    std::optional<long long> typedCode();

    long long oldStaffCode_ = 0;
};

} // namespace despatchly::masters
