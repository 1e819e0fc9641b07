#pragma once

// The keys and numbers of the fields of the run sheet selection screen and
// the preview.

#include <string_view>

namespace despatchly::runsheet {

// Digits, the point, the blank, Backspace, Enter and Esc pass; any other
// key becomes 0.
void NumberFieldKey(int& keyAscii);
// Letters become capitals; the characters from "A" to "z", the blank,
// Backspace, Enter and Esc pass; any other key (a digit) becomes 0.
void FindTextKey(int& keyAscii);
// Enter and Esc handled by a field's KeyDown end there, so no button takes
// the key that moved the focus to it. The key pressed comes back.
int ConsumeEnterAndEsc(int& keyCode);
// A box's text read as a number: blanks anywhere skipped, reading stopped
// at the first character that cannot continue it; 0 when there is none.
double FieldNumber(std::string_view text);
// A page box's whole number, rounded; one past any page count when it lies
// beyond 32 bits, so that it is refused as past the pages.
int PageFieldNumber(std::string_view text);

} // namespace despatchly::runsheet
