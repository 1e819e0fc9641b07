/*
 * Walks the controls of a form and changes those of the fitting kind, so a screen need not list
 * its own fields. A control added to a form is therefore covered as soon as its kind is handled
 * here.
 */
#include "common/form_inputs.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::common {

namespace {

bool isInput(const ui::Control& control) {
    switch (control.kind()) {
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::TextBox:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::ListBox:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::DatePicker: return true;
    // The cell grid has no kind of its own here; the cast finds it through its second base class,
    // InputGrid.
    default: return dynamic_cast<const InputGrid*>(&control) != nullptr;
    }
}

} // namespace

void EnableInputs(ui::Form& screen, bool on) {
    // The flag is set on every input alike, so a field the screen had disabled for its own reasons
    // is enabled too when on is true.
    for (const auto& control : screen.controls())
        if (isInput(*control)) control->setEnabled(on);
}

void EnableButtons(ui::Form& screen, bool on) {
    for (const auto& control : screen.controls())
        if (control->kind() == ui::ControlKind::CommandButton) control->setEnabled(on);
}

void ClearInputs(ui::Form& screen) {
    for (const auto& control : screen.controls()) {
        // The first type that matches decides, and a control matching none keeps its value.
        if (auto* box = dynamic_cast<ui::TextBox*>(control.get())) box->setText({});
        else if (auto* combo = dynamic_cast<ui::ComboBox*>(control.get())) combo->setListIndex(-1);
        else if (auto* list = dynamic_cast<ui::ListBox*>(control.get())) list->clear();
        else if (auto* option = dynamic_cast<ui::OptionButton*>(control.get())) option->setValue(false);
        else if (auto* check = dynamic_cast<ui::CheckBox*>(control.get())) check->setChecked(false);
    }
}

void CenterInMdi(ui::Form& screen, const ui::Form& mainWindow) {
    // A screen 8000 wide in a main window 12000 wide gets left (12000 - 8000) / 2 = 2000; one
    // wider than the window gets a negative left. The size is passed back unchanged.
    screen.move((mainWindow.width() - screen.width()) / 2, (mainWindow.height() - screen.height()) / 2, screen.width(),
                screen.height());
}

} // namespace despatchly::common
