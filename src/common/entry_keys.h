#pragma once

// The keys the document entry screens share: Enter takes the date, the
// listed branch or the scanned code; Esc steps back; the grid edits with F2,
// deletes with F5 and gives the keys back with Esc. Each handler is the
// screen's own; a handler that may fail comes guarded from the screen.

#include "platform/ui/ui.h"

#include <functional>

namespace despatchly::common {

// Enter takes the picked date; Esc ends the entry.
void WireEntryDateKeys(ui::DatePicker& picker, std::function<void()> take, std::function<void()> cancel);

// Enter takes the selected branch; Esc goes back to the branch name box.
void WireBranchListKeys(ui::ListBox& list, std::function<void()> take, std::function<void()> back);

// The scan box takes code keys up to 20 characters; Enter scans.
void WireScanBoxEnter(ui::TextBox& box, std::function<void()> scan);

struct EntryGridKeys {
    std::function<void()> edit;     // F2
    std::function<void()> remove;   // F5
    std::function<void()> hideKeys; // Esc, before the scan box has the focus again
};

void WireEntryGridKeys(ui::FlexGrid& grid, ui::TextBox& scanBox, EntryGridKeys keys);

} // namespace despatchly::common
