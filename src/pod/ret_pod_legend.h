#pragma once

// The key legend beside the two return POD entry screens' grid: where its
// keys stand and which of them show while the scan or the grid has the
// focus.

#include "platform/ui/ui.h"

#include <initializer_list>

namespace despatchly::pod {

struct KeyCaption {
    ui::Label* label;
    const char* caption;
};

// The grid's keys one under the other in the legend frame, the first
// 120 + `inset` below its top, each `width` wide; "F1 - New Entry" and
// "Esc - Cancel" to the frame's right, `gap` from it, the first `inset`
// below its top, `besideWidth` wide. The frame stands where the screen
// moved it.
void PlaceKeyLegend(ui::Frame& frame, std::initializer_list<KeyCaption> keys, int inset, int width,
                    ui::Label& newEntry, ui::Label& escape, int gap, int besideWidth);

// With the grid in front: `gridKeys` shown, "F3 - Select Grid" and
// "F1 - New Entry" hidden. Back at the scan: `gridKeys` hidden and
// "F3 - Select Grid" shown again.
void ShowKeyLegend(bool inGrid, std::initializer_list<ui::Label*> gridKeys, ui::Label& selectGrid,
                   ui::Label& newEntry);

} // namespace despatchly::pod
