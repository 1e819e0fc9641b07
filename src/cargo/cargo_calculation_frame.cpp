/*
 * Runs a screen that lists cargo consignments in a grid, totals the selected ones and saves them.
 * New or Edit sets mode_ and empties the screen, Load fills the grid and selects every row, and
 * Save passes the selection to the database under that mode. The work on the grid's rows is done
 * by sheet_, a CargoSheet over sp1, which asks back through ratesOf and branchOf for a row's rates
 * and branch. The form itself keeps the buttons, the focus and the four total boxes.
 */
#include "cargo/cargo_calculation_frame.h"

#include "cargo/cargo_grids.h"
#include "common/shared_state.h"
#include "platform/ui/text.h"
#include "reports/frame/report_screen.h"

#include <chrono>

namespace despatchly::cargo {

// sheet_ is built on sp1, so sp1 must stay declared before it in the class: members are
// initialised in the order of declaration.
CargoCalculationFrame::CargoCalculationFrame(ui::Application& app, std::string name, const std::string& heading,
                                             int columns, CargoSheet::Amounts amounts)
    : Form(app, std::move(name)),
      lblHeading(add<ui::Label>("lblHeading")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblKgs(add<ui::Label>("lblKgs")),
      sp1(add<ui::SpreadGrid>("sp1")),
      ChkSelectAll(add<ui::CheckBox>("ChkSelectAll")),
      lblTotal(add<ui::Label>("lblTotal")),
      txtTotalDelivery(add<ui::TextBox>("txtTotalDelivery")),
      txtTotalService(add<ui::TextBox>("txtTotalService")),
      txtTotalTransport(add<ui::TextBox>("txtTotalTransport")),
      txtNetTotal(add<ui::TextBox>("txtNetTotal")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdLoad(add<ui::CommandButton>("cmdLoad")),
      cmdCalculate(add<ui::CommandButton>("cmdCalculate")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdClose(add<ui::CommandButton>("cmdClose")),
      sheet_(sp1, [this](int row) { return ratesOf(row); }, amounts) {
    setCaption("Cargo Amount Calculation.");
    move(0, 0, 12600, 8400);
    lblHeading.setCaption(heading);
    lblHeading.setFontBold(true);
    lblHeading.move(3000, 120, 6600, 375);
    lblDate.setCaption("Runsheet Date :");
    reports::ShowDayMonthYear({&dtpDate});
    lblWeight.setCaption("Weight  :");
    lblKgs.setCaption("Kgs");
    ChkSelectAll.setCaption("Select All");
    ChkSelectAll.move(6600, 1320, 1500, 300);
    sp1.move(240, 1860, 12000, 4800);
    sheet_.layout(columns);
    for (int col = 1; col <= columns; ++col) sp1.setColWidth(col, col == CargoSheet::kConsignment ? 1500 : 1000);
    lblTotal.setCaption("Total :");
    lblTotal.move(5400, 6780, 840, 300);
    // The boxes are 1140 wide and start 1200 apart, at 6480, 7680, 8880 and 10080, which leaves a
    // gap of 60.
    int left = 6480;
    for (ui::TextBox* total : {&txtTotalDelivery, &txtTotalService, &txtTotalTransport, &txtNetTotal}) {
        total->move(left, 6720, 1140, 345);
        total->setLocked(true);
        left += 1200;
    }
    PlaceButtonRow({{&cmdNew, "&New"}, {&cmdEdit, "&Edit"}, {&cmdLoad, "&Load"}, {&cmdCalculate, "&Calculate"},
                    {&cmdSave, "&Save"}, {&cmdClose, "&Close"}}, 2160, 7320, 1380);
    wireEvents();
}

// An empty `may` always lets the focus move. When it returns false the focus stays, but the key is
// used up all the same. `to` is held by reference, so it must live as long as the handler.
void CargoCalculationFrame::EnterMovesTo(ui::Control& from, ui::Control& to, std::function<bool()> may) {
    from.onKeyDown = [&to, may = std::move(may)](int& keyCode, int) {
        if (keyCode != ui::key::Return) return;
        keyCode = 0;  // taken here: the button the focus moves to is not pressed by it
        if (!may || may()) to.setFocus();
    };
}

void CargoCalculationFrame::wireEvents() {
    // Rounds the clock's time down to midnight, as the picker is to hold a day only.
    onLoad = [this] { dtpDate.setValue(std::chrono::floor<std::chrono::days>(app().clock().now())); };
    const auto start = [this](CargoMode mode) {
        mode_ = mode;
        ClearEntryFields();
        ClearSpread();
        firstField().setFocus();
    };
    cmdNew.onClick = [start] { start(CargoMode::New); };
    cmdEdit.onClick = [start] { start(CargoMode::Edit); };
    cmdLoad.onClick = [this] {
        ClearSpread();
        listConsignments();
        ChkSelectAll.setChecked(true);
        SelectAll();
        // The focus passes through the check box on its way to Save, so its onLostFocus runs
        // SelectAll once more.
        ChkSelectAll.setFocus();
        cmdSave.setFocus();
    };
    cmdCalculate.onClick = [this] { CalculateTotals(); };
    cmdSave.onClick = [this] { Save(); };
    cmdClose.onClick = [this] { unload(); };
    ChkSelectAll.onClick = [this] { SelectAll(); };
    ChkSelectAll.onLostFocus = [this] { SelectAll(); };
    sp1.onEditMode = [this](int col, int row, bool, bool) { sheet_.typeBoxEdited(col, row); };
}

void CargoCalculationFrame::ClearSpread() { sheet_.clear(); }


double CargoCalculationFrame::leastWeight() const { return ui::leadingNumber(txtWeight.text()); }

// Totals are worked out again at once, so the boxes match the new selection.
void CargoCalculationFrame::SelectAll() {
    sheet_.selectAll(ChkSelectAll.checked());
    CalculateTotals();
}

void CargoCalculationFrame::CalculateTotals() {
    const CargoSheet::Totals totals = sheet_.selectedTotals();
    txtTotalDelivery.setText(AmountText(totals.delivery));
    txtTotalService.setText(AmountText(totals.service));
    txtTotalTransport.setText(AmountText(totals.transport));
    txtNetTotal.setText(AmountText(totals.net));
}

// The message appears only when save reports success, and its wording follows mode_. The fields
// and the grid are cleared in either case.
void CargoCalculationFrame::Save() {
    if (sheet_.save(*common::gMainConnection, mode_, [this](int row) { return branchOf(row); }, PickedDay(dtpDate)))
        app().msgBox(mode_ == CargoMode::New ? "Records Saved" : "Records Edited");
    ClearEntryFields();
    ClearSpread();
}

} // namespace despatchly::cargo
