#pragma once

// Each run sheet line of a period beside its consignment's incoming manifest
// weight, as the server routine pairs them for this run: the lines whose two
// weights differ in a chosen direction by a chosen amount, with their
// totals, exported to a workbook; Update writes the larger run sheet weight
// into every manifest line of the month the listed consignments stand on.

#include <string>

#include "platform/db/value.h"
#include "platform/ui/text_box.h"
#include "reports/mismatch/runsheet_origins.h"

namespace despatchly::reports {

class frmWeightMismatch : public RunsheetPeriodScreen {
public:
    frmWeightMismatch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblType;
    ui::ComboBox& cboType;
    ui::Label& lblWgtOpt;
    ui::ComboBox& cboWgtOpt;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::CommandButton& cmdProcess;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdUpdate;
    ui::FlexGrid& msgGrid;

    void GridAlignment();

private:
    void build();
    void wireKeys();
    void process();
    void show();
    void update();
    void excel();

    // The period of the last Process, whose pairs Show lists; none before.
    db::Params processed_;
};

} // namespace despatchly::reports
