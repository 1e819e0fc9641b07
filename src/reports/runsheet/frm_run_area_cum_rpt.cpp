/*
 * Counts one day's run sheet lines by area, or its manifest lines by status, and puts the counts
 * in a grid or on paper. gCumRptKind picks the kind, and the code asks it again where it matters
 * instead of keeping a copy. Return on the date leads to the area list or straight to Show, and
 * Return on the grid leads to Print. Showing and printing each read the counts afresh through the
 * same reader, so the paper does not depend on the grid. An empty list of counts is the sign that
 * there are no records.
 */
#include "reports/runsheet/frm_run_area_cum_rpt.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/page_frame.h"
#include "reports/runsheet/run_report_errors.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

constexpr const char* kAreaNames =
    "SELECT DISTINCT AreaCode FROM RunsheetDetails WHERE RunsheetDate = ? ORDER BY AreaCode";
constexpr const char* kAreaCounts = "SELECT COUNT(*) AS Total, AreaCode FROM RunsheetDetails WHERE RunsheetDate = ? "
                                    "GROUP BY AreaCode ORDER BY AreaCode";
// GROUP BY matters even for one area: without it COUNT(*) would give a row with zero for an area
// that has no lines, and the list would not be empty as the callers expect.
constexpr const char* kOneAreaCount = "SELECT COUNT(*) AS Total, AreaCode FROM RunsheetDetails "
                                      "WHERE RunsheetDate = ? AND AreaCode = ? GROUP BY AreaCode ORDER BY AreaCode";
constexpr const char* kStatuses = "SELECT DISTINCT Status FROM Run_Manifest WHERE ManifestDate = ? ORDER BY Status";
constexpr const char* kStatusCount =
    "SELECT COUNT(*) AS Total FROM Run_Manifest WHERE ManifestDate = ? AND Status = ?";

constexpr const char* kNoRecords = "Records not found";
constexpr const char* kPaperForm = "VKM3";
// Body lines on a printed page of the run sheet kind.
constexpr int kPageLines = 45;
constexpr int kRuleLength = 55;
// What a full page of the run sheet kind holds besides its body lines: the
// header, the previous total above the body and the carried-over block
// under it.
constexpr int kHeaderLines = 14;
constexpr int kPreviousTotalLines = 1;
// printTotal prints a rule, the total and another rule, which makes the three; a line added there
// has to be added here, as printRunsheet works out the sheet size from it.
constexpr int kCarriedOverLines = 3;
constexpr double kBodyGap = 60;

} // namespace

