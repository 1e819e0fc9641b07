/*
 * Runs a report in two stages: Process has a stored procedure fill the work table for the chosen
 * period, then Show and Print read this run's rows back through the filters on the screen. Both
 * build their query in Selection, so grid and paper follow the same filters, while Export writes
 * out the grid as it stands. Wire moves the focus from box to box and holds the checks made on
 * Return, which Show partly repeats because a button can be clicked without them. The look-up
 * windows hand their choice back through the shared gLookupValue1, and printing walks the shared
 * gRecordset.
 */
#include "cod/frm_cod_cum_rpt.h"

#include "cod/cod_report_layout.h"
#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/command.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/scan_checks.h"
#include "shell/server_values.h"

#include <cstdio>

#include <chrono>

namespace despatchly::cod {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using runsheet::TrimBlanks;

namespace {

// The position carries the meaning: Selection adds no reason filter for 0, asks for reason 'DE'
// for 1 and for anything else for 2. The same words fill the combo box and go into the printed
// heading and the workbook names, so a changed word shows up in those places too.
constexpr const char* kKinds[] = {"COD Details Report", "Delivered", "Non Delivered"};
// The look-up queries below spell this table name out themselves, so a new name has to be changed
// there as well.
constexpr const char* kWorkTable = "tbl_COD_Delivery_Det_Temp";
constexpr const char* kPaperForm = "VKM3";
constexpr int kLinesPerPage = 55;
// The amount filter as its refusal names it.
constexpr std::string_view kAmountLabel = "Amount";

// The order is tied to the column indexes and to kLayout. Selection puts the serial number in
// front as column 0, so TRANDATE is 1 and COD_AMOUNT, the eighteenth name here, is 18. A column
// inserted in the middle shifts the indexes after it.
constexpr std::string_view kShownColumns =
    "TRANDATE, ORIGIN, CONSIGN_NO, IMF_DATE, IMF_DESTN, IMF_MFNO, IMF_ENTRYTIME, LMF_DATE, LMF_BRANCH, LMF_STATUS, "
    "LMF_CREATETIME, RS_DATE, RS_NO, PODSCANTIME, REASONCODE, RS_BRANCH, RS_MOBILENO, COD_AMOUNT, RO_COD_AMOUNT, "
    "LMF_WEIGHT, IMF_BRANCH";
// The first nineteen columns match kShownColumns in order, so one set of indexes serves both the
// grid and the print. The two columns left out come last and move nothing.
constexpr std::string_view kPrintedColumns =
    "TRANDATE, ORIGIN, CONSIGN_NO, IMF_DATE, IMF_DESTN, IMF_MFNO, IMF_ENTRYTIME, LMF_DATE, LMF_BRANCH, LMF_STATUS, "
    "LMF_CREATETIME, RS_DATE, RS_NO, PODSCANTIME, REASONCODE, RS_BRANCH, RS_MOBILENO, COD_AMOUNT, RO_COD_AMOUNT";
// Column indexes of the selection, the serial number being 0.
enum { kTranDate = 1, kOrigin, kConsignNo, kImfEntryTime = 7, kLmfDate = 8, kRsDate = 12, kReason = 15,
       kRsBranch = 16, kCodAmount = 18, kRoCodAmount = 19 };

// Like the other look-ups, this offers what the last Process left for this run, so there is
// nothing to choose from before the work table has been filled.
constexpr std::string_view kConsignmentLookup =
    "SELECT CONSIGN_NO, ORIGIN, TRANDATE FROM tbl_COD_Delivery_Det_Temp WHERE RunKey = CLIENT_RUN() "
    "ORDER BY CONSIGN_NO";
constexpr std::string_view kBranchLookup =
    "SELECT DISTINCT RS_BRANCH FROM tbl_COD_Delivery_Det_Temp WHERE RunKey = CLIENT_RUN() "
    "AND RS_BRANCH IS NOT NULL ORDER BY RS_BRANCH";
constexpr std::string_view kRunsheetLookup =
    "SELECT DISTINCT RS_NO FROM tbl_COD_Delivery_Det_Temp WHERE RunKey = CLIENT_RUN() AND RS_NO IS NOT NULL "
    "ORDER BY RS_NO";
constexpr std::string_view kBranchRunsheetLookup =
    "SELECT DISTINCT RS_NO FROM tbl_COD_Delivery_Det_Temp WHERE RunKey = CLIENT_RUN() AND RS_NO IS NOT NULL "
    "AND RS_BRANCH = ? ORDER BY RS_NO";

// One entry for the serial number and one for each name in kShownColumns, 22 in all, in the same
// order. Show writes fields to the grid by position, so a heading out of place would stand over
// another column's values.
const reports::GridColumn kLayout[] = {
    {"S No", 600},        {"Tran Date", 1200},     {"Origin", 800},     {"Consign No", 1400},   {"IMF Date", 1300},
    {"IMF Destn", 1600},  {"IMF Mfno", 1300},      {"IMF EntryTime", 1500}, {"LMF Date", 1300}, {"LMF Branch", 1100},
    {"LMF Status", 1100}, {"LMF CTime", 2200},     {"RS Date", 1250},   {"RS No", 1100},        {"POD ScanTime", 2300},
    {"Reason", 800},      {"Branch", 800},         {"Mobile No", 1300}, {"RS COD Amt", 1200},   {"RO COD Amt", 1200},
    {"IMF_Weight", 1300}, {"IMF_BRANCH", 1300}};

// Built afresh on each call, so the title carries the company name held at the time of printing.
printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.trailingBlanks = 5;
    errors.otherTitle = gCompanyName;
    return errors;
}

// Takes the picker's day count as local time with no time zone shift, so formatting it gives back
// the day picked.
std::chrono::local_seconds pickerDay(const ui::DatePicker& picker) {
    return std::chrono::local_seconds(picker.date().time_since_epoch());
}

// A cell's text: dates as "yyyy-mm-dd", the entry time as its time of day,
// line breaks removed.
std::string cellText(const db::Value& value, int col) {
    if (value.isNull())
        return {};
    if (value.kind() == db::Value::Kind::DateTime) {
        // From "2024-03-05T14:07:09" the entry time column takes eight characters from position
        // 11, "14:07:09", and other date columns take the first ten, "2024-03-05". An entry time
        // whose text is shorter than 19 characters has no full time of day and gives an empty
        // cell.
        const std::string iso = value.asDateTime().toIsoString();
        return col == kImfEntryTime ? (iso.size() >= 19 ? iso.substr(11, 8) : std::string()) : iso.substr(0, 10);
    }
    std::string text = value.asText();
    // The search goes on from the place of the erased pair, so breaks that follow each other go
    // too: "A\r\n\r\nB" becomes "AB". A lone "\n" is kept.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 2);
    return text;
}

// "dd-mm-yy"; empty for none.
std::string shortDay(const db::Value& value) {
    if (value.isNull())
        return {};
    const db::DateTime d = value.asDateTime();
    char text[16];
    // The year is cut to its last two digits and padded, so 5 March 2009 prints as "05-03-09",
    // which fits the eight characters the printed line gives a date.
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", d.day, d.month, d.year % 100);
    return text;
}

// A null amount counts as 0.00, so a consignment without one can still be added to the totals and
// printed.
db::Decimal amountOf(const db::Value& value) { return value.isNull() ? db::Decimal(0, 2) : value.asDecimal(2); }

// A sum as a plain number: no trailing zeros.
std::string plain(const db::Decimal& value) {
    // Relies on the text having a decimal point, which stops the loop before it reaches the zeros
    // of the whole part: "300.00" shrinks to "300." and then "300", "1250.50" to "1250.5" and
    // "0.00" to "0".
    std::string text = value.toString();
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

// The controls are members held by reference, bound to what add returns under the control's name,
// and listed in the order the class declares them, which is the order C++ initialises them in.
// Dates and report types are not set here but in FormLoad.
frmCOD_CumRpt::frmCOD_CumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmCOD_CumRpt"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      cmdProcess(add<ui::CommandButton>("cmdProcess")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      cmdCNo_Search(add<ui::CommandButton>("cmdCNo_Search")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      cmdFindBranch(add<ui::CommandButton>("cmdFindBranch")),
      chkDate(add<ui::CheckBox>("chkDate")),
      dtpRSFDate(add<ui::DatePicker>("dtpRSFDate")),
      dtpRSTDate(add<ui::DatePicker>("dtpRSTDate")),
      txtAmount(add<ui::TextBox>("txtAmount")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      cmdFindRSNo(add<ui::CommandButton>("cmdFindRSNo")),
      cboReport(add<ui::ComboBox>("cboReport")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    setCaption("COD details report.");
    LayOut();
    Wire();
}

void frmCOD_CumRpt::LayOut() {
    fixSizeCentred(15360, 9000);
    LayOutHeading(lblTitle, "COD Consignment Details Report");
    cmdProcess.setCaption("&Process");
    LayOutFieldRow(*this,
                   {{"lblFromDate", "From Date", &dtpFromDate, 1600},
                    {"lblToDate", "To Date", &dtpToDate, 1600},
                    {nullptr, "", &cmdProcess, 1200},
                    {"lblConsignNo", "Consignment No.", &txtConsignNo, 1800, &cmdCNo_Search},
                    {"lblBranch", "Branch Code", &txtBranch, 1200, &cmdFindBranch}},
                   600);
    chkDate.setCaption("RS Date Checking");
    LayOutFieldRow(*this,
                   {{nullptr, "", &chkDate, 2000},
                    {"lblRSFDate", "RS FDate", &dtpRSFDate, 1600},
                    {"lblRSTDate", "RS TDate", &dtpRSTDate, 1600},
                    {"lblAmount", "Amount (>=)", &txtAmount, 1200},
                    {"lblRSNo", "RS No", &txtRSNo, 1200, &cmdFindRSNo},
                    {"lblReport", "Report Type", &cboReport, 2000}},
                   1380);
    ShowDays({&dtpFromDate, &dtpToDate, &dtpRSFDate, &dtpRSTDate});
    // Branch and run sheet number are locked against typing and get their values from the look-up
    // windows. The consignment number stays open, so it can be typed as well as looked up.
    txtBranch.setLocked(true);
    txtRSNo.setLocked(true);
    cboReport.setStyle(ui::ComboStyle::DropDownList);
    LayOutButtons({{&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdExit, "E&xit"}, {&cmdPrint, "&Print"}}, 240, 8280);
    msgGrid.move(240, 2160, 14760, 5880);
}

void frmCOD_CumRpt::Wire() {
    onLoad = [this] { guarded([this] { FormLoad(); }); };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    auto toExit = [this] { cmdExit.setFocus(); };
    // Return leads on to the next box and Escape goes to the Exit button; the other date boxes
    // follow the same pattern.
    reports::OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, {ui::key::Escape, toExit}});
    reports::OnKeyDown(dtpToDate, {{ui::key::Return,
                                    [this] {
                                        if (dtpFromDate.date() > dtpToDate.date()) {
                                            app().msgBox("Select Correct From/To Date", ui::MsgIcon::Information);
                                            return;
                                        }
                                        dtpRSFDate.setValue(dtpFromDate.value());
                                        dtpRSTDate.setValue(dtpFromDate.value());
                                        // Process switches its button off when it has succeeded,
                                        // and this is the one place that switches it on again. To
                                        // gather another period the user therefore presses Return
                                        // in the To date, which also passes the order check above.
                                        cmdProcess.setEnabled(true);
                                        cmdProcess.setFocus();
                                    }},
                                   {ui::key::Escape, toExit}});
    chkDate.onKeyDown = [this, toExit](int& key, int) {
        if (key == ui::key::Return)
            (chkDate.checked() ? static_cast<ui::Control&>(cboReport) : dtpRSFDate).setFocus();
        else if (key == ui::key::Escape)
            toExit();
    };
    reports::OnKeyDown(dtpRSFDate, {{ui::key::Return, [this] { dtpRSTDate.setFocus(); }}, {ui::key::Escape, toExit}});
    reports::OnKeyDown(dtpRSTDate, {{ui::key::Return,
                                     [this] {
                                         if (dtpRSFDate.date() > dtpRSTDate.date()) {
                                             app().msgBox("Select Correct From/To Date", ui::MsgIcon::Information);
                                             dtpRSTDate.setFocus();
                                             return;
                                         }
                                         txtAmount.setFocus();
                                     }},
                                    {ui::key::Escape, toExit}});
    txtAmount.onGotFocus = [this] {
        HighlightText(txtAmount);
        FocusDecimalField(txtAmount, 2);
    };
    txtAmount.onLostFocus = [this] {
        UnhighlightText(txtAmount);
        FormatDecimalField(txtAmount, 2);
    };
    // Return is swallowed by setting the key to 0 and never reaches the decimal filter. The focus
    // moves on only when the amount fits; otherwise it is not sent to the report type.
    txtAmount.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            if (AmountFits())
                cboReport.setFocus();
            return;
        }
        FilterDecimalKey(key, txtAmount, 2);
    };
    cboReport.onKeyPress = [this, toExit](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            cmdShow.setFocus();
        } else if (key == ui::ascii::Escape) {
            key = 0;
            toExit();
        }
    };
    cmdProcess.onClick = [this] { guarded([this] { Process(); }); };
    // With a consignment chosen, the report type is set to the first kind, which has no reason
    // filter, so the consignment is found whether delivered or not. With none chosen the focus
    // goes on to the branch look-up instead.
    cmdCNo_Search.onClick = [this] {
        guarded([this] {
            LookUp(std::string(kConsignmentLookup), {}, "CONSIGN_NO", "CONSIGN_NO", 1700, txtConsignNo);
            if (TrimBlanks(txtConsignNo.text()).empty()) {
                cmdFindBranch.setFocus();
                return;
            }
            cboReport.setListIndex(0);
            cboReport.setFocus();
        });
    };
    cmdFindBranch.onClick = [this] {
        guarded([this] {
            LookUp(std::string(kBranchLookup), {}, "RS_BRANCH", "RS BRANCH", 2000, txtBranch);
            chkDate.setFocus();
        });
    };
    // A chosen branch narrows the list to its own run sheets. The query with the branch has one
    // placeholder and the other has none, so query and parameters are picked by the same test and
    // must stay in step.
    cmdFindRSNo.onClick = [this] {
        guarded([this] {
            const std::string branch = TrimBlanks(txtBranch.text());
            LookUp(std::string(branch.empty() ? kRunsheetLookup : kBranchRunsheetLookup),
                   branch.empty() ? db::Params{} : db::Params{branch}, "RS_NO", "DRS NO", 2000, txtRSNo);
            if (!TrimBlanks(txtRSNo.text()).empty())
                cboReport.setFocus();
        });
    };
    cmdShow.onClick = [this] { guarded([this] { Show(); }); };
    cmdExcel.onClick = [this] { Export(); };
    cmdPrint.onClick = [this] { Print(); };
    cmdExit.onClick = [this] { unload(); };
}

