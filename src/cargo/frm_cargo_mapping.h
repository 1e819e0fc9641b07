#pragma once

// The area-wise cargo rate mapping (Cargo_Area_Mapping): for one branch at
// a time, which of its rate types ("Local" or "Others") applies to each of
// its delivery areas, and whether the mapping is active. New maps the
// branch's active areas not mapped yet; Edit changes its mappings.

#include "cargo/cargo_sheet.h"
#include "platform/ui/ui.h"

namespace despatchly::cargo {

class frmCargoMapping : public ui::Form {
public:
    static constexpr int kAreaCode = 1, kAreaName = 2, kCargoType = 3, kActive = 4;

    explicit frmCargoMapping(ui::Application& app);

    void Spread1_Grid_Init();
    CargoMode mode() const { return mode_; }

    ui::Label& lblHeading;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::SpreadGrid& Sp1;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void build();
    void wireEvents();
    void startMode(CargoMode mode);
    void FillMappingGrid();
    void typeLeft(int row);
    void save();

    CargoMode mode_ = CargoMode::None;
};

} // namespace despatchly::cargo
