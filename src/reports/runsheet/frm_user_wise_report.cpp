/*
 * Lists run sheets by creating user or machine and sends the same rows to a grid or to paper. The
 * constructor lays out the controls and wires the keys, which lead from the two dates through the
 * name list to Show and Print. Accepting the To date fills the name list, so the dates must be
 * passed before a name can be chosen. Grid and print each call readRunsheets, which queries afresh
 * with the dates and name then on the screen. Buttons are enabled and disabled along the way to
 * hold the user to this order.
 */
#include "reports/runsheet/frm_user_wise_report.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/page_frame.h"
#include "reports/runsheet/entry_times.h"
#include "reports/runsheet/run_report_errors.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

// The users or machines that created run sheets in the range; a run sheet
// without one names nobody to choose.
constexpr const char* kUsers = "SELECT DISTINCT CreateUser FROM RunsheetMaster WHERE RunsheetDate >= ? AND "
                               "RunsheetDate <= ? AND CreateUser IS NOT NULL AND CreateUser <> '' ORDER BY CreateUser";
constexpr const char* kMachines = "SELECT DISTINCT MachineId FROM RunsheetMaster WHERE RunsheetDate >= ? AND "
                                  "RunsheetDate <= ? AND MachineId IS NOT NULL AND MachineId <> '' ORDER BY MachineId";
// The run sheets of the range by the kind's column, with their area and
// staff names.
const std::string kRunsheetsBy =
    "SELECT m.RunsheetNo, m.RunsheetDate, m.RunsheetMode, m.DocumentsCount, m.StaffCode, a.AreaName, s.StaffName "
    "FROM RunsheetMaster m JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "JOIN Run_StaffMaster s ON CAST(s.StaffCode AS VARCHAR(30)) = m.StaffCode "
    "WHERE m.RunsheetDate >= ? AND m.RunsheetDate <= ? AND m.";
// Follows a column name chosen by the code. The name itself is bound as the third parameter, so
// the text the user picks never becomes part of the SQL.
constexpr const char* kRunsheetOrder = " = ? ORDER BY m.RunsheetNo, m.RunsheetDate";
// Built at start from the strings above. Within one source file such constants are initialised in
// the order they stand, so both must stay below kRunsheetsBy.
const std::string kUserRunsheets = kRunsheetsBy + "CreateUser" + kRunsheetOrder;
const std::string kMachineRunsheets = kRunsheetsBy + "MachineId" + kRunsheetOrder;

constexpr const char* kPaperForm = "VKM3";
// The line count against which printRunsheets decides whether a page is full and its total is due.
constexpr int kPageRows = 55;
constexpr int kRuleLength = 80;
constexpr int kCentringWidth = 36;
constexpr double kBodyGap = 40;
const ui::Color kTotalColour = gfx::rgb(64, 0, 0);

// "(C)" for a run sheet keyed by scanner, "(M)" for any other.
std::string entryMark(const db::Value& mode) {
    // A null mode becomes an empty text and so gets "(M)". The comparison is exact, so "scanner"
    // in lower case would get "(M)" as well.
    const std::string text = mode.isNull() ? std::string() : mode.asText();
    return text == "Scanner" || text == "ScannerParty" ? "(C)" : "(M)";
}

std::string textOf(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

} // namespace