// The four dates start at the server's day, not the workstation's. The report types are added
// without selecting one, so ReportType is empty until the user picks a type or looks up a
// consignment.
void frmCOD_CumRpt::FormLoad() {
    const std::chrono::local_seconds today = runsheet::ToLocal(shell::GetServerDate().dateOnly());
    for (ui::DatePicker* picker : {&dtpFromDate, &dtpToDate, &dtpRSFDate, &dtpRSTDate})
        picker->setValue(today);
    for (const char* kind : kKinds)
        cboReport.addItem(kind);
    FormatCodDrsGrid();
}

// The dates reach the routine as dates; it fills this run's rows only.
void frmCOD_CumRpt::Process() {
    // The filters play no part here: the routine gets just the two dates, and the rest is applied
    // when the rows are read back. If execute throws, the lines after it are skipped and the
    // button stays enabled for another try.
    db::Command routine(*gMainConnection, "sp_COD_Details_Rpt");
    routine.addInput("FromDate", db::Value::Kind::DateTime, dateOf(dtpFromDate));
    routine.addInput("ToDate", db::Value::Kind::DateTime, dateOf(dtpToDate));
    routine.execute();
    app().msgBox("Successfully processed", ui::MsgIcon::Information);
    cmdProcess.setEnabled(false);
    cmdCNo_Search.setFocus();
}

