/*
 * Lists and prints the pending documents of a date that another register lacks, for two reports
 * that share one screen. The Report value given to the constructor decides the captions, the
 * query, the title and whether the second control is a date picker or a branch list. Accepting the
 * first date leads to that second control, then to Show or Print. Both of these get their rows
 * from reportRows(), which reads the controls and queries afresh, so a print does not depend on
 * what the grid holds.
 */
#include "reports/mismatch/frm_pending_mismatch.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/sheet_fit.h"
#include "reports/mismatch/mismatch_print_errors.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::TextPrint;

namespace {

constexpr const char* kPaperForm = "VKM2";
// Upper limit of lines on a page; printRows() may lower it to what the sheet can hold.
constexpr int kPageLines = 55;
constexpr int kRuleLength = 82;
constexpr double kGap = 40;

// These strings are built at program start in the order they stand in this file. The ones joined
// from others, down to the two Report values, must stay below their parts, or they would be joined
// from strings not yet constructed.
const std::string kPendingColumns =
    "SELECT p.SerialNo, p.Origin, p.ConsignmentNo, p.BranchCode, p.Remarks FROM PendingDoc p ";
const std::string kPendingOrder = " ORDER BY p.Origin, p.ConsignmentNo, p.BranchCode";
// The pending documents of a date (first parameter) on no run sheet line of
// the run sheet date (second), or without a non-delivery entry of that date.
const std::string kNotOnRunsheet =
    "WHERE p.PendingDate = ? AND NOT EXISTS (SELECT 1 FROM RunsheetDetails r WHERE r.ConsignmentNo = p.ConsignmentNo "
    "AND r.Origin = p.Origin AND r.RunsheetDate = ?)";
// Pending documents hold a city code as origin while non-delivery entries hold the city's name, so
// CityMaster translates between them. An origin without a CityMaster row finds no entry, and its
// document is listed. The branch must match too, which the run sheet comparison does not ask for.
const std::string kWithoutEntry =
    "WHERE p.PendingDate = ? AND NOT EXISTS (SELECT 1 FROM tab_NonDelivery n JOIN CityMaster c "
    "ON c.CityName = n.Destination WHERE c.CityCode = p.Origin AND n.ConsignNo = p.ConsignmentNo "
    "AND n.BranchCode = p.BranchCode AND n.NDDate = ?)";

// The branches with a listed document on the date, and the list limited to one.
const std::string kBranchesWithoutEntry =
    "SELECT DISTINCT p.BranchCode FROM PendingDoc p " + kWithoutEntry + " ORDER BY p.BranchCode";
// Takes three parameters in this order: the pending date, the entry date and the branch.
const std::string kOfOneBranch = kPendingColumns + kWithoutEntry + " AND p.BranchCode = ?" + kPendingOrder;

// The values follow the order of the fields in Report. The title ends in a space because
// PrintHeader() puts the date directly after it.
const frmPendingMismatch::Report kAgainstRunsheets{"frmPendingMismatch",
                                                   "Pending Documents Mismatch Report.",
                                                   "Run Sheet Date",
                                                   false,
                                                   kPendingColumns + kNotOnRunsheet + kPendingOrder,
                                                   "RunSheet vs Pending Documnets Mismatch Report as on ",
                                                   true};
// Has one date only: reportRows() uses the first picker both as pending date and as entry date.
const frmPendingMismatch::Report kAgainstNonDelivery{"frmPendNDMismatchReport",
                                                     "Non Delivery Mismatch Report",
                                                     "Date",
                                                     true,
                                                     kPendingColumns + kWithoutEntry + kPendingOrder,
                                                     "Non Delivery Mismatch Report",
                                                     false};

// The order must match the six texts that show() adds for each document.
const std::array<AlignedColumn, 6> kColumns = {{{"Sl.No", 800, ui::CellAlign::LeftCenter},
                                                {"Serial No", 1200, ui::CellAlign::LeftCenter},
                                                {"Origin", 1400, ui::CellAlign::General},
                                                {"Con. No", 1600, ui::CellAlign::LeftCenter},
                                                {"Brn. Code", 1400, ui::CellAlign::LeftCenter},
                                                {"Remarks", 2600, ui::CellAlign::LeftCenter}}};

printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors = MismatchPrintErrors(
        {"Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information, "", ui::MsgIcon::Critical, 0});
    errors.separator = "-->";
    return errors;
}

} // namespace

// The form keeps a reference to its Report and no copy, so the value must outlive the form. These
// constants last until the program ends.
const frmPendingMismatch::Report& PendingAgainstRunsheets() { return kAgainstRunsheets; }
const frmPendingMismatch::Report& PendingAgainstNonDelivery() { return kAgainstNonDelivery; }

// The base class is constructed before report_ is bound, so the form name must come from the
// parameter and not from the member.
frmPendingMismatch::frmPendingMismatch(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder, const Report& report)
    : PodReportScreen(app, printers, std::move(programFolder), report.formName),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblPendingDate(add<ui::Label>("lblPendingDate")),
      dtpPendingDate(add<ui::DatePicker>("dtpPendingDate")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      report_(report) {
    // Reads report_ and places the controls, so it has to run after the member initialisers.
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpPendingDate});
        // Show stays off until a date has been accepted, so the list is not asked for with
        // unchecked dates.
        cmdShow.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    // The function given last is the step that follows the first date: the branch list is loaded
    // where the report has one, otherwise the pending date is next.
    wireDayBranchKeys({dtpFromDate, cboBranchCode, msgManifest, cmdShow, cmdPrint, cmdExit}, [this] {
        if (report_.branchList)
            Load_BranchCodes();
        else
            dtpPendingDate.setFocus();
    });
    // Reached only in the run sheet report, because the other report hides this picker. Show is
    // enabled before it gets the focus, since a disabled button cannot take it.
    OnKeyDown(dtpPendingDate, {{ui::key::Return,
                                [this] {
                                    if (!inWorkingMonth(dtpPendingDate, WorkingDay::Today)) return;
                                    cmdShow.setEnabled(true);
                                    cmdShow.setFocus();
                                }},
                               {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmPendingMismatch::build() {
    setCaption(report_.caption);
    fixSizeCentred(9840, 7200);
    lblFromDate.setCaption(report_.dateLabel);
    lblFromDate.move(240, 300, 1500, 300);
    dtpFromDate.move(1800, 240, 1680, 360);
    // Both reports use the same place on the form for their second control, so only the chosen
    // pair is moved there and the other pair is hidden.
    ui::Label& secondLabel = report_.branchList ? lblBranchCode : lblPendingDate;
    // The two controls have different types, and the cast gives the conditional a common one.
    ui::Control& secondBox = report_.branchList ? static_cast<ui::Control&>(cboBranchCode) : dtpPendingDate;
    lblPendingDate.setCaption("Pending Doc Date ");
    lblBranchCode.setCaption("Branch Code");
    secondLabel.move(3720, 300, 1500, 300);
    secondBox.move(5280, 240, 1680, 360);
    for (ui::Control* unused : report_.branchList ? std::array<ui::Control*, 2>{&lblPendingDate, &dtpPendingDate}
                                                  : std::array<ui::Control*, 2>{&lblBranchCode, &cboBranchCode})
        unused->setVisible(false);
    // Only listed branches can be chosen, so the text is either empty or a branch that the query
    // returned.
    cboBranchCode.setStyle(ui::ComboStyle::DropDownList);
    ShowDayMonthYear({&dtpFromDate, &dtpPendingDate});
    PlaceButtons(2760, 840, 1440, {&cmdShow, &cmdPrint, &cmdExit});
    msgManifest.move(120, 1440, 9480, 5400);
    ui::SetTabOrder({&dtpFromDate, &secondBox, &cmdShow, &cmdPrint, &cmdExit, &msgManifest});
}

void frmPendingMismatch::FlexFormat() {
    LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
}

// Offers only branches that have a document to list on the day. The day is passed twice because
// the condition asks for the pending date and the entry date separately.
void frmPendingMismatch::Load_BranchCodes() {
    const db::DateTime day = dateOf(dtpFromDate);
    fillDistinct(cboBranchCode, gMainConnection->query(kBranchesWithoutEntry, {day, day}));
    if (cboBranchCode.listCount() == 0) {
        tellNoRows("Records Not Exist......!");
        dtpFromDate.setFocus();
        return;
    }
    cboBranchCode.setFocus();
}

// Returns rows standing on the first record, or no value after it has told the user, hidden the
// grid and gone back to the first date. Callers therefore just stop on no value and need no
// message of their own.
std::optional<db::Recordset> frmPendingMismatch::reportRows() {
    const db::DateTime compared = dateOf(dtpFromDate);
    const db::DateTime pending = report_.branchList ? compared : dateOf(dtpPendingDate);
    const std::string branch = Trim(cboBranchCode.text());
    // The pending date comes first in both queries although its picker is the second on the form.
    // An empty branch falls back to the query over all branches.
    db::Recordset rows = report_.branchList && !branch.empty()
                             ? gMainConnection->query(kOfOneBranch, {pending, compared, branch})
                             : gMainConnection->query(report_.missing, {pending, compared});
    if (!rows.eof()) return rows;
    tellNoRows("RECORDS NOT FOUND");
    msgManifest.setVisible(false);
    dtpFromDate.setFocus();
    return std::nullopt;
}

void frmPendingMismatch::show() {
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    guarded([this] {
        // The headings are laid out before the query runs, so the grid is ready when the first row
        // is added.
        FlexFormat();
        std::optional<db::Recordset> rows = reportRows();
        if (!rows) return;
        // The current row number also serves as the serial number: the headings take row 0, so the
        // first document gets 1.
        GridRows grid(msgManifest);
        for (; !rows->eof(); rows->moveNext())
            grid.add({std::to_string(grid.row()), (*rows)["SerialNo"].asText(), (*rows)["Origin"].asText(),
                      (*rows)["ConsignmentNo"].asText(), (*rows)["BranchCode"].asText(),
                      (*rows)["Remarks"].asText()});
        msgManifest.setVisible(true);
        msgManifest.setSelectionMode(ui::GridSelection::ByRow);
        msgManifest.setFocus();
    });
}

void frmPendingMismatch::print() {
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    std::optional<db::Recordset> rows;
    // Stops both when the query failed and when it found nothing; reportRows() has already told
    // the second case.
    if (!guarded([&] { rows = reportRows(); }) || !rows) return;
    // The body moves the rows out of this method's variable, so it can run only once for each
    // query.
    const bool printed = PrintReport(
        kPaperForm, kPageLines, printing::Rule(kRuleLength),
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [&](TextPrint& out, printing::ReportPages& pages) { return printRows(out, pages, std::move(*rows)); },
        printErrors(), {});
    // After a failed print the grid and the focus stay as they are.
    if (!printed) return;
    msgManifest.setVisible(false);
    dtpFromDate.setFocus();
}

bool frmPendingMismatch::printRows(TextPrint& out, printing::ReportPages& pages, db::Recordset rows) {
    // A page of 55 lines stands on the six-inch sheet only below a readable
    // size: a page then breaks where its sheet is full. Beside its lines it
    // holds its top, the title and the column headings between their rules,
    // and the closing rule and print-out time.
    const PageTop top = pageTop();
    // The 6 stands for the title, the three rules, the column headings and the print-out time. The
    // two kGap are those around the title in PrintHeader(). A line or gap added to the header or
    // the closing must be added here too, or the page is reckoned longer than its sheet.
    pages.holdTo(printing::LinesAtSmallestFace(
        out, {PageTopLines(top) + 6, top.gapBeforePhone + top.gapAfterPhone + 2 * kGap, 0}));
    std::int64_t running = 0;
    for (; !rows.eof(); rows.moveNext()) {
        // No step between the lines: 55 of them stand on the six-inch sheet
        // only close together.
        out.print({printing::NumberField(++running, 6) + Blanks(1) +
                   LeftField(rows["Origin"].asText(), 10) + Blanks(1) + LeftField(rows["ConsignmentNo"].asText(), 14) +
                   Blanks(1) + LeftField(rows["BranchCode"].asText(), 11) + Blanks(1) +
                   LeftField(rows["Remarks"].asText(), 20)});
        // Called after each document line, so that the pages can count it and break when the limit
        // is reached.
        pages.afterLine();
    }
    // The rows are not empty here, because reportRows() gives no value for an empty result; the
    // closing rule always follows at least one document.
    out.print({printing::Rule(kRuleLength)});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

// Used both for reckoning the page length and for printing the header, so that the two agree.
PageTop frmPendingMismatch::pageTop() {
    PageTop top;
    top.gapBeforePhone = kGap;
    top.phoneIndent = 56;
    return top;
}

void frmPendingMismatch::PrintHeader(TextPrint& out, std::int64_t intPageNo) {
    PrintPageTop(out, intPageNo, pageTop());
    out.gap(kGap);
    // The date printed is the first picker's, which is the run sheet date and not the pending
    // date. The other report's title carries no date.
    if (report_.titleWithDate) {
        out.print({report_.title, DateText(dateOf(dtpFromDate), "dd-MMM-yyyy")});
    } else {
        out.setBold(true);
        out.useTitleFont();
        out.printCentred(ui::asciiUpper(report_.title), gPageWidth, printing::Centring::TabToColumn);
        out.setBold(false);
    }
    out.gap(kGap);
    // Ends the title font before the rules and headings, which need the same font as the document
    // lines to stand above their columns.
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // The spacing follows the field widths in printRows(): 6, 10, 14 and 11 characters with one
    // blank after each. Origin thus starts at column 8, Con. No at 19, Branch Code at 34 and
    // Remarks at 46. A changed width must be changed in both places.
    out.print({"Sl. No Origin     Con. No        Branch Code Remarks"});
    out.print({rule});
}

} // namespace despatchly::reports
