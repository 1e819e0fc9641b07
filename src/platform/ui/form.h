#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/picture.h"
#include "platform/ui/control.h"
#include "platform/ui/menu.h"

namespace despatchly::ui {

class Application;
class CommandButton;

enum class ShowMode { Modeless = 0, Modal = 1 };

enum class FormKind { Normal, MdiParent, MdiChild };

// Why a form is being unloaded, as QueryUnload receives it.
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4, FormOwner = 5 };

// A window. A screen derives from Form, creates its controls in its
// constructor with add<Kind>("name") and wires their events there.
//
// Lifecycle as on the original platform: load() (or the first show()) fires
// Load; show() makes the form visible and active (Activate, also when it was
// in front already, then GotFocus of the first control in tab order unless
// Activate set the focus); show(Modal)
// returns only once the form is hidden or unloaded; unload() asks
// QueryUnload and Unload, either of which may cancel.
//
// Keys: the front end (or the test driver) delivers each key through
// keyDown(), keyPress() and keyUp(). With keyPreview on, the form's own
// handlers see each key first; a handler may change the code, and a code set
// to 0 reaches nobody after it. A menu shortcut is taken before any KeyDown.
// Enter clicks a focused command button or else the Default button, Esc the
// Cancel button; the KeyPress of that key is then swallowed. A KeyPress goes
// to the control that had the focus at its KeyDown, KeyUp to the control
// that has the focus when the key is released.
class Form : public Observable {
public:
    Form(Application& app, std::string name, FormKind kind = FormKind::Normal);
    ~Form() override;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    FormKind kind() const { return kind_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Prop::Caption); }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    void move(int left, int top, int width, int height);
    Color backColor() const { return backColor_; }
    void setBackColor(Color color) { assign(backColor_, color, Prop::Colors); }
    const std::optional<gfx::Picture>& picture() const { return picture_; }
    void setPicture(std::optional<gfx::Picture> picture);
    // Loads the picture from a file; error 53 when it cannot be read.
    void loadPicture(const std::string& file);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { assign(keyPreview_, on, Prop::State); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { assign(enabled_, enabled, Prop::Enabled); }
    bool visible() const { return visible_; }
    bool isLoaded() const { return loaded_; }
    bool isModal() const { return modal_; }
    // For an MDI child: the MDI form it belongs to.
    Form* mdiParent() const { return mdiParent_; }
    void setMdiParent(Form* parent) { mdiParent_ = parent; }

    void load();
    void show(ShowMode mode = ShowMode::Modeless);
    void hide();
    // False when QueryUnload or Unload cancelled.
    bool unload(UnloadMode mode = UnloadMode::Code);

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(bool& cancel, UnloadMode mode)> onQueryUnload;
    std::function<void(bool& cancel)> onUnload;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;

    // How the handlers of the form, its controls and its menus are called.
    // Whoever makes a screen may give a runner that every call of a handler
    // then goes through (the program's rule for a failure no handler
    // expects), also of handlers set or controls added later; without one a
    // handler is called as it is.
    using HandlerRunner = std::function<void(const std::function<void()>& call)>;
    void setHandlerRunner(HandlerRunner runner) { handlerRunner_ = std::move(runner); }
    // Calls the handler, when it is set, through the runner.
    template <class... Params, class... Args>
    void fire(const std::function<void(Params...)>& handler, Args&&... args) const {
        if (!handler) return;
        if (handlerRunner_) handlerRunner_([&] { handler(std::forward<Args>(args)...); });
        else handler(std::forward<Args>(args)...);
    }

    // Controls, owned by the form.
    template <class T>
    T& add(std::string name, int index = -1) {
        auto control = std::make_unique<T>(*this, std::move(name), index);
        T& ref = *control;
        adopt(std::move(control));
        return ref;
    }
    // Unloads a member of a control array, as Unload of a member loaded at
    // run time does: the focus, if it was there, goes to nobody (LostFocus
    // fires), and the control is gone. std::logic_error when there is no
    // such member or it holds other controls.
    void unloadMember(std::string_view name, int index);
    Control* find(std::string_view name, int index = -1) const;
    template <class T>
    T& get(std::string_view name, int index = -1) const {
        auto* control = dynamic_cast<T*>(find(name, index));
        if (!control) throw std::logic_error("no such control on " + name_ + ": " + std::string(name));
        return *control;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // The members of a control array, by index.
    std::vector<Control*> controlArray(std::string_view name) const;

    // The control holding the focus; none when no control has it.
    Control* activeControl() const { return active_; }
    // The Default and Cancel command buttons, if any.
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    // The menu bar (its root item has no caption).
    MenuItem& menu() { return menu_; }
    const MenuItem& menu() const { return menu_; }
    MenuItem* findMenu(std::string_view name, int index = -1) { return menu_.find(name, index); }

    // Entry points for user input, called by the front end or the driver.
    void keyDown(int keyCode, int shift);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);
    // A mouse click or Tab moved the focus here; a control that cannot take
    // the focus now is left alone. False when the focus did not move here.
    bool userFocus(Control& control);
    // Tab and Shift+Tab.
    void tabFocus(bool forward);
    // The window frame's close box.
    void userClose() { unload(UnloadMode::ControlMenu); }

    // Controls that could take the focus, in tab order.
    std::vector<Control*> tabOrder() const;

private:
    friend class Control;
    friend class Application;

    void adopt(std::unique_ptr<Control> control);
    void moveFocus(Control* to);
    // The focused control can no longer hold the focus: nobody has it.
    void checkFocus();
    void focusFirst();
    bool takeShortcut(int keyCode, int shift);
    bool pressDefaultOrCancel(int keyCode);
    void fireActivate() { fire(onActivate); }
    void fireDeactivate() { fire(onDeactivate); }
    void becomeHidden();

    Application& app_;
    std::string name_;
    FormKind kind_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    Color backColor_ = colors::ButtonFace;
    std::optional<gfx::Picture> picture_;
    bool keyPreview_ = false;
    bool enabled_ = true;
    bool visible_ = false;
    bool loaded_ = false;
    bool modal_ = false;
    Form* mdiParent_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    MenuItem menu_;
    Control* active_ = nullptr;    // where the focus is
    Control* announced_ = nullptr; // the control that had GotFocus last
    unsigned focusMoves_ = 0;
    Control* keyTarget_ = nullptr; // the control that had the focus at KeyDown
    bool swallowKeyPress_ = false;
    HandlerRunner handlerRunner_;
};

} // namespace despatchly::ui
