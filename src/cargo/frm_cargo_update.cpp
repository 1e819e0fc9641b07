#include "cargo/frm_cargo_update.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"

#include <chrono>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM CargoMaster ORDER BY BranchCode";
constexpr const char* kRateType = "SELECT Type FROM CargoMaster WHERE BranchCode = ?";
constexpr const char* kCalculated = "SELECT COUNT(*) FROM Cargo_Cumulative_Report WHERE BranchCode = ? AND CargoDate = ?";
constexpr const char* kRoutine = "Cargo_Amount_Calculation";
constexpr const char* kListed = "SELECT origin, ConsignmentNo, Weight, CargoType FROM cargo_temp "
                                "WHERE MACHINE_NAME = CLIENT_HOST() ORDER BY origin, ConsignmentNo";

} // namespace

frmCargoUpdate::frmCargoUpdate(ui::Application& app)
    : Form(app, "frmCargoUpdate"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblKgs(add<ui::Label>("lblKgs")),
      Frame1(add<ui::Frame>("Frame1")),
      Option1(add<ui::OptionButton>("Option1")),
      Option2(add<ui::OptionButton>("Option2")),
      Option3(add<ui::OptionButton>("Option3")),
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
      sheet_(sp1, [this](int) { return rates_; }) {
    build();
    wireEvents();
}

void frmCargoUpdate::build() {
    setCaption("Cargo Amount Calculation.");
    move(0, 0, 12600, 8400);
    lblHeading.setCaption("Cargo Amount Calculation");
    lblHeading.setFontBold(true);
    lblHeading.move(4200, 120, 4200, 375);
    lblBranch.setCaption("Branch Code :");
    lblBranch.move(240, 720, 1500, 300);
    cboBCode.move(1800, 660, 1800, 315);
    lblDate.setCaption("Runsheet Date :");
    lblDate.move(3840, 720, 1560, 300);
    dtpDate.move(5460, 660, 1800, 345);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    lblWeight.setCaption("Weight  :");
    lblWeight.move(7500, 720, 960, 300);
    txtWeight.move(8520, 660, 900, 345);
    lblKgs.setCaption("Kgs");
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
    ChkSelectAll.setCaption("Select All");
    ChkSelectAll.move(6600, 1320, 1500, 300);
    sp1.move(240, 1860, 12000, 4800);
    sheet_.layout(CargoSheet::kTotal);
    for (int col = 1; col <= CargoSheet::kTotal; ++col) sp1.setColWidth(col, col == 3 ? 1500 : 1100);
    lblTotal.setCaption("Total :");
    lblTotal.move(5400, 6780, 840, 300);
    left = 6480;
    for (ui::TextBox* total : {&txtTotalDelivery, &txtTotalService, &txtTotalTransport, &txtNetTotal}) {
        total->move(left, 6720, 1140, 345);
        total->setLocked(true);
        left += 1200;
    }
    const std::pair<ui::CommandButton*, const char*> buttons[] = {
        {&cmdNew, "&New"},   {&cmdEdit, "&Edit"}, {&cmdLoad, "&Load"}, {&cmdCalculate, "&Calculate"},
        {&cmdSave, "&Save"}, {&cmdClose, "&Close"}};
    left = 2160;
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 7320, 1215, 450);
        left += 1380;
    }
    int tab = 0;
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &cboBCode, &dtpDate, &txtWeight, &cmdLoad, &ChkSelectAll, &sp1, &cmdCalculate, &cmdSave, &cmdNew,
             &cmdEdit, &cmdClose})
        control->setTabIndex(tab++);
}

void frmCargoUpdate::wireEvents() {
    onLoad = [this] {
        dtpDate.setValue(std::chrono::floor<std::chrono::days>(app().clock().now()));
        Load_BranchCode();
    };
    const auto onEnter = [](ui::Control& from, ui::Control& to) {
        from.onKeyDown = [&to](int& keyCode, int) {
            if (keyCode != ui::key::Return) return;
            keyCode = 0;  // taken here: the button the focus moves to is not pressed by it
            to.setFocus();
        };
    };
    onEnter(cboBCode, dtpDate);
    onEnter(dtpDate, txtWeight);
    onEnter(txtWeight, cmdLoad);
    cboBCode.onLostFocus = [this] { ShowBranchRateType(); };
    cmdNew.onClick = [this] { startMode(CargoMode::New); };
    cmdEdit.onClick = [this] { startMode(CargoMode::Edit); };
    cmdLoad.onClick = [this] {
        LoadCargoAmounts();
        ChkSelectAll.setChecked(true);
        SelectAll();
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

void frmCargoUpdate::startMode(CargoMode mode) {
    mode_ = mode;
    ClearEntryFields();
    ClearSpread();
    cboBCode.setFocus();
}

void frmCargoUpdate::Load_BranchCode() {
    for (db::Recordset rows = gMainConnection->query(kBranches); !rows.eof(); rows.moveNext())
        cboBCode.addItem(Trim(rows.field(0).asText()));
}

void frmCargoUpdate::ClearSpread() { sheet_.clear(); }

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

db::DateTime frmCargoUpdate::pickedDate() const {
    const std::chrono::year_month_day day{dtpDate.date()};
    return db::DateTime::date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day())));
}

void frmCargoUpdate::LoadCargoAmounts() {
    const std::string branch = Trim(cboBCode.text());
    const db::DateTime date = pickedDate();
    ClearSpread();
    if (mode_ == CargoMode::New && IsCargoCalculated(branch, date)) return;
    rates_ = ReadBranchRates(*gMainConnection, branch);
    db::Command routine(*gMainConnection, kRoutine);
    routine.addInput("BranchCode", db::Value::Kind::Text, branch);
    routine.addInput("CargoDate", db::Value::Kind::Text, ui::formatDateTime(dtpDate.value(), "yyyy-MM-dd"));
    routine.addInput("Weight", db::Value::Kind::Real, ui::leadingNumber(txtWeight.text()));
    routine.execute();
    db::Recordset rows = gMainConnection->query(kListed);
    if (rows.eof()) {
        app().msgBox("There is No Records", ui::MsgIcon::Information);
        return;
    }
    for (; !rows.eof(); rows.moveNext())
        sheet_.addRow(Trim(rows.field(0).asText()), rows.field(1).asInteger(), rows.field(2).asDouble(),
                      rows.field(3).asText());
}

void frmCargoUpdate::SelectAll() {
    sheet_.selectAll(ChkSelectAll.checked());
    CalculateTotals();
}

void frmCargoUpdate::CalculateTotals() {
    const CargoSheet::Totals totals = sheet_.selectedTotals();
    txtTotalDelivery.setText(AmountText(totals.delivery));
    txtTotalService.setText(AmountText(totals.service));
    txtTotalTransport.setText(AmountText(totals.transport));
    txtNetTotal.setText(AmountText(totals.net));
}

void frmCargoUpdate::Save() {
    const std::string branch = Trim(cboBCode.text());
    if (sheet_.save(*gMainConnection, mode_, [&branch](int) { return branch; }, pickedDate()))
        app().msgBox(mode_ == CargoMode::New ? "Records Saved" : "Records Edited");
    ClearEntryFields();
    ClearSpread();
}

} // namespace despatchly::cargo
