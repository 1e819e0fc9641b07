#pragma once

namespace despatchly::local {

// Registers the local manifest screens with the shell.
void RegisterLocalScreens();

} // namespace despatchly::local
