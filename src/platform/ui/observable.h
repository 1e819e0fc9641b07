#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace despatchly::ui {

// What changed on a form, control or menu item, so that a front end can show
// the change at once.
enum class Prop {
    Caption,
    Text,
    Selection,
    Visible,
    Enabled,
    Geometry,
    TabOrder,
    Colors,
    Font,
    Tag,
    ToolTip,
    Value,
    Items,
    ListIndex,
    Picture,
    Cells,
    Layout,
    Current,
    Repaint,
    Menu,
    State,
    Focus,
    Style,
    ZOrder,
};

// Listeners for property changes. A listener may unsubscribe itself (or
// others) while it is being told of a change.
class Observable {
public:
    using Listener = std::function<void(Prop)>;

    Observable() = default;
    virtual ~Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    int subscribe(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

protected:
    void notify(Prop prop) const {
        const auto copy = listeners_;
        for (const auto& [id, listener] : copy) listener(prop);
    }

    // Assigns and tells the listeners when the value really changed.
    template <class T, class U>
    bool assign(T& member, U&& value, Prop prop) {
        if (member == value) return false;
        member = std::forward<U>(value);
        notify(prop);
        return true;
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

} // namespace despatchly::ui
