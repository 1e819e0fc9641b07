/*
 * Keeps a position within a range that may run either way and turns keys and clicks into steps.
 * Input goes through step, which refuses a move past an end, and then setValue, the one place
 * where the position changes, a repaint is asked for and onChange fires. Painting only reads this
 * state.
 */
#include "printing/scroll_bar.h"

#include <algorithm>

#include "platform/ui/error.h"
#include "platform/ui/keys.h"

namespace despatchly::printing {

namespace {
constexpr gfx::Color kTrack = gfx::rgb(224, 224, 224);
constexpr gfx::Color kThumb = gfx::rgb(160, 160, 160);
constexpr gfx::Color kArrow = gfx::rgb(200, 200, 200);
} // namespace

void ScrollBar::setDirection(ScrollDirection direction) {
    direction_ = direction;
    invalidate();
}

bool ScrollBar::inRange(int value) const { return value >= lowest() && value <= highest(); }

void ScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    // The new ends are already stored, so setValue checks against them. A position of 50 under a
    // new range of 1 to 20 becomes 20 and fires onChange.
    const int kept = std::clamp(value_, lowest(), highest());
    if (kept != value_) setValue(kept);
    invalidate();
}

void ScrollBar::setSteps(int smallChange, int largeChange) {
    smallChange_ = smallChange;
    largeChange_ = largeChange;
}

void ScrollBar::setValue(int value) {
    if (!inRange(value)) throw ui::invalidPropertyValue();
    if (value == value_) return;
    // Stored before the event, so a handler that reads value() gets the new position.
    value_ = value;
    invalidate();
    fire(onChange);
}

bool ScrollBar::step(int delta) {
    // Added in 64 bits, as the sum could overflow an int near the ends of its range. At 95 of 100,
    // a step of 10 is refused and not shortened to 5.
    const long long next = static_cast<long long>(value_) + delta;
    if (next < lowest() || next > highest()) return false;
    setValue(static_cast<int>(next));
    return true;
}

void ScrollBar::keyDownDefault(int keyCode, int) {
    switch (keyCode) {
    case ui::key::Up:
    // With a range from 999 down to 1 sense() is -1, so Up raises the position.
    case ui::key::Left: step(-sense() * smallChange_); break;
    case ui::key::Down:
    case ui::key::Right: step(sense() * smallChange_); break;
    case ui::key::PageUp: step(-sense() * largeChange_); break;
    case ui::key::PageDown: step(sense() * largeChange_); break;
    default: break;
    }
}

void ScrollBar::mouseDownDefault(int button, int, double x, double y) {
    if (button != ui::mouse::Left) return;
    const bool vertical = direction_ == ScrollDirection::Vertical;
    const double along = vertical ? y : x;
    const double length = vertical ? height() : width();
    // The same rule as in paint, so clicks match the arrows drawn.
    const double arrow = std::min<double>(vertical ? width() : height(), length / 3);
    if (along < arrow) step(-sense() * smallChange_);
    else if (along > length - arrow) step(sense() * smallChange_);
    else {
        // The track: a large step towards the pointer.
        const double span = highest() - lowest();
        const double thumbAt = span == 0 ? 0 : (value_ - lowest()) / span;
        const double pointerAt = (along - arrow) / std::max(1.0, length - 2 * arrow);
        step((pointerAt < thumbAt ? -1 : 1) * largeChange_);
    }
}

void ScrollBar::paint(gfx::Surface& surface) {
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    const double w = surface.scaleWidth();
    const double h = surface.scaleHeight();
    const bool vertical = direction_ == ScrollDirection::Vertical;
    const double length = vertical ? h : w;
    const double thickness = vertical ? w : h;
    const double arrow = std::min(thickness, length / 3);
    surface.setFillStyle(gfx::FillStyle::Solid);
    auto box = [&](double from, double to, gfx::Color color) {
        surface.setFillColor(color);
        surface.setForeColor(color);
        if (vertical) surface.drawBox(0, from, w - 1, to);
        else surface.drawBox(from, 0, to, h - 1);
    };
    box(0, length - 1, kTrack);
    box(0, arrow, kArrow);
    box(length - arrow, length - 1, kArrow);
    const double span = highest() - lowest();
    // Two arrows and the thumb, each one arrow long, are taken off. At length 200 and thickness 20
    // the room is 140, so position 50 of 0 to 100 puts the thumb at 20 + 70 = 90.
    const double room = std::max(0.0, length - 3 * arrow);
    const double at = arrow + (span == 0 ? 0 : (sense() > 0 ? value_ - lowest() : highest() - value_) / span * room);
    box(at, at + arrow, kThumb);
}

} // namespace despatchly::printing
