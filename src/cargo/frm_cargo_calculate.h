#pragma once

// The cargo amount calculation of one run sheet date by rate type: the
// server lists every branch's delivered cargo consignments of the date of
// the chosen rate set for this run; each row is priced at its own branch's
// rates (column 11) and the selected rows go into the daily cargo register.

#include <map>
#include <string>

#include "cargo/cargo_calculation_frame.h"

namespace despatchly::cargo {

class frmCargoCalculate : public CargoCalculationFrame {
public:
    static constexpr int kBranch = 11;

    explicit frmCargoCalculate(ui::Application& app);

    ui::Label& lblRType;
    ui::ComboBox& cboRType;

private:
    void build();
    bool IsConsignmentSaved(const std::string& origin, long long consignmentNo, const std::string& branchCode,
                            const db::DateTime& date);
    void LoadBranchRates(const std::string& branchCode);

    void ClearEntryFields() override;
    ui::Control& firstField() override { return dtpDate; }
    void listConsignments() override;
    CargoRates ratesOf(int row) override;
    std::string branchOf(int row) override;

    std::map<std::string, CargoRates> rates_;  // by branch, read at the last Load
};

} // namespace despatchly::cargo
