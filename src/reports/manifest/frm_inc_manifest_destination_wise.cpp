/*
 * Shows the Run_Manifest rows of one date in a grid and prints them in numbered pages grouped by
 * Destination, either whole or as a range of pages. Show stores the date it queried in shownDate_,
 * and page counts, printouts and their heading use that date rather than the picker. Print and
 * Reprint both call ComputePageCount first, because the whole printout and the range checks depend
 * on pageCount_. A range must pass rangeAccepted before PrintReportPages hands printPages to
 * runPrint. The rows are queried again for each printout, not taken from the grid.
 */
#include "reports/manifest/frm_inc_manifest_destination_wise.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/gfx/surface.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::TextPrint;

namespace {

constexpr const char* kPaperForm = "VKM3";
// ComputePageCount divides by this number while printPages lays out with kManifestPageLines. The
// two have to be equal, or the page numbers accepted in the range boxes would not match the
// printed pages.
constexpr int kPageLines = 55;
constexpr double kLineGap = 40;
constexpr double kGroupGap = 50;
constexpr int kSelectionEndColumn = 6;
// Destination must come first in the order: printPages starts a new group whenever it differs from
// the row before, so unsorted rows would give one station several group lines.
constexpr const char* kLines =
    "SELECT * FROM Run_Manifest WHERE ManifestDate = ? ORDER BY Destination, ManifestNo, SerialNo";
constexpr const char* kNotFound = "Records Not Found..........!";
constexpr PageRangeNames kPageRangeNames{
    .frame = "fraStatus", .startLabel = "lblstartpage", .endLabel = "lblEndPage", .print = "cmdPrintPage"};
constexpr PageRangeCaptions kPageRangeCaptions{.start = "Starting  Page", .end = "Ending Page", .print = "P&rint"};
constexpr const char* kWrongStart = "Pl. Correct Start Page No.";
constexpr const char* kWrongEnd = "Enter the Page Number Correctly";

// The order must match the cells that show() adds. The "M.F Origin" column is filled from the
// Destination field and "Origin" from the Origin field.
constexpr std::array<GridColumn, 8> kColumns = {{{"S.No", 800},
                                                 {"M.F Origin", 1000},
                                                 {"M.F No.", 1000},
                                                 {"Origin", 1000},
                                                 {"Con. No", 1600},
                                                 {"Weight", 1300},
                                                 {"Status", 2000},
                                                 {"Remarks", 2000}}};

const ui::Color kFrameYellow = gfx::rgb(255, 255, 0);
const ui::Color kButtonYellow = gfx::rgb(255, 255, 192);

// The number a page box starts with, blanks ignored ("2a" is 2, a text
// without a number 0).
double leadingNumber(const std::string& text) {
    std::string number;
    for (const char c : text) {
        // Blanks are skipped only before the first character taken; a later one ends the number,
        // so "1 2" reads as 1.
        if (c == ' ' && number.empty()) continue;
        const bool digit = c >= '0' && c <= '9';
        // Only the first point is taken, so "2.5.1" reads as 2.5. A sign ends the scan at once, so
        // "-3" gives 0 and is refused as a page below 1.
        if (!digit && !(c == '.' && number.find('.') == std::string::npos)) break;
        number += c;
    }
    return number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
}

// A page box's number to the nearest whole page, halves to the even one;
// one past `pages` when it lies beyond them, so that it is refused as past
// the pages whatever its size.
std::int64_t pageOf(const ui::TextBox& box, std::int64_t pages) {
    // With the default rounding mode 2.5 becomes 2, 3.5 becomes 4 and 0.5 becomes 0.
    const double page = std::nearbyint(leadingNumber(box.text()));
    // The comparison is made on doubles before the cast, because converting a double too large for
    // the integer type is undefined behaviour.
    return page > static_cast<double>(pages) ? pages + 1 : static_cast<std::int64_t>(page);
}

} // namespace

