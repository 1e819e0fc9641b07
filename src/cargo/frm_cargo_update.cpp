#include "cargo/frm_cargo_update.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/ui/date_format.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM CargoMaster ORDER BY BranchCode";
constexpr const char* kRateType = "SELECT Type FROM CargoMaster WHERE BranchCode = ?";
constexpr const char* kCalculated = "SELECT COUNT(*) FROM Cargo_Cumulative_Report WHERE BranchCode = ? AND CargoDate = ?";
constexpr const char* kRoutine = "Cargo_Amount_Calculation";
constexpr const char* kListed = "SELECT origin, ConsignmentNo, Weight, CargoType FROM cargo_temp "
                                "WHERE RunKey = CLIENT_RUN() ORDER BY origin, ConsignmentNo";

} // namespace

frmCargoUpdate::frmCargoUpdate(ui::Application& app)
    : CargoCalculationFrame(app, "frmCargoUpdate", "Cargo Amount Calculation", CargoSheet::kTotal,
                            CargoSheet::Amounts::AsComputed),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      Frame1(add<ui::Frame>("Frame1")),
      Option1(add<ui::OptionButton>("Option1")),
      Option2(add<ui::OptionButton>("Option2")),
      Option3(add<ui::OptionButton>("Option3")) {
    build();
    onLoad = [this, load = onLoad] {
        load();
        Load_BranchCode();
    };
    EnterMovesTo(cboBCode, dtpDate);
    EnterMovesTo(dtpDate, txtWeight);
    EnterMovesTo(txtWeight, cmdLoad);
    cboBCode.onLostFocus = [this] { ShowBranchRateType(); };
}

void frmCargoUpdate::build() {
    lblBranch.setCaption("Branch Code :");
    lblBranch.move(240, 720, 1500, 300);
    cboBCode.move(1800, 660, 1800, 315);
    lblDate.move(3840, 720, 1560, 300);
    dtpDate.move(5460, 660, 1800, 345);
    lblWeight.move(7500, 720, 960, 300);
    txtWeight.move(8520, 660, 900, 345);
    lblKgs.move(9480, 720, 480, 300);
    Frame1.setCaption("Cargo Rate Type");
    Frame1.move(240, 1140, 6000, 600);
    const std::pair<ui::OptionButton*, const char*> options[] = {
        {&Option1, "Local"}, {&Option2, "Other"}, {&Option3, "Both"}};
    int left = 360;
    for (auto [option, caption] : options) {
        option->setContainer(&Frame1);
        option->setCaption(caption);
        option->move(left, 240, 1200, 300);
        left += 1800;
    }
    ui::SetTabOrder({&cboBCode, &dtpDate, &txtWeight, &cmdLoad, &ChkSelectAll, &sp1, &cmdCalculate, &cmdSave, &cmdNew,
                     &cmdEdit, &cmdClose});
}

void frmCargoUpdate::Load_BranchCode() {
    for (db::Recordset rows = gMainConnection->query(kBranches); !rows.eof(); rows.moveNext())
        cboBCode.addItem(Trim(rows.field(0).asText()));
}

void frmCargoUpdate::Locked_ALL_Controls() {
    sp1.setSheetLocked(true);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdLoad, &cmdSave, &cmdEdit, &cmdCalculate,
                                                                     &cmdNew, &txtWeight, &dtpDate, &Frame1,
                                                                     &cboBCode, &ChkSelectAll})
        control->setEnabled(false);
}

void frmCargoUpdate::ClearEntryFields() {
    cboBCode.setListIndex(-1);
    cboBCode.setText({});
    txtWeight.setText({});
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3}) option->setValue(false);
}

void frmCargoUpdate::ShowBranchRateType() {
    for (db::Recordset rows = gMainConnection->query(kRateType, {Trim(cboBCode.text())}); !rows.eof();
         rows.moveNext()) {
        const std::string type = Trim(rows.field(0).asText());
        ui::OptionButton* chosen = type == "Local" ? &Option1 : type == "Others" ? &Option2 : type == "Both" ? &Option3
                                                                                                          : nullptr;
        if (!chosen) continue;
        for (ui::OptionButton* option : {&Option1, &Option2, &Option3})
            option->setEnabled(chosen == &Option3 || option == chosen);
        chosen->setValue(true);
    }
}

bool frmCargoUpdate::IsCargoCalculated(const std::string& branchCode, const db::DateTime& date) {
    return gMainConnection->query(kCalculated, {Trim(branchCode), date}).field(0).asInteger() > 0;
}

std::string frmCargoUpdate::branchOf(int) { return Trim(cboBCode.text()); }

void frmCargoUpdate::listConsignments() {
    const std::string branch = Trim(cboBCode.text());
    if (mode() == CargoMode::New && IsCargoCalculated(branch, PickedDay(dtpDate))) return;
    rates_ = ReadBranchRates(*gMainConnection, branch);
    db::Command routine(*gMainConnection, kRoutine);
    routine.addInput("BranchCode", db::Value::Kind::Text, branch);
    routine.addInput("CargoDate", db::Value::Kind::Text, ui::formatDateTime(dtpDate.value(), "yyyy-MM-dd"));
    routine.addInput("Weight", db::Value::Kind::Real, leastWeight());
    routine.execute();
    db::Recordset rows = gMainConnection->query(kListed);
    if (rows.eof()) {
        app().msgBox("There is No Records", ui::MsgIcon::Information);
        return;
    }
    for (; !rows.eof(); rows.moveNext())
        sheet().addRow(Trim(rows.field(0).asText()), rows.field(1).asInteger(), rows.field(2).asDecimal(),
                       rows.field(3).asText());
}

} // namespace despatchly::cargo
