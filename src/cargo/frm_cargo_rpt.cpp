/*
 * Turns a period and a few optional filters into a query on Cargo_Cumulative_Report and lays the
 * result out in the grid mfg, with a grand total below the register rows. The To date feeds the
 * branch list, and the dates and branch together feed the origin list. show() then reads the
 * controls, builds the query and fills the grid. Printing and the workbook export take their rows
 * from that grid and not from the database, so show() has to run first, and they depend on its
 * column order and closing total row.
 */
#include "cargo/frm_cargo_rpt.h"

#include "cargo/cargo_grids.h"
#include "cargo/cargo_rtf.h"
#include "cargo/cargo_sheet.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

#include <cstdio>
#include <vector>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;
namespace key = ui::key;

namespace {

constexpr const char* kBranches =
    "SELECT DISTINCT BranchCode FROM Cargo_Cumulative_Report WHERE CargoDate >= ? AND CargoDate <= ? "
    "ORDER BY BranchCode";
// Left without an ORDER BY because Load_Origin may add the branch condition, which has to stand
// before the ordering.
constexpr const char* kOrigins =
    "SELECT DISTINCT Origin FROM Cargo_Cumulative_Report WHERE CargoDate >= ? AND CargoDate <= ?";
constexpr const char* kOfBranch = " AND BranchCode = ?";
constexpr const char* kOriginOrder = " ORDER BY Origin";
// Each register row once, its pieces the remarks of the consignment's first
// parcel manifest line.
constexpr const char* kRows =
    "SELECT c.BranchCode, c.CargoDate, c.Weight, c.Origin, c.ConsignmentNo, c.CType, c.Delivery, c.Service, "
    "c.Transport, c.Total, (SELECT h.Remarks FROM Run_HOTCManifest h WHERE h.Origin = c.Origin "
    "AND h.ConsignmentNo = c.ConsignmentNo ORDER BY h.ManifestDate, h.ManifestNo, h.SerialNo LIMIT 1) AS PIECES "
    "FROM Cargo_Cumulative_Report c WHERE c.CargoDate >= ? AND c.CargoDate <= ?";
constexpr const char* kRowsOfBranch = " AND c.BranchCode = ?";
constexpr const char* kRowsOfOrigin = " AND c.Origin = ?";
constexpr const char* kRowsOfWeight = " AND c.Weight >= ?";
constexpr const char* kRowsOfType = " AND c.CType = ?";
// Goes on after the last filter. Sorting by origin and consignment fixes the grid's order, and
// with it the serial numbers show() hands out.
constexpr const char* kRowsOrder = " ORDER BY c.Origin, c.ConsignmentNo";

// Positions matter here: show() writes cells 0 to 8 in this order and totals columns 3 and 5 to 8,
// and the prints pick cells by the same numbers. A column moved or inserted must be followed
// through in those places.
constexpr GridColumn kColumns[] = {
    {"SNo", 600, ui::CellAlign::RightCenter},         {"Origin", 1000, ui::CellAlign::LeftCenter},
    {"Con. No.", 2000, ui::CellAlign::LeftCenter},    {"Weight", 1300, ui::CellAlign::RightCenter},
    {"Pieces", 1300, ui::CellAlign::General},         {"Delivery Rs", 1300, ui::CellAlign::RightCenter},
    {"Service Rs", 1300, ui::CellAlign::RightCenter}, {"Transport Rs", 1300, ui::CellAlign::RightCenter},
    {"Total Rs", 1300, ui::CellAlign::RightCenter}};

// Ties go to the even digit, so at two places 0.125 becomes 0.12 and 0.375 becomes 0.38.
std::string fixed(const db::Decimal& value, int places) {
    return value.rounded(places, db::Decimal::Rounding::HalfEven).toString();
}
db::Decimal number(const db::Value& value) { return value.asDecimalOr0(4); }
// Null becomes an empty string. Pieces is null when the subquery finds no manifest line, and its
// cell is then blank.
std::string text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// The rows' first fields; none when there is no row, so the list stays.
void refill(ui::ComboBox& list, db::Recordset rows) {
    std::vector<std::string> items;
    for (; !rows.eof(); rows.moveNext()) items.push_back(Trim(text(rows.field(0))));
    if (items.empty()) return;
    list.clear();
    for (const std::string& item : items) list.addItem(item);
}

} // namespace