// The control members are references bound to what add returns, so the list must set every one of
// them before build() can place them.
frmUserWiseReport::frmUserWiseReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmUserWiseReport"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblFrom(add<ui::Label>("lblFrom")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblTo(add<ui::Label>("lblTo")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblReport(add<ui::Label>("lblReport")),
      cboNameWise(add<ui::ComboBox>("cboNameWise")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lblCancel(add<ui::Label>("lblCancel")) {
    build();
    // Show and Print start disabled and are freed only by Return in the name list. The two
    // captions are set here because they depend on the kind of report.
    onLoad = [this] {
        loadBackground();
        cmdPrint.setEnabled(false);
        cmdShow.setEnabled(false);
        cmdExit.setEnabled(true);
        cboNameWise.setEnabled(false);
        setToday({&dtpFromDate, &dtpToDate});
        msgGrid.setVisible(false);
        lblTitle.setCaption(userKind() ? "Runsheet Report - User Wise" : "Runsheet Report - Machine Wise");
        lblReport.setCaption(userKind() ? "User Name" : "Machine Name");
        lblCancel.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    // Return moves on only when inWorkingMonth accepts the date; otherwise this handler leaves the
    // focus where it is.
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Picked)) dtpToDate.setFocus();
                             }},
                            {ui::key::Escape, [this] { unload(); }}});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }},
                          {ui::key::Escape, [this] { dtpFromDate.setFocus(); }},
                          {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }}});
    OnKeyDown(cboNameWise, {{ui::key::Return,
                             [this] {
                                 cmdShow.setEnabled(true);
                                 cmdPrint.setEnabled(true);
                                 cmdShow.setFocus();
                             }},
                            {ui::key::PageUp, [this] {
                                 // Going back closes the list, so the To date has to be entered
                                 // again, which refills the names for the changed range.
                                 cboNameWise.setEnabled(false);
                                 dtpToDate.setFocus();
                             }}});
    OnKeyDown(msgGrid, {{ui::key::Return,
                         [this] {
                             cmdPrint.setEnabled(true);
                             cmdPrint.setFocus();
                         }},
                        {ui::key::Escape, [this] { gridEscaped(); }}});
    msgGrid.onGotFocus = [this] { lblCancel.setVisible(true); };
    msgGrid.onLostFocus = [this] { lblCancel.setVisible(false); };
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmUserWiseReport::build() {
    move(0, 0, 11400, 7800);
    lblTitle.move(3000, 120, 5400, 360);
    lblFrom.setCaption("From");
    lblFrom.move(480, 720, 600, 300);
    dtpFromDate.move(1080, 660, 1800, 360);
    lblTo.setCaption("To");
    lblTo.move(3120, 720, 480, 300);
    dtpToDate.move(3600, 660, 1800, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    lblReport.move(5760, 720, 1440, 300);
    cboNameWise.move(7200, 660, 2880, 360);
    msgGrid.move(360, 1260, 10560, 4920);
    cmdShow.setCaption("&Show");
    cmdShow.move(2640, 6420, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(4800, 6420, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(6960, 6420, 1215, 450);
    lblCancel.setCaption("Esc - Cancel");
    lblCancel.move(360, 7020, 1800, 300);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboNameWise, &cmdShow, &msgGrid, &cmdPrint, &cmdExit});
}

// Read from the global at each call. The captions are set at load but the queries and the print
// heading ask later, so the global has to keep its value while the screen is open.
bool frmUserWiseReport::userKind() const { return gUserWiseKind == "UserWise"; }

// The query and the print heading both use this trimmed text, so they name the same user or
// machine.
std::string frmUserWiseReport::chosenName() const { return Trim(cboNameWise.text()); }

void frmUserWiseReport::toDateEntered() {
    if (!inWorkingMonth(dtpToDate, WorkingDay::Picked)) return;
    // Equal dates pass and give a report of one day.
    if (dtpToDate.value() < dtpFromDate.value()) {
        app().msgBox("From Date Should Not be greater than To Date", ui::MsgIcon::Information, gAppTitle);
        dtpToDate.setFocus();
        return;
    }
    // Set inside the guarded call, whose own result is a separate answer: a call that did not
    // succeed ends the method without the "No Records Found" message.
    bool found = false;
    if (!guarded([&] {
            found = fillChoices(cboNameWise, gMainConnection->query(userKind() ? kUsers : kMachines,
                                                                    {dateOf(dtpFromDate), dateOf(dtpToDate)}));
        }))
        return;
    if (!found) {
        app().msgBox("No Records Found", ui::MsgIcon::Information, gAppTitle);
        // The list may still be open from an earlier range, so it is closed here.
        cboNameWise.setEnabled(false);
        dtpToDate.setFocus();
        return;
    }
    // The first name is preselected, so Return in the list has a name to accept at once.
    cboNameWise.setListIndex(0);
    cboNameWise.setEnabled(true);
    cboNameWise.setFocus();
}

// Puts the screen back to the start of the entry: no names, no buttons, the From date in focus.
// The focus moves before the grid is hidden, so the grid does not hold it while disappearing.
void frmUserWiseReport::gridEscaped() {
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    cboNameWise.setEnabled(false);
    cboNameWise.clear();
    dtpFromDate.setFocus();
    msgGrid.setVisible(false);
}

std::vector<frmUserWiseReport::Runsheet> frmUserWiseReport::readRunsheets() {
    std::vector<Runsheet> runsheets;
    // The parameters follow the order of the placeholders: from, to, name. Both joins are inner
    // joins, so a run sheet without a matching area or staff row is not returned.
    db::Recordset rows = gMainConnection->query(userKind() ? kUserRunsheets : kMachineRunsheets,
                                                {dateOf(dtpFromDate), dateOf(dtpToDate), chosenName()});
    // The values fill Runsheet by position, so their order must match the order of its fields. A
    // null document count is taken as 0, which keeps it out of the totals without dropping the run
    // sheet.
    for (; !rows.eof(); rows.moveNext())
        runsheets.push_back({rows["RunsheetNo"].asInteger(), StoredDateText(rows["RunsheetDate"], "dd-MMM-yyyy"),
                             entryMark(rows["RunsheetMode"]), ui::asciiUpper(textOf(rows["AreaName"])),
                             ui::asciiUpper(textOf(rows["StaffCode"])), ui::asciiUpper(textOf(rows["StaffName"])),
                             rows["DocumentsCount"].isNull()
                                 ? 0
                                 : static_cast<std::int32_t>(rows["DocumentsCount"].asInteger())});
    return runsheets;
}

void frmUserWiseReport::GridLoad() {
    // Column 0 has no width and gets an empty text in each row, so the visible columns run from 1
    // to 6.
    const std::array<GridColumn, 7> columns = {
        GridColumn{"", 0},           GridColumn{"SL NO", 900},      GridColumn{"RUNSHEET NO.", 1800},
        GridColumn{"DATE", 1500},    GridColumn{"AREA NAME", 3200}, GridColumn{"STAFF NAME", 2500},
        GridColumn{"DOCS", 1100}};
    LayoutGrid(msgGrid, columns);
    msgGrid.setVisible(true);
    for (int c = 1; c < 7; ++c)
        msgGrid.setColAlignment(c, c == 1 || c == 6 ? ui::CellAlign::RightCenter : ui::CellAlign::LeftCenter);
    const std::vector<Runsheet> runsheets = readRunsheets();
    // Leaves an empty grid without the focus, which is how show() learns that there was nothing to
    // list.
    if (runsheets.empty()) return;
    std::int64_t total = 0;
    GridRows rows(msgGrid);
    for (const Runsheet& r : runsheets) {
        rows.add({"", std::to_string(rows.row()), std::to_string(r.number) + " " + r.mark, r.date, r.area,
                  r.staffCode, std::to_string(r.documents)});
        total += r.documents;
    }
    rows.skip(1);
    // Document counts of 12, 0 and 30 give "TOTAL" in column 5 and 42 in column 6.
    rows.set({"", "", "", "", "", "TOTAL", std::to_string(total)});
    // The colour applies to the current cell, so row and column are set before each call.
    for (int c : {5, 6}) {
        msgGrid.setRow(rows.row());
        msgGrid.setCol(c);
        msgGrid.setCellForeColor(kTotalColour);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    // Colouring left the current cell on the total, so the selection is brought back to the first
    // row, columns 1 to 6.
    msgGrid.setRow(1);
    msgGrid.setTopRow(1);
    msgGrid.setCol(1);
    msgGrid.setColSel(6);
    msgGrid.setFocus();
}

void frmUserWiseReport::show() {
    cmdShow.setEnabled(false);
    // A failed load skips the focus test. In both cases, failure or no rows, the focus goes back
    // to the name list or the From date.
    if (!guarded([this] { GridLoad(); }) || !msgGrid.hasFocus()) focusFirst({&cboNameWise, &dtpFromDate});
}

void frmUserWiseReport::print() {
    cmdPrint.setEnabled(false);
    // The rows are read again for the print, so it does not depend on the grid having been shown.
    // With no rows the callback returns false and no page is started.
    runPrint(kPaperForm, UserWisePrintErrors(), {false, "dtpFromDate"}, [this](TextPrint& out) {
        const std::vector<Runsheet> runsheets = readRunsheets();
        return !runsheets.empty() && printRunsheets(out, runsheets);
    });
    // After a print the user starts again from the dates, and the list stays closed until the To
    // date is accepted.
    cboNameWise.setEnabled(false);
    dtpFromDate.setFocus();
}

void frmUserWiseReport::printLine(TextPrint& out, const std::string& serial, const std::string& runsheet,
                                  const std::string& area, const std::string& staff, std::int32_t documents) {
    // Each field an item of its own: a name in another script keeps the
    // fields after it at their columns.
    const std::string documentsField = NumberField(documents, 5);
    // The widths add up to the ruled line: 1 + 3 + 1 + 12 + 1 + 30 + 1 + 25 + 1 + 5 = 80. Changing
    // one field means changing kRuleLength and the column heads too.
    out.print({" ", serial, " ", TextItem::Field(runsheet, 12), " ", TextItem::Field(area, 30), " ",
               TextItem::Field(staff, 25), " ", documentsField});
}

bool frmUserWiseReport::printRunsheets(TextPrint& out, const std::vector<Runsheet>& runsheets) {
    std::int32_t total = 0;
    const std::string rule = printing::Rule(kRuleLength);
    // Holds total by reference, so it prints the sum reached at the moment of the call. The sum
    // runs on across pages and is not reset.
    const auto pageEnd = [&] {
        out.print({rule});
        printLine(out, Blanks(3), "", "", "TOTAL  ", total);
        out.print({rule});
    };
    // The callbacks give each page its header and print the total carried over. If the first page
    // ends at 42, the carried line reads 42.
    printing::ReportPages pages(out, kPageRows, printing::PageBreakRule::BeforeNextLine,
                                {[&](int pageNo) { PrintHeader(out, pageNo); }, nullptr, [&] {
                                     printLine(out, Blanks(3), "", "", "PREVIOUS TOTAL  ", total);
                                     out.gap(50);
                                 }});
    pages.start();
    long long serial = 1;
    for (const Runsheet& r : runsheets) {
        pages.beforeLine();
        printLine(out, NumberField(serial, 3), printing::SignedText(r.number) + " " + r.mark, r.area, r.staffName,
                  r.documents);
        out.gap(kBodyGap);
        // Added before the page end is tested, so the total at the foot includes the line just
        // printed.
        total += r.documents;
        ++serial;
        pages.afterLine();
        // The page is closed as soon as it is full, while the break itself waits for the next
        // line. A last run sheet that fills the page therefore starts no empty one.
        if (pages.lineNo() > kPageRows) pageEnd();
    }
    // Closes a page that is only partly filled. If the last line filled it, the loop has already
    // printed the total, and the test keeps it from appearing twice.
    if (pages.lineNo() <= kPageRows) pageEnd();
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

// The page number is passed on by reference, but the callback in printRunsheets hands in its own
// copy, so a change made here does not reach the page counter.
void frmUserWiseReport::PrintHeader(TextPrint& out, int& intPageNo) {
    PrintPageTop(out, intPageNo,
                 {.pageWidth = 4, .centreWidth = kCentringWidth, .centring = printing::Centring::BlanksAfterMargin,
                  .phoneIndent = 50, .gapAfterPhone = 60});
    // Bold covers the report heading only and is switched off before the column heads.
    out.setBold(true);
    out.print();
    out.print({userKind() ? "Runsheet Report from " : "Runsheet Report as on ", gSpaces1,
               ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yyyy"), gSpaces1, "to ",
               ui::formatDateTime(dtpToDate.value(), "dd-MMM-yyyy"), " for ", ui::asciiUpper(chosenName())});
    out.gap(50);
    out.setBold(false);
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"S.No.", gSpaces1, "Runsheet No", gSpaces1, "Area Name", Blanks(22), "Staff Name", Blanks(15),
               "No.of Docs"});
    out.print({rule});
}

} // namespace despatchly::reports
