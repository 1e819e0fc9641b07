/*
 * Fills a grid with one row per branch that has local manifest lines on the picked date, then
 * hands that same grid to printing and export. The constructor places the controls and wires them.
 * show() queries the branches and gives FillBranchRows a callback that reads the load and the
 * closed lines of one branch at a time. Printing is passed the filled msgDel and runs no query of
 * its own here, so the rows on paper are those of the last Show. shownDate_ takes the date once a
 * Show has succeeded.
 */
#include "reports/pod/frm_branch_wise_local_nd_rpt.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_branch_wise_nd_rpt.h"

namespace despatchly::reports {

using namespace common;
using printing::TextPrint;

namespace {

// The branch list comes from the local manifests, so a branch with run sheets but no local
// manifest line that day gets no row. COUNT(ConsignmentNo) skips null numbers and counts a
// repeated number each time it occurs.
constexpr const char* kBranches = "SELECT BranchCode, COUNT(ConsignmentNo) AS LocalMF FROM Run_LocalManifest "
                                  "WHERE ManifestDate = ? GROUP BY BranchCode ORDER BY BranchCode";
constexpr const char* kLoad =
    "SELECT SUM(DocumentsCount) AS DocCount FROM RunsheetMaster WHERE RunsheetDate = ? AND BranchCode = ?";

constexpr const char* kNoRows = "Records Not Found ";
constexpr const char* kPaperForm = "VKM4";
constexpr const char* kExcelStem = "Branchwise_Delivery_Rpt_LocalMF";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 70;

// The order is shared with the cells built in show(), with kPrintWidths and with the headings
// typed out in PrintHeader; a column moved here has to move in all of them.
constexpr std::array<GridColumn, 8> kColumns = {{{"S.No", 800},
                                                 {"BCode", 1500},
                                                 {"Local MF", 1300},
                                                 {"Load", 1300},
                                                 {"Delivered", 1300},
                                                 {"Non Delvy", 1300},
                                                 {"Excess", 1300},
                                                 {" % ", 1300}}};
constexpr std::array<int, 8> kPrintWidths = {4, 5, 6, 6, 6, 6, 6, 6};

} // namespace

frmBranchWiseLocalNDRpt::frmBranchWiseLocalNDRpt(ui::Application& app, gfx::Printers& printers,
                                                 std::filesystem::path programFolder)
    : BranchDeliveryScreen(app, printers, std::move(programFolder), "frmBranchWiseLocalNDRpt", "lblDate"),
      lblDate(dateCaption) {
    // Has to follow the base constructor, which makes the controls placed here; lblDate is only
    // another name for the base's dateCaption.
    build();
    wireBranchReport();
}

void frmBranchWiseLocalNDRpt::build() {
    setCaption(" Branch wise Delivery Report - Local Manifest");
    move(0, 0, 11400, 8160);
    lblArea.setCaption(" Branch Wise Delivery Report -Based On Local Manifest");
    lblArea.move(2400, 120, 6600, 360);
    lblDate.setCaption(" Date");
    lblDate.move(360, 660, 720, 300);
    dtpFromDate.move(1080, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    msgDel.move(120, 1140, 11160, 5880);
    // As designed: the report's columns, no headings until the first Show.
    msgDel.setCols(static_cast<int>(kColumns.size()));
    proBar.move(120, 7080, 11160, 240);
    PlaceButtons(2400, 7440, 1680, {&cmdShow, &cmdPrint, &cmdExcel, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &cmdShow, &msgDel, &cmdPrint, &cmdExcel, &cmdExit});
}

void frmBranchWiseLocalNDRpt::FormatLocalDeliveryGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
    msgDel.setVisible(true);
    msgDel.setColAlignment(0, ui::CellAlign::RightCenter);
    msgDel.setColAlignment(1, ui::CellAlign::LeftCenter);
    for (int c = 2; c < static_cast<int>(kColumns.size()); ++c) msgDel.setColAlignment(c, ui::CellAlign::RightCenter);
}

void frmBranchWiseLocalNDRpt::show() {
    // Clears before the query, so a date without rows leaves an empty grid and not the previous
    // report.
    FormatLocalDeliveryGrid();
    const db::DateTime date = dateOf(dtpFromDate);
    db::Recordset branches = gMainConnection->query(kBranches, {date});
    if (branches.eof()) {
        tellNoRows(kNoRows, std::string{});
        dtpFromDate.setFocus();
        return;
    }
    // Local MF, load, delivered, not delivered, as stored.
    FillBranchRows(msgDel, proBar, branches, [&date](const db::Recordset& branch, const std::string& code) {
        // SUM gives one row even when the branch has no run sheets that day, so field 0 can be
        // read without an eof() test. Its value is then NULL and the Load cell shows 0.
        const db::Value load = gMainConnection->query(kLoad, {date, Trim(code)}).field(std::size_t{0});
        const ClosedLines closed = CountClosedLines(date, code);
        // Four cells for columns 2 to 5, Local MF to Non Delvy. The other four columns, S.No,
        // BCode, Excess and %, are left to FillBranchRows.
        return std::vector<std::string>{branch["LocalMF"].asText(), load.isNull() ? "0" : load.asText(),
                                        std::to_string(closed.delivered), std::to_string(closed.notDelivered)};
    });
    // Reached only when the rows are in; the early return above leaves the earlier value in place.
    shownDate_ = date;
    msgDel.setFocus();
    proBar.setVisible(false);
}

void frmBranchWiseLocalNDRpt::print() {
    PrintReport(
        kPaperForm, kPageLines, printing::Rule(kRuleLength),
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
        [this](TextPrint& out, printing::ReportPages& pages) {
            return PrintBranchGrid(out, pages, msgDel, proBar, kPrintWidths, kRuleLength, kLineGap);
        },
        printing::StandardTextPrintErrors(0), {});
}

void frmBranchWiseLocalNDRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PrintPageTop(out, intPageNo, PageTop{});
    out.print();
    // Goes out before bold is turned off below, so the title keeps the style in force after
    // PrintPageTop while the headings use the normal font.
    out.print({gSpaces0, "Branch Wise Delivery Details Report : ", DateText(reportDate(), "dd-MMM-yy"),
               " - Based On Local Manifest"});
    out.print();
    out.setBold(false);
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({gSpaces0, "S.No", gSpaces1, "BCode", gSpaces3, "L MF", gSpaces3, "Load", gSpaces3, "Delvy", gSpaces2,
               "N Del", gSpaces2, "Excess", gSpaces2, "  %"});
    out.print({rule});
}

void frmBranchWiseLocalNDRpt::exportGrid() {
    const db::DateTime date = reportDate();
    // The base class has to be named, since the exportGrid() of this class hides the four-argument
    // one. One date serves both the file name, without separators, and the caption, with dashes.
    ReportScreen::exportGrid(kExcelStem + DateText(date, "ddMMMyy"), msgDel, "",
                             "LMF Date From:-" + DateText(date, "dd-MMM-yy"));
}

} // namespace despatchly::reports
