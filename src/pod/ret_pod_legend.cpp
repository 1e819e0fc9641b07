/*
 * Positions the key legend's labels and switches them as the focus moves between scan and grid.
 */
#include "pod/ret_pod_legend.h"

namespace despatchly::pod {

void PlaceKeyLegend(ui::Frame& frame, std::initializer_list<KeyCaption> keys, int inset, int width,
                    ui::Label& newEntry, ui::Label& escape, int gap, int besideWidth) {
    int top = 120 + inset;
    for (const KeyCaption& key : keys) {
        // Inside the frame, positions count from its own corner: with `inset` 0 the first keys
        // stand at 120, 420 and 720.
        key.label->setContainer(&frame);
        key.label->setCaption(key.caption);
        key.label->move(120, top, width, 280);
        top += 300;
    }
    const int left = frame.left() + frame.width() + gap;
    newEntry.setCaption("F1 - New Entry");
    newEntry.move(left, frame.top() + inset, besideWidth, 300);
    escape.setCaption("Esc - Cancel");
    escape.move(left, frame.top() + inset + 330, besideWidth, 300);
}

void ShowKeyLegend(bool inGrid, std::initializer_list<ui::Label*> gridKeys, ui::Label& selectGrid,
                   ui::Label& newEntry) {
    for (ui::Label* key : gridKeys) key->setVisible(inGrid);
    selectGrid.setVisible(!inGrid);
    // Leaving the grid does not bring this label back.
    if (inGrid) newEntry.setVisible(false);
}

} // namespace despatchly::pod
