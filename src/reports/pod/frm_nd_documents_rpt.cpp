#include "reports/pod/frm_nd_documents_rpt.h"

#include <array>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::RightField;
using printing::TextPrint;

namespace {

// Lines of the date range closed with a non-delivery reason whose return
// POD names a branch.
constexpr const char* kNotDelivered =
    " FROM RunsheetDetails r WHERE RTRIM(r.ReasonCode) NOT IN ('DE', 'DEL') AND RTRIM(r.ReasonCode) <> '' "
    "AND r.RunsheetDate >= ? AND r.RunsheetDate <= ? AND r.BranchCode IS NOT NULL";
constexpr const char* kOutsideExceptions =
    " AND NOT EXISTS (SELECT 1 FROM RUN_LED_EXCEPTION_AREA e WHERE e.AreaCode = r.AreaCode)";
constexpr const char* kHasArea = " AND r.AreaName IS NOT NULL";
constexpr const char* kHasDrs = " AND r.DRSNo IS NOT NULL";
// A consignment (origin and number) delivered ('DE') on a line of the range.
constexpr const char* kNotDeliveredInRange =
    " AND NOT EXISTS (SELECT 1 FROM RunsheetDetails d WHERE d.Origin = r.Origin "
    "AND d.ConsignmentNo = r.ConsignmentNo AND RTRIM(d.ReasonCode) = 'DE' "
    "AND d.RunsheetDate >= ? AND d.RunsheetDate <= ?)";
constexpr const char* kReportColumns =
    "SELECT DISTINCT r.RunsheetDate, r.RunsheetNo, r.Origin, r.ConsignmentNo, r.BranchCode, r.AreaName, "
    "r.ReasonCode, r.LoadDetails, r.Mobile_No, r.DRSNo";
constexpr const char* kReportOrder = " ORDER BY r.AreaName, r.RunsheetDate, r.RunsheetNo, r.Origin, r.ConsignmentNo";

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 40;
constexpr int kOtherErrorBlanks = 5;
constexpr const char* kTitle = "Runsheet Non Delivery Documents Report";
constexpr const char* kExcelStem = "RS_Non_Delvy_Rpt_";

constexpr std::array<GridColumn, 10> kColumns = {{{"S No", 700},
                                                  {"RS Date", 900},
                                                  {"Origin", 900},
                                                  {"Con. No", 1700},
                                                  {"RunSheetNo", 1400},
                                                  {"Branch", 2000},
                                                  {"Dly.AreaName", 2500},
                                                  {"Reason", 1100},
                                                  {"Load", 600},
                                                  {"Mobile No", 1400}}};
constexpr std::array<int, 3> kRightAligned = {0, 4, 8};
// Columns 0 to 8 are aligned; the mobile number keeps the grid's default.
constexpr int kAlignedColumns = 9;

} // namespace

frmNDDocumentsRpt::frmNDDocumentsRpt(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : PodListScreen(app, printers, std::move(programFolder), "frmNDDocumentsRpt"),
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
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      msgReturn(add<ui::FlexGrid>("msgReturn")),
      proBar(add<ui::ProgressBar>("proBar")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        loadBackground();
        cmdShow.setEnabled(true);
        cmdPrint.setEnabled(false);
        LoadProgress(proBar);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    WireRunsheetLists({dtpFromDate, dtpToDate, cboBranch, cboAreaName, cboRSNo, cmdExit}, [this] { branchList(); },
                      [this] { areaList(); }, [this] { drsList(); }, [this] { guarded([this] { originList(); }); });
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] { cmdShow.setFocus(); }},
                          {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    WireGridKeys(msgReturn, cmdPrint, dtpFromDate);
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNDDocumentsRpt::build() {
    setCaption("Non-Delivery Documents Report");
    fixSizeCentred(14040, 8760);
    Label1.setCaption("Non Delivery Documents Report");
    Label1.move(4800, 120, 4440, 360);
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int top,
                          int width) {
        label.setCaption(caption);
        label.move(left, top + 60, 1320, 300);
        control.move(left + 1320, top, width, 360);
    };
    // Two rows of three boxes, their labels in columns.
    place(lblFromDate, "RS From Date", dtpFromDate, 120, 600, 1440);
    place(Label2, "RS To Date", dtpToDate, 4680, 600, 1440);
    place(lblBranch, "Branch Code", cboBranch, 9240, 600, 2400);
    place(lblArea, "Area Name", cboAreaName, 120, 1080, 3000);
    place(lblDrsNo, "R.S No", cboRSNo, 4680, 1080, 1800);
    place(lblOrigin, "Origin", cboOrigin, 9240, 1080, 1440);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    msgReturn.move(120, 1620, 13800, 5640);
    proBar.move(120, 7320, 13800, 240);
    PlaceButtons(3720, 7800, 1680, {&cmdShow, &cmdPrint, &cmdExcel, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboBranch, &cboAreaName, &cboRSNo, &cboOrigin, &cmdShow, &msgReturn,
                     &cmdPrint, &cmdExcel, &cmdExit});
    layoutGrid();
}

