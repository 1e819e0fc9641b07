#pragma once

// The run sheet closing screens this build has, by their form names.

namespace despatchly::runsheet {

// Registers the closing and correction screens with the screen registry.
void RegisterClosingScreens();

} // namespace despatchly::runsheet
