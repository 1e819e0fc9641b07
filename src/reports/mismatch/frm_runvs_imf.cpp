/*
 * Lists the run sheet lines a server routine picks out for a period, on a grid, on paper and in a
 * workbook. Show runs the routine for the two dates, then reads this run's rows through lines(),
 * which narrows them by origin and branch. Print calls lines() again without running the routine,
 * so it needs an earlier Show to have left rows there. Excel works from the grid and from the
 * period and origin that Show kept. The filters build on one another: the dates give the origins,
 * and dates and origin give the branches.
 */
#include "reports/mismatch/frm_runvs_imf.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/mismatch_print_errors.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kRoutine = "RUNSHEET_IMF_MISMATCH_DETAILS";
constexpr const char* kHeading = "Incoming Manifest - Missing weighted Consignment details report";

// Both dates are inclusive. The branches come from RunsheetDetails and not from the routine's
// result, so the list can be filled before the first Show and may name a branch the report has no
// line for.
constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM RunsheetDetails WHERE RunsheetDate >= ? AND "
                                  "RunsheetDate <= ?";
// Appended to kBranches as well as to kLines, so both must already have a WHERE clause and an
// Origin column. It adds one placeholder, whose value has to join the parameters at the same
// point.
constexpr const char* kOfOrigin = " AND Origin = ?";
// The RunKey condition keeps the rows to this run; without it the rows of other runs in the table
// would be mixed in.
constexpr const char* kLines = "SELECT RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, Weight, RUNSHEETNO, "
                               "Bar_RSNo, PageNo, BranchCode FROM tbl_Runsheet_IMF_Mismatch_Temp "
                               "WHERE RunKey = CLIENT_RUN()";
constexpr const char* kOfBranch = " AND BranchCode = ?";
constexpr const char* kOrder = " ORDER BY RunsheetDate, AreaCode, Origin, ConsignmentNo";

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kGap = 40;

constexpr ui::CellAlign kLeft = ui::CellAlign::LeftCenter, kRight = ui::CellAlign::RightCenter;
// The order matches the cells show() adds, so a column moved or inserted here must be moved or
// inserted there as well.
const std::array<AlignedColumn, 11> kColumns = {{{"S No", 700, kRight},
                                                 {"RS Date", 1400, kLeft},
                                                 {"Area Code", 1500, kRight},
                                                 {"Staff Code", 1600, kLeft},
                                                 {"Origin", 1100, kLeft},
                                                 {"Consign No.", 2100, kLeft},
                                                 {"Weight", 1400, kLeft},
                                                 {"RS No.", 1400, kRight},
                                                 {"Bar RSNo", 1400, kRight},
                                                 {"Page No", 900, kLeft},
                                                 {"Branch", 1900, kLeft}}};

printing::TextPrintErrors printErrors() {
    return MismatchPrintErrors({"Printer Not Connected. Please Contact Your Administrator.", ui::MsgIcon::Critical,
                                "Printer Error", ui::MsgIcon::Critical, 5});
}

} // namespace

frmRunvsIMF::frmRunvsIMF(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : RunsheetPeriodScreen(app, printers, std::move(programFolder), "frmRunvsIMF"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    onLoad = [this] { setToday({&dtpFromDate, &dtpToDate}); };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    // Return does more than move on here: the origins depend on both dates, so they are listed
    // once the second date is confirmed. Return on the origin lists the branches in the same way.
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { listPeriodOrigins(dtpFromDate, dtpToDate, cboOrigin); }}, toExit});
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] { listBranches(); }}, toExit});
    OnKeyDown(cboBranch, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdShow, &cmdPrint, &cmdExcel, &msgGrid})
        OnKeyDown(*control, {toExit});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { excel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunvsIMF::build() {
    setCaption("Runsheet Vs Incoming Manifest");
    fixSizeCentred(15600, 8400);
    lblHeading.setCaption(kHeading);
    lblHeading.setFontBold(true);
    // Centred by hand: 3000 on the left and a width of 9600 leave 3000 on the right of the 15600
    // wide form. A change of the form's width needs new figures here.
    lblHeading.move(3000, 120, 9600, 360);
    const std::array<RowFilter, 4> filters = {{{lblFromDate, "From Date", dtpFromDate},
                                               {lblToDate, "To Date", dtpToDate},
                                               {lblOrigin, "Origin", cboOrigin},
                                               {lblBranch, "Branch", cboBranch}}};
    PlaceFilterRow(filters, {.left = 240, .step = 3600, .captionTop = 660, .captionWidth = 1200, .boxShift = 1200,
                             .boxTop = 600, .boxWidth = 2040});
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    PlaceButtons(4200, 1200, 1800, {&cmdShow, &cmdPrint, &cmdExcel, &cmdExit});
    msgGrid.move(120, 1800, 15240, 6240);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboOrigin, &cboBranch, &cmdShow, &cmdPrint, &cmdExcel, &cmdExit,
                     &msgGrid});
}

void frmRunvsIMF::GridAlignment() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    msgGrid.setVisible(true);
}

// Refills the branch list from the period and, if one is chosen, the origin. The two dates go into
// the parameters first because their placeholders stand first in kBranches.
void frmRunvsIMF::listBranches() {
    std::string sql = kBranches;
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    if (const std::string origin = Trim(cboOrigin.text()); !origin.empty()) {
        sql += kOfOrigin;
        params.emplace_back(origin);
    }
    guarded([&] {
        // Cleared before the query, so branches of an earlier period or origin do not stay on
        // offer when the query fails or finds nothing.
        cboBranch.clear();
        db::Recordset rows = gMainConnection->query(sql, params);
        if (rows.eof()) app().msgBox("There is No Branch Details", ui::MsgIcon::Information);
        for (; !rows.eof(); rows.moveNext()) cboBranch.addItem(rows.field(std::size_t{0}).asText());
    });
    cboBranch.setFocus();
}