// The references bind to controls that add() creates on the form, so build() and wireEvents() can
// run only once the initialiser list is through.
frmCargoRpt::frmCargoRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmCargoRpt"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFDate(add<ui::Label>("lblFDate")),
      dtpFDate(add<ui::DatePicker>("dtpFDate")),
      lblTDate(add<ui::Label>("lblTDate")),
      dtpTDate(add<ui::DatePicker>("dtpTDate")),
      lblBCode(add<ui::Label>("lblBCode")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      lblOCode(add<ui::Label>("lblOCode")),
      CboOCode(add<ui::ComboBox>("CboOCode")),
      lblType(add<ui::Label>("lblType")),
      cboType(add<ui::ComboBox>("cboType")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblKgs(add<ui::Label>("lblKgs")),
      chkAmount(add<ui::CheckBox>("chkAmount")),
      mfg(add<ui::FlexGrid>("mfg")),
      cmdLoad(add<ui::CommandButton>("cmdLoad")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      Command1(add<ui::CommandButton>("Command1")),
      cmdClose(add<ui::CommandButton>("cmdClose")),
      RTF(printers) {
    build();
    wireEvents();
}

void frmCargoRpt::build() {
    setCaption("Cargo Report");
    move(0, 0, 13200, 9000);
    lblHeading.setCaption("Incoming Cargo Calculation Details");
    lblHeading.setFontBold(true);
    lblHeading.move(4200, 120, 4800, 375);
    const LabelledField fields[] = {{&lblFDate, "From Date :", &dtpFDate, 240, 600, 1700},
                  {&lblTDate, "To Date :", &dtpTDate, 3600, 600, 1700},
                  {&lblBCode, "Branch Code :", &cboBCode, 6960, 600, 1700},
                  {&lblOCode, "Origin Code :", &CboOCode, 240, 1140, 1700},
                  {&lblType, "Type :", &cboType, 3600, 1140, 1700},
                  {&lblWeight, "Weight  :", &txtWeight, 6960, 1140, 1100}};
    PlaceLabelledFields(fields);
    lblKgs.setCaption("Kgs");
    lblKgs.move(9480, 1200, 480, 300);
    chkAmount.setCaption("Print With out Amount");
    chkAmount.move(10200, 1140, 2640, 345);
    mfg.move(240, 1680, 12720, 6300);
    PlaceButtonRow({{&cmdLoad, "&Show"}, {&cmdPrint, "&Print"}, {&Command1, "&Excel"}, {&cmdClose, "&Close"}}, 3600,
                   8160, 1500);
    ui::SetTabOrder({&dtpFDate, &dtpTDate, &cboBCode, &CboOCode, &cboType, &txtWeight, &chkAmount, &cmdLoad, &cmdPrint,
                     &Command1, &cmdClose, &mfg});
}

void frmCargoRpt::wireEvents() {
    onLoad = [this] {
        fixSizeCentred(width(), height());
        // Both dates start at today. The branch and origin lists are not filled here but when the
        // To date and the branch box are left.
        setToday({&dtpFDate, &dtpTDate});
        cboType.clear();
        cboType.addItem("Local");
        cboType.addItem("Others");
        cboType.setListIndex(-1);
        SetGridHeadings();
    };
    reports::OnKeyDown(dtpFDate, {{key::Return, [this] { dtpTDate.setFocus(); }}});
    // Leaving the To date or the branch list refills the next list; Enter
    // also moves on to it.
    reports::OnKeyDown(dtpTDate, {{key::Return, [this] {
                                       // The list is filled before the focus moves, so the
                                       // branches of the new period are there when the box is
                                       // entered.
                                       Load_BranchCode();
                                       cboBCode.setFocus();
                                   }}});
    dtpTDate.onLostFocus = [this] { Load_BranchCode(); };
    reports::OnKeyDown(cboBCode, {{key::Return, [this] {
                                       Load_Origin();
                                       CboOCode.setFocus();
                                   }}});
    cboBCode.onLostFocus = [this] { Load_Origin(); };
    reports::OnKeyDown(CboOCode, {{key::Return, [this] {
                                       // Clears the text as well as the selection, because show()
                                       // filters on the text. A type chosen earlier is dropped
                                       // whenever Enter leaves the origin box.
                                       cboType.setListIndex(-1);
                                       cboType.setText({});
                                       cboType.setFocus();
                                   }}});
    reports::OnKeyDown(cboType, {{key::Return, [this] { txtWeight.setFocus(); }}});
    reports::OnKeyDown(txtWeight, {{key::Return, [this] { cmdLoad.setFocus(); }}});
    cmdLoad.onClick = [this] { show(); };
    cmdPrint.onClick = [this] {
        NameRtfFiles("CargoDetail");
        RunRtfPrint(app(), RTF, [this] {
            SetRtfReportProperties();
            PrintCargoReportRtf();
        });
    };
    Command1.onClick = [this] { ExportCargoReportToExcel(); };
    cmdClose.onClick = [this] { unload(); };
}

void frmCargoRpt::SetGridHeadings() { FormatListGrid(mfg, kColumns); }

void frmCargoRpt::Load_BranchCode() {
    refill(cboBCode, gMainConnection->query(kBranches, {dateOf(dtpFDate), dateOf(dtpTDate)}));
}

void frmCargoRpt::Load_Origin() {
    db::Params params{dateOf(dtpFDate), dateOf(dtpTDate)};
    std::string sql = kOrigins;
    // A blank branch leaves the condition out and lists the origins of the whole period. The
    // branch value is appended after the two dates, matching the place of its question mark.
    if (const std::string branch = Trim(cboBCode.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    refill(CboOCode, gMainConnection->query(sql + kOriginOrder, params));
}

void frmCargoRpt::show() {
    SetGridHeadings();
    db::Params params{dateOf(dtpFDate), dateOf(dtpTDate)};
    std::string sql = kRows;
    // Adds a clause and its value in one step, so the question marks and the parameters stay in
    // the same order. With branch and weight filled in and the rest blank, the query has four of
    // each: From date, To date, branch, least weight.
    const auto filter = [&](const char* clause, db::Value value) {
        sql += clause;
        params.push_back(std::move(value));
    };
    if (const std::string branch = Trim(cboBCode.text()); !branch.empty()) filter(kRowsOfBranch, branch);
    if (const std::string origin = Trim(CboOCode.text()); !origin.empty()) filter(kRowsOfOrigin, origin);
    if (const std::string weight = Trim(txtWeight.text()); !weight.empty())
        filter(kRowsOfWeight, NumberIn(weight));
    // The type is compared as a number, 1 for Others and 0 for Local. Any other text in the box
    // also filters on 0.
    if (const std::string type = Trim(cboType.text()); !type.empty()) filter(kRowsOfType, type == "Others" ? 1 : 0);
    // The totals add up the four-place values and not the rounded cells: two deliveries of 0.125
    // show as 0.12 each, yet their total shows 0.25.
    db::Decimal weight(0, 4), delivery(0, 4), service(0, 4), transport(0, 4), total(0, 4);
    int row = 1;
    for (db::Recordset rows = gMainConnection->query(sql + kRowsOrder, params); !rows.eof(); rows.moveNext(), ++row) {
        // Fields go by their position in kRows: 6 to 9 are delivery, service, transport and total,
        // 2 is the weight and 10 the pieces. Changing the SELECT list shifts them.
        const db::Decimal amounts[] = {number(rows.field(6)), number(rows.field(7)), number(rows.field(8)),
                                  number(rows.field(9))};
        const std::string cells[] = {std::to_string(row),
                                     text(rows.field(3)),
                                     text(rows.field(4)),
                                     fixed(number(rows.field(2)), 3),
                                     text(rows.field(10)),
                                     fixed(amounts[0], 2),
                                     fixed(amounts[1], 2),
                                     fixed(amounts[2], 2),
                                     fixed(amounts[3], 2)};
        for (int col = 0; col < 9; ++col) mfg.setTextMatrix(row, col, cells[col]);
        // Makes room for one more row below this one, either the next register row or the total.
        // After three register rows the grid has 5 rows: headings in 0, register rows in 1 to 3,
        // the total in 4.
        mfg.setRows(row + 2);
        weight += number(rows.field(2));
        delivery += amounts[0];
        service += amounts[1];
        transport += amounts[2];
        total += amounts[3];
    }
    // By now row stands one past the last register row, which is the row totalRow() returns. When
    // the query finds nothing, the zero totals go on row 1.
    mfg.setTextMatrix(row, 2, "Grand Total");
    mfg.setTextMatrix(row, 3, fixed(weight, 3));
    const db::Decimal totals[] = {delivery, service, transport, total};
    for (int col = 5; col <= 8; ++col) mfg.setTextMatrix(row, col, fixed(totals[col - 5], 2));
}

void frmCargoRpt::ExportCargoReportToExcel() {
    const auto at = [](const ui::DatePicker& picker, const char* format) {
        return ui::formatDateTime(std::chrono::local_seconds{picker.date()}, format);
    };
    // The name carries the To date alone, the period text both dates. The grid goes out as last
    // filled; the query is not run again.
    exportGrid("Incoming_Cargo_" + at(dtpTDate, "ddMMMyyyy"), mfg, "Incoming Cargo Report",
               "From " + at(dtpFDate, "dd-MMM-yyyy") + " To " + at(dtpTDate, "dd-MMM-yyyy"),
               common::HeadingBlock::TitlesOnly);
}

} // namespace despatchly::cargo
