#include "reports/delivery/area_lines_report.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/frame/page_frame.h"

namespace despatchly::reports {

using namespace common;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

// The day's areas that have a name, each named by the least of its names.
constexpr const char* kAreaNames =
    "SELECT A.AreaName FROM (SELECT DISTINCT AreaCode FROM RunsheetDetails WHERE RunsheetDate = ?) RD "
    "JOIN (SELECT AreaCode, MIN(AreaName) AS AreaName FROM Run_AreaMaster GROUP BY AreaCode) A "
    "ON A.AreaCode = RD.AreaCode ORDER BY RD.AreaCode";
// A chosen name stands for the least area code it names; a name no area
// has matches no line.
constexpr const char* kOfArea =
    " AND RD.AreaCode = COALESCE((SELECT MIN(AM.AreaCode) FROM Run_AreaMaster AM WHERE AM.AreaName = ?), '')";
constexpr const char* kLineOrder = " ORDER BY RD.RunsheetNo, RD.SerialNo, RD.LineId";
constexpr const char* kDocuments = "SELECT COUNT(RD.ConsignmentNo) FROM RunsheetDetails RD WHERE RD.RunsheetDate = ?";

constexpr const char* kNoLines = "Records not Found";
constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kHeaderLines = 11;
constexpr int kClosingLines = 3;
constexpr double kLineGap = 40;
// The page number line: 60 blanks, "Page No " and three digits.
constexpr int kPageNoColumns = 71;

// A page below 1, or a last page before the first, is refused as a first
// page past the last is.
PageRangeWording pageWording() {
    PageRangeWording wording;
    wording.title.clear();
    wording.startBlank = PageBoxMessage{"Enter Starting PageNumber ", ui::MsgIcon::Information, false};
    wording.startBelowOne = {"Pl. Correct Start Page No."};
    wording.startPastLimit = {"Pl. Correct Start Page No."};
    wording.endBlank = PageBoxMessage{"Enter Ending Page Number ", ui::MsgIcon::Information, false};
    wording.endBelowOne = {"Pl. Correct Start Page No."};
    wording.endBeforeStart = {"Pl. Correct Start Page No."};
    wording.endPastLimit = {"page exist", ui::MsgIcon::None};
    return wording;
}

printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer not connected";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = true;
    errors.separator = " : ";
    errors.trailingBlanks = 5;
    errors.otherIcon = ui::MsgIcon::Information;
    errors.otherTitle = gCompanyName;
    return errors;
}

} // namespace

