/*
 * Counts, for one run sheet date, the documents listed in tab_ReturnPODMaster against the lines
 * found in RunsheetDetails, and shows or prints the difference as missing. branchWise_ is fixed at
 * construction and picks the SQL, the grid columns and the fields of a Row. In area mode Return
 * leads from date to branch to run sheet to Show; branch mode skips the run sheet. show() and
 * print() each query again through readRows(), then pass every record to rowOf(), which runs one
 * further count query per row. Print is off on load, is switched on by Return in the grid and goes
 * off again after printing.
 */
#include "reports/pod/frm_return_pod_cumulative_rpt.h"

#include <array>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM tab_ReturnPODMaster WHERE RunsheetDate = ? "
                                  "ORDER BY BranchCode";
// This query, kHeaders and kBranchTotals end in an open WHERE clause with the date as first
// parameter, so conditions can be appended. Grouping or ordering must come after the last
// condition.
constexpr const char* kRunsheets = "SELECT RSNo FROM tab_ReturnPODMaster WHERE RunsheetDate = ?";
constexpr const char* kHeaders = "SELECT RunsheetDate, BranchCode, RSNo, DlyAreaName, TotDocs "
                                 "FROM tab_ReturnPODMaster WHERE RunsheetDate = ?";
// SUM skips null totals and is itself null when a branch has nothing but nulls; countOf() turns
// that into 0.
constexpr const char* kBranchTotals = "SELECT BranchCode, SUM(TotDocs) AS TotDocs FROM tab_ReturnPODMaster "
                                      "WHERE RunsheetDate = ?";
constexpr const char* kOfBranch = " AND BranchCode = ?";
// COUNT without GROUP BY gives exactly one record, 0 when nothing matches, so rowOf() reads the
// first field without testing eof(). Lines with a null ConsignmentNo are not counted.
constexpr const char* kReturnedOfRunsheet = "SELECT COUNT(ConsignmentNo) FROM RunsheetDetails "
                                            "WHERE RunsheetDate = ? AND BranchCode = ? AND DRSNo = ?";
constexpr const char* kReturnedOfBranch = "SELECT COUNT(ConsignmentNo) FROM RunsheetDetails "
                                          "WHERE RunsheetDate = ? AND BranchCode = ?";

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
// The longest detail line, in area mode, takes 3+1+20+1+14+1+34 = 74 characters, so it stays
// within the rule.
constexpr int kRuleLength = 80;
constexpr double kLineGap = 40;

// The order of the columns here and in kBranchColumns must match the cells that show() passes to
// grid.add() and grid.set().
const std::array<GridColumn, 6> kAreaColumns = {{{"S No", 700},
                                                     {"Branch Delivery Area Name", 4000},
                                                     {"DRSNo", 1500},
                                                     {"Incoming Docs", 1800},
                                                     {"Return POD Docs", 1800},
                                                     {"Missing Return POD", 1800}}};
const std::array<GridColumn, 5> kBranchColumns = {{{"S No", 700},
                                                       {"Branch Name", 2000},
                                                       {"Incoming Docs", 1800},
                                                       {"Return POD Docs", 1800},
                                                       {"Missing Return POD", 1800}}};

// A null count or sum is taken as 0, so the totals can be added up without further tests.
std::int32_t countOf(const db::Value& value) {
    return value.isNull() ? 0 : static_cast<std::int32_t>(value.asInteger());
}

// The three counts, each fitted to its printed width.
std::string countFields(std::int32_t incoming, std::int32_t returned, std::int32_t missing) {
    return NumberField(incoming, 10) + " " + NumberField(returned, 10) + " " +
           NumberField(missing, 12);
}

} // namespace

