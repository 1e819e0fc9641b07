#pragma once

// The OTC vehicle master: the vehicle names (OTCMaster) that the parcel
// manifest lines offer. A name a parcel manifest line of the month carries
// cannot be deleted.

#include <string>

#include "common/text_fields.h"
#include "masters/master_frame.h"

namespace despatchly::masters {

class frmOTCMaster : public MasterFrame {
public:
    frmOTCMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblAreaName;
    ui::Label& lblView;
    ui::Label& lblCancel;
    ui::TextBox& txtOTCName;
    ui::ListBox& lstOTCName;

private:
    void wireEvents();
    void nameKey(int& keyAscii);
    void LoadOtcVehicleList();
    void CheckOtcNameExists();
    void listEnter();
    void deletePicked(const std::string& name);
    bool nameExists(db::Connection& connection) const;
    MasterPrintLayout printLayout() const;

    bool readyForSave() override;
    bool keyTakenForNew(db::Connection& connection) override { return nameExists(connection); }
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
    void keyTakenAtSave() override;
    std::vector<Required> requiredFields() override {
        return {{txtOTCName, common::TrimName(txtOTCName.text()), "Enter Vehicle Name", true}};
    }

    // The entry chosen after the last "&Edit"; empty until one is chosen.
    std::string oldName_;
};

} // namespace despatchly::masters
