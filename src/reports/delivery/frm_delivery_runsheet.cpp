/*
 * Lists one day's run sheets with their delivered, undelivered and total documents, on a grid, on
 * paper or as an export. The Enter key leads from date to branch, load and ordering, and Enter on
 * the ordering runs the query that fills the grid. Grid and paper share that query but read it
 * separately: printing takes the choices on screen at that moment, while an export is labelled
 * with the choices the grid was filled from. Main office users also get the day's manifest counts
 * by status below the totals.
 */
#include "reports/delivery/frm_delivery_runsheet.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/page_frame.h"
#include "shell/server_values.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::RightField;
using printing::TextItem;
using printing::TextPrint;

namespace {

// The order list's entries and the fixed ordering each selects; the last
// key keeps rows of equal keys in run sheet order.
struct Ordering {
    // Shown in the order list and compared as a whole with the chosen text, so a changed entry
    // needs no other edit.
    const char* entry;
    // Joined to the report query after ORDER BY, so the columns must carry the aliases RM and AM
    // used there. COALESCE sorts a missing name or code together with the empty ones.
    const char* orderBy;
};
constexpr std::array<Ordering, 5> kOrderings = {{
    {"LoadDetails,AM.AREANAME", "RM.LoadDetails, COALESCE(AM.AreaName, ''), RM.RunsheetNo"},
    {"LoadDetails,RM.RunsheetNo", "RM.LoadDetails, RM.RunsheetNo"},
    {"RM.BranchCode,LoadDetails,AM.AREANAME",
     "COALESCE(RM.BranchCode, ''), RM.LoadDetails, COALESCE(AM.AreaName, ''), RM.RunsheetNo"},
    {"LoadDetails,STAFFCODE", "RM.LoadDetails, COALESCE(RM.StaffCode, ''), RM.RunsheetNo"},
    {"RM.BranchCode,RM.RunsheetNo", "COALESCE(RM.BranchCode, ''), RM.RunsheetNo"},
}};

// For users outside the main office: the list holds their own branch, or nothing when it has no
// run sheet that day.
constexpr const char* kUserBranches = "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ? "
                                      "AND BranchCode = ? ORDER BY BranchCode";
constexpr const char* kAllBranches =
    "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ? ORDER BY BranchCode";
// Load 0 is not offered as a choice, yet a report with the load left blank still includes run
// sheets carrying it.
constexpr const char* kLoads = "SELECT DISTINCT LoadDetails FROM RunsheetMaster WHERE RunsheetDate = ? "
                               "AND LoadDetails <> 0 ORDER BY LoadDetails";
constexpr const char* kBranchLoads = "SELECT DISTINCT LoadDetails FROM RunsheetMaster WHERE RunsheetDate = ? "
                                     "AND LoadDetails <> 0 AND BranchCode = ? ORDER BY LoadDetails";

// Lines are delivered with reason "DE", open without a reason (empty or
// missing) and not delivered with any other reason.
constexpr const char* kReport =
    "SELECT RM.RunsheetDate, RM.RunsheetNo, RM.StaffCode, RM.RunsheetMode, RM.LoadDetails, RM.BranchCode, "
    "AM.AreaName, S.TOT_DOC, S.TOT_DELY_DOCS, S.TOT_NOSTATUS_DOCS, S.TOT_NONDELY_DOCS, S.TOT_PAGES, "
    "DT.OUTTIME, DT.INTIME "
    "FROM RunsheetMaster RM "
    "LEFT JOIN Run_AreaMaster AM ON AM.AreaCode = RM.AreaCode "
    "LEFT JOIN (SELECT RunsheetDate, RunsheetNo, COUNT(ConsignmentNo) AS TOT_DOC, "
    "SUM(CASE WHEN RTRIM(ReasonCode) = 'DE' THEN 1 ELSE 0 END) AS TOT_DELY_DOCS, "
    "SUM(CASE WHEN COALESCE(RTRIM(ReasonCode), '') = '' THEN 1 ELSE 0 END) AS TOT_NOSTATUS_DOCS, "
    "SUM(CASE WHEN COALESCE(RTRIM(ReasonCode), '') NOT IN ('', 'DE') THEN 1 ELSE 0 END) AS TOT_NONDELY_DOCS, "
    "MAX(PageNo) AS TOT_PAGES "
    "FROM RunsheetDetails WHERE RunsheetDate = ? GROUP BY RunsheetDate, RunsheetNo) S "
    "ON S.RunsheetDate = RM.RunsheetDate AND S.RunsheetNo = RM.RunsheetNo "
    "LEFT JOIN TBL_DRS_TIME_DETAILS DT ON DT.RS_DATE = RM.RunsheetDate AND DT.RUNSHEETNO = RM.RunsheetNo "
    "WHERE S.RunsheetDate = ?";

// Lines without a status form a group of their own, placed first by the CASE whatever the server's
// ordering of nulls. COUNT(ConsignmentNo) passes over lines that have no consignment number.
constexpr const char* kIncoming = "SELECT Status, COUNT(ConsignmentNo) AS Total FROM Run_Manifest "
                                  "WHERE ManifestDate = ? GROUP BY Status "
                                  "ORDER BY CASE WHEN Status IS NULL THEN 0 ELSE 1 END, Status";
constexpr const char* kParcels = "SELECT Status, COUNT(ConsignmentNo) AS Total FROM Run_HOTCManifest "
                                 "WHERE ManifestDate = ? GROUP BY Status "
                                 "ORDER BY CASE WHEN Status IS NULL THEN 0 ELSE 1 END, Status";
// Selects by run sheet number alone, without a date, and takes both "DE" and "DEL" as delivered.
constexpr const char* kDelivered = "SELECT COUNT(*) AS Total FROM RunsheetDetails WHERE RunsheetNo = ? "
                                   "AND (RTRIM(ReasonCode) = 'DE' OR RTRIM(ReasonCode) = 'DEL')";

constexpr const char* kSelectOrder = "Select Order By";
constexpr const char* kNoRecords = "Records Not Found";
constexpr const char* kNoBranches = "There is No Runsheet Details";
constexpr const char* kNoLoads = "There is No Runsheet Details in this Date";
constexpr const char* kExcelStem = "DRS_Delivery_Report";
constexpr int kPageLines = 60;
// From this many lines on a page the closing line moves to a new page.
constexpr int kFullPageLines = 57;
constexpr int kRule = 95;
// Marks run sheets that still have open lines, and also the titles of the manifest sections in the
// grid.
const ui::Color kOpenLines = gfx::rgb(255, 0, 0);

struct Column {
    const char* caption;
    int width;
};
// The order is shared with the cells built in fill(), which also writes its totals to columns 4,
// 5, 6 and 9 by number. Moving a column here means changing both places there.
constexpr std::array<Column, 10> kColumns = {{{"Sl No", 600},
                                               {"Runsheet No.", 1400},
                                               {"Area Name", 2900},
                                               {"Staff Name", 2500},
                                               {"Delivery", 1200},
                                               {"Non Delivery", 1200},
                                               {"Total", 1100},
                                               {"Out Time", 1500},
                                               {"In Time", 1500},
                                               {"NoOfPages", 1100}}};

// Built anew for each print because the title takes the company name held at that moment. A
// missing printer gets a plain information box; other errors show number and description joined by
// the separator.
printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not connected Contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = false;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = "--->";
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = "Error";
    return errors;
}

