#include "platform/ui/controls.h"

#include <algorithm>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"

namespace despatchly::ui {

gfx::Picture loadPictureFile(const std::string& file) {
    auto picture = gfx::Picture::load(file);
    if (!picture) throw UiError(error::FileNotFound, "File not found: " + file);
    return *picture;
}

Label::Label(Form& form, std::string name, int index) : CaptionControl(form, ControlKind::Label, std::move(name), index) {
    setBackColor(colors::ButtonFace);
}

void CommandButton::keyUpDefault(int keyCode, int) {
    if (keyCode == key::Space) click();
}

void CheckBox::setValue(CheckState value) {
    if (assign(value_, value, Prop::Value)) fire(onClick);
}

void CheckBox::keyPressDefault(int keyAscii) {
    if (keyAscii == ascii::Space) userClick();
}

void OptionButton::setValue(bool on) {
    if (value_ == on) return;
    if (on) {
        for (const auto& control : form().controls()) {
            auto* other = dynamic_cast<OptionButton*>(control.get());
            if (other && other != this && other->container() == container() && other->value_) {
                other->value_ = false;
                other->notify(Prop::Value);
            }
        }
    }
    value_ = on;
    notify(Prop::Value);
    if (on) fire(onClick);
}

void OptionButton::keyPressDefault(int keyAscii) {
    if (keyAscii == ascii::Space) userClick();
}

void OptionButton::keyDownDefault(int keyCode, int shift) {
    const bool forward = keyCode == key::Right || keyCode == key::Down;
    if ((!forward && keyCode != key::Left && keyCode != key::Up) || shift != shift::None) return;
    std::vector<OptionButton*> group;
    for (const auto& control : form().controls())
        if (auto* option = dynamic_cast<OptionButton*>(control.get());
            option && option->container() == container() && (option == this || option->canFocusNow()))
            group.push_back(option);
    std::ranges::stable_sort(group, {}, &Control::tabIndex);
    const auto at = std::ranges::find(group, this);
    if (group.size() < 2 || at == group.end()) return;
    const auto index = static_cast<std::size_t>(at - group.begin());
    OptionButton& next = *group[(index + (forward ? 1 : group.size() - 1)) % group.size()];
    if (form().userFocus(next)) next.setValue(true);
}

void StatusBar::setPanelCount(int count) {
    if (count < 1) throw invalidPropertyValue();
    panels_.resize(static_cast<std::size_t>(count));
    notify(Prop::Caption);
}

std::size_t StatusBar::at(int panel) const {
    if (panel < 1 || panel > panelCount()) throw UiError(35600, "Index out of bounds");
    return static_cast<std::size_t>(panel - 1);
}

const std::string& StatusBar::panelText(int panel) const { return panels_[at(panel)]; }

void StatusBar::setPanelText(int panel, std::string text) { assign(panels_[at(panel)], std::move(text), Prop::Caption); }

void ProgressBar::setMin(int v) {
    if (v > max_) throw invalidPropertyValue();
    assign(min_, v, Prop::Value);
    if (value_ < min_) setValue(min_);
}

void ProgressBar::setMax(int v) {
    if (v < min_) throw invalidPropertyValue();
    assign(max_, v, Prop::Value);
    if (value_ > max_) setValue(max_);
}

void ProgressBar::setValue(int v) {
    if (v < min_ || v > max_) throw invalidPropertyValue();
    assign(value_, v, Prop::Value);
}

Timer::Timer(Form& form, std::string name, int index) : Control(form, ControlKind::Timer, std::move(name), index) {}

Timer::~Timer() { form().app().removeTimer(*this); }

void Timer::setInterval(int ms) {
    if (ms < 0) throw invalidPropertyValue();
    interval_ = ms;
    notify(Prop::Value);
    form().app().timerChanged(*this);
}

bool Timer::isRunning() const { return enabled() && interval_ > 0 && form().isLoaded(); }

void Timer::availabilityChanged() { form().app().timerChanged(*this); }

Image::Image(Form& form, std::string name, int index) : Control(form, ControlKind::Image, std::move(name), index) {}

void Image::setPicture(std::optional<gfx::Picture> picture) {
    picture_ = std::move(picture);
    notify(Prop::Picture);
}

void Image::loadPicture(const std::string& file) { setPicture(loadPictureFile(file)); }

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {
    setBackColor(colors::ButtonFace);
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(std::optional<gfx::Picture> picture) {
    picture_ = std::move(picture);
    notify(Prop::Picture);
}

void PictureBox::loadPicture(const std::string& file) { setPicture(loadPictureFile(file)); }

gfx::Surface& PictureBox::surface() {
    const int w = std::max(1, toPixels(width())), h = std::max(1, toPixels(height()));
    if (!surface_ || w != surfaceWidth_ || h != surfaceHeight_) {
        surface_ = form().app().frontEnd().createSurface(w, h);
        surfaceWidth_ = w;
        surfaceHeight_ = h;
        notify(Prop::Repaint);
    }
    return *surface_;
}

void PictureBox::cls() {
    if (!surface_) return;
    surface_ = form().app().frontEnd().createSurface(surfaceWidth_, surfaceHeight_);
    notify(Prop::Repaint);
}

} // namespace despatchly::ui
