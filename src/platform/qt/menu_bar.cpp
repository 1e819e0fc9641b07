/*
 * Mirrors a tree of model menu items in a window's menu bar. A change to any item list rebuilds
 * the whole bar, while other changes update just the affected action through its entry. Clicks go
 * back to the model item.
 */
#include "platform/qt/menu_bar.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/qt/conversions.h"
#include "platform/qt/errors.h"
#include "platform/qt/key_input.h"

namespace despatchly::qtui {

MenuBarAdapter::MenuBarAdapter(QMainWindow& window, ui::MenuItem& root) : window_(&window), root_(root) {
    rootSubscription_ = root_.subscribe([this](ui::Prop prop) {
        if (prop == ui::Prop::Items) rebuild();
    });
    rebuild();
}

MenuBarAdapter::~MenuBarAdapter() {
    root_.unsubscribe(rootSubscription_);
    clear();
}

void MenuBarAdapter::clear() {
    // Subscriptions end before the actions go, so no notification reaches a deleted action. The
    // map's keys are used to unsubscribe, so the items must still be alive here.
    for (auto& [item, entry] : entries_) item->unsubscribe(entry.subscription);
    entries_.clear();
    // A menu owns its actions and sub-menus, the bar owns the top menus.
    for (const auto& made : topLevel_) delete made;
    topLevel_.clear();
}

void MenuBarAdapter::rebuild() {
    clear();
    // Returning before menuBar() matters, since Qt creates a bar on that call if the window has
    // none.
    if (!window_ || root_.items().empty()) return;
    addItems(root_, window_->menuBar());
}

void MenuBarAdapter::addItems(ui::MenuItem& parent, QWidget* menu) {
    for (const auto& child : parent.items()) {
        ui::MenuItem& item = *child;
        QAction* action = nullptr;
        QObject* owner = nullptr; // deleting it removes the entry with all below it
        if (!item.items().empty()) {
            auto* submenu = new QMenu(toQt(item.caption()), menu);
            action = submenu->menuAction();
            owner = submenu;
            // Each submenu is a child of the menu above it. For File > Recent > one entry, only
            // File goes into topLevel_, and deleting it removes the rest.
            addItems(item, submenu);
        } else {
            action = new QAction(menu);
            owner = action;
            QObject::connect(action, &QAction::triggered, action, [&item] {
                guarded([&item] {
                    // Whether the item can be reached is asked at the click, not when the menu was
                    // built.
                    if (item.isReachable()) item.click();
                });
            });
        }
        menu->addAction(action);
        if (&parent == &root_) topLevel_.emplace_back(owner);
        follow(item, action);
    }
}

void MenuBarAdapter::follow(ui::MenuItem& item, QAction* action) {
    showItem(item, *action);
    Entry entry{action, 0};
    entry.subscription = item.subscribe([this, &item](ui::Prop prop) {
        if (prop == ui::Prop::Items) {
            // The rebuild removes this subscription and its action, so nothing may follow it.
            rebuild();
            return;
        }
        const auto it = entries_.find(&item);
        if (it != entries_.end() && it->second.action) showItem(item, *it->second.action);
    });
    entries_[&item] = entry;
}

void MenuBarAdapter::showItem(const ui::MenuItem& item, QAction& action) {
    action.setSeparator(item.isSeparator());
    action.setVisible(item.visible());
    // A separator's "-" caption would be drawn as a section title.
    if (item.isSeparator())
        return;
    QString text = toQt(item.caption());
    // Qt draws text after a tab in the shortcut column: "Save" with Ctrl+S becomes "Save\tCtrl+S".
    // This is display only, as no QAction shortcut is set. Submenus show none.
    if (const QString keys = shortcutText(item.shortcut()); !keys.isEmpty() && item.items().empty())
        text += QLatin1Char('\t') + keys;
    action.setText(text);
    action.setVisible(item.visible());
    action.setEnabled(item.enabled());
    // An action is checkable only while checked, so an unchecked item shows no empty box.
    action.setCheckable(item.checked());
    action.setChecked(item.checked());
}

} // namespace despatchly::qtui
