/*
 * Lists the run sheet lines of a date range that have a branch, an area and a DRS number, in a
 * grid or on paper. narrowed() builds every query: the branch, area and DRS lists apply zero, one
 * and two of the screen's filters, and the report applies all three. show() and print() build the
 * same query from the fields as they stand at that moment, so printing does not rely on the grid.
 * Both handle rows one at a time in a callback as they are read.
 */
#include "reports/pod/frm_return_pod_rpt.h"

#include <array>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

// Lines whose return POD is recorded: branch, area and DRS number present.
constexpr const char* kRecorded = " FROM RunsheetDetails WHERE RunsheetDate >= ? AND RunsheetDate <= ? "
                                  "AND BranchCode IS NOT NULL";
// Kept apart from kRecorded because the lists need different tests: the branch list uses neither,
// the area list adds this one, and the DRS list and the report add both.
constexpr const char* kHasArea = " AND AreaName IS NOT NULL";
constexpr const char* kHasDrs = " AND DRSNo IS NOT NULL";
// DISTINCT works on all ten columns, so lines that differ only in DRSNo stay separate although
// that number is neither shown nor printed. The column order is tied to ReportColumn.
constexpr const char* kReportColumns =
    "SELECT DISTINCT RunsheetDate, RunsheetNo, Origin, ConsignmentNo, BranchCode, AreaName, StaffCode, "
    "ReturnPODDate, ReasonCode, DRSNo";
constexpr const char* kReportOrder = " ORDER BY RunsheetDate, RunsheetNo, Origin, ConsignmentNo";
// The positions of the report's columns the lines read.
enum ReportColumn { kRunsheetNo = 1, kOrigin, kConsignmentNo, kBranchCode, kAreaName, kStaffCode, kReturnPODDate,
                    // RunsheetDate is at position 0, so the names start at 1 and run on to 8 here.
                    // Inserting a column in the SELECT shifts them all.
                    kReasonCode };

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 98;
constexpr double kLineGap = 40;

// The grid order is not the SELECT order: the run sheet number is grid column 3 but field 1 of the
// record. show() must add its cells in this order.
constexpr std::array<GridColumn, 9> kColumns = {{{"S No", 700},
                                                 {"Origin", 900},
                                                 {"Con. No", 1900},
                                                 {"RunSheetNo", 1400},
                                                 {"Branch", 2000},
                                                 {"Dly.AreaName", 2000},
                                                 {"StaffName", 2000},
                                                 {"RPOD Date", 1100},
                                                 {"Reason", 1100}}};
// The serial and the run sheet number.
constexpr std::array<int, 2> kRightAligned = {0, 3};

} // namespace

