/*
 * Runs a database routine for a range of dates, a branch and a reason, then reads its results back
 * from a temporary table into the grid; printing takes its lines from the grid's cells and not
 * from the database. The global gNDReportKind decides which table is read and which layout and
 * page header are used, so it has to stay the same from Show to Print. shownRows_ holds the number
 * of data rows in the grid: FormatReportGrid() zeroes it, the loading sets it, and print() works
 * from it.
 */
#include "reports/nondelivery/frm_non_del_report.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/count_report_page.h"
#include "reports/nondelivery/nd_print_conventions.h"

namespace despatchly::reports {

using common::gCompanyName;
using common::gMainConnection;
using common::gNDReportKind;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNonDelReport";
constexpr const char* kRoutine = "NonDelivery";
constexpr const char* kReasonwise = "Reasonwise";
constexpr const char* kBranchwise = "Branchwise";
constexpr const char* kBranchCodes = "SELECT DISTINCT BranchCode FROM BranchMaster ORDER BY BranchCode";
constexpr const char* kReasonNames = "SELECT DISTINCT ReasonName FROM Run_ReasonMaster ORDER BY ReasonName";
// Several codes may share a name; the order and the limit make the choice a fixed one. If a name
// stands under codes 04 and 11, it gives 04.
constexpr const char* kCodeOfName =
    "SELECT ReasonCode FROM Run_ReasonMaster WHERE ReasonName = ? ORDER BY ReasonCode LIMIT 1";
// The run key limits the result to the rows of this client's run. loadSummary() reads the fields
// by position, so their order here has to be that of grid columns 1 to 5.
constexpr const char* kSummary = "SELECT Code, Name, Locals, Others, NonDelivery FROM NonDelivery_temp "
                                 "WHERE RunKey = CLIENT_RUN() ORDER BY Code";
// The serial is computed in the query because these rows go to the grid as they come, column for
// column. The cast sorts consignments as numbers, 9 before 10, where text would put 10 first. The
// outer ORDER BY is needed too, since numbering the rows does not by itself fix the order in which
// they are returned. An unknown reason code keeps its row, with an empty reason.
constexpr const char* kConsignments =
    "SELECT ROW_NUMBER() OVER (ORDER BY t.Code, t.Orgin, CAST(t.Consignment AS BIGINT)) AS SNo, t.Code, t.Name, "
    "t.Orgin, t.Consignment, TRIM(COALESCE(r.ReasonName, '')) AS Reason FROM NonDeliveryCosignment_temp t "
    "LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = t.Reason WHERE t.RunKey = CLIENT_RUN() ORDER BY SNo";
constexpr int kLinesPerPage = 45;

constexpr ui::Color kLocalsBack = gfx::rgb(255, 255, 192);
constexpr ui::Color kOthersBack = gfx::rgb(255, 192, 192);
constexpr ui::Color kTotalBack = gfx::rgb(192, 192, 255);

// A layout of the grid and its printed line: each column's caption, width
// and printed field.
struct Layout {
    std::array<GridColumn, 6> columns;
    // Runs parallel to `columns`: the same index means the same column. Entry 0 is the width of
    // the serial, the others those of the cell texts.
    std::array<int, 6> fields;
    // Extra space left after each printed line.
    double gap;
};
// The third caption is blank on purpose: FormatReportGrid() puts in the reason or branch wording.
// Printed, the fields take 3 + 10 + 33 + 7 + 7 + 7 = 67 columns and the five spaces between them
// bring the line to 72, within the rule of 80.
const Layout kSummaryLayout = {
    {{{"S.No", 600}, {"Code", 1300}, {"", 3500}, {"Local", 1000}, {"Others", 1000}, {"Total", 1000}}},
    {3, 10, 33, 7, 7, 7},
    60};
const Layout kConsignmentLayout = {
    {{{"S.No", 600}, {"Code", 700}, {"Branch Desc", 2000}, {"Orgin", 1500}, {"Consignment", 1500}, {"Reason", 2500}}},
    {3, 8, 30, 10, 14, 14},
    50};

std::string rule() { return printing::Rule(80); }

// Year, month and day in this order, with leading zeros, make the text independent of the regional
// date setting.
std::string yyyyMMdd(const ui::DatePicker& picker) { return ui::formatDateTime(picker.value(), "yyyy-MM-dd"); }

// The printer's answers: not connected (error 482) under the company name,
// and every other error's description, which the print otherwise left
// untold.
printing::TextPrintErrors printErrors(const ui::Application& app) {
    printing::TextPrintErrors errors = ConventionErrors(app, NDPrintoutOf(kForm, "Print").convention);
    errors.otherShown = printing::TextPrintErrors::Shown::Description;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    return errors;
}

} // namespace

