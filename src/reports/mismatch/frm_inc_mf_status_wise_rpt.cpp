/*
 * Lists the manifest lines of one date that have no run sheet line, shows them in a grid and
 * prints them 55 to a page. Return on the date runs statusList(), which offers that date's
 * statuses. lines() builds the query from the date and status as they stand, and show(), print(),
 * reprint() and printPages() each run it afresh, so no result is kept between commands. print()
 * covers page 1 to the last; reprint() opens the page boxes with the page count as their limit,
 * and printRange() prints the pages entered there. Both ways end in printPages().
 */
#include "reports/mismatch/frm_inc_mf_status_wise_rpt.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/mismatch_print_errors.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kStatuses = "SELECT DISTINCT Status FROM Run_Manifest WHERE ManifestDate = ?";
// The manifest lines of a date on no run sheet of the month (same origin
// and number), with the first non-delivery action of that date whose
// destination is the city of the line's origin station.
constexpr const char* kLines =
    "SELECT m.Destination, m.ManifestNo, m.Origin, m.ConsignmentNo, m.Weight, m.Remarks, n.BranchCode, "
    "n.ReasonCode, n.Status AS NDStatus, n.RemainderNo, n.FDestination FROM Run_Manifest m "
    "LEFT JOIN tab_NonDelivery n ON n.ReferenceNo = (SELECT MIN(x.ReferenceNo) FROM tab_NonDelivery x "
    "WHERE x.NDDate = ? AND x.ConsignNo = m.ConsignmentNo AND x.Destination = "
    "COALESCE((SELECT c.CityName FROM CityMaster c WHERE c.CityCode = m.Origin), '')) "
    "WHERE m.ManifestDate = ? AND NOT EXISTS (SELECT 1 FROM RunsheetDetails r "
    "WHERE r.ConsignmentNo = m.ConsignmentNo AND r.Origin = m.Origin)";
// The order has to come out the same at every run, because printPages() finds a page by counting
// lines from the start of a fresh query.
constexpr const char* kOrder = " ORDER BY m.ManifestNo, m.ConsignmentNo, m.Origin";

constexpr const char* kPaperForm = "VKM3";
// PageCount(), the skipping in printPages() and the page breaks of PrintReport() all work with
// this one value; a second number anywhere would shift lines between pages.
constexpr int kPageLines = 55;
constexpr int kClosingRule = 95;
constexpr int kHeaderRule = 214;
constexpr double kGap = 40;
constexpr const char* kOpeningStatus = "CboStatus";

constexpr ui::CellAlign kLeft = ui::CellAlign::LeftCenter, kRight = ui::CellAlign::RightCenter;
// show() hands over its twelve texts in this order, so a column added or moved here has to change
// there too.
const std::array<AlignedColumn, 12> kColumns = {{{"Sl.No", 700, kRight},
                                          {"Destination", 1100, kLeft},
                                          {"ManifestNo", 1600, kRight},
                                          {"Origin", 800, kLeft},
                                          {"Con. No.", 1800, kRight},
                                          {"Weight", 1000, kRight},
                                          {"Remarks", 1800, kLeft},
                                          {"BranchCode", 1500, kRight},
                                          {"ReasonCode", 1200, kRight},
                                          {"Status", 1500, kRight},
                                          {"RemainderNo", 1300, kLeft},
                                          {"Forward Destination", 2000, kRight}}};

// The printed fields after the serial number: the line's column and width.
struct PrintedField {
    // A result column of kLines, by its name or alias there.
    const char* column;
    int width;
};
// The order is that of the headings PrintHeader() prints. NDStatus is the non-delivery action's
// status, not the manifest status the user filters by.
constexpr std::array<PrintedField, 11> kPrinted = {{{"Destination", 6},
                                                    {"ManifestNo", 14},
                                                    {"Origin", 7},
                                                    {"ConsignmentNo", 14},
                                                    {"Weight", 7},
                                                    {"Remarks", 12},
                                                    {"BranchCode", 5},
                                                    {"ReasonCode", 5},
                                                    {"NDStatus", 10},
                                                    {"RemainderNo", 4},
                                                    {"FDestination", 5}}};

printing::TextPrintErrors printErrors() {
    return MismatchPrintErrors({"Printer not connected", ui::MsgIcon::Information, "", ui::MsgIcon::Information, 5});
}

