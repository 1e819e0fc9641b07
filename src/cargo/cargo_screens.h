#pragma once

namespace despatchly::cargo {

// Registers the cargo screens with the shell's screen registry.
void RegisterCargoScreens();

} // namespace despatchly::cargo