// A null comes up, for example, as TOT_PAGES when no line of the run sheet has a page number,
// since MAX over nulls is null.
std::int64_t countOf(const db::Value& value) { return value.isNull() ? 0 : value.asInteger(); }

// A time of day as "hh:mi:ss:mmm", cut to `width` characters; empty when
// missing.
std::string timeText(const db::Value& value, std::size_t width) {
    // A run sheet without a row in the time table reaches this point with null through the LEFT
    // JOIN.
    if (value.isNull()) return {};
    // With 09:05:07 the text is "09:05:07:000": width 12 keeps it whole for the grid, width 5
    // leaves "09:05" for paper.
    return shell::TimeOfDayText(value.asDateTime()).substr(0, width);
}

// The numeric value a load text stands for: its leading number, 0 when it
// starts with none.
double loadValue(const std::string& text) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by hand.
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    if (text[start] == '+') ++start;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // Text after the number is ignored, so "12A" gives 12 and "abc" gives 0. from_chars also reads
    // "inf" and "nan", which the finite test turns into 0.
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

std::string dayText(const db::DateTime& date, const char* format) {
    using namespace std::chrono;
    // Built as a local calendar day without any time zone conversion, so the formatted date cannot
    // slip to the day before or after.
    const local_days day{year{date.year} / month{static_cast<unsigned>(date.month)} /
                         std::chrono::day{static_cast<unsigned>(date.day)}};
    return ui::formatDateTime(local_seconds{day}, format);
}

} // namespace

