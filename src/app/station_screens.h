#pragma once

namespace despatchly::app {

// Registers every screen of the program under its form name, for the menu
// commands to open.
void RegisterStationScreens();

} // namespace despatchly::app
