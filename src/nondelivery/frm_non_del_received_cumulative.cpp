// The cumulative frame: the server routine counts a date's documents per
// branch into this run's rows of the work table, which Show lists with a
// totals row, Print prints and Excel exports from the grid.

#include "nondelivery/frm_non_del_received.h"

#include "common/shared_state.h"
#include "nondelivery/non_del_received_print.h"
#include "platform/db/command.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"

#include <array>

namespace despatchly::nondelivery {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kRoutine = "sp_Non_Delivery_Cumulative_Report";
// Both queries filter on RunKey = CLIENT_RUN(), so the branch list and the counts come from the
// same run's rows and leave other runs' rows in the table out.
constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM tbl_Non_Delivery_Cum_Temp2 "
                                  "WHERE RunKey = CLIENT_RUN() ORDER BY BranchCode";
// The column order is a contract: the branch, then seven counts. The grid headings, the print
// widths and the reads by field number all go by position. The text ends inside its WHERE clause
// so that kOneBranch can be added before kOrder.
constexpr const char* kCounts =
    "SELECT BranchCode, Tot_Non_Delvy_Docs, Tot_Recd_Docs, Pending_Docs, Excess_Docs, Branch_Docs, Return_Docs, "
    "Misroute_Docs FROM tbl_Non_Delivery_Cum_Temp2 WHERE RunKey = CLIENT_RUN()";
constexpr const char* kOneBranch = " AND BranchCode = ?";
constexpr const char* kOrder = " ORDER BY BranchCode";
constexpr int kCountColumns = 7;
constexpr int kRowHeight = 280;
constexpr int kFirstPageLines = 52;
constexpr int kPageLines = 51;
constexpr double kLineGap = 70;

constexpr std::array<const char*, 8> kHeadings = {"Branch",      "Tot Non Delvy Docs", "Tot Recd Docs",
                                                  "Pending Doc", "Excess Docs",        "Branch Docs",
                                                  "Return Docs", "Misroute Docs"};
// The total's heading needs more than the others' 1300 twips to show whole.
constexpr std::array<int, 8> kWidths = {1100, 1800, 1300, 1300, 1300, 1300, 1300, 1300};
// With the seven blanks between them the widths come to 71 columns, which stays within the
// 80-character rule.
constexpr std::array<int, 8> kPrintWidths = {6, 10, 8, 8, 8, 8, 8, 8};

// Turns a grid cell into a number for the totals row. A blank cell, a text that does not begin
// with a number and a value too large for 64 bits all count as 0. Trailing text is ignored, so "12
// x" gives 12.
std::int64_t cellNumber(const std::string& text) {
    const std::string trimmed = runsheet::TrimBlanks(text);
    if (trimmed.empty())
        return 0;
    try {
        return std::stoll(trimmed);
    } catch (const std::exception&) {
        return 0;
    }
}

// Prints the rows of branches and the totals row alike, the latter with a label in place of the
// branch, so both keep the same columns. Width 0 belongs to the branch, hence the k + 1 for the
// counts.
std::string countLine(const std::string& branch, const std::array<std::int64_t, kCountColumns>& counts) {
    std::string line = LeftField(branch, kPrintWidths[0]);
    for (int k = 0; k < kCountColumns; ++k)
        line += " " + NumberField(counts[k], kPrintWidths[k + 1]);
    return line;
}

std::string cumulativeHeading() {
    return std::string("Branch") + Blanks(1) + "Tot ND Doc" + Blanks(1) + "Received" + Blanks(1) + "Pending" +
           Blanks(1) + "Excess" + Blanks(3) + "To Branch" + Blanks(1) + "Return" + Blanks(3) + "Misroute";
}

} // namespace

