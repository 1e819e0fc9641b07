/*
 * Counts one day's run sheet lines and non-delivery actions into a grid, then prints one page from
 * the grid's cells. Enter on the date checks it and fills the grid, Enter in the grid enables
 * Print, and a successful print disables it again and returns to the date. filledDay_ ties the
 * steps together: it is empty until a fill succeeds, and both the grid's Enter and print() do
 * nothing without it. Filling and printing also share a fixed row layout, so a row added, removed
 * or moved in LoadParticulars needs the same change in the printing code.
 */
#include "reports/runsheet/frm_run_sheet_daily_report.h"

#include <array>
#include <map>
#include <utility>

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/frame/page_frame.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

constexpr const char* kAllLines = "SELECT COUNT(*) AS Total FROM RunsheetDetails WHERE RunsheetDate = ? AND LoadDetails = ?";
constexpr const char* kLinesOfStatus = "SELECT COUNT(*) AS Total FROM RunsheetDetails "
                                       "WHERE RunsheetDate = ? AND LoadDetails = ? AND DeliveryStatus = ?";
// Origin and number are joined so that number 500 from two origins counts as two consignments,
// while the same pair on both loads counts once. The only condition is the date; the load plays no
// part.
constexpr const char* kDistinctConsignments =
    "SELECT COUNT(DISTINCT Origin || CAST(ConsignmentNo AS VARCHAR(15))) AS Total FROM RunsheetDetails "
    "WHERE RunsheetDate = ?";
// The day's reminders by number, returns and misroutes, in one statement.
constexpr const char* kActions = "SELECT Status, RemainderNo, COUNT(*) AS Total FROM tab_NonDelivery "
                                 "WHERE NDDate = ? AND Status IN ('Remainder', 'Return', 'Misroute') "
                                 "GROUP BY Status, RemainderNo";

constexpr const char* kPaperForm = "VKM2";
constexpr int kTitleWidth = 36;
constexpr int kRuleLength = 80;
// Grid row of the first entry of kActionRows. LoadParticulars fills rows 1 to 3, 5, 7 and 9 with
// blank rows between, so the actions start on 11. The six of them end on 16, row 17 is blank and
// the total falls on 18, which is kTotalRow.
constexpr int kFirstActionRow = 11;
constexpr int kTotalRow = 18;

// The rows of the non-delivery actions: caption, status and reminder number.
struct ActionRow {
    const char* caption;
    const char* status;
    int remainderNo;
};
// The order here is the order of the grid rows and of the printed lines. Status and number
// together are the key into the day's counts; 0 is used where the reminder number is ignored.
constexpr std::array<ActionRow, 6> kActionRows = {{{"Remainder 1", "Remainder", 1},
                                                   {"Remainder 2", "Remainder", 2},
                                                   {"Remainder 3", "Remainder", 3},
                                                   {"Remainder 4", "Remainder", 4},
                                                   {"Return Documents", "Return", 0},
                                                   {"MisRoute Documents", "Misroute", 0}}};

printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedApart = false;
    errors.silentOn396 = false;
    errors.otherShown = printing::TextPrintErrors::Shown::Description;
    errors.otherIcon = ui::MsgIcon::Information;
    errors.otherTitle = "Kimbrelo";
    return errors;
}

// An empty result or a null Total reads as 0, so callers can add and subtract without checking.
std::int32_t totalOf(const db::Recordset& rows) {
    return rows.eof() || rows["Total"].isNull() ? 0 : static_cast<std::int32_t>(rows["Total"].asInteger());
}

std::string number(std::int32_t value) { return std::to_string(value); }

} // namespace

