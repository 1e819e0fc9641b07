#pragma once

// The origins whose cargo is classed "Others" (CargoOtherDestination): an
// origin is added by choosing it among the station codes not yet listed and
// confirming its cargo type, and removed by picking its line.

#include "platform/ui/ui.h"

namespace despatchly::cargo {

class frmOthersDestn : public ui::Form {
public:
    explicit frmOthersDestn(ui::Application& app);

    void LoadOtherDestinationGrid();
    void FormatOtherDestinationGrid();
    bool deleting() const { return deleting_; }

    ui::Label& lblHeading;
    ui::Label& lblDestn;
    ui::ComboBox& cboDestn;
    ui::Label& lblCargoType;
    ui::ComboBox& cboCargoType;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdExit;

private:
    void build();
    void wireEvents();
    void startEntry();
    void save();
    void deletePicked();

    bool deleting_ = false;
};

} // namespace despatchly::cargo
