#pragma once

// Registers the query screens with the screen registry under their form
// names; the program calls it once at start.

namespace despatchly::queries {

void RegisterQueryScreens();

} // namespace despatchly::queries