db::Recordset frmRunvsIMF::lines() const {
    std::string sql = kLines;
    db::Params params;
    // A blank origin or branch adds neither condition nor parameter, so it means all of them. With
    // only a branch chosen the statement has one placeholder and params one value.
    if (const std::string origin = Trim(cboOrigin.text()); !origin.empty()) {
        sql += kOfOrigin;
        params.emplace_back(origin);
    }
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) {
        sql += kOfBranch;
        params.emplace_back(branch);
    }
    // The ordering can only be joined on here, after the optional conditions, since SQL takes no
    // AND behind ORDER BY.
    return gMainConnection->query(sql + kOrder, params);
}

void frmRunvsIMF::show() {
    GridAlignment();
    guarded([this] {
        // The routine has to finish before lines() is called, because it selects the rows that
        // lines() reads. It is given only the period; origin and branch are applied when reading.
        db::Command routine(*gMainConnection, kRoutine);
        routine.addInput("FromDate", db::Value::Kind::Text, DateText(dateOf(dtpFromDate), "yyyy-MM-dd"));
        routine.addInput("ToDate", db::Value::Kind::Text, DateText(dateOf(dtpToDate), "yyyy-MM-dd"));
        routine.execute();
        // grid.row() is the row about to be filled and starts at 1, so it serves as the serial
        // number too: the first line gets S No 1.
        GridRows grid(msgGrid);
        for (db::Recordset rows = lines(); !rows.eof(); rows.moveNext())
            grid.add({std::to_string(grid.row()), DateText(rows["RunsheetDate"], "dd-MM-yyyy"),
                      rows["AreaCode"].asText(), rows["StaffCode"].asText(), rows["Origin"].asText(),
                      rows["ConsignmentNo"].asText(), WeightText(rows["Weight"]), rows["RUNSHEETNO"].asText(),
                      rows["Bar_RSNo"].asText(), rows["PageNo"].asText(), rows["BranchCode"].asText()});
        // Kept last, once the rows are in the grid. excel() reads the values by position: 0 the
        // first date, 1 the last date, 2 the origin.
        keepShown({dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboOrigin.text())});
    });
    msgGrid.setFocus();
}

void frmRunvsIMF::print() {
    std::optional<db::Recordset> rows;
    // The rows are read before any printing starts, so a failed query or an empty result ends here
    // without a page being begun.
    if (!guarded([&] { rows = lines(); })) return;
    if (rows->eof()) {
        app().msgBox("There is no record", ui::MsgIcon::Information);
        return;
    }
    const std::string rule = printing::Rule(kRuleLength);
    PrintReport(
        kPaperForm, kPageLines, rule, [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [&](TextPrint& out, printing::ReportPages& pages) {
            // Raised before it is printed, so lines are numbered from 1 and the final value is the
            // count handed to the footer.
            std::int32_t printed = 0;
            for (; !rows->eof(); rows->moveNext()) {
                const db::Recordset& row = *rows;
                out.print({NumberField(++printed, 3), gSpaces1, LeftField(row["Origin"].asText(), 7),
                           gSpaces1, NumberField(row["ConsignmentNo"].asText(), 14), gSpaces1,
                           NumberField(WeightText(row["Weight"]), 9), gSpaces1,
                           NumberField(row["RUNSHEETNO"].asText(), 14), gSpaces1,
                           NumberField(row["Bar_RSNo"].asText(), 9), gSpaces1, NumberField(row["PageNo"].asText(), 3)});
                out.gap(kGap);
                // Called once for each printed line, after its gap, so that the page count keeps
                // step with the paper; a second print line per row would need its own call.
                pages.afterLine();
            }
            PrintFooter(out, rule, printed);
            out.endDoc();
            return true;
        },
        printErrors(), {}, WhenNotConnected::Close);
}

void frmRunvsIMF::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PageTop top;
    top.blankLines = 0;
    top.number = PageTop::Number::Signed;
    PrintPageTop(out, pageNo, top);
    out.print();
    out.print({kHeading, " : ", DateText(dateOf(dtpFromDate), "dd-MMM-yy"), " To : ",
               DateText(dateOf(dtpToDate), "dd-MMM-yy")});
    // The branch line is printed only when a branch is chosen, which makes the header one line
    // longer than without it.
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) out.print({"Branch - ", branch});
    out.useCondensedFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"SNo", gSpaces1, "Origin", gSpaces2, "Con. No", gSpaces8, "Weight", gSpaces2, "RS. No", gSpaces4,
               "DRS No.", gSpaces3, "Page No"});
    out.print({rule});
}

void frmRunvsIMF::excel() {
    // The dates Show kept come before the pickers, which may have been changed since, so title and
    // file name fit the grid. A period of 1 to 5 March 2024 gives a name ending in
    // 01Mar24_05Mar24.
    const db::DateTime from = shownDate(0, dtpFromDate), to = shownDate(1, dtpToDate);
    // An origin kept as blank stays blank and drops the origin from the title; the combo box is
    // read only when no third value was kept.
    const std::string origin = shown().size() > 2 ? shown()[2].asText() : Trim(cboOrigin.text());
    exportGrid("RS_IMF__Mis_Report_" + DateText(from, "ddMMMyy") + "_" + DateText(to, "ddMMMyy"), msgGrid,
               origin.empty() ? std::string(kHeading) : std::string(kHeading) + " - Origin: " + origin,
               "Runsheet From Date " + DateText(from, "dd-MMM-yy") + " To Date : " + DateText(to, "dd-MMM-yy"));
}

} // namespace despatchly::reports
