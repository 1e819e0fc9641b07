/*
 * Decides on typed characters by their ASCII codes for the screens' KeyPress handlers. The
 * functions answer in different ways: some return a bool and leave the key alone, some return the
 * key to use, and some change the key in place, with 0 meaning it is swallowed. Backspace and
 * Return pass nearly everywhere, since they arrive as characters too.
 */
#include "common/key_filters.h"

#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"

namespace despatchly::common {

namespace {

bool in(int code, int low, int high) { return code >= low && code <= high; }

constexpr int kApostrophe = 39;
constexpr int kDoubleQuote = 34;
constexpr int kSemicolon = 59;
constexpr int kPoint = 46;

} // namespace

bool FilterAlphaNumericKey(int keyAscii) {
    // This is a verdict only: the caller must clear the key itself when it is false. The range
    // from 47 lets the slash in with the digits.
    return in(keyAscii, 47, 57) || in(keyAscii, 65, 91) || in(keyAscii, 97, 122) || keyAscii == ui::ascii::Back ||
           keyAscii == ui::ascii::Return;
}

int FilterUpperAlphaNumericKey(int keyAscii) {
    // Small letters are refused here and not turned into capitals, unlike in CodeKey.
    const bool passes = in(keyAscii, 65, 90) || in(keyAscii, 48, 57) || keyAscii == ui::ascii::Back ||
                        keyAscii == ui::ascii::Return || keyAscii == ui::ascii::Escape;
    return passes ? keyAscii : 0;
}

bool FilterDigitKey(int keyAscii) {
    return in(keyAscii, 48, 57) || keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Return;
}

int BlockSymbolKeys(int& keyAscii) {
    // The key is both changed in place and returned, so a caller may use either. The gap between
    // the two ranges leaves the digits 48 to 57 alone.
    if (in(keyAscii, 38, 47) || in(keyAscii, 58, 121)) keyAscii = 0;
    return keyAscii;
}

int FilterLetterKey(int keyAscii) {
    const bool passes = in(keyAscii, 65, 90) || in(keyAscii, 97, 122) || keyAscii == ui::ascii::Escape ||
                        keyAscii == ui::ascii::Back || keyAscii == kPoint || keyAscii == kApostrophe ||
                        keyAscii == ui::ascii::Space || keyAscii == ui::ascii::Return;
    return passes ? keyAscii : 0;
}

int CodeKey(int keyAscii) {
    // Small letters lie 32 above the capitals: "a", 97, becomes 65, "A".
    if (in(keyAscii, 97, 122)) return keyAscii - 32;
    // Ctrl+V arrives as a character as well, so it has to be let through for pasting to work.
    const bool passes = in(keyAscii, 65, 90) || in(keyAscii, 48, 57) || keyAscii == ui::ascii::CtrlV ||
                        keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Space || keyAscii == ui::ascii::Return;
    return passes ? keyAscii : 0;
}

int FilterCodeKey(ui::TextBox& box, int keyAscii, int maxLength) {
    // The limit is set again on every key, so the box needs no setup beforehand and the last
    // caller's length holds.
    box.setMaxLength(maxLength);
    return CodeKey(keyAscii);
}

bool FilterRequiredTextKey(int& keyAscii, ui::TextBox& box, ui::Control& next) {
    const bool passes = in(keyAscii, 65, 122) || keyAscii == ui::ascii::Escape || keyAscii == ui::ascii::Space ||
                        keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Return;
    if (!passes) {
        keyAscii = 0;
        return false;
    }
    // False means only that the focus did not move on; an ordinary letter gets it too, with its
    // key left intact.
    if (keyAscii != ui::ascii::Return) return false;
    // A text of blanks counts as empty and is cleared after the message. The focus is asked for
    // only if the box can take it at that moment.
    if (Trim(box.text()).empty()) {
        box.form().app().msgBox("TextBox should not be blank", ui::MsgIcon::Information, "Quenlix Tech");
        box.setText({});
        if (box.canFocusNow()) box.setFocus();
        return false;
    }
    // The next control is enabled first, because a disabled one cannot take the focus.
    next.setEnabled(true);
    next.setFocus();
    return true;
}

void FilterUpperKey(int& keyAscii) {
    // These three marks are dropped, small letters become capitals, and everything else passes
    // unchanged, control keys included.
    if (keyAscii == kSemicolon || keyAscii == kApostrophe || keyAscii == kDoubleQuote)
        keyAscii = 0;
    else if (in(keyAscii, 97, 122))
        keyAscii -= 32;
}

bool IsSecondApostrophe(int keyAscii, bool textHasApostrophe, bool hasSelection) {
    // With a selection the key passes, since typing replaces the selected text.
    return keyAscii == kApostrophe && textHasApostrophe && !hasSelection;
}

void BlockSecondApostrophe(int& keyAscii, const ui::TextBox& box) {
    // With "O'Brien" in the box and nothing selected, another apostrophe is swallowed.
    if (IsSecondApostrophe(keyAscii, box.text().find('\'') != std::string::npos, box.selLength() > 0)) keyAscii = 0;
}

} // namespace despatchly::common