std::string frmCOD_CumRpt::ReportType() const { return TrimBlanks(cboReport.text()); }

// The amount filter is compared with the COD amounts, so it takes what their
// column keeps; a larger one is refused at the box.
bool frmCOD_CumRpt::AmountFits() {
    return BoxDecimalWithin(txtAmount, kAmountLabel, 2, runsheet::kCodAmountWholeDigits).has_value();
}

// Builds the condition piece by piece and pushes each value right after its placeholder is added,
// since the two are matched by position. Typed values travel as parameters; the texts joined into
// the statement are constants of this file. An empty box adds no condition, so with no filters set
// the whole run is returned.
db::Recordset frmCOD_CumRpt::Selection(std::string_view columns) {
    std::string where = " WHERE RunKey = CLIENT_RUN()";
    db::Params params;
    if (const std::string branch = TrimBlanks(txtBranch.text()); !branch.empty()) {
        where += " AND RS_BRANCH = ?";
        params.push_back(branch);
    }
    // An amount of 0, or text that cannot be read as an amount, means no amount filter. Show and
    // Print call AmountFits first, so an amount too large for the column is stopped before it gets
    // here.
    const db::Decimal amount =
        TypedDecimal(txtAmount.text(), 2, runsheet::kCodAmountWholeDigits).value_or(db::Decimal(0, 2));
    if (amount.units() != 0) {
        where += " AND COD_AMOUNT >= ?";
        params.push_back(amount);
    }
    // BETWEEN takes in both end days. Rows with no run sheet date drop out as soon as this filter
    // is on.
    if (chkDate.checked()) {
        where += " AND RS_DATE BETWEEN ? AND ?";
        params.push_back(dateOf(dtpRSFDate));
        params.push_back(dateOf(dtpRSTDate));
    }
    if (!TrimBlanks(txtRSNo.text()).empty()) {
        where += " AND RS_NO = ?";
        params.push_back(TypedWhole(txtRSNo.text(), kWholeColumnMax).value_or(0));
    }
    // In SQL a null reason is neither equal to 'DE' nor different from it, so the non-delivered
    // filter asks for nulls by name; without that, consignments with no reason yet would be
    // missing. With the first type, or none picked, no condition is added.
    if (ReportType() == kKinds[1])
        where += " AND REASONCODE = 'DE'";
    else if (ReportType() == kKinds[2])
        where += " AND (REASONCODE IS NULL OR REASONCODE <> 'DE')";
    if (const std::string number = TrimBlanks(txtConsignNo.text()); !number.empty()) {
        where += " AND CONSIGN_NO = ?";
        params.push_back(number);
    }
    // The serial number is counted after the filters, so it runs from 1 over the rows returned,
    // and it uses the same sort keys as the list. The window function must stay first, because the
    // column indexes count from it.
    const std::string sql = "SELECT ROW_NUMBER() OVER (ORDER BY TRANDATE, CONSIGN_NO) AS SlNo, " +
                            std::string(columns) + " FROM " + kWorkTable + where + " ORDER BY TRANDATE, CONSIGN_NO";
    return gMainConnection->query(sql, params);
}