frmDeliveryRunsheet::frmDeliveryRunsheet(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmDeliveryRunsheet"),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblLoad(add<ui::Label>("lblLoad")),
      cboLoad(add<ui::ComboBox>("cboLoad")),
      lblOrderBy(add<ui::Label>("lblOrderBy")),
      cboOrderBy(add<ui::ComboBox>("cboOrderBy")),
      msgGridX(add<ui::FlexGrid>("msgGridX")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    // Lays the controls out before the handlers below are attached.
    build();
    // Puts the screen in its starting state: today's date, an empty grid and Print switched off.
    // The order list is cleared before it is filled, so loading again does not double its entries.
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        FlexFormat();
        cmdPrint.setEnabled(false);
        cboOrderBy.clear();
        for (const Ordering& ordering : kOrderings) cboOrderBy.addItem(ordering.entry);
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    defaultOnFocus(dtpDate);
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // Enter on the date reads the branches of that day, and Enter on the branch then reads its
    // loads. Both lists are queried afresh on each Enter, so they follow the date and branch
    // standing at that time.
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { guarded([this] { branchList(); }); }}, toExit});
    OnKeyDown(cboBranch, {{ui::key::Return, [this] { guarded([this] { loadList(); }); }}, toExit});
    OnKeyPress(cboLoad, {{ui::key::Return,
                          [this] {
                              // Preselects the first ordering, so a second Enter runs the report
                              // at once.
                              cboOrderBy.setListIndex(0);
                              cboOrderBy.setFocus();
                          }},
                         toExit});
    // Not wrapped in guarded() like the two lists above, because orderEntered() guards its own
    // query after its checks have passed.
    OnKeyDown(cboOrderBy, {{ui::key::Return, [this] { orderEntered(); }}, toExit});
    OnKeyDown(msgGridX, {{ui::key::Return,
                          [this] {
                              // Users outside the main office get Print switched on here, as
                              // fill() does so for the main office alone.
                              cmdPrint.setEnabled(true);
                              cmdPrint.setFocus();
                          }},
                         {ui::key::PageUp, [this] { dtpDate.setFocus(); }},
                         toExit});
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmDeliveryRunsheet::build() {
    setCaption("Delivery Runsheet");
    move(0, 0, 15840, 7800);
    lblDate.setCaption("RS Date");
    lblDate.move(360, 420, 840, 300);
    dtpDate.move(1200, 360, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    lblBranch.setCaption("Branch");
    lblBranch.move(3240, 420, 720, 300);
    cboBranch.move(3960, 360, 1560, 360);
    lblLoad.setCaption("Load Details");
    lblLoad.move(5760, 420, 1200, 300);
    cboLoad.move(6960, 360, 1200, 360);
    lblOrderBy.setCaption("Order By");
    lblOrderBy.move(8400, 420, 960, 300);
    cboOrderBy.move(9360, 360, 4320, 360);
    msgGridX.move(240, 960, 15240, 5520);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(5400, 6720, 1215, 450);
    cmdExcel.setCaption("&Excel");
    cmdExcel.move(7320, 6720, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(9240, 6720, 1215, 450);
    // Follows the same path as the Enter key, with the buttons at the end.
    ui::SetTabOrder({&dtpDate, &cboBranch, &cboLoad, &cboOrderBy, &msgGridX, &cmdPrint, &cmdExcel, &cmdExit});
    FlexFormat();
}

// Wipes the grid back to its headings and one empty row. It runs at layout, at load and at the
// start of each fill, so nothing of a longer earlier list stays behind.
void frmDeliveryRunsheet::FlexFormat() {
    msgGridX.clear();
    // The fixed rows and columns are released before the size changes, and the heading row is
    // fixed again only once there are two rows, leaving one that can scroll.
    msgGridX.setFixedRows(0);
    msgGridX.setFixedCols(0);
    msgGridX.setCols(static_cast<int>(kColumns.size()));
    msgGridX.setRows(2);
    msgGridX.setFixedRows(1);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        msgGridX.setColWidth(static_cast<int>(c), kColumns[c].width);
        msgGridX.setTextMatrix(0, static_cast<int>(c), kColumns[c].caption);
    }
    msgGridX.setColSel(8);
}

// Fills the branch list for the chosen date. With no run sheets that day the focus returns to the
// date, otherwise it moves on to the branch.
void frmDeliveryRunsheet::branchList() {
    cboBranch.clear();
    const db::DateTime date = dateOf(dtpDate);
    // The main office sees all branches of the day; other users are held to their own branch code.
    db::Recordset rows = gMainOffice ? gMainConnection->query(kAllBranches, {date})
                                     : gMainConnection->query(kUserBranches, {date, gUserBranchCode});
    const bool found = fillChoices(cboBranch, std::move(rows));
    if (!found) {
        app().msgBox(kNoBranches, ui::MsgIcon::Information);
        dtpDate.setFocus();
        return;
    }
    cboBranch.setFocus();
}

// Fills the load list for the date, narrowed to the branch if one is given; an empty branch box
// stands for all of them. A day or branch whose run sheets all carry load 0 gives an empty list,
// and so the message and the return to the date.
void frmDeliveryRunsheet::loadList() {
    cboLoad.clear();
    const db::DateTime date = dateOf(dtpDate);
    const std::string branch = Trim(cboBranch.text());
    const bool found = fillChoices(cboLoad, branch.empty() ? gMainConnection->query(kLoads, {date})
                                                           : gMainConnection->query(kBranchLoads, {date, branch}));
    if (!found) {
        app().msgBox(kNoLoads, ui::MsgIcon::Information);
        dtpDate.setFocus();
        return;
    }
    cboLoad.setFocus();
}

// Turns the text of the order list into an index into kOrderings. The match is exact apart from
// outer blanks; when it fails the user has already been told and the focus set, so callers simply
// return.
std::optional<std::size_t> frmDeliveryRunsheet::chosenOrder() {
    const std::string text = Trim(cboOrderBy.text());
    for (std::size_t i = 0; i < kOrderings.size(); ++i)
        if (text == kOrderings[i].entry) return i;
    app().msgBox(kSelectOrder, ui::MsgIcon::Information);
    cboOrderBy.setFocus();
    return std::nullopt;
}

// Takes the screen's choices as one set of values, so later changes in the boxes do not touch it.
// An empty branch or load means no restriction. The order must be a valid index into kOrderings,
// since report() uses it unchecked.
frmDeliveryRunsheet::Filters frmDeliveryRunsheet::filters(std::size_t order) const {
    return {dateOf(dtpDate), Trim(cboBranch.text()), Trim(cboLoad.text()), order};
}

// The report rows of the filters; none when a load text stands for no
// whole number, which no run sheet carries.
std::optional<db::Recordset> frmDeliveryRunsheet::report(const Filters& filters) {
    std::string sql = kReport;
    // The date is bound twice: first inside the grouped subquery, then in the outer WHERE.
    // Parameters added below must come in the order of their question marks. The outer condition
    // is on the subquery's date, so a run sheet without any detail line drops out despite the LEFT
    // JOIN.
    db::Params params{filters.date, filters.date};
    if (!filters.branch.empty()) {
        sql += " AND RM.BranchCode = ?";
        params.push_back(filters.branch);
    }
    if (!filters.load.empty()) {
        // "3" and "3.0" both search for load 3, while "3.5" matches nothing and ends here without
        // a query. Text with no leading number becomes 0 and searches for load 0. The upper limit
        // is that of a signed 32-bit integer and also keeps the cast below in range.
        const double load = loadValue(filters.load);
        if (load != std::floor(load) || std::fabs(load) > 2147483647.0) return std::nullopt;
        sql += " AND RM.LoadDetails = ?";
        params.emplace_back(static_cast<std::int64_t>(load));
    }
    // An ordering cannot be bound as a parameter, so it comes from the fixed table, while the
    // branch and load typed by the user go in as parameters.
    sql += std::string(" ORDER BY ") + kOrderings[filters.order].orderBy;
    db::Recordset rows = gMainConnection->query(sql, params);
    // An empty result is answered like an impossible load, so a caller holding a recordset has at
    // least one row.
    if (rows.eof()) return std::nullopt;
    return rows;
}

void frmDeliveryRunsheet::orderEntered() {
    const std::optional<std::size_t> order = chosenOrder();
    if (!order) return;
    // Checked before any query; when it fails, the grid and its remembered filters stay as they
    // were.
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked, std::nullopt, &cboOrderBy)) return;
    guarded([&] {
        const Filters current = filters(*order);
        std::optional<db::Recordset> rows = report(current);
        if (!rows) {
            tellNoRows(kNoRecords);
            return;
        }
        // Must be set before fill(), because the manifest sections take their date from it. It is
        // set only once rows are found.
        shownFilters_ = current;
        // From now on an export is labelled from the remembered filters.
        filled_ = true;
        fill(std::move(*rows));
    });
}

