#pragma once

// The run sheet screens' handlers under the program's rule for a failure no
// handler expects, as for every screen (shell/screen_guard.h).

#include "shell/screen_guard.h"

namespace despatchly::runsheet {

using shell::Guarded;
using shell::RunGuarded;

} // namespace despatchly::runsheet