AreaLinesReport::AreaLinesReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                                 const AreaReportLook& look)
    : ReportScreen(app, printers, std::move(programFolder), look.formName),
      Label1(add<ui::Label>("Label1")),
      dtpRunSheetDate(add<ui::DatePicker>("dtpRunSheetDate")),
      Label2(add<ui::Label>("Label2")),
      areaList(add<ui::ComboBox>(look.areaList)),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReprint(add<ui::CommandButton>("cmdReprint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgRunsheet(add<ui::FlexGrid>("msgRunsheet")),
      pageRange(*this,
                {.title = "Label5", .startLabel = "Label3", .start = look.startBox, .endLabel = "Label4",
                 .end = look.endBox, .print = "cmdReprint1", .cancel = look.cancelButton},
                {.title = "Reprint", .start = look.startLabel, .end = look.endLabel, .print = look.printRangeCaption,
                 .cancel = look.cancelCaption}),
      fraReprint(pageRange.frame),
      Label5(*pageRange.title),
      Label3(pageRange.startLabel),
      startBox(pageRange.start),
      Label4(pageRange.endLabel),
      endBox(pageRange.end),
      cmdReprint1(pageRange.print),
      cancelButton(pageRange.cancel),
      look_(look),
      pageBoxes_(app, startBox, endBox, cmdReprint1, pageWording()) {
    build();
    onLoad = [this] {
        setToday({&dtpRunSheetDate});
        loadBackground();
    };
    onActivate = [this] { focusFirst({&dtpRunSheetDate}); };
    OnKeyDown(dtpRunSheetDate, {{ui::key::Return, [this] {
                                     if (inWorkingMonth(dtpRunSheetDate, WorkingDay::Picked))
                                         guarded([this] { areaNames(); });
                                 }}});
    std::vector<KeyStep> listKeys{{ui::key::Return, [this] { cmdShow.setFocus(); }}};
    if (look.listAndGridKeys) {
        listKeys.push_back({ui::key::Escape, [this] { cmdExit.setFocus(); }});
        OnKeyDown(msgRunsheet, {{ui::key::Return, [this] { cmdPrint.setFocus(); }}});
    }
    OnKeyPress(areaList, std::move(listKeys));
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdReprint.onClick = [this] { reprint(); };
    cmdReprint1.onClick = [this] { printRange(); };
    cancelButton.onClick = [this] {
        fraReprint.setVisible(false);
        if (look_.cancelBlanks) {
            startBox.setText(" ");
            endBox.setText(" ");
        }
    };
    cmdExit.onClick = [this] { unload(); };
}

void AreaLinesReport::build() {
    setCaption(look_.caption);
    move(0, 0, 12000, 8400);
    Label1.setCaption(look_.dateLabel);
    Label1.move(240, 240, 1200, 300);
    dtpRunSheetDate.move(1440, 180, 1800, 360);
    ShowDayMonthYear({&dtpRunSheetDate});
    Label2.setCaption(look_.areaLabel);
    Label2.move(3480, 240, 1200, 300);
    areaList.setStyle(ui::ComboStyle::DropDownList);
    areaList.move(4680, 180, 2400, 360);
    cmdShow.setCaption(" &Show");
    cmdShow.move(7320, 180, 1000, 360);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(8400, 180, 1000, 360);
    cmdReprint.setCaption("&Reprint");
    cmdReprint.move(9480, 180, 1000, 360);
    cmdExit.setCaption(look_.exitCaption);
    cmdExit.move(10560, 180, 1000, 360);
    msgRunsheet.move(120, 720, 11640, 7200);
    fraReprint.move(3600, 2400, 4200, 2400);
    fraReprint.setVisible(false);
    startBox.setText(" ");
    endBox.setText(" ");
    Label5.move(1600, 180, 1000, 300);
    Label3.move(360, 660, 1500, 300);
    startBox.move(2160, 600, 1200, 360);
    Label4.move(360, 1140, 1500, 300);
    endBox.move(2160, 1080, 1200, 360);
    cmdReprint1.move(720, 1740, 1200, 420);
    cancelButton.move(2280, 1740, 1200, 420);
    ui::SetTabOrder({&dtpRunSheetDate, &areaList, &cmdShow, &cmdPrint, &cmdReprint, &cmdExit, &msgRunsheet});
}

void AreaLinesReport::GridAlignment() {
    std::vector<GridColumn> columns;
    for (const AreaGridColumn& c : look_.columns) columns.push_back(c.column);
    LayoutGrid(msgRunsheet, columns);
    msgRunsheet.setFixedCols(0);
    for (std::size_t c = 0; c < look_.columns.size(); ++c)
        msgRunsheet.setColAlignment(static_cast<int>(c), look_.columns[c].align);
    msgRunsheet.setVisible(true);
}

// No name is listed for a code without a row in the area master.
void AreaLinesReport::areaNames() {
    db::Recordset rows = gMainConnection->query(kAreaNames, {dateOf(dtpRunSheetDate)});
    if (rows.eof()) {
        app().msgBox(kNoLines, ui::MsgIcon::Information);
        dtpRunSheetDate.setFocus();
        return;
    }
    fillChoices(areaList, std::move(rows));
    areaList.setFocus();
}

AreaLinesReport::Lines AreaLinesReport::lines() const {
    const db::DateTime date = dateOf(dtpRunSheetDate);
    std::string sql = linesFrom();
    db::Params params(static_cast<std::size_t>(std::count(sql.begin(), sql.end(), '?')), date);
    sql += " WHERE RD.RunsheetDate = ?";
    params.push_back(date);
    if (const std::string area = Trim(areaList.text()); !area.empty()) {
        sql += kOfArea;
        params.push_back(area);
    }
    sql += kLineOrder;
    return {std::move(sql), std::move(params)};
}

void AreaLinesReport::show() {
    GridAlignment();
    guarded([this] {
        // Each line goes into the grid as it is read.
        const Lines statement = lines();
        GridRows grid(msgRunsheet);
        const std::int64_t documents =
            readShow(msgRunsheet, statement.sql, statement.params, [&](const db::Row& line) { addRow(grid, line); });
        if (documents > 0) {
            grid.skip(1);
            std::vector<std::string> total(look_.columns.size());
            total[4] = "Tot No. Docs";
            total[5] = std::to_string(documents);
            msgRunsheet.setRowTexts(grid.row(), total);
        }
    });
    msgRunsheet.setFocus();
}

std::int64_t AreaLinesReport::CountReportPages() {
    std::string sql = kDocuments;
    db::Params params{dateOf(dtpRunSheetDate)};
    if (const std::string area = Trim(areaList.text()); !area.empty()) {
        sql += kOfArea;
        params.push_back(area);
    }
    db::Recordset rows = gMainConnection->query(sql, params);
    const std::int64_t documents = rows.eof() || rows.field(std::size_t{0}).isNull()
                                       ? 0
                                       : rows.field(std::size_t{0}).asInteger();
    return (documents - 1) / kPageLines + 1;
}

void AreaLinesReport::print() {
    std::int64_t pages = 0;
    if (!guarded([&] { pages = CountReportPages(); })) return;
    PrintAreaReport(1, pages);
    cmdExit.setFocus();
}

void AreaLinesReport::reprint() {
    std::int64_t pages = 0;
    if (!guarded([&] { pages = CountReportPages(); })) return;
    fraReprint.setVisible(true);
    // The boxes keep the pages asked last.
    const std::string first = startBox.text(), last = endBox.text();
    pageBoxes_.open(static_cast<int>(std::min<std::int64_t>(pages, INT_MAX)));
    startBox.setText(first);
    endBox.setText(last);
}

void AreaLinesReport::printRange() {
    const std::optional<printing::PageRange> range = pageBoxes_.range();
    if (!range) return;
    PrintAreaReport(range->first, range->last);
    startBox.setFocus();
}

// With no line the printout is the closing lines alone, on the printer's
// own paper.
void AreaLinesReport::PrintAreaReport(std::int64_t first, std::int64_t last) {
    std::optional<db::Recordset> rows;
    if (!guarded([&] {
            const Lines statement = lines();
            rows = gMainConnection->query(statement.sql, statement.params);
        }))
        return;
    runPrint(rows->eof() ? "" : kPaperForm, printErrors(), {}, [&](TextPrint& out) {
        if (look_.condensedBody) out.useCondensedFont();
        const int columns = std::max({kPageNoColumns, look_.rule, look_.lineColumns});
        out.useLaserSizeToFit({{kHeaderLines + kPageLines + 1, kPageLines * kLineGap, columns},
                               {kHeaderLines + kPageLines - 1 + kClosingLines, (kPageLines - 1) * kLineGap, columns}});
        printClosing(out, rows->eof() ? 0 : printPages(out, *rows, first, last));
        return true;
    });
}

std::int64_t AreaLinesReport::printPages(TextPrint& out, db::Recordset& rows, std::int64_t first,
                                         std::int64_t last) {
    const std::string rule = printing::Rule(look_.rule);
    printing::ReportPages pages =
        RuledPages(out, kPageLines, rule, [&](int pageNo) { PrintAreaReportHeader(out, first - 1 + pageNo); });
    pages.start();
    std::int64_t index = 1;
    const std::int64_t firstIndex = (first - 1) * kPageLines + 1, lastIndex = last * kPageLines;
    for (; !rows.eof() && index < firstIndex; rows.moveNext()) ++index;
    for (; !rows.eof() && index <= lastIndex; rows.moveNext(), ++index) {
        printLine(out, index, rows.row());
        out.gap(kLineGap);
        pages.afterLine();
    }
    return std::max<std::int64_t>(index - firstIndex, 0);
}

void AreaLinesReport::printClosing(TextPrint& out, std::int64_t printed) {
    out.print({printing::Rule(look_.rule)});
    out.print({gSpaces30, "Total No.Docs ", TextItem::Number(printed)});
    PrintOutTimeLine(out, app());
    out.endDoc();
}

// The header leaves the body's font in force.
void AreaLinesReport::PrintAreaReportHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo,
                 {.pageLabel = "Page No ", .centring = printing::Centring::BlanksAfterMargin, .blankAfterCity = true,
                  .phoneIndent = std::nullopt});
    out.print({"RunSheet Area Name Wise Report as on ", ui::formatDateTime(dtpRunSheetDate.value(), "dd-MMM-yyyy")});
    if (look_.condensedBody) out.useCondensedFont();
    const std::string rule = printing::Rule(look_.rule);
    out.print({rule});
    printHeads(out);
    out.print({rule});
}

} // namespace despatchly::reports
