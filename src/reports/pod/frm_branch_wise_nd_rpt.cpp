#include "reports/pod/frm_branch_wise_nd_rpt.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::TextPrint;

namespace {

constexpr const char* kBranches = "SELECT BranchCode, SUM(DocumentsCount) AS DocsLoad FROM RunsheetMaster "
                                  "WHERE RunsheetDate = ? GROUP BY BranchCode ORDER BY BranchCode";
// The manifest kinds counted for a branch, in column order.
constexpr std::array<const char*, 4> kManifestCounts = {
    "SELECT COUNT(ConsignmentNo) FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?",
    "SELECT COUNT(ConsignmentNo) FROM Run_HOTCManifest WHERE ManifestDate = ? AND BranchCode = ?",
    "SELECT COUNT(ConsignmentNo) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?",
    "SELECT COUNT(ConsignmentNo) FROM Run_Branch_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?",
};

constexpr const char* kPaperForm = "VKM4";
constexpr const char* kExcelStem = "Branchwise_Delivery_Rpt";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 70;
constexpr int kCounts = 8;  // columns 2 to 9

constexpr std::array<GridColumn, 11> kColumns = {{{"S.No", 800},
                                                  {"BCode", 1500},
                                                  {"IMF Docs", 1300},
                                                  {"IMF HOTC", 1300},
                                                  {"HO LMF", 1300},
                                                  {"Branch LMF", 1300},
                                                  {"Load", 1300},
                                                  {"Delivered", 1300},
                                                  {"Non Delvy", 1300},
                                                  {"Excess", 1300},
                                                  {" % ", 1300}}};
// The printed widths of the columns; the branch code alone is left-aligned.
constexpr std::array<int, 11> kPrintWidths = {4, 5, 4, 4, 6, 6, 6, 6, 6, 6, 6};

std::int64_t countOf(const db::Value& value) { return value.isNull() ? 0 : value.asInteger(); }

} // namespace

std::string DeliveredPercentage(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return "0.00";
    const bool negative = (part < 0) != (whole < 0) && part != 0;
    const std::uint64_t p = static_cast<std::uint64_t>(part < 0 ? -part : part) * 10000;
    const std::uint64_t w = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    std::uint64_t hundredths = p / w;
    const std::uint64_t rest = p % w;
    if (rest * 2 > w || (rest * 2 == w && hundredths % 2 == 1)) ++hundredths;
    std::string text = std::to_string(hundredths / 100);
    const std::uint64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return negative && hundredths != 0 ? "-" + text : text;
}

