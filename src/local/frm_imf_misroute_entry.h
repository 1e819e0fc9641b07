#pragma once

// frmIMF_Misroute_Entry, "Incoming Misroute Entry": a consignment that came
// on an incoming manifest but belongs to another station is recorded with
// the station it goes on to and a misroute action in the non-delivery
// register.

#include "grid/cell_grid.h"
#include "platform/ui/ui.h"

#include <string>

namespace despatchly::local {

class frmIMF_Misroute_Entry : public ui::Form {
public:
    explicit frmIMF_Misroute_Entry(ui::Application& app);

    ui::Label& lblHeading;
    ui::DatePicker& dtpManifestDate;
    ui::TextBox& txtMFDay;
    ui::TextBox& txtRemarks;
    ui::TextBox& txtCityCode;
    ui::TextBox& txtDestination;
    ui::ListBox& lstDestination;
    ui::TextBox& txtNoOfPcs;
    ui::TextBox& txtWeight;
    ui::CheckBox& chkDestLock;
    ui::TextBox& txtConsignmentNo;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdExcel;
    grid::CellGrid& CellGrid1;

private:
    void LayOut();
    void SetUpGrid();
    void Wire();
    void EnableInputs(bool on);
    void ClearInputs();
    void ShowServerDate();
    void FillDestinationList();
    void ChooseDestination();
    void SaveConsignment();
    void RefuseConsignment();
    void FormatMisrouteEntryGrid();
    void LoadMisrouteEntryGrid();
    db::DateTime ManifestDate() const;

    // The consignment being entered.
    std::string origin_;
    std::string number_;
    double weight_ = 0;
};

} // namespace despatchly::local
