#include "common/line_start.h"

#include "platform/db/error.h"
#include "platform/ui/control.h"

namespace despatchly::common {

void BackToLineStartOnFailure(ui::Control& lineStart, const std::function<void()>& store) {
    try {
        store();
    } catch (const db::DbError&) {
        if (lineStart.canFocusNow())
            lineStart.setFocus();
        throw;
    }
}

} // namespace despatchly::common