void frmCOD_CumRpt::FormatCodDrsGrid() {
    reports::LayoutGrid(msgGrid, kLayout);
    msgGrid.setFixedCols(0);
}

// The date checks are made again here because the ones in Wire run only on Return. The run sheet
// dates are checked only while the box is ticked, as Selection ignores them otherwise. When no row
// matches, the method leaves after laying out the grid, without a total line.
void frmCOD_CumRpt::Show() {
    if (dtpFromDate.date() > dtpToDate.date()) {
        app().msgBox("Select From/To Date", ui::MsgIcon::Information);
        dtpToDate.setFocus();
        return;
    }
    if (chkDate.checked() && dtpRSFDate.date() > dtpRSTDate.date()) {
        app().msgBox("Select Correct From/To Date", ui::MsgIcon::Information);
        dtpRSTDate.setFocus();
        return;
    }
    if (!AmountFits())
        return;
    FormatCodDrsGrid();
    db::Recordset rows = Selection(kShownColumns);
    if (rows.eof())
        return;
    const int cols = static_cast<int>(rows.fieldCount());
    msgGrid.setCols(cols);
    db::Decimal codTotal(0, 2), roTotal(0, 2);
    int row = 1;
    // Row 0 holds the headings, so data starts at row 1. After each line the grid is sized to
    // leave exactly one row free below it: with three consignments the last setRows asks for 5
    // rows, row ends at 4, and the totals go into that last row.
    for (; !rows.eof(); rows.moveNext(), ++row) {
        if (row >= msgGrid.rows())
            msgGrid.setRows(row + 1);
        for (int col = 0; col < cols; ++col)
            msgGrid.setTextMatrix(row, col, cellText(rows.field(static_cast<std::size_t>(col)), col));
        codTotal += amountOf(rows.field(kCodAmount));
        roTotal += amountOf(rows.field(kRoCodAmount));
        msgGrid.setRows(row + 2);
    }
    msgGrid.setTextMatrix(row, kCodAmount - 1, "Grand Total");
    msgGrid.setTextMatrix(row, kCodAmount, plain(codTotal));
    msgGrid.setTextMatrix(row, kRoCodAmount, plain(roTotal));
}

