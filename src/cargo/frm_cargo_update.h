#pragma once

// The cargo amount calculation of one branch and run sheet date: the
// server lists the branch's delivered cargo consignments of the date for
// this PC, the screen prices each by whole kilograms at the branch's local
// or other rates, lets the user leave rows out or move them between the
// rate sets, totals the selected rows and keeps them in the daily cargo
// register.

#include <string>

#include "cargo/cargo_sheet.h"
#include "platform/ui/ui.h"

namespace despatchly::cargo {

class frmCargoUpdate : public ui::Form {
public:
    explicit frmCargoUpdate(ui::Application& app);

    void Load_BranchCode();
    void ClearSpread();
    // View only: every input and button but "&Close" disabled, the grid
    // locked, until the screen closes.
    void Locked_ALL_Controls();
    bool IsCargoCalculated(const std::string& branchCode, const db::DateTime& date);
    CargoMode mode() const { return mode_; }

    ui::Label& lblHeading;
    ui::Label& lblBranch;
    ui::ComboBox& cboBCode;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::Label& lblKgs;
    ui::Frame& Frame1;
    ui::OptionButton& Option1;
    ui::OptionButton& Option2;
    ui::OptionButton& Option3;
    ui::SpreadGrid& sp1;
    ui::CheckBox& ChkSelectAll;
    ui::Label& lblTotal;
    ui::TextBox& txtTotalDelivery;
    ui::TextBox& txtTotalService;
    ui::TextBox& txtTotalTransport;
    ui::TextBox& txtNetTotal;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdLoad;
    ui::CommandButton& cmdCalculate;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdClose;

private:
    void build();
    void wireEvents();
    void startMode(CargoMode mode);
    void ClearEntryFields();
    void ShowBranchRateType();
    void LoadCargoAmounts();
    void SelectAll();
    void CalculateTotals();
    void Save();
    db::DateTime pickedDate() const;

    CargoMode mode_ = CargoMode::None;
    CargoRates rates_;  // of the branch read at the last Load
    CargoSheet sheet_;
};

} // namespace despatchly::cargo
