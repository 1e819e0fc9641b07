/*
 * Sets what arrived for each branch on four manifest tables beside the branch's run sheet load and
 * closed lines, all for one picked date. The constructor runs build(), which already lays out the
 * grid headings, and then wireBranchReport(). show() clears the grid, lists the branches from the
 * run sheets and lets FillBranchRows call back for seven figures per branch. Print and export are
 * both handed the filled msgDel, so they give what the last Show left in it.
 */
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

// Run sheets decide which branches appear: one with manifests but no run sheet that day gets no
// row. SUM skips null counts, so DocsLoad is NULL only when no run sheet of the branch has a
// count.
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

// Columns 2 to 5 follow the order of kManifestCounts. kPrintWidths and the headings in PrintHeader
// keep the same order, so a new column means a change in all four places.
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

// Reads NULL as 0. This matters for DocsLoad, a SUM; the COUNT queries give 0 by themselves when
// nothing matches.
std::int64_t countOf(const db::Value& value) { return value.isNull() ? 0 : value.asInteger(); }

} // namespace

frmBranchWiseNDRpt::frmBranchWiseNDRpt(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : BranchDeliveryScreen(app, printers, std::move(programFolder), "frmBranchWiseNDRpt", "lblRDateDate"),
      lblRDateDate(dateCaption) {
    build();
    wireBranchReport();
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
    // The headings stand before the first Show; show() lays the grid out again to clear it.
    layoutGrid();
}

void frmBranchWiseNDRpt::layoutGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
    msgDel.setColAlignment(0, ui::CellAlign::RightCenter);
    msgDel.setColAlignment(1, ui::CellAlign::LeftCenter);
    for (int c = 2; c < static_cast<int>(kColumns.size()); ++c) msgDel.setColAlignment(c, ui::CellAlign::RightCenter);
}

void frmBranchWiseNDRpt::show() {
    // Done before the query, so that a date without run sheets ends with an empty grid and not
    // with old rows under a new date.
    layoutGrid();
    msgDel.setVisible(true);
    const db::DateTime date = dateOf(dtpFromDate);
    db::Recordset branches = gMainConnection->query(kBranches, {date});
    if (branches.eof()) {
        tellNoRows("Records Not Found ", std::string{});
        dtpFromDate.setFocus();
        return;
    }
    // The four manifest kinds, the load, delivered, not delivered.
    FillBranchRows(msgDel, proBar, branches, [&date](const db::Recordset& branch, const std::string& code) {
        std::vector<std::string> cells;
        for (const char* count : kManifestCounts) {
            // The parameters are bound by position, date first and then branch. There is one query
            // per kind and branch, so 20 branches take 80 of them, besides the closed line counts.
            const db::Recordset arrived = gMainConnection->query(count, {date, Trim(code)});
            // The counts have no column alias and are read by position. COUNT returns a row even
            // when nothing matches, so a branch absent from a manifest table shows 0.
            cells.push_back(std::to_string(countOf(arrived.field(std::size_t{0}))));
        }
        const ClosedLines closed = CountClosedLines(date, code);
        // Completes the seven cells for columns 2 to 8. With manifest counts 12, 0, 5 and 3, a
        // load of 20, 18 delivered and 2 not delivered, the cells read 12, 0, 5, 3, 20, 18, 2.
        for (const std::int64_t n : {countOf(branch["DocsLoad"]), closed.delivered, closed.notDelivered})
            cells.push_back(std::to_string(n));
        return cells;
    });
    // Set after the rows are filled, so the early return for an empty date does not change it.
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
    // Asks for a page top without blank lines, and this header adds none of its own, which leaves
    // more of the page to the rows.
    PrintPageTop(out, intPageNo, {.blankLines = 0, .blanksAfterPage = 0, .blankBetween = false});
    out.print({"Branch Wise Delivery Details Report : ", DateText(reportDate(), "dd-MMM-yy"), " "});
    out.setBold(false);
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // These headings are typed out and not taken from kColumns, so a change in kPrintWidths needs
    // the blanks here adjusted by hand.
    out.print({"S.No", gSpaces1, "BCode", gSpaces1, "DOCS", gSpaces1, "HOTC", gSpaces1, "HO LMF", gSpaces1, "Br LMF",
               printing::Blanks(3), "Load", printing::Blanks(3), "Delvy", gSpaces2, "N Del", gSpaces2, "Excess",
               gSpaces2, "  %"});
    out.print({rule});
}

void frmBranchWiseNDRpt::exportGrid() {
    // Qualified because the exportGrid() declared in this class hides the base's version with
    // arguments. The date follows the stem directly, as day, month name and two-digit year.
    ReportScreen::exportGrid(kExcelStem + DateText(reportDate(), "ddMMMyy"), msgDel, "", "");
}

} // namespace despatchly::reports
