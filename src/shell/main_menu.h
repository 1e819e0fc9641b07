#pragma once

// The main window's menu tree as data: every item with its control name,
// caption ("&" marks the access key; the leading blanks of the top-level
// captions spread them over the menu bar and belong to the caption), its
// Ctrl shortcut and the Visible and Enabled flags it starts with.

#include <span>

namespace despatchly::ui {
class MenuItem;
}

namespace despatchly::shell {

struct MenuItemDesign {
    int level;            // 0 on the menu bar, 1 in a top-level menu, 2 and 3 further down
    const char* name;
    const char* caption;  // "-" for a separator
    char ctrlKey;         // the letter of a Ctrl shortcut, or 0
    bool visible;
    bool enabled;
};

// In menu order, each submenu's items right after it.
std::span<const MenuItemDesign> MainMenuDesign();

// Adds the items under `bar` as the levels say; each item starts with its
// design flags, not checked.
void BuildMenu(ui::MenuItem& bar, std::span<const MenuItemDesign> items);

} // namespace despatchly::shell