void frmBranchNonDelvyEntry::LayOutCumulative() {
    fraCumulative.setCaption("Cumulative Report ");
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpPrintDate, &cboBranch, &msgCum, &cmdShow,
                                                                    &cmdPrint, &cmdExcel, &cmdCancel})
        control->setContainer(&fraCumulative);
    add<ui::Label>("lblPrintDate").setCaption("Date");
    get<ui::Label>("lblPrintDate").setContainer(&fraCumulative);
    get<ui::Label>("lblPrintDate").move(240, 330, 600, 285);
    dtpPrintDate.setFormat(ui::DateFormat::Custom);
    dtpPrintDate.setCustomFormat("dd-MMM-yyyy");
    dtpPrintDate.move(900, 300, 1600, 330);
    add<ui::Label>("lblCumBranch").setCaption("Branch");
    get<ui::Label>("lblCumBranch").setContainer(&fraCumulative);
    get<ui::Label>("lblCumBranch").move(2800, 330, 700, 285);
    cboBranch.move(3600, 300, 1400, 330);
    // The grid is 10800 twips wide and the column widths in kWidths add up to 10700, so a wider
    // column would no longer fit beside the others.
    msgCum.move(240, 780, 10800, 2400);
    int top = 300;
    for (auto [button, caption] : {std::pair{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExcel, "&Excel"},
                                   {&cmdCancel, "&Cancel"}}) {
        button->setCaption(caption);
        button->move(11400, top, 1500, 450);
        // The buttons are 450 high and stand 660 apart, so their tops are 300, 960, 1620 and 2280.
        top += 660;
    }
}

// The keys lead through the frame in working order: Return in the date runs the count and fills
// the branches, and Return in the branch box moves to Show. Show and the count are wrapped in
// guarded() here, while PrintCumulative guards its own read.
void frmBranchNonDelvyEntry::WireCumulative() {
    cmdCumulative.onClick = [this] { OpenCumulative(); };
    cmdCancel.onClick = [this] { CloseCumulative(); };
    reports::OnKeyDown(dtpPrintDate, {{ui::key::Return, [this] { guarded([this] { RunCumulative(); }); }},
                                      {ui::key::Escape, [this] { CloseCumulative(); }}});
    reports::OnKeyDown(cboBranch, {{ui::key::Return, [this] { cmdShow.setFocus(); }},
                                   {ui::key::Escape, [this] { cmdCancel.setFocus(); }}});
    cmdShow.onClick = [this] { guarded([this] { ShowCumulative(); }); };
    cmdPrint.onClick = [this] { PrintCumulative(); };
    cmdExcel.onClick = [this] { ExportCumulative(); };
}

void frmBranchNonDelvyEntry::OpenCumulative() {
    fraCumulative.setVisible(true);
    FormatCumulativeGrid();
    setToday({&dtpPrintDate});
    dtpPrintDate.setFocus();
}

void frmBranchNonDelvyEntry::CloseCumulative() {
    fraCumulative.setVisible(false);
    cmdReturn.setFocus();
}

// Enter in the date: the routine under the hourglass (guarded() holds it),
// then the branches it counted.
void frmBranchNonDelvyEntry::RunCumulative() {
    // The same date goes in as both ends of the range, so the routine is asked for a single day.
    const db::DateTime date = dateOf(dtpPrintDate);
    db::Command routine(*gMainConnection, kRoutine);
    routine.addInput("FromDate", db::Value::Kind::DateTime, date);
    routine.addInput("ToDate", db::Value::Kind::DateTime, date);
    routine.execute();
    // The branches can be read only after the routine has run, because they come from the rows it
    // leaves in the work table.
    LoadCumulativeBranches();
}

void frmBranchNonDelvyEntry::LoadCumulativeBranches() {
    if (fillChoices(cboBranch, gMainConnection->query(kBranches))) {
        // The box is left blank on purpose: readCounts takes a blank branch as all branches, so
        // Show can be pressed at once for the whole day.
        cboBranch.setText("");
        cboBranch.setFocus();
    } else {
        cmdCancel.setFocus();
    }
}

void frmBranchNonDelvyEntry::FormatCumulativeGrid() {
    msgCum.clear();
    // One heading row and one blank row. ShowCumulative relies on that blank row when no counts
    // are found.
    msgCum.setRows(2);
    msgCum.setCols(static_cast<int>(kHeadings.size()));
    msgCum.setFixedRows(1);
    msgCum.setFixedCols(0);
    for (int col = 0; col < static_cast<int>(kHeadings.size()); ++col) {
        msgCum.setTextMatrix(0, col, kHeadings[col]);
        msgCum.setColWidth(col, kWidths[col]);
    }
    for (int row = 0; row < msgCum.rows(); ++row)
        msgCum.setRowHeight(row, kRowHeight);
}

namespace {

// A blank branch reads all branches of the run. Otherwise the branch goes in as a parameter, with
// its condition placed between the WHERE clause and the ORDER BY.
db::Recordset readCounts(const std::string& branch) {
    if (branch.empty())
        return gMainConnection->query(std::string(kCounts) + kOrder);
    return gMainConnection->query(std::string(kCounts) + kOneBranch + kOrder, {branch});
}

} // namespace

