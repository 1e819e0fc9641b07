#include "cargo/frm_gargo_invoice.h"

#include "cargo/cargo_grids.h"
#include "cargo/cargo_sheet.h"
#include "cargo/frm_cargo_update.h"
#include "common/amount_in_words.h"
#include "common/form_inputs.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/text.h"
#include "reports/frame/report_screen.h"
#include "shell/screen_registry.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr const char* kCities = "SELECT DISTINCT CityName FROM CityMaster WHERE CityName IS NOT NULL";
// The register's cargo of the period not yet invoiced, of at least the
// weight limit, from any origin of a state the to city's name carries.
constexpr const char* kUninvoiced =
    "SELECT SUM(Weight), SUM(Total) FROM Cargo_Cumulative_Report WHERE InvoiceStatus = 0 "
    "AND Origin IN (SELECT CityCode FROM CityMaster WHERE State IN (SELECT State FROM CityMaster WHERE CityName = ?)) "
    "AND CargoDate >= ? AND CargoDate <= ? AND Weight >= ?";
constexpr const char* kLookUp = "SELECT InvoiceNo, InvoiceDate, InvoiceTo FROM tblCargoInvoice WHERE Type = ? "
                                "AND Status = 0 ORDER BY InvoiceNo, InvoiceDate, InvoiceTo";
constexpr const char* kHomeCity = "Orvanta";
constexpr const char* kParticulars = "Delivery chages for your cargo parcel";
constexpr std::string_view kMainWindow = "mdiRunSheet";

constexpr int kParticularLines = 50, kTcdLines = 10;

db::Decimal valueOr0(const db::Value& value) { return value.isNull() ? db::Decimal() : value.asDecimal(); }

db::Decimal columnSum(const ui::SpreadGrid& grid, int col) {
    db::Decimal total(0, 2);
    for (int row = 1; row <= grid.maxRows(); ++row) total += NumberIn(grid.cellText(col, row));
    return total;
}

} // namespace

void frmGargoInvoice::selectCity(ui::ComboBox& box, const std::string& name) {
    const std::string wanted = ui::asciiUpper(Trim(name));
    for (int i = 0; i < box.listCount(); ++i)
        if (ui::asciiUpper(Trim(box.list(i))) == wanted) return box.setListIndex(i);
}