frmReturnPODRpt::frmReturnPODRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmReturnPODRpt"),
      Label1(add<ui::Label>("Label1")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      Label2(add<ui::Label>("Label2")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblArea(add<ui::Label>("lblArea")),
      cboAreaName(add<ui::ComboBox>("cboAreaName")),
      lblDrsNo(add<ui::Label>("lblDrsNo")),
      cboRSNo(add<ui::ComboBox>("cboRSNo")),
      msgReturn(add<ui::FlexGrid>("msgReturn")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        cmdShow.setEnabled(true);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    // The callbacks follow the order of the fields: dates to branches, branch to areas, area to
    // DRS numbers, then Show. Each list is narrowed by the choices before it.
    WireRunsheetLists({dtpFromDate, dtpToDate, cboBranch, cboAreaName, cboRSNo, cmdExit}, [this] { branchList(); },
                      [this] { areaList(); }, [this] { drsList(); }, [this] { cmdShow.setFocus(); });
    WireGridKeys(msgReturn, cmdPrint, dtpFromDate);
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmReturnPODRpt::build() {
    setCaption("Return POD Report.");
    fixSizeCentred(14040, 8280);
    Label1.setCaption("Return POD Report");
    Label1.move(5160, 120, 3720, 360);
    // Puts the control 1320 to the right of its label. The from date's label at 120 gives a picker
    // from 1440 to 2880, just short of the next label at 2940.
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int width) {
        label.setCaption(caption);
        label.move(left, 660, 1320, 300);
        control.move(left + 1320, 600, width, 360);
    };
    place(lblFromDate, "RS From Date", dtpFromDate, 120, 1440);
    place(Label2, "RS To Date", dtpToDate, 2940, 1440);
    place(lblBranch, "Branch Code", cboBranch, 5760, 1800);
    // The second row is placed by hand, 480 below the first, because its labels differ in width.
    lblArea.setCaption("Area Name");
    lblArea.move(120, 1140, 1320, 300);
    cboAreaName.move(1440, 1080, 3000, 360);
    lblDrsNo.setCaption("R.S No");
    lblDrsNo.move(4680, 1140, 900, 300);
    cboRSNo.move(5580, 1080, 1800, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    msgReturn.move(120, 1620, 13800, 5640);
    PlaceButtons(4560, 7440, 1800, {&cmdShow, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboBranch, &cboAreaName, &cboRSNo, &cmdShow, &msgReturn, &cmdPrint,
                     &cmdExit});
    layoutGrid();
}

void frmReturnPODRpt::layoutGrid() {
    LayoutGrid(msgReturn, kColumns);
    // No fixed column: the serial column is a data column, right-aligned.
    msgReturn.setFixedCols(0);
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) msgReturn.setColAlignment(c, ui::CellAlign::LeftCenter);
    // Has to follow the loop above, which sets every column to the left.
    for (int c : kRightAligned) msgReturn.setColAlignment(c, ui::CellAlign::RightCenter);
}

// Takes SQL that already holds the two date placeholders and ends where a condition may follow.
// `filters` counts conditions from the front and must not exceed 3, the size of the array.
frmReturnPODRpt::Query frmReturnPODRpt::narrowed(std::string sql, int filters) const {
    Query query{std::move(sql), {dateOf(dtpFromDate), dateOf(dtpToDate)}};
    const std::array<std::pair<const char*, std::string>, 3> conditions = {{
        {" AND BranchCode = ?", Trim(cboBranch.text())},
        {" AND AreaName = ?", Trim(cboAreaName.text())},
        {" AND DRSNo = ?", Trim(cboRSNo.text())},
    }};
    for (int i = 0; i < filters; ++i) {
        const std::string& text = conditions[i].second;
        // A blank field is skipped without stopping the later ones. With two filters, a blank
        // branch and area "North", only the area condition is added and the parameters are from
        // date, to date and "North".
        if (text.empty()) continue;
        if (i < 2) {
            query.sql += conditions[i].first;
            query.params.push_back(text);
            continue;
        }
        // A DRS number is a whole number; any other text matches no line.
        const std::optional<std::int64_t> number = WholeNumber(text);
        if (!number) {
            // No parameter goes with this condition, so the number of values still equals the
            // number of placeholders.
            query.sql += " AND 1 = 0";
            continue;
        }
        query.sql += conditions[i].first;
        query.params.emplace_back(*number);
    }
    return query;
}

void frmReturnPODRpt::branchList() {
    // With no filters the branch already in the box does not cut the list down to itself. Nothing
    // is appended after the dates either, so ORDER BY can be part of the text passed in.
    const Query query =
        narrowed(std::string("SELECT DISTINCT BranchCode") + kRecorded + " ORDER BY BranchCode", 0);
    if (!fillChoices(cboBranch, gMainConnection->query(query.sql, query.params))) {
        app().msgBox("Record Not Found ........!", ui::MsgIcon::Exclamation, gCompanyName);
        dtpFromDate.setFocus();
        return;
    }
    cboBranch.setFocus();
}

void frmReturnPODRpt::areaList() {
    const Query query =
        narrowed(std::string("SELECT DISTINCT AreaName") + kRecorded + kHasArea, 1);
    // ORDER BY is added only now because narrowed() may have appended the branch condition, which
    // has to come before it.
    if (!fillChoices(cboAreaName, gMainConnection->query(query.sql + " ORDER BY AreaName", query.params))) {
        app().msgBox("Record Not Found.......!", ui::MsgIcon::Exclamation, gCompanyName);
        dtpFromDate.setFocus();
        return;
    }
    cboAreaName.setFocus();
}

void frmReturnPODRpt::drsList() {
    const Query query =
        narrowed(std::string("SELECT DISTINCT DRSNo") + kRecorded + kHasArea + kHasDrs, 2);
    // Narrowed by branch and area but not by the DRS number already entered. When nothing is found
    // the focus returns to the branch, not to the date as in the other two lists.
    if (!fillChoices(cboRSNo, gMainConnection->query(query.sql + " ORDER BY DRSNo", query.params))) {
        tellNoRows("Record Not Found", std::string{});
        cboBranch.setFocus();
        return;
    }
    cboRSNo.setFocus();
}

void frmReturnPODRpt::show() {
    layoutGrid();
    // The grid is made visible before the read because rows are added as they arrive; with no rows
    // it stays visible.
    msgReturn.setVisible(true);
    const Query query = narrowed(std::string(kReportColumns) + kRecorded + kHasArea + kHasDrs, 3);
    // Each row goes into the grid as it is read.
    GridRows grid(msgReturn);
    // Captured by reference in the callback, so it runs on across all rows, starting at 1.
    int serial = 1;
    const long long read = readShow(msgReturn, query.sql + kReportOrder, query.params, [&](const db::Row& row) {
        grid.add({std::to_string(serial++), row.field(kOrigin).asText(), row.field(kConsignmentNo).asText(),
                  row.field(kRunsheetNo).asText(), row.field(kBranchCode).asText(), row.field(kAreaName).asText(),
                  row.field(kStaffCode).asText(), DateText(row.field(kReturnPODDate), "dd-MMM-yy"),
                  row.field(kReasonCode).asText()});
    });
    if (read == 0) {
        tellNoRows("Records Not Found ", std::string{});
        dtpFromDate.setFocus();
        return;
    }
    msgReturn.setFocus();
}

void frmReturnPODRpt::print() {
    // The row callback captures this query by reference, so it must outlive the
    // PrintReportAsRead() call.
    const Query query = narrowed(std::string(kReportColumns) + kRecorded + kHasArea + kHasDrs, 3);
    PrintReportAsRead(
        kPaperForm, kPageLines, printing::Rule(kRuleLength),
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [&](TextPrint& out, printing::ReportPages& pages) { return printLines(out, pages, query); });
}

bool frmReturnPODRpt::printLines(TextPrint& out, printing::ReportPages& pages, const Query& query) {
    std::int32_t docs = 0;
    gMainConnection->queryRows(query.sql + kReportOrder, query.params, [&](const db::Row& row) {
        // docs is both the line count and the first-row mark. Starting the pages only when a row
        // arrives means an empty result starts none.
        if (docs == 0) pages.start();
        // Prints docs + 1 and raises docs afterwards, so the first line is numbered 1 and docs
        // ends as the number of lines, which the footer receives. Three lines print as 1, 2, 3 and
        // leave docs at 3.
        out.print({NumberField(docs + 1, 3), gSpaces1, LeftField(row.field(kOrigin).textView(), 7), gSpaces1,
                   NumberField(row.field(kConsignmentNo).asText(), 14), gSpaces1,
                   NumberField(row.field(kRunsheetNo).asText(), 14), gSpaces1,
                   LeftField(row.field(kBranchCode).textView(), 10), gSpaces1,
                   LeftField(row.field(kAreaName).textView(), 20), gSpaces1,
                   LeftField(row.field(kStaffCode).textView(), 5), gSpaces1,
                   LeftField(DateText(row.field(kReturnPODDate), "dd-MM-yy"), 9), gSpaces1,
                   LeftField(row.field(kReasonCode).textView(), 10)});
        out.gap(kLineGap);
        ++docs;
        pages.afterLine();
    });
    // Whether there were rows is known only after the read has finished, so the message comes
    // here, and neither the footer nor endDoc() is reached.
    if (docs == 0) {
        tellNoRows("There is no record", std::string{});
        return false;
    }
    PrintFooter(out, printing::Rule(kRuleLength), docs);
    out.endDoc();
    return true;
}

// Both dates come from the pickers, as they do in narrowed(), so the heading names the range that
// was queried.
void frmReturnPODRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PrintPageTop(out, intPageNo, PageTop{});
    out.print();
    out.print({"Return POD Report From : ", ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yy"), " To : ",
               ui::formatDateTime(dtpToDate.value(), "dd-MMM-yy")});
    // Switched on after the title, so the rule and the column headings are set in the condensed
    // font and the title is not.
    out.useCondensedFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"SNo", gSpaces1, "Origin", gSpaces2, "Con. No", printing::Blanks(8), "RS. No", printing::Blanks(9),
               "Branch", gSpaces5, "Area Name", printing::Blanks(12), "SCode", gSpaces1, "RPOD Date", gSpaces1,
               "Reason"});
    out.print({rule});
}

} // namespace despatchly::reports
