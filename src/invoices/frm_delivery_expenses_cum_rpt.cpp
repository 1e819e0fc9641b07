/*
 * Shows per-city delivery expenses from a work table that a stored procedure fills for this run.
 * Control runs in a fixed order: process() sends the period to the procedure and loads the
 * regions, Enter on a region loads its cities, and show() reads the ticked cities into the grid.
 * The three queries share kThisPc, which keeps them to the rows of this run. Show adds a totals
 * row and then enables export and print. Printing works from the ticks in the list and the dates
 * in the pickers, not from the grid.
 */
#include "invoices/frm_delivery_expenses_cum_rpt.h"

#include "common/shared_state.h"
#include "invoices/expense_report_lists.h"
#include "invoices/expense_statements.h"
#include "platform/db/command.h"
#include "platform/ui/application.h"

#include <array>

namespace despatchly::invoices {

using namespace common;
using reports::GridColumn;

namespace {

// The work table as this run's last Process left it.
constexpr const char* kThisPc = " FROM tbl_DEL_EXP_CUM_DET WHERE RunKey = CLIENT_RUN()";

// show() fills its cells by position, so the order here must match both the cells pushed for each
// city and the totals written from column 3 on.
constexpr std::array<GridColumn, 9> kColumns = {{{"SNo", 800},
                                                 {"City Code", 1300},
                                                 {"City Name", 2600},
                                                 {"IMF Weight", 1300},
                                                 {"OMF Weight", 1300},
                                                 {"Diff Weight", 1300},
                                                 {"Delvy Amount", 1300},
                                                 {"OMF Amount", 1300},
                                                 {"Diff Amount", 1300}}};

std::string textOf(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// The server's text of `a - b`; empty when either is missing.
std::string differenceOf(const db::Value& a, const db::Value& b) {
    // A missing side gives a blank cell, not the other side's full value. The totals row differs
    // here, since it counts a missing sum as zero.
    if (a.isNull() || b.isNull()) return {};
    return (a.asDecimal() - b.asDecimal()).toString();
}


} // namespace

// The references are bound in the order the class declares them, which is the order in which the
// controls are added. build() comes after that because it places controls that must already exist.
frmDeliveryExpensesCumRpt::frmDeliveryExpensesCumRpt(ui::Application& app, gfx::Printers& printers,
                                                     std::filesystem::path programFolder)
    : ExpenseReportScreen(app, printers, std::move(programFolder), "frmDeliveryExpensesCumRpt"),
      Label1(add<ui::Label>("Label1")),
      Label2(add<ui::Label>("Label2")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      Label3(add<ui::Label>("Label3")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      cmdProcess(add<ui::CommandButton>("cmdProcess")),
      Label5(add<ui::Label>("Label5")),
      cboRegion(add<ui::ComboBox>("cboRegion")),
      chkSelect(add<ui::CheckBox>("chkSelect")),
      lstDestn(add<ui::ListBox>("lstDestn")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    rowCommands({&cmdExcel, &cmdPrint});
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        // Each button waits for its step. Process is enabled after the period is entered, Excel
        // and Print at the end of a show() that found rows.
        for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdExcel, &cmdProcess}) button->setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wirePeriodKeys(dtpFromDate, dtpToDate, cmdExit, [this] {
        // The button was disabled on load, so it is enabled before it is given the focus.
        cmdProcess.setEnabled(true);
        cmdProcess.setFocus();
    });
    onEnter(cboRegion, cmdExit, [this] { guarded([this] { LoadExpenseCities(); }); });
    onEnterOpen(lstDestn, cmdExit, cmdShow);
    chkSelect.onClick = [this] { SelectAllByCaption(chkSelect, lstDestn); };
    cmdProcess.onClick = [this] { guarded([this] { process(); }); };
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdExcel.onClick = [this] { exportToExcel(); };
    cmdPrint.onClick = [this] { printStatements(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmDeliveryExpensesCumRpt::build() {
    setCaption("Delivery Expenses Cumulative Report");
    fixSizeCentred(16440, 8640);
    placeTitle(Label1, "Delivery Expenses Cumulative Report", 5520, 5400);
    placePeriod(Label2, dtpFromDate, Label3, dtpToDate);
    placeCaptioned(Label5, "Region", cboRegion, 4800, 2400);
    cboRegion.setStyle(ui::ComboStyle::DropDownList);
    placeButtons({{&cmdProcess, "P&rocess"}}, 3720, 800, 1020, 0);
    placeButtons({{&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}, 7440, 800,
                 1140, 1230);
    placeTickedStationList(chkSelect, lstDestn);
    msgGrid.move(5640, 1380, 10680, 6960);
    msgGrid.setFont({"Verdana", 8.25, false});
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cmdProcess, &cboRegion, &lstDestn, &cmdShow, &cmdExcel, &cmdPrint,
                     &cmdExit, &chkSelect, &msgGrid});
    FormatExpenseGrid();
}

void frmDeliveryExpensesCumRpt::process() {
    // The dates go to the procedure alone. The later queries pick rows by run key, so a changed
    // period reaches the lists and the grid when Process runs again.
    db::Command command(*gMainConnection, "SP_DELIVERY_EXPENSES_CUM_RPT");
    command.addInput("From", db::Value::Kind::DateTime, dateOf(dtpFromDate))
        .addInput("To", db::Value::Kind::DateTime, dateOf(dtpToDate));
    command.execute();
    // This must follow execute(), because the regions are read from the rows the procedure has
    // just left.
    LoadExpenseRegions();
}

void frmDeliveryExpensesCumRpt::LoadExpenseRegions() {
    listRegions(cboRegion, std::string("SELECT DISTINCT REGION") + kThisPc + " ORDER BY REGION", {});
}

void frmDeliveryExpensesCumRpt::LoadExpenseCities() {
    // kThisPc already ends in a WHERE condition, so the region filter starts with AND. The sort
    // order is joined on last, after the filter has had its chance to extend the statement.
    std::string sql = std::string("SELECT DISTINCT CITYCODE, CITYNAME") + kThisPc;
    db::Params params;
    filterByRegion(cboRegion, " AND REGION = ?", sql, params);
    db::Recordset rows = gMainConnection->query(sql + " ORDER BY CITYCODE", params);
    // The query has already run at this point, so one that throws leaves the former list in place.
    lstDestn.clear();
    listStations(lstDestn, std::move(rows), "There is No Region");
}

void frmDeliveryExpensesCumRpt::FormatExpenseGrid() {
    layoutResultGrid(msgGrid, kColumns, 7, {1, 2});
}

void frmDeliveryExpensesCumRpt::show() {
    // The headings are laid out before the ticks are looked at, so this happens even when nothing
    // is ticked and the method returns.
    FormatExpenseGrid();
    const std::vector<std::string> codes = tickedStations(lstDestn);
    if (codes.empty()) return;
    // The list is built for as many codes as are bound in params. This text and params serve both
    // the city rows and the sums, so the totals cover the same cities as the rows above them.
    const std::string where = kThisPc + std::string(" AND CITYCODE") + InList(codes.size());
    db::Params params(codes.begin(), codes.end());
    db::Recordset rows = gMainConnection->query(
        "SELECT CITYCODE, CITYNAME, IMF_WEIGHT, OMF_WEIGHT, IMF_AMOUNT, OMF_AMOUNT" + where +
            " ORDER BY CITYCODE, CITYNAME",
        params);
    if (!anyRecords(static_cast<long long>(rows.recordCount()), cmdExit)) return;
    std::vector<std::vector<db::Value>> cells;
    for (int serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        const auto f = [&](std::size_t i) -> const db::Value& { return rows.field(i); };
        // Differences are sent minus received: IMF 12.5 and OMF 10 give minus 2.5. The amounts are
        // fields 4 and 5 of the query but columns 6 and 7 of the grid, because the weight
        // difference is put in between.
        cells.push_back({std::to_string(serial), textOf(f(0)), textOf(f(1)), textOf(f(2)), textOf(f(3)),
                         differenceOf(f(3), f(2)), textOf(f(4)), textOf(f(5)), differenceOf(f(5), f(4))});
    }
    // The count is taken here because the move below gives the rows away.
    const int cities = static_cast<int>(cells.size());
    reports::FillGridAtOnce(msgGrid, db::Recordset({"SNo", "CITYCODE", "CITYNAME", "IMF_WEIGHT", "OMF_WEIGHT",
                                                    "DIFF_WEIGHT", "IMF_AMOUNT", "OMF_AMOUNT", "DIFF_AMOUNT"},
                                                   std::move(cells)));
    msgGrid.setRow(1);
    db::Recordset sums = gMainConnection->query(
        "SELECT SUM(IMF_WEIGHT), SUM(OMF_WEIGHT), SUM(IMF_AMOUNT), SUM(OMF_AMOUNT)" + where, params);
    // A sum without grouping yields one row, and a column with no values in it sums to null, which
    // is read here as zero.
    const db::Decimal imfWeight = DecimalOr0(sums.field(std::size_t{0})), omfWeight = DecimalOr0(sums.field(std::size_t{1}));
    const db::Decimal imfAmount = DecimalOr0(sums.field(std::size_t{2})), omfAmount = DecimalOr0(sums.field(std::size_t{3}));
    // Row 0 holds the headings and the cities follow from row 1. With three cities the total
    // stands in row 4 and the grid needs five rows, hence the extra one below.
    const int total = cities + 1;
    msgGrid.setRows(total + 1);
    msgGrid.setTextMatrix(total, 2, "Total");
    // The order is that of grid columns 3 to 8, because the loop writes value i into column 3 + i.
    // Weights and amounts alike get two decimals.
    const db::Decimal values[] = {imfWeight, omfWeight, omfWeight - imfWeight, imfAmount, omfAmount, omfAmount - imfAmount};
    for (int i = 0; i < 6; ++i) msgGrid.setTextMatrix(total, 3 + i, FixedText(values[i], 2));
    cmdExcel.setEnabled(true);
    cmdPrint.setEnabled(true);
    msgGrid.setFocus();
}

void frmDeliveryExpensesCumRpt::exportToExcel() {
    const std::string from = shortDate(dtpFromDate), to = shortDate(dtpToDate);
    exportGrid("Delivery_Expenses_CUM_RPT_" + from + "_" + to, msgGrid,
               "Delivery Expenses CUMULATIVE REPORT - From Date " + from + " - To Date " + to,
               regionHeading(cboRegion));
}

void frmDeliveryExpensesCumRpt::printStatements() {
    // The ticks are read at the time of printing, so a city ticked after the last Show is printed
    // too.
    printEach(TickedCodes(lstDestn), [this](const std::string& code) { return PrintDeliveryExpenseStatement(code); });
}

frmDeliveryExpensesCumRpt::Statement frmDeliveryExpensesCumRpt::PrintDeliveryExpenseStatement(const std::string& code) {
    // The lambda below holds this local by reference, so it has to run before the method returns.
    const StatementRequest request{code, dateOf(dtpFromDate), dateOf(dtpToDate)};
    return printStatement(
        [&](printing::TextPrint& out) { return PrintIncoming(app(), out, IncomingForm::Older, request); });
}

} // namespace despatchly::invoices
