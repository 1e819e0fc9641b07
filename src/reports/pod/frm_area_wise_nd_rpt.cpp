#include "reports/pod/frm_area_wise_nd_rpt.h"

#include <array>

#include "common/list_lookups.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "reports/pod/branch_delivery_lines.h"
#include "reports/pod/frm_branch_wise_nd_rpt.h"
#include "reports/pod/pod_list_screen.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ?";
// The branch's run sheets of the date and their delivery areas.
constexpr const char* kAreas = "SELECT m.BranchCode, m.AreaCode FROM RunsheetMaster m "
                               "WHERE m.RunsheetDate = ? AND m.BranchCode = ?";
constexpr const char* kAreasGrouped = " GROUP BY m.BranchCode, m.AreaCode ORDER BY m.BranchCode, m.AreaCode";
constexpr const char* kSheetOutsideExceptions =
    " AND NOT EXISTS (SELECT 1 FROM RUN_LED_EXCEPTION_AREA e WHERE e.AreaCode = m.AreaCode)";
constexpr const char* kLineOutsideExceptions =
    " AND NOT EXISTS (SELECT 1 FROM RUN_LED_EXCEPTION_AREA e WHERE e.AreaCode = d.AreaCode)";

// The latest return-POD scan of the area's lines on the branch's run sheets.
constexpr const char* kLastScan =
    "SELECT MAX(d.PODScanTime) FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
    "AND m.RunsheetDate = d.RunsheetDate WHERE d.RunsheetDate = ? AND d.AreaCode = ? AND m.BranchCode = ?";
// The area's lines of the date, of whatever branch or run sheet.
constexpr const char* kLoad = "SELECT COUNT(ConsignmentNo) FROM RunsheetDetails WHERE RunsheetDate = ? AND AreaCode = ?";

// The lines of the date on the branch's run sheets of the date.
constexpr const char* kBranchLines =
    " FROM RunsheetDetails d WHERE d.RunsheetDate = ? AND d.RunsheetNo IN "
    "(SELECT m.RunsheetNo FROM RunsheetMaster m WHERE m.RunsheetDate = ? AND m.BranchCode = ?)";
// A consignment is its origin followed by its number.
constexpr const char* kCountConsignments = "SELECT COUNT(DISTINCT d.Origin || CAST(d.ConsignmentNo AS VARCHAR(15)))";
constexpr const char* kMisroute =
    " AND d.AreaCode IN (SELECT a.AreaCode FROM Run_AreaMaster a WHERE a.AreaName = 'MISROUTE')";
constexpr const char* kDelivered = " AND d.ReasonCode = 'DE'";
// Not delivered, and not delivered on another line of the branch's day
// either.
constexpr const char* kNotDelivered =
    " AND d.ReasonCode <> 'DE' AND NOT EXISTS (SELECT 1 FROM RunsheetDetails x WHERE x.RunsheetDate = ? "
    "AND x.RunsheetNo IN (SELECT m.RunsheetNo FROM RunsheetMaster m WHERE m.RunsheetDate = ? AND m.BranchCode = ?) "
    "AND x.ReasonCode = 'DE' AND x.Origin = d.Origin AND x.ConsignmentNo = d.ConsignmentNo)";
// The same per reason of the reason master, the delivered lines taken
// among those whose reason the master holds.
constexpr const char* kReasons =
    "SELECT d.ReasonCode, r.ReasonName, COUNT(DISTINCT d.Origin || CAST(d.ConsignmentNo AS VARCHAR(15))) AS Docs "
    "FROM RunsheetDetails d JOIN Run_ReasonMaster r ON r.ReasonCode = d.ReasonCode WHERE d.RunsheetDate = ? "
    "AND d.RunsheetNo IN (SELECT m.RunsheetNo FROM RunsheetMaster m WHERE m.RunsheetDate = ? AND m.BranchCode = ?) "
    "AND d.ReasonCode <> 'DE' AND NOT EXISTS (SELECT 1 FROM RunsheetDetails x JOIN Run_ReasonMaster xr "
    "ON xr.ReasonCode = x.ReasonCode WHERE x.RunsheetDate = ? AND x.RunsheetNo IN "
    "(SELECT m.RunsheetNo FROM RunsheetMaster m WHERE m.RunsheetDate = ? AND m.BranchCode = ?) "
    "AND x.ReasonCode = 'DE' AND x.Origin = d.Origin AND x.ConsignmentNo = d.ConsignmentNo)";
