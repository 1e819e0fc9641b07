/*
 * Gathers one branch's delivered COD consignments for a span of days and puts them out as a grid,
 * an export or a printout. Enter in the last date box fills the branch list, and Show runs the
 * statement query and loads the grid. Export and printing then work from the grid's cells and do
 * not query again, so the grid is the state they share and Show has to come first. Printing draws
 * whole passes through the preview page, repeating a pass as long as the page asks for one.
 */
#include "cod/frm_cod_daily_statement.h"

#include "cod/cod_report_layout.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "printing/field_line.h"
#include "printing/page_preview.h"
#include "printing/text_print.h"
#include "printing/print_preview_module.h"
#include "runsheet/entry/box_values.h"
#include "shell/server_values.h"

#include <cstdio>

namespace despatchly::cod {

using common::gMainConnection;
using printing::LeftField;
using runsheet::TrimBlanks;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

// The branches with run sheets in the range; a branch installation sees its
// own only.
constexpr std::string_view kBranches =
    "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate BETWEEN ? AND ? ORDER BY BranchCode";
// Takes the branch as a third parameter after the two dates. It returns the same single column as
// the query above, so one loop reads either result.
constexpr std::string_view kUserBranch =
    "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate BETWEEN ? AND ? AND BranchCode = ? "
    "ORDER BY BranchCode";
// The branch's delivered COD consignments, run sheet by run sheet; the
// serial number follows the day's consignment order.
constexpr std::string_view kStatement =
    "SELECT ROW_NUMBER() OVER (ORDER BY d.RunsheetDate, d.ConsignmentNo) AS SlNo, d.RunsheetDate, a.AreaName, "
    "d.RunsheetNo, m.BranchCode, d.ReasonCode, d.Origin || CAST(d.ConsignmentNo AS TEXT) AS ConNo, d.COD_AMOUNT "
    "FROM RunsheetDetails d JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "JOIN RunsheetMaster m ON m.RunsheetDate = d.RunsheetDate AND m.RunsheetNo = d.RunsheetNo "
    "WHERE d.RunsheetDate BETWEEN ? AND ? AND m.BranchCode = ? AND d.Origin = 'COD' AND d.ReasonCode = 'DE' "
    "ORDER BY d.RunsheetDate, d.RunsheetNo, d.ConsignmentNo";

constexpr int kLeft = 4, kRight = 6;
constexpr double kMargin = 0.1;
constexpr double kRowGap = 0.02;  // inches under a row and above the last rule
// Besides being printed, this text is measured in the printing pass to learn the height of a line
// in the current font.
const std::string kRule(90, '-');

// The picked day at midnight, with no time of day, as the date parameters of the queries need it.
db::DateTime dayOf(const ui::DatePicker& picker) {
    return runsheet::FromLocal(std::chrono::local_seconds(picker.date().time_since_epoch())).dateOnly();
}

std::string pickerText(const ui::DatePicker& picker, const char* format) {
    return ui::formatDateTime(std::chrono::local_seconds(picker.date().time_since_epoch()), format);
}

// A number as its text with a blank where a sign would stand.
std::string withSignPlace(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    // 12 becomes " 12" and -3 becomes "-3", so the digits of both start in the same column.
    return value < 0 ? std::string(text) : " " + std::string(text);
}

// The amount a cell's text begins with, to the paisa.
db::Decimal cellAmount(const std::string& text) {
    // Text that begins with no number counts as zero. A half goes to the even digit: 0.125 gives
    // 0.12 and 0.135 gives 0.14.
    return db::Decimal::leading(text).value_or(db::Decimal()).rounded(2, db::Decimal::Rounding::HalfEven);
}

// Nine characters hold "123456.78" at full size; "1234567.89" has ten and is the first length to
// be set smaller.
constexpr std::size_t kAmountWidth = 9;

// A statement line at the margin: the serial, date, area name, DRS number
// and consignment in their fields, each at its column whatever the script
// of the field before it, and the amount right-aligned in its field. An
// amount wider than the field is set smaller, down to the smallest readable
// face, so that it still ends where the field ends; one wider still
// reaches left over the blank before it.
void printStatementLine(printing::clsPagePreview& page, const std::string& serial, const std::string& date,
                        const std::string& area, const std::string& runsheetNo, const std::string& consignment,
                        const std::string& amount) {
    const std::string serialField = printing::NumberField(serial, 4);
    const std::string texts[] = {LeftField(date, 10), LeftField(area, 30), LeftField(runsheetNo, 12),
                                 LeftField(consignment, 15)};
    // The view is cut from a literal of two blanks, so count must not exceed 2; a wider gap needs
    // a longer literal.
    const auto blanks = [](std::size_t count) { return printing::LineField{std::string_view("  ", count), count}; };
    // After the serial, the fields and the blanks between them come to 82 characters. A changed
    // width here also needs the heading text in PrintCodStatementHeader to be respaced.
    const printing::LineField fields[] = {
        {serialField, serialField.size(), printing::FieldAlign::Right},
        blanks(1), {texts[0], 10}, blanks(1), {texts[1], 30}, blanks(2), {texts[2], 12}, blanks(1), {texts[3], 15},
        blanks(1), {amount, kAmountWidth, printing::FieldAlign::Right, printing::FieldOverflow::Whole}};
    page.pPrintFields(fields, kMargin);
}

} // namespace