void frmDeliveryRunsheet::fill(db::Recordset rows) {
    FlexFormat();
    std::int32_t delivered = 0, notDelivered = 0, documents = 0, pages = 0;
    int row = 1;
    for (; !rows.eof(); rows.moveNext()) {
        // Keeps spare rows below the one being written; the first run sheet, in row 1, makes the
        // grid 5 rows high.
        msgGridX.setRows(row + 4);
        const std::int64_t open = countOf(rows["TOT_NOSTATUS_DOCS"]);
        const std::int64_t dely = countOf(rows["TOT_DELY_DOCS"]);
        // Open lines count as not delivered. Of 10 numbered lines, 6 with "DE", 1 without a reason
        // and 3 with another reason, the grid shows 6, 4 and 10.
        const std::int64_t nonDely = countOf(rows["TOT_NONDELY_DOCS"]) + open;
        const std::int64_t total = countOf(rows["TOT_DOC"]);
        // Modes other than "Manual" are marked "(C)".
        const bool manual = Trim(rows["RunsheetMode"].asText()) == "Manual";
        const std::array<std::string, 10> cells = {std::to_string(row),
                                                   rows["RunsheetNo"].asText() + (manual ? "(M)" : "(C)"),
                                                   rows["AreaName"].asText(),
                                                   rows["StaffCode"].asText(),
                                                   std::to_string(dely),
                                                   std::to_string(nonDely),
                                                   std::to_string(total),
                                                   timeText(rows["OUTTIME"], 12),
                                                   timeText(rows["INTIME"], 12),
                                                   rows["TOT_PAGES"].asText()};
        for (std::size_t c = 0; c < cells.size(); ++c) msgGridX.setTextMatrix(row, static_cast<int>(c), cells[c]);
        if (open != 0) {
            for (int c : {1, 2}) {
                // The colour goes to the current cell, so row and column are moved there first;
                // the position is put back at the end of the fill.
                msgGridX.setRow(row);
                msgGridX.setCol(c);
                msgGridX.setCellForeColor(kOpenLines);
            }
        }
        delivered += static_cast<std::int32_t>(dely);
        notDelivered += static_cast<std::int32_t>(nonDely);
        documents += static_cast<std::int32_t>(total);
        // A missing page number adds 0 to the total.
        pages += static_cast<std::int32_t>(countOf(rows["TOT_PAGES"]));
        ++row;
        msgGridX.setRows(row + 4);
    }
    // Leaves an empty row before the totals. After three run sheets row is 4, the totals go to row
    // 5, and the grid's 8 rows already hold it.
    int last = row + 1;
    msgGridX.setTextMatrix(last, 3, "Total");
    msgGridX.setTextMatrix(last, 4, std::to_string(delivered));
    msgGridX.setTextMatrix(last, 5, std::to_string(notDelivered));
    msgGridX.setTextMatrix(last, 6, std::to_string(documents));
    msgGridX.setTextMatrix(last, 9, std::to_string(pages));
    if (gMainOffice) {
        // Each call continues below the row answered by the one before; a manifest kind without
        // lines answers the same row, so no gap appears.
        last = fillSection(last, "Incoming Manifest Details", kIncoming);
        last = fillSection(last, "HOTC Manifest Details", kParcels);
        cmdPrint.setEnabled(true);
    }
    // Sets the final height with two empty rows under the last filled one.
    msgGridX.setRows(last + 3);
    // Colouring cells has moved the current position, so the selection returns to the first run
    // sheet.
    msgGridX.setRow(1);
    msgGridX.setCol(0);
    msgGridX.setColSel(6);
    // With the focus in the grid, Enter goes on to the Print button.
    msgGridX.setFocus();
}

