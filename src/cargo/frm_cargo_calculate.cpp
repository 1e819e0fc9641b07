/*
 * Lists one day's consignments of a chosen rate type and prices each at its own branch's rates.
 * listConsignments runs a stored routine, reads back the rows of this run, and for each row fills
 * the branch column and the rate map before calling addRow. The pricing inside addRow then comes
 * back through ratesOf, which finds the branch in the cell and its rates in the map, so both have
 * to be in place first.
 */
#include "cargo/frm_cargo_calculate.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/ui/date_format.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr const char* kRoutine = "Cargo_Amount_Calculation_Type";
constexpr const char* kListed = "SELECT origin, ConsignmentNo, Weight, BranchCode, CargoType FROM cargo_Calc_temp "
                                "WHERE RunKey = CLIENT_RUN() ORDER BY BranchCode, origin, ConsignmentNo";
// A count returns one row even when nothing matches, so IsConsignmentSaved reads its field without
// testing for an empty result.
constexpr const char* kSaved = "SELECT COUNT(*) FROM Cargo_Cumulative_Report WHERE Origin = ? AND ConsignmentNo = ? "
                               "AND BranchCode = ? AND CargoDate = ?";

} // namespace

frmCargoCalculate::frmCargoCalculate(ui::Application& app)
    : CargoCalculationFrame(app, "frmCargoCalculate", "Cargo Amount Calculation - Cargo Type Wise", kBranch,
                            CargoSheet::Amounts::TwoDecimals),
      lblRType(add<ui::Label>("lblRType")),
      cboRType(add<ui::ComboBox>("cboRType")) {
    build();
    // The frame's own handler is captured before onLoad is replaced and runs first, so its loading
    // work is kept and the rate types are added after it.
    onLoad = [this, load = onLoad] {
        load();
        cboRType.addItem("Local");
        cboRType.addItem("Others");
    };
    EnterMovesTo(dtpDate, cboRType);
    EnterMovesTo(cboRType, txtWeight, [this] { return !Trim(cboRType.text()).empty(); });
    EnterMovesTo(txtWeight, cmdLoad);
}

void frmCargoCalculate::build() {
    lblDate.move(240, 720, 1560, 300);
    dtpDate.move(1860, 660, 1800, 345);
    lblRType.setCaption("Cargo Rate Type :");
    lblRType.move(3900, 720, 1800, 300);
    cboRType.setStyle(ui::ComboStyle::DropDownList);
    cboRType.move(5760, 660, 1500, 315);
    lblWeight.move(7500, 720, 960, 300);
    txtWeight.move(8520, 660, 900, 345);
    lblKgs.move(9480, 720, 480, 300);
    sp1.setCellText(kBranch, 0, "Branch");
    sp1.setColumnCellType(kBranch, ui::SpreadCellType::Text);
    ui::SetTabOrder({&dtpDate, &cboRType, &txtWeight, &cmdLoad, &ChkSelectAll, &sp1, &cmdCalculate, &cmdSave, &cmdNew,
                     &cmdEdit, &cmdClose});
}

void frmCargoCalculate::ClearEntryFields() {
    // Without a chosen entry the text is empty, so the condition for Enter in the constructor does
    // not hold until a type is picked again.
    cboRType.setListIndex(-1);
    txtWeight.setText({});
}

bool frmCargoCalculate::IsConsignmentSaved(const std::string& origin, long long consignmentNo,
                                           const std::string& branchCode, const db::DateTime& date) {
    return gMainConnection->query(kSaved, {origin, consignmentNo, Trim(branchCode), date}).field(0).asInteger() > 0;
}

void frmCargoCalculate::LoadBranchRates(const std::string& branchCode) {
    const std::string branch = Trim(branchCode);
    // A branch is read once per listing, however many consignments it has. One without rates is
    // stored with zeros and is not asked for again either.
    if (!rates_.contains(branch)) rates_[branch] = ReadBranchRates(*gMainConnection, branch);
}

CargoRates frmCargoCalculate::ratesOf(int row) {
    // find is used so that looking up an unknown branch, such as an empty cell, gives zero rates
    // without adding an entry to the map.
    const auto it = rates_.find(branchOf(row));
    return it == rates_.end() ? CargoRates{} : it->second;
}

std::string frmCargoCalculate::branchOf(int row) { return Trim(sp1.cellText(kBranch, row)); }

void frmCargoCalculate::listConsignments() {
    const db::DateTime day = PickedDay(dtpDate);
    // Emptying the map makes each listing read the rates afresh, so a change in CargoMaster shows
    // at the next one.
    rates_.clear();
    db::Command routine(*gMainConnection, kRoutine);
    routine.addInput("CargoType", db::Value::Kind::Text, Trim(cboRType.text()));
    routine.addInput("CargoDate", db::Value::Kind::Text, ui::formatDateTime(dtpDate.value(), "yyyy-MM-dd"));
    routine.addInput("Weight", db::Value::Kind::Real, leastWeight());
    routine.execute();
    db::Recordset rows = gMainConnection->query(kListed);
    if (rows.eof()) {
        app().msgBox("There is No Records", ui::MsgIcon::Information);
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const std::string origin = Trim(rows.field(0).asText());
        const long long number = rows.field(1).asInteger();
        const std::string branch = Trim(rows.field(3).asText());
        // New leaves out consignments already in the register; Edit lists them too.
        if (mode() == CargoMode::New && IsConsignmentSaved(origin, number, branch, day)) continue;
        LoadBranchRates(branch);
        // The branch first, so the row is priced at its rates.
        sp1.setCellText(kBranch, sheet().consignmentRows() + 1, branch);
        // addRow fills the grid's last row, which is consignmentRows() + 1. With two consignments
        // listed, the branch and the charges both go to row 3.
        sheet().addRow(origin, number, rows.field(2).asDecimal(), rows.field(4).asText());
    }
}

} // namespace despatchly::cargo