constexpr const char* kReasonsGrouped = " GROUP BY d.ReasonCode, r.ReasonName ORDER BY d.ReasonCode";
constexpr const char* kSecondLoad =
    "SELECT COUNT(*) FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
    "AND m.RunsheetDate = d.RunsheetDate WHERE d.RunsheetDate = ? AND m.BranchCode = ? AND d.LoadDetails = 2";

// The day's documents of the branch, by label.
struct DocumentCount {
    const char* label;
    const char* sql;
};
constexpr std::array<DocumentCount, 3> kDocumentCounts = {{
    {"Misc. Docs Received", "SELECT COUNT(*) FROM Misscellaneous WHERE PendingDate = ? AND BranchCode = ?"},
    {"Local Manifest Docs",
     "SELECT COUNT(ConsignmentNo) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?"},
    {"Branch Local Manifest Docs",
     "SELECT COUNT(ConsignmentNo) FROM Run_Branch_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?"},
}};

constexpr const char* kPaperForm = "VKM4";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 70;

constexpr auto kRight = ui::CellAlign::RightCenter;
constexpr auto kLeft = ui::CellAlign::LeftCenter;
const std::array<AlignedColumn, 10> kColumns = {{{"S.No", 600, kRight},
                                                 {"BCode", 800, kLeft},
                                                 {"RS No", 0, ui::CellAlign::General},
                                                 {"Area Code", 3200, kLeft},
                                                 {"Last Scan Time", 1800, kRight},
                                                 {"Load", 1200, kRight},
                                                 {"Delivered", 1200, kRight},
                                                 {"Non-Delvy", 1200, kRight},
                                                 {"Difference", 1200, kRight},
                                                 {"%", 900, kLeft}}};

std::int64_t countOf(const db::Recordset& rows) {
    const db::Value value = rows.field(std::size_t{0});
    return value.isNull() ? 0 : value.asInteger();
}

std::string number(std::int64_t value) { return std::to_string(value); }

// The delivered share of a load; "0.00" when nothing was delivered.
std::string percentage(std::int64_t delivered, std::int64_t load) {
    return delivered == 0 || load == 0 ? "0.00" : DeliveredPercentage(delivered, load);
}

// A load and how its lines ended.
struct AreaFigures {
    std::int64_t load = 0;
    std::int64_t delivered = 0;
    std::int64_t notDelivered = 0;
    std::int64_t difference = 0;

    void add(const AreaFigures& other) {
        load += other.load;
        delivered += other.delivered;
        notDelivered += other.notDelivered;
        difference += other.difference;
    }
};

void addSubTotal(GridRows& rows, const AreaFigures& total) {
    rows.add({"", "", "", "Sub Total", "", number(total.load), number(total.delivered), number(total.notDelivered),
              number(total.difference)});
}

} // namespace

