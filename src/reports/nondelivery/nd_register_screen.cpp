#include "reports/nondelivery/nd_register_screen.h"

#include "common/shared_state.h"
#include "nondelivery/cls_non_delivery.h"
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
      reprintFrame(*this, app, 1020, 2280, dtpDate),
      list_(app, printers, dtpDate) {
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        smallWindow();
        reprintFrame.fraReprint.setVisible(false);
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
    reprintFrame.cmdFraReprint.onClick = [this] { printRange(); };
    cmdExit.onClick = [this] { unload(); };
}

void NDRegisterScreen::build(const char* caption, std::initializer_list<ui::CommandButton*> buttons) {
    setCaption(caption);
    move(0, 0, kSmallWidth, kSmallHeight);
    lblTitle.setFontBold(true);
    lblTitle.setAlignment(ui::TextAlignment::Center);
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
    msgScreen.move(120, 720, kListWidth - 360, kListHeight - 1320);
    std::vector<ui::Control*> order = {&dtpDate};
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), {&msgScreen, &reprintFrame.txtStartPageNo, &reprintFrame.txtEndPageNo,
                               &reprintFrame.cmdFraReprint, &reprintFrame.cmdCancel});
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

void NDRegisterScreen::windowWithoutList() {
    if (smallAfterList()) {
        smallWindow();
        return;
    }
    fixSizeCentred(width(), height());
    centreTitle();
}

void NDRegisterScreen::gridClosed() {
    windowWithoutList();
    msgScreen.setVisible(false);
    cmdPrint.setFocus();
}

void NDRegisterScreen::Grid_Load() {
    fixSizeCentred(width(), height());
    list_.layOut(msgScreen, layout());
    msgScreen.setFontBold(true);
}

std::optional<long long> NDRegisterScreen::readRegister(const nondelivery::Selection& selection,
                                                       const db::Connection::RowReader& reader) {
    nondelivery::clsNonDelivery& register_ = nondelivery::gNonDelivery();
    const std::optional<long long> read = register_.read(selection, reader);
    if (!read) app().msgBox(register_.lastError(), ui::MsgIcon::Critical, common::gCompanyName);
    return read;
}

void NDRegisterScreen::showList() {
    if (!hasActions(Click::Screen)) {
        windowWithoutList();
        msgScreen.setVisible(false);
        dtpDate.setFocus();
        return;
    }
    // The window takes the list's size with the first action.
    bool any = false;
    const ActionSource actions = [&](const db::Connection::RowReader& reader) {
        return readActions([&](const db::Row& action) {
            if (!any) {
                any = true;
                Grid_Load();
                fixSizeCentred(kListWidth, kListHeight);
                centreTitle();
            }
            reader(action);
        });
    };
    if (!list_.fill(msgScreen, layout(), actions) || !any) return;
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
        const long long count = readActions([](const db::Row&) {}).value_or(0);
        reprintFrame.open(list_.countPages(count, layout()));
    });
}

void NDRegisterScreen::printRange() {
    const std::optional<printing::PageRange> asked = reprintFrame.boxes.range();
    if (!asked) return;
    const printing::PageRange range = list_.rangeOf(*asked);
    const bool printed = runPrint("", ConventionErrors(app(), printout(true).convention), {false, "cmdExit"},
                                  [&](TextPrint& out) { return printList(out, range, true); });
    if (!printed) return;
    reprintFrame.close();
    afterRange().setFocus();
}

bool NDRegisterScreen::printList(TextPrint& out, printing::PageRange range, bool reprint) {
    return list_.print(
        out, layout(), [this](const db::Connection::RowReader& reader) { return readActions(reader); },
        printout(reprint).paperForm, range, reprint);
}

} // namespace despatchly::reports