frmBranchWiseNDRpt::frmBranchWiseNDRpt(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : BranchDeliveryScreen(app, printers, std::move(programFolder), "frmBranchWiseNDRpt"),
      lblArea(add<ui::Label>("lblArea")),
      lblRDateDate(add<ui::Label>("lblRDateDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgDel(add<ui::FlexGrid>("msgDel")),
      proBar(add<ui::ProgressBar>("proBar")) {
    build();
    WireOneDateReport({dtpFromDate, cmdShow, cmdExit, proBar}, [this] { show(); });
    WireGridKeys(msgDel, cmdPrint, dtpFromDate);
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { exportGrid(); };
}

void frmBranchWiseNDRpt::build() {
    setCaption(" Branch wise Delivery Report");
    fixSizeCentred(15000, 8160);
    lblArea.setCaption(" Branch Wise Delivery Report");
    lblArea.move(5400, 120, 4200, 360);
    lblRDateDate.setCaption(" Date");
    lblRDateDate.move(360, 660, 720, 300);
    dtpFromDate.move(1080, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    msgDel.move(120, 1140, 14760, 5880);
    proBar.move(120, 7080, 14760, 240);
    PlaceButtons(4200, 7440, 1680, {&cmdShow, &cmdPrint, &cmdExcel, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &cmdShow, &msgDel, &cmdPrint, &cmdExcel, &cmdExit});
    layoutGrid();
}

void frmBranchWiseNDRpt::layoutGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
    msgDel.setColAlignment(0, ui::CellAlign::RightCenter);
    msgDel.setColAlignment(1, ui::CellAlign::LeftCenter);
    for (int c = 2; c < static_cast<int>(kColumns.size()); ++c) msgDel.setColAlignment(c, ui::CellAlign::RightCenter);
}

db::DateTime frmBranchWiseNDRpt::reportDate() const { return shownDate_ ? *shownDate_ : dateOf(dtpFromDate); }

void frmBranchWiseNDRpt::show() {
    layoutGrid();
    msgDel.setVisible(true);
    const db::DateTime date = dateOf(dtpFromDate);
    db::Recordset branches = gMainConnection->query(kBranches, {date});
    if (branches.eof()) {
        tellNoRows("Records Not Found ", std::string{});
        dtpFromDate.setFocus();
        return;
    }
    std::array<std::int64_t, kCounts> totals{};
    ResetProgress(proBar);
    int row = 1;
    for (; !branches.eof(); branches.moveNext(), ++row) {
        const std::string code = branches["BranchCode"].asText();
        const std::string trimmed = Trim(code);
        std::array<std::int64_t, kCounts> counts{};
        for (std::size_t k = 0; k < kManifestCounts.size(); ++k)
            counts[k] = countOf(gMainConnection->query(kManifestCounts[k], {date, trimmed}).field(std::size_t{0}));
        counts[4] = countOf(branches["DocsLoad"]);
        const ClosedLines closed = CountClosedLines(date, code);
        counts[5] = closed.delivered;
        counts[6] = closed.notDelivered;
        counts[7] = counts[5] + counts[6] - counts[4];
        msgDel.setTextMatrix(row, 0, std::to_string(row));
        msgDel.setTextMatrix(row, 1, code);
        for (int k = 0; k < kCounts; ++k) {
            msgDel.setTextMatrix(row, 2 + k, std::to_string(counts[k]));
            totals[k] += counts[k];
        }
        msgDel.setTextMatrix(row, 10, DeliveredPercentage(counts[5], counts[4]));
        AdvanceProgress(proBar);
        msgDel.setRows(msgDel.rows() + 1);
    }
    msgDel.setTextMatrix(row, 1, "Grand Total");
    for (int k = 0; k < kCounts; ++k) msgDel.setTextMatrix(row, 2 + k, std::to_string(totals[k]));
    msgDel.setTextMatrix(row, 10, totals[5] == 0 ? "0.00" : DeliveredPercentage(totals[5], totals[4]));
    shownDate_ = date;
    msgDel.setFocus();
    proBar.setVisible(false);
}

void frmBranchWiseNDRpt::print() {
    PrintReport(
        kPaperForm, kPageLines, printing::Rule(kRuleLength),
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [this](TextPrint& out, printing::ReportPages& pages) {
            return PrintBranchGrid(out, pages, msgDel, proBar, kPrintWidths, kRuleLength, kLineGap);
        });
}

void frmBranchWiseNDRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PrintPageTop(out, intPageNo, HeaderSpacing::Close);
    out.print({"Branch Wise Delivery Details Report : ", DateText(reportDate(), "dd-MMM-yy"), " "});
    out.setBold(false);
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"S.No", gSpaces1, "BCode", gSpaces1, "DOCS", gSpaces1, "HOTC", gSpaces1, "HO LMF", gSpaces1, "Br LMF",
               printing::Blanks(3), "Load", printing::Blanks(3), "Delvy", gSpaces2, "N Del", gSpaces2, "Excess",
               gSpaces2, "  %"});
    out.print({rule});
}

void frmBranchWiseNDRpt::exportGrid() {
    ReportScreen::exportGrid(kExcelStem + DateText(reportDate(), "ddMMMyy"), msgDel, "", "");
}

} // namespace despatchly::reports
