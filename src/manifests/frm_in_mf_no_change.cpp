/*
 * Walks the operator from a date to an origin to a manifest number, then to one of two options and
 * a new value, with Enter driving the steps and each list filled from the choices before it.
 * CheckNewValue looks for a clash and then enables cmdChange, whose click runs Change to ask, test
 * again and move the lines. No step hands its result to the next except through the controls
 * themselves, so every step reads them afresh. Entry fields start disabled, are opened by cmdNew
 * and are closed again by LeaveEntry or at the end of Change.
 */
#include "manifests/frm_in_mf_no_change.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/entry_helpers.h"
#include "manifests/manifest_choice.h"
#include "manifests/manifest_identity.h"

#include <chrono>

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::PageUp;
using ui::key::Return;
using ui::key::Up;

namespace {

// Both texts serve twice: CheckNewValue shows one when the new identity is taken, and Change shows
// the same one when MoveManifestLines returns false.
constexpr const char* kNumberClash = "This Incoming M.F No. Already Exits! Type New M.F No.";
constexpr const char* kOriginClash = "This Incoming M.F Origin Already Exits! Type New M.F Origin";

} // namespace

// The members are references to the controls that add creates, so each has to be bound here in the
// initializer list, before the body can set captions or wire handlers.
frmInMFNoChange::frmInMFNoChange(ui::Application& app)
    : Form(app, "frmInMFNoChange"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cboDestination(add<ui::ComboBox>("cboDestination")),
      cboMFNo(add<ui::ComboBox>("cboMFNo")),
      fraOption(add<ui::Frame>("fraOption")),
      optMFOrigin(add<ui::OptionButton>("optMFOrigin")),
      optMFNo(add<ui::OptionButton>("optMFNo")),
      txtOption(add<ui::TextBox>("txtOption")),
      lblOption(add<ui::Label>("lblOption")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdChange(add<ui::CommandButton>("cmdChange")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("Incoming Manifest - M.F No, M.F Origin Change");
    lblTitle.setCaption("Incoming M.F No. - M.F Origin Change");
    dtpFromDate.setFormat(ui::DateFormat::Custom);
    dtpFromDate.setCustomFormat("dd-MMM-yyyy");
    cboDestination.setStyle(ui::ComboStyle::DropDownCombo);
    cboMFNo.setStyle(ui::ComboStyle::DropDownCombo);
    optMFOrigin.setCaption("M.F &Origin Change");
    optMFNo.setCaption("M.F &No Change");
    lblOption.setCaption("Change M.F No.");
    cmdNew.setCaption("&New");
    cmdChange.setCaption("&Change");
    cmdExit.setCaption("E&xit");
    ui::SetTabOrder({&dtpFromDate, &cboDestination, &cboMFNo, &optMFOrigin, &optMFNo, &txtOption, &cmdNew, &cmdChange,
                     &cmdExit});
    LayOut();
    WireEvents();
}

// Works downwards with one running top: each block is placed at it and then adds its own height
// and gap, so a new block only has to do the same in its place.
void frmInMFNoChange::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1800, kRowHeight = 420, kBoxHeight = 330;
    constexpr int kFieldWidth = 3000, kButtonWidth = 1215, kButtonHeight = 450, kLabelDrop = 30;
    lblTitle.move(kMargin, 120, 4560, 375);
    const FieldRow rows[] = {{"lblDate", "In MF Date", &dtpFromDate, kFieldWidth},
                             {"lblDestination", "M.F Origin", &cboDestination, kFieldWidth},
                             {"lblMFNo", "In M.F No.", &cboMFNo, kFieldWidth}};
    int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 600, rows).bottom;
    // 1800 + 3000 - 240 = 4560, which puts the frame's right edge at 4800, level with the right
    // edge of the fields.
    const int frameWidth = kFieldLeft + kFieldWidth - kMargin;
    fraOption.move(kMargin, top, frameWidth, 720);
    // The options become children of the frame first, and their positions below are then counted
    // inside it: the second starts at 2520 and ends at 4320, within the frame's 4560.
    for (ui::OptionButton* option : {&optMFOrigin, &optMFNo})
        option->setContainer(&fraOption);
    optMFOrigin.move(kGap, 270, 2280, 330);
    optMFNo.move(kGap + 2280 + kGap, 270, 1800, 330);
    top += 720 + kGap;
    lblOption.move(kMargin, top + kLabelDrop, kFieldLeft - kMargin - 60, kBoxHeight - kLabelDrop);
    txtOption.move(kFieldLeft, top, kFieldWidth, kBoxHeight);
    top += kRowHeight + kGap;
    int left = kMargin;
    for (ui::CommandButton* button : {&cmdNew, &cmdChange, &cmdExit}) {
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    // The wider of button row and field column sets the width. Three buttons bring left to 4245,
    // the fields reach 4920 with their gap, so the form is 4920 + 240 = 5160 wide.
    move(0, 0, std::max(left, kFieldLeft + kFieldWidth + kGap) + kMargin, top + kButtonHeight + 2 * kMargin);
}

void frmInMFNoChange::WireEvents() {
    ui::Application& application = app();
    // The clock's time is floored to whole days, so the picker starts at midnight of the current
    // day.
    onLoad = [this] {
        const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
        dtpFromDate.setValue(std::chrono::local_seconds{today});
        EnableChangeEntry(false);
        cmdChange.setEnabled(false);
    };
    cmdNew.onClick = [this] {
        ClearChangeEntry();
        EnableChangeEntry(true);
        FocusOn(dtpFromDate);
    };
    dtpFromDate.onGotFocus = [this] { DefaultPickerDate(dtpFromDate); };
    OnGuardedKeyDown(application, dtpFromDate, [this](int& keyCode) {
        if (keyCode == Escape)
            FocusOn(cmdExit);
        // Esc falls through to this test and ends here as well. When MoveIntoWorkingMonth returns
        // true, this Enter stops before the origins are loaded.
        if (keyCode != Return || MoveIntoWorkingMonth(dtpFromDate))
            return;
        // The origins offered depend on the picked day, so they are filled on Enter; focus moves
        // on only when the fill reports success.
        if (FillManifestOrigins(cboDestination, PickerDay(dtpFromDate)))
            FocusOn(cboDestination);
    });
    OnGuardedKeyDown(application, cboDestination, [this](int& keyCode) {
        if (keyCode == PageUp && OnFirstItem(cboDestination)) {
            // The key is zeroed so that the list does not act on it as well as the focus moving.
            keyCode = 0;
            FocusOn(dtpFromDate);
        } else if (keyCode == Return && !Trim(cboDestination.text()).empty()) {
            // The numbers depend on both day and origin. When the fill returns false, the operator
            // goes back to the date, the first of the two.
            if (FillManifestNumbers(cboMFNo, PickerDay(dtpFromDate), Trim(cboDestination.text())))
                FocusOn(cboMFNo);
            else
                FocusOn(dtpFromDate);
        }
    });
    OnGuardedKeyDown(application, cboMFNo, [this](int& keyCode) {
        if (keyCode == Escape) {
            LeaveEntry();
        } else if (keyCode == Up && OnFirstItem(cboMFNo)) {
            keyCode = 0;
            FocusOn(cboDestination);
        } else if (keyCode == Return && !Trim(cboMFNo.text()).empty()) {
            FocusOn(optMFOrigin);
        }
    });
    OnGuardedKeyDown(application, optMFNo, [this](int& keyCode) {
        if (keyCode == Escape)
            LeaveEntry();
        else if (keyCode == Return)
            OptionEntered(optMFNo, "Change MF No.");
    });
    OnGuardedKeyDown(application, optMFOrigin, [this](int& keyCode) {
        if (keyCode == Escape)
            LeaveEntry();
        else if (keyCode == Return)
            OptionEntered(optMFOrigin, "Change MF Origin");
    });
    txtOption.onGotFocus = [this] { HighlightText(txtOption); };
    txtOption.onLostFocus = [this] { UnhighlightText(txtOption); };
    // Which filter applies depends on the chosen option: letters for an origin, no symbols for a
    // number. Enter and Esc are tested after the filter, so a filter has to let both through.
    txtOption.onKeyPress = [this](int& key) {
        if (optMFOrigin.value())
            key = FilterLetterKey(key);
        else if (optMFNo.value())
            BlockSymbolKeys(key);
        if (key == ui::ascii::Return) {
            key = 0;
            CheckNewValue();
        } else if (key == ui::ascii::Escape) {
            key = 0;
            LeaveEntry();
        }
    };
    cmdChange.onClick = [this] { Change(); };
    cmdExit.onClick = [this] { unload(); };
}

// cmdNew and cmdExit are left out on purpose of use: they must work while the entry is closed.
// cmdChange is switched separately, since it also waits for a checked value.
void frmInMFNoChange::EnableChangeEntry(bool on) {
    // The element type is spelled out because pointers to different control classes give the
    // compiler no single type to deduce.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpFromDate, &fraOption, &optMFOrigin,
                                                                    &optMFNo, &txtOption, &cboDestination, &cboMFNo})
        control->setEnabled(on);
}