constexpr PageRangeNames kPageRangeNames{
    .frame = "fraStatus", .startLabel = "lblStartPage", .endLabel = "lblEndPage", .print = "cmdPrintPage"};
constexpr PageRangeCaptions kPageRangeCaptions{.start = "Starting  Page", .end = "Ending Page", .print = "P&rint"};

// A blank box asks for a number, while a number out of range asks for a correction. The three
// range checks of the end page share one text, so the message does not tell which of them failed.
PageRangeWording pageWording() {
    PageRangeWording wording;
    wording.title.clear();
    wording.startBlank = PageBoxMessage{"Enter Starting PageNumber ", ui::MsgIcon::Information, false};
    wording.startBelowOne = {"Pl. Correct Start Page No."};
    wording.startPastLimit = {"Pl. Correct Start Page No."};
    wording.endBlank = PageBoxMessage{"Enter Ending Page Number ", ui::MsgIcon::Information, false};
    wording.endBelowOne = {"Enter the Page Number Correctly", ui::MsgIcon::None};
    wording.endBeforeStart = {"Enter the Page Number Correctly", ui::MsgIcon::None};
    wording.endPastLimit = {"Enter the Page Number Correctly", ui::MsgIcon::None};
    return wording;
}

// The pages a print of `lines` lines takes: a full last page is followed by
// one holding only its header and the closing lines.
int PageCount(std::size_t lines) { return static_cast<int>(lines / kPageLines) + 1; }

} // namespace