// The status counts of one manifest kind below row `last`; the last row
// filled is answered.
int frmDeliveryRunsheet::fillSection(int last, const char* title, const char* query) {
    // Uses the date the grid is being filled for, not the date box.
    db::Recordset rows = gMainConnection->query(query, {shownFilters_.date});
    if (rows.eof()) return last;
    // Holds last by reference, so each write lands in the row reached by the latest increment, and
    // the grid is enlarged when that row lies beyond its end.
    const auto put = [&](int col, const std::string& text) {
        if (msgGridX.rows() <= last) msgGridX.setRows(last + 3);
        msgGridX.setTextMatrix(last, col, text);
    };
    ++last;
    put(2, title);
    msgGridX.setRow(last);
    msgGridX.setCol(2);
    msgGridX.setCellForeColor(kOpenLines);
    std::int16_t serial = 1;
    std::int32_t sum = 0;
    for (; !rows.eof(); rows.moveNext(), ++serial) {
        ++last;
        put(1, std::to_string(serial));
        put(2, rows["Status"].asText());
        put(3, std::to_string(countOf(rows["Total"])));
        sum += static_cast<std::int32_t>(countOf(rows["Total"]));
    }
    // With the run sheet totals in row 5 and two statuses, the title stands in row 6, the statuses
    // in 7 and 8, and this total in row 9, which is answered.
    ++last;
    put(2, "Total No.Docs");
    put(3, std::to_string(sum));
    return last;
}

