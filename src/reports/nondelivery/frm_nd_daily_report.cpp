#include "reports/nondelivery/frm_nd_daily_report.h"

#include <array>
#include <cctype>
#include <chrono>
#include <string>

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "printing/paper_form_operations.h"
#include "reports/nondelivery/nd_print_conventions.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNDDailyReport";
constexpr const char* kTable = "tab_NonDelivery";
constexpr const char* kTitle = "Kimbrelo";
constexpr int kSmallWidth = 7045, kSmallHeight = 5745;
constexpr int kLoadWidth = 9845, kLoadHeight = 7845;
constexpr int kListWidth = 11400, kListHeight = 8640;
constexpr int kActionsPerPage = 12;
constexpr int kLineWidth = 136;
constexpr int kCentredIn = 68;
constexpr double kActionGap = 30;
// A full page: the header with its captions, twelve actions of five lines
// with a gap above each of their last four, and the closing rule.
constexpr int kHeaderLines = 12;
constexpr int kActionLines = 5;
constexpr int kFullPageLines = kHeaderLines + kActionsPerPage * kActionLines + 1;
constexpr double kFullPageGaps = kActionGap + kActionsPerPage * (kActionLines - 1) * kActionGap;

struct Column {
    GridColumn column;
    ui::CellAlign align;
};
const std::array<Column, 12> kColumns = {{
    {{"S.No", 800}, ui::CellAlign::CenterCenter},
    {{"Ref.No", 1500}, ui::CellAlign::LeftCenter},
    {{"Con.No", 1200}, ui::CellAlign::LeftCenter},
    {{"Destination", 2800}, ui::CellAlign::LeftCenter},
    {{"Booking Date", 1400}, ui::CellAlign::LeftCenter},
    {{"Consignor", 3300}, ui::CellAlign::LeftCenter},
    {{"Consignee", 3300}, ui::CellAlign::LeftCenter},
    {{"Reason Code", 2000}, ui::CellAlign::LeftCenter},
    {{"Status", 1700}, ui::CellAlign::LeftCenter},
    {{"R.No", 800}, ui::CellAlign::CenterCenter},
    {{"F.Destination", 2800}, ui::CellAlign::LeftCenter},
    {{"Branch Code", 2000}, ui::CellAlign::LeftCenter},
}};
// The columns each row of an action repeats, merged across its rows.
constexpr std::array<int, 10> kMergedColumns = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11};

// Each caption starts in the first column of its field.
constexpr const char* kCaptionLine = "S.No Ref.No  Con.No       Destination     B.Date      Consignor                  "
                                     "Consignee                  Reason Re.No Status    BCode";

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool blank(const db::Value& value) { return value.asText().find_first_not_of(' ') == std::string::npos; }

std::string dashIfEmpty(const db::Value& value) {
    const std::string text = value.asText();
    return text.empty() ? "-" : text;
}

std::string bookingDate(const db::Value& value) {
    if (value.isNull()) return {};
    const db::DateTime date = value.asDateTime();
    const std::chrono::local_days day{std::chrono::year{date.year} /
                                      std::chrono::month{static_cast<unsigned>(date.month)} /
                                      std::chrono::day{static_cast<unsigned>(date.day)}};
    return ui::formatDateTime(std::chrono::local_seconds{day}, "dd-MMM-yy");
}

std::string addressField(const db::Recordset& rows, const char* side, int line) {
    return rows[std::string(side) + std::to_string(line)].asText();
}

} // namespace

