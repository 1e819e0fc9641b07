#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/ui/menu.h"

namespace despatchly::qtui {

// A form's menu tree in its window's menu bar: one QMenu per item with
// items under it, one QAction per other item. Captions keep their "&"
// access keys; a shortcut is shown beside its item but taken by the form,
// which sees every key first. Follows each item's caption, shortcut,
// visibility, enabled state and check mark.
class MenuBarAdapter {
public:
    MenuBarAdapter(QMainWindow& window, ui::MenuItem& root);
    ~MenuBarAdapter();
    MenuBarAdapter(const MenuBarAdapter&) = delete;
    MenuBarAdapter& operator=(const MenuBarAdapter&) = delete;

private:
    struct Entry {
        QPointer<QAction> action;
        int subscription = 0;
    };
    void rebuild();
    void clear();
    void addItems(ui::MenuItem& parent, QWidget* menu);
    void follow(ui::MenuItem& item, QAction* action);
    static void showItem(const ui::MenuItem& item, QAction& action);

    QPointer<QMainWindow> window_;
    ui::MenuItem& root_;
    int rootSubscription_ = 0;
    std::map<ui::MenuItem*, Entry> entries_;
    std::vector<QPointer<QObject>> topLevel_;
};

} // namespace despatchly::qtui
