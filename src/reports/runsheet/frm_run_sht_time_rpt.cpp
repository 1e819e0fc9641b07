/*
 * Finds the first and last line of each run sheet of a date and shows or prints their entry times.
 * Enter on the date enables Show, and show() fills the grid and enables Print. Both show() and
 * print() call readTimings for the date in the picker, so the printout is a fresh read and not a
 * copy of the grid; lines entered in between can make the two differ. An unset result means that
 * the date has no run sheet, a set but empty one that no run sheet had a matching line.
 */
#include "reports/runsheet/frm_run_sht_time_rpt.h"

#include <array>

#include "common/shared_state.h"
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
using printing::TextPrint;

namespace {

// This order decides the serial numbers on screen and on paper, which are counted and not stored.
constexpr const char* kRunsheets = "SELECT AreaCode, DocumentsCount, RunsheetNo FROM RunsheetMaster "
                                   "WHERE RunsheetDate = ? ORDER BY AreaCode, RunsheetNo";
// The first and the last line of a run sheet, of any date, in a known area.
constexpr const char* kEnds =
    "SELECT d.AreaName, d.RunsheetNo, d.EntryTime FROM RunsheetDetails d WHERE d.RunsheetNo = ? AND d.AreaCode = ? "
    "AND (d.SerialNo = 1 OR d.SerialNo = ?) AND EXISTS (SELECT 1 FROM Run_AreaMaster a WHERE a.AreaCode = d.AreaCode) "
    "ORDER BY d.SerialNo";

constexpr const char* kNoRecords = "Records Not Found..........!";
constexpr const char* kPaperForm = "VKM3";
constexpr int kPageRows = 45;
constexpr int kRuleLength = 67;
constexpr double kBodyGap = 50;

// Null becomes 0. As a document count, that leaves kEnds with serial number 1 as the line to look
// for.
std::int64_t integerOf(const db::Value& value) { return value.isNull() ? 0 : value.asInteger(); }

} // namespace

