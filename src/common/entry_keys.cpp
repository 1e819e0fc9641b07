/*
 * Binds the screens' handlers to their controls' key events. Most go through a KeyActions table,
 * which eats the listed keys; the scan box filters each character first and scans on Enter.
 */
#include "common/entry_keys.h"

#include "common/key_actions.h"
#include "common/key_filters.h"

namespace despatchly::common {

void WireEntryDateKeys(ui::DatePicker& picker, std::function<void()> take, std::function<void()> cancel) {
    picker.onKeyDown = KeyActions({{ui::key::Return, std::move(take)}, {ui::key::Escape, std::move(cancel)}});
}

void WireBranchListKeys(ui::ListBox& list, std::function<void()> take, std::function<void()> back) {
    list.onKeyDown = KeyActions({{ui::key::Return, std::move(take)}, {ui::key::Escape, std::move(back)}});
}

void WireScanBoxEnter(ui::TextBox& box, std::function<void()> scan) {
    box.onKeyPress = [&box, scan = std::move(scan)](int& key) {
        // The filter runs before the Enter test because it also sets the length limit and turns a
        // to z into capitals; it lets Return through unchanged.
        key = FilterCodeKey(box, key, 20);
        if (key != ui::ascii::Return)
            return;
        // Enter is cleared before the scan, so it is eaten whatever the scan does.
        key = 0;
        scan();
    };
}

void WireEntryGridKeys(ui::FlexGrid& grid, ui::TextBox& scanBox, EntryGridKeys keys) {
    // The handler keeps a reference to the scan box, so the box must live as long as the grid can
    // raise key events.
    grid.onKeyDown = KeyActions({{ui::key::F2, std::move(keys.edit)},
                                 {ui::key::F5, std::move(keys.remove)},
                                 {ui::key::Escape, [&scanBox, hide = std::move(keys.hideKeys)] {
                                      hide();
                                      scanBox.setFocus();
                                  }}});
}

} // namespace despatchly::common