frmNonDelReport::frmNonDelReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblTitle(add<ui::Label>("lblTitle")),
      fraReport(add<ui::Frame>("fraReport")),
      lblFrom(add<ui::Label>("lblFrom")),
      DTPFrom(add<ui::DatePicker>("DTPFrom")),
      lblTo(add<ui::Label>("lblTo")),
      DTPTo(add<ui::DatePicker>("DTPTo")),
      lblBCode(add<ui::Label>("lblBCode")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      lblReason(add<ui::Label>("lblReason")),
      cboReason(add<ui::ComboBox>("cboReason")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      msgArea(add<ui::FlexGrid>("msgArea")) {
    build();
    rowCommands({&cmdPrint});
    onLoad = [this] {
        setToday({&DTPFrom, &DTPTo});
        // The kind is read at load for the title, so it has to be set before the form is loaded.
        lblTitle.setCaption("Non Delivery Report - " + gNDReportKind);
        // Both lists are filled under one guard, so an error in the branch query also skips the
        // reasons.
        guarded([this] {
            FillBranchCodes();
            FillReasonNames();
        });
    };
    onActivate = [this] { focusFirst({&DTPFrom}); };
    OnKeyDown(DTPFrom, {{ui::key::Return, [this] { DTPTo.setFocus(); }}, {ui::key::Escape, [] {}}});
    OnKeyDown(DTPTo,
              {{ui::key::Return, [this] { cboBCode.setFocus(); }}, {ui::key::Escape, [this] { DTPFrom.setFocus(); }}});
    OnKeyDown(cboBCode, {{ui::key::Return, [this] { cboReason.setFocus(); }},
                         {ui::key::Escape, [this] { DTPTo.setFocus(); }}});
    // Enter on the reason, chosen or blank, is the step that enables Show, which build() leaves
    // disabled.
    OnKeyDown(cboReason, {{ui::key::Return,
                           [this] {
                               cmdShow.setEnabled(true);
                               focusFirst({&cmdShow});
                           }},
                          {ui::key::Escape, [this] { focusFirst({&cboBCode}); }}});
    // The grid is laid out first, which also sets shownRows_ to 0. If the loading then fails, the
    // handler stops with that 0 in place, and a Print still enabled from an earlier Show reports
    // that there are no records instead of printing a half-filled grid.
    cmdShow.onClick = [this] {
        FormatReportGrid();
        if (!guarded([this] { LoadReportGrid(); })) return;
        msgArea.setFocus();
        cmdPrint.setEnabled(true);
    };
    cmdPrint.onClick = [this] { print(); };
    cmdReturn.onClick = [this] { unload(); };
}

void frmNonDelReport::build() {
    setCaption("Non Delivery Report");
    move(0, 0, 10200, 8400);
    lblTitle.setCaption("Non Delivery");
    lblTitle.setFontBold(true);
    lblTitle.move(2400, 120, 5400, 375);
    fraReport.move(240, 600, 9720, 7500);
    // The controls are put into the frame before they are placed: the positions that follow are
    // meant within its 9720 by 7500 area, not on the form.
    for (ui::Control* child : std::initializer_list<ui::Control*>{&lblFrom, &DTPFrom, &lblTo, &DTPTo, &lblBCode,
                                                                   &cboBCode, &lblReason, &cboReason, &msgArea,
                                                                   &cmdShow, &cmdPrint, &cmdReturn})
        child->setContainer(&fraReport);
    lblFrom.setCaption("From");
    lblFrom.move(240, 300, 600, 300);
    DTPFrom.move(840, 240, 1800, 345);
    lblTo.setCaption("To");
    lblTo.move(2880, 300, 400, 300);
    DTPTo.move(3300, 240, 1800, 345);
    ShowDayMonthYear({&DTPFrom, &DTPTo});
    lblBCode.setCaption(" Branch Code");
    lblBCode.move(240, 780, 1200, 300);
    cboBCode.move(1440, 720, 1500, 345);
    cboBCode.setStyle(ui::ComboStyle::DropDownList);
    lblReason.setCaption("Reason");
    lblReason.move(3240, 780, 800, 300);
    cboReason.move(4080, 720, 3000, 345);
    cboReason.setStyle(ui::ComboStyle::DropDownList);
    msgArea.move(240, 1260, 9240, 5280);
    const std::pair<ui::CommandButton*, const char*> buttons[] = {
        {&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdReturn, "E&xit"}};
    int left = 2400;
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 6780, 1215, 450);
        left += 1500;
    }
    ui::SetTabOrder({&DTPFrom, &DTPTo, &cboBCode, &cboReason, &cmdShow, &msgArea, &cmdPrint, &cmdReturn});
    // Both start disabled. Enter on the reason releases Show, and a Show that succeeds releases
    // Print.
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
}

