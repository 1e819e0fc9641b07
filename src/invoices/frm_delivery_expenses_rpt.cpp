/*
 * Lists consignments for a period, a delivery type and the ticked stations, and posts incoming
 * ones to accounts. The type decides nearly everything: source() turns it into a view and its
 * column names, from which the region, station and consignment queries are put together. show()
 * streams the rows into the grid, adds the total and enables the commands that work on the result.
 * postToAccounts() then sends the text of the grid cells, so the layout and formats chosen in
 * show() are also the data that is posted. Statements are printed from the ticks and the dates
 * instead.
 */
#include "invoices/frm_delivery_expenses_rpt.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/expense_report_lists.h"
#include "invoices/expense_statements.h"
#include "platform/db/command.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/system_colors.h"

#include <array>
#include <chrono>
#include <cmath>

namespace despatchly::invoices {

using namespace common;
using reports::GridColumn;

namespace {

constexpr const char* kPostCharge = "VKM_RO_ACCOUNTS_2012_2013..SP_INSERT_INCOMING_CONSIGNMENTS";

// The positions matter beyond display: postToAccounts() reads columns 1 to 6 by number. The
// heading of column 3 is replaced to suit the type.
constexpr std::array<GridColumn, 7> kColumns = {{{"SNo", 800},
                                                 {"Origin", 1600},
                                                 {"Consign No.", 1600},
                                                 {"IMF Date", 1600},
                                                 {"No.Of.Pieces", 1600},
                                                 {"Weight", 1600},
                                                 {"Amount", 1600}}};
// The word "Total" stands in the consignment number column, and postToAccounts() knows the totals
// row by it.
constexpr int kTotalColumn = 2;
constexpr int kAmountColumn = 6;

} // namespace

// The base class is constructed first, so the period, type and region controls exist by the time
// build() places them and the handlers use them.
frmDeliveryExpensesRpt::frmDeliveryExpensesRpt(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ExpenseTypeScreen(app, printers, std::move(programFolder), "frmDeliveryExpensesRpt"),
      fraIndividual(add<ui::Frame>("fraIndividual")),
      optIndividual(add<ui::OptionButton>("optIndividual")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      chkSelect(add<ui::CheckBox>("chkSelect")),
      lstDestn(add<ui::ListBox>("lstDestn")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraUpdate(add<ui::Frame>("fraUpdate")),
      lblWait(add<ui::Label>("lblWait")),
      StatusBar1(add<ui::StatusBar>("StatusBar1")) {
    build();
    rowCommands({&cmdExcel, &cmdPrint, &cmdUpdate});
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        // Excel, Print and Update stay off until show() has filled the grid, since they act on its
        // result.
        for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdExcel, &cmdUpdate}) button->setEnabled(false);
        fraUpdate.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };

    wireTypeFilterKeys(cmdExit, [this] { LoadExpenseReportRegions(); });
    onEnter(cboRegion, cmdExit, [this] { guarded([this] { LoadExpenseReportDestinations(); }); });
    // Enter walks on from the list to the option button, and from there to Show.
    onEnter(lstDestn, cmdExit, [this] { optIndividual.setFocus(); });
    onEnterOpen(optIndividual, cmdExit, cmdShow);
    chkSelect.onClick = [this] { SelectAllByCaption(chkSelect, lstDestn); };
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdExcel.onClick = [this] { exportToExcel(); };
    cmdPrint.onClick = [this] { printStatements(); };
    // This handler goes without guarded(), as postToAccounts() catches a failing row itself in
    // order to name it.
    cmdUpdate.onClick = [this] { postToAccounts(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmDeliveryExpensesRpt::build() {
    setCaption("Delivery Expenses Report");
    fixSizeCentred(16440, 8640);
    const ui::Font bold{"Verdana", 8.25, true};
    placeTypeFilters();
    fraIndividual.move(7400, 520, 1660, 700);
    optIndividual.setContainer(&fraIndividual);
    optIndividual.setCaption("Indivdual St.");
    optIndividual.move(60, 280, 1560, 300);
    optIndividual.setFont(bold);
    placeButtons({{&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"},
                  {&cmdUpdate, "&Update"}},
                 9120, 700, 1140, 1230);
    placeTickedStationList(chkSelect, lstDestn);
    msgGrid.move(5640, 1380, 10680, 6960);
    msgGrid.setFont({"Verdana", 8.25, false});
    // The system colour may be unavailable, in which case the grid keeps the background it has.
    if (auto tooltip = ui::SystemColor(ui::system_color::InfoBackground)) msgGrid.setBackColor(*tooltip);
    fraUpdate.setCaption("Incoming Consignment Update to RO Accounts ");
    // The panel spans 6240 to 13440 across and 1800 to 3300 down, which lies inside the grid's
    // area. It is therefore hidden on load and shown while charges are posted.
    fraUpdate.move(6240, 1800, 7200, 1500);
    fraUpdate.setFont(bold);
    lblWait.setContainer(&fraUpdate);
    lblWait.setCaption("Please Wait...");
    lblWait.move(240, 360, 3000, 300);
    lblWait.setFont(bold);
    StatusBar1.setContainer(&fraUpdate);
    StatusBar1.move(120, 900, 6960, 420);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboType, &cboRegion, &lstDestn, &optIndividual, &cmdShow, &cmdExcel,
                     &cmdPrint, &cmdExit, &chkSelect, &msgGrid, &cmdUpdate});
    FormatExpenseReportGrid();
}

// The match is exact, and any other text, an empty one included, counts as outgoing. The check for
// an empty type is made separately where the stations are listed.
bool frmDeliveryExpensesRpt::incoming() const { return cboType.text() == kIncoming; }

// These names are joined into the SQL text because a view or column name cannot be bound as a
// parameter. They come from the constants here, while dates, region and station codes are bound as
// values.
frmDeliveryExpensesRpt::Source frmDeliveryExpensesRpt::source() const {
    if (incoming()) return {"VW_RO_DELIVERY_EXP_DETAILS", "ManifestDate", "Origin", "CityName"};
    return {"VW_RO_OUTGOING_EXP_DETAILS", "BookingDate", "CityCode", "Destination"};
}

void frmDeliveryExpensesRpt::LoadExpenseReportRegions() {
    const Source s = source();
    const std::string sql = std::string("SELECT DISTINCT REGION FROM ") + s.view + " WHERE " + s.date + " >= ? AND " +
                            s.date + " <= ? ORDER BY REGION";
    // When no regions are listed the focus goes back to the type, so that another one can be
    // chosen.
    if (!listRegions(cboRegion, sql, {dateOf(dtpFromDate), dateOf(dtpToDate)})) cboType.setFocus();
}

void frmDeliveryExpensesRpt::LoadExpenseReportDestinations() {
    // Clearing first means that a missing type or a failing query leaves an empty list, not the
    // stations of an earlier choice.
    lstDestn.clear();
    if (Trim(cboType.text()).empty()) {
        app().msgBox("Select Delivery Type", ui::MsgIcon::Information);
        return;
    }
    const Source s = source();
    std::string sql = std::string("SELECT DISTINCT ") + s.code + ", " + s.name + " FROM " + s.view + " WHERE " +
                      s.date + " >= ? AND " + s.date + " <= ?";
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    // The placeholders are filled in order, so the two dates must already be in params when the
    // region is added behind them.
    filterByRegion(cboRegion, " AND REGION = ?", sql, params);
    listStations(lstDestn, gMainConnection->query(sql + " ORDER BY " + s.code, params), "There is No Region");
}

void frmDeliveryExpensesRpt::FormatExpenseReportGrid() {
    layoutResultGrid(msgGrid, kColumns, static_cast<int>(kColumns.size()), {1, 2});
    // This comes after the layout, which sets the headings from kColumns and would otherwise put
    // "IMF Date" back for outgoing rows.
    msgGrid.setTextMatrix(0, 3, incoming() ? "IMF Date" : "Bk. Date");
}

void frmDeliveryExpensesRpt::show() {
    FormatExpenseReportGrid();
    const std::vector<std::string> codes = tickedStations(lstDestn);
    if (codes.empty()) return;
    // The type is read once, so that the row formats, the rounding of the total and the state of
    // Update agree with each other.
    const bool in = incoming();
    const Source s = source();
    // The row query and the sum share this condition and its parameters, so the total covers the
    // same consignments. The parameters must stay in the order From, To, then one per code.
    const std::string where = std::string(" FROM ") + s.view + " WHERE " + s.date + " >= ? AND " + s.date +
                              " <= ? AND " + s.code + InList(codes.size());
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    for (const std::string& code : codes) params.emplace_back(code);
    // Each consignment goes into the grid as it is read.
    reports::GridRows grid(msgGrid);
    // The fields are taken by position from the SELECT below: code, consignment number, date,
    // pieces, weight, amount.
    const auto consignment = [&](const db::Row& row) {
        const db::Value& pieces = row.field(std::size_t{3});
        // Incoming: empty pieces read 1, missing ones stay empty; outgoing:
        // missing pieces read 1.
        std::string piecesText = pieces.isNull() ? "" : pieces.asText();
        // The condition splits at the question mark, so the first test applies to incoming rows
        // and the second to outgoing ones. An outgoing text that is empty but not null stays
        // empty.
        if (in ? !pieces.isNull() && piecesText.empty() : pieces.isNull()) piecesText = "1";
        // A missing weight or amount gives a blank cell, not a zero. The null test has to come
        // first, because DecimalOr0 would turn it into 0.
        auto number = [&](std::size_t f, int decimals) {
            const db::Value& v = row.field(f);
            return v.isNull() ? std::string() : FixedText(DecimalOr0(v), decimals);
        };
        // 5 March 2024 appears as 2024-03-05 for incoming and 05-03-2024 for outgoing. The
        // incoming form is also what postToAccounts() sends as ImfDate, so changing it changes the
        // posted data.
        grid.add({std::to_string(grid.row()), row.field(std::size_t{0}).asText(), row.field(std::size_t{1}).asText(),
                  DateText(row.field(std::size_t{2}).asDateTime(), in ? "yyyy-MM-dd" : "dd-MM-yyyy"), piecesText,
                  number(4, 3), number(5, 2)});
    };
    const long long read = readShow(msgGrid,
                                    std::string("SELECT ") + s.code + ", ConsignmentNo, " + s.date + ", " +
                                        (in ? "Remarks" : "PIECES") + ", Weight, Amount" + where + " ORDER BY " +
                                        s.date + ", " + s.code + ", ConsignmentNo",
                                    params, consignment);
    // Nothing read means no totals row, and the commands below keep the state they had.
    if (!anyRecords(read, cmdExit)) return;
    const int dataRows = static_cast<int>(read);
    // The total is read as the rows were, so a total lost takes them with it.
    readShow(msgGrid, "SELECT SUM(Amount)" + where, params, [&](const db::Row& row) {
        // An incoming sum of 1250.50 is shown as 1250.00 and one of 1251.50 as 1252.00. An
        // outgoing sum keeps its two decimals.
        const db::Decimal total = DecimalOr0(row.field(std::size_t{0}));
        // One row is for the headings and one for the total. Five consignments fill rows 1 to 5,
        // the total goes to row 6, and the grid has seven rows.
        msgGrid.setRows(dataRows + 2);
        msgGrid.setTextMatrix(dataRows + 1, kTotalColumn, "Total");
        // The incoming total in whole rupees, a half to the even one.
        msgGrid.setTextMatrix(dataRows + 1, kAmountColumn,
                              FixedText(in ? total.rounded(0, db::Decimal::Rounding::HalfEven) : total, 2));
    });
    msgGrid.setRow(1);
    msgGrid.setCol(0);
    cmdExcel.setEnabled(true);
    cmdPrint.setEnabled(true);
    // Showing outgoing rows also switches Update off again after an earlier incoming list, so
    // outgoing rows are not offered for posting.
    cmdUpdate.setEnabled(in);
    msgGrid.setFocus();
}

void frmDeliveryExpensesRpt::exportToExcel() {
    const std::string from = shortDate(dtpFromDate), to = shortDate(dtpToDate);
    const std::string type = cboType.text();
    exportGrid("Delivery_Expenses_Report_" + type + "_" + from + "_" + to, msgGrid,
               "Delivery Expenses Report " + type + " - From Date " + from + " - To Date " + to,
               regionHeading(cboRegion) + " Delivery Type :" + type);
}

void frmDeliveryExpensesRpt::printStatements() {
    // One reading of the type, copied into the lambda, makes all statements of a run the same
    // kind.
    const bool in = incoming();
    printEach(TickedCodes(lstDestn), [this, in](const std::string& code) {
        return in ? PrintIncomingStatement(code) : PrintOutgoingStatement(code);
    });
}

frmDeliveryExpensesRpt::Statement frmDeliveryExpensesRpt::PrintIncomingStatement(const std::string& code) {
    const StatementRequest request{code, dateOf(dtpFromDate), dateOf(dtpToDate)};
    return printStatement(
        [&](printing::TextPrint& out) { return PrintIncoming(app(), out, IncomingForm::Current, request); });
}

frmDeliveryExpensesRpt::Statement frmDeliveryExpensesRpt::PrintOutgoingStatement(const std::string& code) {
    const StatementRequest request{code, dateOf(dtpFromDate), dateOf(dtpToDate)};
    return printStatement([&](printing::TextPrint& out) { return PrintOutgoing(app(), out, request); });
}

// Each shown consignment once, in grid order; the server records a charge
// once, so the message counts those that were new. A failing call stops the
// posting and names its row; the rows before it stay posted.
void frmDeliveryExpensesRpt::postToAccounts() {
    // Any answer other than Yes leaves before a control or a charge is touched.
    if (app().msgBox("Are You Sure to Update", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 1) !=
        ui::MsgResult::Yes)
        return;
    fraUpdate.setVisible(true);
    // Exit stays disabled during the loop. A failing row breaks out of the loop and does not
    // return, so the lines at the end are reached and enable it again.
    cmdExit.setEnabled(false);
    // All rows go under the month of the From date. A period from 25 January to 5 February 2024 is
    // posted whole as Jan-2024.
    const std::string month = DateText(dateOf(dtpFromDate), "MMM-yyyy");
    const int rows = msgGrid.rows();
    int posted = 0, sent = 0;
    std::string failure;
    for (int r = 1; r < rows; ++r) {
        // The totals row and rows without a consignment number are not charges and are passed
        // over.
        if (msgGrid.textMatrix(r, kTotalColumn) == "Total" || msgGrid.textMatrix(r, 2).empty()) continue;
        const std::string origin = msgGrid.textMatrix(r, 1);
        const std::string number = msgGrid.textMatrix(r, 2);
        try {
            // A new command for each row starts with no inputs, so those of the row before are not
            // carried along. The values are the cell texts, with weight at three decimals and
            // amount at two.
            db::Command command(*gMainConnection, kPostCharge);
            command.addInput("Month", db::Value::Kind::Text, month)
                .addInput("ImfDate", db::Value::Kind::Text, msgGrid.textMatrix(r, 3))
                .addInput("Origin", db::Value::Kind::Text, origin)
                .addInput("ConsignmentNo", db::Value::Kind::Text, number)
                .addInput("Pieces", db::Value::Kind::Text, Trim(msgGrid.textMatrix(r, 4)))
                .addInput("Weight", db::Value::Kind::Text, msgGrid.textMatrix(r, 5))
                .addInput("Amount", db::Value::Kind::Text, msgGrid.textMatrix(r, 6))
                .addInput("User", db::Value::Kind::Text, gUserName);
            db::Recordset answer = command.execute();
            // sent is raised after the answer has been read, so a row whose call fails is counted
            // in neither number.
            posted += static_cast<int>(answer.field(std::size_t{0}).asInteger());
            ++sent;
        } catch (const std::exception& e) {
            failure = "The consignment " + origin + " " + number + " (row " + std::to_string(r) +
                      ") was not posted: " + e.what();
            break;
        }
        StatusBar1.setPanelText(1, "RO Accounts - " + origin + " " + Trim(number));
        // The loop does not return to the message handling between rows, so the progress text is
        // painted here explicitly.
        app().repaintNow();
    }
    // Five calls of which two found the charge already recorded read "3 of 5 consignments posted
    // were new."
    const std::string counted = std::to_string(posted) + " of " + std::to_string(sent) + " consignments posted were new.";
    if (failure.empty())
        app().msgBox("Successfully Updated...\n" + counted, ui::MsgIcon::Information);
    else
        app().msgBox(failure + "\n" + counted, ui::MsgIcon::Critical);
    cmdExit.setEnabled(true);
    fraUpdate.setVisible(false);
    // Posting again takes another Show of incoming rows, which is what enables the button.
    cmdUpdate.setEnabled(false);
    cmdExit.setFocus();
}

} // namespace despatchly::invoices
