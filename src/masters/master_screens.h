#pragma once

// Registers the master screens with the screen registry under their form
// names; the program calls it once at start.

namespace despatchly::masters {

void RegisterMasterScreens();

} // namespace despatchly::masters
