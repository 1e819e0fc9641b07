#pragma once

// Whole-screen helpers over a form's controls by kind, and the centring of
// a screen in the main window.

namespace despatchly::ui {
class Form;
}

namespace despatchly::common {

// A control of another library that counts as an input for EnableInputs
// (the owner-drawn cell grid derives from it as well as from its control
// class).
class InputGrid {
public:
    virtual ~InputGrid() = default;
};

// Every option button, text box, check box, list box, combo box, date picker
// and input grid gets Enabled = on; other controls are left alone.
void EnableInputs(ui::Form& screen, bool on);
// Every command button gets Enabled = on.
void EnableButtons(ui::Form& screen, bool on);
// Text boxes emptied, combo boxes without a chosen item (the items stay),
// list boxes emptied, option buttons off, check boxes unchecked; date
// pickers and all other controls keep their values.
void ClearInputs(ui::Form& screen);

// Puts the screen in the middle of the main window, by their outer sizes.
void CenterInMdi(ui::Form& screen, const ui::Form& mainWindow);

} // namespace despatchly::common
