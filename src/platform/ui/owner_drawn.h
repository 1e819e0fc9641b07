#pragma once

#include "platform/gfx/surface.h"
#include "platform/ui/control.h"

namespace despatchly::ui {

// The mouse pointer shown over a control.
enum class ControlPointer { Default, SizeNS, SizeWE, Hand };

// A control that paints itself. The front end gives it a surface of its
// size whenever it must be shown (paint()), and passes the mouse (positions
// in twips from its top-left) and the keys as for any control. A subclass
// calls invalidate() when its look changed.
class OwnerDrawnControl : public Control {
public:
    OwnerDrawnControl(Form& form, std::string name, int index) : Control(form, ControlKind::OwnerDrawn, std::move(name), index) {}

    virtual void paint(gfx::Surface& surface) = 0;
    void invalidate() { notify(Prop::Repaint); }

    ControlPointer pointer() const { return pointer_; }
    void setPointer(ControlPointer pointer) { assign(pointer_, pointer, Prop::Style); }

    // Mouse input from the front end: the handlers of the control fire,
    // then the subclass's own reaction.
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void dblClick();

protected:
    virtual void mouseDownDefault(int, int, double, double) {}
    virtual void mouseUpDefault(int, int, double, double) {}
    virtual void mouseMoveDefault(int, int, double, double) {}
    virtual void dblClickDefault() {}

private:
    ControlPointer pointer_ = ControlPointer::Default;
};

} // namespace despatchly::ui