frmRunAreaCumRpt::frmRunAreaCumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmRunAreaCumRpt"),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblArea(add<ui::Label>("lblArea")),
      cboAreaName(add<ui::ComboBox>("cboAreaName")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lblEsc(add<ui::Label>("lblEsc")) {
    build();
    onLoad = [this] {
        loadBackground();
        msgGrid.setVisible(false);
        setToday({&dtpDate});
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] {
        lblArea.setVisible(!manifestKind());
        cboAreaName.setVisible(!manifestKind());
        focusFirst({&dtpDate});
    };
    defaultOnFocus(dtpDate);
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { unload(); }}});
    // Return accepts an empty area too, which stands for all areas. Print comes on together with
    // Show because print reads its own counts and needs no filled grid.
    OnKeyPress(cboAreaName, {{ui::key::Return,
                              [this] {
                                  cmdShow.setEnabled(true);
                                  cmdPrint.setEnabled(true);
                                  cmdShow.setFocus();
                              }},
                             {'!', [this] { dtpDate.setFocus(); }},
                             {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    // For manifests this is where Print comes on, as dateEntered enables Show alone.
    OnKeyDown(msgGrid, {{ui::key::Return,
                         [this] {
                             cmdPrint.setEnabled(true);
                             cmdPrint.setFocus();
                         }},
                        {ui::key::Escape, [this] {
                             msgGrid.setVisible(false);
                             dtpDate.setFocus();
                         }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

// Goes on only if inWorkingMonth accepts the date. Manifests need nothing more and go straight to
// Show; run sheets first load the areas of that date, and the focus moves to the list only when
// guarded returns true.
void frmRunAreaCumRpt::dateEntered() {
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
    if (manifestKind()) {
        cmdShow.setEnabled(true);
        cmdShow.setFocus();
    } else if (guarded([this] { Load_AreaNames(); })) {
        cboAreaName.setFocus();
    }
}

void frmRunAreaCumRpt::build() {
    setCaption("RunSheet Cumulative Report - Areawise");
    move(0, 0, 7200, 6300);
    lblDate.setCaption("Date");
    lblDate.move(480, 420, 720, 300);
    dtpDate.move(1200, 360, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    lblArea.setCaption("Area Code");
    lblArea.move(3360, 420, 1080, 300);
    cboAreaName.move(4440, 360, 2160, 360);
    msgGrid.move(360, 960, 6480, 3720);
    cmdShow.setCaption("&Show");
    cmdShow.move(1200, 4920, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(2880, 4920, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4560, 4920, 1215, 450);
    lblEsc.setCaption("Esc - Cancel");
    lblEsc.move(360, 5520, 1800, 300);
    ui::SetTabOrder({&dtpDate, &cboAreaName, &msgGrid, &cmdShow, &cmdPrint, &cmdExit});
    FlexFormat();
}

// Tests for the exact word, case included; any other value, an empty one too, means run sheets.
bool frmRunAreaCumRpt::manifestKind() const { return gCumRptKind == "Manifest"; }

// Text of blanks only comes back empty, which readCounts and PrnHeader take as all areas.
std::string frmRunAreaCumRpt::chosenArea() const { return Trim(cboAreaName.text()); }

void frmRunAreaCumRpt::FlexFormat() {
    const std::array<GridColumn, 3> columns = {GridColumn{"Serial No", 1200},
                                               GridColumn{manifestKind() ? "  Status" : "  AreaCode", 2600},
                                               GridColumn{"  Total Documents", 2500}};
    LayoutGrid(msgGrid, columns);
}

void frmRunAreaCumRpt::Load_AreaNames() {
    fillDistinct(cboAreaName, gMainConnection->query(kAreaNames, {dateOf(dtpDate)}));
}

// The counts of the chosen kind, in the order the report lists them.
std::vector<frmRunAreaCumRpt::Count> frmRunAreaCumRpt::readCounts() {
    const db::DateTime date = dateOf(dtpDate);
    std::vector<Count> counts;
    if (manifestKind()) {
        // The statuses are read first and then counted one by one, so a day with 4 statuses takes
        // 5 queries. A null status is listed under an empty name.
        for (db::Recordset rows = gMainConnection->query(kStatuses, {date}); !rows.eof(); rows.moveNext()) {
            const db::Value& status = rows["Status"];
            const db::Recordset count = gMainConnection->query(kStatusCount, {date, status});
            const std::int32_t documents =
                count.eof() || count["Total"].isNull() ? 0 : static_cast<std::int32_t>(count["Total"].asInteger());
            counts.push_back({status.isNull() ? std::string() : status.asText(), documents});
        }
        return counts;
    }
    const std::string area = chosenArea();
    db::Recordset rows = area.empty() ? gMainConnection->query(kAreaCounts, {date})
                                      : gMainConnection->query(kOneAreaCount, {date, area});
    // Groups exist only where there are lines, so each count here is at least 1 and a day without
    // lines leaves the list empty.
    for (; !rows.eof(); rows.moveNext())
        counts.push_back({rows["AreaCode"].asText(), static_cast<std::int32_t>(rows["Total"].asInteger())});
    return counts;
}

// Shared by both ways of filling the grid. Print goes off as well, since an earlier Return may
// have left it on.
void frmRunAreaCumRpt::noRecords() {
    tellNoRows(kNoRecords);
    cmdPrint.setEnabled(false);
    dtpDate.setFocus();
}

// Show switches itself off first and comes on again only through Return on the date for manifests,
// or on the area list for run sheets.
void frmRunAreaCumRpt::show() {
    cmdShow.setEnabled(false);
    guarded([this] {
        if (manifestKind())
            showManifest();
        else
            showRunsheet();
    });
    msgGrid.setVisible(true);
    msgGrid.setFocus();
}

void frmRunAreaCumRpt::showRunsheet() {
    const std::vector<Count> counts = readCounts();
    if (counts.empty()) {
        noRecords();
        return;
    }
    FlexFormat();
    std::int32_t total = 0;
    GridRows rows(msgGrid);
    for (const Count& count : counts) {
        // The grid row gives the serial number, so a skip before this loop would shift the
        // numbering; showManifest can skip a row because it shows no serials.
        rows.add({std::to_string(rows.row()), count.name, std::to_string(count.documents)});
        total += count.documents;
    }
    rows.skip(2);
    rows.set({"", "Total", std::to_string(total)});
}

void frmRunAreaCumRpt::showManifest() {
    FlexFormat();
    const std::vector<Count> counts = readCounts();
    if (counts.empty()) {
        noRecords();
        return;
    }
    std::int32_t total = 0;
    GridRows rows(msgGrid);
    rows.skip(1);
    for (const Count& count : counts) {
        rows.add({"", "    " + count.name, std::to_string(count.documents)});
        total += count.documents;
    }
    rows.skip(1);
    rows.set({"", "Total", std::to_string(total)});
}

// Reads the counts again for the date and area now on the screen, so it works without Show. The
// reading comes before runPrint, so a day without records never gets that far. The callback uses
// the local counts by reference, so they must live until runPrint returns.
void frmRunAreaCumRpt::print() {
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    std::vector<Count> counts;
    if (guarded([&] { counts = readCounts(); })) {
        if (counts.empty())
            tellNoRows(kNoRecords);
        else
            runPrint(kPaperForm, RunReportPrintErrors(), {false, "dtpDate"}, [&](TextPrint& out) {
                return manifestKind() ? printManifest(out, counts) : printRunsheet(out, counts);
            });
    }
    dtpDate.setFocus();
}

// Sets one line in fixed columns, 25 for the name and 5 for the count. serial must come three
// characters wide, as a number or as blanks, or the columns after it shift.
void frmRunAreaCumRpt::printLine(TextPrint& out, const std::string& serial, const std::string& name,
                                 std::int32_t count) {
    out.print({gSpaces10, gSpaces2, serial, gSpaces3, LeftField(name, 25), gSpaces2, NumberField(count, 5)});
}

void frmRunAreaCumRpt::printTotal(TextPrint& out, const std::string& name, std::int32_t total) {
    const std::string rule = gSpaces10 + printing::Rule(kRuleLength);
    out.print({rule});
    printLine(out, Blanks(3), name, total);
    out.print({rule});
}

// The page callbacks hold total by reference, so the carried-over block and the previous total
// print the sum reached at the page break. With 46 areas of 2 documents each, the first page of 45
// lines carries over 90 and the final total is 92.
bool frmRunAreaCumRpt::printRunsheet(TextPrint& out, const std::vector<Count>& counts) {
    std::int32_t total = 0;
    printing::ReportPages pages(out, kPageLines, printing::PageBreakRule::WhenFull,
                                {[&](int pageNo) { PrnHeader(out, pageNo); },
                                 [&] { printTotal(out, "          Carried Over", total); },
                                 [&] { printLine(out, Blanks(3), "           Previous Total", total); }});
    // A full page needs 14 + 1 + 45 + 3 = 63 lines plus 45 gaps of 60, which is 2700. The size is
    // set before the first page is started.
    out.useLaserSizeToFit({kHeaderLines + kPreviousTotalLines + kPageLines + kCarriedOverLines,
                           kPageLines * kBodyGap, gPageWidth});
    pages.start();
    for (const Count& count : counts) {
        // Added before afterLine, which may end the page: the carried-over total has to include
        // the line just printed.
        total += count.documents;
        printLine(out, NumberField(pages.lineNo(), 3), count.name, count.documents);
        out.gap(kBodyGap);
        pages.afterLine();
    }
    printTotal(out, "    Total No.of Docs", total);
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

// Prints all statuses under one header, without ReportPages. pageNo is a variable because
// PrnHeader takes it by non-const reference.
bool frmRunAreaCumRpt::printManifest(TextPrint& out, const std::vector<Count>& counts) {
    std::int32_t total = 0;
    int pageNo = 1;
    PrnHeader(out, pageNo);
    for (const Count& count : counts) {
        total += count.documents;
        printLine(out, Blanks(3), "    " + count.name, count.documents);
        out.gap(40);
    }
    printTotal(out, "    Total No.of Docs", total);
    out.endDoc();
    return true;
}

// Prints eight lines itself and leaves the rest to PrintPageTop. kHeaderLines counts 14 in all, so
// a line added or dropped here has to be matched there.
void frmRunAreaCumRpt::PrnHeader(TextPrint& out, int& intPageNo) {
    // The empty lines stand in the body's font.
    out.print();
    out.print();
    PrintPageTop(out, intPageNo,
                 {.blankLines = 0, .pageIndent = 65, .pageLabel = "Page No  : ", .number = PageTop::Number::Printed,
                  .pageWidth = 0, .centring = printing::Centring::BlanksAfterMargin, .phoneIndent = 56,
                  .phoneLabel = "Phone : ", .phone = PageTop::Phone::Branch, .gapBeforePhone = 0});
    // The kind is tested before the area, so text in the hidden area list cannot reach a
    // manifest's title. The title is put together on one line, which LineEnd::No keeps open until
    // the date closes it.
    const std::string area = chosenArea();
    if (manifestKind()) {
        out.print({gSpaces20, "Incoming Manifest Cumulative Report as on "}, gfx::LineEnd::No);
    } else if (area.empty()) {
        out.print({gSpaces20, "RunSheet Area-Cumulative Report as on "}, gfx::LineEnd::No);
    } else {
        out.print({gSpaces20, "RunSheet Area-Cumulative Report "}, gfx::LineEnd::No);
        out.setBold(true);
        out.print({"For " + area}, gfx::LineEnd::No);
        out.setBold(false);
        out.print({" as on "}, gfx::LineEnd::No);
    }
    out.setBold(true);
    out.print({ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy")});
    out.setBold(false);
    out.print();
    const std::string rule = gSpaces10 + printing::Rule(kRuleLength);
    out.print({rule});
    out.print({gSpaces10, gSpaces1, "Sl.No", gSpaces2, manifestKind() ? "Status" : "Origin", gSpaces10, gSpaces9,
               "No.oF Documents"});
    out.print({rule});
    out.print();
}

} // namespace despatchly::reports