void frmNDDocumentsRpt::layoutGrid() {
    LayoutGrid(msgReturn, kColumns);
    msgReturn.setFixedCols(0);
    for (int c = 0; c < kAlignedColumns; ++c) msgReturn.setColAlignment(c, ui::CellAlign::LeftCenter);
    for (int c : kRightAligned) msgReturn.setColAlignment(c, ui::CellAlign::RightCenter);
}

frmNDDocumentsRpt::Query frmNDDocumentsRpt::narrowed(std::string sql, int filters) const {
    Query query{std::move(sql), {dateOf(dtpFromDate), dateOf(dtpToDate)}};
    const auto apply = [&](Filter filter, const char* condition, const ui::ComboBox& list) {
        if (!(filters & filter)) return;
        const std::string text = Trim(list.text());
        if (text.empty()) return;
        if (filter != Drs) {
            query.sql += condition;
            query.params.push_back(text);
            return;
        }
        // A DRS number is a whole number; any other text matches no line.
        if (const std::optional<std::int64_t> number = WholeNumber(text)) {
            query.sql += condition;
            query.params.emplace_back(*number);
        } else {
            query.sql += " AND 1 = 0";
        }
    };
    apply(Branch, " AND r.BranchCode = ?", cboBranch);
    apply(Area, " AND r.AreaName = ?", cboAreaName);
    apply(Drs, " AND r.DRSNo = ?", cboRSNo);
    apply(Origin, " AND r.Origin = ?", cboOrigin);
    return query;
}

frmNDDocumentsRpt::Query frmNDDocumentsRpt::report() const {
    Query query = narrowed(std::string(kReportColumns) + kNotDelivered + kOutsideExceptions + kHasArea + kHasDrs +
                               kNotDeliveredInRange,
                           Branch | Area | Drs | Origin);
    // The delivered test's range follows the first two parameters.
    query.params.insert(query.params.begin() + 2, {dateOf(dtpFromDate), dateOf(dtpToDate)});
    query.sql += kReportOrder;
    return query;
}

bool frmNDDocumentsRpt::fill(ui::ComboBox& list, const Query& query) {
    db::Recordset rows = gMainConnection->query(query.sql, query.params);
    if (rows.eof()) return false;
    fillChoices(list, std::move(rows));
    list.setFocus();
    return true;
}

void frmNDDocumentsRpt::branchList() {
    Query query = narrowed(std::string("SELECT DISTINCT r.BranchCode") + kNotDelivered, 0);
    query.sql += " ORDER BY r.BranchCode";
    if (fill(cboBranch, query)) return;
    app().msgBox("Record Not Found ........!", ui::MsgIcon::Exclamation, gCompanyName);
    dtpFromDate.setFocus();
}

void frmNDDocumentsRpt::areaList() {
    Query query =
        narrowed(std::string("SELECT DISTINCT r.AreaName") + kNotDelivered + kOutsideExceptions + kHasArea, Branch);
    query.sql += " ORDER BY r.AreaName";
    if (fill(cboAreaName, query)) return;
    app().msgBox("Record Not Found.......!", ui::MsgIcon::Exclamation, gCompanyName);
    dtpFromDate.setFocus();
}

