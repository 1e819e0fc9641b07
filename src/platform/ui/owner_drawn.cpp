#include "platform/ui/owner_drawn.h"

#include <algorithm>
#include <map>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace despatchly::ui {

namespace {

// The live owner-drawn controls by handle.
std::map<int, OwnerDrawnControl*>& Windows() {
    static std::map<int, OwnerDrawnControl*> windows;
    return windows;
}

int NextHandle() {
    static int next = 0x10000;
    return next += 4;
}

} // namespace

OwnerDrawnControl::OwnerDrawnControl(Form& form, std::string name, int index)
    : Control(form, ControlKind::OwnerDrawn, std::move(name), index), handle_(NextHandle()),
      proc_(std::make_shared<WindowProc>([this](int msg, std::intptr_t wParam, std::intptr_t lParam) {
          return defaultWindowProc(msg, wParam, lParam);
      })) {
    Windows()[handle_] = this;
}

OwnerDrawnControl::~OwnerDrawnControl() { Windows().erase(handle_); }

OwnerDrawnControl* OwnerDrawnControl::fromHandle(int handle) {
    const auto it = Windows().find(handle);
    return it == Windows().end() ? nullptr : it->second;
}

std::intptr_t OwnerDrawnControl::sendMessage(int msg, std::intptr_t wParam, std::intptr_t lParam) {
    // The procedure may replace itself while it runs: keep it alive.
    const std::shared_ptr<WindowProc> proc = proc_;
    return (*proc)(msg, wParam, lParam);
}

OwnerDrawnControl::WindowProc OwnerDrawnControl::setWindowProc(WindowProc proc) {
    WindowProc previous = *proc_;
    proc_ = std::make_shared<WindowProc>(std::move(proc));
    return previous;
}

std::intptr_t OwnerDrawnControl::defaultWindowProc(int msg, std::intptr_t, std::intptr_t) {
    switch (msg) {
    case wm::SetFocus: Control::announceFocus(true); break;
    case wm::KillFocus: Control::announceFocus(false); break;
    case wm::MouseMove:
        form().fire(onMouseMove, move_.button, move_.shift, move_.x, move_.y);
        mouseMoveDefault(move_.button, move_.shift, move_.x, move_.y);
        break;
    default: break;
    }
    return 0;
}

void OwnerDrawnControl::announceFocus(bool gained) { sendMessage(gained ? wm::SetFocus : wm::KillFocus); }

void OwnerDrawnControl::keepInRange(ScrollBarState& bar) {
    const int top = std::max(bar.min, bar.max - std::max(bar.page - 1, 0));
    bar.value = std::clamp(bar.value, bar.min, top);
}

void OwnerDrawnControl::setScrollRange(int bar, int min, int max) {
    ScrollBarState& state = bars_[bar & 1];
    state.min = min;
    state.max = std::max(min, max);
    keepInRange(state);
    notify(Prop::Value);
}

void OwnerDrawnControl::setScrollPage(int bar, int page) {
    ScrollBarState& state = bars_[bar & 1];
    state.page = std::max(page, 0);
    keepInRange(state);
    notify(Prop::Value);
}

void OwnerDrawnControl::setScrollValue(int bar, int value) {
    ScrollBarState& state = bars_[bar & 1];
    state.value = value;
    keepInRange(state);
    notify(Prop::Value);
}

void OwnerDrawnControl::showScrollBar(int bar, bool show) {
    ScrollBarState& state = bars_[bar & 1];
    if (state.shown == show) return;
    state.shown = show;
    notify(Prop::Value);
}

int OwnerDrawnControl::clientWidthPixels() const {
    return std::max(toPixels(width()) - scrollBarThickness(sb::Vertical), 1);
}

int OwnerDrawnControl::clientHeightPixels() const {
    return std::max(toPixels(height()) - scrollBarThickness(sb::Horizontal), 1);
}

void OwnerDrawnControl::mouseDown(int button, int shift, double x, double y) {
    form().fire(onMouseDown, button, shift, x, y);
    mouseDownDefault(button, shift, x, y);
}

void OwnerDrawnControl::mouseUp(int button, int shift, double x, double y) {
    form().fire(onMouseUp, button, shift, x, y);
    mouseUpDefault(button, shift, x, y);
    // A left release over the control clicks it, except the release that
    // ends a double click.
    const bool click = button == mouse::Left && !afterDblClick_ && x >= 0 && y >= 0 && x < width() && y < height();
    afterDblClick_ = false;
    if (click) {
        fire(onClick);
        clickDefault();
    }
}

void OwnerDrawnControl::mouseMove(int button, int shift, double x, double y) {
    move_ = {button, shift, x, y};
    const int px = toPixels(static_cast<int>(x)), py = toPixels(static_cast<int>(y));
    int keys = (button & (mouse::Left | mouse::Right)) | ((button & mouse::Middle) ? 0x10 : 0);
    if (shift & 1) keys |= mk::Shift;
    if (shift & 2) keys |= mk::Control;
    sendMessage(wm::MouseMove, keys, makeWParam(px, py));
}

void OwnerDrawnControl::dblClick() {
    afterDblClick_ = true;
    fire(onDblClick);
    dblClickDefault();
}

void OwnerDrawnControl::userScroll(int bar, int request, int trackPos) {
    bars_[bar & 1].trackPos = trackPos;
    sendMessage(bar == sb::Horizontal ? wm::HScroll : wm::VScroll, makeWParam(request, trackPos));
}

void OwnerDrawnControl::wheel(int delta, int shift) {
    int keys = 0;
    if (shift & 1) keys |= mk::Shift;
    if (shift & 2) keys |= mk::Control;
    sendMessage(wm::MouseWheel, makeWParam(keys, delta));
}

} // namespace despatchly::ui