frmGargoInvoice::frmGargoInvoice(ui::Application& app, gfx::Printers& printers)
    : Form(app, "frmGargoInvoice"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblAction(add<ui::Label>("lblAction")),
      cboAction(add<ui::ComboBox>("cboAction")),
      lblType(add<ui::Label>("lblType")),
      cboType(add<ui::ComboBox>("cboType")),
      lblInvoiceNumber(add<ui::Label>("lblInvoiceNumber")),
      txtInvoiceNumber(add<ui::TextBox>("txtInvoiceNumber")),
      help1(add<ui::CommandButton>("help1")),
      lblInvoiceDate(add<ui::Label>("lblInvoiceDate")),
      DTPInvoiceDate(add<ui::DatePicker>("DTPInvoiceDate")),
      lblInvoiceFrom(add<ui::Label>("lblInvoiceFrom")),
      CboInvoiceFrom(add<ui::ComboBox>("CboInvoiceFrom")),
      lblInvoiceTo(add<ui::Label>("lblInvoiceTo")),
      CboInvoiceTo(add<ui::ComboBox>("CboInvoiceTo")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblFrom(add<ui::Label>("lblFrom")),
      DTPFromDate(add<ui::DatePicker>("DTPFromDate")),
      lblTo(add<ui::Label>("lblTo")),
      DTPToDate(add<ui::DatePicker>("DTPToDate")),
      sp1(add<ui::SpreadGrid>("sp1")),
      lblTotal1(add<ui::Label>("lblTotal1")),
      sp2(add<ui::SpreadGrid>("sp2")),
      lblTotal2(add<ui::Label>("lblTotal2")),
      lblGrandTotal(add<ui::Label>("lblGrandTotal")),
      txtgrandTotal(add<ui::TextBox>("txtgrandTotal")),
      lblRupees(add<ui::Label>("lblRupees")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdRest(add<ui::CommandButton>("cmdRest")),
      cmdClearALL(add<ui::CommandButton>("cmdClearALL")),
      cmdClose(add<ui::CommandButton>("cmdClose")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReceipt(add<ui::CommandButton>("cmdReceipt")),
      CmdDetails(add<ui::CommandButton>("CmdDetails")),
      lblHint(add<ui::Label>("lblHint")),
      FraReceipt(add<ui::Frame>("FraReceipt")),
      Sp3(add<ui::SpreadGrid>("Sp3")),
      cmdRUpdate(add<ui::CommandButton>("cmdRUpdate")),
      cmdRClose(add<ui::CommandButton>("cmdRClose")),
      cmdRReset(add<ui::CommandButton>("cmdRReset")),
      RTF(printers) {
    build();
    buildReceipt();
    wireEvents();
    wireReceipt();
}

void frmGargoInvoice::build() {
    setCaption("Cargo  Invoice ");
    move(0, 0, 11400, 10200);
    lblHeading.setCaption("Cargo Invoice Preparation");
    lblHeading.setFontBold(true);
    lblHeading.move(4200, 180, 3600, 375);
    cmdReceipt.setCaption("Receipt");
    cmdReceipt.move(9600, 120, 1215, 400);
    const struct {
        ui::Label* label;
        const char* caption;
        ui::Control* field;
        int left, top, width;
    } fields[] = {
        {&lblAction, "Action", &cboAction, 240, 180, 1800},
        {&lblType, "Type", &cboType, 240, 720, 1800},
        {&lblInvoiceNumber, "Invoice No", &txtInvoiceNumber, 3840, 720, 1800},
        {&lblInvoiceDate, "Invoice Date", &DTPInvoiceDate, 7560, 720, 1600},
        {&lblInvoiceFrom, "Invoice From", &CboInvoiceFrom, 240, 1260, 2800},
        {&lblInvoiceTo, "Invoice To", &CboInvoiceTo, 5400, 1260, 2800},
        {&lblWeight, "Weight", &txtWeight, 240, 1800, 1400},
        {&lblFrom, "From", &DTPFromDate, 3840, 1800, 1600},
        {&lblTo, "To", &DTPToDate, 7560, 1800, 1600},
    };
    for (const auto& f : fields) {
        f.label->setCaption(f.caption);
        f.label->move(f.left, f.top + 60, 1260, 300);
        f.field->move(f.left + 1320, f.top, f.width, 345);
    }
    help1.move(6960, 720, 360, 345);
    for (ui::ComboBox* box : {&cboType, &CboInvoiceFrom, &CboInvoiceTo}) box->setStyle(ui::ComboStyle::DropDownList);
    txtInvoiceNumber.setMaxLength(25);
    txtWeight.setMaxLength(25);
    txtgrandTotal.setMaxLength(25);
    for (ui::DatePicker* picker : {&DTPInvoiceDate, &DTPFromDate, &DTPToDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MM-yyyy");
    }
    const struct {
        ui::SpreadGrid* grid;
        int lines;
        const char* headings[3];
        int top, height;
    } grids[] = {{&sp1, kParticularLines, {"Particulars", "Weight", "Charges"}, 2340, 2760},
                 {&sp2, kTcdLines, {"Tax / Charge / Discount", "%", "Amount"}, 5520, 2040}};
    for (const auto& g : grids) {
        g.grid->setMaxCols(3);
        g.grid->setMaxRows(g.lines);
        for (int col = 1; col <= 3; ++col) {
            g.grid->setCellText(col, 0, g.headings[col - 1]);
            g.grid->setColWidth(col, col == 1 ? 6000 : 1800);
        }
        g.grid->setColumnCellType(2, ui::SpreadCellType::Number);
        g.grid->setColumnCellType(3, ui::SpreadCellType::Number);
        g.grid->setRowHeight(300);
        g.grid->move(240, g.top, 10800, g.height);
    }
    lblTotal1.move(9240, 5160, 1800, 300);
    lblTotal2.move(9240, 7620, 1800, 300);
    lblGrandTotal.setCaption("Grand Total");
    lblGrandTotal.move(6960, 8040, 1500, 300);
    txtgrandTotal.move(8520, 7980, 2520, 345);
    lblRupees.move(240, 8460, 10800, 300);
    PlaceButtonRow({{&cmdUpdate, "&Update"}, {&cmdRest, "&Reset"}, {&cmdClearALL, "C&lear"}, {&cmdClose, "&Close"},
                    {&cmdPrint, "&Print"}}, 240, 9000, 1380);
    lblHint.setCaption("F3 Delete Table Row");
    lblHint.move(7440, 9060, 2400, 300);
    CmdDetails.setCaption("&Details");
    CmdDetails.setVisible(false);
    ui::SetTabOrder({&cboAction, &cboType, &txtInvoiceNumber, &DTPInvoiceDate, &CboInvoiceFrom, &CboInvoiceTo,
                     &txtWeight, &DTPFromDate, &DTPToDate, &sp1, &sp2, &cmdUpdate, &cmdClearALL, &cmdClose,
                     &txtgrandTotal, &cmdPrint, &help1, &cmdRest, &cmdReceipt});
}

void frmGargoInvoice::wireEvents() {
    onLoad = [this] {
        if (const ui::Form* main = app().findForm(kMainWindow)) common::CenterInMdi(*this, *main);
        Load_cbo();
        ClearAll();
        cmdUpdate.setEnabled(true);
        cmdPrint.setEnabled(false);
    };
    // Enter moves on from the entry fields, some only with a choice made.
    const auto nonBlank = [](ui::ComboBox& box) { return [&box] { return !Trim(box.text()).empty(); }; };
    const struct {
        ui::Control* from;
        ui::Control* to;
        std::function<bool()> may;
    } steps[] = {{&cboAction, &cboType, nonBlank(cboAction)},
                 {&cboType, &txtInvoiceNumber, nonBlank(cboType)},
                 {&txtInvoiceNumber, &DTPInvoiceDate, {}},
                 {&DTPInvoiceDate, &CboInvoiceFrom, {}},
                 {&CboInvoiceFrom, &CboInvoiceTo, nonBlank(CboInvoiceFrom)},
                 {&CboInvoiceTo, &txtWeight,
                  [this] {
                      if (Trim(CboInvoiceTo.text()).empty()) return false;
                      if (Trim(CboInvoiceTo.text()) != Trim(CboInvoiceFrom.text())) return true;
                      app().msgBox("check - Invoice From & To are same", ui::MsgIcon::Information);
                      return false;
                  }},
                 {&txtWeight, &DTPFromDate, {}},
                 {&DTPFromDate, &DTPToDate, {}},
                 {&DTPToDate, &sp1, {}}};
    for (const auto& step : steps)
        step.from->onKeyDown = [to = step.to, may = step.may](int& keyCode, int) {
            if (keyCode != ui::key::Return) return;
            keyCode = 0;  // taken here: the button the focus moves to is not pressed by it
            if (!may || may()) to->setFocus();
        };
    cboAction.onChange = [this] {
        if (!clearing_) ClearAll();
    };
    cboAction.onLostFocus = [this] { actionLeft(); };
    cboType.onLostFocus = [this] { typeLeft(); };
    txtInvoiceNumber.onLostFocus = [this] {
        const std::string action = cboAction.text();
        if (action == "Modify" || action == "Delete" || action == "View") Load_Data();
    };
    DTPToDate.onLostFocus = [this] {
        if (cboAction.text() == "Add") Reset();
    };
    help1.onClick = [this] { lookUp(); };
    cmdRest.onClick = [this] { Reset(); };
    cmdUpdate.onClick = [this] {
        if (Trim(cboAction.text()).empty()) {
            app().msgBox("Select Action", ui::MsgIcon::Information);
            cboAction.setFocus();
            return;
        }
        if (NumberIn(txtgrandTotal.text()) > db::Decimal()) Save();
    };
    cmdClearALL.onClick = [this] { ClearAll(); };
    cmdClose.onClick = [this] { unload(); };
    cmdPrint.onClick = [this] { printInvoice(); };
    CmdDetails.onClick = [this] {
        shell::Screens::Of(app()).open("frmCargoUpdate", ui::ShowMode::Modeless, [](ui::Form& screen) {
            if (auto* update = dynamic_cast<frmCargoUpdate*>(&screen)) update->Locked_ALL_Controls();
        });
    };
    wireGrid(sp1, "Enter particulars", "Type charge", true);
    wireGrid(sp2, "Enter T / C / D", "Type Amount", false);
}

void frmGargoInvoice::wireGrid(ui::SpreadGrid& grid, const char* blankText, const char* blankAmount,
                               bool particulars) {
    const auto totals = [this, particulars] {
        if (particulars) particularsChanged();
        else {
            tcdTotal();
            grandTotal();
        }
    };
    grid.onChange = [totals](int, int) { totals(); };
    grid.onLostFocus = totals;
    grid.onEditMode = [this, &grid, blankText, blankAmount](int col, int row, bool starting, bool) {
        if (starting || !Trim(grid.cellText(col, row)).empty()) return;
        if (col == 2) {
            grid.setCellText(col, row, "0");
            return;
        }
        app().msgBox(col == 1 ? blankText : blankAmount, ui::MsgIcon::Information);
        grid.setActiveCell(col, row);
        grid.setSelection(col, row, col, row);
        grid.setFocus();
    };
    RefuseLargeNumbers(grid);
    grid.onKeyDown = [this, &grid](int& keyCode, int) {
        if (keyCode == ui::key::F3) {
            keyCode = 0;
            if (app().msgBox("Are you sure you want to delete?", ui::MsgIcon::Critical, {}, ui::MsgButtons::YesNo,
                             2) == ui::MsgResult::Yes) {
                grid.deleteRow(grid.activeRow());
                if (grid.maxRows() == 0) {
                    grid.setMaxRows(1);
                    grid.setActiveCell(2, 1);
                }
            }
            grid.setFocus();
        } else if (keyCode == ui::key::Return && grid.activeCol() == 2) {
            keyCode = 0;
            grid.moveTo(1, grid.activeRow() + 1);
        }
    };
}

void frmGargoInvoice::Load_cbo() {
    for (const char* action : {"", "Add", "Modify", "Delete", "View"}) cboAction.addItem(action);
    for (const char* type : {"", "Incoming", "Outgoing"}) cboType.addItem(type);
    CboInvoiceFrom.clear();
    CboInvoiceTo.clear();
    for (db::Recordset rows = gMainConnection->query(kCities); !rows.eof(); rows.moveNext()) {
        CboInvoiceFrom.addItem(Trim(rows.field(0).asText()));
        CboInvoiceTo.addItem(Trim(rows.field(0).asText()));
    }
}

void frmGargoInvoice::ClearAll() {
    clearing_ = true;
    for (ui::ComboBox* box : {&cboAction, &cboType, &CboInvoiceFrom, &CboInvoiceTo}) box->setListIndex(-1);
    cboAction.setText({});
    clearing_ = false;
    txtInvoiceNumber.setText({});
    txtWeight.setText({});
    const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
    for (ui::DatePicker* picker : {&DTPInvoiceDate, &DTPFromDate, &DTPToDate}) picker->setValue(today);
    sp1.clearCells();
    sp2.clearCells();
    lblTotal1.setCaption("Total");
    lblTotal2.setCaption("Total");
    txtgrandTotal.setText({});
    lblRupees.setCaption("Rupees :");
    loadedDate_.reset();
}

void frmGargoInvoice::actionLeft() {
    const std::string action = cboAction.text();
    if (action == "Add") {
        ClearAll();
        clearing_ = true;
        cboAction.setListIndex(1);
        clearing_ = false;
        txtInvoiceNumber.setText({});
    }
    if (action == "Add" || action == "Modify" || action == "Delete") {
        cmdUpdate.setEnabled(true);
        cmdPrint.setEnabled(false);
    } else if (action == "View") {
        cmdUpdate.setEnabled(false);
        cmdPrint.setEnabled(true);
    }
    blnInvoiceLoaded = false;
}

void frmGargoInvoice::typeLeft() {
    const std::string type = Trim(cboType.text());
    if (type == "Incoming") {
        txtInvoiceNumber.setLocked(true);
        selectCity(CboInvoiceFrom, kHomeCity);
    } else if (type == "Outgoing") {
        txtInvoiceNumber.setLocked(false);
        selectCity(CboInvoiceTo, kHomeCity);
    }
}

void frmGargoInvoice::lookUp() {
    common::gLookupValue1.clear();
    common::gLookupValue2.clear();
    common::gLookupValue3.clear();
    if (Trim(cboType.text()).empty()) return;
    common::frmHelp3 help(app());
    help.GridExecute(kLookUp, {Trim(cboType.text())}, "InvoiceNo", "InvoiceDate", "InvoiceTo", "Cargo Invoice",
                     "Invoice No", "InvoiceDate", "InvoiceTo", "tblCargoInvoice");
    if (Trim(common::gLookupValue1).empty()) return;
    txtInvoiceNumber.setText(Trim(common::gLookupValue1));
    if (const auto date = db::DateTime::parse(Trim(common::gLookupValue2))) DTPInvoiceDate.setValue(PickerDay(*date));
    selectCity(CboInvoiceTo, common::gLookupValue3);
    if (!Trim(txtInvoiceNumber.text()).empty()) Load_Data();
}

void frmGargoInvoice::Reset() {
    db::Decimal weight, total;
    if (Trim(cboType.text()) == "Incoming") {
        db::Recordset sums = gMainConnection->query(
            kUninvoiced, {Trim(CboInvoiceTo.text()), PickedDay(DTPFromDate), PickedDay(DTPToDate),
                          NumberIn(txtWeight.text())});
        if (!sums.eof()) {
            weight = valueOr0(sums.field(0));
            total = valueOr0(sums.field(1));
        }
    }
    sp1.setCellText(1, 1, kParticulars);
    sp1.setCellText(2, 1, NumberText(weight));
    sp1.setCellText(3, 1, NumberText(total));
    particularsTotal();
    taxLines();
    tcdTotal();
    grandTotal();
}

void frmGargoInvoice::particularsChanged() {
    particularsTotal();
    if (!blnInvoiceLoaded) taxLines();
    tcdTotal();
    grandTotal();
}

void frmGargoInvoice::particularsTotal() {
    lblTotal1.setCaption(AmountText(columnSum(sp1, 3)));
}

// Each line is kept at two decimals, a half paisa to the even one; both
// cesses are of the service tax before it is rounded.
void frmGargoInvoice::taxLines() {
    const db::Decimal serviceTax = NumberIn(lblTotal1.caption()) * db::Decimal(12, 2);
    const struct {
        const char* name;
        const char* rate;
        db::Decimal amount;
    } lines[] = {{"Service Tax", "12.00", serviceTax},
                 {"Education Cess", "2.00", serviceTax * db::Decimal(2, 2)},
                 {"Hr.Sec.Edu.Cess", "1.00", serviceTax * db::Decimal(1, 2)}};
    for (int i = 0; i < 3; ++i) {
        sp2.setCellText(1, i + 1, lines[i].name);
        sp2.setCellText(2, i + 1, lines[i].rate);
        sp2.setCellText(3, i + 1, AmountText(lines[i].amount));
    }
}

void frmGargoInvoice::tcdTotal() {
    lblTotal2.setCaption(AmountText(columnSum(sp2, 3)));
}

void frmGargoInvoice::grandTotal() {
    const db::Decimal total = (NumberIn(lblTotal1.caption()) + NumberIn(lblTotal2.caption()))
                                  .rounded(2, db::Decimal::Rounding::HalfEven);
    txtgrandTotal.setText(total.toString());
    lblRupees.setCaption("Rupees : " + common::ConvertAmountToWordsIndian(total) + " Only");
}

} // namespace despatchly::cargo
