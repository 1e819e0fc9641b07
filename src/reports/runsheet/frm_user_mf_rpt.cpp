/*
 * Reports entry times in one of three kinds, reading gCumRptKind afresh wherever the kind matters,
 * so it has to be set before the screen is activated and stay the same while it is used.
 * sourceOfKind() picks the SQL, while manifestKind() and runsheetKind() pick titles, layouts and
 * row shapes. The keys lead from the date to the users, then the machines, then Show. show() and
 * print() both get their data from readRows(), which builds its statement from the boxes as they
 * stand, so a printout is a new query and not a copy of the grid.
 */
#include "reports/runsheet/frm_user_mf_rpt.h"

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
using printing::TextPrint;

namespace {

// The fixed statements of a kind's source table.
struct Source {
    // The pieces are joined as text: `machines` and `lines` end inside a WHERE clause with the
    // date as first parameter, each condition starts with " AND", and `order` closes the
    // statement. The leading spaces are needed for the joins.
    const char* users;
    const char* machines;  // of the date; the user condition may follow
    const char* userCondition;
    const char* lines;  // the kind's rows of the date; conditions follow
    const char* order;
};

// Here `lines` yields just manifest numbers, one row for each manifest with a line that meets the
// conditions; readRows() then fetches its lines with kManifestLinesOf.
const Source kManifests{
    "SELECT DISTINCT ManifestBy FROM Run_Manifest WHERE ManifestDate = ? ORDER BY ManifestBy",
    "SELECT DISTINCT MachineId FROM Run_Manifest WHERE ManifestDate = ?", " AND ManifestBy = ?",
    "SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE ManifestDate = ?", " ORDER BY ManifestNo"};
// Takes three members from kManifests, so it must stay defined after it. The user is the sixth
// field here and in kRunsheetLines, which readRows() relies on.
const Source kManifestLines{
    kManifests.users, kManifests.machines, kManifests.userCondition,
    "SELECT ManifestNo, Origin, Destination, ConsignmentNo, EntryTime, ManifestBy, MachineId FROM Run_Manifest "
    "WHERE ManifestDate = ?",
    " ORDER BY Origin, ManifestNo, SerialNo"};
// Origin is selected a second time under the name Destination because readRows() asks both line
// kinds for the same column names.
const Source kRunsheetLines{
    "SELECT DISTINCT CreateUser FROM RunsheetDetails WHERE RunsheetDate = ? ORDER BY CreateUser",
    "SELECT DISTINCT MachineId FROM RunsheetDetails WHERE RunsheetDate = ?", " AND CreateUser = ?",
    "SELECT RunsheetNo, Origin, Origin AS Destination, ConsignmentNo, EntryTime, CreateUser, MachineId "
    "FROM RunsheetDetails WHERE RunsheetDate = ?",
    " ORDER BY Origin, RunsheetNo, SerialNo"};
// Every line of one manifest, of any date, user or machine.
constexpr const char* kManifestLinesOf =
    "SELECT Destination, ManifestNo, EntryTime FROM Run_Manifest WHERE ManifestNo = ? ORDER BY SerialNo";
// One condition serves all three sources, since both tables name the column MachineId.
constexpr const char* kMachineCondition = " AND MachineId = ?";

constexpr const char* kPaperForm = "VKM3";
constexpr int kFirstPageLines = 55;
constexpr int kPageLines = 54;
constexpr int kRuleLength = 80;
constexpr double kBodyGap = 40;

struct Titles {
    const char* screen;
    const char* printed;
};

// The source of the kind gCumRptKind names.
const Source& sourceOfKind() {
    // Any value other than "Manifest" and "RunSheet", a blank one included, falls to the incoming
    // manifest lines.
    return gCumRptKind == "Manifest" ? kManifests : gCumRptKind == "RunSheet" ? kRunsheetLines : kManifestLines;
}

// A null becomes an empty text here, before asText() is called on it.
std::string textOf(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// Every distinct name of `rows` that is not blank into `list`, after a
// blank first entry when `blankFirst`; false when there is no row at all.
bool fillNames(ui::ComboBox& list, db::Recordset rows, bool blankFirst) {
    // The old names go even when no row follows. True means that rows came, not that names were
    // added: if all are blank, the list holds at most the blank first entry.
    list.clear();
    if (rows.eof()) return false;
    if (blankFirst) list.addItem("");
    for (; !rows.eof(); rows.moveNext())
        if (const std::string name = Trim(textOf(rows.field(0))); !name.empty()) list.addItem(name);
    return true;
}

} // namespace

frmUserMFRpt::frmUserMFRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmUserMFRpt"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblUser(add<ui::Label>("lblUser")),
      cboUser(add<ui::ComboBox>("cboUser")),
      lblMachineId(add<ui::Label>("lblMachineId")),
      cboMachineId(add<ui::ComboBox>("cboMachineId")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        // Show and Print start disabled; Return in the machine list enables Show, and a Show that
        // found rows, or Return in the grid, enables Print.
        loadBackground();
        setToday({&dtpDate});
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] {
        // Titles and grid layout are set on activation rather than in build(), so they follow the
        // kind in force at that moment.
        const char* title = manifestKind()   ? "Inc.Manifest Entry Time Report - Cumulative"
                            : runsheetKind() ? "RunSheet Entry Time Report - Userwise"
                                             : "Inc.Manifest Entry Time Report - Userwise";
        setCaption(title);
        lblTitle.setCaption(title);
        if (manifestKind())
            GridAlignment();
        else
            GridAlignment_UserWise();
        focusFirst({&dtpDate});
    };
    defaultOnFocus(dtpDate);
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(cboUser, {{ui::key::Return, [this] { userEntered(); }},
                        {ui::key::Escape, [this] { cmdExit.setFocus(); }},
                        {ui::key::PageUp, [this] { dtpDate.setFocus(); }}});
    OnKeyDown(cboMachineId, {{ui::key::Return,
                              [this] {
                                  // Nothing is checked here: a blank machine is a valid choice and
                                  // stands for all machines.
                                  cmdShow.setEnabled(true);
                                  cmdShow.setFocus();
                              }},
                             {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgManifest, {{ui::key::Return,
                             [this] {
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::PageUp, [this] { cboUser.setFocus(); }},
                            {ui::key::Escape, [this] {
                                 // The grid stays hidden until show() makes it visible again.
                                 msgManifest.setVisible(false);
                                 cmdExit.setFocus();
                             }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmUserMFRpt::build() {
    setCaption("Userwise Manifest Report.");
    move(0, 0, 11400, 7800);
    lblTitle.setCaption("Inc. Manifest Report - Userwise");
    lblTitle.move(3000, 120, 5400, 360);
    lblDate.setCaption("Date");
    lblDate.move(480, 720, 600, 300);
    dtpDate.move(1080, 660, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    lblUser.setCaption("User");
    lblUser.move(3240, 720, 600, 300);
    cboUser.move(3840, 660, 2400, 360);
    lblMachineId.setCaption("MachineId");
    lblMachineId.move(6480, 720, 1080, 300);
    cboMachineId.move(7560, 660, 2400, 360);
    msgManifest.move(360, 1260, 10560, 4920);
    cmdShow.setCaption("&Show");
    cmdShow.move(2640, 6420, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(4800, 6420, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(6960, 6420, 1215, 450);
    ui::SetTabOrder({&dtpDate, &cboUser, &cboMachineId, &cmdShow, &msgManifest, &cmdPrint, &cmdExit});
}

bool frmUserMFRpt::manifestKind() const { return gCumRptKind == "Manifest"; }
bool frmUserMFRpt::runsheetKind() const { return gCumRptKind == "RunSheet"; }

void frmUserMFRpt::LoadUsers() {
    const Source& source = sourceOfKind();
    if (fillNames(cboUser, gMainConnection->query(source.users, {dateOf(dtpDate)}), true)) {
        // Entry 0 is the blank one, so all users are chosen unless another is picked.
        cboUser.setListIndex(0);
        cboUser.setFocus();
        return;
    }
    app().msgBox("Records Not Exist On this Date.....!", ui::MsgIcon::Exclamation, gCompanyName);
    dtpDate.setFocus();
}

void frmUserMFRpt::dateEntered() {
    // A date that fails the check stops here, before any query, and the user list keeps what it
    // had.
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
    guarded([this] { LoadUsers(); });
}

// Offers the machines of the date, narrowed to the chosen user. For user U1 on a manifest kind the
// statement ends "WHERE ManifestDate = ? AND ManifestBy = ? ORDER BY MachineId" with the date and
// U1 as values; for a blank user the condition and its value are both left out.
void frmUserMFRpt::userEntered() {
    const Source& source = sourceOfKind();
    db::Params params{dateOf(dtpDate)};
    std::string sql = source.machines;
    if (const std::string user = Trim(cboUser.text()); !user.empty()) {
        sql += source.userCondition;
        params.push_back(user);
    }
    sql += " ORDER BY MachineId";
    guarded([&] {
        // The count is tested as well because rows with nothing but blank machine names leave the
        // list empty; the focus then stays on the user.
        if (fillNames(cboMachineId, gMainConnection->query(sql, params), false) && cboMachineId.listCount() > 0)
            cboMachineId.setFocus();
    });
}

// Each condition and its value are added together, user before machine, so the values line up with
// the question marks. The caller must have put the date in `params` already. With U1 and PC2
// chosen it ends as date, U1, PC2; with PC2 alone, as date, PC2. A box of spaces counts as blank.
std::string frmUserMFRpt::narrowed(const std::string& base, const char* order, db::Params& params) const {
    std::string sql = base;
    if (const std::string user = Trim(cboUser.text()); !user.empty()) {
        sql += sourceOfKind().userCondition;
        params.push_back(user);
    }
    if (const std::string machine = Trim(cboMachineId.text()); !machine.empty()) {
        sql += kMachineCondition;
        params.push_back(machine);
    }
    return sql + order;
}

// Builds the rows for both grid and printout. The manifest kind runs one more query per manifest
// found and makes one row of its lines; the line kinds make one row of each record. Database
// failures are not handled here, so callers wrap it in guarded().
std::vector<frmUserMFRpt::Row> frmUserMFRpt::readRows() {
    const Source& source = sourceOfKind();
    db::Params params{dateOf(dtpDate)};
    // Has to come before the query, since narrowed() also appends to `params`.
    const std::string sql = narrowed(source.lines, source.order, params);
    std::vector<Row> rows;
    for (db::Recordset found = gMainConnection->query(sql, params); !found.eof(); found.moveNext()) {
        if (manifestKind()) {
            Row row;
            // User and machine decide which manifests appear, not which lines are counted. If U1
            // entered one line of a three-line manifest, choosing U1 still shows it with 3
            // documents and the times of all its lines.
            for (db::Recordset lines = gMainConnection->query(kManifestLinesOf, {found["ManifestNo"]}); !lines.eof();
                 lines.moveNext()) {
                // The first line by SerialNo gives the place, number and starting time; the
                // increment in the test makes this happen once.
                if (row.lines++ == 0) {
                    row.place = row.printedPlace = textOf(lines["Destination"]);
                    row.number = textOf(lines["ManifestNo"]);
                    row.started = EntryTimeText(lines["EntryTime"]);
                }
                // Overwritten by each line, so the last by SerialNo remains. The times themselves
                // are not compared: entries at 10:05, 10:20 and 10:12 give 10:05 to 10:12. A
                // manifest of one line starts and ends at the same time.
                row.ended = EntryTimeText(lines["EntryTime"]);
            }
            rows.push_back(std::move(row));
            continue;
        }
        // The values follow the member order of Row, so a change there must be made here too.
        // Number and user are read by position because their column names differ between the two
        // tables. `lines` and `ended` belong to the manifest kind and stay 0 and blank.
        rows.push_back({textOf(found.field(0)), textOf(found["Origin"]), textOf(found["Destination"]),
                        textOf(found["ConsignmentNo"]), 0, EntryTimeText(found["EntryTime"]), {},
                        textOf(found.field(5)), textOf(found["MachineId"])});
    }
    return rows;
}

// The columns must keep the order in which show() adds its cells.
void frmUserMFRpt::GridAlignment() {
    const std::array<GridColumn, 6> columns = {
        GridColumn{"S.No", 800},       GridColumn{"Destination", 2000},   GridColumn{"Inc MF.No", 2600},
        GridColumn{"No.Of Doc", 1500}, GridColumn{"Starting Time", 1600}, GridColumn{"Ending Time", 1600}};
    LayoutGrid(msgManifest, columns);
    msgManifest.setColAlignment(2, ui::CellAlign::LeftCenter);
    msgManifest.setColAlignment(3, ui::CellAlign::RightCenter);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    // Columns count from 0, so 5 is the last of the six and the selection spans the whole row.
    msgManifest.setColSel(5);
}

// Serves both line kinds, which differ in headings but not in widths or order; ShowUserWise() adds
// its cells in this same order.
void frmUserMFRpt::GridAlignment_UserWise() {
    const bool runsheet = runsheetKind();
    const std::array<GridColumn, 7> columns = {GridColumn{"S.No", 800},
                                               GridColumn{runsheet ? "Run Sheet.No" : "MF.No", 1800},
                                               GridColumn{"Origin", 1100},
                                               GridColumn{runsheet ? "Consign No" : "Con. No.", 2600},
                                               GridColumn{"Entry Time", 1600},
                                               GridColumn{runsheet ? "User Name" : "Manifest By", 1600},
                                               GridColumn{runsheet ? "MachineId" : "Machine Id", 1600}};
    LayoutGrid(msgManifest, columns);
    msgManifest.setColAlignment(1, ui::CellAlign::LeftCenter);
    msgManifest.setColAlignment(3, ui::CellAlign::LeftCenter);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    msgManifest.setColSel(6);
}

void frmUserMFRpt::ShowUserWise() {
    GridAlignment_UserWise();
    GridRows grid(msgManifest);
    // grid.row() is the row about to be filled, starting at 1 below the headings, and so doubles
    // as the serial number.
    for (const Row& row : readRows())
        grid.add({std::to_string(grid.row()), row.number, row.place, row.consignment, row.started, row.user,
                  row.machine});
    // Still 1 means that no row was added; it ends without a message, and Print and the focus are
    // left as they were.
    if (grid.row() == 1) return;
    cmdPrint.setEnabled(true);
    msgManifest.setFocus();
}

void frmUserMFRpt::show() {
    // Escape in the grid may have hidden it, and it must be visible before it can take the focus.
    msgManifest.setVisible(true);
    guarded([this] {
        if (!manifestKind()) {
            ShowUserWise();
            return;
        }
        GridAlignment();
        const std::vector<Row> rows = readRows();
        // The manifest kind tells the user when nothing was found and goes back to the date,
        // leaving Print as it was.
        if (rows.empty()) {
            tellNoRows("Records Not Found..........!");
            dtpDate.setFocus();
            return;
        }
        GridRows grid(msgManifest);
        for (const Row& row : rows)
            grid.add({std::to_string(grid.row()), row.place, row.number, std::to_string(row.lines), row.started,
                      row.ended});
        cmdPrint.setEnabled(true);
        msgManifest.setFocus();
    });
}

void frmUserMFRpt::print() {
    std::vector<Row> rows;
    // The rows are read in full before printing begins, so a failed query or an empty result sends
    // nothing to the printer.
    if (!guarded([&] { rows = readRows(); }) || rows.empty()) return;
    runPrint(kPaperForm, UserWisePrintErrors(), {}, [&](TextPrint& out) { return printRows(out, rows); });
}

bool frmUserMFRpt::printRows(TextPrint& out, const std::vector<Row>& rows) {
    // `pageNo` is the lambda's own copy; PrintHeader() takes a reference, but a change to it does
    // not reach the page count kept by `pages`.
    printing::ReportPages pages(out, kPageLines, printing::PageBreakRule::BeforeNextLine,
                                {[&](int pageNo) { PrintHeader(out, pageNo); }, nullptr, nullptr});
    // Set before start(), so that the first page already has its own length. With 120 rows the
    // pages hold 55, 54 and 11.
    pages.setFirstPageLength(kFirstPageLines);
    pages.start();
    // Runs on across pages and is not reset by a new header.
    long long serial = 1;
    for (const Row& row : rows) {
        pages.beforeLine();
        // The field widths and blanks add up to 58 characters for a manifest and 74 for a line,
        // both within the 80 of the rule. Widening a field uses up that margin.
        if (manifestKind())
            out.print({NumberField(serial, 4), " ", LeftField(row.number, 12), " ", LeftField(row.printedPlace, 6),
                       Blanks(5), NumberField(row.lines, 7), " ", LeftField(row.started, 10), " ",
                       LeftField(row.ended, 10)});
        else
            out.print({NumberField(serial, 4), " ", LeftField(row.number, 12), " ", LeftField(row.printedPlace, 6),
                       " ", LeftField(row.consignment, 14), " ", LeftField(row.started, 10), " ",
                       LeftField(row.user, 12), " ", LeftField(row.machine, 10)});
        out.gap(kBodyGap);
        ++serial;
        pages.afterLine();
    }
    // The closing rule and the time line come once, after the last row, and before endDoc() ends
    // the document.
    out.print({printing::Rule(kRuleLength)});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmUserMFRpt::PrintHeader(TextPrint& out, int& intPageNo) {
    PrintPageTop(out, intPageNo,
                 {.blankLines = 2, .centring = printing::Centring::BlanksAfterMargin, .gapBeforePhone = 40,
                  .gapAfterPhone = 40});
    // Worded apart from the titles in onActivate, with "Runsheet" and "UserWise" in other
    // capitals, so a change of title has to be made in both places.
    const char* title = manifestKind()   ? "Inc.Manifest Entry Time Report - Cumulative"
                        : runsheetKind() ? "Runsheet Entry Time Report - Userwise"
                                         : "Inc.Manifest Entry Time Report - UserWise";
    // The date comes from the picker, as does the one in the query of readRows().
    out.print({title, gLeftMargin, Blanks(8), "Date : ", ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy")});
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // The headings are spaced by hand and do not follow the field widths in printRows(), so a
    // change to a column there needs one here.
    if (manifestKind())
        out.print({"S.No", " ", "MF.No", Blanks(8), "Destination", Blanks(5), "No Of Doc", " ", "Entry Time",
                   Blanks(3), "Close Time"});
    else
        out.print({"S.No", " ", runsheetKind() ? "RunSheet.No" : "Manifest.No", " ", "Origin", " ", "Con. No",
                   Blanks(6), "Entry Time", " ", "User Name", Blanks(2), "Machine Id"});
    out.print({rule});
}

} // namespace despatchly::reports
