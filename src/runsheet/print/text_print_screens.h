#pragma once

namespace despatchly::runsheet {

// Registers the run sheet selection screen and the run sheet preview with
// the screen registry.
void RegisterTextPrintScreens();

} // namespace despatchly::runsheet