// The box is emptied first, so a cancelled look-up leaves it empty.
void frmCOD_CumRpt::LookUp(const std::string& query, const db::Params& params, const std::string& field,
                           const std::string& heading, int width, ui::TextBox& box) {
    // The shared values are cleared so that a choice left by an earlier look-up is not taken for
    // this one.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    box.setText("");
    FrmhelpNew help(app());
    const bool consignments = field == "CONSIGN_NO";
    const std::string others = field == "RS_NO" ? "DRSNO" : field;  // the headings of the repeated columns
    help.GridExecute(query, params, field, consignments ? "ORIGIN" : field, consignments ? "TRANDATE" : field,
                     "COD DETAILS", heading, consignments ? "ORIGIN" : others, consignments ? "TRANDATE" : others,
                     static_cast<std::int16_t>(width), consignments ? 2700 : 1700, 1500, kWorkTable);
    if (!TrimBlanks(gLookupValue1).empty())
        box.setText(TrimBlanks(gLookupValue1));
}

// Each report type names its workbook with its own words and the dates.
void frmCOD_CumRpt::Export() {
    // No query is run here. "Delivered" from 1 to 5 March gives the name
    // "COD_Delivered_01-Mar05-Mar" and the title "COD Delivered as on 01-Mar-2024  - 05-Mar-2024";
    // with no type picked, "COD DRS" stands in. Blanks become underscores in the name but stay in
    // the title.
    const std::string type = ReportType();
    const std::string words = type == kKinds[0] ? "COD Consignment Details Report"
                              : type.empty()    ? "COD DRS"
                                                : "COD " + type;
    std::string stem = type == kKinds[0] ? "COD_Details_Rpt_" : words + "_";
    for (char& c : stem)
        if (c == ' ')
            c = '_';
    exportGrid(stem + ui::formatDateTime(pickerDay(dtpFromDate), "dd-MMM") +
                   ui::formatDateTime(pickerDay(dtpToDate), "dd-MMM"),
               msgGrid,
               words + " as on " + ui::formatDateTime(pickerDay(dtpFromDate), "dd-MMM-yyyy") + "  - " +
                   ui::formatDateTime(pickerDay(dtpToDate), "dd-MMM-yyyy"),
               "");
}

