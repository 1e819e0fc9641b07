#pragma once

namespace despatchly::local {

// Registers the local manifest, misroute, report and RR documents screens
// with the shell.
void RegisterLocalScreens();

} // namespace despatchly::local
