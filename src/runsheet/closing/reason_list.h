#pragma once

// The reason list that narrows as a reason code is typed, on the DRS entry
// and the bulk close: each entry the code in 10 characters, a blank and the
// name in 40.

#include <string>
#include <string_view>

namespace despatchly::ui {
class ListBox;
}

namespace despatchly::runsheet {

// Fills the list with the reasons whose code begins with the typed text,
// taken literally, and selects the first; the list is shown even when empty.
void FillReasonList(ui::ListBox& list, std::string_view typed);

struct ListedReason {
    std::string code;
    std::string name;
};

// A reason code box's key: upper case; Esc, "A" to "z", the digits, blank,
// Backspace and Enter pass, anything else becomes 0.
int ReasonCodeKey(int keyAscii);

// The code and the name of a list entry, trimmed.
ListedReason ReasonOfEntry(std::string_view entry);

} // namespace despatchly::runsheet
