#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/ui/observable.h"

namespace despatchly::ui {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    ComboBox,
    ListBox,
    DatePicker,
    ProgressBar,
    Timer,
    PictureBox,
    Image,
    FlexGrid,
    DataGrid,
    SpreadGrid,
    FileList,
    OwnerDrawn,
    StatusBar,
};

// Where a text box or a label shows its text, numbered as the original's
// Alignment.
enum class TextAlignment { Left = 0, Right = 1, Center = 2 };

// Mouse buttons as the mouse events receive them.
namespace mouse {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace mouse

using gfx::Color;
using gfx::Font;

// Colours the screens use by name.
namespace colors {
constexpr Color Window = gfx::rgb(255, 255, 255);      // the system's window background
constexpr Color WindowText = gfx::rgb(0, 0, 0);
constexpr Color ButtonFace = gfx::rgb(240, 240, 240);  // the system's control and form colour
constexpr Color Menu = gfx::rgb(240, 240, 240);        // the system's menu colour
constexpr Color Editing = gfx::rgb(106, 251, 248);     // light cyan of the field being edited
constexpr Color EditingGreen = gfx::rgb(192, 255, 192);
} // namespace colors

// What every control has. Positions and sizes are in twips, relative to the
// control's container (the form, a frame or a picture box). A control is
// owned by its form and lives as long as the form object.
class Control : public Observable {
public:
    Control(Form& form, ControlKind kind, std::string name, int index);
    ~Control() override;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Index in a control array; -1 for a single control.
    int index() const { return index_; }
    // "OptSearch(1)" for a member of a control array, else the name.
    std::string displayName() const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    void move(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // In front of the other controls of its container (ZOrder 0).
    void bringToFront() { notify(Prop::ZOrder); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible and enabled together with every container up to the form.
    bool isShown() const;
    bool isEnabledInContainer() const;

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color) { assign(backColor_, color, Prop::Colors); }
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color) { assign(foreColor_, color, Prop::Colors); }
    const Font& font() const { return font_; }
    void setFont(const Font& font) { assign(font_, font, Prop::Font); }
    void setFontName(const std::string& name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { assign(tag_, std::move(tag), Prop::Tag); }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string text) { assign(toolTip_, std::move(text), Prop::ToolTip); }

    // The frame, picture box or owner-drawn control holding this control;
    // none for the form. An owner-drawn control's children lie over its face.
    Control* container() const { return container_; }
    void setContainer(Control* container);
    bool isContainer() const {
        return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox || kind_ == ControlKind::OwnerDrawn;
    }

    // Whether this kind of control can hold the focus at all.
    bool isFocusKind() const;
    // The focus could move here now: the form is visible and the control
    // shown and enabled.
    bool canFocusNow() const;
    bool hasFocus() const;
    // Moves the focus here; an invisible or disabled control (or one on a
    // hidden form) raises error 5, as on the original platform.
    void setFocus();

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;

    // What the control does by itself with a key once the handlers have
    // seen it (a text box edits its text, a list moves its selection). The
    // form calls these; screens do not.
    virtual void keyDownDefault(int keyCode, int shift);
    virtual void keyPressDefault(int keyAscii);
    virtual void keyUpDefault(int keyCode, int shift);
    // What a click by the user does (a check box toggles, a button fires
    // Click ...), after the focus moved here.
    virtual void userClick();
    // A double click by the user, after its click.
    void userDblClick() const { fire(onDblClick); }
    // Takes what the user typed but the control has not taken yet (a date
    // picker's year typed in part). The form calls it on Enter, before any
    // handler sees the key.
    virtual void takeTypedInput() {}

protected:
    // A handler called through the form (Form::fire).
    void fire(const std::function<void()>& handler) const;
    // Called when Visible or Enabled changed on this control or a container.
    virtual void availabilityChanged();
    // The focus came here or left: GotFocus or LostFocus.
    virtual void announceFocus(bool gained) { fire(gained ? onGotFocus : onLostFocus); }

private:
    friend class Form;

    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    Color backColor_ = colors::Window;
    Color foreColor_ = colors::WindowText;
    Font font_{"MS Sans Serif", 8.25};
    std::string tag_;
    std::string toolTip_;
    Control* container_ = nullptr;
};

// The controls take the tab order as listed, the first first.
void SetTabOrder(std::initializer_list<Control*> order);
void SetTabOrder(const std::vector<Control*>& order);

} // namespace despatchly::ui