// Two kinds share the summary table and layout. Any other text, even one that differs only in
// upper or lower case, is taken as the consignment list.
bool frmNonDelReport::summaryKind() const { return gNDReportKind == kReasonwise || gNDReportKind == kBranchwise; }

void frmNonDelReport::FillBranchCodes() { fillDistinct(cboBCode, common::gAdminConnection->query(kBranchCodes)); }

void frmNonDelReport::FillReasonNames() { fillDistinct(cboReason, gMainConnection->query(kReasonNames)); }

// A name that is not in the master gives an empty code, the same value LoadReportGrid() sends when
// no reason is chosen.
std::string frmNonDelReport::ReasonCodeOfName(const std::string& name) {
    db::Recordset rows = gMainConnection->query(kCodeOfName, {common::Trim(name)});
    return rows.eof() ? std::string() : common::Trim(rows.field(std::size_t{0}).asText());
}

// Prepares an empty grid for the present kind and has to run before LoadReportGrid().
void frmNonDelReport::FormatReportGrid() {
    const Layout& layout = summaryKind() ? kSummaryLayout : kConsignmentLayout;
    // A copy, because the third caption depends on the kind and the shared layout is constant.
    std::array<GridColumn, 6> columns = layout.columns;
    if (summaryKind()) columns[2].caption = gNDReportKind == kReasonwise ? "Reason Desc" : "Branch Desc";
    msgArea.setVisible(true);
    LayoutGrid(msgArea, columns);
    // Without a fixed column the serial can be selected like the other cells.
    msgArea.setFixedCols(0);
    msgArea.setColAlignment(0, ui::CellAlign::RightCenter);
    for (int col = 1; col < 6; ++col) msgArea.setColAlignment(col, ui::CellAlign::LeftCenter);
    shownRows_ = 0;
}

// The combo shows reason names but the routine takes a code, so a chosen name is looked up first.
// The routine has to be executed before either loader runs, because they only read the rows found
// under this run's key.
void frmNonDelReport::LoadReportGrid() {
    const std::string reason = common::Trim(cboReason.text());
    db::Command routine(*gMainConnection, kRoutine);
    routine.addInput("Kind", db::Value::Kind::Text, gNDReportKind)
        .addInput("FromDate", db::Value::Kind::Text, yyyyMMdd(DTPFrom))
        .addInput("ToDate", db::Value::Kind::Text, yyyyMMdd(DTPTo))
        .addInput("BranchCode", db::Value::Kind::Text, common::Trim(cboBCode.text()))
        .addInput("ReasonCode", db::Value::Kind::Text, reason.empty() ? std::string() : ReasonCodeOfName(reason))
        .addInput("Spare", db::Value::Kind::Text, std::string());
    routine.execute();
    if (summaryKind())
        loadSummary();
    else
        loadConsignments();
}

// Fills the grid row by row and sums the three number columns on the way. With three rows read,
// the data is in rows 1 to 3, row 4 stays blank as a divider and the totals go to row 5, which
// makes six rows with the captions.
void frmNonDelReport::loadSummary() {
    std::array<std::int64_t, 3> totals{};
    int row = 1;
    for (db::Recordset rows = gMainConnection->query(kSummary); !rows.eof(); rows.moveNext(), ++row) {
        msgArea.setRows(row + 1);
        msgArea.setTextMatrix(row, 0, std::to_string(row));
        for (int col = 1; col <= 5; ++col) {
            // The serial in column 0 is not part of the query, so column 1 takes field 0 and so
            // on.
            const db::Value& value = rows.field(static_cast<std::size_t>(col - 1));
            msgArea.setTextMatrix(row, col, value.isNull() ? std::string() : value.asText());
            // Columns 3 to 5 go to totals 0 to 2. A null is shown as a blank and adds nothing.
            if (col >= 3) totals[static_cast<std::size_t>(col - 3)] += value.isNull() ? 0 : value.asInteger();
        }
        msgArea.setRows(row + 2);
    }
    // `row` has already moved one past the last data row. With no data it is still 1, so the count
    // is 0 and no totals row is made.
    shownRows_ = row - 1;
    if (shownRows_ == 0) return;
    const int totalsRow = row + 1;
    msgArea.setRows(totalsRow + 1);
    const std::array<ui::Color, 3> backs = {kLocalsBack, kOthersBack, kTotalBack};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const int col = 3 + static_cast<int>(i);
        msgArea.setTextMatrix(totalsRow, col, std::to_string(totals[i]));
        // The colour is applied to the current cell, so each total has to be made current first.
        // The two lines after the loop bring the current cell back to the first data row.
        msgArea.setRow(totalsRow);
        msgArea.setCol(col);
        msgArea.setCellBackColor(backs[i]);
    }
    msgArea.setRow(1);
    msgArea.setCol(0);
}

