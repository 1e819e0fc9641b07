#include "common/entry_keys.h"

#include "common/key_filters.h"

namespace despatchly::common {

namespace {

using KeyDown = std::function<void(int&, int)>;

// Enter and Esc, each eaten before its handler runs.
KeyDown EnterOrEscape(std::function<void()> enter, std::function<void()> escape) {
    return [enter = std::move(enter), escape = std::move(escape)](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            enter();
        } else if (key == ui::key::Escape) {
            key = 0;
            escape();
        }
    };
}

} // namespace

void WireEntryDateKeys(ui::DatePicker& picker, std::function<void()> take, std::function<void()> cancel) {
    picker.onKeyDown = EnterOrEscape(std::move(take), std::move(cancel));
}

void WireBranchListKeys(ui::ListBox& list, std::function<void()> take, std::function<void()> back) {
    list.onKeyDown = EnterOrEscape(std::move(take), std::move(back));
}

void WireScanBoxEnter(ui::TextBox& box, std::function<void()> scan) {
    box.onKeyPress = [&box, scan = std::move(scan)](int& key) {
        key = FilterCodeKey(box, key, 20);
        if (key != ui::ascii::Return)
            return;
        key = 0;
        scan();
    };
}

void WireEntryGridKeys(ui::FlexGrid& grid, ui::TextBox& scanBox, EntryGridKeys keys) {
    grid.onKeyDown = [&scanBox, keys = std::move(keys)](int& key, int) {
        if (key == ui::key::F2) {
            key = 0;
            keys.edit();
        } else if (key == ui::key::F5) {
            key = 0;
            keys.remove();
        } else if (key == ui::key::Escape) {
            key = 0;
            keys.hideKeys();
            scanBox.setFocus();
        }
    };
}

} // namespace despatchly::common