// Members are initialised in the order the class declares them, so pageRange has to stay declared
// ahead of the references bound to its controls.
frmIncManifestDestinationWise::frmIncManifestDestinationWise(ui::Application& app, gfx::Printers& printers,
                                                             std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmIncManifestDestinationWise"),
      lblDate(add<ui::Label>("lblDate")),
      dtpIncManifestDestnWise(add<ui::DatePicker>("dtpIncManifestDestnWise")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReprint(add<ui::CommandButton>("cmdReprint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgIncManifestDestnWise(add<ui::FlexGrid>("msgIncManifestDestnWise")),
      pageRange(*this, kPageRangeNames, kPageRangeCaptions),
      fraStatus(pageRange.frame),
      lblstartpage(pageRange.startLabel),
      txtStartPageNo(pageRange.start),
      lblEndPage(pageRange.endLabel),
      txtEndPageNo(pageRange.end),
      cmdPrintPage(pageRange.print),
      cmdCancel(pageRange.cancel) {
    build();
    onLoad = [this] {
        setToday({&dtpIncManifestDestnWise});
        // The buttons open up step by step: Return on an accepted date enables Show, a filled grid
        // enables Print, and Return in the grid enables Reprint.
        for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdReprint}) button->setEnabled(false);
        fraStatus.setVisible(false);
        loadBackground();
    };
    wireKeys();
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] {
        // If the count fails, nothing is printed, so a stale pageCount_ is never used as the last
        // page.
        if (!guarded([this] { ComputePageCount(); })) return;
        PrintReportPages(1, pageCount_);
        cmdExit.setFocus();
    };
    cmdReprint.onClick = [this] {
        // The count is taken before the frame appears because startEntered and rangeAccepted
        // measure the boxes against it. It is not taken again when the range is printed.
        if (!guarded([this] { ComputePageCount(); })) return;
        fraStatus.setVisible(true);
        txtStartPageNo.setFocus();
    };
    cmdPrintPage.onClick = [this] {
        // Both boxes are checked again here, since the button can be clicked without Return in
        // either box, or after their text has changed.
        if (!rangeAccepted(true)) return;
        PrintReportPages(pageOf(txtStartPageNo, pageCount_), pageOf(txtEndPageNo, pageCount_));
        txtStartPageNo.setFocus();
    };
    cmdCancel.onClick = [this] {
        hide();
        fraStatus.setVisible(false);
    };
    cmdExit.onClick = [this] { unload(); };
}

void frmIncManifestDestinationWise::build() {
    setCaption("Incoming Manifest Origin Wise Report.");
    fixSizeCentred(11190, 7860);
    lblDate.setCaption("In M.F Date");
    lblDate.move(345, 210, 1155, 240);
    dtpIncManifestDestnWise.move(1515, 165, 1740, 360);
    ShowDayMonthYear({&dtpIncManifestDestnWise});
    const std::array<std::tuple<ui::CommandButton*, const char*, int, int>, 4> buttons = {
        {{&cmdShow, "&Show", 4695, 150}, {&cmdPrint, "&Print", 5850, 150}, {&cmdReprint, "R&eprint", 6945, 150},
         {&cmdExit, "E&xit", 8025, 165}}};
    for (const auto& [button, caption, left, top] : buttons) {
        button->setCaption(caption);
        button->move(left, top, 975, 435);
    }
    msgIncManifestDestnWise.move(135, 645, 11010, 7125);
    msgIncManifestDestnWise.setFontName("MS Sans Serif");
    msgIncManifestDestnWise.setFontSize(8.25);
    fraStatus.setCaption("Print");
    fraStatus.move(3300, 2790, 2940, 2025);
    lblstartpage.move(150, 330, 1485, 240);
    txtStartPageNo.move(1710, 255, 1020, 390);
    lblEndPage.move(165, 855, 1350, 240);
    txtEndPageNo.move(1725, 750, 1020, 390);
    cmdPrintPage.move(540, 1365, 825, 450);
    cmdCancel.move(1575, 1350, 825, 450);
    for (const auto& control : controls()) {
        // The grid keeps the smaller, lighter font set above; the other controls share one bold
        // font.
        if (control.get() == &msgIncManifestDestnWise) continue;
        control->setFontName("MS Sans Serif");
        control->setFontSize(9.75);
        control->setFontBold(true);
    }
    // The list type is spelled out because a frame pointer and label pointers give the loop no
    // single type to deduce.
    for (ui::Control* yellow : std::initializer_list<ui::Control*>{&fraStatus, &lblstartpage, &lblEndPage})
        yellow->setBackColor(kFrameYellow);
    for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdReprint, &cmdExit, &cmdPrintPage, &cmdCancel})
        button->setBackColor(kButtonYellow);
    ui::SetTabOrder({&dtpIncManifestDestnWise, &cmdShow, &cmdPrint, &cmdReprint, &cmdExit, &msgIncManifestDestnWise,
                     &txtStartPageNo, &txtEndPageNo, &cmdPrintPage, &cmdCancel});
    // Gives the grid its headings before the first Show; show() calls it again ahead of each fill.
    GridAlignment();
}