void frmNonDelReport::loadConsignments() {
    shownRows_ = static_cast<int>(readShow(msgArea, kConsignments, {}));
    // One row for the captions and one blank row at the end: three consignments make five rows. An
    // empty result still leaves two, so making row 1 current below is valid.
    msgArea.setRows(shownRows_ + 2);
    // The first row current, as the row-by-row fill of the summaries
    // leaves it, not the whole list selected.
    msgArea.setRow(1);
    msgArea.setCol(0);
}

// Print is disabled at once and nothing in this method enables it again, so a second copy needs
// another Show. The completion message appears only when runPrint() reports success; otherwise the
// method ends without one.
void frmNonDelReport::print() {
    cmdPrint.setEnabled(false);
    if (shownRows_ == 0) {
        app().msgBox("Records Not Found", ui::MsgIcon::Information, gCompanyName);
        focusFirst({&DTPFrom});
        return;
    }
    const bool printed = runPrint(NDPrintoutOf(kForm, "Print").paperForm, printErrors(app()), {false, "DTPFrom"},
                                  [this](TextPrint& out) { return printGrid(out); });
    if (!printed) return;
    app().msgBox("Print completed", ui::MsgIcon::Information, common::gAppTitle);
    focusFirst({&DTPFrom});
}

// The common header of the three kinds, which differ only in their captions. Bold is for the title
// alone: it is switched off and the normal font restored before the rule and the captions, which
// are laid out by character columns like the lines below them.
void frmNonDelReport::printHeader(TextPrint& out, int pageNo, std::initializer_list<printing::TextItem> captions) {
    PrintCountReportPageTop(out, pageNo);
    out.setBold(true);
    out.print({Blanks(10), "Non Delivery Report"});
    out.setBold(false);
    out.useNormalFont();
    out.print();
    out.print({rule()});
    out.print(captions);
    out.print({rule()});
    out.print();
}

void frmNonDelReport::PrintHeader_Branchwise(TextPrint& out, int intPageNo) {
    printHeader(out, intPageNo,
                {"S.No", Blanks(1), "Branch", Blanks(5), "Branch Name", Blanks(20), "Local", Blanks(3), "Others",
                 Blanks(2), "Total"});
}

void frmNonDelReport::PrintHeader_Reasonwise(TextPrint& out, int intPageNo) {
    printHeader(out, intPageNo,
                {"S.No", Blanks(1), "Reason", Blanks(5), "Reason Desc", Blanks(20), "Local", Blanks(3), "Others",
                 Blanks(2), "Total"});
}

void frmNonDelReport::PrintHeader_ConsignmentNo(TextPrint& out, int intPageNo) {
    printHeader(out, intPageNo,
                {"S.No", Blanks(1), "Branch", Blanks(3), "Branch Name", Blanks(17), "Orgin", Blanks(6),
                 "ConsignmentNo", Blanks(10), "Reason"});
}

// Prints what the grid shows, so controls changed since the last Show have no effect on the lines.
// The kind, though, is read again here for the widths and the header.
bool frmNonDelReport::printGrid(TextPrint& out) {
    const Layout& layout = summaryKind() ? kSummaryLayout : kConsignmentLayout;
    // Chosen anew for each page; a kind that is neither of the two summaries gets the consignment
    // captions, in line with summaryKind().
    const auto header = [&](int pageNo) {
        if (gNDReportKind == kReasonwise)
            PrintHeader_Reasonwise(out, pageNo);
        else if (gNDReportKind == kBranchwise)
            PrintHeader_Branchwise(out, pageNo);
        else
            PrintHeader_ConsignmentNo(out, pageNo);
    };
    // The callbacks refer to `out` and to the lambda above, so both must outlive the page object,
    // as they do within this method.
    printing::ReportPages pages(out, kLinesPerPage, printing::PageBreakRule::BeforeNextLine,
                                {header, [&] { out.print({rule()}); }, {}});
    pages.start();
    std::string line;
    // Starts below the caption row and ends at shownRows_, so the blank row and the totals row of
    // a summary are left off the paper.
    for (int row = 1; row <= shownRows_; ++row) {
        pages.beforeLine();
        // The serial is made from the row number and not read from its cell; columns 1 to 5
        // follow, each after one space, in the widths of the layout.
        line = NumberField(row, layout.fields[0]);
        for (int col = 1; col < 6; ++col)
            line += " " + LeftField(msgArea.textMatrix(row, col), layout.fields[static_cast<std::size_t>(col)]);
        out.print({line});
        out.gap(layout.gap);
        pages.afterLine();
    }
    out.print({rule()});
    out.print({"Total No.Docs : ", printing::SignedText(shownRows_)});
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
