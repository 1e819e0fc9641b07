/*
 * Saves the current pointer before showing the hourglass and restores it on destruction, so nested
 * waits unwind in order.
 */
#include "common/wait_pointer.h"

namespace despatchly::common {

WaitPointer::WaitPointer(ui::Application& app) : app_(app), before_(app.mousePointer()) {
    app_.setMousePointer(ui::MousePointer::Hourglass);
    app_.repaintNow();
}

WaitPointer::~WaitPointer() { app_.setMousePointer(before_); }

} // namespace despatchly::common