frmAreaWiseNDRpt::frmAreaWiseNDRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmAreaWiseNDRpt"),
      lblArea(add<ui::Label>("lblArea")),
      lblRDateDate(add<ui::Label>("lblRDateDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblBCode(add<ui::Label>("lblBCode")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      chKArea(add<ui::CheckBox>("chKArea")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgDel(add<ui::FlexGrid>("msgDel")),
      proBar(add<ui::ProgressBar>("proBar")) {
    build();
    WireDateBranchReport({dtpFromDate, cboBCode, msgDel, cmdShow, cmdPrint, cmdExit, proBar}, kBranches,
                         BlankBranch::Stays, [this] { show(); });
    cmdPrint.onClick = [this] { print(); };
}

void frmAreaWiseNDRpt::build() {
    setCaption(" Area wise Delivery Report");
    fixSizeCentred(13200, 8160);
    lblArea.setCaption("Area Wise Delivery Report");
    lblArea.setFontBold(true);
    lblArea.move(5160, 120, 2760, 360);
    lblRDateDate.setCaption(" Date");
    lblRDateDate.move(240, 660, 720, 300);
    dtpFromDate.move(960, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    lblBCode.setCaption(" Branch Code");
    lblBCode.move(3240, 660, 1380, 300);
    cboBCode.move(4680, 600, 1800, 360);
    chKArea.setCaption("&All Area");
    chKArea.move(6960, 630, 1500, 300);
    msgDel.move(240, 1140, 12600, 5880);
    proBar.move(240, 7080, 12600, 240);
    PlaceButtons(3900, 7440, 1680, {&cmdShow, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &cboBCode, &chKArea, &cmdShow, &msgDel, &cmdPrint, &cmdExit});
    layoutGrid();
}

void frmAreaWiseNDRpt::layoutGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
}

frmAreaWiseNDRpt::Filter frmAreaWiseNDRpt::reportFilter() const {
    return shown_ ? *shown_ : Filter{dateOf(dtpFromDate), Trim(cboBCode.text()), !chKArea.checked()};
}

void frmAreaWiseNDRpt::show() {
    layoutGrid();
    shown_.reset();
    const Filter filter{dateOf(dtpFromDate), Trim(cboBCode.text()), !chKArea.checked()};
    if (filter.branch.empty()) {
        tellNoRows("Select Branch Code", std::string{});
        cboBCode.setFocus();
        return;
    }
    db::Recordset areas = gMainConnection->query(
        std::string(kAreas) + (filter.exceptAreas ? kSheetOutsideExceptions : "") + kAreasGrouped,
        {filter.date, filter.branch});
    if (areas.eof()) {
        tellNoRows("Records Not Found ", std::string{});
        dtpFromDate.setFocus();
        return;
    }
    ResetProgress(proBar);
    GridRows rows(msgDel);
    std::int64_t serial = 1;
    std::string lastBranch;
    AreaFigures subTotal;
    for (; !areas.eof(); areas.moveNext(), ++serial) {
        const std::string code = areas["BranchCode"].asText();
        const std::string area = areas["AreaCode"].asText();
        if (!Trim(lastBranch).empty() && Trim(lastBranch) != Trim(code)) {
            addSubTotal(rows, subTotal);
            subTotal = {};
        }
        lastBranch = code;
        AreaFigures figures;
        figures.load = countOf(gMainConnection->query(kLoad, {filter.date, area}));
        const ClosedLines closed = CountClosedLines(filter.date, code, area);
        figures.delivered = closed.delivered;
        figures.notDelivered = closed.notDelivered;
        figures.difference = figures.load - (figures.delivered + figures.notDelivered);
        subTotal.add(figures);
        const db::Recordset scan = gMainConnection->query(kLastScan, {filter.date, area, filter.branch});
        rows.add({number(serial), code, "", GetAreaName(area), scan.field(std::size_t{0}).asText(),
                  number(figures.load), number(figures.delivered), number(figures.notDelivered),
                  number(figures.difference), percentage(figures.delivered, figures.load)});
        AdvanceProgress(proBar);
    }
    // The branch's sub-total, then an empty row.
    addSubTotal(rows, subTotal);
    rows.skip(1);
    showTotals(rows, filter);
    shown_ = filter;
    msgDel.setFocus();
    proBar.setVisible(false);
}

void frmAreaWiseNDRpt::showTotals(GridRows& rows, const Filter& filter) {
    const db::Params branchDay{filter.date, filter.date, filter.branch};
    const std::string lines = std::string(kBranchLines) + (filter.exceptAreas ? kLineOutsideExceptions : "");
    auto consignments = [&](const char* condition, bool notDelivered = false) {
        db::Params params = branchDay;
        if (notDelivered) params.insert(params.end(), branchDay.begin(), branchDay.end());
        return countOf(gMainConnection->query(kCountConsignments + lines + condition, params));
    };
    const std::int64_t misroute = consignments(kMisroute);
    const std::int64_t total = consignments("");
    const std::int64_t delivered = consignments(kDelivered);
    const std::int64_t notDelivered = consignments(kNotDelivered, true);
    rows.add({"", "", "", "Grand Total", "", number(total - misroute), number(delivered),
              number(notDelivered - misroute), number(total - (delivered + notDelivered)),
              percentage(delivered, total - misroute)});

    rows.add({"", "", "", "Non Delivery -Reason wise"});
    db::Params params = branchDay;
    params.insert(params.end(), branchDay.begin(), branchDay.end());
    db::Recordset reasons = gMainConnection->query(
        std::string(kReasons) + (filter.exceptAreas ? kLineOutsideExceptions : "") + kReasonsGrouped, params);
    std::int64_t serial = 1;
    std::int64_t reasonTotal = 0;
    for (; !reasons.eof(); reasons.moveNext(), ++serial) {
        const db::Value docs = reasons["Docs"];
        const std::int64_t count = docs.isNull() ? 0 : docs.asInteger();
        rows.add({number(serial), reasons["ReasonCode"].asText(), "", reasons["ReasonName"].asText(), number(count)});
        reasonTotal += count;
    }
    if (serial > 1) {
        rows.skip(1);
        rows.set({"", "", "", "Total", number(reasonTotal)});
    }
    rows.skip(1);

    const std::int64_t secondLoad = countOf(gMainConnection->query(
        std::string(kSecondLoad) + (filter.exceptAreas ? kSheetOutsideExceptions : ""), {filter.date, filter.branch}));
    rows.add({"", "", "", "2nd Load Entries", number(secondLoad)});
    for (std::size_t k = 0; k < kDocumentCounts.size(); ++k) {
        if (k > 0) rows.skip(1);
        const std::int64_t docs = countOf(gMainConnection->query(kDocumentCounts[k].sql, {filter.date, filter.branch}));
        rows.set({"", "", "", kDocumentCounts[k].label, number(docs)});
    }
}

void frmAreaWiseNDRpt::print() {
    PrintReport(
        kPaperForm, kPageLines, printing::Rule(kRuleLength),
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [this](TextPrint& out, printing::ReportPages& pages) {
            ResetProgress(proBar);
            for (int row = 1; row < msgDel.rows(); ++row) {
                std::string line = NumberField(msgDel.textMatrix(row, 0), 4) + " " +
                                   LeftField(msgDel.textMatrix(row, 1), 6) + " " +
                                   LeftField(msgDel.textMatrix(row, 3), 25) + " " +
                                   LeftField(msgDel.textMatrix(row, 4), 12);
                // A figure wider than its field keeps all its digits.
                for (int col = 5; col <= 9; ++col) line += " " + RightNumber(msgDel.textMatrix(row, col), 5);
                out.print({line});
                out.gap(kLineGap);
                AdvanceProgress(proBar);
                pages.afterLine();
            }
            out.print({printing::Rule(kRuleLength)});
            PrintOutTimeLine(out, app());
            out.endDoc();
            return true;
        });
}

void frmAreaWiseNDRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PageTop top;
    top.blanksAfterPage = 0;
    PrintPageTop(out, intPageNo, top);
    const Filter heading = reportFilter();
    out.print({"Branch Wise Delivery Report : ", DateText(heading.date, "dd-MMM-yy"), " "});
    out.gap(40);
    out.print({"Branch: ", heading.branch});
    out.setBold(false);
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"S.No", gSpaces1, "BCode", gSpaces2, "ACode", printing::Blanks(21), "LScan Time", gSpaces2, "Load",
               gSpaces2, "Delvy.", gSpaces1, "NonDely", gSpaces1, "Diff.", gSpaces1, " % "});
    out.print({rule});
}

} // namespace despatchly::reports