// These combo boxes hold typed text besides a selected item, so both are cleared. The date is
// kept.
void frmInMFNoChange::ClearChangeEntry() {
    txtOption.setText("");
    cboDestination.setListIndex(-1);
    cboDestination.setText("");
    cboMFNo.setListIndex(-1);
    cboMFNo.setText("");
}

void frmInMFNoChange::LeaveEntry() {
    EnableChangeEntry(false);
    FocusOn(cmdExit);
}

// Enter marks the option as chosen and does not merely pass it: the key filter, CheckNewValue and
// Change all branch on value().
void frmInMFNoChange::OptionEntered(ui::OptionButton& option, const char* label) {
    option.setValue(true);
    lblOption.setCaption(label);
    FocusOn(txtOption);
}

// Builds the identity the manifest would get and looks it up. For manifest 120 of origin ABC, a
// new number 125 looks up ABC 125, and a new origin XYZ looks up XYZ 120, both on the picked day.
void frmInMFNoChange::CheckNewValue() {
    const db::DateTime date = PickerDay(dtpFromDate);
    bool clash = false;
    if (optMFNo.value()) {
        // Text that gives no number, or gives 0, ends the check without a message and leaves
        // cmdChange as it was.
        const auto number = TypedManifestNo(txtOption.text());
        if (!number || *number == 0)
            return;
        clash = ManifestExists(*gMainConnection, {date, Trim(cboDestination.text()), *number});
    } else if (optMFOrigin.value()) {
        const std::string origin = Trim(txtOption.text());
        if (origin.empty())
            return;
        // A manifest number that cannot be read becomes 0 here; Change counts 0 as blank and moves
        // nothing.
        clash = ManifestExists(*gMainConnection, {date, origin, TypedManifestNo(cboMFNo.text()).value_or(0)});
    } else {
        return;
    }
    if (clash) {
        app().msgBox(optMFNo.value() ? kNumberClash : kOriginClash, ui::MsgIcon::Information);
        txtOption.setText("");
        FocusOn(txtOption);
        return;
    }
    // This is the one place that enables cmdChange, reached only with a value that is filled in
    // and not taken.
    cmdChange.setEnabled(true);
    FocusOn(cmdChange);
}

