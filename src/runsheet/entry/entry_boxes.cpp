/*
 * Assigns the focus and key handlers of the entry boxes and supplies key filters for those
 * handlers or a screen's own. A filter changes the key code in place: a key left as it is goes on,
 * a key set to 0 is dropped. The handlers hold pointers or references to their controls, so the
 * controls must outlive them.
 */
#include "runsheet/entry/entry_boxes.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "shell/screen_guard.h"

namespace despatchly::runsheet {

void WireHighlight(std::initializer_list<ui::TextBox*> boxes) {
    for (ui::TextBox* box : boxes) {
        // The pointer itself is copied into the handler, since the loop variable is gone when the
        // focus arrives.
        box->onGotFocus = [box] { common::HighlightText(*box); };
        box->onLostFocus = [box] { common::UnhighlightText(*box); };
    }
}

void WireDecimalBox(ui::TextBox& box, int decimals) {
    box.onGotFocus = [&box, decimals] {
        common::HighlightText(box);
        common::FocusDecimalField(box, decimals);
    };
    box.onLostFocus = [&box, decimals] {
        common::UnhighlightText(box);
        common::FormatDecimalField(box, decimals);
    };
}

void WireScanBox(ui::TextBox& box, ui::Label& hint, std::function<void(int&)> filter, std::function<void()> entered) {
    box.onGotFocus = [&box, &hint] {
        common::HighlightText(box);
        hint.setVisible(true);
    };
    box.onLostFocus = [&box, &hint] {
        common::UnhighlightText(box);
        hint.setVisible(false);
    };
    // The filter must let Return through, or `entered` never runs. Return is zeroed before
    // `entered` is called, and the selection comes last because `entered` may have emptied or
    // changed the box.
    box.onKeyPress = [&box, filter = std::move(filter), entered = std::move(entered)](int& key) {
        filter(key);
        if (key == ' ')
            key = 0;
        if (key == ui::ascii::Return) {
            key = 0;
            shell::RunGuarded(box.form().app(), entered);
            common::SelectKeptCode(box);
        }
    };
}

namespace {

bool isLetter(int key) { return key >= 'A' && key <= 'Z'; }

bool isControlKey(int key) { return key == ui::ascii::Back || key == ui::ascii::Return || key == ui::ascii::Escape; }

} // namespace

void Capitalise(int& key) {
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
}

void FilterCodeBoxKey(int& key) {
    Capitalise(key);
    // Capitalise has left no small letters ('d', 100, is now 'D', 68), so the range admits the
    // capitals and the characters between 'Z' and 'a', such as '_'.
    if (!((key >= 'A' && key <= 'z') || key == ' ' || isControlKey(key)))
        key = 0;
}

void FilterStaffCodeKey(int& key) {
    if (!((key >= '0' && key <= '9') || key == ' ' || isControlKey(key)))
        key = 0;
}

void FilterRunsheetNoKey(int& key) {
    if (!((key >= '0' && key <= '9') || isControlKey(key)))
        key = 0;
}

void FilterConsigneeMobileKey(int& key) {
    if (!((key >= '0' && key <= '9') || key == ' ' || isControlKey(key)))
        key = 0;
}

void FilterConsigneeKey(int& key, const ui::TextBox& box) {
    Capitalise(key);
    if (!((key >= 'A' && key <= 'z') || key == ',' || key == '.' || key == '&' || key == '\'' || key == ' ' ||
          isControlKey(key)))
        key = 0;
    common::BlockSecondApostrophe(key, box);
}

void FilterNameKey(int& key) {
    // isLetter knows capitals only, so the key is converted before the test.
    common::FilterUpperKey(key);
    if (!(isLetter(key) || key == ' ' || key == '.' || key == '/' || key == ui::ascii::Back ||
          key == ui::ascii::Return || key == ui::ascii::Escape))
        key = 0;
}

void FilterStaffMobileKey(int& key) {
    common::FilterUpperKey(key);
    // Names what is refused instead of what is allowed; other keys stay as FilterUpperKey left
    // them.
    if (isLetter(key) || key == ' ' || key == '\'' || key == '.' || key == '/')
        key = 0;
}

void FocusIfPossible(ui::Control& control) {
    if (control.canFocusNow())
        control.setFocus();
}

void LoadBackground(ui::Form& screen, const std::filesystem::path& programFolder) {
    const std::filesystem::path picture = programFolder / "backScreen.jpg";
    // An empty folder would make the path relative and look in the current directory.
    if (programFolder.empty() || !std::filesystem::exists(picture))
        return;
    // A picture that cannot be read leaves the plain background.
    try {
        screen.loadPicture(picture.string());
    } catch (const ui::UiError&) {
    }
}

} // namespace despatchly::runsheet
