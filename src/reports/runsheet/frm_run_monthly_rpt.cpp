/*
 * Builds a table of daily counts for one branch over a range of dates, and prints that table.
 * Return carries the user from the first date to the second, which loads the branches, then on to
 * Show, the grid and Print. Showing reads the whole range with a single query into a map by day,
 * and the table is filled by looking days up in it. Printing takes its lines from the grid's
 * cells, so the table has to be shown first and the column numbers must agree between filling and
 * printing.
 */
#include "reports/runsheet/frm_run_monthly_rpt.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/page_frame.h"
#include "reports/runsheet/run_report_errors.h"

namespace despatchly::reports {

using namespace common;
using namespace std::chrono;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM RunsheetMaster "
                                  "WHERE RunsheetDate >= ? AND RunsheetDate <= ? ORDER BY BranchCode";
// The lines of the branch's run sheets of each day, by day and by local or
// other origin (a line without an origin is neither).
constexpr const char* kBranchLines =
    "FROM RunsheetDetails d WHERE d.RunsheetDate >= ? AND d.RunsheetDate <= ? AND d.Origin IS NOT NULL "
    "AND EXISTS (SELECT 1 FROM RunsheetMaster m WHERE m.BranchCode = ? AND m.RunsheetDate = d.RunsheetDate "
    "AND m.RunsheetNo = d.RunsheetNo)";
// By day and by local or other origin: the distinct consignments (origin
// and number), their delivered lines ("DE", "DEL") and their lines not
// delivered (any other code), in one pass over the lines.
const std::string kCounts =
    std::string("SELECT RunsheetDate, Local, COUNT(*) AS Total, SUM(Delivered) AS Delivered, "
                "SUM(NotDelivered) AS NotDelivered FROM "
                "(SELECT d.RunsheetDate AS RunsheetDate, CASE WHEN d.Origin = ? THEN 1 ELSE 0 END AS Local, "
                "SUM(CASE WHEN d.ReasonCode IN ('DE', 'DEL') THEN 1 ELSE 0 END) AS Delivered, "
                "SUM(CASE WHEN d.ReasonCode IS NOT NULL AND TRIM(d.ReasonCode) <> '' "
                "AND d.ReasonCode NOT IN ('DE', 'DEL') THEN 1 ELSE 0 END) AS NotDelivered ") +
    kBranchLines + " GROUP BY d.RunsheetDate, d.Origin, d.ConsignmentNo) c GROUP BY RunsheetDate, Local";

constexpr const char* kNoRecords = "Records Not Exist......!";
constexpr const char* kPaperForm = "VKM3";
// Written by Grid_Load and looked for by Grid_Content_Print, which knows the total row by this
// text alone. Its 11 characters just fill the branch column on paper.
constexpr const char* kGrandTotal = "GRAND TOTAL";
// The width of a line from printGridLine: its ten fields make 9+11+10+8+10+8+10+8+13+12 = 99, and
// the nine blanks between them bring it to 108.
constexpr int kRuleLength = 108;
constexpr int kTitleWidth = 88;

// Drops the time of day, so a stored date and time gets the same map key as the whole days that
// Grid_Load steps through.
local_days dayOf(const db::Value& value) {
    const db::DateTime date = value.asDateTime();
    return local_days{year{date.year} / month{static_cast<unsigned>(date.month)} / day{static_cast<unsigned>(date.day)}};
}

// Nothing delivered gives "0.0%" without dividing, which also covers a side with no documents at
// all. Otherwise incoming must not be zero; the query sees to that, since a delivered line belongs
// to a consignment that is itself counted. 2 of 3 gives "66.7%".
std::string percentage(std::int64_t delivered, std::int64_t incoming) {
    const double share = delivered == 0 ? 0.0 : static_cast<double>(delivered) * 100.0 / static_cast<double>(incoming);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share);
    return text;
}

std::string count(std::int64_t value) { return std::to_string(value); }

} // namespace