// setUp_ is built from settings_, and members are initialised in the order the class declares
// them, so settings_ must stay declared before setUp_.
frmCODDailyStatement::frmCODDailyStatement(ui::Application& app, gfx::Printers& printers)
    : Form(app, "frmCODDailyStatement"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpRSFDate(add<ui::DatePicker>("dtpRSFDate")),
      dtpRSTDate(add<ui::DatePicker>("dtpRSTDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      CellGrid1(add<grid::CellGrid>("CellGrid1")),
      settings_(app.title()),
      setUp_(app, printers, settings_) {
    setCaption("COD Daily Statement.");
    LayOut();
    Wire();
}

void frmCODDailyStatement::LayOut() {
    move(0, 0, 15360, 9000);
    LayOutHeading(lblHeading, "COD Consignment Details Report");
    const int left = LayOutFieldRow(*this,
                                    {{"lblFromDate", "DRS From Date", &dtpRSFDate, 1800},
                                     {"lblToDate", "DRS To Date", &dtpRSTDate, 1800},
                                     {"lblBranch", "Branch", &cboBranch, 1500}},
                                    660);
    ShowDays({&dtpRSFDate, &dtpRSTDate});
    LayOutButtons({{&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}, left, 900);
    CellGrid1.move(240, 1500, 14760, 7200);
    CellGrid1.InitProperties();
    grid::PropertyBag bag;
    CellGrid1.WriteProperties(bag);
    CellGrid1.ReadProperties(bag, true);
    CellGrid1.Caption("COD Daily Statement");
    CellGrid1.ShowRowNumbers(false);
    // The totals line stays off until FormatCodStatementGrid turns it on; the printing pass reads
    // this same setting to decide whether to print a total.
    CellGrid1.TotalsLineShow(false);
}

void frmCODDailyStatement::Wire() {
    onLoad = [this] { FormLoad(); };
    dtpRSFDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return)
            dtpRSTDate.setFocus();
        else if (key == ui::key::Escape)
            LeaveToExit();
    };
    dtpRSTDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            // The branch list depends on the range, so it is loaded once both dates are known and
            // in order.
            if (DatesInOrder())
                LoadCodStatementBranches();
        } else if (key == ui::key::Escape)
            LeaveToExit();
    };
    cboBranch.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            if (Branch().empty()) {
                app().msgBox("Select Branch Code", ui::MsgIcon::Information);
                return;
            }
            // Enabled before it is given the focus, because a disabled control cannot take it.
            cmdShow.setEnabled(true);
            cmdShow.setFocus();
        } else if (key == Escape) {
            key = 0;
            LeaveToExit();
        }
    };
    cmdShow.onClick = [this] {
        // The button can be clicked without passing through the date and branch boxes by Enter, so
        // both checks are made again here before the query runs.
        if (!DatesInOrder())
            return;
        if (Branch().empty()) {
            app().msgBox("Select Branch Code", ui::MsgIcon::Information);
            cboBranch.setFocus();
            return;
        }
        ShowCodStatement();
    };
    cmdExcel.onClick = [this] { ExportStatement(); };
    cmdPrint.onClick = [this] { PrintCodStatement(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmCODDailyStatement::FormLoad() {
    // The day comes from the server, so the range does not start from this machine's own clock.
    const db::DateTime today = shell::GetServerDate().dateOnly();
    dtpRSFDate.setValue(runsheet::ToLocal(today));
    dtpRSTDate.setValue(runsheet::ToLocal(today));
}

bool frmCODDailyStatement::DatesInOrder() {
    // The same day in both boxes is a valid range of one day. On a refusal the focus goes to the
    // later date, and the caller has only to stop.
    if (dtpRSFDate.date() <= dtpRSTDate.date())
        return true;
    app().msgBox("Select Correct From/To Date", ui::MsgIcon::Information);
    dtpRSTDate.setFocus();
    return false;
}

// Leaving by Esc switches export and printing off; a Show that finds at least one row switches
// them on again.
void frmCODDailyStatement::LeaveToExit() {
    cmdExcel.setEnabled(false);
    cmdPrint.setEnabled(false);
    cmdExit.setFocus();
}

// The text is read from the box on each call. An empty result means that no branch is chosen,
// which is what the callers test for.
std::string frmCODDailyStatement::Branch() const { return TrimBlanks(cboBranch.text()); }

void frmCODDailyStatement::LoadCodStatementBranches() {
    // Cleared before the query, so a range without run sheets leaves the list empty instead of
    // keeping the branches of an earlier range.
    cboBranch.clear();
    const db::DateTime from = dayOf(dtpRSFDate), to = dayOf(dtpRSTDate);
    db::Recordset rows = common::gMainOffice ? gMainConnection->query(kBranches, {from, to})
                                             : gMainConnection->query(kUserBranch, {from, to, common::gUserBranchCode});
    if (rows.eof()) {
        app().msgBox("There is No Runsheet Details", ui::MsgIcon::Information);
        dtpRSTDate.setFocus();
        return;
    }
    for (; !rows.eof(); rows.moveNext())
        cboBranch.addItem(rows.field(0).asText());
    cboBranch.setFocus();
}

// Builds the seven columns anew. The order matters: ShowCodStatement fills cells by position, and
// the printing pass reads columns 0 to 5 by number.
void frmCODDailyStatement::FormatCodStatementGrid() {
    CellGrid1.Clear();
    struct Column {
        const char* caption;
        int width;
        int alignment;
        int type;
        const char* format;
        bool wrap;
    };
    for (const Column& c : {Column{"S No", 900, kLeft, 0, "", false}, Column{"DRS Date", 1500, kLeft, 2, "dd-MM-yyyy", false},
                            Column{"Route Name", 2500, kLeft, 0, "", true}, Column{"DRS No.", 1800, kLeft, 0, "", true},
                            Column{"Consignment No.", 2000, kLeft, 0, "", true},
                            Column{"COD Amount", 1600, kRight, 1, "0.00", false},
                            Column{"Remarks", 1300, kRight, 0, "", false}})
        CellGrid1.AddColumn(c.caption, c.width, c.alignment, c.type, c.format, "", 4, c.wrap, 0, true);
    CellGrid1.TotalsLineCaption(2, "Total");
    CellGrid1.TotalsLineShow(true);
    CellGrid1.MinRowHeight(270);
    CellGrid1.Redraw(true);
}

void frmCODDailyStatement::ShowCodStatement() {
    // Drops the previous statement first, as the columns are added again below.
    CellGrid1.ClearAll();
    ui::MousePointer pointer = app().mousePointer();
    app().setMousePointer(ui::MousePointer::Hourglass);
    FormatCodStatementGrid();
    int added = 0;
    // Values bind in the order of the placeholders: from, to, branch. The serials are numbered by
    // consignment while the rows come by run sheet, so they can stand out of sequence: with
    // consignments 5 and 9 on the day's first run sheet and 7 on its second, the rows read 1, 3,
    // 2.
    for (db::Recordset rows = gMainConnection->query(kStatement, {dayOf(dtpRSFDate), dayOf(dtpRSTDate), Branch()});
         !rows.eof(); rows.moveNext(), ++added) {
        const db::DateTime date = rows.field(1).asDateTime();
        // A consignment without an amount is shown as "0.00", so the cell still holds a number for
        // the total.
        const std::string amount = rows.field(7).isNull() ? "0.00" : rows.field(7).asDecimal(2).toString();
        // Tabs separate the cells in column order. Fields 4 and 5, the branch and the reason code,
        // are passed over because the query fixes both, and the Remarks column is given no text.
        CellGrid1.AddItem(rows.field(0).asText() + "\t" + date.toIsoString().substr(0, 10) + "\t" +
                          rows.field(2).asText() + "\t" + rows.field(3).asText() + "\t" + rows.field(6).asText() +
                          "\t" + amount);
    }
    if (added > 0) {
        cmdExcel.setEnabled(true);
        cmdPrint.setEnabled(true);
    }
    CellGrid1.Redraw(true);
    app().setMousePointer(pointer);
}

void frmCODDailyStatement::ExportStatement() {
    // For branch B1 from 1 to 5 March 2024 the name is
    // COD_Delivery_Report_B1_01-Mar-2024_05-Mar-2024.
    CellGrid1.ExportGrid("COD_Delivery_Report_" + Branch() + "_" + pickerText(dtpRSFDate, "dd-MMM-yyyy") + "_" +
                             pickerText(dtpRSTDate, "dd-MMM-yyyy"),
                         true, false);
    CellGrid1.setFocus();
}

// The statement is drawn once for the printer, or for the preview and then,
// after its "Print All", once more for the printer.
void frmCODDailyStatement::PrintCodStatement() {
    printing::clsPagePreview& page = printing::NewPrintPreview();
    setUp_.show();
    // A cancelled setup skips the drawing but still reaches the reset below.
    if (!printing::gPrintSetupCancelled()) {
        page.Orientation(1);
        // The pass has to come before the question: SendToPrinter returns true when the statement
        // must be drawn once more, and false ends the loop.
        do {
            PrintStatementPass(page);
        } while (page.SendToPrinter());
    }
    // Releases the preview made above, so page must not be used after this line.
    printing::gPrintPreview().reset();
}

// Draws the complete document from its start to its end and keeps nothing between calls, which
// lets the caller repeat it for the printer.
void frmCODDailyStatement::PrintStatementPass(printing::clsPagePreview& page) {
    // Closes a full page with a rule and opens the next one with its header; the header also sets
    // the font and the height at which the rows go on.
    const auto nextPage = [&] {
        page.pPrint(kRule, kMargin);
        page.pNewPage();
        PrintCodStatementHeader(page);
    };
    page.pStartDoc();
    PrintCodStatementHeader(page);
    for (int row = 0; row < CellGrid1.Rows(); ++row) {
        printStatementLine(page, withSignPlace(runsheet::BoxNumber(CellGrid1.CellText(row, 0))),
                           TrimBlanks(CellGrid1.CellText(row, 1)), TrimBlanks(CellGrid1.CellText(row, 2)),
                           withSignPlace(runsheet::BoxNumber(CellGrid1.CellText(row, 3))),
                           TrimBlanks(CellGrid1.CellText(row, 4)), cellAmount(CellGrid1.CellText(row, 5)).toString());
        page.CurrentY(page.CurrentY() + kRowGap);
        // Tested after the row is drawn, and for the last row too, so the closing lines may find
        // themselves directly under a fresh header.
        if (page.pEndOfPage(0, true)) nextPage();
    }
    // The closing lines stand on the last rows' page while they keep above
    // the room a page keeps at its foot; else that page closes as a full one
    // does and they follow the next page's header.
    const int closingLines = CellGrid1.TotalsLineShow() ? 4 : 2;
    // With a total, the room asked for is three line heights and the gap; without one, a single
    // line height and the gap. The height is that of the 9 point font the header leaves set.
    if (page.pEndOfPage((closingLines - 1) * page.GetTextHeight(kRule) + kRowGap, true)) nextPage();
    if (CellGrid1.TotalsLineShow()) {
        page.pPrint(kRule, kMargin);
        db::Decimal total(0, 2);
        // Adds the amounts as rounded for the lines above, so the printed total equals the sum of
        // the printed amounts.
        for (int row = 0; row < CellGrid1.Rows(); ++row) total += cellAmount(CellGrid1.CellText(row, 5));
        printStatementLine(page, "", "", "Total", "", "", total.toString());
    }
    page.CurrentY(page.CurrentY() + kRowGap);
    page.pPrint(kRule, kMargin);
    page.pPrint("Printed Date & Time:" +
                    ui::formatDateTime(runsheet::ToLocal(common::gServerDate), "dd-MM-yyyy HH:mm:ss"),
                kMargin);
    page.pEndDoc(1, nullptr);
}

void frmCODDailyStatement::PrintCodStatementHeader(printing::clsPagePreview& page) {
    // The heading line is spaced with blanks, which fall over the fields only in a face with equal
    // character widths.
    page.FontName("Courier New");
    page.Fontsize(10);
    page.CurrentY(0.15);
    page.pCenter(common::gCompanyName + "," + common::gCompanyCity, false, -1, 0);
    page.CurrentY(page.CurrentY() + 0.05);
    // The rows are drawn in the size set here, as nothing after the header changes it.
    page.Fontsize(9);
    page.pPrint("COD Delivery Statement - Branch: " + Branch() + "    " + " From Date: " +
                    pickerText(dtpRSFDate, "dd-MM-yyyy") + " To Date: " + pickerText(dtpRSTDate, "dd-MM-yyyy"),
                kMargin, true);
    page.pPrint("Page No." + std::to_string(page.GetPage()), 7.0);
    page.CurrentY(page.CurrentY() + 0.02);
    page.pPrint(kRule, kMargin);
    page.pPrint("SNo  DRS Date   Area Name" + std::string(22, ' ') + "DRS No." + std::string(6, ' ') +
                    "Consignment No. COD Amount",
                kMargin);
    page.pPrint(kRule, kMargin);
    page.CurrentY(page.CurrentY() + 0.02);
}

} // namespace despatchly::cod
