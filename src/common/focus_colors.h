#pragma once

// The look of the field being edited: a coloured background with its text
// selected while it has the focus, the usual background after.

namespace despatchly::ui {
class Control;
class TextBox;
} // namespace despatchly::ui

namespace despatchly::common {

// On gaining the focus: selects the text from its start over the length of
// the text without its leading and trailing blanks; light cyan background.
void HighlightText(ui::TextBox& box);
// On losing the focus: the system's window background.
void UnhighlightText(ui::TextBox& box);
// After Enter in a scan box: a code it kept (refused, the box still in
// front) is selected whole, so the next scan replaces it instead of
// joining it.
void SelectKeptCode(ui::TextBox& box);
// The light-green pair of the non-delivery screens and some reports: the
// whole text selected (where the control has a text) on a light green
// background, white after.
void HighlightTextGreen(ui::Control& control);
void UnhighlightTextWhite(ui::Control& control);

} // namespace despatchly::common