frmRunShtTimeRpt::frmRunShtTimeRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmRunShtTimeRpt"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblFrom(add<ui::Label>("lblFrom")),
      dtpRunSheetDate(add<ui::DatePicker>("dtpRunSheetDate")),
      msgRunSheet(add<ui::FlexGrid>("msgRunSheet")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpRunSheetDate});
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpRunSheetDate}); };
    defaultOnFocus(dtpRunSheetDate);
    OnKeyDown(dtpRunSheetDate, {{ui::key::Return,
                                 [this] {
                                     // A refused date returns before Show is enabled.
                                     if (!inWorkingMonth(dtpRunSheetDate, WorkingDay::Picked)) return;
                                     cmdShow.setEnabled(true);
                                     cmdShow.setFocus();
                                 }},
                                {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgRunSheet, {{ui::key::Return,
                             [this] {
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunShtTimeRpt::build() {
    setCaption("Runsheet Entry Time Report.");
    move(0, 0, 10200, 7200);
    lblTitle.setCaption("Runsheet Entry Time Report.");
    lblTitle.move(2880, 120, 4200, 360);
    lblFrom.setCaption("From ");
    lblFrom.move(600, 720, 720, 300);
    dtpRunSheetDate.move(1320, 660, 1800, 360);
    ShowDayMonthYear({&dtpRunSheetDate});
    msgRunSheet.move(360, 1260, 9480, 4560);
    cmdShow.setCaption("&Show");
    cmdShow.move(2400, 6060, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(4440, 6060, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(6480, 6060, 1215, 450);
    ui::SetTabOrder({&dtpRunSheetDate, &cmdShow, &msgRunSheet, &cmdPrint, &cmdExit});
    GridAlignment();
}

void frmRunShtTimeRpt::GridAlignment() {
    const std::array<GridColumn, 6> columns = {
        GridColumn{"S.No", 900},        GridColumn{"Dely.Area Name", 2500}, GridColumn{"No. of Docs", 1100},
        GridColumn{"RunSheetNo", 1500}, GridColumn{"Starting Time", 1600},  GridColumn{"Closing Time", 1600}};
    LayoutGrid(msgRunSheet, columns);
    msgRunSheet.setSelectionMode(ui::GridSelection::ByRow);
    // Columns run from 0 to 5, so the selection spans the whole row.
    msgRunSheet.setColSel(5);
}

std::optional<std::vector<frmRunShtTimeRpt::Timing>> frmRunShtTimeRpt::readTimings() {
    db::Recordset runsheets = gMainConnection->query(kRunsheets, {dateOf(dtpRunSheetDate)});
    if (runsheets.eof()) return std::nullopt;
    std::vector<Timing> timings;
    for (; !runsheets.eof(); runsheets.moveNext()) {
        const std::int64_t documents = integerOf(runsheets["DocumentsCount"]);
        db::Recordset ends =
            gMainConnection->query(kEnds, {runsheets["RunsheetNo"], runsheets["AreaCode"], documents});
        // Without a matching line in a known area the run sheet is left out silently, so the
        // report can have fewer rows than the date has run sheets.
        if (ends.eof()) continue;
        Timing timing{ends["AreaName"].isNull() ? std::string() : ends["AreaName"].asText(), documents,
                      integerOf(runsheets["RunsheetNo"]), EntryTimeText(ends["EntryTime"]), {}};
        ends.moveNext();
        // A single row, from a run sheet of one document or one with an end line absent, gives its
        // time as both start and close.
        timing.closed = ends.eof() ? timing.started : EntryTimeText(ends["EntryTime"]);
        timings.push_back(std::move(timing));
    }
    return timings;
}

void frmRunShtTimeRpt::show() {
    GridAlignment();
    std::optional<std::vector<Timing>> timings;
    // The result comes out through the captured variable, since guarded itself returns only
    // whether the read succeeded.
    if (!guarded([&] { timings = readTimings(); })) return;
    if (!timings) {
        tellNoRows(kNoRecords);
        dtpRunSheetDate.setFocus();
        return;
    }
    GridRows rows(msgRunSheet);
    // rows.row() is the grid row about to be filled; with the headings in row 0 it serves as the
    // serial number.
    for (const Timing& t : *timings)
        rows.add({std::to_string(rows.row()), t.area, std::to_string(t.documents), std::to_string(t.runsheetNo),
                  t.started, t.closed});
    cmdPrint.setEnabled(true);
    msgRunSheet.setFocus();
}

void frmRunShtTimeRpt::print() {
    std::optional<std::vector<Timing>> timings;
    // Reading first means that a failed read or a date without run sheets ends here, before any
    // printing begins. The message for an empty date belongs to show() alone.
    if (!guarded([&] { timings = readTimings(); }) || !timings) return;
    if (runPrint(kPaperForm, EntryTimePrintErrors(), {}, [&](TextPrint& out) { return printTimings(out, *timings); }))
        cmdExit.setFocus();
}

bool frmRunShtTimeRpt::printTimings(TextPrint& out, const std::vector<Timing>& timings) {
    const std::string rule = printing::Rule(kRuleLength);
    // The break is tested before a line and not after it, so 45 run sheets fill one page without
    // an empty second one, and the 46th opens page 2. The lambda takes the page number by value;
    // PrintHeader's reference binds to that copy and cannot change the count kept by pages.
    printing::ReportPages pages(out, kPageRows, printing::PageBreakRule::BeforeNextLine,
                                {[&](int pageNo) { PrintHeader(out, pageNo); }, [&] { out.print({rule}); }, nullptr});
    pages.start();
    // Runs on across pages, so a second page begins with 46.
    long long serial = 0;
    for (const Timing& t : timings) {
        // Has to come before the line is printed, because a due page break and the next header
        // must go ahead of it.
        pages.beforeLine();
        ++serial;
        out.print({NumberField(serial, 4), " ", LeftField(t.area, 20), " ", NumberField(t.documents, 9), " ",
                   NumberField(t.runsheetNo, 14), " ", LeftField(t.started, 10), " ", LeftField(t.closed, 10)});
        out.gap(kBodyGap);
        pages.afterLine();
    }
    out.print({rule});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmRunShtTimeRpt::PrintHeader(TextPrint& out, int& intPageNo) {
    PrintPageTop(out, intPageNo,
                 {.blankLines = 2, .centring = printing::Centring::BlanksAfterMargin, .gapAfterPhone = 60});
    out.useTitleFont();
    out.setBold(true);
    out.print();
    out.print({gSpaces6, "Runsheet Entry Time Report"});
    out.print();
    out.print();
    out.setBold(false);
    out.useNormalFont();
    // print() reads the rows and prints them in one call, so this is the date the rows were read
    // for.
    out.print({"Date : ", ui::formatDateTime(dtpRunSheetDate.value(), "dd-MMM-yyyy")});
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // The blanks follow the field widths in printTimings. "Area Name" has 9 characters and 12
    // blanks make 21, the area field of 20 and its separator; "RunSheet No" has 11 and 4 blanks
    // make 15, the number field of 14 and its separator. A width changed there needs a new count
    // here.
    out.print({"S.No", " ", "Area Name", Blanks(12), "Doc Count", " ", "RunSheet No", Blanks(4), "Start Time", " ",
               "End Time"});
    out.print({rule});
}

} // namespace despatchly::reports