void frmCOD_CumRpt::Print() {
    if (!AmountFits())
        return;
    // Reads the rows anew with the filters as they stand now, so the print may differ from a grid
    // shown earlier. The rows are kept in the shared gRecordset, which the print loop moves
    // through and which is emptied on both ways out from here.
    gRecordset = Selection(kPrintedColumns);
    if (gRecordset.eof()) {
        gRecordset = {};
        app().msgBox("There is no record", ui::MsgIcon::Information);
        return;
    }
    const bool remarks = ReportType() == kKinds[2];
    runPrint(kPaperForm, printErrors(), {.unload = true, .focus = {}}, [this, remarks](printing::TextPrint& out) {
        // The page callbacks hold this rule and the printer by reference, so it is declared before
        // pages and outlives it.
        const std::string rule98 = printing::Rule(98);
        printing::ReportPages pages(out, kLinesPerPage, printing::PageBreakRule::WhenFull,
                                    {[this, &out](int pageNo) { PrintHeader(out, pageNo); },
                                     [&out, &rule98] { out.print({rule98}); },
                                     {}});
        pages.start();
        long long documents = 0;
        // beforeLine and afterLine enclose every consignment so that the page count stays right; a
        // line printed outside the pair would not be counted towards the 55.
        for (int serial = 1; !gRecordset.eof(); gRecordset.moveNext(), ++serial) {
            pages.beforeLine();
            const db::Recordset& r = gRecordset;
            auto text = [&](int col) { return r.field(col).isNull() ? std::string() : r.field(col).asText(); };
            // An amount is never cut: a wide one makes the line longer.
            const std::string amount = amountOf(r.field(kCodAmount)).toString();
            // Fixed widths of 3, 15, 8, 6, 8 and 8 with single blanks between put the columns at
            // 0, 4, 20, 29, 36 and 45, which is where PrintHeader sets its headings. "950.00" is
            // padded to eight characters; "123456.00" has nine and is printed whole.
            const std::string line = NumberField(serial, 3) + " " +
                                     LeftField(text(kOrigin) + text(kConsignNo), 15) + " " +
                                     LeftField(shortDay(r.field(kLmfDate)), 8) + " " + LeftField(text(kRsBranch), 6) +
                                     " " + LeftField(shortDay(r.field(kRsDate)), 8) + " " +
                                     (amount.size() >= 8 ? amount : LeftField(amount, 8));
            // The reason is printed just for the non-delivered type, in a field of 50 characters.
            // It starts at position 54, after the 53 characters of the line and one blank.
            if (remarks)
                out.print({gLeftMargin, line, " ", LeftField(text(kReason), 50)});
            else
                out.print({gLeftMargin, line});
            out.gap(40);
            ++documents;
            pages.afterLine();
        }
        out.print({gLeftMargin, "No.of Docs : ", std::to_string(documents)});
        out.print({printing::Rule(100)});
        out.print({gLeftMargin, "Print Out Time : ", " ", reports::PrintOutTime(app())});
        out.endDoc();
        return true;
    });
    gRecordset = {};
}

