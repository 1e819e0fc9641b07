/*
 * Drives the form in which a saved run sheet is chosen by date and number, with the keyboard
 * moving it from step to step. StartChoice opens the date, Enter there leads to the number, and
 * Enter in the number or a pick from the list hands over to the deriving screen through its
 * virtual methods. F3 fills the list with the run sheets that screen supplies. The enabled flags,
 * the visibility of the list frame and the window size together show which step is current, so a
 * change to one step has to consider all three.
 */
#include "runsheet/print/runsheet_no_frame.h"

#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/print/preview_keys.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

#include <algorithm>
#include <chrono>

namespace despatchly::runsheet {

using namespace common;

namespace {

// The smaller size has to hold the button row, which ends at 2280 + 450 = 2730 down and 3240 +
// 1215 = 4455 across. The larger one has to hold the list frame, which ends at 2880 + 2520 = 5400
// down and 120 + 7560 = 7680 across.
constexpr int kCompactWidth = 5310, kCompactHeight = 3630;
constexpr int kListWidth = 7935, kListHeight = 5910;

// Midnight of the application clock's current day: 14:35:20 becomes 00:00:00 of the same date.
std::chrono::local_seconds Today(ui::Application& app) {
    return std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app.clock().now()));
}

} // namespace

RunsheetNoFrame::RunsheetNoFrame(ui::Application& app, std::string formName, std::filesystem::path programFolder,
                                 Captions captions)
    : ui::Form(app, std::move(formName)),
      lblTitle(add<ui::Label>("lblTitle")),
      lblRunsheetDate(add<ui::Label>("lblRunsheetDate")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      lblRunsheetNo(add<ui::Label>("lblRunsheetNo")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      cmdEnter(add<ui::CommandButton>("cmdEnter")),
      action_(add<ui::CommandButton>(captions.actionName)),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraRunsheetNo(add<ui::Frame>("fraRunsheetNo")),
      lblListRunsheetNo(add<ui::Label>("lblListRunsheetNo")),
      lblListAreaName(add<ui::Label>("lblListAreaName")),
      lstRunsheetClose(add<ui::ListBox>("lstRunsheetClose")),
      programFolder_(std::move(programFolder)) {
    LayOut(captions);
    Wire();
}

// Controls in a frame stand relative to it.
void RunsheetNoFrame::LayOut(const Captions& captions) {
    setCaption(captions.form);
    lblTitle.setCaption(captions.title);
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(600, 180, 4000, 375);
    lblRunsheetDate.setCaption("Runsheet Date");
    lblRunsheetDate.move(480, 840, 1500, 285);
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    dtpRunsheetDate.move(2160, 800, 2160, 345);
    lblRunsheetNo.setCaption("Runsheet No.");
    lblRunsheetNo.move(480, 1380, 1500, 285);
    txtRunsheetNo.move(2160, 1340, 2160, 345);
    cmdEnter.setCaption("&Enter");
    cmdEnter.move(480, 2280, 1215, 450);
    action_.setCaption(captions.action);
    action_.move(1860, 2280, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3240, 2280, 1215, 450);
    fraRunsheetNo.move(120, 2880, 7560, 2520);
    lblListRunsheetNo.setContainer(&fraRunsheetNo);
    lblListRunsheetNo.setCaption("Runsheet No");
    lblListRunsheetNo.move(120, 120, 1500, 285);
    lblListAreaName.setContainer(&fraRunsheetNo);
    lblListAreaName.setCaption("Area Name");
    lblListAreaName.move(1680, 120, 3000, 285);
    lstRunsheetClose.setContainer(&fraRunsheetNo);
    lstRunsheetClose.setFontName("Courier New");
    lstRunsheetClose.move(120, 420, 7320, 1980);
}

void RunsheetNoFrame::SetTabOrder(std::initializer_list<ui::Control*> actions,
                                  std::initializer_list<ui::Control*> after) {
    std::vector<ui::Control*> order{&dtpRunsheetDate, &txtRunsheetNo, &cmdEnter};
    order.insert(order.end(), actions);
    order.insert(order.end(), {&cmdExit, &lstRunsheetClose});
    order.insert(order.end(), after);
    // Qualified because the member function of the same name hides the free one.
    ui::SetTabOrder(order);
}

void RunsheetNoFrame::Wire() {
    onActivate = [this] { FocusIfPossible(cmdEnter); };
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    dtpRunsheetDate.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        // HoldDate is asked only on Enter and can stop the move. Once the date is accepted its box
        // is disabled, and Up in the number box enables it again.
        if (key == ui::key::Return && !HoldDate()) {
            dtpRunsheetDate.setEnabled(false);
            txtRunsheetNo.setFocus();
        } else if (key == ui::key::Escape) {
            cmdEnter.setEnabled(true);
            cmdEnter.setFocus();
        }
    };
    txtRunsheetNo.onGotFocus = [this] { HighlightText(txtRunsheetNo); };
    txtRunsheetNo.onLostFocus = [this] { UnhighlightText(txtRunsheetNo); };
    txtRunsheetNo.onKeyPress = [](int& keyAscii) { NumberFieldKey(keyAscii); };
    txtRunsheetNo.onKeyDown = [this](int& keyCode, int) { NumberKey(keyCode); };
    lstRunsheetClose.onKeyDown = [this](int& keyCode, int) { ListKey(keyCode); };
    cmdExit.onClick = [this] { unload(); };
}

void RunsheetNoFrame::ShowBlank() {
    LoadBackground(*this, programFolder_);
    dtpRunsheetDate.setValue(Today(app()));
    txtRunsheetNo.setText("");
    fraRunsheetNo.setVisible(false);
    ControlEnable(false);
    DefaultControlStatus(true);
    Compact();
}

void RunsheetNoFrame::StartChoice() {
    ControlEnable(true);
    DefaultControlStatus(true);
    dtpRunsheetDate.setValue(Today(app()));
    txtRunsheetNo.setText("");
    dtpRunsheetDate.setFocus();
}

void RunsheetNoFrame::ControlEnable(bool flag) {
    dtpRunsheetDate.setEnabled(flag);
    txtRunsheetNo.setEnabled(flag);
}

void RunsheetNoFrame::DefaultControlStatus(bool flag) {
    cmdEnter.setEnabled(flag);
    action_.setEnabled(!flag);
    cmdExit.setEnabled(true);
}

void RunsheetNoFrame::Compact() {
    setWidth(kCompactWidth);
    setHeight(kCompactHeight);
}

void RunsheetNoFrame::ListSize() {
    setWidth(kListWidth);
    setHeight(kListHeight);
}

void RunsheetNoFrame::OfferList() {
    // The form grows before the list is filled; when there is nothing to offer, LoadRunsheetNo
    // itself goes back to the smaller size.
    ListSize();
    LoadRunsheetNo(lstRunsheetClose);
}

void RunsheetNoFrame::NumberKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    if (key == ui::key::F3) {
        OfferList();
    } else if (key == ui::key::Up) {
        Compact();
        dtpRunsheetDate.setEnabled(true);
        dtpRunsheetDate.setFocus();
    } else if (key == ui::key::Return) {
        // An empty box arrives as 0, so the deriving screen has to treat 0 as no number typed.
        NumberEntered(FieldNumber(txtRunsheetNo.text()));
    } else if (key == ui::key::Escape) {
        fraRunsheetNo.setVisible(false);
        Compact();
        DefaultControlStatus(true);
        cmdEnter.setFocus();
    }
}