// Prints from a fresh query on the choices now on screen, so the paper can differ from a grid
// filled earlier with other choices.
void frmDeliveryRunsheet::print() {
    // Switched off first, so it stays off even when the print ends early; filling the grid as main
    // office or pressing Enter in it switches it on again.
    cmdPrint.setEnabled(false);
    const std::optional<std::size_t> order = chosenOrder();
    if (!order) return;
    const Filters current = filters(*order);
    std::optional<db::Recordset> rows;
    // Ends without a message of its own when the query finds nothing.
    if (!guarded([&] { rows = report(current); }) || !rows) return;
    runPrint("", printErrors(), {}, [&](TextPrint& out) {
        // The recordset is moved out here, so this callback can serve for one run only.
        printReport(out, current, std::move(*rows));
        return true;
    });
}

void frmDeliveryRunsheet::printReport(TextPrint& out, const Filters& filters, db::Recordset rows) {
    std::int32_t delivered = 0, notDelivered = 0, documents = 0;
    // Page breaks are left to this helper, which calls PrnHeader for the pages it starts;
    // afterLine() must therefore follow every run sheet line.
    printing::ReportPages pages(out, kPageLines, printing::PageBreakRule::WhenFull,
                                {[&](int pageNo) { PrnHeader(out, static_cast<std::int16_t>(pageNo)); }, {}, {}});
    pages.start();
    for (; !rows.eof(); rows.moveNext()) {
        const std::int64_t dely = countOf(rows["TOT_DELY_DOCS"]);
        const std::int64_t nonDely = countOf(rows["TOT_NONDELY_DOCS"]) + countOf(rows["TOT_NOSTATUS_DOCS"]);
        const std::int64_t total = countOf(rows["TOT_DOC"]);
        // The line count doubles as the printed serial number. The widths up to the first figure
        // add up to 58 characters, which the heading and the totals line rely on; a changed width
        // must be carried over to both.
        out.print({NumberField(pages.lineNo(), 3), gSpaces1,
                   LeftField(rows["RunsheetNo"].asText(), 11), gSpaces1, LeftField(rows["AreaName"].asText(), 25),
                   gSpaces1, LeftField(rows["StaffCode"].asText(), 15), gSpaces1,
                   NumberField(dely, 5), gSpaces1, NumberField(nonDely, 5), gSpaces1,
                   NumberField(total, 5), gSpaces1, LeftField(timeText(rows["OUTTIME"], 5), 5),
                   gSpaces5, LeftField(timeText(rows["INTIME"], 5), 5)});
        delivered += static_cast<std::int32_t>(dely);
        notDelivered += static_cast<std::int32_t>(nonDely);
        documents += static_cast<std::int32_t>(total);
        out.gap(40);
        pages.afterLine();
    }
    const std::string rule = printing::Rule(kRule);
    out.print({rule});
    out.setBold(true);
    // 16 + 25 + 17 makes 58, which sets the totals exactly under their columns, with "Total"
    // ending at the right edge of the area name.
    out.print({printing::Blanks(16), RightField("Total", 25), printing::Blanks(17),
               NumberField(delivered, 5), gSpaces1,
               NumberField(notDelivered, 5), gSpaces1, NumberField(documents, 5)});
    out.setBold(false);
    out.print({rule});
    // At 57 the closing part stays on the page, at 58 it moves on.
    if (pages.lineNo() > kFullPageLines) {
        out.print({rule});
        out.newPage();
        // This page is started by hand rather than by the page helper, so its number is the
        // helper's last one plus one.
        PrnHeader(out, static_cast<std::int16_t>(pages.pageNo() + 1));
        out.print({rule});
    }
    if (gMainOffice) {
        // The blank line after the first section sets it apart from the second; without incoming
        // lines neither title nor blank line is printed.
        printSection(out, filters.date, "Incoming Docs Details", kIncoming, true);
        printSection(out, filters.date, "HOTC Docs Details", kParcels, false);
    }
    PrintOutTimeLine(out, app());
    out.endDoc();
}