// Print is switched on only by the grid's own Return key, because it prints what the grid holds.
frmRunMonthlyRpt::frmRunMonthlyRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmRunMonthlyRpt"),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lblHeading(add<ui::Label>("lblHeading")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      lblEscape(add<ui::Label>("lblEscape")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    OnKeyDown(dtpFromDate,
              {{ui::key::Return, [this] { fromDateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }},
                          {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }},
                          {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyPress(cboBranchCode, {{ui::key::Return, [this] { branchEntered(); }},
                               {'!', [this] { dtpToDate.setFocus(); }},
                               {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgGrid, {{ui::key::Return, [this] { gridEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunMonthlyRpt::build() {
    setCaption("Runsheet Monthly Report.");
    move(0, 0, 12600, 8400);
    lblFromDate.setCaption("From Date");
    lblFromDate.move(600, 420, 1080, 300);
    dtpFromDate.move(1680, 360, 1800, 360);
    lblToDate.setCaption("To Date");
    lblToDate.move(3840, 420, 900, 300);
    dtpToDate.move(4740, 360, 1800, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    lblBranchCode.setCaption("Branch Code");
    lblBranchCode.move(6900, 420, 1200, 300);
    cboBranchCode.move(8100, 360, 2160, 360);
    lblHeading.setCaption("    Tot.Inc. Docs          Tot. Delvd Docs    Tot.NDelvd Docs               Percentage");
    // In a face of even letters, each heading stands over its column pair.
    lblHeading.move(3300, 900, 8700, 300);
    lblHeading.setFont({"Courier New", 8, true});
    msgGrid.move(240, 1200, 12000, 5640);
    cmdShow.setCaption("&Show");
    cmdShow.move(3600, 7080, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(5400, 7080, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(7200, 7080, 1215, 450);
    lblEscape.setCaption("Esc - Cancel");
    lblEscape.move(240, 7620, 1800, 300);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboBranchCode, &cmdShow, &msgGrid, &cmdPrint, &cmdExit});
    msgGrid.setFontSize(8);
    msgGrid.setFontBold(true);
    msgGrid.setMergeCells(ui::GridMerge::Free);
    Grid_Settings();
}

// Columns 3 to 10 are four pairs, other origins before local: incoming, delivered, not delivered
// and percentage. Grid_Load and printGridLine address them by number, so a column moved here has
// to move there too.
void frmRunMonthlyRpt::Grid_Settings() {
    struct Column {
        const char* caption;
        int width;
        ui::CellAlign align;
    };
    constexpr Column kColumns[] = {
        {"S.No", 600, ui::CellAlign::LeftCenter},         {"Date", 1100, ui::CellAlign::LeftCenter},
        {"BranchCode", 1700, ui::CellAlign::LeftCenter},  {"Oth.Origin", 1000, ui::CellAlign::RightCenter},
        {"Local", 1000, ui::CellAlign::RightCenter},      {"OthOrigin", 1000, ui::CellAlign::RightCenter},
        {"Local", 1000, ui::CellAlign::RightCenter},      {"Oth.Origin", 1000, ui::CellAlign::RightCenter},
        {"Local", 1000, ui::CellAlign::RightCenter},      {"Oth.Origin", 1100, ui::CellAlign::RightCenter},
        {"Local", 1100, ui::CellAlign::RightCenter}};
    std::vector<GridColumn> columns;
    for (const Column& column : kColumns) columns.push_back({column.caption, column.width});
    LayoutGrid(msgGrid, columns);
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) msgGrid.setColAlignment(c, kColumns[c].align);
}

bool frmRunMonthlyRpt::Load_BranchCodes() {
    cboBranchCode.clear();
    for (db::Recordset rows = gMainConnection->query(kBranches, {dateOf(dtpFromDate), dateOf(dtpToDate)});
         !rows.eof(); rows.moveNext())
        cboBranchCode.addItem(rows.field(std::size_t{0}).asText());
    return cboBranchCode.listCount() > 0;
}

// Replaces the whole map with one branch's counts over the picked dates. countedBranch_ remembers
// the branch but not the dates, so a changed range needs a new call; Grid_Load makes one each
// time.
void frmRunMonthlyRpt::readCounts(const std::string& branch) {
    counts_.clear();
    countedBranch_ = branch;
    const db::DateTime from = dateOf(dtpFromDate), to = dateOf(dtpToDate);
    // The values follow the order of the question marks in the text: the station code for the
    // local test, the two dates, then the branch. A consignment with two lines of the same origin
    // on one day, one coded "DEL" and one with another code, gives Total 1, Delivered 1 and
    // NotDelivered 1.
    for (db::Recordset rows = gMainConnection->query(kCounts, {gStationCode, from, to, branch}); !rows.eof();
         rows.moveNext()) {
        // A day can bring two rows, one for local and one for other origins. The first creates the
        // entry with zeros, each fills its own half, and a side without a row stays at zero.
        DayCounts& day = counts_[dayOf(rows["RunsheetDate"])];
        const bool local = rows["Local"].asInteger() == 1;
        day.incoming[local] = rows["Total"].asInteger();
        day.delivered[local] = rows["Delivered"].isNull() ? 0 : rows["Delivered"].asInteger();
        day.notDelivered[local] = rows["NotDelivered"].isNull() ? 0 : rows["NotDelivered"].asInteger();
    }
}

// Answers from the map and queries only when another branch is asked for. A day not in the map
// counts as 0. "ND" goes before strDelOption, which may then be empty; an strOperator other than
// "=" means other origins.
std::int64_t frmRunMonthlyRpt::CountDocs(const std::string& strTabOption, const std::string& strBranchCode,
                                         const std::string& strDelOption, local_days dtmDate,
                                         const std::string& strOperator) {
    if (strBranchCode != countedBranch_) readCounts(strBranchCode);
    const auto found = counts_.find(dtmDate);
    if (found == counts_.end()) return 0;
    const bool local = strOperator == "=";
    if (strTabOption == "ND") return found->second.notDelivered[local];
    return strDelOption == "D" ? found->second.delivered[local] : found->second.incoming[local];
}

// Writes each day into the current row but moves on only if the day had counts, so an empty day is
// overwritten by the next. With counts on the 1st and 3rd but none on the 2nd, the 3rd takes row 2
// and serial 2. Each day writes all the columns, so nothing of an overwritten line remains.
void frmRunMonthlyRpt::Grid_Load() {
    Grid_Settings();
    const std::string branch = Trim(cboBranchCode.text());
    readCounts(branch);
    std::array<std::int64_t, 6> totals{};  // incoming, delivered, not delivered; other and local each
    int row = 1, serial = 1;
    for (local_days day = dtpFromDate.date(); day <= dtpToDate.date(); day += days{1}) {
        msgGrid.setTextMatrix(row, 0, std::to_string(serial));
        msgGrid.setTextMatrix(row, 1, ui::formatDateTime(local_seconds{day}, "dd-MMM-yy"));
        msgGrid.setTextMatrix(row, 2, branch);
        const std::int64_t incOther = CountDocs("RD", branch, "A", day, "<>");
        const std::int64_t incLocal = CountDocs("RD", branch, "A", day, "=");
        totals[0] += incOther;
        totals[1] += incLocal;
        std::int64_t sum = incOther + incLocal;
        std::int64_t delOther = 0, delLocal = 0;
        // Without incoming documents there are no delivered lines either, as both come from the
        // same consignments, so the zeros stand.
        if (sum != 0) {
            delOther = CountDocs("RD", branch, "D", day, "<>");
            delLocal = CountDocs("RD", branch, "D", day, "=");
            sum += delOther + delLocal;
            totals[2] += delOther;
            totals[3] += delLocal;
        }
        const std::int64_t ndOther = CountDocs("ND", branch, "", day, "<>");
        const std::int64_t ndLocal = CountDocs("ND", branch, "", day, "=");
        sum += ndOther + ndLocal;
        totals[4] += ndOther;
        totals[5] += ndLocal;
        int col = 3;
        for (std::int64_t value : {incOther, incLocal, delOther, delLocal, ndOther, ndLocal})
            msgGrid.setTextMatrix(row, col++, count(value));
        // sum only decides whether the day keeps its row; it adds up documents and lines and is
        // not shown.
        if (sum != 0) {
            msgGrid.setTextMatrix(row, 9, percentage(delOther, incOther));
            msgGrid.setTextMatrix(row, 10, percentage(delLocal, incLocal));
            ++row;
            ++serial;
            msgGrid.setRows(row + 1);
        } else {
            msgGrid.setTextMatrix(row, 9, "");
            msgGrid.setTextMatrix(row, 10, "");
        }
    }
    // The delivered totals need no test, since they are zero whenever the incoming ones are.
    if (totals[0] == 0 && totals[1] == 0 && totals[4] == 0 && totals[5] == 0) return;
    // If the last day was empty, its zero line still stands in the current row, and the total goes
    // two rows down instead of one. A blank row comes before the total either way: a zero line in
    // row 4 puts it in row 6, a free row 4 puts it in row 5.
    const bool zeroLine = !msgGrid.textMatrix(row, 1).empty() && !msgGrid.textMatrix(row, 2).empty();
    row += zeroLine ? 2 : 1;
    msgGrid.setRows(row + 1);
    msgGrid.setTextMatrix(row, 2, kGrandTotal);
    for (int c = 0; c < 6; ++c) msgGrid.setTextMatrix(row, 3 + c, count(totals[static_cast<std::size_t>(c)]));
}

void frmRunMonthlyRpt::fromDateEntered() {
    if (!inWorkingMonth(dtpFromDate, WorkingDay::Today)) return;
    dtpToDate.setFocus();
}

// The branches depend on both dates, so they are loaded here. When guarded returns false the
// method stops short of the message, which is kept for a reading that worked but found no branch.
void frmRunMonthlyRpt::toDateEntered() {
    if (!inWorkingMonth(dtpToDate, WorkingDay::Today)) return;
    bool found = false;
    if (!guarded([&] { found = Load_BranchCodes(); })) return;
    if (found) {
        cboBranchCode.setFocus();
        return;
    }
    tellNoRows(kNoRecords);
    dtpToDate.setFocus();
}

void frmRunMonthlyRpt::branchEntered() {
    if (Trim(cboBranchCode.text()).empty()) return;
    cmdShow.setEnabled(true);
    cmdShow.setFocus();
}

void frmRunMonthlyRpt::show() {
    countedBranch_.clear();
    guarded([this] { Grid_Load(); });
    msgGrid.setFocus();
}

// Print comes on only if the first line has a date, a branch and a count. The number of rows is
// tested first, so that row 1 is not read when it does not exist.
void frmRunMonthlyRpt::gridEntered() {
    if (msgGrid.rows() < 2 || msgGrid.textMatrix(1, 1).empty() || msgGrid.textMatrix(1, 2).empty() ||
        msgGrid.textMatrix(1, 3).empty())
        return;
    cmdPrint.setEnabled(true);
    cmdPrint.setFocus();
}

void frmRunMonthlyRpt::print() {
    runPrint(kPaperForm, RunReportPrintErrors(), {}, [this](TextPrint& out) { return Grid_Content_Print(out); });
    cmdPrint.setEnabled(false);
    cmdExit.setFocus();
}

// Leaves the face it chose switched on, so the caller sets its own afterwards. With a page width
// of 80 and a sheet that holds 40 wide letters, a title of 30 is centred in 40, while one of 46
// goes out in the normal face, centred in 80.
void frmRunMonthlyRpt::PrintWideTitle(TextPrint& out, const std::string& title) {
    // The five-to-the-inch face, centred on the page width or on what the
    // sheet holds of that face when that is less; a title wider than the
    // sheet keeps all its words in the normal face instead.
    out.useFont("Sans Serif 5cpi");
    int width = std::min(gPageWidth, out.columnsAcross());
    if (static_cast<int>(ui::charCount(title)) > width) {
        out.useNormalFont();
        width = gPageWidth;
    }
    out.printCentred(title, width, printing::Centring::BlanksAfterMargin);
}

void frmRunMonthlyRpt::PrnHead(TextPrint& out, int intPNo) {
    out.print();
    out.useCondensedFont();
    out.setBold(false);
    out.print({printing::Blanks(93), "Page No: ", std::to_string(intPNo)});
    PrintWideTitle(out, ui::asciiUpper(gCompanyName));
    out.print();
    PrintWideTitle(out, ui::asciiUpper(gCompanyCity));
    out.print();
    out.useNormalFont();
    out.printCentred("Runsheet Report From " + ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yy") + " To " +
                         ui::formatDateTime(dtpToDate.value(), "dd-MMM-yy"),
                     kTitleWidth, printing::Centring::BlanksAfterMargin);
    // The rule and the headings are set in the condensed face because the table lines under them
    // are too.
    out.useCondensedFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({printing::Blanks(26), "Tot.Inc Docs", printing::Blanks(4), "Tot.Delvd Docs", printing::Blanks(5),
               "Tot.NDel Docs", printing::Blanks(8), "Percentage"});
    out.print({"Date", printing::Blanks(6), "Branch Code", " ", "Oth.Origin", printing::Blanks(4), "Local", " ",
               "Oth.Origin", printing::Blanks(4), "Local", " ", "Oth.Origin", printing::Blanks(4), "Local",
               printing::Blanks(4), "Oth.Origin", printing::Blanks(8), "Local"});
    out.print({rule});
}

// The serial number in column 0 is left off the paper. A date such as 05-Mar-24 fills its 9 places
// exactly.
void frmRunMonthlyRpt::printGridLine(TextPrint& out, int row) {
    const auto cell = [&](int col) { return msgGrid.textMatrix(row, col); };
    out.print({LeftField(cell(1), 9), " ", LeftField(Trim(cell(2)), 11), " ", NumberField(cell(3), 10), " ",
               NumberField(cell(4), 8), " ", NumberField(cell(5), 10), " ", NumberField(cell(6), 8), " ",
               NumberField(cell(7), 10), " ", NumberField(cell(8), 8), " ", NumberField(cell(9), 13), " ",
               NumberField(cell(10), 12)});
}

// Prints one header, then the grid from row 1, as row 0 holds the headings. The blank row before
// the total is printed like the others and leaves space above the rule.
bool frmRunMonthlyRpt::Grid_Content_Print(TextPrint& out) {
    PrnHead(out, 1);
    out.useCondensedFont();
    out.setBold(false);
    const std::string rule = printing::Rule(kRuleLength);
    for (int row = 1; row < msgGrid.rows(); ++row) {
        const bool total = msgGrid.textMatrix(row, 2) == kGrandTotal;
        if (total) {
            out.print({rule});
            // Bold goes on after the upper rule and off before the lower one, so only the total's
            // own line is bold.
            out.setBold(true);
        }
        printGridLine(out, row);
        out.gap(50);
        if (total) {
            out.setBold(false);
            out.print({rule});
        }
    }
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