// Members are initialised in the order the header declares them. The references from fraStatus to
// cmdCancel bind to controls held by pageRange, and pageBoxes_ takes three of those, so pageRange
// has to stay declared before them and pageBoxes_ after them.
frmIncMFStatusWiseRpt::frmIncMFStatusWiseRpt(ui::Application& app, gfx::Printers& printers,
                                             std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmIncMFStatusWiseRpt"),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReprint(add<ui::CommandButton>("cmdReprint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      Msggrid(add<ui::FlexGrid>("Msggrid")),
      pageRange(*this, kPageRangeNames, kPageRangeCaptions),
      fraStatus(pageRange.frame),
      lblStartPage(pageRange.startLabel),
      txtStartPageNo(pageRange.start),
      lblEndPage(pageRange.endLabel),
      txtEndPageNo(pageRange.end),
      cmdPrintPage(pageRange.print),
      cmdCancel(pageRange.cancel),
      pageBoxes_(app, txtStartPageNo, txtEndPageNo, cmdPrintPage, pageWording()) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
    };
    // Every activation hides the page boxes; reprint() is what shows them again.
    onActivate = [this] {
        fraStatus.setVisible(false);
        focusFirst({&dtpDate});
    };
    // Escape goes to the Exit button and does not itself close the screen. The step is copied into
    // each list below, so a local is enough.
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // The statuses are read on Return; changing the date alone leaves the earlier list standing.
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { guarded([this] { statusList(); }); }}, toExit});
    OnKeyDown(cboStatus, {{ui::key::Return, [this] { cmdShow.setFocus(); }},
                          toExit,
                          {ui::key::Up, [this] { dtpDate.setFocus(); }}});
    OnKeyDown(cmdShow, {{ui::key::Return, [this] { focusFirst({&Msggrid}); }}, toExit});
    OnKeyDown(Msggrid, {toExit});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdReprint.onClick = [this] { reprint(); };
    cmdPrintPage.onClick = [this] { printRange(); };
    cmdCancel.onClick = [this] { unload(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmIncMFStatusWiseRpt::build() {
    setCaption("Incoming Manifest StatusWise Report");
    fixSizeCentred(11400, 8400);
    lblDate.setCaption("MF Date ");
    lblDate.move(360, 300, 1000, 300);
    dtpDate.move(1440, 240, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    lblStatus.setCaption("Status");
    lblStatus.move(3600, 300, 800, 300);
    cboStatus.move(4440, 240, 2400, 360);
    cboStatus.setText(kOpeningStatus);
    PlaceButtons(360, 840, 1380, {&cmdShow, &cmdPrint, &cmdReprint, &cmdExit});
    cmdReprint.setCaption("R&eprint");
    Msggrid.move(120, 1440, 11040, 6360);
    // The frame and the grid end at the same right edge: 7080 + 4080 and 120 + 11040 both give
    // 11160, within the form's width of 11400.
    fraStatus.move(7080, 120, 4080, 1200);
    lblStartPage.move(120, 240, 1200, 300);
    txtStartPageNo.move(1320, 200, 720, 360);
    lblEndPage.move(120, 720, 1200, 300);
    txtEndPageNo.move(1320, 680, 720, 360);
    cmdPrintPage.move(2280, 200, 1215, 400);
    cmdCancel.move(2280, 680, 1215, 400);
    ui::SetTabOrder({&dtpDate, &cboStatus, &cmdShow, &cmdPrint, &cmdReprint, &cmdExit, &Msggrid, &txtStartPageNo,
                     &txtEndPageNo, &cmdPrintPage, &cmdCancel});
    GridAlignment();
}

void frmIncMFStatusWiseRpt::GridAlignment() {
    LayoutGrid(Msggrid, kColumns);
    Msggrid.setFixedCols(0);
}

// Refills the status box for the chosen date. A date without manifest lines is told to the user
// and returns before the box is touched, so the earlier list and choice remain. Errors are left to
// the guarded() call around it.
void frmIncMFStatusWiseRpt::statusList() {
    db::Recordset statuses = gMainConnection->query(kStatuses, {dateOf(dtpDate)});
    if (statuses.eof()) {
        tellNoRows("Record Not Found In This Date");
        dtpDate.setFocus();
        return;
    }
    cboStatus.clear();
    // An empty box means every status to lines(), so Show without a choice lists the whole date.
    cboStatus.setText("");
    // A line may have no status; such a null is not offered as a choice.
    for (; !statuses.eof(); statuses.moveNext())
        if (const db::Value status = statuses.field(std::size_t{0}); !status.isNull())
            cboStatus.addItem(status.asText());
    cboStatus.setFocus();
}

db::Recordset frmIncMFStatusWiseRpt::lines() const {
    std::string sql = kLines;
    const db::DateTime date = dateOf(dtpDate);
    // The parameters go by position: the first date is for the non-delivery action, the second for
    // the manifest line, and a status, if chosen, comes third.
    db::Params params{date, date};
    // The filter is on the manifest line's own status. Lines whose status is null appear when the
    // box is empty but match no chosen status.
    if (const std::string status = Trim(cboStatus.text()); !status.empty()) {
        // Trailing blanks are cut from the column because the box's text is trimmed too; a padded
        // status would otherwise not match.
        sql += " AND " + gMainConnection->dialect().asTextColumn("rtrim(m.Status)") + " = ?";
        params.emplace_back(status);
    }
    // kOrder goes on last, since the status condition has to stand inside the WHERE clause.
    return gMainConnection->query(sql + kOrder, params);
}

// Lays the grid out anew before reading, then adds one row per line. The query may fail, so the
// click handler wraps this method in guarded().
void frmIncMFStatusWiseRpt::show() {
    GridAlignment();
    db::Recordset rows = lines();
    if (rows.eof()) {
        tellNoRows("Record Not Found");
        cboStatus.setFocus();
        return;
    }
    GridRows grid(Msggrid);
    for (; !rows.eof(); rows.moveNext()) {
        const db::Value weight = rows["Weight"];
        grid.add({std::to_string(grid.row()), rows["Destination"].asText(), rows["ManifestNo"].asText(),
                  rows["Origin"].asText(), rows["ConsignmentNo"].asText(),
                  WeightText(weight), rows["Remarks"].asText(),
                  rows["BranchCode"].asText(), rows["ReasonCode"].asText(), rows["NDStatus"].asText(),
                  rows["RemainderNo"].asText(), rows["FDestination"].asText()});
    }
    Msggrid.setFocus();
}

// Counts the lines only to find the last page; printPages() reads them again. 54 lines give one
// page, 55 give two and 110 give three. With no lines the count is still 1, and printPages() then
// tells the user and returns false, so the focus does not move to Exit.
void frmIncMFStatusWiseRpt::print() {
    std::optional<int> pages;
    // pages is filled inside the guarded step, so it may be read only once that step has
    // succeeded.
    if (!guarded([&] { pages = PageCount(lines().recordCount()); })) return;
    if (printPages(1, *pages)) focusFirst({&cmdExit});
}

// The count becomes the upper limit of both page boxes. It is worked out from the date and status
// at this moment, whereas printRange() uses them as they are when it runs.
void frmIncMFStatusWiseRpt::reprint() {
    std::optional<int> pages;
    if (!guarded([&] { pages = PageCount(lines().recordCount()); })) return;
    fraStatus.setVisible(true);
    pageBoxes_.open(*pages);
}

void frmIncMFStatusWiseRpt::printRange() {
    const std::optional<printing::PageRange> range = pageBoxes_.range();
    // No range means the boxes did not hold a usable pair of pages, and nothing is printed.
    if (!range) return;
    printPages(range->first, range->last);
    focusFirst({&txtStartPageNo});
}

// Prints a range by reading all lines and passing over those of the earlier pages. Returns false
// when the query fails or finds nothing, otherwise what PrintReport() returns.
bool frmIncMFStatusWiseRpt::printPages(int first, int last) {
    std::optional<db::Recordset> rows;
    if (!guarded([&] { rows = lines(); })) return false;
    if (rows->eof()) {
        tellNoRows("Record Not Found");
        return false;
    }
    const std::int64_t skipped = static_cast<std::int64_t>(first - 1) * kPageLines;
    const std::int64_t printed = static_cast<std::int64_t>(last - first + 1) * kPageLines;
    // A range starting at page 4 has its first sheet headed as page 4, since first - 1 is added to
    // the number PrintReport() gives.
    return PrintReport(
        kPaperForm, kPageLines, printing::Rule(kClosingRule),
        [&](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo + first - 1); },
        [&](TextPrint& out, printing::ReportPages& pages) {
            // With 55 lines, page 2 skips them all, so the sheet holds the header and the closing
            // lines without any row.
            for (std::int64_t line = 0; line < skipped && !rows->eof(); ++line) rows->moveNext();
            for (std::int64_t line = 0; line < printed && !rows->eof(); ++line, rows->moveNext()) {
                printLine(out, pages.lineNo(), *rows);
                out.gap(kGap);
                pages.afterLine();
            }
            out.print({printing::Rule(kClosingRule)});
            PrintOutTimeLine(out, app());
            out.endDoc();
            return true;
        },
        printErrors(), {});
}

// The serial number takes three places and each field follows after a gap at its own width from
// kPrinted.
void frmIncMFStatusWiseRpt::printLine(TextPrint& out, int serial, const db::Recordset& rows) {
    std::string line = NumberField(serial, 3);
    for (const PrintedField& field : kPrinted) {
        const db::Value value = rows[field.column];
        // The name is compared as a string_view because two const char pointers would compare by
        // address, not by text.
        const std::string text = std::string_view(field.column) == "Weight" ? PlainNumberText(value) : value.asText();
        line += gSpaces1 + LeftField(text, field.width);
    }
    out.print({line});
}

// Takes the date and the status from the controls at the time of printing, as lines() does, so
// both have to stand unchanged while a report prints.
void frmIncMFStatusWiseRpt::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PageTop top;
    top.pageWidth = 10;
    top.gapBeforePhone = kGap;
    top.phoneIndent = 56;
    PrintPageTop(out, pageNo, top);
    out.gap(kGap);
    out.print({gSpaces1, "InComing Manifest Mismatch Status Wise Report", DateText(dateOf(dtpDate), "dd-MMM-yyyy")});
    // The status line is printed only for a chosen status, so such a header is one line longer.
    if (const std::string status = Trim(cboStatus.text()); !status.empty())
        out.print({gSpaces1, "Status :", status});
    out.gap(kGap);
    out.useCondensedFont();
    // The header's rule is longer than a sheet is wide: it stops at the
    // sheet's edge.
    const std::string rule = printing::Rule(std::min(kHeaderRule, out.columnsAcross()));
    out.print({rule});
    out.print({"SNO", gSpaces1, "Destn", gSpaces1, "ManifestNo", gSpaces4, "Origin", gSpaces1, "Consign No", gSpaces6,
               "Weight", gSpaces4, "Remarks", gSpaces5, "BCode", gSpaces1, "RCode", gSpaces1, "Status", gSpaces4, "RNo",
               gSpaces1, "FDest"});
    out.print({rule});
}

} // namespace despatchly::reports
