#include "reports/nondelivery/nd_register_screen.h"

#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using printing::TextPrint;

namespace {

constexpr int kSmallWidth = 7045, kSmallHeight = 5745;
constexpr int kListWidth = 11400, kListHeight = 8640;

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
      list_(app, printers, dtpDate),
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
    list_.layOut(msgScreen, layout());
    msgScreen.setFontBold(true);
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
    list_.fill(msgScreen, layout(), *rows);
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
        pageBoxes_.open(list_.countPages(count, layout()));
    });
}

void NDRegisterScreen::printRange() {
    const std::optional<printing::PageRange> asked = pageBoxes_.range();
    if (!asked) return;
    const printing::PageRange range = list_.rangeOf(*asked);
    const bool printed = runPrint("", ConventionErrors(app(), printout(true).convention), {false, "cmdExit"},
                                  [&](TextPrint& out) { return printList(out, range, true); });
    if (!printed) return;
    fraReprint.setVisible(false);
    afterRange().setFocus();
}

bool NDRegisterScreen::printList(TextPrint& out, printing::PageRange range, bool reprint) {
    std::optional<db::Recordset> rows = actions();
    return rows && list_.print(out, layout(), std::move(*rows), printout(reprint).paperForm, range, reprint);
}

} // namespace despatchly::reports
