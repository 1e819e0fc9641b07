#pragma once

namespace despatchly::pending {

// Registers the post card screens with the shell's screen registry.
void RegisterPendingScreens();

} // namespace despatchly::pending