frmReturnPODCumulativeRpt::frmReturnPODCumulativeRpt(ui::Application& app, gfx::Printers& printers,
                                                     std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmReturnPODCumulativeRpt"),
      lblArea(add<ui::Label>("lblArea")),
      lblRDateDate(add<ui::Label>("lblRDateDate")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      lblRsNo(add<ui::Label>("lblRsNo")),
      cboRSNo(add<ui::ComboBox>("cboRSNo")),
      msgReturnPOD(add<ui::FlexGrid>("msgReturnPOD")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      branchWise_(gRetPodCumKind == "Branch") {
    // build() ends in layoutGrid(), which reads branchWise_, so the mode has to be set in the
    // initialiser list. A later change of gRetPodCumKind does not affect this object.
    build();
    onLoad = [this] {
        setToday({&dtpRunsheetDate});
        loadBackground();
        cmdShow.setEnabled(true);
        cmdPrint.setEnabled(false);
        msgReturnPOD.setVisible(false);
        lblArea.setCaption(branchWise_ ? "Retrun POD Cumulative Report - Branch Wise"
                                       : "Retrun POD Cumulative Report - Area Wise");
        // The run sheet choice is hidden in branch mode because readRows() returns there before it
        // looks at cboRSNo.
        lblRsNo.setVisible(!branchWise_);
        cboRSNo.setVisible(!branchWise_);
    };
    onActivate = [this] { focusFirst({&dtpRunsheetDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // The branches are read only once inWorkingMonth() accepts the date; otherwise the list is not
    // loaded.
    OnKeyDown(dtpRunsheetDate, {{ui::key::Return,
                                 [this] {
                                     if (inWorkingMonth(dtpRunsheetDate, WorkingDay::Today))
                                         guarded([this] { branchList(); });
                                 }},
                                toExit});
    OnKeyDown(cboBranchCode, {{ui::key::Return, [this] {
                                   if (branchWise_)
                                       cmdShow.setFocus();
                                   else
                                       guarded([this] { runsheetList(); });
                               }}});
    OnKeyDown(cboRSNo, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    // Return in the grid is the one place that enables Print; show() leaves the button as it is.
    // Escape hides the grid and goes back to the date.
    OnKeyDown(msgReturnPOD, {{ui::key::Return,
                              [this] {
                                  cmdPrint.setEnabled(true);
                                  cmdPrint.setFocus();
                              }},
                             {ui::key::Escape, [this] {
                                  msgReturnPOD.setVisible(false);
                                  dtpRunsheetDate.setFocus();
                              }}});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmReturnPODCumulativeRpt::build() {
    setCaption("Return POD Cumulative Report");
    fixSizeCentred(12240, 8040);
    lblArea.setFontBold(true);
    lblArea.move(4020, 120, 4200, 360);
    // Puts the control 1440 to the right of its label. The run sheet date's label is at 240, so
    // its picker spans 1680 to 3360 and ends before the next label at 3600. Widening a control
    // means checking the next left position.
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int width) {
        label.setCaption(caption);
        label.move(left, 660, 1440, 300);
        control.move(left + 1440, 600, width, 360);
    };
    place(lblRDateDate, "RunSheet Date", dtpRunsheetDate, 240, 1680);
    place(lblBranchCode, "Branch Name", cboBranchCode, 3600, 2400);
    place(lblRsNo, "Runsheet No", cboRSNo, 7800, 1800);
    ShowDayMonthYear({&dtpRunsheetDate});
    msgReturnPOD.move(240, 1140, 11760, 5880);
    PlaceButtons(3600, 7320, 1800, {&cmdShow, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpRunsheetDate, &cboBranchCode, &cboRSNo, &cmdShow, &msgReturnPOD, &cmdPrint, &cmdExit});
    layoutGrid();
}

void frmReturnPODCumulativeRpt::layoutGrid() {
    if (branchWise_)
        LayoutGrid(msgReturnPOD, kBranchColumns);
    else
        LayoutGrid(msgReturnPOD, kAreaColumns);
    msgReturnPOD.setFixedCols(0);
    // Counts the text columns after the serial. In area mode columns 1 and 2 are left-aligned
    // while 0 and 3 to 5 are right-aligned; in branch mode column 1 alone is left-aligned.
    const int textColumns = branchWise_ ? 1 : 2;
    for (int c = 0; c < msgReturnPOD.cols(); ++c)
        msgReturnPOD.setColAlignment(c, c >= 1 && c <= textColumns ? ui::CellAlign::LeftCenter
                                                                    : ui::CellAlign::RightCenter);
}

void frmReturnPODCumulativeRpt::branchList() {
    db::Recordset branches = gMainConnection->query(kBranches, {dateOf(dtpRunsheetDate)});
    // The empty case is tested first because the recordset is moved into fillChoices() afterwards
    // and must not be used here again.
    if (branches.eof()) {
        tellNoRows("There is No Record", std::string{});
        dtpRunsheetDate.setFocus();
        return;
    }
    fillChoices(cboBranchCode, std::move(branches));
    cboBranchCode.setFocus();
}

void frmReturnPODCumulativeRpt::runsheetList() {
    std::string sql = kRunsheets;
    db::Params params{dateOf(dtpRunsheetDate)};
    // With a blank branch the run sheets of all branches on that date are listed. The parameter is
    // pushed together with its condition, so placeholders and values keep the same order.
    if (const std::string branch = Trim(cboBranchCode.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    db::Recordset runsheets = gMainConnection->query(sql + " ORDER BY RSNo", params);
    if (runsheets.eof()) {
        tellNoRows("There is No Record", std::string{});
        dtpRunsheetDate.setFocus();
        return;
    }
    fillChoices(cboRSNo, std::move(runsheets));
    cboRSNo.setFocus();
}

// Appends a condition and its parameter for each filter that is not blank. Branch "B1" and run
// sheet "12" in area mode give date, branch and number conditions with the parameters date, "B1"
// and 12, in that order.
db::Recordset frmReturnPODCumulativeRpt::readRows(bool ordered) const {
    std::string sql = branchWise_ ? kBranchTotals : kHeaders;
    db::Params params{dateOf(dtpRunsheetDate)};
    if (const std::string branch = Trim(cboBranchCode.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    // Branch mode leaves here: the run sheet text is not used, `ordered` has no effect, and GROUP
    // BY lands after the optional branch condition.
    if (branchWise_) return gMainConnection->query(sql + " GROUP BY BranchCode", params);
    if (const std::string rsNo = Trim(cboRSNo.text()); !rsNo.empty()) {
        // A run sheet number is a whole number; any other text matches none.
        if (const std::optional<std::int64_t> number = WholeNumber(rsNo)) {
            sql += " AND RSNo = ?";
            params.emplace_back(*number);
        } else {
            // An impossible condition keeps the query valid with its usual columns, so the callers
            // get an empty recordset and take their normal no-rows path.
            sql += " AND 1 = 0";
        }
    }
    return gMainConnection->query(ordered ? sql + " ORDER BY BranchCode, DlyAreaName" : sql, params);
}

// Reads the current record without moving it; the caller's loop advances. Grouped records hold
// only BranchCode and TotDocs, so the area fields may be read in area mode alone.
frmReturnPODCumulativeRpt::Row frmReturnPODCumulativeRpt::rowOf(const db::Recordset& rows) const {
    Row row;
    row.incoming = countOf(rows["TotDocs"]);
    const db::Value branch = rows["BranchCode"];
    if (branchWise_) {
        row.branch = branch.asText();
        // Grouped records carry no date, so it comes from the picker; in area mode it comes from
        // the record itself.
        row.returned = countOf(
            gMainConnection->query(kReturnedOfBranch, {dateOf(dtpRunsheetDate), branch}).field(std::size_t{0}));
    } else {
        row.area = rows["DlyAreaName"].asText();
        row.rsNo = rows["RSNo"].asText();
        row.returned = countOf(gMainConnection->query(kReturnedOfRunsheet, {rows["RunsheetDate"], branch, rows["RSNo"]})
                                   .field(std::size_t{0}));
    }
    return row;
}

void frmReturnPODCumulativeRpt::show() {
    layoutGrid();
    db::Recordset rows = readRows(true);
    if (rows.eof()) {
        msgReturnPOD.setVisible(false);
        tellNoRows("Records Not Found ", std::string{});
        dtpRunsheetDate.setFocus();
        return;
    }
    msgReturnPOD.setVisible(true);
    GridRows grid(msgReturnPOD);
    Row total;
    for (; !rows.eof(); rows.moveNext()) {
        const Row row = rowOf(rows);
        // The serial is the grid writer's own row number, so it is taken before add() writes the
        // row.
        const std::string serial = std::to_string(grid.row());
        const std::string counts[] = {std::to_string(row.incoming), std::to_string(row.returned),
                                      std::to_string(row.missing())};
        if (branchWise_)
            grid.add({serial, row.branch, counts[0], counts[1], counts[2]});
        else
            grid.add({serial, row.area, row.rsNo, counts[0], counts[1], counts[2]});
        // Only incoming and returned are summed; missing() derives the rest. Rows of 10 incoming
        // with 7 returned and 5 with 6 give missing 3 and -1, and a total of 15 - 13 = 2.
        total.incoming += row.incoming;
        total.returned += row.returned;
    }
    const std::string totals[] = {std::to_string(total.incoming), std::to_string(total.returned),
                                  std::to_string(total.missing())};
    // The caption sits in the last text column, so each total falls under its own count column in
    // either mode.
    if (branchWise_)
        grid.set({"", "Grand Total", totals[0], totals[1], totals[2]});
    else
        grid.set({"", "", "Grand Total", totals[0], totals[1], totals[2]});
    msgReturnPOD.setFocus();
}

// Prints from a new query with the filters now on screen, not from the grid, so the paper can
// differ from what was shown earlier.
void frmReturnPODCumulativeRpt::print() {
    // Optional because the recordset is created inside the guarded call but used after it. It is
    // dereferenced only once guarded() has answered true.
    std::optional<db::Recordset> rows;
    if (!guarded([&] { rows = readRows(false); })) return;
    if (rows->eof()) {
        tellNoRows("There is no record", std::string{});
        cmdPrint.setEnabled(false);
        return;
    }
    // The row callback moves the recordset out, so it can deliver the rows only once.
    PrintReport(
        kPaperForm, kPageLines, printing::Rule(kRuleLength),
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [&](TextPrint& out, printing::ReportPages& pages) { return printRows(out, pages, std::move(*rows)); });
    cmdPrint.setEnabled(false);
}

bool frmReturnPODCumulativeRpt::printRows(TextPrint& out, printing::ReportPages& pages, db::Recordset rows) {
    Row total;
    for (std::int16_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        const Row row = rowOf(rows);
        const std::string counts = countFields(row.incoming, row.returned, row.missing());
        if (branchWise_)
            out.print({NumberField(serial, 3), gSpaces1, LeftField(row.branch, 20), gSpaces1, counts});
        else
            out.print({NumberField(serial, 3), gSpaces1, LeftField(row.area, 20), gSpaces1,
                       LeftField(row.rsNo, 14), gSpaces1, counts});
        out.gap(kLineGap);
        total.incoming += row.incoming;
        total.returned += row.returned;
        // Each detail row reports itself once, after its text and gap are out. The rules and the
        // grand total below are not reported.
        pages.afterLine();
    }
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // The blanks replace the serial and, in area mode, the run sheet number. Area rows use
    // 3+1+20+1+14+1 = 40 characters before the counts, matching 4+20+16; branch rows use 25,
    // matching 4+20+1. Change these widths together.
    out.print({printing::Blanks(4), LeftField("Grand Total :", 20), printing::Blanks(branchWise_ ? 1 : 16),
               countFields(total.incoming, total.returned, total.missing())});
    out.print({rule});
    // The extra line is printed in branch mode only, and has to come before endDoc() ends the
    // document.
    if (branchWise_) PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

// Runs as the page callback of PrintReport(). The headings are spaced by hand, so a changed field
// width in printRows() needs a matching change here.
void frmReturnPODCumulativeRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PrintPageTop(out, intPageNo,
                 {.pageLabel = "Page No ", .blankBetween = false, .blankAfterCity = true, .phoneIndent = std::nullopt});
    out.print({branchWise_ ? "Return POD Cumulative Branch Wise Report as on "
                           : "Return POD Cumulative Area Wise Report as on ",
               DateText(dateOf(dtpRunsheetDate), "dd-MMM-yy")});
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    if (branchWise_)
        out.print({"SNo", gSpaces1, "Branch Name", gSpaces1, "Inc.Docs", printing::Blanks(3), "Ret.POD Docs",
                   printing::Blanks(6), "Missing Ret.POD"});
    else
        out.print({"SNo", gSpaces1, "Branch Del. AreaName", gSpaces1, "RSNo.", printing::Blanks(10), "Inc.Docs",
                   printing::Blanks(3), "Ret.Docs", printing::Blanks(3), "Miss Ret.POD"});
    out.print({rule});
}

} // namespace despatchly::reports
