/*
 * Counts the non-delivery actions of a span of days by branch and by status, and shows or prints
 * the two lists one below the other. Both buttons go through counts(), which reads the pickers and
 * runs two queries on the main connection, so grid and paper rest on the same SQL. Nothing is kept
 * between a showing and a printing: a click on either button counts afresh. An empty branch list
 * ends both paths with a message and the focus back on the first date.
 */
#include "reports/nondelivery/frm_nd_branch_report.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNDBranchReport";
constexpr const char* kNoRecords = "Record Not Found";
// The range's actions other than misroutes; the company's city first.
constexpr const char* kBranchCounts =
    "SELECT (SELECT b.BranchName FROM VERURORAZIRIRE..BranchMaster b WHERE b.BranchCode = n.BranchCode "
    "ORDER BY b.BranchName LIMIT 1) AS BranchName, COUNT(n.ConsignNo) AS Total, "
    "COUNT(CASE WHEN n.Destination = ? THEN n.ConsignNo END) AS Local FROM tab_NonDelivery n "
    "WHERE n.NDDate >= ? AND n.NDDate <= ? AND n.Status <> 'Misroute' GROUP BY n.BranchCode "
    "ORDER BY COALESCE(n.BranchCode, '')";
// The filter equals the one in kBranchCounts, so both lists count the same documents and their
// totals agree; a change to one has to be made in the other. A NULL Status does not satisfy <>
// 'Misroute' in SQL, so such rows are left out as well, and COUNT(ConsignNo) passes over rows
// without a consignment number.
constexpr const char* kStatusCounts = "SELECT Status, COUNT(ConsignNo) AS Total FROM tab_NonDelivery "
                                      "WHERE NDDate >= ? AND NDDate <= ? AND Status <> 'Misroute' "
                                      "GROUP BY Status ORDER BY COALESCE(Status, '')";
constexpr int kCentredIn = 36;
constexpr double kLineGap = 50;

const std::array<GridColumn, 4> kColumns = {
    {{"Serial No", 1100}, {"Branch Name", 4800}, {"No. of Docs.", 1500}, {"Local Docs.", 1500}}};
constexpr std::array<ui::CellAlign, 4> kAligns = {ui::CellAlign::LeftCenter, ui::CellAlign::LeftCenter,
                                                  ui::CellAlign::RightCenter, ui::CellAlign::RightCenter};

std::string rule() { return printing::Rule(74); }

} // namespace

frmNDBranchReport::frmNDBranchReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : NDRangeScreen(app, printers, std::move(programFolder), kForm, "DateWise Non Delivery  Report"),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        msgGrid.setVisible(false);
        lblEscape.setVisible(false);
    };
    onFromDateEnter([this] { dtpToDate.setFocus(); });
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               // Both buttons are enabled before the focus moves, so that cmdShow
                               // is enabled when it is asked to take it.
                               cmdShow.setEnabled(true);
                               cmdPrint.setEnabled(true);
                               cmdShow.setFocus();
                           }},
                          {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }},
                          {ui::key::Escape, [this] { unload(); }}});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
}

void frmNDBranchReport::build() {
    lblToDate.setCaption("To Date");
    ShowDayMonthYear({&dtpToDate});
    placeControls(9600, "From Date", {{&lblToDate, &dtpToDate}});
}

void frmNDBranchReport::FlexFormat() { layOut(kColumns, kAligns); }

frmNDBranchReport::Counts frmNDBranchReport::counts() {
    const db::DateTime from = dateOf(dtpFromDate), to = dateOf(dtpToDate);
    Counts counts;
    // Values are bound in the order of the question marks: the city comes first because its mark
    // stands in the SELECT list, ahead of the two dates. A branch with 10 documents, 3 of them for
    // the company's city, gives Total 10 and Local 3; a document without a destination counts in
    // Total alone.
    counts.branches =
        ReadCountGroups(common::gMainConnection->query(kBranchCounts, {common::gCompanyCity, from, to}), 1);
    // No branch group means that no row passed the filter, so the status query could find nothing
    // either and is not run.
    if (!counts.branches.empty())
        counts.statuses = ReadCountGroups(common::gMainConnection->query(kStatusCounts, {from, to}), 1);
    return counts;
}

void frmNDBranchReport::show() {
    const Counts counted = counts();
    if (counted.branches.empty()) {
        app().msgBox(kNoRecords, ui::MsgIcon::Information, common::gAppTitle);
        dtpFromDate.setFocus();
        return;
    }
    // The grid is laid out after the check for an empty result, so a range without records leaves
    // the earlier contents in place.
    FlexFormat();
    const int totalsRow = FillCountGrid(msgGrid, 1, counted.branches, 1, "Grand Total");
    // Starting two rows below the totals leaves one row between the lists: with the grand total on
    // row 5, the statuses begin on row 7.
    FillCountGrid(msgGrid, totalsRow + 2, counted.statuses, 1, "Total", false);
    msgGrid.setFocus();
}

void frmNDBranchReport::print() {
    Counts counted;
    // Only the counting is guarded here; when it fails, nothing is printed and no message about
    // missing records follows.
    if (!guarded([&] { counted = counts(); })) return;
    if (counted.branches.empty()) {
        app().msgBox(kNoRecords, ui::MsgIcon::Information, common::gAppTitle);
        dtpFromDate.setFocus();
        return;
    }
    // The lambda refers to the local counted, so printCounts has to run it before print() returns.
    printCounts(dtpFromDate, [&](TextPrint& out) { return printBranches(out, counted); });
}

void frmNDBranchReport::PrnHeader(TextPrint& out, int pageNo) {
    PrintCountHeaderTop(out, pageNo, kCentredIn);
    out.print({"Non Delivery Report : " + LongDate(dtpFromDate) + " - " + LongDate(dtpToDate)});
    out.print();
    out.print({rule()});
    out.print({"Sl.No", Blanks(2), "Branch Name", Blanks(6), Blanks(19), "No.of Docs", Blanks(3), "Local Documents"});
    out.print({rule()});
    out.print();
}

// Prints a single page, with the header called once as page 1 and no page break in either loop.
// The document is ended here, after the last line, and the result is true on every path.
bool frmNDBranchReport::printBranches(TextPrint& out, const Counts& counted) {
    PrnHeader(out, 1);
    const auto branchLine = [&](const std::string& serial, const std::string& name, std::int64_t documents,
                                std::int64_t local) {
        out.print({serial, Blanks(3), LeftField(name, 25), Blanks(8), NumberField(documents, 5), Blanks(10),
                   NumberField(local, 5)});
    };
    int serial = 1;
    for (const CountGroup& branch : counted.branches) {
        branchLine(NumberField(serial++, 3), branch.texts[0], branch.counts[0], branch.counts[1]);
        out.gap(kLineGap);
    }
    const std::vector<std::int64_t> totals = CountTotals(counted.branches);
    out.print({rule()});
    // Three blanks take the place of the serial number, which keeps the name and both totals in
    // the columns of the branch lines.
    branchLine(Blanks(3), "Grand Total", totals[0], totals[1]);
    out.print({rule()});
    out.print();
    if (!counted.statuses.empty()) {
        for (const CountGroup& status : counted.statuses) {
            out.print({LeftField(status.texts[0], 10), Blanks(8), ": ", NumberField(status.counts[0], 5)});
            out.gap(kLineGap);
        }
        out.print();
        out.print({Blanks(10), "Total ", Blanks(4), NumberField(CountTotals(counted.statuses)[0], 5)});
    }
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
