#include "platform/ui/control.h"

#include "platform/ui/error.h"
#include "platform/ui/form.h"

namespace despatchly::ui {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

std::string Control::displayName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::move(int left, int top, int width, int height) {
    if (width < 0 || height < 0) throw invalidPropertyValue();
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Prop::Geometry);
}

void Control::setVisible(bool visible) {
    if (!assign(visible_, visible, Prop::Visible)) return;
    availabilityChanged();
    form_.checkFocus();
}

void Control::setEnabled(bool enabled) {
    if (!assign(enabled_, enabled, Prop::Enabled)) return;
    availabilityChanged();
    form_.checkFocus();
}

bool Control::isShown() const { return visible_ && (!container_ || container_->isShown()); }

bool Control::isEnabledInContainer() const { return enabled_ && (!container_ || container_->isEnabledInContainer()); }

void Control::setTabIndex(int index) {
    if (index < 0) throw invalidPropertyValue();
    assign(tabIndex_, index, Prop::TabOrder);
}

void Control::setTabStop(bool tabStop) { assign(tabStop_, tabStop, Prop::TabOrder); }

void Control::setFontName(const std::string& name) {
    auto f = font_;
    f.name = name;
    setFont(f);
}

void Control::setFontSize(double points) {
    auto f = font_;
    f.sizePoints = points;
    setFont(f);
}

void Control::setFontBold(bool bold) {
    auto f = font_;
    f.bold = bold;
    setFont(f);
}

void Control::setContainer(Control* container) {
    if (container && (!container->isContainer() || &container->form() != &form_ || container == this))
        throw invalidPropertyValue();
    if (!assign(container_, container, Prop::Layout)) return;
    form_.checkFocus();
}

bool Control::isFocusKind() const {
    switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::ProgressBar:
    case ControlKind::StatusBar:
    case ControlKind::Timer:
    case ControlKind::Image: return false;
    default: return true;
    }
}

bool Control::canFocusNow() const {
    return isFocusKind() && form_.visible() && form_.enabled() && isShown() && isEnabledInContainer();
}

bool Control::hasFocus() const { return form_.activeControl() == this; }

void Control::setFocus() {
    if (!canFocusNow()) throw invalidProcedureCall();
    form_.userFocus(*this);
}

void Control::keyDownDefault(int, int) {}
void Control::keyPressDefault(int) {}
void Control::keyUpDefault(int, int) {}
void Control::userClick() { fire(onClick); }

void Control::fire(const std::function<void()>& handler) const { form_.fire(handler); }
void Control::availabilityChanged() {}

namespace {

template <typename Controls>
void setTabOrder(const Controls& order) {
    int index = 0;
    for (Control* control : order)
        control->setTabIndex(index++);
}

} // namespace

void SetTabOrder(std::initializer_list<Control*> order) { setTabOrder(order); }
void SetTabOrder(const std::vector<Control*>& order) { setTabOrder(order); }

} // namespace despatchly::ui