void frmNDDocumentsRpt::drsList() {
    Query query = narrowed(std::string("SELECT DISTINCT r.DRSNo") + kNotDelivered + kOutsideExceptions + kHasArea +
                               kHasDrs,
                           Branch | Area);
    query.sql += " ORDER BY r.DRSNo";
    if (fill(cboRSNo, query)) return;
    tellNoRows("Record Not Found", std::string{});
    cboBranch.setFocus();
}

void frmNDDocumentsRpt::originList() {
    Query query = narrowed(std::string("SELECT DISTINCT r.Origin") + kNotDelivered + kOutsideExceptions + kHasArea +
                               kHasDrs,
                           Branch | Area | Origin);
    query.sql += " ORDER BY r.Origin";
    if (fill(cboOrigin, query)) return;
    tellNoRows("Record not Found", std::string{});
    dtpFromDate.setFocus();
}

void frmNDDocumentsRpt::show() {
    layoutGrid();
    msgReturn.setVisible(true);
    keepShown({dateOf(dtpFromDate), dateOf(dtpToDate)});
    const Query query = report();
    ShowRows(
        msgReturn, proBar, gMainConnection->query(query.sql, query.params), dtpFromDate,
        [](GridRows& grid, const db::Recordset& row) {
            grid.add({std::to_string(grid.row()), DateText(row["RunsheetDate"], "dd-MM-yy"), row["Origin"].asText(),
                      row["ConsignmentNo"].asText(), row["RunsheetNo"].asText(), row["BranchCode"].asText(),
                      row["AreaName"].asText(), row["ReasonCode"].asText(), row["LoadDetails"].asText(),
                      row["Mobile_No"].asText()});
        },
        [](GridRows& grid, std::int64_t count) { grid.set({"", "", "No.of Docs", std::to_string(count)}); });
}

void frmNDDocumentsRpt::print() {
    PrintRows(
        {kPaperForm, kPageLines, kRuleLength, kLineGap, kOtherErrorBlanks},
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [this] {
            const Query query = report();
            return gMainConnection->query(query.sql, query.params);
        },
        [](TextPrint& out, const db::Recordset& row, std::int32_t serial) {
            out.useCondensedFont();
            out.print({NumberField(serial, 3), gSpaces1, LeftField(row["Origin"].asText(), 6), gSpaces1,
                       RightNumber(row["ConsignmentNo"].asText(), 12), gSpaces1,
                       RightNumber(row["RunsheetNo"].asText(), 8), gSpaces1, LeftField(row["BranchCode"].asText(), 6),
                       gSpaces1, LeftField(row["AreaName"].asText(), 20), gSpaces1,
                       LeftField(row["ReasonCode"].asText(), 6), gSpaces1, RightField(row["LoadDetails"].asText(), 1),
                       gSpaces1, LeftField(row["Mobile_No"].asText(), 10)});
        });
}

void frmNDDocumentsRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PrintPageTop(out, intPageNo, PageTop{});
    out.print();
    out.print({kTitle, " From : ", ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yy"), " To : ",
               ui::formatDateTime(dtpToDate.value(), "dd-MMM-yy")});
    out.useCondensedFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"SNo", gSpaces1, "Origin", gSpaces1, "Con. No", printing::Blanks(6), "RS. No", printing::Blanks(3),
               "Branch", gSpaces1, "Dely.Area Name", printing::Blanks(7), "Reason", gSpaces1, "L", gSpaces1,
               "Mobile"});
    out.print({rule});
}

void frmNDDocumentsRpt::exportGrid() {
    // Named and headed by the dates of the Show that filled the grid.
    const db::DateTime from = shown().empty() ? dateOf(dtpFromDate) : shown()[0].asDateTime();
    const db::DateTime to = shown().empty() ? dateOf(dtpToDate) : shown()[1].asDateTime();
    ReportScreen::exportGrid(std::string(kExcelStem) + DateText(from, "ddMMMyyyy") + "_" + DateText(to, "ddMMMyyyy"),
                             msgReturn, kTitle,
                             "From Date " + DateText(from, "dd-MMM-yyyy") + " - To Date:" + DateText(to, "dd-MMM-yyyy"));
}

} // namespace despatchly::reports
