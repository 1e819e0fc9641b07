/*
 * Counts the day's non-delivery rows per destination and puts the result on a grid or on paper.
 * Enter on the date loads the statuses found on that day into the combo. Show and Print then each
 * run the count again through destinations(), from what the date and status controls hold at that
 * moment, so neither depends on the other having run. The query can fail, so each path that
 * reaches the database runs under guarded().
 */
#include "reports/nondelivery/frm_non_del_cum_rpt.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/page_frame.h"
#include "reports/nondelivery/nd_print_conventions.h"

namespace despatchly::reports {

using common::gAppTitle;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNonDelCumRpt";
constexpr const char* kStatuses = "SELECT DISTINCT Status FROM tab_NonDelivery WHERE NDDate = ? ORDER BY Status";
// The text stops inside its WHERE clause so that kOfStatus, when wanted, and then kGrouped can be
// appended. COUNT(ConsignNo) passes over rows with a null consignment number, so a destination
// with only such rows is still listed, with 0.
constexpr const char* kCounts = "SELECT Destination, COUNT(ConsignNo) AS ConNo FROM tab_NonDelivery WHERE NDDate = ?";
constexpr const char* kOfStatus = " AND Status = ?";
// COALESCE affects the sorting alone: a null destination sorts with the blank ones, but the two
// stay separate groups.
constexpr const char* kGrouped = " GROUP BY Destination ORDER BY COALESCE(Destination, '')";
constexpr int kPageLength = 55;
constexpr double kLineGap = 40;

const std::array<GridColumn, 3> kColumns = {{{"S No", 700}, {"Origin", 2000}, {"No.of Docs", 1200}}};

std::string rule() { return printing::Rule(80); }

} // namespace

