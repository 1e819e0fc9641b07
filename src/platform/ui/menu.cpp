#include "platform/ui/menu.h"

#include <cctype>

#include "platform/ui/form.h"

namespace despatchly::ui {

MenuItem::MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption, int index)
    : form_(form), parent_(parent), name_(std::move(name)), caption_(std::move(caption)), index_(index) {}

void MenuItem::click() const { form_.fire(onClick); }

MenuItem& MenuItem::add(std::string name, std::string caption, Shortcut shortcut, int index) {
    items_.push_back(std::make_unique<MenuItem>(form_, this, std::move(name), std::move(caption), index));
    items_.back()->shortcut_ = shortcut;
    notify(Prop::Items);
    return *items_.back();
}

char MenuItem::accessKey() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        if (caption_[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption_[i + 1])));
    }
    return 0;
}

std::string MenuItem::plainCaption() const {
    std::string out;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&' && i + 1 < caption_.size()) ++i;
        else if (caption_[i] == '&') continue;
        out += caption_[i];
    }
    return out;
}

bool MenuItem::isReachable() const {
    if (!form_.visible() || !form_.enabled()) return false;
    for (const MenuItem* item = this; item->parent_; item = item->parent_)
        if (!item->visible_ || !item->enabled_) return false;
    return true;
}

const MenuItem* MenuItem::find(std::string_view name, int index) const {
    if (name_ == name && index_ == index) return this;
    for (const auto& item : items_)
        if (const auto* found = item->find(name, index)) return found;
    return nullptr;
}

MenuItem* MenuItem::find(std::string_view name, int index) {
    return const_cast<MenuItem*>(static_cast<const MenuItem*>(this)->find(name, index));
}

MenuItem* MenuItem::findShortcut(Shortcut shortcut) {
    if (parent_ && shortcut_ && shortcut_ == shortcut) return this;
    for (const auto& item : items_)
        if (auto* found = item->findShortcut(shortcut)) return found;
    return nullptr;
}

} // namespace despatchly::ui
