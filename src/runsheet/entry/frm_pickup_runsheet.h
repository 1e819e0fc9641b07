#pragma once

// frmPickupRunsheet, "Pickup Runsheet Entry": the log of pickups. After
// "&New" the operator gives the staff member, picks the party's branch and
// the party from look-up lists, gives remarks, the number of covers and the
// time, and saves the pickup under the next reference number.

#include "platform/ui/ui.h"

#include <filesystem>
#include <string>

namespace despatchly::runsheet {

class frmPickupRunsheet : public ui::Form {
public:
    explicit frmPickupRunsheet(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::DatePicker& dtpDate;
    ui::TextBox& txtPBranch;
    ui::TextBox& txtStaff;
    ui::TextBox& txtBranch;
    ui::CommandButton& cmdFindBranch;
    ui::TextBox& txtPCode;
    ui::TextBox& txtPName;
    ui::CommandButton& cmdPartyFind;
    ui::TextBox& txtRemarks;
    ui::TextBox& txtCovers;
    ui::DatePicker& dtpPTime;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

private:
    void LayOut();
    void Wire();
    void Opening();
    void NewPickup();
    void CoversEntered();
    void FindBranch();
    void FindParty();
    void SavePickup();
    // Esc in a box of the entry goes to Exit.
    void WireEscToExit(ui::Control& control);
    void Say(const std::string& prompt, ui::Control& focus);

    std::filesystem::path programFolder_;
    // "New" once "&New" was pressed: only then does "&Save" store a row.
    std::string mode_;
};

} // namespace despatchly::runsheet
