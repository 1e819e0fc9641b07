#pragma once

// The cargo amount calculation of one branch and run sheet date: the
// server lists the branch's delivered cargo consignments of the date for
// this PC, the screen prices each by whole kilograms at the branch's local
// or other rates, lets the user leave rows out or move them between the
// rate sets, totals the selected rows and keeps them in the daily cargo
// register.

#include <string>

#include "cargo/cargo_calculation_frame.h"

namespace despatchly::cargo {

class frmCargoUpdate : public CargoCalculationFrame {
public:
    explicit frmCargoUpdate(ui::Application& app);

    void Load_BranchCode();
    // View only: every input and button but "&Close" disabled, the grid
    // locked, until the screen closes.
    void Locked_ALL_Controls();
    bool IsCargoCalculated(const std::string& branchCode, const db::DateTime& date);

    ui::Label& lblBranch;
    ui::ComboBox& cboBCode;
    ui::Frame& Frame1;
    ui::OptionButton& Option1;
    ui::OptionButton& Option2;
    ui::OptionButton& Option3;

private:
    void build();
    void ShowBranchRateType();

    void ClearEntryFields() override;
    ui::Control& firstField() override { return cboBCode; }
    void listConsignments() override;
    CargoRates ratesOf(int) override { return rates_; }
    std::string branchOf(int) override;

    CargoRates rates_;  // of the branch read at the last Load
};

} // namespace despatchly::cargo
