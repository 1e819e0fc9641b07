#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"
#include "platform/ui/control.h"

namespace despatchly::ui {

// A control with a caption, in which "&" marks the access key.
class CaptionControl : public Control {
public:
    CaptionControl(Form& form, ControlKind kind, std::string name, int index) : Control(form, kind, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Prop::Caption); }

private:
    std::string caption_;
};

class Label : public CaptionControl {
public:
    Label(Form& form, std::string name, int index);
    // Where the caption stands across the label's width.
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { assign(alignment_, alignment, Prop::Style); }

private:
    TextAlignment alignment_ = TextAlignment::Left;
};

class CommandButton : public CaptionControl {
public:
    CommandButton(Form& form, std::string name, int index) : CaptionControl(form, ControlKind::CommandButton, std::move(name), index) {}
    // Enter on the form clicks the Default button, Esc the Cancel button.
    bool isDefault() const { return default_; }
    void setDefault(bool on) { assign(default_, on, Prop::Style); }
    bool isCancel() const { return cancel_; }
    void setCancel(bool on) { assign(cancel_, on, Prop::Style); }
    // Click from code, as setting Value = True did.
    void click() { fire(onClick); }

    void keyUpDefault(int keyCode, int shift) override;
    void userClick() override { click(); }

private:
    bool default_ = false;
    bool cancel_ = false;
};

enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

class CheckBox : public CaptionControl {
public:
    CheckBox(Form& form, std::string name, int index) : CaptionControl(form, ControlKind::CheckBox, std::move(name), index) {}
    CheckState value() const { return value_; }
    bool checked() const { return value_ == CheckState::Checked; }
    // A change fires Click, from code as from the user.
    void setValue(CheckState value);
    void setChecked(bool on) { setValue(on ? CheckState::Checked : CheckState::Unchecked); }

    void keyPressDefault(int keyAscii) override;
    void userClick() override { setChecked(!checked()); }

private:
    CheckState value_ = CheckState::Unchecked;
};

// Option buttons in the same container form one group: at most one is on.
class OptionButton : public CaptionControl {
public:
    OptionButton(Form& form, std::string name, int index) : CaptionControl(form, ControlKind::OptionButton, std::move(name), index) {}
    bool value() const { return value_; }
    // Turning one on turns the others of its group off and fires its Click.
    void setValue(bool on);

    // Space turns the focused option on; an arrow key moves the focus to the
    // next (Right, Down) or previous (Left, Up) option of the group that can
    // take it and turns that one on.
    void keyPressDefault(int keyAscii) override;
    void keyDownDefault(int keyCode, int shift) override;
    void userClick() override { setValue(true); }

private:
    bool value_ = false;
};

// Holds other controls, which follow its Visible and Enabled.
class Frame : public CaptionControl {
public:
    Frame(Form& form, std::string name, int index) : CaptionControl(form, ControlKind::Frame, std::move(name), index) {}
};

// A row of text panels, numbered from 1; a new bar has one empty panel.
// A panel past the last is error 35600.
class StatusBar : public Control {
public:
    StatusBar(Form& form, std::string name, int index) : Control(form, ControlKind::StatusBar, std::move(name), index) {}
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // At least one panel; new ones are empty.
    void setPanelCount(int count);
    const std::string& panelText(int panel) const;
    void setPanelText(int panel, std::string text);

private:
    std::size_t at(int panel) const;
    std::vector<std::string> panels_{std::string()};
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& form, std::string name, int index) : Control(form, ControlKind::ProgressBar, std::move(name), index) {}
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void setMin(int v);
    void setMax(int v);
    // Error 380 outside min to max.
    void setValue(int v);

private:
    int min_ = 0, max_ = 100, value_ = 0;
};

// Fires onTimer every `interval` milliseconds while enabled and its form is
// loaded. Setting Enabled or Interval starts the count again.
class Timer : public Control {
public:
    Timer(Form& form, std::string name, int index);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isRunning() const;

    std::function<void()> onTimer;
    void fireTimer() { fire(onTimer); }

protected:
    void availabilityChanged() override;

private:
    int interval_ = 0;
};

// Shows a picture from a file, stretched to its size when `stretch` is on.
class Image : public Control {
public:
    Image(Form& form, std::string name, int index);
    const std::optional<gfx::Picture>& picture() const { return picture_; }
    void setPicture(std::optional<gfx::Picture> picture);
    // Error 53 when the file cannot be read.
    void loadPicture(const std::string& file);
    bool stretch() const { return stretch_; }
    void setStretch(bool on) { assign(stretch_, on, Prop::Style); }

private:
    std::optional<gfx::Picture> picture_;
    bool stretch_ = false;
};

// A picture from a file, a container for other controls, and a drawing
// surface (the print preview draws its pages on it).
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, int index);
    ~PictureBox() override;
    const std::optional<gfx::Picture>& picture() const { return picture_; }
    void setPicture(std::optional<gfx::Picture> picture);
    void loadPicture(const std::string& file);

    // The surface, made by the front end at the box's size in pixels on
    // first use and made again after the size changed. Drawing tells the
    // front end nothing by itself: call refresh() when a drawing is done.
    gfx::Surface& surface();
    bool hasSurface() const { return surface_ != nullptr; }
    void refresh() { notify(Prop::Repaint); }
    // Clears the drawing (Cls).
    void cls();
    // A pop-up window of its own: Left and Top count from the screen's
    // top-left, it shows over every window and takes neither the focus nor
    // the mouse.
    bool popup() const { return popup_; }
    void setPopup(bool on) { assign(popup_, on, Prop::Layout); }

private:
    bool popup_ = false;
    std::optional<gfx::Picture> picture_;
    std::unique_ptr<gfx::Surface> surface_;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
};

// Twips to pixels at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
inline int toPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Error 53 when the file cannot be read as a picture.
gfx::Picture loadPictureFile(const std::string& file);

} // namespace despatchly::ui
