#pragma once

// What the two cargo amount calculation screens share: the run sheet date,
// the least weight, the priced consignments grid with its Select All box
// and totals, and the buttons New, Edit, Load, Calculate, Save and Close.
// A screen lists the consignments (listConsignments), says which branch a
// row belongs to (branchOf) and how its own entry fields are cleared.

#include <string>

#include "cargo/cargo_sheet.h"
#include "platform/ui/ui.h"

namespace despatchly::cargo {

class CargoCalculationFrame : public ui::Form {
public:
    void ClearSpread();
    CargoMode mode() const { return mode_; }

    ui::Label& lblHeading;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::Label& lblKgs;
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

protected:
    CargoCalculationFrame(ui::Application& app, std::string name, const std::string& heading, int columns,
                          CargoSheet::Amounts amounts);

    // Enter in `from` moves the focus to `to` when `may` allows it.
    static void EnterMovesTo(ui::Control& from, ui::Control& to, std::function<bool()> may = {});
    // The least weight: the number the weight box begins with.
    double leastWeight() const;
    CargoSheet& sheet() { return sheet_; }

    // The screen's own entry fields, and the control New and Edit focus.
    virtual void ClearEntryFields() = 0;
    virtual ui::Control& firstField() = 0;
    // Fills the grid for Load, the grid just cleared.
    virtual void listConsignments() = 0;
    // The rates row `row` is priced at, and the branch it is saved under.
    virtual CargoRates ratesOf(int row) = 0;
    virtual std::string branchOf(int row) = 0;

private:
    void wireEvents();
    void SelectAll();
    void CalculateTotals();
    void Save();

    CargoMode mode_ = CargoMode::None;
    CargoSheet sheet_;
};

} // namespace despatchly::cargo
