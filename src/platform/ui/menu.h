#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/observable.h"

namespace despatchly::ui {

class Form;

// A menu shortcut such as Ctrl+A: a key code and a shift mask.
struct Shortcut {
    int keyCode = 0;
    int shift = 0;
    explicit operator bool() const { return keyCode != 0; }
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// An item of a form's menu tree. A caption "-" makes a separator; "&" marks
// the access key ("&&" is a literal "&").
class MenuItem : public Observable {
public:
    MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption, int index = -1);

    MenuItem& add(std::string name, std::string caption, Shortcut shortcut = {}, int index = -1);

    Form& form() const { return form_; }
    MenuItem* parent() const { return parent_; }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Prop::Caption); }
    Shortcut shortcut() const { return shortcut_; }
    void setShortcut(Shortcut shortcut) { assign(shortcut_, shortcut, Prop::Menu); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { assign(visible_, visible, Prop::Visible); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { assign(enabled_, enabled, Prop::Enabled); }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { assign(checked_, checked, Prop::Value); }

    bool isSeparator() const { return caption_ == "-"; }
    // The access key's letter in upper case; 0 when the caption has none.
    char accessKey() const;
    // The caption without its "&" marks.
    std::string plainCaption() const;
    // This item and every menu above it are visible and enabled, so a user
    // can reach it.
    bool isReachable() const;

    // Depth-first search of this item's subtree, itself included.
    MenuItem* find(std::string_view name, int index = -1);
    const MenuItem* find(std::string_view name, int index = -1) const;
    MenuItem* findShortcut(Shortcut shortcut);

    std::function<void()> onClick;
    // Calls onClick through the form (Form::fire).
    void click() const;

private:
    Form& form_;
    MenuItem* parent_;
    std::string name_;
    std::string caption_;
    int index_;
    Shortcut shortcut_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace despatchly::ui
