#include "platform/ui/owner_drawn.h"

namespace despatchly::ui {

void OwnerDrawnControl::mouseDown(int button, int shift, double x, double y) {
    if (onMouseDown) onMouseDown(button, shift, x, y);
    mouseDownDefault(button, shift, x, y);
}

void OwnerDrawnControl::mouseUp(int button, int shift, double x, double y) {
    if (onMouseUp) onMouseUp(button, shift, x, y);
    mouseUpDefault(button, shift, x, y);
}

void OwnerDrawnControl::mouseMove(int button, int shift, double x, double y) {
    if (onMouseMove) onMouseMove(button, shift, x, y);
    mouseMoveDefault(button, shift, x, y);
}

void OwnerDrawnControl::dblClick() {
    fire(onDblClick);
    dblClickDefault();
}

} // namespace despatchly::ui