frmNonDelCumRpt::frmNonDelCumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblHead(add<ui::Label>("lblHead")),
      lblRDateDate(add<ui::Label>("lblRDateDate")),
      dtpNDDate(add<ui::DatePicker>("dtpNDDate")),
      lblNonType(add<ui::Label>("lblNonType")),
      cboDelType(add<ui::ComboBox>("cboDelType")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgRunsheet(add<ui::FlexGrid>("msgRunsheet")) {
    build();
    // The date and the empty captioned grid are set at load, not in the constructor, which only
    // places the controls and ties the handlers.
    onLoad = [this] {
        loadBackground();
        setToday({&dtpNDDate});
        layOutGrid();
    };
    onActivate = [this] { focusFirst({&dtpNDDate}); };
    OnKeyDown(dtpNDDate,
              {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(cboDelType,
              {{ui::key::Return, [this] { cmdShow.setFocus(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgRunsheet, {{ui::key::Return, [this] { cmdPrint.setFocus(); }},
                            {ui::key::Escape, [this] { dtpNDDate.setFocus(); }}});
    // Show is guarded as a whole. Print is not, because print() guards its own query and must stop
    // when that fails.
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNonDelCumRpt::build() {
    setCaption("Non Delivery  Cumulative Report");
    move(0, 0, 6600, 7800);
    lblHead.setCaption("Non Delivery Cumulative Report");
    lblHead.setFontBold(true);
    lblHead.move(1200, 120, 4200, 375);
    lblRDateDate.setCaption("RunSheet Date");
    lblRDateDate.move(480, 720, 1500, 300);
    dtpNDDate.move(2100, 660, 1800, 360);
    ShowDayMonthYear({&dtpNDDate});
    lblNonType.setCaption("Non Delivery Type");
    lblNonType.move(480, 1200, 1500, 300);
    cboDelType.move(2100, 1140, 1800, 360);
    cmdShow.setCaption("&Show");
    cmdPrint.setCaption("&Print");
    cmdExit.setCaption("E&xit");
    // Each button is 1215 wide and the step is 1500, so the three stand at 900, 2400 and 3900 with
    // 285 between them.
    int left = 900;
    for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdExit}) {
        button->move(left, 1740, 1215, 450);
        left += 1500;
    }
    msgRunsheet.move(480, 2400, 5400, 4800);
    ui::SetTabOrder({&dtpNDDate, &cboDelType, &cmdShow, &cmdPrint, &cmdExit, &msgRunsheet});
}

void frmNonDelCumRpt::dateEntered() {
    // The working month of its own year, on today's day where the month has
    // it.
    if (!inWorkingMonth(dtpNDDate, WorkingDay::Today)) return;
    guarded([this] {
        // Only statuses present on the chosen day are offered. An end of data straight after the
        // query means the day has no rows at all.
        db::Recordset statuses = common::gMainConnection->query(kStatuses, {dateOf(dtpNDDate)});
        if (statuses.eof()) {
            app().msgBox("There is No Record", ui::MsgIcon::Information, gAppTitle);
            dtpNDDate.setFocus();
            return;
        }
        // The recordset is handed over here, so the eof() test has to come before, and nothing may
        // read it afterwards.
        fillChoices(cboDelType, std::move(statuses));
        cboDelType.setFocus();
    });
}

// Runs at load and at the start of each Show, before the query. The serial and the count are
// right-aligned as numbers, the destination left-aligned as text.
void frmNonDelCumRpt::layOutGrid() {
    LayoutGrid(msgRunsheet, kColumns);
    msgRunsheet.setVisible(true);
    msgRunsheet.setColAlignment(0, ui::CellAlign::RightCenter);
    msgRunsheet.setColAlignment(1, ui::CellAlign::LeftCenter);
    msgRunsheet.setColAlignment(2, ui::CellAlign::RightCenter);
}

// The SQL and its parameters grow in step: a condition added to the text needs its value pushed at
// the same place in the order. With a blank status there is one mark and one value, the date; with
// a status chosen there are two, the date and then the status. The closing 1 is the number of text
// columns before the count, so each group has its destination in texts[0] and its count in
// counts[0].
std::vector<CountGroup> frmNonDelCumRpt::destinations() {
    std::string sql = kCounts;
    db::Params params{dateOf(dtpNDDate)};
    if (const std::string status = common::Trim(cboDelType.text()); !status.empty()) {
        sql += kOfStatus;
        params.push_back(status);
    }
    return ReadCountGroups(common::gMainConnection->query(sql + kGrouped, params), 1);
}

void frmNonDelCumRpt::show() {
    layOutGrid();
    const std::vector<CountGroup> groups = destinations();
    if (groups.empty()) {
        app().msgBox("Records Not Found ", ui::MsgIcon::Information, gAppTitle);
        dtpNDDate.setFocus();
        return;
    }
    // Row 0 holds the captions, so the data starts at 1. Each pass makes room for its own row and
    // one more, and that spare row takes the total after the loop: three groups end with five
    // rows, 0 to 4, and the total in row 4.
    int row = 1;
    for (const CountGroup& group : groups) {
        msgRunsheet.setRows(row + 2);
        msgRunsheet.setTextMatrix(row, 0, std::to_string(row));
        msgRunsheet.setTextMatrix(row, 1, group.texts[0]);
        msgRunsheet.setTextMatrix(row, 2, std::to_string(group.counts[0]));
        ++row;
    }
    msgRunsheet.setTextMatrix(row, 1, "Grand Total");
    msgRunsheet.setTextMatrix(row, 2, std::to_string(CountTotals(groups)[0]));
    msgRunsheet.setFocus();
}

// The counts are read anew and not taken from the grid, so the paper follows the date and status
// as they stand now, even if they changed after Show. A failed query or an empty result ends here,
// before the print run starts.
void frmNonDelCumRpt::print() {
    std::vector<CountGroup> groups;
    if (!guarded([&] { groups = destinations(); })) return;
    if (groups.empty()) {
        app().msgBox("There is no record", ui::MsgIcon::Information, gAppTitle);
        return;
    }
    const NDPrintout& printout = NDPrintoutOf(kForm, "Print");
    runPrint(printout.paperForm, ConventionErrors(app(), printout.convention), {false, "dtpNDDate"},
             [&](TextPrint& out) { return printCounts(out, groups); });
}

void frmNonDelCumRpt::PrintHeader(TextPrint& out, int pageNo) {
    PrintPageTop(out, pageNo,
                 {.pageLabel = "Page No ", .centreWidth = out.style().pageWidth,
                  .centring = printing::Centring::BlanksAfterMargin, .blankAfterCity = true,
                  .phoneIndent = std::nullopt});
    out.print({"Non Delivery Cumulative Report", " as on ",
               ui::formatDateTime(std::chrono::local_seconds{dtpNDDate.date()}, "dd-MMM-yy")});
    out.print({rule()});
    // "No.of Docs" starts at column 25, counted from 0, as the count field of the lines does: 3 +
    // 1 + 20 + 1 there, 3 + 1 + 6 + 15 here. Change the widths in printCounts() and the blanks
    // here together.
    out.print({"SNo", Blanks(1), "Origin", Blanks(15), "No.of Docs"});
    out.print({rule()});
}

// The page object holds the header as a callback, which refers to `out` and to this form. start()
// comes before the first line, and afterLine() has to follow each one so that the paging can keep
// up.
bool frmNonDelCumRpt::printCounts(TextPrint& out, const std::vector<CountGroup>& groups) {
    printing::ReportPages pages = RuledPages(out, kPageLength, rule(), [&](int pageNo) { PrintHeader(out, pageNo); });
    pages.start();
    // Declared outside the loop, so the numbering runs on from page to page.
    int serial = 1;
    for (const CountGroup& group : groups) {
        out.print(
            {NumberField(serial++, 3), " ", LeftField(group.texts[0], 20), " ", NumberField(group.counts[0], 12)});
        out.gap(kLineGap);
        pages.afterLine();
    }
    out.print({rule()});
    // Four blanks stand for the serial field and the space after it, which puts the total under
    // the counts.
    out.print({Blanks(4), LeftField("Total No Docs", 20), " ", NumberField(CountTotals(groups)[0], 12)});
    out.print({rule()});
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