void frmInMFNoChange::Change() {
    if (app().msgBox("Are You Sure To Change", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) ==
        ui::MsgResult::Yes) {
        // The manifest and the new value as the screen shows them now.
        const ManifestId from{PickerDay(dtpFromDate), Trim(cboDestination.text()),
                              TypedManifestNo(cboMFNo.text()).value_or(0)};
        // Starting from a copy means that only the chosen part differs, and the day is the same in
        // both.
        ManifestId to = from;
        const char* clash = nullptr;
        const char* done = nullptr;
        if (optMFOrigin.value()) {
            to.destination = Trim(txtOption.text());
            clash = kOriginClash;
            done = "Successfully M.F Origin Changed...";
        } else if (optMFNo.value()) {
            to.manifestNo = TypedManifestNo(txtOption.text()).value_or(0);
            clash = kNumberClash;
            done = "Successfully M.F No. Changed...";
        }
        // done stays null when no option is chosen. A blank part on either path skips the move
        // without a message.
        const bool blank = !done || to.destination.empty() || to.manifestNo == 0;
        if (!blank) {
            // The old identity is tested first, so that a false from MoveManifestLines can be
            // reported with the clash text.
            if (!ManifestExists(*gMainConnection, from))
                app().msgBox("There is No ManifestNo Avilable in this Destination", ui::MsgIcon::Information);
            else if (!MoveManifestLines(*gMainConnection, from, to))
                app().msgBox(clash, ui::MsgIcon::Information);
            else
                app().msgBox(done, ui::MsgIcon::Information);
        }
    }
    // Reached after Yes and No alike, and after a refused move too; another change begins with
    // cmdNew.
    EnableChangeEntry(false);
    cmdChange.setEnabled(false);
    FocusOn(cmdExit);
}

} // namespace despatchly::manifests