frmRunSheetDailyReport::frmRunSheetDailyReport(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmRunSheetDailyReport"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      msgParticulars(add<ui::FlexGrid>("msgParticulars")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    defaultOnFocus(dtpDate);
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgParticulars,
              {{ui::key::Return, [this] { gridEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunSheetDailyReport::build() {
    setCaption("RunSheet Daily Report");
    move(0, 0, 9600, 8400);
    lblTitle.setCaption("RUNSHEET DAILY REPORT");
    lblTitle.move(2400, 180, 4800, 360);
    lblDate.setCaption("Date");
    lblDate.move(2400, 780, 720, 300);
    dtpDate.move(3120, 720, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    msgParticulars.move(360, 1320, 9000, 5640);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(2880, 7200, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(5040, 7200, 1215, 450);
    ui::SetTabOrder({&dtpDate, &msgParticulars, &cmdPrint, &cmdExit});
    FormatParticulars();
}

void frmRunSheetDailyReport::FormatParticulars() {
    const std::array<GridColumn, 4> columns = {GridColumn{"Particulars", 3500}, GridColumn{"Tot No. Docs", 1800},
                                               GridColumn{"Delvy Docs", 1800}, GridColumn{"Non Delvy Docs", 1800}};
    LayoutGrid(msgParticulars, columns);
    msgParticulars.setFixedCols(0);
}

std::int32_t frmRunSheetDailyReport::CountRunsheetLines(const db::DateTime& date, std::int16_t load,
                                                        const std::string& status) {
    // "A" picks the statement without a status condition. Lines whose status is neither "D" nor
    // "N" are therefore counted here, and the "D" and "N" counts need not add up to this one.
    if (status == "A") return totalOf(gMainConnection->query(kAllLines, {date, static_cast<int>(load)}));
    return totalOf(gMainConnection->query(kLinesOfStatus, {date, static_cast<int>(load), status}));
}

void frmRunSheetDailyReport::LoadParticulars(const db::DateTime& date) {
    FormatParticulars();
    const std::int32_t a1 = CountRunsheetLines(date, 1, "A"), d1 = CountRunsheetLines(date, 1, "D"),
                       n1 = CountRunsheetLines(date, 1, "N");
    const std::int32_t a2 = CountRunsheetLines(date, 2, "A"), d2 = CountRunsheetLines(date, 2, "D"),
                       n2 = CountRunsheetLines(date, 2, "N");
    const std::int32_t distinct = totalOf(gMainConnection->query(kDistinctConsignments, {date}));
    // Lines beyond the first of a consignment: with 60 lines on load 1, 50 on load 2 and 100
    // distinct consignments, this is 10. The distinct count spans the whole date, so the figure
    // rests on the day's lines being on load 1 or 2.
    const std::int32_t same = (a1 + a2) - distinct;
    GridRows rows(msgParticulars);
    rows.add({"1st Load Runsheet Doc", number(a1), number(d1), number(n1)});
    rows.add({"2st Load Runsheet Doc", number(a2), number(d2), number(n2)});
    rows.add({"Total No.Of Documents", number(a1 + a2), number(d1 + d2), number(n1 + n2)});
    rows.skip(1);
    rows.add({"Same Docs of 1st, 2nd Load", number(same)});
    rows.skip(1);
    // Takes the repeats out again: 110 lines less 10 gives 100, the distinct count. The repeats
    // also come off the non-delivered column, which counts each of them as a line with status "N";
    // the delivered column stays whole.
    rows.add({"Runsheet Details", number((a1 + a2) - same), number(d1 + d2), number((n1 + n2) - same)});
    rows.skip(1);
    rows.add({"Non Delivery Details"});
    rows.skip(1);
    // The statement groups returns and misroutes by RemainderNo as well, so one status can come
    // back in several rows. Return rows of 3 and 2 under different numbers share the key "Return",
    // 0 and add up to 5.
    std::map<std::pair<std::string, int>, std::int32_t> actions;
    for (db::Recordset found = gMainConnection->query(kActions, {date}); !found.eof(); found.moveNext()) {
        const bool reminder = found["Status"].asText() == "Remainder";
        const int remainderNo = reminder && !found["RemainderNo"].isNull()
                                    ? static_cast<int>(found["RemainderNo"].asInteger())
                                    : 0;
        // A reminder with a null or zero number fits none of the rows and is left out of the total
        // too.
        if (reminder && remainderNo == 0) continue;
        actions[{found["Status"].asText(), remainderNo}] += totalOf(found);
    }
    std::int32_t total = 0;
    for (const ActionRow& action : kActionRows) {
        // A key that was not found yields 0, so its row is still written and the later rows keep
        // their places. A reminder numbered 5 or higher is in the map but has no row, and the
        // total leaves it out.
        const std::int32_t count = actions[{action.status, action.remainderNo}];
        total += count;
        rows.add({action.caption, "", number(count)});
    }
    rows.skip(1);
    rows.set({"Total Documents", "", number(total)});
    msgParticulars.setFocus();
}

void frmRunSheetDailyReport::dateEntered() {
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
    const std::chrono::local_days day = dtpDate.date();
    // Cleared before the fill, because an error can strike after some rows are written and a
    // half-filled grid must not be printed. The day is stored only once guarded reports success.
    filledDay_.reset();
    if (guarded([&] { LoadParticulars(dateOf(dtpDate)); })) filledDay_ = day;
}

void frmRunSheetDailyReport::gridEntered() {
    if (!filledDay_) return;
    cmdPrint.setEnabled(true);
    cmdPrint.setFocus();
}

void frmRunSheetDailyReport::print() {
    // Print can still be enabled from an earlier day when a later fill has failed, so the check in
    // gridEntered is not enough.
    if (!filledDay_) return;
    // If runPrint returns false, the button and filledDay_ stay as they are and the same figures
    // can be printed again.
    if (!runPrint(kPaperForm, printErrors(), {}, [this](TextPrint& out) { return printParticulars(out); })) return;
    cmdPrint.setEnabled(false);
    dtpDate.setFocus();
}

void frmRunSheetDailyReport::printRow(TextPrint& out, int row) {
    const auto cell = [&](int col) { return NumberField(msgParticulars.textMatrix(row, col), 8); };
    out.print({LeftField(msgParticulars.textMatrix(row, 0), 30), " ", cell(1), " ", cell(2), " ", cell(3)});
}

// The count sits in grid column 2 but is printed straight after the caption, where printRow puts
// column 1.
void frmRunSheetDailyReport::printActionRow(TextPrint& out, int row) {
    out.print(
        {LeftField(msgParticulars.textMatrix(row, 0), 30), " ", NumberField(msgParticulars.textMatrix(row, 2), 8)});
}

bool frmRunSheetDailyReport::printParticulars(TextPrint& out) {
    PrintPageTop(out, 1,
                 {.blankLines = 0, .pageLabel = "Page No : ", .number = PageTop::Number::Printed, .pageWidth = 0,
                  .blanksAfterPage = 2, .centreWidth = kTitleWidth, .centring = printing::Centring::BlanksAfterMargin,
                  .capitals = false, .bold = PageTop::Bold::Name, .blankAfterCity = true, .phoneIndent = std::nullopt});
    out.useTitleFont();
    // The date is that of the fill and not of the picker, which may have been changed since;
    // print() has made sure that it is set.
    out.print({gSpaces5, "Runsheet Daily Report As On -",
               ui::formatDateTime(std::chrono::local_seconds{*filledDay_}, "dd-MMM-yy"), " - ", gBranchCode});
    out.print();
    out.print();
    out.useNormalFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({gSpaces5, "Particulars", gSpaces10, gSpaces5, "Inc Docs", " ", "Dely Docs", " ", "Non Dely Doc"});
    out.print({rule});
    // Rows 4 and 6 are blank spacers in the grid and are passed over.
    for (int row : {1, 2, 3, 5, 7}) {
        printRow(out, row);
        out.gap(50);
    }
    out.print({"Non Delivery Details"});
    out.print();
    // Rows 11 to 16, following the size of kActionRows. kTotalRow does not follow it and must be
    // changed by hand when an entry is added.
    for (int row = kFirstActionRow; row < kFirstActionRow + static_cast<int>(kActionRows.size()); ++row) {
        printActionRow(out, row);
        out.gap(50);
    }
    const std::string underline = gSpaces20 + gSpaces9 + printing::Rule(10);
    out.print({underline});
    printActionRow(out, kTotalRow);
    out.print({underline});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
