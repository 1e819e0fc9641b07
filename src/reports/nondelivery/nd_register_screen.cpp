#include "reports/nondelivery/nd_register_screen.h"

#include <array>
#include <cctype>
#include <chrono>
#include <vector>

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "printing/paper_form_operations.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextPrint;
using action_text::AddressLine;

namespace {

constexpr const char* kTable = "tab_NonDelivery";
constexpr int kSmallWidth = 7045, kSmallHeight = 5745;
constexpr int kListWidth = 11400, kListHeight = 8640;
constexpr int kActionsPerPage = 12;
constexpr int kHeaderRule = 136;
constexpr int kCentredIn = 68;
constexpr double kActionGap = 30;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool blank(const db::Value& value) { return value.asText().find_first_not_of(' ') == std::string::npos; }

} // namespace

NDRegisterScreen::NDRegisterScreen(ui::Application& app, gfx::Printers& printers,
                                   std::filesystem::path programFolder, std::string formName)
    : ReportScreen(app, printers, std::move(programFolder), std::move(formName)),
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
    OnKeyDown(dtpDate, {{ui::key::Return,
                         [this] {
                             if (inWorkingMonth(dtpDate, WorkingDay::Picked)) dateConfirmed();
                         }},
                        {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgScreen, {{ui::key::Return, [this] { gridClosed(); }}, {ui::key::Escape, [this] { gridClosed(); }}});
    cmdScreen.onClick = [this] { guarded([this] { showList(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdReprint.onClick = [this] { reprint(); };
    cmdFraReprint.onClick = [this] { printRange(); };
    cmdCancel.onClick = [this] {
        fraReprint.setVisible(false);
        dtpDate.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
}

void NDRegisterScreen::build(const char* caption, std::initializer_list<ui::CommandButton*> buttons) {
    setCaption(caption);
    move(0, 0, kSmallWidth, kSmallHeight);
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(1020, 180, 4800, 400);
    lblDate.move(2040, 900, 600, 300);
    dtpDate.move(2700, 840, 1800, 360);
    ShowDayMonthYear({&dtpDate});
    const bool five = buttons.size() > 4;
    const int step = five ? 1290 : 1380;
    int left = five ? 300 : 660;
    for (ui::CommandButton* button : buttons) {
        button->move(left, 1560, 1215, 450);
        left += step;
    }
    cmdScreen.setCaption("&Screen");
    cmdPrint.setCaption("&Print");
    cmdReprint.setCaption("&Reprint");
    cmdExit.setCaption("E&xit");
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
    std::vector<ui::Control*> order = {&dtpDate};
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), {&msgScreen, &txtStartPageNo, &txtEndPageNo, &cmdFraReprint, &cmdCancel});
    ui::SetTabOrder(order);
}

void NDRegisterScreen::centreTitle() { lblTitle.setLeft((width() - lblTitle.width()) / 2); }

void NDRegisterScreen::smallWindow() {
    fixSizeCentred(kSmallWidth, kSmallHeight);
    centreTitle();
}

void NDRegisterScreen::dateConfirmed() {
    cmdScreen.setEnabled(true);
    cmdPrint.setEnabled(true);
    cmdScreen.setFocus();
}

void NDRegisterScreen::gridClosed() {
    if (smallAfterList())
        smallWindow();
    else {
        fixSizeCentred(width(), height());
        centreTitle();
    }
    msgScreen.setVisible(false);
    cmdPrint.setFocus();
}

void NDRegisterScreen::Grid_Load() {
    fixSizeCentred(width(), height());
    const std::span<const RegisterColumn> columns = layout().columns;
    std::vector<GridColumn> heading;
    for (const RegisterColumn& c : columns) heading.push_back(c.column);
    LayoutGrid(msgScreen, heading);
    msgScreen.setFontBold(true);
    for (std::size_t c = 0; c < columns.size(); ++c) msgScreen.setColAlignment(static_cast<int>(c), columns[c].align);
}

void NDRegisterScreen::fillAction(int row, long long serial, const db::Recordset& action, int addressLine) {
    const std::span<const RegisterColumn> columns = layout().columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        msgScreen.setTextMatrix(row, static_cast<int>(c), columns[c].text(action, serial, addressLine));
}

void NDRegisterScreen::showList() {
    if (!hasActions(Click::Screen)) {
        if (smallAfterList()) smallWindow();
        msgScreen.setVisible(false);
        dtpDate.setFocus();
        return;
    }
    std::optional<db::Recordset> rows = actions();
    if (!rows || rows->eof()) return;
    Grid_Load();
    fixSizeCentred(kListWidth, kListHeight);
    centreTitle();
    int row = 1;
    long long serial = 1;
    for (; !rows->eof(); rows->moveNext(), ++serial) {
        fillAction(row, serial, *rows, 1);
        for (int line = 2; line <= 4; ++line) {
            if (blank((*rows)["FromAddr" + std::to_string(line)]) && blank((*rows)["ToAddr" + std::to_string(line)]))
                continue;
            msgScreen.setRows(msgScreen.rows() + 1);
            fillAction(++row, serial, *rows, line);
        }
        row += 2;
        msgScreen.setRows(msgScreen.rows() + 2);
    }
    const std::span<const RegisterColumn> columns = layout().columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].merged) msgScreen.setMergeCol(static_cast<int>(c), true);
    msgScreen.setMergeCells(ui::GridMerge::Free);
    shownDay_ = dtpDate.date();
    msgScreen.setVisible(true);
    msgScreen.setFocus();
}

void NDRegisterScreen::print() {
    bool printed = false;
    runPrint("", ConventionErrors(app(), printout(false).convention), {false, "cmdExit"}, [&](TextPrint& out) {
        if (!hasActions(Click::Print)) {
            dtpDate.setFocus();
            return false;
        }
        printed = printList(out, {}, false);
        return printed;
    });
    if (printed) cmdExit.setFocus();
}

void NDRegisterScreen::reprint() {
    smallWindow();
    guarded([this] {
        if (!hasActions(Click::Reprint)) {
            dtpDate.setFocus();
            return;
        }
        std::optional<db::Recordset> rows = actions();
        const long long count = rows ? static_cast<long long>(rows->recordCount()) : 0;
        rows.reset();
        fraReprint.setVisible(true);
        cmdFraReprint.setEnabled(false);
        rowPages_ = static_cast<int>((count - 1) / kActionsPerPage + 1);
        const long long onLastPage = count % kActionsPerPage;
        headerPage_ = closingPage() && (onLastPage == 0 || onLastPage == 10 || onLastPage == 11);
        pageBoxes_.open(rowPages_ + (headerPage_ ? 1 : 0));
    });
}

void NDRegisterScreen::printRange() {
    const std::optional<printing::PageRange> asked = pageBoxes_.range();
    if (!asked) return;
    printing::PageRange range = *asked;
    // A range that reaches the last page of actions ends with the summary,
    // which then stands on the page after it.
    if (headerPage_ && range.last == rowPages_) range.last = rowPages_ + 1;
    const bool printed = runPrint("", ConventionErrors(app(), printout(true).convention), {false, "cmdExit"},
                                  [&](TextPrint& out) { return printList(out, range, true); });
    if (!printed) return;
    fraReprint.setVisible(false);
    afterRange().setFocus();
}

void NDRegisterScreen::PrintRegisterHeader(TextPrint& out, int pageNo, bool captions) {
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
    out.printCentred(layout().title, kCentredIn, printing::Centring::BlanksAfterMargin);
    out.setBold(false);
    out.useNormalFont();
    out.print(
        {"Date:", " ", LeftField(ui::formatDateTime(std::chrono::local_seconds{dtpDate.date()}, "dd-MM-yyyy"), 12)});
    const std::string dashes = printing::Rule(kHeaderRule);
    out.print({dashes});
    if (captions) {
        out.print({layout().captions});
        out.print({dashes});
    }
    out.gap(kActionGap);
}

void NDRegisterScreen::printAction(TextPrint& out, long long serial, const db::Recordset& action) {
    const RegisterLayout& l = layout();
    std::string first;
    for (const RegisterField& field : l.firstLine) {
        const std::string text = field.text(action, serial, 1);
        first += Blanks(field.blanks);
        first += field.right ? RightField(text, field.width) : LeftField(text, field.width);
    }
    out.print({first});
    for (int line = 2; line <= 4; ++line) {
        out.gap(kActionGap);
        out.print({Blanks(l.addressBlanks), LeftField(AddressLine(action, "FromAddr", line), l.addressWidth), " ",
                   LeftField(AddressLine(action, "ToAddr", line), l.addressWidth)});
    }
    out.gap(l.blankLineGap);
    out.print();
}

void NDRegisterScreen::printSummaryLines(TextPrint& out) {
    // A count that cannot be read stops the printout; it never prints as 0.
    nondelivery::clsNonDelivery& register_ = nondelivery::gNonDelivery();
    const nondelivery::clsMaster& master = nondelivery::gMaster();
    const db::DateTime day = dateOf(dtpDate);
    const std::string returnStatus = master.DataStr("Return", true);
    const long long total = register_.CountRecords(kTable, "NDDate", day);
    const long long localReturns = register_.CountRecords(kTable, "NDDate", day, "Destination",
                                                          master.DataStr(gCompanyCity, true), "Status", returnStatus);
    const long long allReturns = register_.CountRecords(kTable, "NDDate", day, "Status", returnStatus);
    const long long reminders =
        register_.CountRecords(kTable, "NDDate", day, "Status", master.DataStr("Remainder", true));
    out.useNormalFont();
    const std::array<std::pair<const char*, long long>, 5> lines = {
        {{"Total Non Delivery   :", total},
         {"Return               :", allReturns - localReturns},
         {"Local Return         :", localReturns},
         {"Remainder            :", reminders},
         {"Rest                 :", total - (allReturns + reminders)}}};
    bool first = true;
    for (const auto& [label, count] : lines) {
        if (!first) out.print();
        first = false;
        out.print({Blanks(15), label, printing::SignedText(count)});
    }
}

void NDRegisterScreen::PrintRegisterSummary(TextPrint& out) {
    out.useNormalFont();
    out.print();
    printSummaryLines(out);
}

bool NDRegisterScreen::printList(TextPrint& out, printing::PageRange range, bool reprint) {
    std::optional<db::Recordset> rows = actions();
    if (!rows || rows->eof()) return false;
    printing::SelectPaperForm(printers(), printers().current().deviceName(), printout(reprint).paperForm);
    const RegisterLayout& l = layout();
    bool captions = true;
    const std::string rule = printing::Rule(l.closingRule);
    printing::ReportPages pages(out, kActionsPerPage, printing::PageBreakRule::BeforeNextLine,
                                {[&](int pageNo) { PrintRegisterHeader(out, pageNo, captions); }, {}, {}}, range);
    pages.start();
    long long serial = 1;
    for (; !rows->eof(); rows->moveNext(), ++serial) {
        pages.beforeLine();
        printAction(out, serial, *rows);
        pages.afterLine();
        if (pages.lineNo() > kActionsPerPage) out.print({rule});
    }
    rows.reset();
    const int onLastPage = pages.lineNo() - 1;
    // A range of a list with a summary ends with the summary after an empty
    // line, and leaves out the empty line under the closing rule.
    const bool rangeSummary = reprint && closingPage();
    if (onLastPage < kActionsPerPage) {
        out.print();
        out.print({rule});
        if (!rangeSummary) out.print();
    }
    if (closingPage() && onLastPage >= 10) {
        captions = false;
        pages.breakPage();
    }
    if (rangeSummary) {
        PrintRegisterSummary(out);
    } else {
        switch (l.closing) {
        case RegisterClosing::TotalLine:
            out.print({"Total No. Of Documents : ", printing::SignedText(serial - 1)});
            break;
        case RegisterClosing::Summary: printSummaryLines(out); break;
        case RegisterClosing::PrintOutTime: out.print({"Print Out Time : ", gSpaces1, PrintOutTime(app())}); break;
        }
    }
    out.setMuted(false);
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
