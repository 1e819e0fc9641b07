/*
 * Lays four key hints side by side in a frame and switches between them: F3 shows outside grid
 * mode, and Esc, F2 and F5 show within it.
 */
#include "local/entry_key_legend.h"

#include <utility>

namespace despatchly::local {

void PlaceKeyLegend(const EntryKeyLegend& legend) {
    int left = 120;
    for (auto [label, caption] : {std::pair{&legend.selectGrid, "F3 - Select Grid"}, {&legend.edit, "F2 - Edit"},
                                  {&legend.remove, "F5 - Delete"}, {&legend.escape, "Esc - Cancel"}}) {
        label->setContainer(&legend.frame);
        label->setCaption(caption);
        // The lefts run 120, 2520, 4920 and 7320, leaving 200 between labels. The container is set
        // first because positions count from it.
        label->move(left, 120, 2200, 255);
        left += 2400;
    }
}

void ShowKeyLegend(const EntryKeyLegend& legend, bool gridMode) {
    legend.frame.setVisible(true);
    legend.selectGrid.setVisible(!gridMode);
    for (ui::Label* label : {&legend.escape, &legend.edit, &legend.remove})
        label->setVisible(gridMode);
}

} // namespace despatchly::local
