#pragma once

// The cargo destinations of a day (Cargo_Destination): New offers the
// origins of the day's parcel manifest lines not yet chosen for it, to mark
// and save; Edit lists those saved for the day, all marked, to unmark the
// ones to drop.

#include "cargo/cargo_sheet.h"
#include "platform/ui/ui.h"

namespace despatchly::cargo {

class frmCargoDestination : public ui::Form {
public:
    explicit frmCargoDestination(ui::Application& app);

    void LoadCargoDestinationList();
    CargoMode mode() const { return mode_; }

    ui::Label& lblHeading;
    ui::Label& lblEntryDate;
    ui::DatePicker& dtpEntryDate;
    ui::Label& lblDestination;
    ui::ListBox& lstDestination;
    ui::CommandButton& cmdSelect;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void build();
    void wireEvents();
    void startMode(CargoMode mode);
    void leaveEntry();
    void save();

    CargoMode mode_ = CargoMode::None;
};

} // namespace despatchly::cargo
