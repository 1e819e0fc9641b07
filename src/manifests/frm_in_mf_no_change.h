#pragma once

// frmInMFNoChange, "Incoming Manifest - M.F No, M.F Origin Change": one
// stored document manifest, chosen by date, sending station and number,
// gets another number or another sending station on all its lines, after a
// check that no manifest has that identity already.

#include "platform/ui/ui.h"

namespace despatchly::manifests {

class frmInMFNoChange : public ui::Form {
public:
    explicit frmInMFNoChange(ui::Application& app);

    ui::Label& lblTitle;
    ui::DatePicker& dtpFromDate;
    ui::ComboBox& cboDestination;
    ui::ComboBox& cboMFNo;
    ui::Frame& fraOption;
    ui::OptionButton& optMFOrigin;
    ui::OptionButton& optMFNo;
    ui::TextBox& txtOption;
    ui::Label& lblOption;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdChange;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void WireEvents();
    void EnableChangeEntry(bool on);
    void ClearChangeEntry();
    // Enter in a list or an option that leaves the entry: Esc.
    void LeaveEntry();
    void OptionEntered(ui::OptionButton& option, const char* label);
    void CheckNewValue();
    void Change();
};

} // namespace despatchly::manifests