// Called through the page callback for each new page. The condensed font is chosen last, and the
// lines below set no font of their own, so they depend on it.
void frmCOD_CumRpt::PrintHeader(printing::TextPrint& out, int pageNo) {
    out.useNormalFont();
    out.setBold(false);
    out.print({gLeftMargin, gSpaces60, "Page No: ", NumberField(pageNo, 3)});
    out.useTitleFont();
    out.printCentred(ui::asciiUpper(gCompanyName));
    out.printCentred(ui::asciiUpper(gCompanyCity));
    out.gap(60);
    out.print({gLeftMargin, "COD " + ReportType() + " Details Report From : " +
                                ui::formatDateTime(pickerDay(dtpFromDate), "dd-MMM-yy") + " To : " +
                                ui::formatDateTime(pickerDay(dtpToDate), "dd-MMM-yy")});
    out.useCondensedFont();
    const std::string rule = printing::Rule(100);
    out.print({rule});
    // The nine blanks bring "IMF Date" to position 20, under which the line prints its first date.
    // The spacing here and the field widths in Print must be changed together.
    out.print({gLeftMargin, "SNo Con. No" + std::string(9, ' ') + "IMF Date Branch DRS Date Amount   Remarks"});
    out.print({rule});
}

} // namespace despatchly::cod
