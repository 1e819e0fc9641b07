#pragma once

// The run sheet entry screens this build has, by their form names. The main
// window's four scanner run sheet items set the load number, the mode
// "Scanner" and the pickup-centre flag and open frmScannerRunSheet modal.

namespace despatchly::runsheet {

// Registers frmScannerRunSheet with the screen registry.
void RegisterRunsheetEntryScreens();

} // namespace despatchly::runsheet