void frmIncManifestDestinationWise::wireKeys() {
    defaultOnFocus(dtpIncManifestDestnWise);
    OnKeyDown(dtpIncManifestDestnWise, {{ui::key::Return,
                                         [this] {
                                             if (!inWorkingMonth(dtpIncManifestDestnWise, WorkingDay::Picked)) return;
                                             cmdShow.setEnabled(true);
                                             cmdShow.setFocus();
                                         }},
                                        {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    // Return only makes the grid visible here; the rows are loaded by the click handler, which
    // calls show().
    OnKeyPress(cmdShow, {{ui::key::Return, [this] { msgIncManifestDestnWise.setVisible(true); }},
                         {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgIncManifestDestnWise, {{ui::key::Return,
                                         [this] {
                                             cmdPrint.setEnabled(true);
                                             // Reprint is enabled at this step only, as show()
                                             // enables Print alone.
                                             cmdReprint.setEnabled(true);
                                             cmdPrint.setFocus();
                                         }},
                                        {ui::key::Escape, [this] {
                                             msgIncManifestDestnWise.setVisible(false);
                                             cmdExit.setFocus();
                                         }}});
    OnKeyDown(txtStartPageNo, {{ui::key::Return, [this] { startEntered(); }}});
    OnKeyDown(txtEndPageNo, {{ui::key::Return, [this] { endEntered(); }}});
}

void frmIncManifestDestinationWise::GridAlignment() {
    ui::FlexGrid& grid = msgIncManifestDestnWise;
    grid.setFontBold(true);
    LayoutGrid(grid, kColumns);
    grid.setFixedCols(0);
    // Columns count from 0, so 2 and 3 are "M.F No." and "Origin".
    grid.setColAlignment(2, ui::CellAlign::LeftCenter);
    grid.setColAlignment(3, ui::CellAlign::LeftCenter);
    grid.setSelectionMode(ui::GridSelection::ByRow);
    grid.setColSel(kSelectionEndColumn);
}

// Shared by show() and printPages so that the grid and the printout have the same rows in the same
// order for a date.
db::Recordset frmIncManifestDestinationWise::lines(const db::DateTime& date) {
    return gMainConnection->query(kLines, {date});
}

void frmIncManifestDestinationWise::show() {
    GridAlignment();
    guarded([this] {
        const db::DateTime date = dateOf(dtpIncManifestDestnWise);
        db::Recordset rows = lines(date);
        // Set after the query, so a failed query leaves the earlier date in force, but before the
        // empty check, so a date without rows also replaces it and a later print reports that
        // nothing was found.
        shownDate_ = date;
        if (rows.eof()) {
            tellNoRows(kNotFound);
            dtpIncManifestDestnWise.setFocus();
            return;
        }
        GridRows grid(msgIncManifestDestnWise);
        // This serial runs on through the whole date, whereas the printed one starts again at 1
        // for each station.
        for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial)
            grid.add({std::to_string(serial), rows["Destination"].asText(), rows["ManifestNo"].asText(),
                      rows["Origin"].asText(), rows["ConsignmentNo"].asText(), WeightText(rows["Weight"]),
                      rows["Status"].asText(), rows["Remarks"].asText()});
        cmdPrint.setEnabled(true);
        msgIncManifestDestnWise.setVisible(true);
        msgIncManifestDestnWise.setFocus();
    });
}

void frmIncManifestDestinationWise::ComputePageCount() {
    std::int64_t count = 0;
    // Before any Show there is no date and the count stays 0, which gives one page; printPages
    // then returns without printing.
    if (shownDate_) {
        db::Recordset rows =
            gMainConnection->query("SELECT COUNT(*) AS N FROM Run_Manifest WHERE ManifestDate = ?", {*shownDate_});
        // COUNT yields exactly one row even when nothing matches, so no end check is needed before
        // reading it.
        count = rows["N"].asInteger();
    }
    // Rounds up to full pages: 55 rows give 54 / 55 + 1 = 1 page, 56 rows give 55 / 55 + 1 = 2.
    // Group lines are not counted, just as printPages calls afterLine for manifest lines only.
    pageCount_ = count == 0 ? 1 : (count - 1) / kPageLines + 1;
}

void frmIncManifestDestinationWise::startEntered() {
    if (Trim(txtStartPageNo.text()).empty()) {
        app().msgBox("Enter Starting PageNumber ", ui::MsgIcon::Information);
        return;
    }
    // Only the start page is checked at this point, because the end box is not filled until the
    // next line, which proposes the last page.
    if (!rangeAccepted(false)) return;
    txtEndPageNo.setText(std::to_string(pageCount_));
    txtEndPageNo.setFocus();
}

void frmIncManifestDestinationWise::endEntered() {
    if (Trim(txtEndPageNo.text()).empty()) {
        app().msgBox("Enter Ending Page Number ", ui::MsgIcon::Information);
        return;
    }
    if (!rangeAccepted(true)) return;
    cmdPrintPage.setEnabled(true);
    cmdPrintPage.setFocus();
}

bool frmIncManifestDestinationWise::rangeAccepted(bool ending) {
    // Returns false so that a failed check can report, empty the box, move the focus and leave in
    // one statement.
    const auto refuse = [this](ui::TextBox& box, const char* message, ui::MsgIcon icon) {
        app().msgBox(message, icon);
        box.setText("");
        box.setFocus();
        return false;
    };
    // A page below 1 has no lines to start from.
    const std::int64_t first = pageOf(txtStartPageNo, pageCount_);
    // The unrounded number is compared as well, because rounding could bring it back into range:
    // with 3 pages, 3.4 rounds to 3 but is still refused.
    if (first < 1 || leadingNumber(txtStartPageNo.text()) > static_cast<double>(pageCount_))
        return refuse(txtStartPageNo, kWrongStart, ui::MsgIcon::Information);
    if (!ending) return true;
    // Nor does a last page before the first.
    const double last = leadingNumber(txtEndPageNo.text());
    // An empty end box reads as 0 and so falls below any accepted first page. A range of 4 to 2 is
    // refused at the end box too.
    if (last > static_cast<double>(pageCount_) || pageOf(txtEndPageNo, pageCount_) < first)
        return refuse(txtEndPageNo, kWrongEnd, ui::MsgIcon::None);
    return true;
}

// Does not check the range itself; callers pass 1 to pageCount_ or numbers that rangeAccepted has
// passed.
void frmIncManifestDestinationWise::PrintReportPages(std::int64_t first, std::int64_t last) {
    runPrint(kPaperForm, ManifestPrintErrors("Printer not connected", 5, ui::MsgIcon::Information), {},
             [&](TextPrint& out) { return printPages(out, first, last); });
}

bool frmIncManifestDestinationWise::printPages(TextPrint& out, std::int64_t first, std::int64_t last) {
    if (!shownDate_) return false;
    db::Recordset rows = lines(*shownDate_);
    if (rows.eof()) {
        tellNoRows(kNotFound);
        return false;
    }
    // The pages before the range are laid out unprinted, so each page of
    // the range holds the lines, group lines and serials it has in the
    // whole printout.
    printing::ReportPages pages = RuledPages(out, kManifestPageLines, ManifestRule(),
                                             [&](int pageNo) { PrintHeader(out, pageNo); },
                                             {static_cast<int>(first), static_cast<int>(last)});
    pages.start();
    // Starts without a value rather than as an empty text, so the first row opens a group even if
    // its Destination is empty.
    std::optional<std::string> station;
    std::int64_t serial = 0;
    // Stops as soon as the layout has moved past the last wanted page, leaving the remaining rows
    // unread.
    for (; !rows.eof() && pages.pageNo() <= last; rows.moveNext()) {
        const std::string destination = rows["Destination"].asText();
        if (station != destination) {
            out.print({"Destination :- ", destination});
            out.gap(kGroupGap);
            // Group serials start again at 1. A group that runs over a page break keeps counting,
            // and its station line is not repeated on the new page.
            serial = 0;
        }
        out.print({WholeRight(std::to_string(++serial), 4), gSpaces1, LeftField(rows["Origin"].asText(), 7),
                   gSpaces1, WholeLeft(rows["ConsignmentNo"].asText(), 15), gSpaces1,
                   WholeRight(WeightText(rows["Weight"]), 6), gSpaces1, LeftField(rows["Status"].asText(), 15),
                   gSpaces1, LeftField(rows["Remarks"].asText(), 15)});
        out.gap(kLineGap);
        station = destination;
        // Called once per manifest line, after the line and its gap are out, since this is where a
        // page may end and the next heading be printed.
        pages.afterLine();
    }
    // A range that ends before the lines do closes on the next page, under
    // its heading.
    if (out.muted()) {
        // Output has to be switched on before the new page, or the heading and closing lines would
        // be dropped as well. With 120 rows and the range 1 to 2, the loop stops on page 3 and the
        // closing lines go there.
        out.setMuted(false);
        out.newPage();
        PrintHeader(out, pages.pageNo());
    }
    out.print({ManifestRule()});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

// Runs for each page that ReportPages opens, and once more from printPages for the closing page of
// a shortened range.
void frmIncManifestDestinationWise::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo, {.blankLines = 2, .phoneIndent = std::nullopt});
    out.print();
    // The picker's date is used only when the heading is asked for before any Show; printPages
    // itself does not start without shownDate_.
    out.print({"Incoming Manifest Destination Wise Report as on ",
               DateText(shownDate_ ? *shownDate_ : dateOf(dtpIncManifestDestnWise), "dd-MMM-yyyy")});
    const std::string rule = ManifestRule();
    out.print({rule});
    out.print({"S.No", gSpaces1, "Origin", gSpaces1, "ConsignmentNo", gSpaces1, "Weight", gSpaces1, "Status",
               gSpaces9, "Remarks"});
    out.print({rule});
}

} // namespace despatchly::reports