void frmBranchNonDelvyEntry::ShowCumulative() {
    // The grid is formatted first to clear the previous result and its totals row, which would
    // otherwise be summed again.
    FormatCumulativeGrid();
    const db::Recordset rows = readCounts(runsheet::TrimBlanks(cboBranch.text()));
    if (rows.recordCount() > 0) {
        reports::FillGridAtOnce(msgCum, rows);
        msgCum.setVisible(true);
    }
    // Taken before the grid grows, this is both the index of the new last row and the end of the
    // summing loop, so the totals row is never added to itself. With no counts the grid still has
    // 2 rows: the blank row 1 sums to 0 and the zeros go into row 2.
    const int totals = msgCum.rows();
    msgCum.setRows(totals + 1);
    for (int col = 1; col <= kCountColumns; ++col) {
        std::int64_t sum = 0;
        for (int row = 1; row < totals; ++row)
            sum += cellNumber(msgCum.textMatrix(row, col));
        msgCum.setTextMatrix(totals, col, std::to_string(sum));
    }
    for (int row = 1; row <= totals; ++row)
        msgCum.setRowHeight(row, kRowHeight);
}

void frmBranchNonDelvyEntry::PrintHeader_Cum(TextPrint& out, const std::int16_t& pageNo) {
    PrintReceivingPageTop(out, pageNo);
    out.print({"Non Delivery Documents Cumulative Report ", "Branch - ", runsheet::TrimBlanks(txtBranchName.text())});
    out.gap(40);
    out.print({ReceivingRule()});
    out.print({cumulativeHeading()});
    out.print({ReceivingRule()});
}

// Reads the counts again for the branch now in the box instead of taking them from the grid. All
// rows are gathered before the job begins, so a failed read or an empty result ends here without
// starting the printer.
void frmBranchNonDelvyEntry::PrintCumulative() {
    struct CountRow {
        std::string branch;
        std::array<std::int64_t, kCountColumns> counts{};
    };
    std::vector<CountRow> counted;
    const bool read = guarded([&] {
        for (db::Recordset rows = readCounts(runsheet::TrimBlanks(cboBranch.text())); !rows.eof(); rows.moveNext()) {
            CountRow row{rows.field(0).asText(), {}};
            // Field 0 is the branch, so count k is field k + 1. A null count is taken as 0, which
            // keeps it from upsetting the totals.
            for (int k = 0; k < kCountColumns; ++k)
                row.counts[k] = rows.field(k + 1).isNull() ? 0 : rows.field(k + 1).asInteger();
            counted.push_back(row);
        }
    });
    if (!read || counted.empty())
        return;
    runPrint("VKM3", ReceivingPrintErrors(), {}, [&](TextPrint& out) {
        printing::ReportPages pages(
            out, kPageLines, printing::PageBreakRule::WhenFull,
            {[&](int pageNo) { PrintHeader_Cum(out, static_cast<std::int16_t>(pageNo)); },
             [&] { out.print({ReceivingRule()}); },
             {}});
        // The first page takes one line more than the others. A list of 60 branches fills 52 lines
        // there and puts the remaining 8 on the second page. The length must be set before start
        // opens that page.
        pages.setFirstPageLength(kFirstPageLines);
        pages.start();
        std::array<std::int64_t, kCountColumns> totals{};
        for (const CountRow& row : counted) {
            out.print({countLine(row.branch, row.counts)});
            out.gap(kLineGap);
            // The totals add up the numbers as read, not the printed texts, and run on across page
            // breaks.
            for (int k = 0; k < kCountColumns; ++k)
                totals[k] += row.counts[k];
            pages.afterLine();
        }
        out.print({ReceivingRule()});
        out.print({countLine("Toal", totals)});
        out.print({ReceivingRule()});
        out.endDoc();
        return true;
    });
}

// Exports the grid as it stands, totals row included, without reading the database. The file name
// and the caption lines come from the date and branch boxes at this moment.
void frmBranchNonDelvyEntry::ExportCumulative() {
    const db::DateTime date = dateOf(dtpPrintDate);
    const std::string branch = runsheet::TrimBlanks(cboBranch.text());
    exportGrid("Branch_Non_Delivery_Rpt" + ui::formatDateTime(runsheet::ToLocal(date), "ddMMMyy"), msgCum,
               branch.empty() ? "" : "Branch: " + branch,
               "Runsheet Date " + ui::formatDateTime(runsheet::ToLocal(date), "dd-MMM-yy"));
}

} // namespace despatchly::nondelivery
