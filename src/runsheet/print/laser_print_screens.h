#pragma once

namespace despatchly::runsheet {

// Registers frmRunsheetNewPrint and frmManualRSPrint with the screen
// registry and installs the print window's scanner layout as the print the
// scanner run sheet screen calls after a save: straight to the current
// printer, the window loaded but not shown.
void RegisterLaserPrintScreens();

} // namespace despatchly::runsheet