void RunsheetNoFrame::LoadRunsheetNo(ui::ListBox& list) {
    fraRunsheetNo.setVisible(true);
    list.clear();
    // An entry is the number padded to 10, four blanks and the area name padded to 30. ListKey
    // reads the number back from the first 10 characters, so "1234" is followed by six blanks of
    // its own field, and a change of that width has to be made in both places.
    for (const ListedRunsheet& runsheet : ListedRunsheets())
        list.addItem(printing::LeftField(runsheet.number, 10) + "    " + printing::LeftField(runsheet.areaName, 30));
    if (list.listCount() == 0) {
        // The focus leaves the list before the frame goes.
        cmdEnter.setEnabled(true);
        cmdEnter.setFocus();
        fraRunsheetNo.setVisible(false);
        app().msgBox("There is no Runsheet No.", ui::MsgIcon::Information, "Alert Message");
        Compact();
        // This leaves the boxes disabled and "&Enter" waiting, as ShowBlank does, but the date and
        // the number keep their values.
        ControlEnable(false);
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    // The first entry is selected so that Enter picks it at once.
    list.setListIndex(0);
    list.setFocus();
}

void RunsheetNoFrame::ListKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    // With nothing selected Enter is swallowed and the list stays open.
    if (key == ui::key::Return && lstRunsheetClose.listIndex() >= 0) {
        const std::string entry = lstRunsheetClose.list(lstRunsheetClose.listIndex());
        txtRunsheetNo.setText(TrimBlanks(sys::utf8Substr(entry, 0, 10)));
        txtRunsheetNo.setLocked(true);
        // The number is already in the box, where the deriving screen can read it. This call is
        // also expected to move the focus to the action button, so it comes before the number box
        // is disabled and the frame around the list is hidden.
        RunsheetPicked();
        txtRunsheetNo.setEnabled(false);
        fraRunsheetNo.setVisible(false);
        Compact();
    } else if (key == ui::key::Escape) {
        txtRunsheetNo.setText("");
        txtRunsheetNo.setEnabled(true);
        txtRunsheetNo.setFocus();
        fraRunsheetNo.setVisible(false);
        if (compactOnListEscape_)
            Compact();
    }
}

} // namespace despatchly::runsheet
