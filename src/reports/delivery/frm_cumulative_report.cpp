#include "reports/delivery/frm_cumulative_report.h"

#include <algorithm>
#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/frame/page_frame.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

constexpr const char* kOrigins =
    "SELECT COUNT(Origin) AS Total, Origin AS Station FROM RunsheetDetails WHERE RunsheetDate = ? "
    "GROUP BY Origin ORDER BY Origin";
constexpr const char* kStationsOfDay =
    "SELECT COUNT(Destination) AS Total, Destination AS Station FROM Run_Manifest WHERE ManifestDate = ?";
constexpr const char* kStationOrder = " GROUP BY Destination ORDER BY Destination";
constexpr const char* kStationList =
    "SELECT DISTINCT Destination FROM Run_Manifest WHERE ManifestDate = ? AND Destination IS NOT NULL "
    "ORDER BY Destination";
// Every status of the day's lines with its lines, those without a status
// first on either engine.
constexpr const char* kStatusesOfDay =
    "SELECT Status, COUNT(*) AS Total FROM Run_Manifest WHERE ManifestDate = ?";
constexpr const char* kStatusOrder =
    " GROUP BY Status ORDER BY CASE WHEN Status IS NULL THEN 0 ELSE 1 END, Status";
constexpr const char* kOfStation = " AND Destination = ?";

constexpr const char* kNoRecords = "Records not found";
constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 45;
constexpr double kLineGap = 60;
constexpr double kStatusGap = 40;
constexpr int kHeaderLines = 14;
// Small while the grid is hidden, large while it shows.
constexpr int kSmallWidth = 7020, kSmallHeight = 1710;
constexpr int kLargeWidth = 6520, kLargeHeight = 8160;

const std::array<GridColumn, 3> kColumns = {
    {{"Serial No", 1200}, {"  Origin", 2800}, {"  Total Documents", 1900}}};

printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.otherAfterNotConnected = true;
    errors.silentOn396 = false;
    errors.separator = "-->";
    errors.trailingBlanks = 4;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    return errors;
}

} // namespace

