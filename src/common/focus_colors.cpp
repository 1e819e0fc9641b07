/*
 * Marks the edited field by selection and background colour. The highlight functions belong to
 * gaining the focus and the others to losing it, while SelectKeptCode changes the selection alone.
 */
#include "common/focus_colors.h"

#include "common/text_fields.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text.h"
#include "platform/ui/text_box.h"

namespace despatchly::common {

void HighlightText(ui::TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(ui::charCount(Trim(box.text()))));
    box.setBackColor(ui::colors::Editing);
}

void UnhighlightText(ui::TextBox& box) { box.setBackColor(ui::colors::Window); }

void SelectKeptCode(ui::TextBox& box) {
    // When the scan moved the focus on or emptied the box, there is no kept code to select.
    if (!box.hasFocus() || box.text().empty())
        return;
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(ui::charCount(box.text())));
}

void HighlightTextGreen(ui::Control& control) {
    // The control's real type decides how its text is selected. A drop-down list combo has no
    // editable text, so like any other control it only gets the colour.
    if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
        box->setSelStart(0);
        box->setSelLength(static_cast<int>(ui::charCount(box->text())));
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&control); combo && combo->style() != ui::ComboStyle::DropDownList) {
        combo->setSelStart(0);
        combo->setSelLength(static_cast<int>(ui::charCount(combo->text())));
    }
    control.setBackColor(ui::colors::EditingGreen);
}

void UnhighlightTextWhite(ui::Control& control) { control.setBackColor(ui::colors::Window); }

} // namespace despatchly::common
