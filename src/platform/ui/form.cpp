/*
 * Keeps a window's state and turns calls from the program and the front end into events. State is
 * written first and then announced through notify(), while the application is told separately
 * about loading, activation and hiding. moveFocus() changes the focus and fires the focus events,
 * whereas unload() drops the focus silently. keyDown() leaves keyTarget_ and swallowKeyPress_
 * behind for the keyPress() that follows. Handlers run in the middle of many methods and may move
 * the focus, hide the form or unload it, so such state is read again after them.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/error.h"
#include "platform/ui/keys.h"

namespace despatchly::ui {

Form::Form(Application& app, std::string name, FormKind kind)
    : app_(app), name_(std::move(name)), kind_(kind), menu_(*this, nullptr, {}, {}) {
    // The application learns of the form before a derived screen's constructor has added its
    // controls.
    app_.addForm(*this);
}

Form::~Form() {
    // The controls and the menu still exist here, because members are destroyed after the
    // destructor's body.
    app_.removeForm(*this);
}

void Form::move(int left, int top, int width, int height) {
    // Checked before anything is written, so a refused size leaves the old geometry in place. Zero
    // is accepted.
    if (width < 0 || height < 0) throw invalidPropertyValue();
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Prop::Geometry);
}

void Form::setPicture(std::optional<gfx::Picture> picture) {
    picture_ = std::move(picture);
    notify(Prop::Picture);
}

// The file is read before the old picture is touched, so a load that throws changes nothing.
void Form::loadPicture(const std::string& file) { setPicture(loadPictureFile(file)); }

void Form::adopt(std::unique_ptr<Control> control) {
    // Name and index together identify a control. Index -1, the default in add(), marks a control
    // outside any control array.
    if (find(control->name(), control->index()))
        throw std::logic_error("control " + control->displayName() + " exists twice on " + name_);
    // The count so far puts a new control last: the third one gets 2. It must be set before the
    // move below empties the pointer.
    control->tabIndex_ = static_cast<int>(controls_.size());
    controls_.push_back(std::move(control));
    notify(Prop::Items);
}

void Form::unloadMember(std::string_view name, int index) {
    // A negative index is refused outright, since -1 would find a control that belongs to no
    // array.
    Control* member = index >= 0 ? find(name, index) : nullptr;
    if (!member)
        throw std::logic_error("no control array member " + std::string(name) + "(" + std::to_string(index) +
                               ") on " + name_);
    for (const auto& control : controls_)
        if (control->container() == member)
            throw std::logic_error(member->displayName() + " holds controls and cannot be unloaded");
    // moveFocus() comes first because it may fire LostFocus on the member, which must still exist.
    // The other two pointers are then cleared so that none outlives the control.
    if (active_ == member) moveFocus(nullptr);
    if (announced_ == member) announced_ = nullptr;
    if (keyTarget_ == member) keyTarget_ = nullptr;
    // Looked up only now, since a LostFocus handler may have changed the list and made an earlier
    // iterator invalid.
    const auto it = std::ranges::find_if(controls_, [member](const auto& control) { return control.get() == member; });
    const std::unique_ptr<Control> gone = std::move(*it);
    controls_.erase(it);
    // Front ends drop the member's widget while the control still exists.
    notify(Prop::Items);
}

Control* Form::find(std::string_view name, int index) const {
    for (const auto& control : controls_)
        if (control->name() == name && control->index() == index) return control.get();
    return nullptr;
}

std::vector<Control*> Form::controlArray(std::string_view name) const {
    std::vector<Control*> members;
    for (const auto& control : controls_)
        if (control->name() == name && control->index() >= 0) members.push_back(control.get());
    // Indexes may have gaps: members 0 and 2 land at positions 0 and 1, so a position is not an
    // index.
    std::ranges::sort(members, {}, &Control::index);
    return members;
}

// If several buttons are marked, the one added first wins; cancelButton() works the same way.
CommandButton* Form::defaultButton() const {
    for (const auto& control : controls_)
        if (auto* button = dynamic_cast<CommandButton*>(control.get()); button && button->isDefault()) return button;
    return nullptr;
}

CommandButton* Form::cancelButton() const {
    for (const auto& control : controls_)
        if (auto* button = dynamic_cast<CommandButton*>(control.get()); button && button->isCancel()) return button;
    return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& control : controls_)
        if (control->tabStop() && control->canFocusNow()) order.push_back(control.get());
    // Stable, so controls with equal tab indexes keep the order in which they were added.
    std::ranges::stable_sort(order, {}, &Control::tabIndex);
    return order;
}

void Form::load() {
    if (loaded_) return;
    // Set before any handler runs, so a load() or show() called from the Load handler does not
    // fire Load again.
    loaded_ = true;
    for (const auto& control : controls_)
        if (auto* timer = dynamic_cast<Timer*>(control.get())) app_.timerChanged(*timer);
    notify(Prop::State);
    fire(onLoad);
}

void Form::show(ShowMode mode) {
    if (mode == ShowMode::Modal && visible_)
        throw UiError(error::AlreadyShownModal, "Form already displayed; can't show modally");
    load();
    if (!loaded_) return; // Load unloaded the form again
    if (mode == ShowMode::Modal) {
        // Done before the form is shown and activated, so handlers run by those steps already see
        // isModal() as true.
        modal_ = true;
        app_.pushModal(*this);
    }
    if (!visible_) {
        visible_ = true;
        notify(Prop::Visible);
    }
    app_.activate(*this, true);
    if (!active_) focusFirst();
    if (mode == ShowMode::Modal) {
        // Leaves the modal stack even when the loop ends by an exception.
        struct EndModal {
            Form& form;
            ~EndModal() {
                form.modal_ = false;
                form.app_.popModal(form);
            }
        } end{*this};
        // A handler may have hidden or unloaded the form by now. Its endModal() has then already
        // been called, and a loop started here would wait for another.
        if (visible_ && loaded_) app_.frontEnd().runModal(*this);
    }
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    notify(Prop::Visible);
    becomeHidden();
}

void Form::becomeHidden() {
    app_.formHidden(*this);
    // Lets the waiting show() return; modal_ itself is cleared there, by EndModal.
    if (modal_) app_.frontEnd().endModal(*this);
}

bool Form::unload(UnloadMode mode) {
    if (!loaded_) return true;
    if (kind_ == FormKind::MdiParent) {
        // Children are asked before the parent. One refusal keeps the parent loaded, but children
        // unloaded before it stay unloaded.
        for (auto* form : app_.forms())
            if (form->mdiParent() == this && !form->unload(UnloadMode::MdiForm)) return false;
    }
    bool cancel = false;
    fire(onQueryUnload, cancel, mode);
    if (cancel) return false;
    fire(onUnload, cancel);
    if (cancel) return false;
    loaded_ = false;
    const bool wasVisible = visible_;
    visible_ = false;
    // Cleared directly rather than by moveFocus(), so unloading fires no LostFocus. The controls
    // stay owned by the form and are there for a later load().
    active_ = announced_ = keyTarget_ = nullptr;
    for (const auto& control : controls_)
        if (auto* timer = dynamic_cast<Timer*>(control.get())) app_.timerChanged(*timer);
    if (wasVisible) notify(Prop::Visible);
    notify(Prop::State);
    // A modal form that is already hidden passes here too, so its loop is still told to end.
    if (wasVisible || modal_) becomeHidden();
    return true;
}

void Form::focusFirst() {
    const auto order = tabOrder();
    if (!order.empty()) moveFocus(order.front());
}

void Form::moveFocus(Control* to) {
    if (active_ == to) return;
    active_ = to;
    // Numbers this move so that a nested one can be noticed. Say going from A to B is move 5 and
    // A's LostFocus handler sends the focus to C as move 6: the outer call then finds 6, stops,
    // and B gets no GotFocus.
    const unsigned move = ++focusMoves_;
    notify(Prop::Focus);
    Control* old = announced_;
    if (old && old != to) {
        // Cleared before the event, so a nested move does not fire LostFocus on the same control
        // twice.
        announced_ = nullptr;
        old->announceFocus(false);
    }
    if (move != focusMoves_) return; // LostFocus sent the focus elsewhere
    if (to && announced_ != to) {
        announced_ = to;
        to->announceFocus(true);
    }
}

void Form::checkFocus() {
    if (active_ && !active_->canFocusNow()) moveFocus(nullptr);
}

bool Form::userFocus(Control& control) {
    if (&control.form() != this || !control.canFocusNow()) return false;
    if (app_.activeForm() != this) app_.activate(*this);
    moveFocus(&control);
    // Compared afterwards because a focus handler may have sent the focus on to another control.
    return active_ == &control;
}

void Form::tabFocus(bool forward) {
    const auto order = tabOrder();
    if (order.empty()) return;
    // Not found when nothing has the focus or the focused control is no tab stop. Tab then starts
    // at the first control, Shift+Tab at the last.
    auto it = std::ranges::find(order, active_);
    std::size_t next = 0;
    if (it != order.end()) {
        const auto at = static_cast<std::size_t>(it - order.begin());
        // Wraps at both ends. With three controls, forward from 2 gives 3 % 3 = 0, and back from 0
        // gives (0 + 3 - 1) % 3 = 2; adding the size first keeps the unsigned value from going
        // below zero.
        next = forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
    } else if (!forward) {
        next = order.size() - 1;
    }
    moveFocus(order[next]);
}

bool Form::takeShortcut(int keyCode, int shift) {
    const Shortcut wanted{keyCode, shift};
    MenuItem* item = menu_.findShortcut(wanted);
    // The parent's menu is searched only if the child's own has no such shortcut. An unreachable
    // item in the child's menu therefore hides the parent's, and the key goes on as an ordinary
    // one.
    if (!item && kind_ == FormKind::MdiChild && mdiParent_) item = mdiParent_->menu().findShortcut(wanted);
    if (!item || !item->isReachable()) return false;
    item->click();
    return true;
}

bool Form::pressDefaultOrCancel(int keyCode) {
    CommandButton* button = nullptr;
    if (keyCode == key::Return) {
        button = active_ && active_->kind() == ControlKind::CommandButton ? static_cast<CommandButton*>(active_)
                                                                           : defaultButton();
    } else if (keyCode == key::Escape) {
        button = cancelButton();
    }
    // False lets keyDown() pass the key to the focused control instead.
    if (!button || !button->isShown() || !button->isEnabledInContainer()) return false;
    button->click();
    return true;
}

void Form::keyDown(int keyCode, int shift) {
    swallowKeyPress_ = false;
    keyTarget_ = active_;
    if (!visible_ || !enabled_) return;
    // Typed input is taken over before a shortcut or a button click can run its handlers.
    if (keyCode == key::Return && keyTarget_) keyTarget_->takeTypedInput();
    if (takeShortcut(keyCode, shift)) {
        swallowKeyPress_ = true;
        return;
    }
    if (keyCode == key::Tab && (shift & (shift::Ctrl | shift::Alt)) == 0) {
        tabFocus((shift & shift::Shift) == 0);
        swallowKeyPress_ = true;
        return;
    }
    if (keyPreview_ && onKeyDown) {
        fire(onKeyDown, keyCode, shift);
        if (keyCode == 0) return;
    }
    // Read after the form's handler, which may have unloaded the control and so cleared
    // keyTarget_. A mere change of focus does not redirect the key.
    Control* target = keyTarget_;
    if (target && target->onKeyDown) {
        fire(target->onKeyDown, keyCode, shift);
        if (keyCode == 0) return;
    }
    if ((keyCode == key::Return || keyCode == key::Escape) && shift == shift::None && pressDefaultOrCancel(keyCode)) {
        swallowKeyPress_ = true;
        return;
    }
    if (target) target->keyDownDefault(keyCode, shift);
}

void Form::keyPress(int keyAscii) {
    // Falls back to the present focus when no control was recorded at KeyDown.
    Control* target = keyTarget_ ? keyTarget_ : active_;
    keyTarget_ = nullptr;
    // Tested before visibility, so the mark is used up even if the shortcut or button hid the
    // form.
    if (swallowKeyPress_) {
        swallowKeyPress_ = false;
        return;
    }
    if (!visible_ || !enabled_) return;
    if (keyPreview_ && onKeyPress) {
        fire(onKeyPress, keyAscii);
        if (keyAscii == 0) return;
    }
    if (!target) return;
    if (target->onKeyPress) {
        fire(target->onKeyPress, keyAscii);
        if (keyAscii == 0) return;
    }
    target->keyPressDefault(keyAscii);
}

void Form::keyUp(int keyCode, int shift) {
    // A key without a character gets no KeyPress, so what its KeyDown left behind is dropped here.
    keyTarget_ = nullptr;
    swallowKeyPress_ = false;
    if (!visible_ || !enabled_) return;
    if (keyPreview_ && onKeyUp) {
        fire(onKeyUp, keyCode, shift);
        if (keyCode == 0) return;
    }
    Control* target = active_;
    if (!target) return;
    if (target->onKeyUp) {
        fire(target->onKeyUp, keyCode, shift);
        if (keyCode == 0) return;
    }
    target->keyUpDefault(keyCode, shift);
}

} // namespace despatchly::ui