frmCumulativeReport::frmCumulativeReport(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmCumulativeReport"),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lblEscape(add<ui::Label>("lblEscape")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    onLoad = [this] {
        loadBackground();
        smallWindow();
        setToday({&dtpDate});
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] {
        lblOrigin.setVisible(manifestKind());
        cboOrigin.setVisible(manifestKind());
        if (manifestKind()) {
            cboOrigin.clear();
            cboOrigin.addItem("");
            cboOrigin.setListIndex(0);
        }
        focusFirst({&dtpDate});
    };
    defaultOnFocus(dtpDate);
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { unload(); }}});
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] { openButtons(); }},
                          {ui::key::PageUp, [this] { dtpDate.setFocus(); }},
                          {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgGrid, {{ui::key::Return,
                         [this] {
                             cmdPrint.setEnabled(true);
                             cmdPrint.setFocus();
                         }},
                        {ui::key::Escape, [this] { gridEscaped(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmCumulativeReport::build() {
    setCaption("DateWise Cumulative Report");
    lblDate.setCaption("Date");
    lblDate.move(120, 105, 405, 270);
    dtpDate.move(120, 390, 1575, 345);
    ShowDayMonthYear({&dtpDate});
    lblOrigin.setCaption("Origin");
    lblOrigin.move(1770, 105, 570, 270);
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    cboOrigin.move(1755, 390, 1515, 360);
    cmdShow.setCaption("&Show");
    cmdShow.move(3405, 270, 855, 465);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(4380, 270, 855, 465);
    cmdExit.setCaption("E&xit");
    cmdExit.move(5340, 270, 855, 465);
    lblEscape.setCaption("Esc - Cancel");
    lblEscape.move(105, 915, 1155, 240);
    msgGrid.move(60, 1245, 6315, 6495);
    msgGrid.setVisible(false);
    ui::SetTabOrder({&dtpDate, &cboOrigin, &cmdShow, &cmdPrint, &cmdExit, &msgGrid});
}

// The kind is told by its exact spelling: another screen's "RunSheet" is
// not this one's "Runsheet".
bool frmCumulativeReport::manifestKind() const { return gCumRptKind == "Manifest"; }

std::string frmCumulativeReport::station() const { return manifestKind() ? Trim(cboOrigin.text()) : std::string(); }

void frmCumulativeReport::smallWindow() { fixSizeCentred(kSmallWidth, kSmallHeight); }

void frmCumulativeReport::dateEntered() {
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
    if (!manifestKind()) {
        openButtons();
        return;
    }
    if (guarded([this] { Load_Origin(); })) cboOrigin.setFocus();
}

void frmCumulativeReport::openButtons() {
    cmdShow.setEnabled(true);
    cmdPrint.setEnabled(true);
    cmdShow.setFocus();
}

void frmCumulativeReport::gridEscaped() {
    msgGrid.setVisible(false);
    smallWindow();
    dtpDate.setFocus();
}

void frmCumulativeReport::Load_Origin() {
    fillDistinct(cboOrigin, gMainConnection->query(kStationList, {dateOf(dtpDate)}));
}

void frmCumulativeReport::FlexFormat() { LayoutGrid(msgGrid, kColumns); }

std::vector<frmCumulativeReport::Count> frmCumulativeReport::stations() {
    std::string sql = manifestKind() ? kStationsOfDay : kOrigins;
    db::Params params{dateOf(dtpDate)};
    if (const std::string chosen = station(); !chosen.empty()) {
        sql += kOfStation;
        params.push_back(chosen);
    }
    if (manifestKind()) sql += kStationOrder;
    std::vector<Count> counts;
    for (db::Recordset rows = gMainConnection->query(sql, params); !rows.eof(); rows.moveNext())
        counts.push_back({rows["Station"].asText(), rows["Total"].asInteger()});
    return counts;
}

std::vector<frmCumulativeReport::Count> frmCumulativeReport::statuses() {
    std::vector<Count> counts;
    if (!manifestKind()) return counts;
    std::string sql = kStatusesOfDay;
    db::Params params{dateOf(dtpDate)};
    if (const std::string chosen = station(); !chosen.empty()) {
        sql += kOfStation;
        params.push_back(chosen);
    }
    sql += kStatusOrder;
    for (db::Recordset rows = gMainConnection->query(sql, params); !rows.eof(); rows.moveNext())
        counts.push_back({rows["Status"].asText(), rows["Total"].asInteger()});
    return counts;
}

void frmCumulativeReport::show() {
    cmdShow.setEnabled(false);
    std::vector<Count> counts, byStatus;
    if (!guarded([&] {
            counts = stations();
            if (!counts.empty()) byStatus = statuses();
        }))
        return;
    if (counts.empty()) {
        tellNoRows(kNoRecords);
        cmdPrint.setEnabled(false);
        dtpDate.setFocus();
        return;
    }
    FlexFormat();
    GridRows grid(msgGrid);
    std::int64_t total = 0;
    for (const Count& count : counts) {
        grid.add({std::to_string(grid.row()), count.name, std::to_string(count.lines)});
        total += count.lines;
    }
    grid.skip(2);
    grid.set({"", "Total", std::to_string(total)});
    if (!byStatus.empty()) {
        grid.skip(1);
        grid.set({"", "PARTICULARS", ""});
        for (const Count& status : byStatus) {
            grid.skip(1);
            grid.set({"", "    " + status.name, std::to_string(status.lines)});
        }
    }
    fixSizeCentred(kLargeWidth, kLargeHeight);
    msgGrid.setVisible(true);
    msgGrid.setColSel(2);
    msgGrid.setFocus();
}

void frmCumulativeReport::print() {
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    std::vector<Count> counts;
    if (!guarded([&] { counts = stations(); })) return;
    if (counts.empty()) {
        tellNoRows(kNoRecords);
        smallWindow();
        dtpDate.setFocus();
        return;
    }
    const bool printed = runPrint(kPaperForm, printErrors(), {}, [&](TextPrint& out) {
        printCounts(out, counts);
        return true;
    });
    if (!printed) return;
    smallWindow();
    dtpDate.setFocus();
}

void frmCumulativeReport::printLine(TextPrint& out, const std::string& serial, const std::string& particulars,
                                    std::int64_t number) {
    out.print({Blanks(12), serial, Blanks(3), LeftField(particulars, 25), Blanks(2), NumberField(number, 5)});
}

void frmCumulativeReport::printTotal(TextPrint& out, const std::string& rule, const std::string& particulars,
                                     std::int64_t total) {
    out.print({rule});
    printLine(out, Blanks(3), particulars, total);
    out.print({rule});
}

// The status block and the closing lines follow the last station on its
// page; a page holds them with 44 stations.
void frmCumulativeReport::printCounts(TextPrint& out, const std::vector<Count>& counts) {
    const std::vector<Count> byStatus = statuses();
    const std::string rule = Blanks(10) + printing::Rule(55);
    const std::string shortRule = Blanks(44) + printing::Rule(6);
    const int statusLines = byStatus.empty() ? 0 : 4 + static_cast<int>(byStatus.size());
    const int margin = static_cast<int>(out.style().leftMargin.size());
    const int titleColumns = 20 + 36 + 3 * margin + 4 + static_cast<int>(station().size()) + 7 + 11;
    const int columns = std::max(76 + 6, titleColumns);
    out.useLaserSizeToFit({{kHeaderLines + 1 + kPageLines + 3, kPageLines * kLineGap, columns},
                           {kHeaderLines + 1 + kPageLines - 1 + statusLines + 4,
                            (kPageLines - 1) * kLineGap + (byStatus.empty() ? 0 : 100 + 40.0 * byStatus.size()),
                            columns}});
    std::int64_t total = 0;
    printing::ReportPages pages(
        out, kPageLines, printing::PageBreakRule::WhenFull,
        {[&](int pageNo) { PrnHeader(out, pageNo); },
         [&] { printTotal(out, rule, "          Carried Over", total); },
         [&] { printLine(out, Blanks(3), "           Previous Total", total); }});
    pages.start();
    for (const Count& count : counts) {
        total += count.lines;
        printLine(out, NumberField(pages.lineNo(), 3), count.name, count.lines);
        out.gap(kLineGap);
        pages.afterLine();
    }
    if (!byStatus.empty()) {
        printTotal(out, shortRule, "           Total", total);
        out.setBold(true);
        out.print({Blanks(18), "PARTICULARS"});
        out.gap(kLineGap);
        out.setBold(false);
        out.gap(kStatusGap);
        for (const Count& status : byStatus) {
            printLine(out, Blanks(3), "    " + status.name, status.lines);
            out.gap(kStatusGap);
        }
    }
    printTotal(out, rule, "    Total No.of Docs", total);
    PrintOutTimeLine(out, app());
    out.endDoc();
}

void frmCumulativeReport::PrnHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo,
                 {.blankLines = 2, .pageIndent = 65, .pageLabel = "Page No  : ", .number = PageTop::Number::Printed,
                  .pageWidth = 0, .centring = printing::Centring::BlanksAfterMargin, .phoneIndent = 56,
                  .phoneLabel = "Phone : ", .phone = PageTop::Phone::Branch, .gapBeforePhone = 0});
    const std::string chosen = station();
    if (!manifestKind()) {
        out.print({Blanks(20), "RunSheet Cumulative Report as on "}, gfx::LineEnd::No);
    } else if (chosen.empty()) {
        out.print({Blanks(20), "Incoming Manifest Cumulative Report as on "}, gfx::LineEnd::No);
    } else {
        out.print({Blanks(20), "Incoming Manifest Cumulative Report "}, gfx::LineEnd::No);
        out.setBold(true);
        out.print({"For ", chosen}, gfx::LineEnd::No);
        out.setBold(false);
        out.print({" as on "}, gfx::LineEnd::No);
    }
    out.setBold(true);
    out.print({ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy")});
    out.setBold(false);
    const std::string rule = Blanks(10) + printing::Rule(55);
    out.print();
    out.print({rule});
    out.print({Blanks(11), "Sl.No", Blanks(2), "Origin", Blanks(19), "No.oF Documents"});
    out.print({rule});
    out.print();
}

} // namespace despatchly::reports