void frmDeliveryRunsheet::printSection(TextPrint& out, const db::DateTime& date, const char* title,
                                       const char* query, bool blankAfter) {
    db::Recordset rows = gMainConnection->query(query, {date});
    // Leaves before the title, so a day without lines of this kind shows no empty section.
    if (rows.eof()) return;
    out.setBold(true);
    out.print({title});
    out.setBold(false);
    out.print();
    std::int16_t serial = 1;
    std::int32_t sum = 0;
    for (; !rows.eof(); rows.moveNext(), ++serial) {
        const std::int64_t count = countOf(rows["Total"]);
        out.print({gSpaces2, TextItem::Number(serial), gSpaces1, LeftField(rows["Status"].asText(), 20), gSpaces1,
                   NumberField(count, 5)});
        sum += static_cast<std::int32_t>(count);
        out.gap(40);
    }
    out.print({gSpaces6, LeftField("Total No.Docs", 20), gSpaces1, NumberField(sum, 5)});
    if (blankAfter) out.print();
}

void frmDeliveryRunsheet::PrnHeader(TextPrint& out, std::int16_t intPageNo) {
    PrintPageTop(out, intPageNo,
                 {.blankLines = 0, .pageLabel = "Page No  : ", .number = PageTop::Number::Printed, .pageWidth = 0,
                  .blanksAfterPage = 0, .centring = printing::Centring::BlanksAfterMargin, .blankBetween = false,
                  .phoneIndent = std::nullopt});
    // Read from the boxes again, the same ones print() takes its filters from.
    const std::string branch = Trim(cboBranch.text());
    const std::string load = Trim(cboLoad.text());
    const bool more = !branch.empty() || !load.empty();
    // The line is left open when a branch or load follows, so the first of them continues it; with
    // neither, the line ends here.
    out.print({gSpaces20, "Delivery Run Sheet Report as on ", ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy")},
              more ? gfx::LineEnd::No : gfx::LineEnd::Yes);
    if (!branch.empty()) out.print({branch + " - "});
    if (!load.empty()) out.print({load + " - "});
    const std::string rule = printing::Rule(kRule);
    out.print({rule});
    // The blanks place the headings over the fields of the run sheet lines: the area name starts
    // at character 16, the staff name at 42 and the first figure at 58, counted from 0.
    out.print({"SNo", gSpaces1, "RSNo.", gSpaces7, "Area Name", printing::Blanks(17), "Staff Name", gSpaces6,
               "Dely.", gSpaces1, "NDely", gSpaces1, "Total", gSpaces1, "Out Time", gSpaces1, "In Time"});
    out.print({rule});
}

std::int32_t frmDeliveryRunsheet::Count_Docs(std::int32_t lngPRSNo, const std::string& /*strDelStatus*/) {
    const db::Recordset rows = gMainConnection->query(kDelivered, {lngPRSNo});
    // A number without delivered lines gives 0.
    return rows.eof() ? 0 : static_cast<std::int32_t>(countOf(rows["Total"]));
}

void frmDeliveryRunsheet::exportGrid() {
    // After a fill the labels describe the rows in the grid, even if the boxes have changed since.
    // Before one they come from the boxes; the order 0 is a filler, as the labels do not use it.
    const Filters labels = filled_ ? shownFilters_ : filters(0);
    std::string heading1;
    if (!labels.branch.empty()) heading1 = "Branch: " + labels.branch;
    // Branch "B1" and load "3" give "Branch: B1 - Load: 3"; without a branch the heading starts
    // with the dash.
    if (!labels.load.empty()) heading1 += " - Load: " + labels.load;
    // The class name is needed because the member without arguments hides the inherited one. For 5
    // March 2024 the name ends in "05Mar24".
    ReportScreen::exportGrid(std::string(kExcelStem) + dayText(labels.date, "ddMMMyy"), msgGridX, heading1,
                             "Runsheet Date " + dayText(labels.date, "dd-MMM-yy"));
}

} // namespace despatchly::reports
