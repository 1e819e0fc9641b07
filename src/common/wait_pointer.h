#pragma once

// The hourglass over a step that makes the user wait.

#include "platform/ui/application.h"

namespace despatchly::common {

// The pointer shows the hourglass while the object lives, the windows
// painted as they stand when it starts.
class WaitPointer {
public:
    explicit WaitPointer(ui::Application& app);
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    ui::Application& app_;
    ui::MousePointer before_;
};

} // namespace despatchly::common
