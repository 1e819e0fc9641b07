#pragma once

// Filters for the characters typed into a field, called from a screen's
// KeyPress handler with the key's ANSI character code. A filter refuses a
// key by turning its code into 0 (nothing is then inserted); a key that
// passes keeps its code.

namespace despatchly::ui {
class Control;
class TextBox;
} // namespace despatchly::ui

namespace despatchly::common {

// "/" and the digits, "A" to "Z" and "[", "a" to "z", Backspace and Enter
// pass; for any other key the result is false and the caller sets 0.
bool FilterAlphaNumericKey(int keyAscii);
// The key itself for "A" to "Z", the digits, Backspace, Enter and Esc; 0
// for any other key, lower-case letters included (callers turn the key to
// upper case first).
int FilterUpperAlphaNumericKey(int keyAscii);
// Digits, Backspace and Enter pass.
bool FilterDigitKey(int keyAscii);
// Refuses 38 to 47 and 58 to 121 ("&" to "/", ":" to "y"): a number box
// keeps control codes, blank, "!" to "%", the digits and "z" upward.
int BlockSymbolKeys(int& keyAscii);
// Letters, Esc, Backspace, point, apostrophe, blank and Enter; 0 otherwise.
int FilterLetterKey(int keyAscii);
// A code field's key: letters in upper case, digits, Ctrl+V, Backspace,
// blank and Enter; 0 otherwise.
int CodeKey(int keyAscii);
// CodeKey, after giving the box its maximum length.
int FilterCodeKey(ui::TextBox& box, int keyAscii, int maxLength);
// A required text field: Esc, "A" to "z", blank, Backspace and Enter pass,
// anything else becomes 0 (result false). On Enter with a box that is blank
// after trimming, says "TextBox should not be blank", empties the box and
// keeps the focus there (false); otherwise enables the next control and
// gives it the focus (true). Any other passing key gives false.
bool FilterRequiredTextKey(int& keyAscii, ui::TextBox& box, ui::Control& next);
// Lower-case letters become capitals; ";", the apostrophe and the double
// quote become 0.
void FilterUpperKey(int& keyAscii);
// Whether an apostrophe would be a second one: the text already holds one
// and nothing is selected.
bool IsSecondApostrophe(int keyAscii, bool textHasApostrophe, bool hasSelection);
// Refuses a second apostrophe in a name box (a selection may be replaced).
void BlockSecondApostrophe(int& keyAscii, const ui::TextBox& box);

} // namespace despatchly::common
