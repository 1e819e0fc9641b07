#pragma once

// The legend of the grid keys in a frame under a document entry screen's
// scan fields: "F3 - Select Grid" while scanning; F2, F5 and Esc while the
// grid has the keys.

#include "platform/ui/ui.h"

namespace despatchly::local {

struct EntryKeyLegend {
    ui::Frame& frame;
    ui::Label& selectGrid;
    ui::Label& edit;
    ui::Label& remove;
    ui::Label& escape;
};

// The captions side by side in the frame.
void PlaceKeyLegend(const EntryKeyLegend& legend);
// The frame shown with the scanning key, or with the grid's keys.
void ShowKeyLegend(const EntryKeyLegend& legend, bool gridMode);

} // namespace despatchly::local
