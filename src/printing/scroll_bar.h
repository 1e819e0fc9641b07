#pragma once

#include <functional>
#include <string>

#include "platform/ui/owner_drawn.h"

namespace despatchly::printing {

enum class ScrollDirection { Vertical, Horizontal };

// A scroll bar: a position between a minimum and a maximum, moved by the
// arrows (small step) and the track (large step), with Change fired on every
// move. The arrow keys (Up/Left, Down/Right) move it a small step and Page
// Up/Page Down a large step. A step that would carry the position past an
// end is refused and the position stays; setting the position it already
// has is no change.
class ScrollBar : public ui::OwnerDrawnControl {
public:
    ScrollBar(ui::Form& form, std::string name, int index) : OwnerDrawnControl(form, std::move(name), index) {}

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction);
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    // The range may run either way (a spin box runs from 1 at the top to 999
    // at the bottom); the position is kept inside it.
    void setRange(int min, int max);
    void setSteps(int smallChange, int largeChange);
    // Error 380 outside the range.
    void setValue(int value);
    // Moves by `delta` when the new position stays inside the range; false
    // when refused.
    bool step(int delta);

    std::function<void()> onChange;

    void paint(gfx::Surface& surface) override;
    void keyDownDefault(int keyCode, int shift) override;

protected:
    void mouseDownDefault(int button, int shift, double x, double y) override;

private:
    bool inRange(int value) const;
    int lowest() const { return min_ < max_ ? min_ : max_; }
    int highest() const { return min_ < max_ ? max_ : min_; }
    // +1 when a step towards the bottom (right) raises the position.
    int sense() const { return max_ >= min_ ? 1 : -1; }

    ScrollDirection direction_ = ScrollDirection::Vertical;
    int min_ = 0, max_ = 32767, value_ = 0;
    int smallChange_ = 1, largeChange_ = 1;
};

} // namespace despatchly::printing