frmNDDailyReport::frmNDDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      msgScreen(add<ui::FlexGrid>("msgScreen")),
      cmdScreen(add<ui::CommandButton>("cmdScreen")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReprint(add<ui::CommandButton>("cmdReprint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraReprint(add<ui::Frame>("fraReprint")),
      lblReprintTitle(add<ui::Label>("lblReprintTitle")),
      lblStartPgNo(add<ui::Label>("lblStartPgNo")),
      txtStartPageNo(add<ui::TextBox>("txtStartPageNo")),
      lblEndPgNo(add<ui::Label>("lblEndPgNo")),
      txtEndPageNo(add<ui::TextBox>("txtEndPageNo")),
      cmdFraReprint(add<ui::CommandButton>("cmdFraReprint")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")),
      pageBoxes_(app, txtStartPageNo, txtEndPageNo, cmdFraReprint) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        smallWindow();
        fraReprint.setVisible(false);
        cmdScreen.setEnabled(false);
        cmdPrint.setEnabled(false);
        msgScreen.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    OnKeyDown(dtpDate,
              {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgScreen, {{ui::key::Return, [this] { gridClosed(); }}, {ui::key::Escape, [this] { gridClosed(); }}});
    cmdScreen.onClick = [this] { guarded([this] { showDay(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdReprint.onClick = [this] { reprint(); };
    cmdFraReprint.onClick = [this] { printRange(); };
    cmdCancel.onClick = [this] {
        fraReprint.setVisible(false);
        dtpDate.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
}

void frmNDDailyReport::build() {
    setCaption("Daily Report");
    move(0, 0, kSmallWidth, kSmallHeight);
    lblTitle.setCaption("Non Delivery Daily Report");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(1020, 180, 4800, 400);
    lblDate.setCaption("Date");
    lblDate.move(2040, 900, 600, 300);
    dtpDate.move(2700, 840, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdScreen, "&Screen"}, {&cmdPrint, "&Print"}, {&cmdReprint, "&Reprint"}, {&cmdExit, "E&xit"}}};
    int left = 660;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 1560, 1215, 450);
        left += 1380;
    }
    fraReprint.move(1020, 2280, 4800, 2520);
    lblReprintTitle.setCaption("Reprint");
    lblReprintTitle.setFontBold(true);
    lblStartPgNo.setCaption("Start Page No");
    lblEndPgNo.setCaption("End Page No");
    cmdFraReprint.setCaption("Pr&int");
    cmdCancel.setCaption("&Cancel");
    for (ui::Control* inside : std::initializer_list<ui::Control*>{
             &lblReprintTitle, &lblStartPgNo, &txtStartPageNo, &lblEndPgNo, &txtEndPageNo, &cmdFraReprint, &cmdCancel})
        inside->setContainer(&fraReprint);
    lblReprintTitle.move(1920, 180, 1000, 300);
    lblStartPgNo.move(600, 660, 1500, 300);
    txtStartPageNo.move(2400, 600, 1200, 360);
    lblEndPgNo.move(600, 1140, 1500, 300);
    txtEndPageNo.move(2400, 1080, 1200, 360);
    cmdFraReprint.move(960, 1740, 1215, 450);
    cmdCancel.move(2520, 1740, 1215, 450);
    msgScreen.move(120, 720, kListWidth - 360, kListHeight - 1320);
    ui::SetTabOrder({&dtpDate, &cmdScreen, &cmdPrint, &cmdReprint, &cmdExit, &msgScreen, &txtStartPageNo, &txtEndPageNo,
                     &cmdFraReprint, &cmdCancel});
}

void frmNDDailyReport::centreTitle() { lblTitle.setLeft((width() - lblTitle.width()) / 2); }

void frmNDDailyReport::smallWindow() {
    fixSizeCentred(kSmallWidth, kSmallHeight);
    centreTitle();
}

void frmNDDailyReport::dateEntered() {
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
    cmdScreen.setEnabled(true);
    cmdPrint.setEnabled(true);
    cmdScreen.setFocus();
}

void frmNDDailyReport::gridClosed() {
    smallWindow();
    msgScreen.setVisible(false);
    cmdPrint.setFocus();
}

bool frmNDDailyReport::dayExists() {
    return nondelivery::gNonDelivery().IsDataExists(kTable, "NDDate", dateOf(dtpDate));
}

void frmNDDailyReport::Grid_Load() {
    fixSizeCentred(kLoadWidth, kLoadHeight);
    std::array<GridColumn, kColumns.size()> columns;
    for (std::size_t c = 0; c < kColumns.size(); ++c) columns[c] = kColumns[c].column;
    LayoutGrid(msgScreen, columns);
    msgScreen.setFontBold(true);
    for (std::size_t c = 0; c < kColumns.size(); ++c) msgScreen.setColAlignment(static_cast<int>(c), kColumns[c].align);
}

void frmNDDailyReport::fillAction(int row, std::int16_t serial, const db::Recordset& rows, int addressLine) {
    const std::array<std::string, 12> cells = {
        std::to_string(serial),
        rows["ReferenceNo"].asText(),
        rows["ConsignNo"].asText(),
        rows["Destination"].asText(),
        bookingDate(rows["BookingDate"]),
        addressField(rows, "FromAddr", addressLine),
        addressField(rows, "ToAddr", addressLine),
        rows["ReasonCode"].asText(),
        rows["Status"].asText(),
        rows["RemainderNo"].isNull() || rows["RemainderNo"].asInteger() == 0 ? "-" : rows["RemainderNo"].asText(),
        dashIfEmpty(rows["FDestination"]),
        dashIfEmpty(rows["BranchCode"])};
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
        msgScreen.setTextMatrix(row, c, cells[static_cast<std::size_t>(c)]);
}

void frmNDDailyReport::showDay() {
    if (!dayExists()) {
        smallWindow();
        app().msgBox("There is No Records in this date", ui::MsgIcon::Information, kTitle);
        msgScreen.setVisible(false);
        dtpDate.setFocus();
        return;
    }
    std::optional<db::Recordset> rows =
        nondelivery::gNonDelivery().GetDestination(kTable, "NDDate", dateOf(dtpDate), "", "BranchCode,ReferenceNo");
    if (!rows || rows->eof()) return;
    Grid_Load();
    fixSizeCentred(kListWidth, kListHeight);
    centreTitle();
    int row = 1;
    std::int16_t serial = 1;
    for (; !rows->eof(); rows->moveNext(), ++serial) {
        fillAction(row, serial, *rows, 1);
        for (int line = 2; line <= 4; ++line) {
            if (blank((*rows)["FromAddr" + std::to_string(line)]) && blank((*rows)["ToAddr" + std::to_string(line)]))
                continue;
            msgScreen.setRows(msgScreen.rows() + 1);
            fillAction(++row, serial, *rows, line);
        }
        row += 2;
        for (int col : kMergedColumns) msgScreen.setMergeCol(col, true);
        msgScreen.setMergeCells(ui::GridMerge::Free);
        msgScreen.setRows(msgScreen.rows() + 2);
    }
    msgScreen.setVisible(true);
    msgScreen.setFocus();
}

void frmNDDailyReport::print() {
    const NDPrintout& printout = NDPrintoutOf(kForm, "Print");
    bool printed = false;
    runPrint("", ConventionErrors(app(), printout.convention), {false, "cmdExit"}, [&](TextPrint& out) {
        if (!dayExists()) {
            app().msgBox("There is No Entry in this date.", ui::MsgIcon::Information, kTitle);
            dtpDate.setFocus();
            return false;
        }
        printed = printReport(out, {}, false);
        return printed;
    });
    if (printed) cmdExit.setFocus();
}

void frmNDDailyReport::reprint() {
    smallWindow();
    guarded([this] {
        if (!dayExists()) {
            app().msgBox("There is No Records in this date", ui::MsgIcon::Information, kTitle);
            dtpDate.setFocus();
            return;
        }
        fraReprint.setVisible(true);
        cmdFraReprint.setEnabled(false);
        int count = 0;
        if (std::optional<db::Recordset> rows =
                nondelivery::gNonDelivery().GetDestination(kTable, "NDDate", dateOf(dtpDate)))
            for (; !rows->eof(); rows->moveNext()) ++count;
        rowPages_ = (count - 1) / kActionsPerPage + 1;
        const int onLastPage = count % kActionsPerPage;
        summaryPage_ = onLastPage == 0 || onLastPage == 10 || onLastPage == 11;
        pageBoxes_.open(rowPages_ + (summaryPage_ ? 1 : 0));
    });
}

void frmNDDailyReport::printRange() {
    const std::optional<printing::PageRange> asked = pageBoxes_.range();
    if (!asked) return;
    printing::PageRange range = *asked;
    // A range that reaches the last page of actions ends with the summary,
    // which then stands on the page after it.
    if (summaryPage_ && range.last == rowPages_) range.last = rowPages_ + 1;
    const NDPrintout& printout = NDPrintoutOf(kForm, "Reprint");
    const bool printed = runPrint("", ConventionErrors(app(), printout.convention), {false, "cmdExit"},
                                  [&](TextPrint& out) { return printReport(out, range, true); });
    if (!printed) return;
    fraReprint.setVisible(false);
    dtpDate.setFocus();
}

void frmNDDailyReport::PrintNDDailyHeader(TextPrint& out, int pageNo, bool captions) {
    out.print();
    out.print();
    out.setBold(false);
    out.useNormalFont();
    out.print({Blanks(115), "Page No: ", std::to_string(pageNo)});
    out.useTitleFont();
    out.printCentred(upper(gCompanyName), kCentredIn, printing::Centring::BlanksAfterMargin);
    out.print();
    out.printCentred(upper(gCompanyCity), kCentredIn, printing::Centring::BlanksAfterMargin);
    out.print();
    out.setBold(true);
    out.printCentred("NON DELIVERY DAILY REPORT", kCentredIn, printing::Centring::BlanksAfterMargin);
    out.setBold(false);
    out.useNormalFont();
    out.print(
        {"Date:", " ", LeftField(ui::formatDateTime(std::chrono::local_seconds{dtpDate.date()}, "dd-MM-yyyy"), 12)});
    const std::string dashes = printing::Rule(kLineWidth);
    out.print({dashes});
    if (captions) {
        out.print({kCaptionLine});
        out.print({dashes});
    }
    out.gap(kActionGap);
}

void frmNDDailyReport::printAction(TextPrint& out, std::int16_t serial, const db::Recordset& rows) {
    const std::string reminder = rows["Status"].asText() == "Remainder" ? rows["RemainderNo"].asText() : "  -  ";
    out.print({RightField(std::to_string(serial).substr(0, 3), 3),
               "  ",
               LeftField(rows["ReferenceNo"].asText(), 7),
               " ",
               LeftField(rows["ConsignNo"].asText(), 12),
               " ",
               LeftField(rows["Destination"].asText(), 15),
               " ",
               LeftField(bookingDate(rows["BookingDate"]), 10),
               "  ",
               LeftField(rows["FromAddr1"].asText(), 26),
               " ",
               LeftField(rows["ToAddr1"].asText(), 26),
               " ",
               LeftField(rows["ReasonCode"].asText(), 6),
               " ",
               LeftField(reminder, 5),
               " ",
               LeftField(rows["Status"].asText(), 9),
               " ",
               LeftField(rows["BranchCode"].asText(), 5)});
    for (int line = 2; line <= 4; ++line) {
        out.gap(kActionGap);
        out.print({Blanks(54), LeftField(addressField(rows, "FromAddr", line), 26), " ",
                   LeftField(addressField(rows, "ToAddr", line), 26)});
    }
    out.gap(kActionGap);
    out.print();
}

void frmNDDailyReport::printSummaryLines(TextPrint& out) {
    nondelivery::clsNonDelivery& register_ = nondelivery::gNonDelivery();
    const db::DateTime day = dateOf(dtpDate);
    const std::string returnStatus = nondelivery::gMaster().DataStr("Return", true);
    const long long total = register_.GetRecordCount(kTable, "NDDate", day);
    const long long localReturns =
        register_.GetRecordCount(kTable, "NDDate", day, "Destination",
                                 nondelivery::gMaster().DataStr(gCompanyCity, true), "Status", returnStatus);
    const long long allReturns = register_.GetRecordCount(kTable, "NDDate", day, "Status", returnStatus);
    const long long otherReturns = allReturns - localReturns;
    const long long reminders =
        register_.GetRecordCount(kTable, "NDDate", day, "Status", nondelivery::gMaster().DataStr("Remainder", true));
    const long long rest = total - (allReturns + reminders);
    out.useNormalFont();
    const std::array<std::pair<const char*, long long>, 5> lines = {{{"Total Non Delivery   :", total},
                                                                     {"Return               :", otherReturns},
                                                                     {"Local Return         :", localReturns},
                                                                     {"Remainder            :", reminders},
                                                                     {"Rest                 :", rest}}};
    bool first = true;
    for (const auto& [label, count] : lines) {
        if (!first) out.print();
        first = false;
        out.print({Blanks(15), label, printing::SignedText(count)});
    }
}

void frmNDDailyReport::PrintNDDailySummary(TextPrint& out) {
    out.useNormalFont();
    out.print();
    printSummaryLines(out);
}

bool frmNDDailyReport::printReport(TextPrint& out, printing::PageRange range, bool reprint) {
    std::optional<db::Recordset> rows =
        nondelivery::gNonDelivery().GetDestination(kTable, "NDDate", dateOf(dtpDate), "", "BranchCode,ReferenceNo");
    if (!rows || rows->eof()) return false;
    printing::SelectPaperForm(printers(), printers().current().deviceName(), NDPrintoutOf(kForm, "Print").paperForm);
    out.useLaserSizeToFit({kFullPageLines, kFullPageGaps, kLineWidth});
    bool captions = true;
    const std::string dashes = printing::Rule(kLineWidth);
    printing::ReportPages pages(out, kActionsPerPage, printing::PageBreakRule::BeforeNextLine,
                                {[&](int pageNo) { PrintNDDailyHeader(out, pageNo, captions); }, {}, {}}, range);
    pages.start();
    std::int16_t serial = 1;
    for (; !rows->eof(); rows->moveNext(), ++serial) {
        pages.beforeLine();
        printAction(out, serial, *rows);
        pages.afterLine();
        if (pages.lineNo() > kActionsPerPage) out.print({dashes});
    }
    rows.reset();
    const int onLastPage = pages.lineNo() - 1;
    captions = false;
    if (onLastPage == kActionsPerPage) {
        pages.breakPage();
    } else {
        out.print();
        out.print({dashes});
        // The range print leaves out the empty line here; its summary
        // begins with one instead.
        if (!reprint) out.print();
        if (onLastPage >= 10) pages.breakPage();
    }
    if (reprint)
        PrintNDDailySummary(out);
    else
        printSummaryLines(out);
    out.setMuted(false);
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
